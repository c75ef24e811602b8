// Stepping back and forward through the per-point histories, and the truncation of the
// undone steps by the next move or pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

// Makes each click in turn and requires that it was accepted.
void playAll(GO& g, const std::vector<Click>& clicks) {
    for (const Click& c : clicks) {
        const std::int32_t before = g.step;
        c.isPass() ? g.Pass() : g.PlayAt(c.x, c.y);
        ASSERT_EQ(g.step, before + 1) << "click " << c.x << "," << c.y << " refused";
    }
}

int eventCount(const GO& g) {
    int n = 0;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) n += static_cast<int>(g.history[x][y].size());
    return n;
}

TEST(Stepping, AtEitherEndChangesNothing) {
    GO g(9, 0);
    GO before = g;
    g.StepBack();
    EXPECT_EQ(observableDifference(before, g), "");
    playAll(g, {{2, 2}, {6, 6}, {-1, -1}});
    before = g;
    g.StepForward();
    EXPECT_EQ(observableDifference(before, g), "");
}

// Black's move at step 5 takes two White stones: one placement and two removals with
// step 5; stepping back restores the Whites and gives Black the move, forward takes them
// off again.
TEST(Stepping, ThroughACaptureOfTwoStones) {
    GO g(5, 0);
    // clang-format off
    setPosition(g, {". . . . .",
                    ". X . X .",
                    "X O . O X",
                    ". X . X .",
                    ". . . . ."});
    // clang-format on
    playAll(g, {{0, 0}, {4, 0}, {0, 4}, {4, 4}});
    const std::string beforeCapture = boardText(g);
    const GO atFour = g;
    playAll(g, {{2, 2}});
    const std::string afterCapture = boardText(g);
    // clang-format off
    ASSERT_EQ(afterCapture, rowsText({"X . . . O",
                                      ". X . X .",
                                      "X . X . X",
                                      ". X . X .",
                                      "X . . . O"}));
    // clang-format on
    ASSERT_EQ(g.history[2][2].size(), 1u);
    EXPECT_EQ(g.history[2][2][0].step, 5);
    EXPECT_EQ(g.history[2][2][0].removed, 0);
    for (Point p : {Point{1, 2}, Point{3, 2}}) {
        ASSERT_EQ(g.history[p.x][p.y].size(), 1u);
        EXPECT_EQ(g.history[p.x][p.y][0].step, 5);
        EXPECT_EQ(g.history[p.x][p.y][0].removed, 1);
    }
    const GO atFive = g;

    g.StepBack();
    EXPECT_EQ(boardText(g), beforeCapture);
    EXPECT_EQ(g.step, 4);
    EXPECT_EQ(g.lastStep, 5);
    EXPECT_EQ(g.toMove, Black);
    EXPECT_EQ(g.clock.side, Black);
    // Only step, the players, the clock's side and cells move; lastX/lastY, the ko points,
    // the capture totals and the histories stay as the last move left them.
    EXPECT_EQ(g.lastX, 2);
    EXPECT_EQ(g.lastY, 2);
    EXPECT_EQ(g.whiteCaptured, 2);
    EXPECT_EQ(eventCount(g), eventCount(atFive));

    g.StepForward();
    EXPECT_EQ(observableDifference(atFive, g), "");
    g.StepBack();
    g.StepBack();
    g.StepBack();
    g.StepForward();
    g.StepForward();
    EXPECT_EQ(boardText(g), beforeCapture);
    EXPECT_EQ(g.toMove, atFour.toMove);
}

// A handicap stone has no placement event; captured later, it comes back as Black when
// the capture is undone, and stays through stepping back to 0.
TEST(Stepping, CapturedHandicapStoneComesBack) {
    GO g(19, 2);  // D4 and Q16, Black to move
    const Point d4 = pointAt("D4");
    playAll(g, {{18, 18}, {2, 3}, {18, 17}, {4, 3}, {18, 16}, {3, 2}, {18, 15}, {3, 4}});
    ASSERT_EQ(g.board[d4.x][d4.y], Empty);
    ASSERT_EQ(g.history[d4.x][d4.y].size(), 1u);
    EXPECT_EQ(g.history[d4.x][d4.y][0].step, 8);
    EXPECT_EQ(g.history[d4.x][d4.y][0].removed, 1);
    g.StepBack();
    EXPECT_EQ(g.board[d4.x][d4.y], Black);
    g.StepForward();
    EXPECT_EQ(g.board[d4.x][d4.y], Empty);
    while (g.step > 0) g.StepBack();
    EXPECT_EQ(boardText(g), boardText(GO(19, 2)));
    EXPECT_EQ(g.toMove, Black);
}

