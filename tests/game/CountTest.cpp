// Territory by straight looks and the area count, whose fill order changes results.

#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

struct OwnerCase {
    const char* what;
    Rows rows;
    int x, y;
    Stone owner;
};

TEST(TerritoryOwner, LooksAlongTheRowAndColumnOnly) {
    // clang-format off
    const OwnerCase cases[] = {
        {"a stone owns its point",                    {". . .", ". O .", ". . ."}, 1, 1, White},
        {"one look meets Black, the others the edge", {". . . .", ". . . .", ". . . X", ". . . ."}, 1, 2, Black},
        {"left meets Black, down meets White",        {". . . .", "X . . .", ". . . .", ". O . ."}, 1, 1, Empty},
        {"every look meets Black",                    {". X . .", "X . X .", ". X . .", ". . . ."}, 1, 1, Black},
        {"diagonals play no part",                    {"O . O", ". . .", "O . X"}, 1, 1, Empty},
        {"diagonal Black only: neutral",              {"X . .", ". . .", ". . ."}, 1, 1, Empty},
        {"a stone hides what lies behind it",         {"X O .", ". . .", ". . ."}, 2, 0, White},
        {"the same from the other side",              {". O X", ". . .", ". . ."}, 0, 0, White},
        {"corner: two looks have no cell to walk",    {". X", ". ."}, 0, 0, Black},
        {"corner, other colours on both lines",       {". X", "O ."}, 0, 0, Empty},
        {"empty board",                               {". . .", ". . .", ". . ."}, 1, 1, Empty},
        {"up and down agree, left and right empty",   {". O .", ". . .", ". O ."}, 1, 1, White},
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

TEST(CountArea, FillsInScanOrderAndCountsCells) {
    // clang-format off
    const CountCase cases[] = {
        // A1 neutral, A2 White (meets C2), A3 neutral: its up look now meets the fill on A2;
        // judged on the board before any fill, A3 and B3 would be Black.
        {"3 lines, White C2 and Black C3",
         {". . .",
          ". . O",
          ". . X"},
         {". . O",
          "O O O",
          ". . X"}, 1, 4},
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
        {"neutral points stay empty and later looks pass them",
         {"X . O",
          ". . .",
          ". . ."},
         {"X . O",
          "X X .",
          "X X ."}, 5, 1},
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

// One Black stone on D4 of the 19-line board: A1..C3 see nothing when examined and stay
// neutral; every other empty point is filled Black.
TEST(CountArea, SingleBlackStoneOnD4) {
    GO g(19, 0);
    const Point d4 = pointAt("D4");
    g.board[d4.x][d4.y] = Black;
    g.CountArea();
    EXPECT_EQ(g.blackArea, 352);
    EXPECT_EQ(g.whiteArea, 0);
    std::string neutral;
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            if (g.board[x][y] == Empty)
                neutral += std::to_string(x) + std::to_string(y) + " ";
            else
                EXPECT_EQ(g.board[x][y], Black);
    EXPECT_EQ(neutral, "00 01 02 10 11 12 20 21 22 ");  // A1 A2 A3 B1 B2 B3 C1 C2 C3
}

}  // namespace
