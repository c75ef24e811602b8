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

#include "Application.h"
#include "Autosave.h"
#include "AutosaveWriter.h"
#include "PaintBox.h"
#include "Session.h"
#include "Unit1.h"
#include "WindowState.h"

namespace {

QString stateFolder() { return QDir::homePath() + QStringLiteral("/state"); }

// A window with a game of about 200 moves and a point where a move can be played.
struct MidGame {
    TForm1 form;
    int x = 0, y = 0;
    explicit MidGame(bool autosave) {
        form.Timer1->stop();
        form.Panel1->resize(700, 700);
        form.Panel1Resize(form.Panel1);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> coord(0, 18);
        while (form.game.step < 200) form.game.PlayAt(coord(rng), coord(rng));
        for (;; x = coord(rng), y = coord(rng)) {
            if (form.game.board[x][y] != Empty) continue;
            GO probe = form.game;
            probe.PlayAt(x, y);
            if (probe.board[x][y] != Empty) break;
        }
        if (autosave) form.session().start(stateFolder());
    }
};

// A click that plays a move, with autosave off (0) and on (1); taking the move back is
// not timed. The coalescing timer never runs out inside the loop: this is the click alone.
void BM_ClickWithAutosave(benchmark::State& state) {
    MidGame g(state.range(0) != 0);
    const int c = g.form.cellSize;
    for (auto _ : state) {
        g.form.ChessBoardMouseDown(g.form.ChessBoard, Qt::LeftButton, {}, (g.x + 1) * c,
                                   (g.y + 1) * c);
        benchmark::DoNotOptimize(g.form.game.step);
        state.PauseTiming();
        g.form.game.StepBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickWithAutosave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the click's path pays for autosave alone: the change signal and its listeners,
// autosave off (0) and on (1).
void BM_ChangeSignal(benchmark::State& state) {
    MidGame g(state.range(0) != 0);
    for (auto _ : state) emit g.form.gameChanged(GameChange::Moved);
}
BENCHMARK(BM_ChangeSignal)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The capture the timer makes once per burst of changes: record image, log, state.
void BM_CaptureWindow(benchmark::State& state) {
    MidGame g(false);
    for (int i = 0; i < 200; ++i) g.form.appendLog(QStringLiteral("%1  Black  D4").arg(i));
    for (auto _ : state) benchmark::DoNotOptimize(CaptureWindow(g.form));
}
BENCHMARK(BM_CaptureWindow)->Unit(benchmark::kMicrosecond);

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
