#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/AutosaveWriter.h"
#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"
#include "model/SessionSnapshot.h"
#include "tree/GameLine.h"

namespace {

using Kind = LogEntry::Kind;

// A session on a small board, its time standing still unless the test moves it, and
// every change it announces.
struct Model : ::testing::Test {
    GameModel game;
    std::int64_t nowMs = 0;
    std::vector<GameChange> told;

    void SetUp() override {
        game.setTimeSource([this] { return nowMs; });
        game.newGame(9, 0, Komi{}, "2026-12-24");
        game.subscribe([this](const ModelChange& change) {
            const GameChange what = change.what;
            if (what != GameChange::ClockCharged) told.push_back(what);
        });
    }
    bool play(const std::string& point) {
        const Point p = pointAt(point);
        return game.clickPoint(p.x, p.y);
    }
    // Opens the SGF game `sgf` as a file's.
    void openSgf(const std::string& sgf) {
        GO record(9, 0);
        SgfReadInfo info;
        SgfGame tree;
        ASSERT_TRUE(ParseSgf(sgf, record, info, tree).ok) << sgf;
        game.openGame(OpenedGame{record, info, true, false, {}, tree, {}});
    }
    // The current game's log lines as "kind step", oldest first.
    std::vector<std::string> lines() const {
        // One name for each kind, the last (a set-up line) included.
        static const char* const names[] = {"heading", "rule",   "separator", "move",
                                            "pass",    "resign", "time",      "result",
                                            "area",    "footer", "winner",    "continued",
                                            "unlisted", "note",  "setup"};
        static_assert(std::size(names) == std::size_t(Kind::SetUp) + 1);
        std::vector<std::string> out;
        const GameLog& log = game.log();
        for (std::size_t i = log.sectionStart() + 1; i < log.size(); ++i)
            out.push_back(std::string(names[int(log[i].kind)]) +
                          (log[i].isStepLine() ? " " + std::to_string(log[i].step) : ""));
        return out;
    }
};

}  // namespace

// Each command settles what it implies and says so once: the log, the status, the result.
TEST_F(Model, CommandsTellEachChangeOnce) {
    struct Step {
        const char* what;
        std::function<bool(Model&)> command;
        GameChange told;
        GameStatus status;
    };
    const Step steps[] = {
        {"move", [](Model& s) { return s.play("C3"); }, GameChange::Moved, Play},
        {"move", [](Model& s) { return s.play("G7"); }, GameChange::Moved, Play},
        {"pass", [](Model& s) { return s.game.pass(); }, GameChange::Passed, Play},
        {"pass", [](Model& s) { return s.game.pass(); }, GameChange::Passed, Pause},
        {"End", [](Model& s) { return s.game.end(); }, GameChange::StatusChanged, Kill},
        {"take off", [](Model& s) { return s.play("G7"); }, GameChange::Edited, Kill},
        {"End", [](Model& s) { return s.game.end(); }, GameChange::StatusChanged, Fill},
        {"End", [](Model& s) { return s.game.end(); }, GameChange::Counted, Stop},
    };
    for (const Step& s : steps) {
        told.clear();
        ASSERT_TRUE(s.command(*this)) << s.what;
        EXPECT_EQ(told, std::vector<GameChange>{s.told}) << s.what;
        EXPECT_EQ(game.status(), s.status) << s.what;
    }
    EXPECT_EQ(lines(), (std::vector<std::string>{"move 1", "move 2", "pass 3", "pass 4", "result",
                                                 "area", "area", "footer", "winner"}));
    ASSERT_TRUE(game.count());
    // The white stone taken off: the board is Black's, and the result says the count.
    EXPECT_GT(game.count()->blackArea, 0);
    EXPECT_EQ(game.count()->whiteArea, 0);
    EXPECT_EQ(game.result(), GameResult::byScore(game.count()->blackArea, 0, Komi{}));
    // Nothing more to do, and nothing told.
    told.clear();
    EXPECT_FALSE(game.end());
    EXPECT_FALSE(game.resign());
    EXPECT_TRUE(told.empty());
    // A new game leaves the old result behind.
    game.newGame(9, 0, Komi{}, "2026-12-24");
    EXPECT_FALSE(game.result().decided());
    EXPECT_FALSE(game.count());
    EXPECT_EQ(game.status(), Play);
}

