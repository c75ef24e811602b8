// Legality, capture, ko and passing.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

// Plays for the player to move; true when the move was made.
bool play(GO& g, int x, int y) {
    const std::int32_t before = g.step;
    g.PlayAt(x, y);
    return g.step != before;
}

struct RefusalCase {
    const char* what;
    Rows rows;
    Stone toMove;
    int x, y;
};

// A refused move changes nothing but the scratch fields: no step, no event, no swap.
TEST(PlayAt, RefusedMovesChangeNothing) {
    // clang-format off
    const RefusalCase cases[] = {
        {"single-stone suicide in the corner",
         {". X .",
          "X . .",
          ". . ."}, White, 0, 0},
        {"suicide joining an own stone",
         {"O . X",
          "X X X",
          ". . ."}, White, 1, 0},
        {"suicide in the middle",
         {". . . . .",
          ". . X . .",
          ". X . X .",
          ". . X . .",
          ". . . . ."}, White, 2, 2},
        {"suicide joining two own groups",
         {"X O . O X",
          ". X O X .",
          ". . X . .",
          ". . . . .",
          ". . . . ."}, White, 2, 0},
        {"occupied by the mover",
         {". X .",
          ". . .",
          ". . ."}, Black, 1, 0},
        {"occupied by the opponent",
         {". X .",
          ". . .",
          ". . ."}, White, 1, 0},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        GO g(3, 0);
        setPosition(g, c.rows, c.toMove);
        g.Pass();  // some history of steps to keep: a pass, then a move
        g.PlayAt(g.size - 1, g.size - 1);
        if (g.toMove != c.toMove) g.Pass();
        ASSERT_EQ(g.toMove, c.toMove) << c.what;
        const GO before = g;
        g.PlayAt(c.x, c.y);
        EXPECT_EQ(observableDifference(before, g), "") << c.what;
        EXPECT_EQ(boardText(g), boardText(before)) << c.what;
    }
}

TEST(PlayAt, RefusesEveryMoveOncePlayHasEnded) {
    GO g(5, 0);
    g.PlayAt(2, 2);
    g.Pass();
    g.Pass();
    ASSERT_EQ(g.playing, 0);
    const GO before = g;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) g.PlayAt(x, y);
    EXPECT_EQ(observableDifference(before, g), "");
}

struct CaptureCase {
    const char* what;
    Rows before;
    Stone toMove;
    int x, y;
    Rows after;
    int koX, koY;  // ko point of the captured colour afterwards
};

// A capturing move comes off with a placement for the point played and a removal with
// the same step on every captured point, also when the stone itself has no liberty
// before the capture; only a capture of exactly one stone sets a ko point.
TEST(PlayAt, CapturesWithRemovalEventsOfTheMovesStep) {
    // clang-format off
    const CaptureCase cases[] = {
        {"single stone, ko shape",
         {". X O .",
          "X O . O",
          ". X O .",
          ". . . ."}, Black, 2, 1,
         {". X O .",
          "X . X O",
          ". X O .",
          ". . . ."}, 1, 1},
        {"two single stones of two groups at once",
         {". . . . .",
          ". X . X .",
          "X O . O X",
          ". X . X .",
          ". . . . ."}, Black, 2, 2,
         {". . . . .",
          ". X . X .",
          "X . X . X",
          ". X . X .",
          ". . . . ."}, -1, -1},
        {"two groups, the mover's stone without a liberty of its own",
         {"O X .",
          "O X .",
          ". O X"}, Black, 0, 2,
         {". X .",
          ". X .",
          "X . X"}, -1, -1},
        {"corner stone has two neighbours",
         {"O X .",
          ". . .",
          ". . ."}, Black, 0, 1,
         {". X .",
          "X . .",
          ". . ."}, 0, 0},
        {"White captures a Black group of three",
         {"X X X .",
          "O O O O",
          ". . . .",
          ". . . ."}, White, 3, 0,
         {". . . O",
          "O O O O",
          ". . . .",
          ". . . ."}, -1, -1},
    };
    // clang-format on
    for (const CaptureCase& c : cases) {
        GO g(3, 0);
        setPosition(g, c.before, c.toMove == Black ? White : Black);
        g.Pass();  // the move is step 2
        const GO before = g;
        const Stone captured = g.opponent;
        ASSERT_TRUE(play(g, c.x, c.y)) << c.what;
        EXPECT_EQ(boardText(g), rowsText(c.after)) << c.what;
        EXPECT_EQ(g.step, 2) << c.what;
        EXPECT_EQ(g.lastStep, 2) << c.what;
        EXPECT_EQ(g.passes, 0) << c.what;
        EXPECT_EQ(g.lastX, c.x);
        EXPECT_EQ(g.lastY, c.y);
        EXPECT_EQ(g.toMove, captured);
        EXPECT_EQ(g.clock.side, captured);
        ASSERT_EQ(g.history[c.x][c.y].size(), 1u) << c.what;
        EXPECT_EQ(g.history[c.x][c.y].back().step, 2);
        EXPECT_EQ(g.history[c.x][c.y].back().removed, 0);
        int taken = 0;
        for (int x = 0; x < g.size; ++x)
            for (int y = 0; y < g.size; ++y) {
                if (before.board[x][y] == captured && g.board[x][y] == Empty) {
                    ++taken;
                    ASSERT_EQ(g.history[x][y].size(), 1u) << c.what << " at " << x << "," << y;
                    EXPECT_EQ(g.history[x][y].back().step, 2);
                    EXPECT_EQ(g.history[x][y].back().removed, 1);
                } else if (x != c.x || y != c.y) {
                    EXPECT_TRUE(g.history[x][y].empty()) << c.what << " at " << x << "," << y;
                }
            }
        EXPECT_GT(taken, 0) << c.what;
        const int counted = captured == White ? g.whiteCaptured - before.whiteCaptured
                                              : g.blackCaptured - before.blackCaptured;
        EXPECT_EQ(counted, taken) << c.what;
        EXPECT_EQ(captured == White ? g.koWhiteX : g.koBlackX, c.koX) << c.what;
        EXPECT_EQ(captured == White ? g.koWhiteY : g.koBlackY, c.koY) << c.what;
        EXPECT_EQ(checkConsistency(g), "") << c.what;
    }
}

