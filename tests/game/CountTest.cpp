// Territory by empty regions and the area count: a region is a side's only when that
// side's stones alone border it, whatever lines through it meet.

#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"
#include "game/Regions.h"

namespace {

struct OwnerCase {
    const char* what;
    Rows rows;
    int x, y;
    Stone owner;
};

TEST(TerritoryOwner, TheColourThatAloneBordersTheRegion) {
    // clang-format off
    const OwnerCase cases[] = {
        {"a stone owns its point",                    {". . .", ". O .", ". . ."}, 1, 1, White},
        {"Black alone borders the board's region",    {". . . .", ". . . .", ". . . X", ". . . ."}, 1, 2, Black},
        {"both colours border it",                    {". . . .", "X . . .", ". . . .", ". O . ."}, 1, 1, Empty},
        {"a one-point eye",                           {". X . .", "X . X .", ". X . .", ". . . ."}, 1, 1, Black},
        // The straight lines from the point meet nothing; the region still touches Black.
        {"a stone off the point's lines still borders its region", {"X . .", ". . .", ". . ."}, 1, 1, Black},
        {"White on the line, Black behind it in the region", {"X O .", ". . .", ". . ."}, 2, 0, Empty},
        {"corner: Black alone",                       {". X", ". ."}, 0, 0, Black},
        {"corner, both colours",                      {". X", "O ."}, 0, 0, Empty},
        {"empty board",                               {". . .", ". . .", ". . ."}, 1, 1, Empty},
        {"a wall splits the board",                   {". O .", ". O X", ". O ."}, 0, 2, White},
    };
    // clang-format on
    for (const OwnerCase& c : cases) {
        GO g(3, 0);
        setPosition(g, c.rows);
        const GO before = g;
        EXPECT_EQ(g.TerritoryOwner(c.x, c.y), c.owner) << c.what;
        EXPECT_EQ(observableDifference(before, g), "") << c.what;
    }
}

struct CountCase {
    const char* what;
    Rows before;
    Rows after;
    int black, white;
};

TEST(CountArea, FillsEachRegionItsOneBorderingColourOwns) {
    // clang-format off
    const CountCase cases[] = {
        // Looking along the lines gave A2, B2 and C1 to White here, filling in scan order.
        {"3 lines, White C2 and Black C3: one region both border",
         {". . .",
          ". . O",
          ". . X"},
         {". . .",
          ". . O",
          ". . X"}, 1, 1},
        {"empty board",
         {". . .",
          ". . .",
          ". . ."},
         {". . .",
          ". . .",
          ". . ."}, 0, 0},
        {"full board: no fill",
         {"X O",
          "O O"},
         {"X O",
          "O O"}, 1, 3},
        {"walls: the dame column stays empty",
         {"X . O",
          "X . O",
          "X . O"},
         {"X . O",
          "X . O",
          "X . O"}, 3, 3},
        // The fault the region count mends: the pair A1-B1 touches White on A2 and C1
        // and Black on B2, so it is dame; every line from A1 meets White only.
        {"an empty corner pair touching both colours is neutral",
         {". . O X .",
          "O X O X .",
          "O X O X .",
          "O X O X .",
          "O X O X ."},
         {". . O X X",
          "O X O X X",
          "O X O X X",
          "O X O X X",
          "O X O X X"}, 14, 9},
    };
    // clang-format on
    for (const CountCase& c : cases) {
        GO g(3, 0);
        setPosition(g, c.before);
        g.CountArea();
        EXPECT_EQ(boardText(g), rowsText(c.after)) << c.what;
        EXPECT_EQ(g.blackArea, c.black) << c.what;
        EXPECT_EQ(g.whiteArea, c.white) << c.what;
        for (int x = 0; x < g.size; ++x)
            for (int y = 0; y < g.size; ++y) EXPECT_TRUE(g.history[x][y].empty()) << c.what;
    }
}

// One Black stone on D4 of the 19-line board borders the one region of the other 360
// points: all of it is Black's. (Looking along lines left A1..C3 neutral: 352.)
TEST(CountArea, SingleBlackStoneOnD4OwnsTheBoard) {
    GO g(19, 0);
    const Point d4 = pointAt("D4");
    g.board[d4.x][d4.y] = Black;
    g.CountArea();
    EXPECT_EQ(g.blackArea, 361);
    EXPECT_EQ(g.whiteArea, 0);
}

TEST(Regions, SplitsEmptyPointsAtStonesAndKeepsTheirBorders) {
    GO g(3, 0);
    setPosition(g, {". O .",
                    "X O .",
                    ". O X"});
    const Regions r(g.board, g.size);
    ASSERT_EQ(r.all().size(), 3u);
    EXPECT_EQ(r.of(1, 0), Regions::kNone);
    EXPECT_EQ(r.of(0, 0), r.of(0, 0));
    EXPECT_NE(r.of(0, 0), r.of(0, 2));  // A1 and A3 are cut apart by A2's Black stone
    EXPECT_EQ(r.of(2, 0), r.of(2, 1));
    const EmptyRegion& right = r.all()[std::size_t(r.of(2, 0))];
    EXPECT_TRUE(right.black && right.white);
    EXPECT_EQ(right.points.size(), 2u);
    const StoneBoard owners = r.owners();
    EXPECT_EQ(owners[0][0], Empty);  // A1 touches A2's Black and B1's White
    EXPECT_EQ(owners[2][0], Empty);
    EXPECT_EQ(owners[1][1], Empty);  // a stone
}

}  // namespace
