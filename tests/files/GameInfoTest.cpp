// The game info model: komi, the result with komi and as SGF RE, and the root properties.
#include <gtest/gtest.h>

#include "files/GameInfo.h"

namespace {

using Kind = GameResult::Kind;

// The count's result for a table of areas and komi values: the winner line and RE, and RE
// read back means the same result.
TEST(GameResult, ScoreWithKomi) {
    struct Case {
        int black, white, komiHalves;
        const char* line;
        const char* re;
    };
    const Case cases[] = {
        {185, 176, 0, "Black wins by 9", "B+9"},
        {184, 177, 13, "Black wins by 0.5", "B+0.5"},   // komi 6.5
        {180, 181, 13, "White wins by 7.5", "W+7.5"},
        {180, 180, 0, "Jigo", "0"},
        {184, 177, 14, "Jigo", "0"},                    // komi 7 eats a lead of 7
        {180, 180, -1, "Black wins by 0.5", "B+0.5"},   // komi -0.5 goes to Black
        {170, 181, -5, "White wins by 8.5", "W+8.5"},   // White wins despite -2.5
        {200, 161, 1, "Black wins by 38.5", "B+38.5"},  // handicap game, komi 0.5
        {150, 211, 1, "White wins by 61.5", "W+61.5"},
        {0, 0, 13, "White wins by 6.5", "W+6.5"},       // nothing on the board
        {361, 0, -1998, "Black wins by 1360", "B+1360"},  // the largest komi the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.black) + "/" + std::to_string(c.white) + " komi/2 " +
                     std::to_string(c.komiHalves));
        const GameResult r = GameResult::byScore(c.black, c.white, Komi{c.komiHalves});
        EXPECT_EQ(r.kind, Kind::Score);
        EXPECT_EQ(r.winnerLine(), c.line);
        EXPECT_EQ(r.text, c.re);
        EXPECT_EQ(GameResult::fromSgf(r.text), r);
    }
}

// RE as other programs write it: its meaning, its winner line, and its text kept as written.
TEST(GameResult, ReadsResultsAsWritten) {
    struct Case {
        const char* re;
        Kind kind;
        const char* line;
    };
    const Case cases[] = {
        {"B+R", Kind::Resignation, "Black wins by resignation"},
        {"W+Resign", Kind::Resignation, "White wins by resignation"},
        {"w+r", Kind::Resignation, "White wins by resignation"},
        {"W+T", Kind::Time, "White wins on time"},
        {"B+Time", Kind::Time, "Black wins on time"},
        {"B+F", Kind::Forfeit, "Black wins by forfeit"},
        {"W+", Kind::Win, "White wins"},
        {"B+12.5", Kind::Score, "Black wins by 12.5"},
        {"W+0.50", Kind::Score, "White wins by 0.5"},
        {"0", Kind::Score, "Jigo"},
        {"Draw", Kind::Score, "Jigo"},
        {"Void", Kind::Void, "No result"},
        {"?", Kind::Unknown, "Result: ?"},
        {"B+12.25", Kind::Unknown, "Result: B+12.25"},
        {"B+0", Kind::Unknown, "Result: B+0"},
        {"Black won", Kind::Unknown, "Result: Black won"},
        {"", Kind::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.re);
        const GameResult r = GameResult::fromSgf(c.re);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.winnerLine(), c.line);
        if (c.kind != Kind::None) {
            EXPECT_EQ(r.text, c.re);
        }
    }
    EXPECT_EQ(GameResult::byResignation(White).text, "W+R");
    EXPECT_EQ(GameResult::byResignation(White).winnerLine(), "White wins by resignation");
    EXPECT_EQ(GameResult::byResignation(Black).text, "B+R");
    EXPECT_EQ(GameResult::onTime(White).text, "W+T");
    EXPECT_EQ(GameResult::onTime(White).winnerLine(), "White wins on time");
    EXPECT_FALSE(GameResult{}.decided());
}