// The log follows the line shown: a move at a stepped-back position, or a variation
// chosen, takes the other line's step lines out; the tree keeps both lines.
TEST_F(Model, LogFollowsTheLineShown) {
    for (const char* p : {"C3", "G7", "C7", "G3"}) ASSERT_TRUE(play(p));
    ASSERT_TRUE(game.stepTo(2));
    ASSERT_TRUE(play("E5"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"move 1", "move 2", "move 3"}));
    EXPECT_EQ(game.log()[game.log().size() - 1].x, 4);
    ASSERT_TRUE(game.stepTo(2));
    // The old line is a variation at step 2: choosing it lists its moves again.
    const GameTree& tree = game.tree()->tree;
    const GameTree::Node shown = game.shownNode();
    std::vector<GameTree::Node> children;
    for (GameTree::Node c : tree.children(shown)) children.push_back(c);
    ASSERT_EQ(children.size(), 2u);
    const GameTree::Node old =
        MoveOf(tree, children[0], 9).x == pointAt("C7").x ? children[0] : children[1];
    told.clear();
    ASSERT_TRUE(game.chooseVariation(old));
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::LineChosen});
    EXPECT_EQ(game.record().lastStep, 4);
    EXPECT_EQ(lines(), (std::vector<std::string>{"move 1", "move 2", "move 3", "move 4"}));
    EXPECT_EQ(game.log()[game.log().size() - 2].x, pointAt("C7").x);
}

// The clock on the model: time is charged by the commands and by chargeTime, a limit
// ends play on time once, and Continue opens play again with the result gone.
TEST_F(Model, ClockChargesAndEndsOnTime) {
    game.setNextControl(TimeControl::absolute(50));  // five seconds each
    game.newGame(9, 0, Komi{}, "2026-12-24");
    nowMs += 1200;
    ASSERT_TRUE(play("C3"));  // the command charges Black first
    EXPECT_EQ(game.record().clock.blackTenths, 12);
    EXPECT_EQ(game.moveTimes().entries().size(), 1u);
    nowMs += 3000;
    game.chargeTime();
    EXPECT_EQ(game.record().clock.whiteTenths, 30);
    ASSERT_TRUE(game.togglePause());
    nowMs += 60000;  // nobody's time
    game.chargeTime();
    EXPECT_EQ(game.record().clock.whiteTenths, 30);
    ASSERT_TRUE(game.togglePause());
    told.clear();
    nowMs += 2000;
    game.chargeTime();
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::TimedOut});
    EXPECT_EQ(game.status(), Stop);
    EXPECT_EQ(game.result().text, "B+T");
    EXPECT_EQ(lines().back(), "winner");
    told.clear();
    game.chargeTime();
    EXPECT_TRUE(told.empty());  // once
    ASSERT_TRUE(game.continueFromHere());
    EXPECT_FALSE(game.result().decided());
    EXPECT_EQ(game.status(), Play);
}

// A listener's command is told after the change it heard, to every listener in turn.
TEST_F(Model, CommandsOfListenersAreToldInOrder) {
    std::vector<GameChange> second;
    game.subscribe([this](const ModelChange& change) {
        const GameChange what = change.what;
        if (what == GameChange::Moved && game.record().step == 1) game.pass();
    });
    game.subscribe([&second](const ModelChange& change) { second.push_back(change.what); });
    told.clear();
    ASSERT_TRUE(play("E5"));
    EXPECT_EQ(told, (std::vector<GameChange>{GameChange::Moved, GameChange::Passed}));
    EXPECT_EQ(second, told);
}

