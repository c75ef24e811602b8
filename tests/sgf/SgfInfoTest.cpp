// The game info in SGF: a root from elsewhere opened and saved again keeps all of it, and
// a game's komi and result are written from its info.
#include <gtest/gtest.h>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

const char* const kFromElsewhere =
    "(;GM[1]FF[4]CA[UTF-8]AP[Elsewhere:2.1]ST[2]SZ[9]GN[Final]"
    "PB[Ann]BR[3d]PW[Bob]WR[2p]KM[6.50]DT[2026-12-01,02]EV[Cup \\] final]RO[3 (final)]"
    "PC[Kyoto]RU[Japanese]GC[two\nlines]TM[1800]OT[5x30 byo-yomi]RE[W+Resign]XY[a][b]"
    "C[the root's comment]"
    ";B[cc];W[gg];B[cg])";

// Opened and saved again, every property of the game info stands in the root as it did;
// what belongs to the record is written by the record.
TEST(SgfInfo, RootFromElsewhereIsKept) {
    GO g(19, 0);
    SgfReadInfo read;
    const FileResult r = ParseSgf(kFromElsewhere, g, read);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(read.komi, Komi{13});
    EXPECT_EQ(read.blackRank, "3d");
    EXPECT_EQ(read.event, "Cup ] final");
    EXPECT_EQ(read.result.kind, GameResult::Kind::Resignation);

    SgfWriteInfo write;
    static_cast<GameInfo&>(write) = read;
    const std::string text = FormatSgf(g, write);
    const std::string root = text.substr(0, text.find("\n;"));
    EXPECT_EQ(root,
              "(;FF[4]GM[1]CA[UTF-8]AP[Pebbler:1.0]SZ[9]PB[Ann]BR[3d]PW[Bob]WR[2p]"
              "DT[2026-12-01,02]KM[6.50]EV[Cup \\] final]RO[3 (final)]PC[Kyoto]RU[Japanese]"
              "GC[two\nlines]RE[W+Resign]ST[2]GN[Final]TM[1800]OT[5x30 byo-yomi]XY[a][b]");

    // And read once more, the same info.
    GO again(19, 0);
    SgfReadInfo reread;
    ASSERT_TRUE(ParseSgf(text, again, reread).ok);
    EXPECT_EQ(static_cast<const GameInfo&>(reread), static_cast<const GameInfo&>(read));
    EXPECT_TRUE(SameGame(again, g));
}

// A game that has no date is saved without one, its info edited or not: the day it is
// saved is not the day it was played.
TEST(SgfInfo, FileWithoutDateGetsNone) {
    GO g(19, 0);
    SgfReadInfo read;
    SgfGame game;
    ASSERT_TRUE(ParseSgf("(;FF[4]CA[UTF-8]SZ[9]PB[Ann]PW[Bob]KM[6.5];B[cc];W[gg])", g, read, game).ok);
    SgfWriteInfo write;
    static_cast<GameInfo&>(write) = read;
    EXPECT_EQ(FormatSgf(game, g, write),
              "(;FF[4]CA[UTF-8]SZ[9]PB[Ann]PW[Bob]KM[6.5]\n;B[cc]\n;W[gg])\n");
    write.komi = Komi{15};
    EXPECT_EQ(FormatSgf(game, g, write),
              "(;FF[4]CA[UTF-8]SZ[9]PB[Ann]PW[Bob]KM[7.5]\n;B[cc]\n;W[gg])\n");
    // Nor does the record alone, as a process file without a date gives it.
    EXPECT_EQ(FormatSgf(g, write).find("DT["), std::string::npos) << FormatSgf(g, write);
}

// A file in Latin-1 gives its texts as UTF-8, and is written as UTF-8.
TEST(SgfInfo, Latin1TextsBecomeUtf8) {
    GO g(19, 0);
    SgfReadInfo read;
    ASSERT_TRUE(ParseSgf("(;CA[ISO-8859-1]SZ[9]EV[Coupe d'\xe9t\xe9]XX[\xe0])", g, read).ok);
    EXPECT_EQ(read.event, "Coupe d'\xc3\xa9t\xc3\xa9");
    ASSERT_EQ(read.others.size(), 1u);
    EXPECT_EQ(read.others[0].values, std::vector<std::string>{"\xc3\xa0"});
}

// KM comes from the komi, RE from the result; a counted game without one is scored with
// the komi, and a result the info has wins over the count.
TEST(SgfInfo, KomiAndResultAreWritten) {
    struct Case {
        int komiHalves;
        bool counted;
        GameResult result;
        const char* km;
        const char* re;  // nullptr: no RE at all
    };
    const Case cases[] = {
        {13, true, {}, "KM[6.5]", "RE[W+1.5]"},         // 15 to 10 on 5 lines, komi 6.5
        {10, true, {}, "KM[5]", "RE[0]"},
        {-1, true, {}, "KM[-0.5]", "RE[B+5.5]"},
        {13, false, {}, "KM[6.5]", nullptr},
        {1, false, GameResult::byResignation(Black), "KM[0.5]", "RE[B+R]"},
        {13, true, GameResult::onTime(Black), "KM[6.5]", "RE[B+T]"},
    };
    GO g(5, 0);
    ASSERT_TRUE(Play(g, "ca da cb db cc dc cd dd ce de"));
    g.CountArea();
    ASSERT_EQ(g.blackArea, 15);
    ASSERT_EQ(g.whiteArea, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.km);
        SgfWriteInfo info;
        info.komi = Komi{c.komiHalves};
        info.counted = c.counted;
        info.result = c.result;
        const std::string text = FormatSgf(g, info);
        EXPECT_NE(text.find(c.km), std::string::npos) << text;
        if (c.re) {
            EXPECT_NE(text.find(c.re), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("RE["), std::string::npos) << text;
        }
    }
}

}  // namespace