TEST(Stepping, OverPassesMovesOnlyTheCounterAndThePlayers) {
    GO g(9, 0);
    playAll(g, {{4, 4}, {-1, -1}});
    ASSERT_EQ(g.passes, 1);
    const std::string board = boardText(g);
    g.StepBack();
    EXPECT_EQ(boardText(g), board);
    EXPECT_EQ(g.passes, 0);
    EXPECT_EQ(g.toMove, White);
    EXPECT_EQ(g.clock.side, White);
    g.StepForward();
    EXPECT_EQ(g.passes, 1);
    EXPECT_EQ(g.toMove, Black);
    EXPECT_EQ(g.clock.side, Black);

    // Two passes ended play: stepping back over them does not reopen it.
    playAll(g, {{-1, -1}});
    ASSERT_EQ(g.playing, 0);
    g.StepBack();
    g.StepBack();
    EXPECT_EQ(g.passes, 0);
    EXPECT_EQ(g.playing, 0);
    EXPECT_EQ(g.clock.running, 0);
    const GO stepped = g;
    g.PlayAt(0, 0);
    EXPECT_EQ(observableDifference(stepped, g), "");
}

// Stepping back two steps and then moving or passing drops both undone steps from every
// history; lastStep becomes the new step and nothing is left to redo.
TEST(Stepping, MoveOrPassAfterSteppingBackDropsTheUndoneSteps) {
    for (bool pass : {false, true}) {
        GO g(9, 0);
        playAll(g, {{2, 2}, {6, 6}, {2, 6}, {6, 2}});
        g.StepBack();
        g.StepBack();
        ASSERT_EQ(g.step, 2);
        playAll(g, {pass ? Click{-1, -1} : Click{4, 4}});
        EXPECT_EQ(g.step, 3);
        EXPECT_EQ(g.lastStep, 3);
        EXPECT_TRUE(g.history[2][6].empty());
        EXPECT_TRUE(g.history[6][2].empty());
        EXPECT_EQ(g.history[2][2].size(), 1u);
        EXPECT_EQ(g.history[6][6].size(), 1u);
        EXPECT_EQ(eventCount(g), pass ? 2 : 3);
        const GO after = g;
        g.StepForward();
        EXPECT_EQ(observableDifference(after, g), "") << (pass ? "pass" : "move");
        EXPECT_EQ(checkConsistency(g), "");
    }
}

// clang-format off
const Rows kKo = {". X O . .",
                  "X O . O .",
                  ". X O . .",
                  ". . . . .",
                  ". . . . ."};
// clang-format on

// The ko points are not restored by stepping: after Black's move elsewhere cleared
// White's ban, stepping back to just after Black's ko capture lets White retake at once.
TEST(Stepping, KoRetakeAcceptedAfterSteppingBackOverTheLiftingMove) {
    GO g(5, 0);
    setPosition(g, kKo);
    playAll(g, {{2, 1}, {4, 4}, {0, 4}});
    g.StepBack();
    g.StepBack();
    ASSERT_EQ(g.toMove, White);
    ASSERT_EQ(g.board[1][1], Empty);
    g.PlayAt(1, 1);
    EXPECT_EQ(g.board[1][1], White);
    EXPECT_EQ(g.board[2][1], Empty);
    EXPECT_EQ(g.lastStep, 2);
}

// Refused clicks after stepping back leave the undone steps in place: they can still be
// redone.
TEST(Stepping, RefusedClickAfterSteppingBackDropsNothing) {
    struct Case {
        const char* what;
        Click click;
    };
    const Case cases[] = {{"occupied point", {2, 1}}, {"ko retake", {1, 1}}, {"suicide", {0, 0}}};
    for (const Case& c : cases) {
        GO g(5, 0);
        setPosition(g, kKo);  // (0,0) is a suicide point for White
        playAll(g, {{2, 1}, {4, 4}});
        g.StepBack();  // after Black's ko capture: White to move, White's ko point still set
        ASSERT_EQ(g.toMove, White);
        ASSERT_EQ(g.koWhiteX, 1);
        const GO before = g;
        g.PlayAt(c.click.x, c.click.y);
        EXPECT_EQ(observableDifference(before, g), "") << c.what;
        EXPECT_EQ(g.lastStep, 2) << c.what;
        g.StepForward();
        EXPECT_EQ(g.board[4][4], White) << c.what;
    }
}

// Hand edits (Kill and Fill) leave no event: a stone taken off by hand comes back when its
// placement step is stepped back over and forward again; a fill stays through stepping
// except where a step stepped over has an event.
TEST(Stepping, HandEditsStandExceptAtPointsWithEvents) {
    GO g(5, 0);
    playAll(g, {{1, 1}, {3, 3}, {1, 3}, {-1, -1}, {-1, -1}});
    g.board[3][3] = Empty;  // taken off by hand
    g.board[0][0] = White;  // set by hand
    g.board[1][3] = White;  // over a point that has an event at step 3
    g.StepBack();
    g.StepBack();
    g.StepBack();
    EXPECT_EQ(g.board[1][3], Empty);  // its placement undone over the hand's stone
    EXPECT_EQ(g.board[3][3], Empty);
    EXPECT_EQ(g.board[0][0], White);
    g.StepBack();
    g.StepForward();  // step 2 puts White's stone back on (3,3)
    g.StepForward();
    g.StepForward();
    g.StepForward();
    // clang-format off
    EXPECT_EQ(boardText(g), rowsText({"O . . . .",
                                      ". X . . .",
                                      ". . . . .",
                                      ". X . O .",
                                      ". . . . ."}));
    // clang-format on
}

}  // namespace
