#include <gtest/gtest.h>

#include "tests/files/FileTestSupport.h"
#include "files/GameText.h"

namespace {

std::string textOf(const GO& g) {
    TempFolder folder;
    const FileResult r = WriteGameText(g, folder / "moves.txt");
    EXPECT_TRUE(r.ok) << r.message;
    const auto bytes = readBytes(folder / "moves.txt");
    return std::string(bytes.begin(), bytes.end());
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(GameText, NewGameIsSizeLinesOfSizeTabs) {
    for (int size : {19, 9, 3, 1}) {
        GO g(size, 0);
        EXPECT_EQ(textOf(g), repeat(repeat("\t", size) + "\n", size)) << size;
    }
}

// Black A1 = (0, 0) at step 1, White B3 = (1, 2) at step 2.
TEST(GameText, ThreeLineExample) {
    GO g(3, 0);
    play(g, {"A1", "B3"});
    EXPECT_EQ(textOf(g), "1\t\t\t\n\t\t2\t\n\t\t\t\n");
}

// The captured White stone on A1 keeps the step it was played at; A1 is later played
// again by Black, so it shows that later step.
TEST(GameText, CapturedStoneKeepsItsNumberAndReplayShowsTheLaterStep) {
    GO g(3, 0);
    play(g, {"B1", "A1", "A2"});  // Black B1, White A1, Black A2 takes A1
    ASSERT_EQ(g.board[0][0], Empty);
    EXPECT_EQ(textOf(g), "2\t3\t\t\n1\t\t\t\n\t\t\t\n");
    play(g, {"C3", "A1"});  // White elsewhere, Black fills A1 at step 5
    EXPECT_EQ(textOf(g), "5\t3\t\t\n1\t\t\t\n\t\t4\t\n");
}

TEST(GameText, SteppingBackKeepsTheUndoneNumbersUntilTheNextMove) {
    GO g(3, 0);
    play(g, {"A1", "B3", "C2"});
    g.StepBack();
    g.StepBack();
    EXPECT_EQ(textOf(g), "1\t\t\t\n\t\t2\t\n\t3\t\t\n");
    g.Pass();  // drops steps 2 and 3
    EXPECT_EQ(textOf(g), "1\t\t\t\n\t\t\t\n\t\t\t\n");
}

// D4 = (3, 3) holds a handicap stone: no event, so an empty cell. Capturing it gives
// its point a removal event only, still an empty cell.
TEST(GameText, HandicapPointIsEmptyEvenAfterItsStoneIsCaptured) {
    GO g(19, 1);  // White to move
    play(g, {"C4", "A1", "E4", "A2", "D3", "A3", "D5"});
    ASSERT_EQ(g.board[3][3], Empty);
    ASSERT_EQ(g.history[3][3].size(), 1u);
    const std::string text = textOf(g);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[3], "\t\t5\t\t7\t" + repeat("\t", 14));  // column D: D3 = 5, D4 empty, D5 = 7
    EXPECT_EQ(lines[2], "\t\t\t1\t" + repeat("\t", 15));     // column C: C4 = 1
}

TEST(GameText, FailedWriteSaysWhyAndCreatesNothing) {
    TempFolder folder;
    GO g(9, 0);
    const FileResult r = WriteGameText(g, folder / "missing/moves.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("missing/moves.txt"), std::string::npos) << r.message;
    EXPECT_TRUE(folder.names().empty());
}
