// The record after construction and NewGame: handicap stones, the first player by the
// handicap's parity, and what a new game keeps.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

std::set<std::pair<int, int>> blackStones(const GO& g) {
    std::set<std::pair<int, int>> out;
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y)
            if (g.board[x][y] == Black)
                out.insert({x, y});
            else
                EXPECT_EQ(g.board[x][y], Empty) << x << "," << y;
    return out;
}

std::set<std::pair<int, int>> named(const std::vector<std::string>& names) {
    std::set<std::pair<int, int>> out;
    for (const std::string& n : names) {
        Point p = pointAt(n);
        out.insert({p.x, p.y});
    }
    return out;
}

TEST(NewGame, FreshRecordWithoutHandicap) {
    GO g(19, 0);
    EXPECT_TRUE(blackStones(g).empty());
    EXPECT_EQ(g.size, 19);
    EXPECT_EQ(g.playing, 1);
    EXPECT_EQ(g.toMove, Black);
    EXPECT_EQ(g.opponent, White);
    EXPECT_EQ(g.step, 0);
    EXPECT_EQ(g.lastStep, 0);
    EXPECT_EQ(g.passes, 0);
    EXPECT_EQ(g.lastX, -1);
    EXPECT_EQ(g.lastY, -1);
    EXPECT_EQ(g.koWhiteX, -1);
    EXPECT_EQ(g.koWhiteY, -1);
    EXPECT_EQ(g.koBlackX, -1);
    EXPECT_EQ(g.koBlackY, -1);
    EXPECT_EQ(g.whiteCaptured, 0);
    EXPECT_EQ(g.blackCaptured, 0);
    EXPECT_EQ(g.whiteArea, 0);
    EXPECT_EQ(g.blackArea, 0);
    EXPECT_EQ(g.clock.running, 1);
    EXPECT_EQ(g.clock.side, Black);
    EXPECT_EQ(g.clock.blackTenths, 0);
    EXPECT_EQ(g.clock.whiteTenths, 0);
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) EXPECT_TRUE(g.history[x][y].empty());
}

// Which stones each handicap places, by the names shown on the board, and who moves
// first: 18 and 19 place the 17 stones of 17; the centre K10 belongs to 5, 7 and 9 up;
// negative handicaps place nothing but an odd one still gives White the move.
TEST(NewGame, HandicapStonesAndFirstPlayer) {
    const std::vector<std::string> all17 = {"D4", "Q16", "D16", "Q4",  "K10", "K16",
                                            "K4", "Q10", "D10", "C3",  "R17", "C17",
                                            "R3", "G7",  "N13", "G13", "N7"};
    struct Case {
        int handicap;
        std::vector<std::string> stones;
        Stone first;
    };
    const Case cases[] = {
        {0, {}, Black},
        {1, {"D4"}, White},
        {2, {"D4", "Q16"}, Black},
        {3, {"D4", "Q16", "D16"}, White},
        {4, {"D4", "Q16", "D16", "Q4"}, Black},
        {5, {"D4", "Q16", "D16", "Q4", "K10"}, White},
        {6, {"D4", "Q16", "D16", "Q4", "K16", "K4"}, Black},
        {7, {"D4", "Q16", "D16", "Q4", "K10", "K16", "K4"}, White},
        {8, {"D4", "Q16", "D16", "Q4", "K16", "K4", "Q10", "D10"}, Black},
        {9, {"D4", "Q16", "D16", "Q4", "K10", "K16", "K4", "Q10", "D10"}, White},
        {10, {"D4", "Q16", "D16", "Q4", "K10", "K16", "K4", "Q10", "D10", "C3"}, Black},
        {17, all17, White},
        {18, all17, Black},
        {19, all17, White},
        {-1, {}, White},
        {-2, {}, Black},
        {-3, {}, White},
    };
    for (const Case& c : cases) {
        GO g(19, c.handicap);
        EXPECT_EQ(blackStones(g), named(c.stones)) << "handicap " << c.handicap;
        EXPECT_EQ(g.toMove, c.first) << "handicap " << c.handicap;
        EXPECT_EQ(g.opponent, c.first == Black ? White : Black) << "handicap " << c.handicap;
        EXPECT_EQ(g.clock.side, c.first) << "handicap " << c.handicap;
        EXPECT_EQ(g.clock.running, 1);
        EXPECT_EQ(g.step, 0);
        for (int x = 0; x < kBoardLines; ++x)
            for (int y = 0; y < kBoardLines; ++y)
                EXPECT_TRUE(g.history[x][y].empty()) << "handicap " << c.handicap;
    }
    // Every count from 1 to 17 places exactly that many stones.
    for (int h = 1; h <= 17; ++h) EXPECT_EQ(blackStones(GO(19, h)).size(), std::size_t(h));
}

TEST(NewGame, SmallerBoardsPlaceNoStonesButKeepTheParity) {
    for (int size : {17, 15, 14, 13, 11, 9, 7, 5, 3}) {
        for (int handicap : {0, 1, 2, 3, 9}) {
            GO g(size, handicap);
            EXPECT_TRUE(blackStones(g).empty()) << size << "/" << handicap;
            EXPECT_EQ(g.toMove, handicap % 2 ? White : Black) << size << "/" << handicap;
            EXPECT_EQ(g.clock.side, g.toMove);
        }
    }
}

// A new game keeps the capture totals since the record was built, clears the areas,
// reopens play after two passes and touches no point outside the new size.
TEST(NewGame, KeepsCaptureTotalsAndLeavesPointsOutsideTheNewSize) {
    GO g(3, 0);
    // clang-format off
    setPosition(g, {". X .",
                    "X O X",
                    ". . ."});
    // clang-format on
    g.PlayAt(1, 2);  // takes the White stone
    ASSERT_EQ(g.whiteCaptured, 1);
    g.Pass();
    g.Pass();
    ASSERT_EQ(g.playing, 0);
    g.CountArea();
    ASSERT_GT(g.blackArea, 0);
    g.board[10][10] = White;  // stands outside the next board
    g.history[10][10].push_back(Action{7, 0});
    g.NewGame(9, 0);
    EXPECT_EQ(g.playing, 1);
    EXPECT_EQ(g.whiteCaptured, 1);
    EXPECT_EQ(g.whiteArea, 0);
    EXPECT_EQ(g.blackArea, 0);
    EXPECT_EQ(g.board[10][10], White);
    EXPECT_EQ(g.history[10][10].size(), 1u);
    EXPECT_TRUE(blackStones(GO(9, 0)).empty());
    g.PlayAt(4, 4);
    EXPECT_EQ(g.board[4][4], Black);
}

}  // namespace