TEST(Komi, ReadAndWritten) {
    struct Case {
        const char* text;
        std::optional<int> halves;
    };
    const Case cases[] = {
        {"6.5", 13},  {"+6.50", 13}, {"-3", -6},     {"7.0", 14},     {"6,5", 13},
        {".5", 1},    {" 0 ", 0},    {"-0.5", -1},   {"999", 1998}, {"-999", -1998},
        {"6.25", {}}, {"abc", {}},   {"", {}},       {"1000", {}},    {"6.", {}},
        {"-", {}},    {"999.5", {}},    {"6.5.5", {}}, {"0x10", {}},   {"1e2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Komi> k = Komi::parse(c.text);
        ASSERT_EQ(k.has_value(), c.halves.has_value());
        if (k) {
            EXPECT_EQ(k->halves, *c.halves);
        }
    }
    for (auto [halves, text] : {std::pair{13, "6.5"}, std::pair{-1, "-0.5"}, std::pair{0, "0"},
                                std::pair{14, "7"}, std::pair{-15, "-7.5"}})
        EXPECT_EQ(Komi{halves}.text(), text);
}

// A root from elsewhere: the game info takes its fields, keeps every other property of the
// game in order, leaves what belongs to the record or a node, and writes the fields back
// as they were.
TEST(GameInfoProperties, ReadAndWrittenBack) {
    const std::vector<RootProperty> root = {
        {"FF", {"4"}},        {"GM", {"1"}},         {"SZ", {"19"}},       {"GN", {"Final"}},
        {"PB", {"Ann"}},      {"BR", {"3d"}},        {"PW", {"Bob"}},      {"WR", {"2p"}},
        {"KM", {"6.50"}},     {"DT", {"2026-12-22"}}, {"EV", {"Cup"}},     {"RO", {"3"}},
        {"PC", {"Kyoto"}},    {"RU", {"Japanese"}},  {"GC", {"a\nb"}},     {"RE", {"W+Resign"}},
        {"AB", {"dd", "pp"}}, {"TM", {"600"}},       {"C", {"comment"}},   {"PB", {"Other"}},
        {"XX", {"a", "b"}},   {"HA", {"2"}},         {"PL", {"W"}},       {"", {"lower"}},
    };
    GameInfo info = GameInfoFromProperties(root);
    EXPECT_EQ(info.blackName, "Ann");  // the first of two
    EXPECT_EQ(info.blackRank, "3d");
    EXPECT_EQ(info.whiteName, "Bob");
    EXPECT_EQ(info.whiteRank, "2p");
    EXPECT_EQ(info.komi, Komi{13});
    EXPECT_EQ(info.date, "2026-12-22");
    EXPECT_EQ(info.event, "Cup");
    EXPECT_EQ(info.round, "3");
    EXPECT_EQ(info.place, "Kyoto");
    EXPECT_EQ(info.rules, "Japanese");
    EXPECT_EQ(info.comment, "a\nb");
    EXPECT_EQ(info.result.kind, Kind::Resignation);
    EXPECT_EQ(info.result.winner, White);
    const std::vector<RootProperty> others = {{"GN", {"Final"}}, {"TM", {"600"}}, {"XX", {"a", "b"}}};
    EXPECT_EQ(info.others, others);

    const std::vector<RootProperty> written = {
        {"PB", {"Ann"}},   {"BR", {"3d"}},        {"PW", {"Bob"}},   {"WR", {"2p"}},
        {"DT", {"2026-12-22"}}, {"KM", {"6.50"}}, {"EV", {"Cup"}},   {"RO", {"3"}},
        {"PC", {"Kyoto"}}, {"RU", {"Japanese"}},  {"GC", {"a\nb"}},  {"RE", {"W+Resign"}},
        {"GN", {"Final"}}, {"TM", {"600"}},       {"XX", {"a", "b"}},
    };
    EXPECT_EQ(GameInfoProperties(info), written);
    EXPECT_EQ(GameInfoFromProperties(written), info);

    // A changed komi and a new result are written as this program writes them.
    info.komi = Komi{15};
    info.result = GameResult::byScore(180, 181, info.komi);
    const std::vector<RootProperty> changed = GameInfoProperties(info);
    EXPECT_EQ(changed[5], (RootProperty{"KM", {"7.5"}}));
    EXPECT_EQ(changed[11], (RootProperty{"RE", {"W+8.5"}}));
}

// A komi that cannot be read counts as 0 and is written back as it was until it is set;
// empty fields are left out, and a komi of 0 is written only when given.
TEST(GameInfoProperties, UnreadableKomiAndEmptyFields) {
    GameInfo info = GameInfoFromProperties({{"KM", {"?"}}});
    EXPECT_EQ(info.komi, Komi{});
    EXPECT_EQ(GameInfoProperties(info), (std::vector<RootProperty>{{"KM", {"?"}}}));
    info.komi = Komi{1};
    EXPECT_EQ(GameInfoProperties(info), (std::vector<RootProperty>{{"KM", {"0.5"}}}));
    EXPECT_EQ(GameInfoProperties(GameInfo{}), (std::vector<RootProperty>{}));
    GameInfo given = GameInfoFromProperties({{"KM", {"0"}}});
    EXPECT_EQ(GameInfoProperties(given), (std::vector<RootProperty>{{"KM", {"0"}}}));
}

}  // namespace
