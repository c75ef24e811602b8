// The line a record follows through a game tree: a move made at a stepped-back position
// keeps the old line as a variation, and switching lines replays the chosen one.
#include <gtest/gtest.h>

#include <vector>

#include "files/Sgf.h"
#include "tests/sgf/SgfTestSupport.h"
#include "tree/GameLine.h"

using namespace sgftest;

// A move made at a stepped-back position: the record drops the later steps, the tree
// keeps them as a variation, and the new line is the one written first. Playing the
// move that is already there follows it instead of doubling it.
TEST(GameLine, PlayAfterSteppingBackKeepsTheOldLineAsAVariation) {
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[aa];W[bb]C[old];B[cc])", g, info, game).ok);
    g.StepBack();
    g.StepBack();
    ASSERT_TRUE(Play(g, "dd"));  // White at dd in place of bb
    FollowSgfMove(game, g);
    ASSERT_EQ(g.lastStep, 2);
    EXPECT_EQ(game.tree.Format(),
              "(;SZ[5]\n;B[aa]\n(;W[dd])\n(;W[bb]C[old]\n;B[cc]))\n");
    ASSERT_EQ(game.line.size(), 3u);
    EXPECT_EQ(game.tree.value(game.line[2], "W"), "dd");

    g.StepBack();
    ASSERT_TRUE(Play(g, "bb"));  // back to the old move: the old node, promoted
    FollowSgfMove(game, g);
    EXPECT_EQ(game.tree.Format(),
              "(;SZ[5]\n;B[aa]\n(;W[bb]C[old]\n;B[cc])\n(;W[dd]))\n");
    EXPECT_EQ(game.tree.value(game.line[2], "C"), "old");
    g.Pass();  // a pass is a move of the tree too
    FollowSgfMove(game, g);
    EXPECT_EQ(game.tree.Format(),
              "(;SZ[5]\n;B[aa]\n(;W[bb]C[old]\n(;B[])\n(;B[cc]))\n(;W[dd]))\n");
}

// A record whose step ran far past the tree's line (nothing but a bug or a hand-set
// counter does that) gets its move hung from the line's end; the line is not padded out
// to the step, which would cost memory in proportion to the counter.
TEST(GameLine, MoveFarOutOfStepHangsFromTheLineEnd) {
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[aa])", g, info, game).ok);
    g.step = g.lastStep = 100'000;
    g.Pass();
    ASSERT_EQ(g.step, 100'001);
    FollowSgfMove(game, g);
    EXPECT_EQ(game.line.size(), 3u);
    EXPECT_EQ(game.tree.Format(), "(;SZ[5]\n;B[aa]\n;W[])\n");
}

// Switching to another variation replays its line from the start and shows its first
// move; the clock keeps its time. A variation that cannot be played changes nothing.
TEST(GameLine, SwitchingLinesReplaysTheChosenLine) {
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[cc](;W[bb];B[dd])(;W[ab];B[aa];W[ba])(;W[cc]))", g, info,
                         game)
                    .ok);
    g.clock.blackTenths = 123;
    g.StepBack();
    g.StepBack();
    ASSERT_EQ(g.step, 1);
    const std::vector<GameTree::Node> kids = game.tree.children(game.line[1]);
    ASSERT_EQ(kids.size(), 3u);
    ASSERT_TRUE(SwitchSgfLine(game, kids[1], g).ok);
    EXPECT_EQ(g.step, 2);
    EXPECT_EQ(g.lastStep, 4);
    EXPECT_EQ(g.clock.blackTenths, 123);
    EXPECT_EQ(Diagram(g), ". . . . .\nO . . . .\n. . X . .\n. . . . .\n. . . . .\n");
    g.StepForward();
    g.StepForward();
    // W[ba] took B[aa].
    EXPECT_EQ(Diagram(g), ". O . . .\nO . . . .\n. . X . .\n. . . . .\n. . . . .\n");
    EXPECT_EQ(game.tree.value(game.line[4], "W"), "ba");

    // A variation follows the main line's rules: W[cc] on Black's stone is played as
    // recorded, and said.
    Text note;
    ASSERT_TRUE(SwitchSgfLine(game, kids[2], g, &note).ok);
    EXPECT_EQ(note.english(), "move 2 is on a taken point; kept as recorded");
    EXPECT_EQ(g.step, 2);
    EXPECT_EQ(Diagram(g), ". . . . .\n. . . . .\n. . O . .\n. . . . .\n. . . . .\n");
    g.StepBack();
    EXPECT_EQ(Diagram(g), ". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .\n");
}

// A line holds a record when playing the tree to the line's end gives that record: a line
// that ends where the tree goes on holds the record of its own moves only, and a set-up
// step of the other colour, or the same moves under another first player, is another game.
TEST(GameLine, ALineHoldsOnlyTheRecordItsMovesMake) {
    GO read(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[aa];W[bb];B[cc])", read, info, game).ok);
    ASSERT_EQ(game.line.size(), 4u);
    EXPECT_TRUE(SgfLineHoldsRecord(game, read, StonesAtStart(read)));

    SgfGame shorter = game;
    shorter.line.resize(3);  // ends at W[bb]; B[cc] goes on below it
    GO two(5, 0);
    ASSERT_TRUE(Play(two, "aa bb"));
    EXPECT_TRUE(SgfLineHoldsRecord(shorter, two, StonesAtStart(two)));
    EXPECT_FALSE(SgfLineHoldsRecord(game, two, StonesAtStart(two)));
    EXPECT_FALSE(SgfLineHoldsRecord(shorter, read, StonesAtStart(read)));

    GO swapped(5, 1);  // an odd handicap: White moves first
    ASSERT_EQ(swapped.toMove, White);
    ASSERT_TRUE(Play(swapped, "aa bb"));
    EXPECT_FALSE(SgfLineHoldsRecord(shorter, swapped, StonesAtStart(swapped)));

    GO white(19, 0), black(19, 0);
    SgfGame whiteGame, blackGame;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[aa];AW[cc];W[bb])", white, info, whiteGame).ok);
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[aa];AB[cc];W[bb])", black, info, blackGame).ok);
    ASSERT_EQ(white.lastStep, black.lastStep);
    EXPECT_TRUE(SgfLineHoldsRecord(whiteGame, white, StonesAtStart(white)));
    EXPECT_TRUE(SgfLineHoldsRecord(blackGame, black, StonesAtStart(black)));
    EXPECT_FALSE(SgfLineHoldsRecord(whiteGame, black, StonesAtStart(black)));
    EXPECT_FALSE(SgfLineHoldsRecord(blackGame, white, StonesAtStart(white)));
}
