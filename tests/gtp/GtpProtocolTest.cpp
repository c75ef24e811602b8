// Vertices, the engine's answers and a game's position as GTP commands.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/game/support/GameTestSupport.h"
#include "gtp/GtpProtocol.h"

namespace {

BoardCells emptyCells() { return BoardCells{}; }

// Plays the commands on a record of our own as an engine would: boardsize starts an empty
// board, "play C V" plays for colour C whoever is to move (a pass included). Returns the
// board reached, or a note of the first command that was refused.
std::string engineBoard(const std::vector<std::string>& commands) {
    GO g(19, 0);
    for (const std::string& command : commands) {
        std::istringstream words(command);
        std::string verb, colour, vertex;
        words >> verb >> colour >> vertex;
        if (verb == "boardsize") {
            g.NewGame(std::stoi(colour), 0);
        } else if (verb == "play") {
            const Stone c = colour == "B" ? Black : White;
            if (g.toMove != c) std::swap(g.toMove, g.opponent);
            g.playing = 1;
            const std::optional<GtpMove> m = ParseGtpMove(vertex, g.size);
            if (!m) return "unreadable: " + command;
            if (m->kind == GtpMove::Pass) {
                g.Pass();
                continue;
            }
            g.PlayAt(m->x, m->y);
            if (g.board[m->x][m->y] != c) return "refused: " + command;
        }
    }
    return boardText(g);
}

}  // namespace

// Pebbler names rows from the top, GTP from the bottom; both skip the letter I.
TEST(GtpVertex, MapsEveryCornerAndTheSkippedLetter) {
    struct Case {
        int x, y, size;
        const char* vertex;
    } cases[] = {{0, 0, 19, "A19"}, {0, 18, 19, "A1"}, {18, 0, 19, "T19"}, {18, 18, 19, "T1"},
                 {7, 3, 19, "H16"}, {8, 3, 19, "J16"}, {3, 15, 19, "D4"},  {0, 0, 9, "A9"},
                 {8, 8, 9, "J1"},   {2, 2, 9, "C7"},   {4, 4, 9, "E5"},    {0, 0, 1, "A1"},
                 {2, 0, 3, "C3"},   {12, 0, 13, "N13"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GtpVertex(c.x, c.y, c.size), c.vertex) << c.x << "," << c.y << "/" << c.size;
        const std::optional<GtpMove> m = ParseGtpMove(c.vertex, c.size);
        ASSERT_TRUE(m && m->kind == GtpMove::Point) << c.vertex;
        EXPECT_EQ(m->x, c.x) << c.vertex;
        EXPECT_EQ(m->y, c.y) << c.vertex;
    }
}