// The autosave's capture comes back whole into a fresh session; the live part written
// after it moves the clock and the step on, and one of another snapshot is passed over.
TEST_F(Model, SnapshotAndLivePartComeBack) {
    for (const char* p : {"C3", "G7", "C7"}) ASSERT_TRUE(play(p));
    game.addNote("Engine: thinking");
    const Snapshot saved = CaptureSession(game);
    GameModel back;
    ASSERT_TRUE(RestoreSession(back, saved).ok);
    EXPECT_EQ(observableDifference(back.record(), game.record()), "");
    EXPECT_EQ(back.log().entries(), game.log().entries());
    EXPECT_EQ(CaptureSession(back), saved);

    const std::string folder = ::testing::TempDir() + "/live-part";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SnapshotSlot slot;
    ASSERT_TRUE(WriteSnapshot(folder, saved, slot).ok);
    nowMs += 4500;
    ASSERT_TRUE(game.stepTo(2));  // one step: the clock's side switches
    ASSERT_TRUE(WriteLive(folder, CaptureLive(game), slot).ok);
    Snapshot read;
    ASSERT_TRUE(ReadSnapshot(folder, read).ok);
    GameModel live;
    ASSERT_TRUE(RestoreSession(live, read).ok);
    EXPECT_EQ(live.record().step, 2);
    EXPECT_EQ(live.record().clock.whiteTenths, 45);
    EXPECT_EQ(live.record().clock.side, game.record().clock.side);
    EXPECT_EQ(live.record().toMove, game.record().toMove);
    // A live part of an older snapshot is not this one's.
    ASSERT_TRUE(WriteSnapshot(folder, saved, slot).ok);
    ASSERT_TRUE(ReadSnapshot(folder, read).ok);
    EXPECT_EQ(read.state.value("step"), "3");
}

// Stones set up after the first move have a log line of their own (the helper above once
// read past its names for it).
TEST_F(Model, SetUpAfterTheFirstMoveIsListedAsSuch) {
    openSgf("(;SZ[9];B[cc];AB[ee];W[gg])");
    const std::vector<std::string> listed = lines();
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[0], "move 1");
    EXPECT_EQ(listed[1], "setup 2");
    EXPECT_EQ(listed.back(), "move " + std::to_string(game.record().lastStep));
}

// A node of the tree picked anywhere: on the line it is a step, off it its line becomes
// the record's at the node's step, told once, with the log listing the new line.
TEST_F(Model, GoToNodeSwitchesToItsLine) {
    // Main line C3 G7 C7 G3; a variation E5 D5 at step 3.
    const std::string sgf = "(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ee];W[de]))";
    openSgf(sgf);
    ASSERT_EQ(game.record().step, 4);
    const GameTree& t = game.tree()->tree;
    const GameTree::Node onLine = t.firstChild(t.firstChild(GameTree::root()));  // W G7
    const GameTree::Node e5 = t.nextSibling(t.firstChild(onLine));
    const GameTree::Node d5 = t.firstChild(e5);

    struct Jump {
        const char* what;
        GameTree::Node node;
        bool changed;
        GameChange told;
        std::int32_t step, lastStep;
        std::vector<std::string> log;
    };
    const std::vector<std::string> four = {"move 1", "move 2", "move 3", "move 4"};
    const Jump jumps[] = {
        {"a step back on the line", onLine, true, GameChange::Stepped, 2, 4, four},
        {"the node shown", onLine, false, GameChange::Stepped, 2, 4, four},
        {"the variation's first node", e5, true, GameChange::LineChosen, 3, 4, four},
        {"on along it", d5, true, GameChange::Stepped, 4, 4, four},
        {"the root", GameTree::root(), true, GameChange::Stepped, 0, 4, four},
    };
    for (const Jump& j : jumps) {
        told.clear();
        EXPECT_EQ(game.goToNode(j.node), j.changed) << j.what;
        EXPECT_EQ(told, j.changed ? std::vector<GameChange>{j.told} : std::vector<GameChange>{})
            << j.what;
        EXPECT_EQ(game.record().step, j.step) << j.what;
        EXPECT_EQ(game.record().lastStep, j.lastStep) << j.what;
        EXPECT_EQ(lines(), j.log) << j.what;
    }
    // The log's third move is the variation's E5, and the board holds its stones.
    EXPECT_EQ(game.log()[game.log().size() - 2].x, pointAt("E5").x);
    ASSERT_TRUE(game.goToNode(d5));
    const SgfMove played = MoveOf(t, d5, 9), left = MoveOf(t, t.firstChild(onLine), 9);
    EXPECT_EQ(game.record().board[played.x][played.y], White);
    EXPECT_EQ(game.record().board[left.x][left.y], Empty);
    EXPECT_FALSE(game.goToNode(GameTree::Node(t.nodeCount())));
}

