#include <gtest/gtest.h>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

SgfWriteInfo Info() {
    SgfWriteInfo info;
    info.blackName = "Ann";
    info.whiteName = "Bob";
    info.date = "2026-12-22";
    return info;
}

// What ParseSgf makes of FormatSgf's text, played into a fresh record.
GO ReadBack(const std::string& text, SgfReadInfo& info) {
    GO back(19, 0);
    const FileResult r = ParseSgf(text, back, info);
    EXPECT_TRUE(r.ok) << r.message << "\n" << text;
    return back;
}

// Handicap 3 (White first), a ko taken, refused, threatened and retaken, a handicap stone
// captured, two stones taken at once, a pass inside the game and two at its end.
GO HandGame() {
    GO g(19, 3);
    EXPECT_TRUE(Play(g, "ca ba db ab cc bc pd cb bb"));  // 9: White takes the ko at cb
    EXPECT_EQ(g.board[2][1], Empty);
    g.PlayAt(2, 1);  // the immediate retake is refused
    EXPECT_EQ(g.step, 9);
    EXPECT_TRUE(Play(g, "qc qd cb"));  // 12: Black retakes after a threat
    EXPECT_EQ(g.board[1][1], Empty);
    EXPECT_TRUE(Play(g, "cd -- ed jk dc jl de"));  // 19: White takes the D4 handicap stone
    EXPECT_EQ(g.board[3][3], Empty);
    EXPECT_TRUE(Play(g, "ra sa rb sb sc"));  // 24: Black takes sa and sb together
    EXPECT_EQ(g.board[18][0], Empty);
    EXPECT_EQ(g.board[18][1], Empty);
    EXPECT_TRUE(Play(g, "-- --"));
    EXPECT_EQ(g.playing, 0);
    EXPECT_EQ(g.blackCaptured, 2);
    EXPECT_EQ(g.whiteCaptured, 3);
    return g;
}

TEST(SgfRoundTrip, HandGameComesBackTheSame) {
    const GO g = HandGame();
    SgfReadInfo info;
    const std::string text = FormatSgf(g, Info());
    const GO back = ReadBack(text, info);
    EXPECT_TRUE(SameGame(back, g)) << text;
    EXPECT_EQ(back.blackCaptured, g.blackCaptured);
    EXPECT_EQ(back.whiteCaptured, g.whiteCaptured);
    EXPECT_EQ(info.blackName, "Ann");
    EXPECT_EQ(info.whiteName, "Bob");
    EXPECT_EQ(FormatSgf(back, Info()), text);
}

// Undo after loading walks the whole game back to the handicap stones.
TEST(SgfRoundTrip, LoadedGameStepsBackToItsStart) {
    SgfReadInfo info;
    GO back = ReadBack(FormatSgf(HandGame(), Info()), info);
    GO start(19, 3);
    while (back.step > 0) back.StepBack();
    EXPECT_EQ(Diagram(back), Diagram(start));
    EXPECT_EQ(back.toMove, White);
    while (back.step < back.lastStep) back.StepForward();
    EXPECT_TRUE(SameGame(back, HandGame()));
}

TEST(SgfRoundTrip, SteppedBackGameComesBackAtItsLastStep) {
    GO g = HandGame();
    for (int i = 0; i < 10; ++i) g.StepBack();
    SgfReadInfo info;
    const GO back = ReadBack(FormatSgf(g, Info()), info);
    EXPECT_TRUE(SameGame(back, HandGame()));
}