// What an engine may answer for a move, and what is no point of the board.
TEST(GtpVertex, ReadsMovesAndRefusesWhatIsOffTheBoard) {
    struct Case {
        const char* text;
        int size;
        int kind;  // -1: refused
        int x, y;
    } cases[] = {{"j1", 9, GtpMove::Point, 8, 8},
                 {" E5 ", 9, GtpMove::Point, 4, 4},
                 {"PASS", 9, GtpMove::Pass, -1, -1},
                 {"pass", 19, GtpMove::Pass, -1, -1},
                 {"Resign", 9, GtpMove::Resign, -1, -1},
                 {"I5", 19, -1, 0, 0},
                 {"A0", 9, -1, 0, 0},
                 {"A10", 9, -1, 0, 0},
                 {"K1", 9, -1, 0, 0},
                 {"T20", 19, -1, 0, 0},
                 {"", 9, -1, 0, 0},
                 {"A", 9, -1, 0, 0},
                 {"A1x", 9, -1, 0, 0},
                 {"11", 9, -1, 0, 0},
                 {"A-1", 9, -1, 0, 0},
                 {"A100", 19, -1, 0, 0}};
    for (const Case& c : cases) {
        const std::optional<GtpMove> m = ParseGtpMove(c.text, c.size);
        if (c.kind < 0) {
            EXPECT_FALSE(m.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->kind, c.kind) << c.text;
        EXPECT_EQ(m->x, c.x) << c.text;
        EXPECT_EQ(m->y, c.y) << c.text;
    }
    const auto dead = ParseGtpVertexList("B7\nH3 c1", 9);
    ASSERT_TRUE(dead.has_value());
    ASSERT_EQ(dead->size(), 3u);
    EXPECT_EQ((*dead)[0].x, 1);
    EXPECT_EQ((*dead)[0].y, 2);
    EXPECT_EQ((*dead)[1].x, 7);
    EXPECT_EQ((*dead)[1].y, 6);
    EXPECT_EQ((*dead)[2].y, 8);
    EXPECT_TRUE(ParseGtpVertexList("", 9)->empty());
    EXPECT_FALSE(ParseGtpVertexList("B7 pass", 9).has_value());
    EXPECT_FALSE(ParseGtpVertexList("B7 Z9", 9).has_value());
    EXPECT_EQ(GtpNumber(0), "0");
    EXPECT_EQ(GtpNumber(6.5), "6.5");
    EXPECT_EQ(GtpNumber(-3), "-3");
}

// Answers split anywhere, several in one piece, ids, refusals, several lines, CR LF.
TEST(GtpReplyReader, SplitsOutputIntoAnswers) {
    const std::string output =
        "= 2\n\n=12 GNU Go\n\n? unknown command\n\n= B7\nH3\n\n\n=\n\n= a\tb\r\n\r\n";
    for (std::size_t piece : {output.size(), std::size_t(1), std::size_t(5)}) {
        GtpReplyReader reader;
        std::vector<GtpReply> replies;
        for (std::size_t i = 0; i < output.size(); i += piece) {
            reader.feed(std::string_view(output).substr(i, piece));
            while (std::optional<GtpReply> r = reader.next()) replies.push_back(*r);
        }
        EXPECT_FALSE(reader.garbage());
        ASSERT_EQ(replies.size(), 6u) << "pieces of " << piece;
        const std::pair<bool, const char*> expected[] = {
            {true, "2"},      {true, "GNU Go"}, {false, "unknown command"},
            {true, "B7\nH3"}, {true, ""},       {true, "a b"}};
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(replies[k].success, expected[k].first) << k;
            EXPECT_EQ(replies[k].text, expected[k].second) << k;
        }
    }
    // An answer is complete only at its empty line.
    GtpReplyReader reader;
    reader.feed("= C3\n");
    EXPECT_FALSE(reader.next().has_value());
    reader.feed("\n");
    EXPECT_EQ(reader.next()->text, "C3");
}

// A line that starts no answer is garbage, and nothing after it is trusted.
TEST(GtpReplyReader, GarbageStopsReading) {
    GtpReplyReader reader;
    reader.feed("= 2\n\nGNU Go crashed, sorry\n= 3\n\n");
    EXPECT_TRUE(reader.garbage());
    EXPECT_EQ(reader.garbageLine(), "GNU Go crashed, sorry");
    EXPECT_EQ(reader.next()->text, "2");
    EXPECT_FALSE(reader.next().has_value());
    reader.clear();
    EXPECT_FALSE(reader.garbage());
}

// An engine's own lines before its first answer are banner lines, kept apart; once it has
// answered, such a line is garbage again.
TEST(GtpReplyReader, BannerBeforeTheFirstAnswerIsKeptApart) {
    GtpReplyReader reader;
    reader.feed("MyEngine 1.0\r\nloading network... done\n\n= 2\n\n");
    EXPECT_FALSE(reader.garbage());
    EXPECT_EQ(reader.takeBanner(),
              (std::vector<std::string>{"MyEngine 1.0", "loading network... done"}));
    EXPECT_TRUE(reader.takeBanner().empty());
    EXPECT_EQ(reader.next()->text, "2");
    reader.feed("ready\n");
    EXPECT_TRUE(reader.garbage());
    EXPECT_EQ(reader.garbageLine(), "ready");
    EXPECT_TRUE(reader.takeBanner().empty());
}