// Shaping the tree: deleting, promoting and moving variations, the tree before and after
// as SGF text; a deleted variation the shown line went through gives way to its parent's
// first one, with the log listing it.
TEST_F(Model, ShapingTheTree) {
    const std::string sgf = "(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ee];W[de])(;B[ff]))";
    struct Case {
        const char* what;
        std::vector<int> path;  // child indices from the root to the node
        std::function<bool(GameModel&, GameTree::Node)> command;
        const char* tree;
        std::int32_t step, lastStep;
    };
    const auto del = [](GameModel& g, GameTree::Node n) { return g.deleteVariation(n); };
    const auto main = [](GameModel& g, GameTree::Node n) { return g.makeMainLine(n); };
    const auto up = [](GameModel& g, GameTree::Node n) { return g.moveVariation(n, true); };
    const auto down = [](GameModel& g, GameTree::Node n) { return g.moveVariation(n, false); };
    const Case cases[] = {
        {"delete a variation off the line", {0, 0, 1}, del,
         "(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ff]))", 4, 4},
        {"delete the shown line's variation", {0, 0, 0}, del,
         "(;SZ[9];B[cg];W[gc](;B[ee];W[de])(;B[ff]))", 2, 4},
        {"delete the root", {}, del, nullptr, 4, 4},
        {"make the main line", {0, 0, 2}, main,
         "(;SZ[9];B[cg];W[gc](;B[ff])(;B[cc];W[gg])(;B[ee];W[de]))", 4, 4},
        {"already the main line", {0, 0, 0, 0}, main, nullptr, 4, 4},
        {"move up", {0, 0, 1}, up, "(;SZ[9];B[cg];W[gc](;B[ee];W[de])(;B[cc];W[gg])(;B[ff]))",
         4, 4},
        {"move down", {0, 0, 1}, down, "(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ff])(;B[ee];W[de]))",
         4, 4},
        {"the first cannot move up", {0, 0, 0}, up, nullptr, 4, 4},
        {"the last cannot move down", {0, 0, 2}, down, nullptr, 4, 4},
    };
    for (const Case& c : cases) {
        GO record(9, 0);
        SgfReadInfo info;
        SgfGame tree;
        ASSERT_TRUE(ParseSgf(sgf, record, info, tree).ok);
        game.openGame(OpenedGame{record, info, true, false, {}, tree, {}});
        const GameTree& t = game.tree()->tree;
        GameTree::Node n = GameTree::root();
        for (int i : c.path) n = t.children(n)[std::size_t(i)];
        const std::string before = t.Format();
        told.clear();
        EXPECT_EQ(c.command(game, n), c.tree != nullptr) << c.what;
        std::string after = game.tree()->tree.Format();
        std::erase(after, '\n');
        if (c.tree) {
            EXPECT_EQ(after, c.tree) << c.what;
            EXPECT_EQ(told, std::vector<GameChange>{GameChange::TreeShaped}) << c.what;
        } else {
            EXPECT_EQ(game.tree()->tree.Format(), before) << c.what;
            EXPECT_TRUE(told.empty()) << c.what;
        }
        EXPECT_EQ(game.record().step, c.step) << c.what;
        EXPECT_EQ(game.record().lastStep, c.lastStep) << c.what;
        EXPECT_EQ(lines(), (std::vector<std::string>{"move 1", "move 2", "move 3", "move 4"}))
            << c.what;
        // The shown line is still the record's.
        EXPECT_TRUE(SgfLineHoldsRecord(*game.tree(), game.record(), game.startStones())) << c.what;
    }
    // Deleting the shown line's variation: the log lists the new line's moves, B E5 third.
    openSgf(sgf);
    const GameTree& t = game.tree()->tree;
    ASSERT_TRUE(game.deleteVariation(t.firstChild(t.firstChild(t.firstChild(GameTree::root())))));
    EXPECT_EQ(game.log()[game.log().size() - 2].x, pointAt("E5").x);
}

