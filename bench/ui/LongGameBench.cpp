// What the window costs in games of 300, 100,000 and 1,000,000 moves: opening a record to
// its last move on screen (and the peak memory of a process that does only that), a click
// to its stone on screen with autosave on, a second click 350 ms after the first, the
// bytes autosave writes to the state folder per move, and Home and End at the window.
// A long game should cost what a short one does wherever the work need not grow with it.
// Run headless: QT_QPA_PLATFORM=offscreen build/bin/long_game_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <sys/resource.h>
#include <thread>

#include "files/Sgf.h"
#include "game/Game.h"
#include "model/GameModel.h"
#include "model/SessionSnapshot.h"
#include "ui/board/PaintBox.h"
#include "ui/review/Navigation.h"
#include "ui/session/Autosave.h"
#include "ui/session/AutosaveScheduler.h"
#include "ui/window/Application.h"
#include "ui/window/MainWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Bytes the process handed to write(2) so far.
long long bytesWritten() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar: ")) return line.mid(7).toLongLong();
    return -1;
}

QString benchHome() { return QDir::homePath(); }

// A random game of `moves` steps on 19 lines, passing only when no move is left, saved
// as SGF under the run's home; one file per length, made on first use.
QString recordOf(int moves) {
    static std::map<int, QString> made;
    QString& path = made[moves];
    if (!path.isEmpty()) return path;
    std::mt19937 rng(11);
    GO g(19, 0);
    while (g.step < moves) {
        const int start = static_cast<int>(rng() % 361);
        bool played = false;
        for (int k = 0; k < 361 && !played; ++k) {
            const int p = (start + k) % 361;
            if (g.board[p / 19][p % 19] != Empty) continue;
            const std::int32_t before = g.step;
            g.PlayAt(p / 19, p % 19);
            played = g.step != before;
        }
        if (!played) g.Pass();
    }
    path = benchHome() + QStringLiteral("/game-%1.sgf").arg(moves);
    const FileResult r = WriteSgf(g, SgfWriteInfo{}, QFile::encodeName(path).toStdString());
    if (!r.ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), r.message.c_str());
        std::abort();
    }
    return path;
}

// Events handled until nothing is left to do: the paints a change asked for.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct ShownWindow {
    MainWindow form;
    ShownWindow() {
        form.clockTimer->stop();
        form.resize(1000, 760);
        form.show();
        settle();
    }
    // Opens the record and has its last move on screen.
    bool open(const QString& path) {
        if (!form.openGameFile(path)) return false;
        form.boardBox->repaint();
        settle();
        return true;
    }
    // An empty point beside an empty point, where the player to move may always play
    // (found without copying the record, which a long game makes slow).
    bool legalPoint(int& x, int& y) const {
        const auto empty = [this](int px, int py) {
            return px >= 0 && py >= 0 && px < 19 && py < 19 && form.game.board[px][py] == Empty;
        };
        for (int p = 0; p < 361; ++p) {
            x = p / 19;
            y = p % 19;
            if (empty(x, y) && (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1)))
                return true;
        }
        return false;
    }
    // A click on (x, y), until its stone is painted.
    void click(int x, int y) {
        const int c = form.board->cellSize();
        form.board->mousePressed(Qt::LeftButton, {}, (x + 1) * c, (y + 1) * c);
        form.boardBox->repaint();
        settle();
    }
    // Lets the autosave's timer run out and its writer finish.
    void letAutosaveFinish() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < AutosaveScheduler::kCoalesceMs + 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        form.autosave().autosave().wait();
        settle();
    }
};

int movesOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Open to the last move shown: the file read, the game shown, the board painted. The peak
// memory is that of a fresh process doing only this (the program run again with
// --open-peak), since a process's peak never comes down.
void BM_OpenToLastMove(benchmark::State& state) {
    const QString path = recordOf(movesOf(state));
    ShownWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.form.actionNew->trigger();
        settle();
        state.ResumeTiming();
        if (!w.open(path)) state.SkipWithError("the record was refused");
    }
    QProcess peak;
    peak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-peak"), path});
    peak.waitForFinished(120000);
    state.counters["peak_MB"] = QString::fromLatin1(peak.readAllStandardOutput()).trimmed().toDouble();
}
BENCHMARK(BM_OpenToLastMove)->Arg(300)->Arg(100000)->Arg(1000000)->ArgName("moves")
    ->Iterations(5)->Unit(benchmark::kMillisecond);

// A window with the record open at its last move and autosave keeping it.
// Each move is played at the end of the game, as play goes, not taken back.
struct AutosavedGame : ShownWindow {
    int x = 0, y = 0;
    explicit AutosavedGame(int moves) {
        if (!open(recordOf(moves)) || !nextPoint()) std::abort();
        // A folder of its own: a state folder another fixture left would be offered back.
        static int fixtures = 0;
        form.autosave().start(benchHome() + QStringLiteral("/state%1-%2").arg(moves).arg(++fixtures));
        // The window's folder is made, and its first snapshot written, at the first change
        // after the start: the moves measured are those of play going on.
        click(x, y);
        letAutosaveFinish();
        if (!nextPoint()) std::abort();
    }
    // The point of the next move, in x and y.
    bool nextPoint() { return legalPoint(x, y); }
};