// Moves, a capture and a pass after the stones of the start, as the engine must replay
// them; stepping back leaves out the undone steps.
TEST(GtpPosition, SendsStartStonesThenTheMoves) {
    GO g(9, 0);
    BoardCells start = emptyCells();
    start[4][4] = Black;  // E5, stood before the first move
    g.board[4][4] = Black;
    g.toMove = White;
    g.opponent = Black;
    for (auto [x, y] : {std::pair{0, 1}, {0, 0}, {1, 1}}) g.PlayAt(x, y);  // A2 A1 B2
    g.Pass();                                                              // White passes
    g.PlayAt(1, 0);                                                        // White B1 takes A1
    EXPECT_EQ(g.board[0][0], Empty);
    const std::vector<std::string> expected = {"boardsize 9", "clear_board", "komi 6.5",
                                               "play B E5",   "play W A8",   "play B A9",
                                               "play W B8",   "play B pass", "play W B9"};
    // A2 is GTP A8 on 9 lines, and White moved first here.
    EXPECT_EQ(GtpPositionCommands(g, start, 6.5), expected);
    EXPECT_EQ(engineBoard(GtpPositionCommands(g, start, 6.5)), boardText(g));

    g.StepBack();
    g.StepBack();
    EXPECT_EQ(GtpPositionCommands(g, start, 6.5),
              std::vector<std::string>(expected.begin(), expected.end() - 2));
    EXPECT_EQ(PlayerToMoveAt(g, 0), White);
    EXPECT_EQ(PlayerToMoveAt(g, g.step), g.toMove);
}

// Hand edits of the end phase and the count's fills leave moves that no longer lead to the
// board: the board as it stands is set up instead, and the engine reaches it.
TEST(GtpPosition, SetsUpTheBoardWhenMovesNoLongerLeadToIt) {
    GO g(9, 0);
    for (auto [x, y] : {std::pair{2, 2}, {6, 6}, {2, 6}, {6, 2}}) g.PlayAt(x, y);
    g.board[6][6] = Empty;  // a Kill click
    const std::vector<std::string> commands = GtpPositionCommands(g, emptyCells(), 0);
    EXPECT_EQ(commands, GtpBoardCommands(g, 0));
    EXPECT_EQ(commands, (std::vector<std::string>{"boardsize 9", "clear_board", "komi 0",
                                                  "play B C7", "play B C3", "play W G7"}));
    EXPECT_EQ(engineBoard(commands), boardText(g));
    g.CountArea();
    EXPECT_EQ(engineBoard(GtpPositionCommands(g, emptyCells(), 0)), boardText(g));
}

// Stones set up after the first move, and a move played over a stone as a record had it,
// are no moves to replay: the engine gets the board; stepped back before them, the moves.
TEST(GtpPosition, SetUpStonesAndRecordedMovesGiveTheBoard) {
    GO g(9, 0);
    g.PlayAt(2, 2);
    g.SetUp({{4, 4, White}, {2, 2, Empty}});
    g.PlayAt(6, 6);
    EXPECT_EQ(GtpPositionCommands(g, emptyCells(), 0), GtpBoardCommands(g, 0));
    EXPECT_EQ(engineBoard(GtpPositionCommands(g, emptyCells(), 0)), boardText(g));
    g.StepBack();
    g.StepBack();
    EXPECT_EQ(GtpPositionCommands(g, emptyCells(), 0),
              (std::vector<std::string>{"boardsize 9", "clear_board", "komi 0", "play B C7"}));

    GO taken(9, 0);
    taken.PlayAt(2, 2);
    ASSERT_EQ(taken.PlayRecorded(2, 2), GO::Recorded::TakenPoint);
    EXPECT_EQ(GtpPositionCommands(taken, emptyCells(), 0), GtpBoardCommands(taken, 0));
    EXPECT_EQ(engineBoard(GtpPositionCommands(taken, emptyCells(), 0)), boardText(taken));
}

