// The coded form of a game gives, node by node, the boards the window's own reader plays.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "library/GameCode.h"
#include "tests/library/LibraryTestSupport.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

using namespace GameCode;
using librarytest::ArchiveFiles;
using librarytest::kSanitized;

namespace {

using Board = std::array<std::uint8_t, kPoints>;

// The board after each node, by ordinal, from the words alone.
std::vector<Board> BoardsByNode(const CodedGame& g) {
    std::vector<Board> out;
    std::vector<Board> path;
    Board board{};
    for (std::size_t i = 0; i < g.words.size(); ++i) {
        const std::uint16_t w = g.words[i];
        if (kindOf(w) == kUp) {
            path.resize(path.size() - static_cast<std::size_t>(upCount(w)));
            board = path.empty() ? Board{} : path.back();
            continue;
        }
        if (kindOf(w) != kPlainNode) board[pointOf(w)] = static_cast<std::uint8_t>(newStone(w));
        const bool last = i + 1 == g.words.size() || startsNode(g.words[i + 1]) || kindOf(g.words[i + 1]) == kUp;
        if (last) {
            out.push_back(board);
            path.push_back(board);
        }
    }
    return out;
}

std::string Diagram(const Board& b, int size) {
    std::string out;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) out += b[y * 19 + x] == Black ? 'X' : b[y * 19 + x] == White ? 'O' : '.';
        out += '\n';
    }
    return out;
}

std::string Diagram(const GO& g) {
    Board b{};
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) b[y * 19 + x] = g.board[x][y];
    return Diagram(b, g.size);
}

// Every leaf's board as the coded game has it and as PlaySgfLine plays that line.
void ExpectLeavesAsPlayed(const GameTree& tree) {
    CodedGame coded;
    ASSERT_TRUE(CodeGame(tree, coded).ok);
    const std::vector<GameTree::Node> order = NodesInCodeOrder(tree);
    const std::vector<Board> boards = BoardsByNode(coded);
    ASSERT_EQ(boards.size(), order.size());
    ASSERT_EQ(coded.nodes, order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (tree.firstChild(order[i]) != GameTree::kNoNode) continue;
        GO record(19, 0);
        std::vector<GameTree::Node> line;
        ASSERT_TRUE(PlaySgfLine(tree, order[i], record, line).ok);
        EXPECT_EQ(Diagram(boards[i], record.size), Diagram(record)) << "leaf " << i;
    }
}

}  // namespace

// Captures, a suicide and a move on a taken point kept as recorded, set-up stones in the
// middle of the game (a stone taken off by AE, one put on by AW), a pass, and variations
// that branch before and after a capture.
TEST(GameCode, EveryLineEndsOnTheBoardTheReaderPlays) {
    const std::string sgf =
        "(;GM[1]SZ[9]AB[aa]"
        ";W[ba];B[ca];W[ab];B[bb]"  // White's ab takes aa
        "(;W[da];B[aa];W[]"         // Black's aa takes ba; a pass
        ";AE[aa]AW[ee]"             // set-up stones after moves
        ";W[aa]"                    // into the point AE emptied
        ";B[ee])"                   // on a taken point, kept as recorded
        "(;W[ac];B[ad];W[bc];B[cc];W[bd];B[be];W[ae];B[af]"
        "(;W[ac])"                  // on its own stone
        "(;B[ba];W[ca])))";         // Black twice, then White on Black's ca
    GameTree tree;
    ASSERT_TRUE(GameTree::Parse(sgf, tree).ok);
    ExpectLeavesAsPlayed(tree);
}

// A stone played where it has no liberty comes off again, and one that takes a stone of
// the other colour as it lands stays.
TEST(GameCode, SuicideComesOffAndCaptureStays) {
    GameTree tree;
    ASSERT_TRUE(GameTree::Parse("(;GM[1]SZ[5]AB[ba][ab](;W[aa])(;AW[ca][ac][bb];W[aa];B[aa]))", tree).ok);
    CodedGame coded;
    ASSERT_TRUE(CodeGame(tree, coded).ok);
    const std::vector<Board> boards = BoardsByNode(coded);
    ASSERT_EQ(boards.size(), 5u);
    EXPECT_EQ(Diagram(boards[1], 5), ".X...\nX....\n.....\n.....\n.....\n");  // W aa suicide
    EXPECT_EQ(Diagram(boards[3], 5), "O.O..\n.O...\nO....\n.....\n.....\n");  // W aa takes ba, ab
    EXPECT_EQ(Diagram(boards[4], 5), "X.O..\n.O...\nO....\n.....\n.....\n");  // B aa over White's, kept as recorded
    ExpectLeavesAsPlayed(tree);
}

// A line that cannot be played stops at its fault, with the reason said once; every node
// still has its ordinal, so later hits name the right node.
TEST(GameCode, UnplayableNodeEndsItsLineOnly) {
    GameTree tree;
    ASSERT_TRUE(GameTree::Parse("(;GM[1]SZ[9](;B[cc];W[zz];B[dd];W[ee])(;B[gg];W[hh]))", tree).ok);
    CodedGame coded;
    ASSERT_TRUE(CodeGame(tree, coded).ok);
    EXPECT_NE(coded.note.english().find("line 1"), std::string::npos) << coded.note.english();
    const std::vector<Board> boards = BoardsByNode(coded);
    ASSERT_EQ(boards.size(), 7u);
    EXPECT_EQ(boards[4], boards[1]);  // W[zz] and all after it leave B[cc]'s board
    EXPECT_EQ(boards[6][7 * 19 + 7], White);
    EXPECT_EQ(boards[6][2 * 19 + 2], Empty);
}

TEST(GameCode, BoardLargerThanNineteenIsRefused) {
    GameTree tree;
    ASSERT_TRUE(GameTree::Parse("(;GM[1]SZ[25];B[aa])", tree).ok);
    CodedGame coded;
    const FileResult r = CodeGame(tree, coded);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("25"), std::string::npos) << r.message;
}

// Every game of the archive: the end of its main line as the reader plays it.
TEST(GameCode, ArchiveGamesEndAsTheReaderPlaysThem) {
    const std::vector<std::string> files = ArchiveFiles();
    if (files.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    std::size_t games = 0;
    for (std::size_t f = 0; f < files.size(); f += kSanitized ? 5 : 1) {
        SgfCollection c;
        ASSERT_TRUE(ReadSgfCollection(files[f], c).ok) << files[f];
        for (const SgfCollectionGame& g : c.games) {
            SCOPED_TRACE(files[f]);
            ExpectLeavesAsPlayed(g.tree);
            ++games;
        }
    }
    EXPECT_GE(games, kSanitized ? 100u : 596u);
}