struct ForbiddenCase {
    const char* what;
    Rows rows;
    Stone toMove;
    int koWhiteX, koWhiteY, koBlackX, koBlackY;
    int x, y;
    bool forbidden;
};

// IsForbidden's answer, and what it leaves on the point: nothing when forbidden or when
// the stone has a liberty; the test stone when the move is allowed because it captures.
TEST(IsForbidden, SuicideAndKoRetake) {
    // clang-format off
    const Rows ko = {". X O .",
                     "X . X O",
                     ". X O .",
                     ". . . ."};
    const Rows koMirrored = {". O X .",
                             "O . O X",
                             ". O X .",
                             ". . . ."};
    //  what                                          board       toMove koWhite  koBlack  move  forbidden
    const ForbiddenCase cases[] = {
        {"ko retake of one stone on White's ko point", ko,         White, 1, 1,  -1, -1,  1, 1, true},
        {"same capture without a ko point",            ko,         White, -1, -1, -1, -1, 1, 1, false},
        {"ko point of the other colour does not bind", koMirrored, Black, 1, 1,  -1, -1,  1, 1, false},
        {"ko retake of one stone on Black's ko point", koMirrored, Black, -1, -1, 1, 1,   1, 1, true},
        {"two stones taken on the ko point",
         {". X O O .",
          "X . X X O",
          ". X O O .",
          ". . . . .",
          ". . . . ."},                                            White, 1, 1,  -1, -1,  1, 1, false},
        {"a liberty of its own on the ko point",
         {". X O .",
          ". . X O",
          ". X O .",
          ". . . ."},                                              White, 1, 1,  -1, -1,  1, 1, false},
        {"suicide",
         {". X .",
          "X . .",
          ". . ."},                                                White, -1, -1, -1, -1, 0, 0, true},
        {"suicide on the ko point",
         {". X .",
          "X . .",
          ". . ."},                                                White, 0, 0,  -1, -1,  0, 0, true},
    };
    // clang-format on
    for (const ForbiddenCase& c : cases) {
        GO g(3, 0);
        setPosition(g, c.rows, c.toMove);
        g.koWhiteX = c.koWhiteX;
        g.koWhiteY = c.koWhiteY;
        g.koBlackX = c.koBlackX;
        g.koBlackY = c.koBlackY;
        const GO before = g;
        bool ownLiberty = false;
        const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& dxy : d) {
            const int nx = c.x + dxy[0], ny = c.y + dxy[1];
            if (nx >= 0 && ny >= 0 && nx < g.size && ny < g.size && g.board[nx][ny] == Empty)
                ownLiberty = true;
        }
        EXPECT_EQ(g.IsForbidden(c.x, c.y), c.forbidden) << c.what;
        const Stone left = (c.forbidden || ownLiberty) ? Empty : c.toMove;
        EXPECT_EQ(g.board[c.x][c.y], left) << c.what;
        g.board[c.x][c.y] = Empty;
        EXPECT_EQ(observableDifference(before, g), "") << c.what;
    }
}