// The position at a node as set-up stones: the stones of its line, captures gone, and
// the player to move.
TEST_F(Model, PositionAsSgf) {
    openSgf("(;SZ[9];B[ab];W[aa];B[ba](;W[ii])(;W[hh]))");
    const GameTree& t = game.tree()->tree;
    const GameTree::Node capture = t.firstChild(t.firstChild(t.firstChild(GameTree::root())));
    const GameTree::Node other = t.nextSibling(t.firstChild(capture));
    EXPECT_EQ(game.positionSgf(capture), "(;FF[4]GM[1]CA[UTF-8]SZ[9]AB[ab][ba]PL[W])\n");
    EXPECT_EQ(game.positionSgf(other), "(;FF[4]GM[1]CA[UTF-8]SZ[9]AB[ab][ba]AW[hh]PL[B])\n");
    EXPECT_EQ(game.positionSgf(GameTree::root()), "(;FF[4]GM[1]CA[UTF-8]SZ[9]PL[B])\n");
    EXPECT_EQ(game.record().step, 4);  // the shown game is left as it was
}

// A record saved in Canadian overtime goes on in the block it was in: Black has made
// three of ten moves in its block of 300 s with 143.2 s left; White is in main time.
// Stepping about leaves the clock as it is, and Black's next move takes one move and
// its think off the block.
TEST_F(Model, OpensInCanadianOvertimeAndTheBlockGoesOn) {
    const std::string sgf =
        "(;GM[1]FF[4]SZ[9]TM[600]OT[10/300 Canadian]"
        ";B[ee]BL[20];W[cc]WL[560];B[dd]BL[290]OB[9];W[gc]WL[540];B[ef]BL[200]OB[8]"
        ";W[gg]WL[520];B[fd]BL[143.2]OB[7];W[cg]WL[500])";
    openSgf(sgf);
    ASSERT_EQ(game.status(), Play);
    ASSERT_EQ(game.control(), TimeControl::canadian(6000, 10, 3000));
    const auto expectBlack = [this](std::int32_t left, std::int32_t moves, const char* when) {
        SCOPED_TRACE(when);
        const SideTime black = game.timeOf(Black);
        EXPECT_TRUE(black.overtime);
        EXPECT_FALSE(black.outOfTime);
        EXPECT_EQ(black.leftTenths, left);
        EXPECT_EQ(black.movesLeft, moves);
    };
    expectBlack(1432, 7, "opened");
    const SideTime white = game.timeOf(White);
    EXPECT_FALSE(white.overtime);
    EXPECT_EQ(white.leftTenths, 5000);
    // Saved again, the move keeps what the record said.
    ASSERT_TRUE(game.timeLeftAfter(7).has_value());
    EXPECT_EQ(game.timeLeftAfter(7)->left, "143.2");
    EXPECT_EQ(game.timeLeftAfter(7)->count, "7");

    ASSERT_TRUE(game.stepBy(-3));
    ASSERT_TRUE(game.stepBy(3));
    expectBlack(1432, 7, "stepped back and forward");

    nowMs += 10000;
    ASSERT_TRUE(play("A1"));
    expectBlack(1332, 6, "after a move of 10 s");
    ASSERT_TRUE(game.timeLeftAfter(9).has_value());
    EXPECT_EQ(game.timeLeftAfter(9)->left, "133.2");
    EXPECT_EQ(game.timeLeftAfter(9)->count, "6");
}