// Black passes, White plays, the move is stepped back over and White passes instead: the
// pass count stays below the two passes now standing in the record, so play goes on. The
// file must open as the same game, which then plays on as the record does.
TEST(SgfRoundTrip, PlayGoingOnAfterTwoRecordedPassesComesBack) {
    for (const char* after : {"ee dd", "--", "ee -- --"}) {
        SCOPED_TRACE(after);
        GO g(9, 0);
        ASSERT_TRUE(Play(g, "-- cc"));
        g.StepBack();
        ASSERT_TRUE(Play(g, "--"));
        ASSERT_EQ(g.playing, 1);
        ASSERT_TRUE(Play(g, after));
        SgfReadInfo info;
        const std::string text = FormatSgf(g, Info());
        GO back = ReadBack(text, info);
        EXPECT_TRUE(SameGame(back, g)) << text;
        if (g.playing) {
            ASSERT_TRUE(Play(g, "gg -- --"));
            ASSERT_TRUE(Play(back, "gg -- --"));
            EXPECT_EQ(back.playing, 0);
            EXPECT_TRUE(SameGame(back, g));
        }
    }
}

// Stepping back leaves the ko points as the last move actually played left them, so a
// Pebbler game can hold a retake that a replay from the start finds immediate. The file
// opens as the game played, whichever program wrote it.
TEST(SgfRoundTrip, RetakeAllowedAfterSteppingBackComesBack) {
    GO g(5, 0);
    SetStones(g, {". X O . .",  //
                  "X . X O .",  //
                  ". X O . ."});
    ASSERT_TRUE(Play(g, "ee bb dd ed"));  // White takes the ko at cb; both play elsewhere
    ASSERT_EQ(g.board[2][1], Empty);
    g.StepBack();
    g.StepBack();
    ASSERT_TRUE(Play(g, "cb"));  // allowed: White's move at ed cleared the ko point
    SgfReadInfo info;
    const std::string text = FormatSgf(g, Info());
    const GO back = ReadBack(text, info);
    EXPECT_TRUE(SameGame(back, g)) << text;

    std::string foreign = text;
    foreign.replace(foreign.find("AP[Pebbler:1.0]"), 15, "AP[Other:2]");
    GO other(19, 0);
    const FileResult r = ParseSgf(foreign, other, info);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(SameGame(other, g)) << foreign;
}

TEST(SgfRoundTrip, RandomGames) {
    struct Case {
        int size, handicap, steps;
    };
    std::uint32_t seed = 100;
    for (const Case& c : {Case{5, 0, 200}, Case{9, 0, 400}, Case{9, 1, 400}, Case{13, 0, 500},
                          Case{19, 2, 600}, Case{19, 9, 600}, Case{19, 17, 800}}) {
        for (int i = 0; i < 5; ++i, ++seed) {
            const GO g = RandomGame(seed, c.size, c.handicap, c.steps);
            SgfReadInfo info;
            const std::string text = FormatSgf(g, Info());
            const GO back = ReadBack(text, info);
            ASSERT_TRUE(SameGame(back, g)) << "seed " << seed << "\n" << text;
            ASSERT_EQ(back.blackCaptured, g.blackCaptured);
        }
    }
}

}  // namespace

// Points written with stray blanks or a line break inside are read as the point and written
// back canonically (GNU Go 3.8 aborts on a line break inside a point); texts keep theirs.
TEST(SgfRoundTrip, PointsAreWrittenCanonically) {
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {"(;SZ[9];B[ cc];W[gg ])", ";B[cc];W[gg]"},
        {"(;SZ[9];B[c\nc];W[g\r\ng])", ";B[cc];W[gg]"},
        {"(;SZ[9]AB[ cc][d d];W[ee]TR[ ee]LB[ ff: a label ])", "AB[cc][dd];W[ee]TR[ee]LB[ff: a label ]"},
        {"(;SZ[9];B[cc]C[ a  comment ])", "C[ a  comment ]"},
    };
    for (const auto& c : cases) {
        GameTree tree;
        ASSERT_TRUE(ParseSgfTree(c.read, tree).ok) << c.read;
        std::string text = tree.Format();
        std::erase(text, '\n');  // the writer's own line breaks between nodes
        EXPECT_NE(text.find(c.written), std::string::npos) << c.read << " gave " << text;
    }
}
