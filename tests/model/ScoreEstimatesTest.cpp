// A line's estimates: engines' score answers read from Black's side, V written and read
// as SGF's real numbers, the turning points, and the model keeping a review's estimates
// on its line in one command that survives a save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"
#include "model/ScoreEstimates.h"
#include "model/SessionSgf.h"

namespace {

struct Case {
    const char* text;
    std::optional<double> score;
};

}  // namespace

TEST(ScoreEstimates, EnginesAnswersReadFromBlacksSide) {
    const Case cases[] = {
        {"B+3.5", 3.5},
        {"W+2.5", -2.5},
        {"w+12", -12},
        {"0", 0},
        {"Jigo", 0},
        {"B+5.6 (upper bound: 9.0, lower: -20.2)", 5.6},
        {"  W+0.5\n", -0.5},
        {"-1.25", -1.25},
        {"7", 7},
        {"", std::nullopt},
        {"X+3", std::nullopt},
        {"B+", std::nullopt},
        {"B+-3", std::nullopt},
        {"B+3.5x", std::nullopt},
        {"resign", std::nullopt},
        {"? unknown command", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScoreAnswer(c.text), c.score) << '"' << c.text << '"';
}

TEST(ScoreEstimates, ValuesAsSgfRealNumbers) {
    const std::pair<double, const char*> written[] = {
        {3.5, "3.5"}, {-2, "-2"}, {0, "0"}, {0.04, "0"}, {-0.04, "0"}, {12.25, "12.3"}, {-81, "-81"}};
    for (auto [score, text] : written) {
        EXPECT_EQ(SgfValueText(score), text) << score;
        EXPECT_NEAR(*ParseSgfValue(text), score, 0.051) << text;
    }
    const Case read[] = {{"+0.25", 0.25}, {"7.", 7}, {".5", 0.5}, {" 4 ", 4},  {"-0", 0},
                         {"", std::nullopt}, {".", std::nullopt}, {"abc", std::nullopt},
                         {"1e5", std::nullopt}, {"3,5", std::nullopt}, {"--1", std::nullopt}};
    for (const Case& c : read) EXPECT_EQ(ParseSgfValue(c.text), c.score) << '"' << c.text << '"';
}

// Swings are measured against the nearest estimated step with the same side to move (an
// engine's estimate leans towards the side that just moved: here by 0.5), steps without an
// estimate bridged; the largest are kept by size either way, never two side by side, small
// wobbles never; listed by step.
TEST(ScoreEstimates, TurningPointsAreTheLargestSwings) {
    LineEstimates line(42);
    for (int s = 1; s <= 41; ++s) line[std::size_t(s)] = 2.0 + (s % 2) * 0.5;  // the lean
    for (int s = 10; s <= 41; ++s) line[std::size_t(s)] = *line[std::size_t(s)] + 8;
    for (int s = 25; s <= 41; ++s) line[std::size_t(s)] = *line[std::size_t(s)] - 20;
    line[17].reset();  // no estimate: step 19 is measured from 15
    line[18] = *line[16] + 5;
    line[19] = *line[18] - 5;
    // 40 estimated steps: 1 per 20, so two of 10 and 11 (+8 each), 18 (+5), 20 (-5),
    // 25 and 26 (-20 each): 25, then 10.
    const std::vector<TurningPoint> points = TurningPoints(line);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (TurningPoint{10, 2.0, 10.0}));
    EXPECT_EQ(points[1], (TurningPoint{25, 10.5, -9.5}));
    // Five at most, none next to another.
    LineEstimates steps(200);
    for (std::size_t s = 1; s < steps.size(); ++s) steps[s] = double(s / 10 * 3);
    const std::vector<TurningPoint> many = TurningPoints(steps);
    ASSERT_EQ(many.size(), 5u);
    for (std::size_t i = 1; i < many.size(); ++i) EXPECT_GT(many[i].step - many[i - 1].step, 1);

    EXPECT_EQ(TurningPointCount(3), 1u);
    EXPECT_EQ(TurningPointCount(250), 5u);
    LineEstimates calm(30, 1.0);
    calm[7] = 1.5;
    EXPECT_TRUE(TurningPoints(calm).empty());
    EXPECT_TRUE(TurningPoints({}).empty());
    // Equal swings: the earlier one.
    const LineEstimates ties = {std::nullopt, 0.0, 0.0, 4.0, 4.0, 0.0, 0.0};
    ASSERT_EQ(TurningPoints(ties).size(), 1u);
    EXPECT_EQ(TurningPoints(ties)[0].step, 3);

    EXPECT_EQ(EvenedEstimate(line, 10), 6.25);  // 2.5 and 10
    EXPECT_EQ(EvenedEstimate(line, 17), std::nullopt);
    EXPECT_EQ(EvenedEstimate(line, 18), std::nullopt);
    EXPECT_EQ(EvenedEstimate(line, 0), std::nullopt);
}

// A review's values go onto the line's nodes in one command, told once, and come back
// from the saved SGF; a value that is no number is passed over, the others read.
TEST(ScoreEstimates, TheModelKeepsALinesValuesInOneCommand) {
    GameModel game;
    game.setTimeSource([] { return std::int64_t{0}; });
    game.newGame(9, 0, Komi{}, "2026-12-25");
    for (const char* p : {"C3", "G7", "E5", "D4"}) {
        const Point at = pointAt(p);
        ASSERT_TRUE(game.clickPoint(at.x, at.y)) << p;
    }
    ASSERT_TRUE(game.stepTo(2));
    std::vector<GameChange> told;
    game.subscribe([&told](const ModelChange& change) { told.push_back(change.what); });
    const std::uint64_t revision = game.treeRevision();
    game.setLineProperty("V", {"", "1.5", "-2", "", "30", "99"});  // one step too many
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::Annotated});
    EXPECT_NE(game.treeRevision(), revision);
    EXPECT_EQ(game.record().step, 2);
    const LineEstimates kept = EstimatesOfLine(*game.tree());
    EXPECT_EQ(kept, (LineEstimates{std::nullopt, 1.5, -2.0, std::nullopt, 30.0}));

    const std::string text = SessionSgfText(game, SgfWriteInfo{});
    GO record(19, 0);
    SgfReadInfo info;
    SgfGame read;
    ASSERT_TRUE(ParseSgf(text, record, info, read).ok) << text;
    EXPECT_EQ(EstimatesOfLine(read), kept) << text;

    game.setLineProperty("V", {"", "", "abc", "4"});
    EXPECT_EQ(EstimatesOfLine(*game.tree()),
              (LineEstimates{std::nullopt, std::nullopt, std::nullopt, 4.0, 30.0}));
}