// Walking a record shows every step whoever plays it (Go to Step 5 showed 4 when the
// computer played the side to move there); only Undo in a game in play against the
// computer takes its answer back with the move it answered.
TEST_F(Model, StepsShowEveryStepAndUndoLandsOnTheHumansTurn) {
    for (const char* p : {"C3", "G7", "C7", "G3", "E5", "E3"}) ASSERT_TRUE(play(p));
    game.setComputerPlays(White, true);
    struct Walk {
        const char* what;
        std::function<bool(GameModel&)> command;
        std::int32_t step;
    };
    const Walk walks[] = {
        {"Go to Step 5", [](GameModel& g) { return g.stepTo(5); }, 5},
        {"one back, to the computer's step", [](GameModel& g) { return g.stepBy(-1); }, 4},
        {"one forward", [](GameModel& g) { return g.stepBy(1); }, 5},
        {"to the end", [](GameModel& g) { return g.stepTo(6); }, 6},
        {"Undo: White's answer and Black's move", [](GameModel& g) { return g.takeBack(); }, 4},
        {"Undo again", [](GameModel& g) { return g.takeBack(); }, 2},
    };
    for (const Walk& w : walks) {
        ASSERT_TRUE(w.command(game)) << w.what;
        EXPECT_EQ(game.record().step, w.step) << w.what;
    }
    // In a record explored, Undo is a step like any other.
    game.stepTo(6);
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(game.takeBack());
    EXPECT_EQ(game.record().step, 7);
}

// Edit mode holds the game: no clock counts while it is on, so nobody loses on time there,
// and play goes on with the side to move when it is left.
TEST_F(Model, EditModeHoldsTheClocks) {
    game.setNextControl(TimeControl::absolute(50));  // five seconds each
    game.newGame(9, 0, Komi{}, "2026-12-24");
    ASSERT_TRUE(play("C3"));
    nowMs += 2000;
    game.chargeTime();
    EXPECT_EQ(game.record().clock.whiteTenths, 20);
    game.setEditing(true);
    nowMs += 60000;
    game.chargeTime();
    EXPECT_EQ(game.record().clock.whiteTenths, 20);
    EXPECT_FALSE(game.timedOut());
    game.setEditing(false);
    EXPECT_EQ(game.record().toMove, White);
    nowMs += 1000;
    game.chargeTime();
    EXPECT_EQ(game.record().clock.whiteTenths, 30);
    EXPECT_TRUE(play("G7"));
}

// Set-up stones are refused once play has ended, in PAUSE as in STOP; marks still go in.
TEST_F(Model, SetUpStonesOnlyInPlay) {
    GameEditor editor(game);
    ASSERT_TRUE(play("C3"));
    EXPECT_TRUE(editor.canSetUp());
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(game.pass());
    ASSERT_EQ(game.status(), Pause);
    const Point e5 = pointAt("E5");
    EXPECT_FALSE(editor.canSetUp());
    EXPECT_FALSE(editor.click(EditTool::Black, e5.x, e5.y));
    EXPECT_EQ(game.record().board[e5.x][e5.y], Empty);
    EXPECT_TRUE(editor.click(EditTool::Triangle, e5.x, e5.y));
}
