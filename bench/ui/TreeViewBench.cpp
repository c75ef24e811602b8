// The game tree's picture: its layout, its paint while scrolling, and opening a game with
// the picture shown, for a branching tree of 5,000 nodes and a line of a million moves.
// Run headless: QT_QPA_PLATFORM=offscreen build/bin/tree_view_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <random>

#include "model/GameModel.h"
#include "ui/review/GameTreeView.h"
#include "ui/language/Translatable.h"
#include "model/TreeLayout.h"

namespace {

// A record of about `moves` moves played by a seeded random player.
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

// A game of 300 moves whose tree has variations branching off it and off each other
// until it holds `nodes` nodes.
OpenedGame branchingGame(std::size_t nodes) {
    OpenedGame opened;
    SgfReadInfo info;
    SgfGame game;
    const std::string text = FormatSgf(randomRecord(300), SgfWriteInfo{});
    if (!ParseSgf(text, opened.record, info, game).ok) std::abort();
    std::mt19937 rng(11);
    while (game.tree.nodeCount() < nodes) {
        // A variation of 1 to 40 moves from any node so far.
        GameTree::Node at = GameTree::Node(rng() % game.tree.nodeCount());
        for (int k = 0, length = 1 + int(rng() % 40); k < length && game.tree.nodeCount() < nodes; ++k) {
            at = game.tree.addChild(at, false);
            const std::string point{char('a' + rng() % 19), char('a' + rng() % 19)};
            game.tree.set(at, k % 2 ? "W" : "B", {point});
        }
    }
    opened.info = info;
    opened.tree = std::move(game);
    return opened;
}

OpenedGame millionLine() {
    static const GO kRecord = randomRecord(1'000'000);
    OpenedGame opened;
    opened.record = kRecord;
    return opened;
}

OpenedGame gameOf(int which) { return which == 0 ? branchingGame(5000) : millionLine(); }
const char* nameOf(int which) { return which == 0 ? "5,000-node tree" : "1,000,000-move line"; }

// A side panel with the picture shown in it, as the window has it.
struct Pane {
    GameModel model;
    QWidget panel;
    QMenu view;
    QWidget board;
    Translatable texts{"MainWindow"};
    GameTreeView* tree = nullptr;
    Pane() {
        panel.setLayout(new QVBoxLayout);
        tree = new GameTreeView(model, &panel, &view, &board, texts);
        tree->actionGameTree->setChecked(true);
        panel.resize(300, 200);
        panel.show();
    }
};

void BM_TreeLayout(benchmark::State& state) {
    GameModel model;
    model.openGame(gameOf(int(state.range(0))));
    const GameTree& tree = model.tree()->tree;
    for (auto _ : state) {
        TreeLayout layout(tree);
        benchmark::DoNotOptimize(layout.rows());
    }
    state.SetLabel(nameOf(int(state.range(0))) + std::string(", ") +
                   std::to_string(tree.nodeCount()) + " nodes");
}
BENCHMARK(BM_TreeLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One paint of the part in view, scrolled on by a page each time across the whole tree.
void BM_TreePaintScrolling(benchmark::State& state) {
    Pane pane;
    pane.model.openGame(gameOf(int(state.range(0))));
    GameTreeView& view = *pane.tree;
    (void)view.layout();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* h = view.horizontalScrollBar();
    QScrollBar* v = view.verticalScrollBar();
    int k = 0;
    for (auto _ : state) {
        ++k;
        h->setValue(h->maximum() ? (k * h->pageStep()) % h->maximum() : 0);
        v->setValue(v->maximum() ? (k * v->pageStep() / 3) % v->maximum() : 0);
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(nameOf(int(state.range(0))));
}
BENCHMARK(BM_TreePaintScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening the game with the picture shown: the model's opening, the layout and the first
// paint; with the picture hidden (shown 0), the model's opening alone.
void BM_TreeOpenAndPaint(benchmark::State& state) {
    Pane pane;
    const bool shown = state.range(1) != 0;
    pane.tree->actionGameTree->setChecked(shown);
    QImage image(pane.tree->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        OpenedGame game = gameOf(int(state.range(0)));
        state.ResumeTiming();
        pane.model.openGame(std::move(game));
        if (shown) pane.tree->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(nameOf(int(state.range(0))));
}
BENCHMARK(BM_TreeOpenAndPaint)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"", "shown"})
    ->Iterations(3)->Unit(benchmark::kMillisecond);

// A click on a node picked at random: on the million-move line a step there, on the
// 5,000-node tree mostly another line replayed from the start.
void BM_TreeClickJump(benchmark::State& state) {
    Pane pane;
    pane.model.openGame(gameOf(int(state.range(0))));
    const TreeLayout& layout = pane.tree->layout();
    std::mt19937 rng(3);
    for (auto _ : state) {
        const GameTree::Node n = layout.nodes()[rng() % layout.nodes().size()];
        pane.model.goToNode(n);
        benchmark::DoNotOptimize(pane.model.record().step);
    }
    state.SetLabel(nameOf(int(state.range(0))));
}
BENCHMARK(BM_TreeClickJump)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

// A move at the end of the line with the picture shown: the model's move and the picture
// following it (its layout extended, not made anew), then one paint.
void BM_MoveAtLineEndWithPicture(benchmark::State& state) {
    Pane pane;
    pane.model.openGame(gameOf(int(state.range(0))));
    pane.model.stepTo(pane.model.record().lastStep);
    (void)pane.tree->layout();
    QImage image(pane.tree->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(5);
    for (auto _ : state) {
        const GO& g = pane.model.record();
        bool played = false;
        for (int tries = 0; tries < 400 && !played; ++tries)
            played = pane.model.clickPoint(int(rng() % g.size), int(rng() % g.size));
        if (!played) pane.model.pass();
        pane.tree->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(nameOf(int(state.range(0))));
}
BENCHMARK(BM_MoveAtLineEndWithPicture)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// A mark toggled on the last move of the line: the model's edit alone (no copy of the
// tree or the record), and with the picture shown.
void BM_MarkOnLongLine(benchmark::State& state) {
    Pane pane;
    pane.tree->actionGameTree->setChecked(state.range(0) != 0);
    pane.model.openGame(millionLine());
    pane.model.stepTo(pane.model.record().lastStep);
    GameEditor editor(pane.model);
    int k = 0;
    for (auto _ : state) {
        editor.click(EditTool::Triangle, k % 19, (k / 19) % 19);
        ++k;
    }
    state.SetLabel(state.range(0) ? "1,000,000-move line, picture shown" : "1,000,000-move line");
}
BENCHMARK(BM_MarkOnLongLine)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// A set-up stone toggled after the last move of the line: the record is made again from
// the tree's line, which costs the line's length.
void BM_SetUpOnLongLine(benchmark::State& state) {
    GameModel model;
    model.openGame(millionLine());
    model.stepTo(model.record().lastStep);
    // Set-up stones go into a game in play: a record that ended takes marks only.
    if (model.status() != Play) model.continueFromHere();
    GameEditor editor(model);
    if (!editor.canSetUp()) state.SkipWithError("no set-up stones in this game");
    int k = 0;
    for (auto _ : state) {
        const GO& g = model.record();
        int x = k % 19, y = (k / 19) % 19;
        while (g.board[x][y] != Empty && k < 361) ++k, x = k % 19, y = (k / 19) % 19;
        editor.click(EditTool::Black, x, y);
        ++k;
    }
    state.SetLabel("1,000,000-move line");
}
BENCHMARK(BM_SetUpOnLongLine)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The picture's View item is remembered: not in the user's settings.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