// Black takes a ko; White's immediate retake is refused; once White and then Black have
// moved elsewhere (Black's move clearing White's ko point), the retake is accepted.
TEST(PlayAt, KoBanLastsOneTurn) {
    GO g(5, 0);
    // clang-format off
    setPosition(g, {". X O . .",
                    "X O . O .",
                    ". X O . .",
                    ". . . . .",
                    ". . . . ."});
    // clang-format on
    ASSERT_TRUE(play(g, 2, 1));
    EXPECT_EQ(g.board[1][1], Empty);
    EXPECT_EQ(g.koWhiteX, 1);
    EXPECT_EQ(g.koWhiteY, 1);
    const GO afterTake = g;
    EXPECT_FALSE(play(g, 1, 1));
    EXPECT_EQ(observableDifference(afterTake, g), "");

    ASSERT_TRUE(play(g, 4, 4));  // White elsewhere: clears only Black's ko point
    EXPECT_EQ(g.koWhiteX, 1);
    EXPECT_EQ(g.koBlackX, -1);
    ASSERT_TRUE(play(g, 0, 4));  // Black elsewhere, capturing nothing: lifts the ban
    EXPECT_EQ(g.koWhiteX, -1);
    EXPECT_EQ(g.koWhiteY, -1);
    ASSERT_TRUE(play(g, 1, 1));  // White retakes
    // clang-format off
    EXPECT_EQ(boardText(g), rowsText({". X O . .",
                                      "X O . O .",
                                      ". X O . .",
                                      ". . . . .",
                                      "X . . . O"}));
    // clang-format on
    EXPECT_EQ(g.koBlackX, 2);
    EXPECT_EQ(g.koBlackY, 1);
    EXPECT_EQ(g.blackCaptured, 1);
    EXPECT_EQ(g.whiteCaptured, 1);
}

TEST(Pass, RecordsNothingAndTwoInARowEndPlay) {
    GO g(9, 0);
    g.PlayAt(4, 4);
    g.koWhiteX = 2;  // a pass leaves the ko points alone
    g.koWhiteY = 3;
    g.Pass();
    EXPECT_EQ(g.step, 2);
    EXPECT_EQ(g.lastStep, 2);
    EXPECT_EQ(g.passes, 1);
    EXPECT_EQ(g.lastX, -1);
    EXPECT_EQ(g.lastY, -1);
    EXPECT_EQ(g.toMove, Black);
    EXPECT_EQ(g.clock.side, Black);
    EXPECT_EQ(g.playing, 1);
    EXPECT_EQ(g.koWhiteX, 2);
    EXPECT_EQ(g.koWhiteY, 3);
    int events = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) events += static_cast<int>(g.history[x][y].size());
    EXPECT_EQ(events, 1);

    // pass, move, pass: the move resets the count
    g.PlayAt(8, 8);
    EXPECT_EQ(g.passes, 0);
    g.Pass();
    EXPECT_EQ(g.playing, 1);
    g.Pass();
    EXPECT_EQ(g.playing, 0);
    EXPECT_EQ(g.passes, 2);
    EXPECT_EQ(g.clock.running, 0);
    EXPECT_EQ(g.toMove, White);
    EXPECT_EQ(g.clock.side, White);
    EXPECT_EQ(g.step, 5);
}

// The contracts of the liberty search when called on their own: EvaluateGroups gives
// every stone of the colour its group's liberties and leaves other points alone;
// MeasureGroup clears the marks, floods from an empty point without counting it, and
// adds to libertyCount without resetting it.
TEST(LibertySearch, EvaluateGroupsAndMeasureGroup) {
    GO g(5, 0);
    // clang-format off
    setPosition(g, {"X X . O .",
                    "O X . O O",
                    ". O . . .",
                    "X . . X X",
                    ". . . X ."});
    // clang-format on
    for (auto& column : g.groupLiberties)
        for (std::int32_t& v : column) v = -7;
    auto liberties = [&g] {
        std::string out;
        for (int y = 0; y < 5; ++y) {
            out += '\n';
            for (int x = 0; x < 5; ++x) {
                if (x) out += ' ';
                const std::int32_t v = g.groupLiberties[x][y];
                out += v == -7 ? std::string(".") : std::to_string(v);
            }
        }
        return out;
    };
    g.EvaluateGroups(Black);
    // clang-format off
    EXPECT_EQ(liberties(), rowsText({"2 2 . . .",
                                     ". 2 . . .",
                                     ". . . . .",
                                     "3 . . 5 5",
                                     ". . . 5 ."}));
    // clang-format on
    g.EvaluateGroups(White);
    // clang-format off
    EXPECT_EQ(liberties(), rowsText({"2 2 . 5 .",
                                     "1 2 . 5 5",
                                     ". 3 . . .",
                                     "3 . . 5 5",
                                     ". . . 5 ."}));
    // clang-format on

    for (auto& column : g.marks)
        for (std::uint8_t& m : column) m = 1;
    g.libertyCount = 0;
    g.MeasureGroup(2, 0, Black);  // would join the three-stone group: (2,1) only
    EXPECT_EQ(g.libertyCount, 1);
    std::string marked;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (g.marks[x][y]) marked += std::to_string(x) + std::to_string(y) + " ";
    EXPECT_EQ(marked, "00 10 11 20 21 ");
    g.MeasureGroup(2, 0, Black);
    EXPECT_EQ(g.libertyCount, 2);
    g.libertyCount = 0;
    g.FloodLiberties(1, 0, Black);  // works on the marks as they stand: all already marked
    EXPECT_EQ(g.libertyCount, 0);
    g.FloodLiberties(3, 4, Black);
    EXPECT_EQ(g.libertyCount, 5);
}

}  // namespace

