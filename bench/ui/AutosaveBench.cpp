// What autosave costs. On the click's path a change only starts a timer, so a click
// with autosave on should cost what one without it costs. The capture runs when the
// timer runs out, on the window's thread but after the click; the write runs on the
// writer's thread. Run headless: QT_QPA_PLATFORM=offscreen build/bin/autosave_bench
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <random>
#include <sys/resource.h>

#include "ui/window/Application.h"
#include "ui/clock/GameClock.h"
#include "model/GameModel.h"
#include "model/SessionSnapshot.h"
#include "ui/session/AutosaveScheduler.h"
#include "files/AutosaveWriter.h"
#include "ui/review/GameTreePanel.h"
#include "ui/board/PaintBox.h"
#include "ui/session/Autosave.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowSnapshot.h"
#include "ui/session/WindowState.h"

namespace {

QString stateFolder() { return QDir::homePath() + QStringLiteral("/state"); }

// A window with a game of about 200 moves and a point where a move can be played.
struct MidGame {
    MainWindow form;
    int x = 0, y = 0;
    explicit MidGame(bool autosave) {
        form.clockTimer->stop();
        form.show();  // the board is drawn in a shown window
        form.boardPanel->resize(700, 700);
        form.board->panelResized();
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> coord(0, 18);
        OpenedGame opened;
        while (opened.record.step < 200) opened.record.PlayAt(coord(rng), coord(rng));
        form.model().openGame(std::move(opened));
        for (;; x = coord(rng), y = coord(rng)) {
            if (form.game.board[x][y] != Empty) continue;
            GO probe = form.game;
            probe.PlayAt(x, y);
            if (probe.board[x][y] != Empty) break;
        }
        if (autosave) form.autosave().start(stateFolder());
    }
};

// A click that plays a move, with autosave off (0) and on (1); taking the move back is
// not timed. The coalescing timer never runs out inside the loop: this is the click alone.
void BM_ClickWithAutosave(benchmark::State& state) {
    MidGame g(state.range(0) != 0);
    const int c = g.form.board->cellSize();
    for (auto _ : state) {
        g.form.board->mousePressed(Qt::LeftButton, {}, (g.x + 1) * c,
                                   (g.y + 1) * c);
        benchmark::DoNotOptimize(g.form.game.step);
        state.PauseTiming();
        g.form.model().stepBy(-1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickWithAutosave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the click's path pays for autosave alone: autosave told of a move, off (0) and
// on (1).
void BM_ChangeSignal(benchmark::State& state) {
    MidGame g(state.range(0) != 0);
    const ModelChange moved{GameChange::Moved, PartsOf(GameChange::Moved)};
    for (auto _ : state) g.form.autosave().follow(moved);
}
BENCHMARK(BM_ChangeSignal)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The capture the timer makes once per burst of changes: record image, log, state.
void BM_CaptureWindow(benchmark::State& state) {
    MidGame g(false);
    for (int i = 0; i < 200; ++i) g.form.model().addNote(std::to_string(i) + "  Black  D4");
    for (auto _ : state) benchmark::DoNotOptimize(CaptureWindow(g.form));
}
BENCHMARK(BM_CaptureWindow)->Unit(benchmark::kMicrosecond);

// A window showing a reviewed game of `moves` steps on 19 lines: a random player that
// passes only when it has no move, and in the tree a variation of ten moves with a
// comment and a mark every 25 steps, a comment and time left on every tenth step.
struct ReviewedGame {
    MainWindow form;
    explicit ReviewedGame(int moves) {
        form.clockTimer->stop();
        std::mt19937 rng(11);
        OpenedGame opened;
        GO& g = opened.record;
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
        SgfGame game;
        SgfGameOfRecord(g, {}, game);
        GameTree& t = game.tree;
        for (std::size_t s = 1; s < game.line.size(); ++s) {
            if (s % 10 == 0) {
                t.set(game.line[s], "C", {"A comment on step " + std::to_string(s)});
                t.set(game.line[s], s % 20 ? "WL" : "BL", {"123.4"});
            }
            if (s % 25 != 0) continue;
            GameTree::Node n = game.line[s - 1];
            for (int k = 0; k < 10; ++k) {
                n = t.addChild(n, false);
                t.set(n, (s + k) % 2 ? "B" : "W", {std::string{char('a' + k), char('a' + k)}});
            }
            t.set(n, "C", {"What if?"});
            t.set(n, "TR", {"aa", "bb"});
        }
        opened.tree = std::move(game);
        form.model().openGame(std::move(opened));
    }
};

// The game tree's share of the capture, alone: its SGF text and its line, written out
// after a change of the game (range 1), or kept from the last capture when nothing
// changed, as when a running clock autosaves (range 0).
void BM_CaptureTree(benchmark::State& state) {
    ReviewedGame g(static_cast<int>(state.range(0)));
    const bool changed = state.range(1) != 0;
    std::size_t bytes = 0;
    TreeTextCache cache;
    for (auto _ : state) {
        if (changed) cache = TreeTextCache{};
        const Snapshot s = CaptureSession(g.form.model(), cache);
        bytes = s.state.value("tree").size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["tree_bytes"] = double(bytes);
    state.counters["nodes"] = double(g.form.gameTree->game()->tree.nodeCount());
}
BENCHMARK(BM_CaptureTree)
    ->ArgsProduct({{300, 10000}, {1, 0}})
    ->ArgNames({"moves", "changed"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureTree)
    ->ArgsProduct({{1000000}, {1, 0}})
    ->ArgNames({"moves", "changed"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The whole capture of such a window, the tree included.
void BM_CaptureReviewedWindow(benchmark::State& state) {
    ReviewedGame g(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CaptureWindow(g.form));
}
BENCHMARK(BM_CaptureReviewedWindow)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What a restore pays for the tree: parsing it and checking its line against the record.
void BM_RestoreTree(benchmark::State& state) {
    ReviewedGame g(static_cast<int>(state.range(0)));
    const Snapshot saved = CaptureWindow(g.form);
    for (auto _ : state) RestoreWindow(g.form, saved);
    if (g.form.gameTree->game()->tree.nodeCount() < std::size_t(state.range(0)) * 1.3)
        state.SkipWithError("the saved tree was not taken back");
}
BENCHMARK(BM_RestoreTree)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The writer thread's work for one snapshot: two safe writes, each flushed to disk.
void BM_WriteSnapshot(benchmark::State& state) {
    MidGame g(false);
    const Snapshot snapshot = CaptureWindow(g.form);
    const std::string folder = QFile::encodeName(stateFolder() + "/bench").toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    SnapshotSlot newest;
    for (auto _ : state) {
        const FileResult r = WriteSnapshot(folder, snapshot, newest);
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond);

// Bytes the process hands to write(2) so far.
long long bytesWritten() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar: ")) return line.mid(7).toLongLong();
    return -1;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A minute of a running clock in a game of `moves` moves, autosaved as Pebbler does:
// what goes to the state folder in that minute and the CPU the autosave takes for it.
// The minute passes on a clock of the benchmark's own, so it runs in far less than one.
void BM_ClockMinute(benchmark::State& state) {
    const int moves = static_cast<int>(state.range(0));
    qint64 nowMs = 0;
    MainWindow form;
    form.clockTimer->stop();
    form.gameClock->setTimeSource([&nowMs] { return nowMs; });
    OpenedGame opened;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(0, 18);
    while (opened.record.step < moves) {
        const std::int32_t before = opened.record.step;
        opened.record.PlayAt(coord(rng), coord(rng));
        if (opened.record.step == before && rng() % 50 == 0) opened.record.Pass();
    }
    // Play goes on, the clock running for the player to move.
    opened.record.playing = 1;
    opened.record.passes = 0;
    if ((opened.record.clock.side == Black) != (opened.record.toMove == Black))
        opened.record.clock.Switch();
    opened.record.clock.Start();
    form.model().openGame(std::move(opened));
    form.autosave().autosave().setIntervals(0, 5000);
    form.autosave().start(stateFolder() + "/minute" + QString::number(moves));
    form.model().pass();  // a change of the game: the whole snapshot is written once
    QCoreApplication::processEvents();
    form.autosave().autosave().wait();
    long long bytes = 0;
    double cpu = 0;
    for (auto _ : state) {
        const long long before = bytesWritten();
        const double cpuBefore = cpuSeconds();
        for (int second = 0; second < 60; ++second) {
            nowMs += 1000;
            form.gameClock->tick();
            QCoreApplication::processEvents();  // the autosave's timer
            QCoreApplication::processEvents();
            form.autosave().autosave().wait();
        }
        bytes = bytesWritten() - before;
        cpu = cpuSeconds() - cpuBefore;
    }
    if (!form.model().clockRunning()) state.SkipWithError("the clock did not run");
    state.counters["bytes_per_minute"] = double(bytes);
    state.counters["cpu_s_per_minute"] = cpu;
}
BENCHMARK(BM_ClockMinute)->Arg(300)->Arg(10000)->Arg(1000000)->ArgName("moves")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and state of the run's own, on the disk the temporary folder is on.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        qputenv(name, (home.path() + "/" + QString::fromLatin1(name).toLower()).toLocal8Bit());
    PebblerApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
