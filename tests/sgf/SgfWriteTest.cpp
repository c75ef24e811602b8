#include <gtest/gtest.h>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

SgfWriteInfo Info(std::string black = "Ann", std::string white = "Bob") {
    SgfWriteInfo info;
    info.blackName = std::move(black);
    info.whiteName = std::move(white);
    info.date = "2026-12-22";
    info.komiGiven = true;  // as a game begun in the window has its komi
    return info;
}

// The count of a small game: Ann 13, Bob 12, and the log's result block.
SgfWriteInfo Counted(GO& g) {
    g.blackArea = 13;
    g.whiteArea = 12;
    SgfWriteInfo info = Info();
    info.counted = true;
    info.resultLines = {"----------Result:---------", "Ann__13", "Bob__12",
                        "--------------------------"};
    return info;
}

// Pins the whole text of a small counted game: the root properties, one node per step,
// passes as empty moves, and the result block as the last node's comment.
TEST(SgfWrite, CountedGameHasRootMovesResultAndComment) {
    GO g(5, 0);
    ASSERT_TRUE(Play(g, "cc dd -- --"));
    const SgfWriteInfo info = Counted(g);
    EXPECT_EQ(FormatSgf(g, info),
              "(;FF[4]GM[1]CA[UTF-8]AP[Pebbler:1.0]SZ[5]PB[Ann]PW[Bob]DT[2026-12-22]KM[0]RE[B+1]\n"
              ";B[cc]\n;W[dd]\n;B[]\n;W[]C[----------Result:---------\nAnn__13\nBob__12\n"
              "--------------------------])\n");
}

// Counted, saved, opened and counted again to the same result: one result block on the
// last node, after the comment it had. A different result is added after the old one.
TEST(SgfWrite, CountingAnOpenedCountedGameAgainKeepsOneResultBlock) {
    GO g(5, 0);
    ASSERT_TRUE(Play(g, "cc dd -- --"));
    SgfWriteInfo info = Counted(g);
    std::string text = FormatSgf(g, info);
    const auto dashes = [](const std::string& t) { return std::count(t.begin(), t.end(), '-'); };
    const auto once = dashes(text);
    for (int round = 0; round < 2; ++round) {
        GO opened(19, 0);
        SgfReadInfo read;
        SgfGame game;
        ASSERT_TRUE(ParseSgf(text, opened, read, game).ok);
        opened.blackArea = 13;
        opened.whiteArea = 12;
        text = FormatSgf(game, opened, info);
        EXPECT_EQ(dashes(text), once) << text;
    }
    GO opened(19, 0);
    SgfReadInfo read;
    SgfGame game;
    ASSERT_TRUE(ParseSgf(text, opened, read, game).ok);
    info.resultLines[1] = "Ann__14";
    text = FormatSgf(game, opened, info);
    EXPECT_NE(text.find("Bob__12\n--------------------------\n\n----------Result:"), std::string::npos)
        << text;
}

TEST(SgfWrite, ResultFromTheTwoAreas) {
    struct Case {
        int black, white;
        const char* re;
    };
    for (const Case& c :
         {Case{10, 10, "RE[0]"}, Case{10, 12, "RE[W+2]"}, Case{185, 176, "RE[B+9]"}}) {
        GO g(9, 0);
        g.blackArea = c.black;
        g.whiteArea = c.white;
        SgfWriteInfo info = Info();
        info.counted = true;
        EXPECT_NE(FormatSgf(g, info).find(c.re), std::string::npos) << c.re;
    }
}

TEST(SgfWrite, UncountedGameHasNoResultAndNoComment) {
    GO g(9, 0);
    ASSERT_TRUE(Play(g, "cc"));
    g.blackArea = 40;  // left over from nothing: only a count makes a result
    SgfWriteInfo info = Info();
    info.resultLines = {"x"};
    const std::string text = FormatSgf(g, info);
    EXPECT_EQ(text.find("RE["), std::string::npos);
    EXPECT_EQ(text.find("C["), std::string::npos);
}

// A game without moves carries its comment on the root, the only node.
TEST(SgfWrite, CommentOnTheRootWhenNoStepWasMade) {
    GO g(9, 0);
    SgfWriteInfo info = Info();
    info.counted = true;
    info.resultLines = {"r"};
    EXPECT_EQ(
        FormatSgf(g, info),
        "(;FF[4]GM[1]CA[UTF-8]AP[Pebbler:1.0]SZ[9]PB[Ann]PW[Bob]DT[2026-12-22]KM[0]RE[0]C[r])\n");
}

TEST(SgfWrite, NamesAndCommentAreEscaped) {
    GO g(9, 0);
    SgfWriteInfo info = Info("A]n\\n", "[Bob]");
    info.counted = true;
    info.resultLines = {"A]n\\n__0"};
    const std::string text = FormatSgf(g, info);
    EXPECT_NE(text.find("PB[A\\]n\\\\n]"), std::string::npos) << text;
    EXPECT_NE(text.find("PW[[Bob\\]]"), std::string::npos) << text;
    EXPECT_NE(text.find("C[A\\]n\\\\n__0]"), std::string::npos) << text;
}

