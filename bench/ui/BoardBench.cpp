// How long the board takes to draw, and a click to play a move and have the picture ready.
// Run headless: QT_QPA_PLATFORM=offscreen build/bin/ui_bench
#include <benchmark/benchmark.h>

#include <QAction>
#include <QFrame>
#include <QTimer>
#include <algorithm>
#include <random>
#include <vector>

#include "ui/window/Application.h"
#include "ui/board/BoardLook.h"
#include "ui/board/Canvas.h"
#include "model/GameModel.h"
#include "ui/review/Navigation.h"
#include "ui/board/PaintBox.h"
#include "ui/window/MainWindow.h"

namespace {

// A board panel `side` pixels square on a window shown (offscreen), as the board is
// drawn only in a shown window.
void sizeBoard(MainWindow& form, int side) {
    form.show();
    form.boardPanel->resize(side, side);
    form.board->panelResized();
}

// Every point holds a stone with a step number, so every number is drawn too.
void fillBoard(MainWindow& form) {
    OpenedGame opened;
    GO& game = opened.record;
    int step = 0;
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) {
            game.board[x][y] = ((x / 2 + y) % 2) ? Black : White;
            game.history[x][y].push_back(Action{++step, 0});
        }
    game.lastX = 9;
    game.lastY = 9;
    form.model().openGame(std::move(opened));
}

// Full redraws recorded on the board's canvas: each starts with the background rectangle.
int redraws(const std::vector<CanvasCall>& log) {
    int n = 0;
    for (const CanvasCall& c : log) n += c.call.rfind("Rectangle(0, 0,", 0) == 0;
    return n;
}

// A record of about `moves` moves (captures and all), played by a seeded random player.
GO randomRecord(int moves) {
    GO g(19, 0);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, 18);
    while (g.step < moves) {
        const std::int32_t before = g.step;
        g.PlayAt(coord(rng), coord(rng));
        if (g.step == before && rng() % 50 == 0) g.Pass();
    }
    return g;
}

void BM_RedrawBoardFullWithNumbers(benchmark::State& state) {
    MainWindow form;
    form.clockTimer->stop();
    sizeBoard(form, int(state.range(0)));
    fillBoard(form);
    form.actionNumbers->setChecked(true);
    for (auto _ : state) {
        form.board->redraw();
        benchmark::DoNotOptimize(form.boardImage->picture.constBits());
    }
}
BENCHMARK(BM_RedrawBoardFullWithNumbers)->Arg(700)->Arg(1400)->Unit(benchmark::kMicrosecond);

// The same full board in each theme (0 Classic, 1 Wood with shaded stones, 2 Dark), and
// the board of a count with its territory marked.
void BM_RedrawBoardTheme(benchmark::State& state) {
    MainWindow form;
    form.clockTimer->stop();
    sizeBoard(form, int(state.range(0)));
    fillBoard(form);
    form.actionNumbers->setChecked(true);
    form.boardLook->setTheme(int(state.range(1)), false);
    for (auto _ : state) {
        form.board->redraw();
        benchmark::DoNotOptimize(form.boardImage->picture.constBits());
    }
}
BENCHMARK(BM_RedrawBoardTheme)
    ->ArgsProduct({{700, 1400}, {0, 1, 2}})
    ->ArgNames({"side", "theme"})
    ->Unit(benchmark::kMicrosecond);

// A mid-game position of about 200 moves, Numbers on; each iteration plays one move by a
// click and (untimed) takes it back.
void BM_ClickPlaysMove(benchmark::State& state) {
    MainWindow form;
    form.clockTimer->stop();
    sizeBoard(form, int(state.range(0)));
    form.actionNumbers->setChecked(true);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, 18);
    OpenedGame opened;
    opened.record = randomRecord(200);
    form.model().openGame(std::move(opened));
    int x = 0, y = 0;
    for (;; x = coord(rng), y = coord(rng)) {
        if (form.game.board[x][y] != Empty) continue;
        GO probe = form.game;
        probe.PlayAt(x, y);
        if (probe.board[x][y] != Empty) break;
    }
    const int c = form.board->cellSize();
    std::vector<CanvasCall> log;
    int clicks = 0;
    for (auto _ : state) {
        form.board->canvas().setLog(&log);
        form.board->mousePressed(Qt::LeftButton, {}, (x + 1) * c, (y + 1) * c);
        benchmark::DoNotOptimize(form.boardImage->picture.constBits());
        state.PauseTiming();
        form.board->canvas().setLog(nullptr);
        ++clicks;
        form.model().stepBy(-1);
        state.ResumeTiming();
    }
    // The board drawn per move: one picture.
    state.counters["redraws_per_move"] = double(redraws(log)) / std::max(clicks, 1);
}
BENCHMARK(BM_ClickPlaysMove)->Arg(700)->Unit(benchmark::kMicrosecond);

// Home then End through a game of a million moves: the record's own walk (range 0) and
// the window's, the key's command with its one redraw, status bar and log mark (range 1).
void BM_HomeEndMillion(benchmark::State& state) {
    static const GO kRecord = randomRecord(1000000);
    const bool window = state.range(0) != 0;
    if (!window) {
        GO g = kRecord;
        for (auto _ : state) {
            while (g.step > 0) g.StepBack();
            while (g.step < g.lastStep) g.StepForward();
            benchmark::DoNotOptimize(g.board[0][0]);
        }
        return;
    }
    MainWindow form;
    form.clockTimer->stop();
    sizeBoard(form, 700);
    OpenedGame opened;
    opened.record = kRecord;
    form.model().openGame(std::move(opened));
    for (auto _ : state) {
        form.navigation->goToStep(0);
        form.navigation->goToStep(form.game.lastStep);
        benchmark::DoNotOptimize(form.boardImage->picture.constBits());
    }
}
BENCHMARK(BM_HomeEndMillion)->Arg(0)->Arg(1)->ArgName("window")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PebblerApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