// A loaded record can hold its counters at the ends of int32: the step after the last
// numberable one is refused like any refused move, and a pass count at odds with the
// record comes back, at the next step, within what its steps allow (minus the passes
// ahead of the step, up to the steps behind it and two) instead of overflowing.
TEST(Counters, StayInRangeAtTheEndsOfInt32) {
    GO g(9, 0);
    g.step = g.lastStep = std::numeric_limits<std::int32_t>::max();
    const GO before = g;
    g.PlayAt(4, 4);
    g.Pass();
    EXPECT_EQ(observableDifference(before, g), "");

    GO p(9, 0);
    p.Pass();
    p.passes = std::numeric_limits<std::int32_t>::min();
    p.StepBack();
    EXPECT_EQ(p.passes, -1);
    p.passes = std::numeric_limits<std::int32_t>::max();
    p.StepForward();
    EXPECT_EQ(p.passes, 3);
}

// A pass after stepping back below passes counts from 0, for the passes stepped back over
// are cut off the record; and a count above two (two passes stepped over after Continue)
// still ends play. Before, the first needed three passes to end play, the second never.
TEST(Pass, CountsOnlyThePassesStandingInTheRecord) {
    GO g(9, 0);
    g.Pass();
    g.PlayAt(4, 4);
    g.StepBack();
    g.StepBack();
    ASSERT_EQ(g.passes, -1);
    g.Pass();
    EXPECT_EQ(g.passes, 1);
    g.Pass();
    EXPECT_EQ(g.playing, 0);

    GO c(9, 0);
    c.Pass();
    c.Pass();
    c.StepBack();
    c.StepBack();
    c.playing = 1;  // Continue at step 0
    c.passes = 0;
    c.StepForward();
    c.StepForward();
    ASSERT_EQ(c.passes, 2);
    ASSERT_EQ(c.playing, 1);
    c.Pass();
    EXPECT_EQ(c.playing, 0);
}

// Loaded counts may stand at or near the top of int32: the clock's tenths and the capture
// counts then stop at the top instead of overflowing, for both colours.
TEST(Counters, ClockAndCapturesSaturateAtTheTop) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t start, afterOne, afterTwo;
    };
    const Case cases[] = {
        {0, 1, 2}, {kMax - 2, kMax - 1, kMax}, {kMax - 1, kMax, kMax}, {kMax, kMax, kMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        for (Stone side : {Black, White}) {
            PlayClock t;
            t.Start();
            if (side == White) t.Switch();
            std::int32_t& tenths = side == Black ? t.blackTenths : t.whiteTenths;
            const std::int32_t& other = side == Black ? t.whiteTenths : t.blackTenths;
            tenths = c.start;
            t.Tick();
            EXPECT_EQ(tenths, c.afterOne);
            t.Tick();
            EXPECT_EQ(tenths, c.afterTwo);
            EXPECT_EQ(other, 0);
        }
        // Two stones go at once, so the count must stop part way through one capture.
        for (Stone mover : {Black, White}) {
            const Stone victim = mover == Black ? White : Black;
            GO g(5, 0);
            if (mover == Black)
                setPosition(g, {". X X . .", "X O O X .", ". X . . .", ". . . . .", ". . . . ."},
                            Black);
            else
                setPosition(g, {". O O . .", "O X X O .", ". O . . .", ". . . . .", ". . . . ."},
                            White);
            std::int32_t& count = victim == White ? g.whiteCaptured : g.blackCaptured;
            const std::int32_t& other = victim == White ? g.blackCaptured : g.whiteCaptured;
            count = c.start;
            ASSERT_TRUE(play(g, 2, 2));
            EXPECT_EQ(g.board[1][1], Empty);
            EXPECT_EQ(g.board[2][1], Empty);
            EXPECT_EQ(count, c.afterTwo);
            EXPECT_EQ(other, 0);
        }
    }
}
