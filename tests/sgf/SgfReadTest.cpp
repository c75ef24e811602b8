/*
 * Gives ParseSgf SGF text held in strings and checks the game it builds: position, step count,
 * side to move, clock and names. Tests of accepted text mostly go through Parse, which starts from
 * a fresh 19-line game. Those about replacing or preserving a game call ParseSgf directly on one
 * already filled with moves. Boards are indexed [x][y] from the top left, so the SGF point "ba" is
 * board[1][0], and Diagram prints the rows from the top.
 */
#include <gtest/gtest.h>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

// The result has to be checked before the rest: after a refusal, game and info still hold their
// starting values, an empty 19-line board and no names.
struct Read {
    FileResult result;
    GO game{19, 0};
    SgfReadInfo info;
};

Read Parse(const std::string& text) {
    Read r;
    r.result = ParseSgf(text, r.game, r.info);
    return r;
}

// Files as other programs and older versions of the format write them.
TEST(SgfRead, LenientCases) {
    struct Case {
        const char* what;
        std::string text;
        int size;
        // Passes count as steps and setup stones do not: B[tt];W[aa] gives 2, while a root with
        // only AB and AW gives 0.
        int step;
        Stone toMove;
        std::string board;  // rows from the top
    };
    // In the variations case the moves taken are aa, ba, ca and cb, four steps; White's cb
    // captures the Black stone at ca, so that corner is empty in the diagram. In the ko case
    // White's bb captures cb and Black's cb at once captures bb, which brings back the setup
    // position after two steps.
    const Case cases[] = {
        {"white space and line breaks between tokens",
         "  (\n ;\r\n FF [4] \t SZ\n[3]\r\n\n; B [bb]\n;W\t[aa] \n)\n", 3, 2, Black,
         "O . .\n. X .\n. . .\n"},
        {"old property names with lower-case letters",
         "(;FF[3]GaMe[1]SiZe[3]AddBlack[aa][ba]AddWhite[cc];Black[bb];White[ac])", 3, 2, Black,
         "X X .\n. X .\nO . O\n"},
        {"tt is a pass on 19 lines", "(;SZ[19];B[tt];W[aa])", 19, 2, Black, ""},
        {"tt is a pass on smaller boards too", "(;SZ[3];B[tt];W[aa])", 3, 2, Black,
         "O . .\n. . .\n. . .\n"},
        {"a collection: the first game", "(;SZ[3];B[aa])\n(;SZ[5];B[bb])", 3, 1, White,
         "X . .\n. . .\n. . .\n"},
        {"variations: the first at every branch",
         "(;SZ[3];B[aa](;W[ba];B[ca](;W[cb])(;W[cc]))(;W[cc];B[bb]))", 3, 4, Black,
         "X O .\n. . O\n. . .\n"},
        {"text before the game", "From: a friend\n(see the game below)\n(;SZ[3];B[bb])", 3, 1,
         White, ". . .\n. X .\n. . .\n"},
        {"setup as a rectangle of points", "(;SZ[3]AB[aa:bb]AW[cc])", 3, 0, Black,
         "X X .\nX X .\n. . O\n"},
        {"PL chooses White", "(;SZ[3]AB[aa]PL[W];W[cc])", 3, 1, Black, "X . .\n. . .\n. . O\n"},
        {"a handicap game's first move is White's", "(;SZ[3]HA[2]AB[aa][cc];W[bb];B[ca])", 3, 2,
         White, "X . X\n. O .\n. . X\n"},
        {"no SZ: 19 lines", "(;B[aa])", 19, 1, White, ""},
        {"setup in a node before the first move", "(;SZ[3];AB[aa]AE[aa]AB[cc];B[bb])", 3, 1, White,
         ". . .\n. X .\n. . X\n"},
        {"SZ written as a square n:n", "(;SZ[3:3];B[bb])", 3, 1, White, ". . .\n. X .\n. . .\n"},
        {"no moves, White to play", "(;SZ[3]PL[W])", 3, 0, White, ". . .\n. . .\n. . .\n"},
        {"captures while replaying", "(;SZ[3];B[ba];W[aa];B[ab])", 3, 3, White,
         ". X .\nX . .\n. . .\n"},
        {"a recorded ko retake is played as recorded",
         "(;SZ[5]AB[ba][ab][bc][cb]AW[ca][db][cc]PL[W];W[bb];B[cb])", 5, 2, White,
         ". X O . .\nX . X O .\n. X O . .\n. . . . .\n. . . . .\n"},
        {"play going on after two passes", "(;SZ[3];B[];W[];B[bb];W[aa])", 3, 4, Black,
         "O . .\n. X .\n. . .\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read r = Parse(c.text);
        ASSERT_TRUE(r.result.ok) << r.result.message;
        EXPECT_EQ(r.game.size, c.size);
        EXPECT_EQ(r.game.step, c.step);
        // The game opens at its last move, with nothing left to step forward to.
        EXPECT_EQ(r.game.lastStep, c.step);
        EXPECT_EQ(r.game.toMove, c.toMove);
        // The clock has to follow the side to move even where PL, a handicap or an odd number of
        // moves makes that White.
        EXPECT_EQ(r.game.clock.side, r.game.toMove);
        EXPECT_EQ(r.game.clock.blackTenths + r.game.clock.whiteTenths, 0);
        // An empty string means the case checks only size, step and turn, which spares writing out
        // 19-line diagrams.
        if (!c.board.empty()) {
            EXPECT_EQ(Diagram(r.game), c.board);
        }
    }
}

// Setup stones are like handicap stones: on the board, not in any history, so stepping
// back to the start leaves them and takes every move off.
TEST(SgfRead, SetupHasNoHistoryAndStepsBackToTheStart) {
    Read r = Parse("(;SZ[5]AB[aa][ee]AW[ea];W[cc];B[dd];W[])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    // The points (2,2) and (3,3) are the moves cc and dd, which do have history. That leaves the
    // setup stones aa, ee and ea to be checked.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (r.game.board[x][y] != Empty && !(x == 2 && y == 2) && !(x == 3 && y == 3)) {
                EXPECT_TRUE(r.game.history[x][y].empty());
            }
    while (r.game.step > 0) r.game.StepBack();
    // Three steps are undone, the pass, dd and cc, and just the three setup stones remain.
    EXPECT_EQ(Diagram(r.game), "X . . . O\n. . . . .\n. . . . .\n. . . . .\n. . . . X\n");
    // There is no PL here, so White's turn at the start comes from the first recorded move being
    // W[cc].
    EXPECT_EQ(r.game.toMove, White);
    EXPECT_EQ(r.game.clock.side, White);
}

TEST(SgfRead, NamesAreUnescapedAndOnOneLine) {
    Read r = Parse("(;SZ[3]PB[ A\\]nn\\\\ ]PW[Bo\\\nb\tthe\nSecond])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(r.info.blackName, "A]nn\\");
    EXPECT_EQ(r.info.whiteName, "Bob the Second");
}

TEST(SgfRead, Latin1NamesBecomeUtf8) {
    // The character set name is accepted in lower case, and the single byte E9 becomes the two
    // bytes C3 A9.
    Read r = Parse("(;CA[iso-8859-1]SZ[3]PB[Jos\xe9])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(r.info.blackName, "Jos\xc3\xa9");
}

TEST(SgfRead, MissingNamesAreEmpty) {
    // A missing PB or PW is no error, and no placeholder name is put in its place.
    Read r = Parse("(;SZ[3])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(r.info.blackName, "");
    EXPECT_EQ(r.info.whiteName, "");
}

// SGF lets one player move twice; Pebbler's players alternate, so the other one passes.
TEST(SgfRead, SecondMoveOfOneColourGetsAPassBetween) {
    Read r = Parse("(;SZ[5];B[aa];B[bb];W[cc])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(r.game.step, 4);
    EXPECT_EQ(r.game.board[1][1], Black);
    EXPECT_EQ(r.game.board[2][2], White);
    // This counts passes in a row, not over the whole game, so the inserted pass no longer shows
    // once stones have followed it.
    EXPECT_EQ(r.game.passes, 0);
    // The inserted White pass takes step 2, which moves the recorded second move to step 3 and the
    // third to step 4.
    EXPECT_EQ(r.game.history[1][1].front().step, 3);
    EXPECT_EQ(r.game.history[2][2].front().step, 4);
}

// Right after a pass the pass put in between makes two in a row: play goes on, as after
// two passes recorded with moves after them, and the next two passes end it.
TEST(SgfRead, SecondMoveOfOneColourRightAfterAPass) {
    Read r = Parse("(;SZ[5];B[aa];W[];W[bb];B[cc])");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    // The steps are B aa, W pass, the inserted B pass, W bb and B cc, so four recorded moves
    // become five.
    EXPECT_EQ(r.game.step, 5);
    EXPECT_EQ(r.game.board[1][1], White);
    EXPECT_EQ(r.game.board[2][2], Black);
    EXPECT_EQ(r.game.history[1][1].front().step, 4);
    EXPECT_EQ(r.game.playing, 1);
    // If the earlier two passes were still counted, the first of these would already be a third;
    // both have to be accepted before play closes.
    ASSERT_TRUE(Play(r.game, "-- --"));
    EXPECT_EQ(r.game.playing, 0);
}

// The loaded game starts afresh: no count, no ko, its clock at zero, play open.
TEST(SgfRead, ReplacesTheWholeGame) {
    GO g = RandomGame(7, 9, 0, 200);
    // Clock and area are set by hand so that the zeros expected below show a reset and not merely
    // values that were never changed.
    g.clock.blackTenths = 500;
    g.blackArea = 30;
    SgfReadInfo info;
    ASSERT_TRUE(ParseSgf("(;SZ[5];B[cc])", g, info).ok);
    EXPECT_EQ(g.size, 5);
    EXPECT_EQ(g.clock.blackTenths, 0);
    EXPECT_EQ(g.clock.running, 1);
    EXPECT_EQ(g.blackArea, 0);
    EXPECT_EQ(g.playing, 1);
    // The last move is the loaded file's cc, column 2 and row 2 counted from 0, not the last one
    // of the random game.
    EXPECT_EQ(g.lastX, 2);
    EXPECT_EQ(g.lastY, 2);
}

// Each refused file names its fault, and the game and the names are exactly as before.
std::string repeated(const std::string& part, int times) {
    // A count of 0 gives an empty string. The callers below pass 100'001, one more than the number
    // of values the reader's message allows in a node.
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

TEST(SgfRead, RefusedFilesChangeNothing) {
    struct Case {
        std::string text;
        // Only a part of the message, looked for with find, so the wording around it may change
        // without breaking the case.
        std::string message;
    };
    const Case cases[] = {
        {"(;SZ[21])", "SZ[21]: boards above 19 lines are not supported"},
        {"(;SZ[19:13])", "SZ[19:13]: only square boards are supported"},
        {"(;SZ[nine])", "SZ[nine]: not a board size"},
        {"(;SZ[0])", "SZ[0]: not a board size"},
        {"(;GM[2]SZ[8])", "GM[2]: not a game of Go"},
        {"(;SZ[9];B[cc];W[jj])", "move 2, W[jj]: off the 9-line board"},
        {"(;SZ[9];B[c])", "move 1, B[c]: not a point"},
        {"(;SZ[5];B[aa][bb])", "move 1, B[aa] at line 1: a move takes exactly one point"},
        {"(;SZ[5];B[aa]W[bb])", "a node with both a Black and a White move at line 1"},
        {"(;SZ[5]AB[ff])", "AB[ff] at line 1: not a point of the 5-line board"},
        {"(;SZ[5]PL[X])", "PL[X] at line 1: not a colour"},
        {"(;SZ[5]\n;B[cc]\n;W[dd]\n;C[unfinished\n\n",
         "unexpected end of file inside a property value at line 4"},
        {"(;SZ[5]\n;B[cc]\n",
         "unexpected end of file: the game tree begun at line 1 is not closed"},
        {"(;SZ[5];B[cc](;W[dd]\n(;B[ee])", "the game tree begun at line 1 is not closed"},
        {"no game in here", "not an SGF file: no game tree \"(;\" found"},
        {"", "not an SGF file"},
        {"(;SZ[5];B[cc]5)", "unexpected character '5' at line 1"},
        {"(;SZ[5]\n(;B[aa])\n;W[bb])", "a node after a variation at line 3"},
        {"(;SZ[5]())", "a variation without a node at line 1"},
        {"(;SZ[5]B)", "property B without a value at line 1"},
        {"(;SZ[5];B[aa\\", "unexpected end of file inside a property value at line 1"},
        // Values beyond any real node, one property or many: the root's would each become
        // a string of the game info.
        {"(;SZ[5]\nXX" + repeated("[]", 100'001) + ")",
         "more than 100000 values in one node at line 2"},
        {"(;SZ[5]\n;B[aa]" + repeated("C[]", 100'001) + ")",
         "more than 100000 values in one node at line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GO g = RandomGame(3, 9, 0, 60);
        g.clock.whiteTenths = 77;
        // Several cases fail only after good moves, such as B[cc] before W[jj], so a reader that
        // filled in the caller's game as it went would differ from this copy.
        const GO before = g;
        SgfReadInfo info;
        info.blackName = "Old Black";
        info.whiteName = "Old White";
        const FileResult r = ParseSgf(c.text, g, info);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_TRUE(SameRecord(g, before));
        EXPECT_EQ(info.blackName, "Old Black");
        EXPECT_EQ(info.whiteName, "Old White");
    }
}

}  // namespace