// A click to its stone on screen, with autosave on; cpu_ms adds the autosave that follows
// it on every thread, wall and CPU up to the snapshot on disk.
void BM_ClickToStone(benchmark::State& state) {
    AutosavedGame g(movesOf(state));
    double cpu = 0;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        g.click(g.x, g.y);
        state.PauseTiming();
        g.letAutosaveFinish();
        cpu += cpuSeconds() - cpu0;
        if (!g.nextPoint()) {
            state.SkipWithError("no next move");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_ClickToStone)->Arg(300)->Arg(100000)->Arg(1000000)->ArgName("moves")
    ->Iterations(5)->Unit(benchmark::kMillisecond);

// A second click 350 ms after the first, when the first's autosave is under way.
void BM_SecondClick(benchmark::State& state) {
    AutosavedGame g(movesOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        g.click(g.x, g.y);
        if (!g.nextPoint()) {
            state.SkipWithError("no second move");
            break;
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 350) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        g.click(g.x, g.y);
        state.PauseTiming();
        g.letAutosaveFinish();
        if (!g.nextPoint()) {
            state.SkipWithError("no next move");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SecondClick)->Arg(300)->Arg(100000)->Arg(1000000)->ArgName("moves")
    ->Iterations(5)->Unit(benchmark::kMillisecond);

// What the autosave of one move hands to write(2), the move played and on disk.
void BM_BytesPerMove(benchmark::State& state) {
    AutosavedGame g(movesOf(state));
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = bytesWritten();
        g.click(g.x, g.y);
        g.letAutosaveFinish();
        bytes += bytesWritten() - before;
        state.PauseTiming();
        if (!g.nextPoint()) {
            state.SkipWithError("no next move");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["bytes_per_move"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_BytesPerMove)->Arg(300)->Arg(100000)->Arg(1000000)->ArgName("moves")
    ->Iterations(3)->Unit(benchmark::kMillisecond);

// A game killed right after a move: the move's record on disk (the writer's wait, no
// timer), then the folder read and restored into a model of its own as the next start
// would. Fails unless the game comes back with that move; restore_ms is the read and the
// restore.
void BM_KilledAfterMove(benchmark::State& state) {
    AutosavedGame g(movesOf(state));
    double restore = 0;
    for (auto _ : state) {
        g.click(g.x, g.y);
        g.form.autosave().autosave().wait();  // the record is on disk: the kill may come
        state.PauseTiming();
        const std::string folder = QFile::encodeName(g.form.autosave().folder()).toStdString();
        const auto t0 = Clock::now();
        const char* error = nullptr;
        {
            Snapshot read;
            GameModel back;
            if (!ReadSnapshot(folder, read).ok || !RestoreSession(back, read).ok)
                error = "the folder cannot be read back";
            else if (back.record().lastStep != g.form.game.lastStep ||
                     back.record().board[g.x][g.y] != g.form.game.board[g.x][g.y])
                error = "the game came back without its last move";
        }
        restore += msSince(t0);
        if (error) {
            state.SkipWithError(error);
            break;
        }
        if (!g.nextPoint()) {
            state.SkipWithError("no next move");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["restore_ms"] = restore / double(state.iterations());
}
BENCHMARK(BM_KilledAfterMove)->Arg(300)->Arg(1000000)->ArgName("moves")
    ->Iterations(2)->Unit(benchmark::kMillisecond);

// Home then End at the window: the model walked, the log's line followed, the board
// painted; home_ms and end_ms each.
void BM_WindowHomeEnd(benchmark::State& state) {
    ShownWindow w;
    if (!w.open(recordOf(movesOf(state)))) std::abort();
    double home = 0, end = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        w.form.navigation->goToStep(0);
        w.form.boardBox->repaint();
        settle();
        home += msSince(t0);
        t0 = Clock::now();
        w.form.navigation->goToStep(w.form.game.lastStep);
        w.form.boardBox->repaint();
        settle();
        end += msSince(t0);
    }
    const double n = double(state.iterations());
    state.counters["home_ms"] = home / n;
    state.counters["end_ms"] = end / n;
}
BENCHMARK(BM_WindowHomeEnd)->Arg(300)->Arg(100000)->Arg(1000000)->ArgName("moves")
    ->Unit(benchmark::kMillisecond);

// The program run again as `long_game_bench --open-peak FILE`: opens FILE in a shown
// window and prints the process's peak resident memory in MB.
int openPeak(const QString& path) {
    ShownWindow w;
    if (!w.open(path)) return 1;
    // VmHWM, not getrusage's maxrss, which keeps the peak of the process that started this
    // one before its exec.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("%.1f\n", line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool peakRun = argc == 3 && std::string(argv[1]) == "--open-peak";
    // Settings and state of the run's own, on the disk the temporary folder is on.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        qputenv(name, (home.path() + "/" + QString::fromLatin1(name).toLower()).toLocal8Bit());
    PebblerApplication app(argc, argv);
    if (peakRun) return openPeak(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