// A long game with captures and kos, at every tenth step back from its end: the moves lead
// the engine to the board shown.
TEST(GtpPosition, SeededGameReachesEveryShownBoard) {
    GO g(19, 0);
    for (const Click& c : seededGame(kReplaySeed, kReplayMoves)) {
        if (c.isPass())
            g.Pass();
        else
            g.PlayAt(c.x, c.y);
    }
    const BoardCells start = emptyCells();
    while (true) {
        if (g.step % 10 == 0) {
            const std::vector<std::string> commands = GtpPositionCommands(g, start, 0);
            EXPECT_EQ(engineBoard(commands), boardText(g)) << "step " << g.step;
            // One command per step after the preamble: the record was played straight on.
            EXPECT_EQ(commands.size(), std::size_t(3 + g.step)) << "step " << g.step;
        }
        if (g.step == 0) break;
        g.StepBack();
    }
}

// Each limit as the engine is told it at the start, and its clock before a move: main
// time, a byo-yomi period (one stone due), a Canadian block with its moves still due, a
// Fischer bank; seconds rounded down, never below 0, and never 0 while time is left.
TEST(GtpClock, TimeSettingsAndTimeLeftUnderEachLimit) {
    struct Case {
        TimeControl control;
        std::vector<std::string> settings;
        SideTime time;
        std::optional<std::string> left;
    } cases[] = {
        {TimeControl{}, {"time_settings 0 1 0"}, SideTime{}, std::nullopt},
        {TimeControl::absolute(3000), {"time_settings 300 0 0"}, SideTime{2839}, "time_left W 283 0"},
        {TimeControl::byoYomi(600, 5, 300),
         {"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"},
         SideTime{125, true, 3}, "time_left W 12 1"},
        {TimeControl::byoYomi(600, 5, 300),
         {"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"},
         SideTime{599}, "time_left W 59 0"},
        {TimeControl::canadian(0, 25, 3000),
         {"kgs-time_settings canadian 0 300 25", "time_settings 0 300 25"},
         SideTime{1999, true, 0, 7}, "time_left W 199 7"},
        {TimeControl::fischer(1200, 50), {"time_settings 120 0 0"}, SideTime{1255},
         "time_left W 125 0"},
        {TimeControl::absolute(3000), {"time_settings 300 0 0"}, SideTime{-4, false, 0, 0, true},
         "time_left W 0 0"},
        // The last second of a stage: never 0 while time is left, which an engine takes for
        // a lost game; the last of main time before periods tells the period it enters.
        {TimeControl::absolute(3000), {"time_settings 300 0 0"}, SideTime{9}, "time_left W 1 0"},
        {TimeControl::fischer(1200, 50), {"time_settings 120 0 0"}, SideTime{3},
         "time_left W 1 0"},
        {TimeControl::byoYomi(600, 5, 300),
         {"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"}, SideTime{7},
         "time_left W 30 1"},
        {TimeControl::byoYomi(600, 5, 300),
         {"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"}, SideTime{4, true, 2},
         "time_left W 1 1"},
        {TimeControl::canadian(600, 25, 3000),
         {"kgs-time_settings canadian 60 300 25", "time_settings 60 300 25"}, SideTime{1},
         "time_left W 300 25"},
        {TimeControl::canadian(600, 25, 3000),
         {"kgs-time_settings canadian 60 300 25", "time_settings 60 300 25"}, SideTime{10},
         "time_left W 1 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GtpTimeSettings(c.control), c.settings) << c.settings.front();
        EXPECT_EQ(GtpTimeLeft(c.control, White, c.time), c.left) << c.settings.front();
    }
    EXPECT_EQ(GtpTimeLeft(TimeControl::absolute(100), Black, SideTime{100}), "time_left B 10 0");
}