TEST(SgfWrite, EmptyNamesAreLeftOut) {
    GO g(9, 0);
    const std::string text = FormatSgf(g, Info("", ""));
    EXPECT_EQ(text.find("PB["), std::string::npos);
    EXPECT_EQ(text.find("PW["), std::string::npos);
}

// Handicap 3: three Black stones before play, and White moves first.
TEST(SgfWrite, HandicapStonesAndWhiteFirst) {
    GO g(19, 3);
    ASSERT_TRUE(Play(g, "pd qq"));
    const std::string text = FormatSgf(g, Info());
    EXPECT_NE(text.find("KM[0]HA[3]AB[dd][dp][pp]PL[W]\n;W[pd]\n;B[qq])"), std::string::npos)
        << text;
}

// Handicap 2 is even, so Black moves first: no PL.
TEST(SgfWrite, EvenHandicapBlackFirst) {
    GO g(19, 2);
    ASSERT_TRUE(Play(g, "pd"));
    const std::string text = FormatSgf(g, Info());
    EXPECT_NE(text.find("HA[2]AB[dd][pp]\n;B[pd])"), std::string::npos) << text;
}

TEST(SgfWrite, SetupWithWhiteStonesIsNoHandicap) {
    GO g(9, 0);
    g.board[2][2] = Black;
    g.board[6][6] = White;
    const std::string text = FormatSgf(g, Info());
    EXPECT_EQ(text.find("HA["), std::string::npos);
    EXPECT_NE(text.find("AB[cc]AW[gg]"), std::string::npos) << text;
}

// Stepped back, the record still holds the later steps: all of them are saved.
TEST(SgfWrite, SteppedBackRecordIsSavedToItsLastStep) {
    GO g(9, 0);
    ASSERT_TRUE(Play(g, "cc gg cg gc -- ee"));
    const std::string whole = FormatSgf(g, Info());
    for (int i = 0; i < 4; ++i) g.StepBack();
    EXPECT_EQ(FormatSgf(g, Info()), whole);
    EXPECT_NE(whole.find(";B[cc]\n;W[gg]\n;B[cg]\n;W[gc]\n;B[]\n;W[ee])"), std::string::npos)
        << whole;
}

// The step-0 board is what stepping back to step 0 shows, whatever the histories hold:
// captured handicap stones, undone steps left in the histories, play after stepping back.
TEST(SgfWrite, StonesAtStartMatchStepsBackToZero) {
    struct Case {
        int size, handicap;
    };
    std::uint32_t seed = 1;
    for (const Case& c : {Case{19, 9}, Case{19, 4}, Case{9, 0}, Case{5, 0}, Case{7, 1}}) {
        for (int game = 0; game < 6; ++game, ++seed) {
            GO g = RandomGame(seed, c.size, c.handicap, 300);
            // Step back some way and play on there, so that later steps are dropped.
            for (int i = 0; i < game * 7 && g.step > 0; ++i) g.StepBack();
            if (game % 2 == 1 && g.playing) g.Pass();
            const SgfBoard start = StonesAtStart(g);
            GO copy = g;
            while (copy.step > 0) copy.StepBack();
            ASSERT_EQ(Diagram(start, g.size), Diagram(copy)) << "seed " << seed;
        }
    }
}

// Stones set or taken off outside play leave no event. Given the board of the start,
// the saved setup ignores them: a handicap stone killed by hand stays a handicap stone,
// and the points the count filled do not become setup stones.
TEST(SgfWrite, SetupGivenIgnoresHandEditsAndTheCount) {
    GO g(19, 2);
    const SgfBoard start = StonesAtStart(g);
    ASSERT_TRUE(Play(g, "cc qc -- --"));
    g.board[3][3] = Empty;  // Kill: the D4 handicap stone taken off by hand
    g.board[0][0] = White;  // Fill
    g.CountArea();
    SgfWriteInfo info = Info();
    info.setup = start;
    const std::string text = FormatSgf(g, info);
    EXPECT_NE(text.find("HA[2]AB[dd][pp]\n;B[cc]"), std::string::npos) << text;
    EXPECT_EQ(text.find("AW["), std::string::npos) << text;
}

// The board of the start cannot undo what the histories say: a point whose first event
// is a capture held a stone at step 0, whatever the given setup claims.
TEST(SgfWrite, HistoriesOverrideTheGivenSetup) {
    GO g(5, 0);
    SetStones(g, {". X . . .",  //
                  "X O X . .",  //
                  ". . . . ."});
    ASSERT_TRUE(Play(g, "bc"));  // Black takes the White stone at (1, 1)
    ASSERT_EQ(g.board[1][1], Empty);
    SgfWriteInfo info = Info();
    info.setup = SgfBoard{};  // claims an empty board
    const std::string text = FormatSgf(g, info);
    EXPECT_NE(text.find("AW[bb]\n;B[bc])"), std::string::npos) << text;
    EXPECT_EQ(text.find("AB["), std::string::npos) << text;
}

}  // namespace
