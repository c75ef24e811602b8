// Territory and prisoners, as Japanese and Korean rules count: boards drawn as text, and
// the same positions and whole games counted by GNU Go under Japanese rules.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"
#include "game/TerritoryCount.h"

namespace {

StoneBoard boardOf(const GO& g) {
    StoneBoard b{};
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) b[x][y] = g.board[x][y];
    return b;
}

void take(GO& g, const std::vector<std::string>& dead) {
    for (const std::string& name : dead) {
        const Point p = pointAt(name);
        g.board[p.x][p.y] = Empty;
    }
}

struct Case {
    const char* what;
    Rows rows;
    std::vector<std::string> dead;  // taken off in the end phase
    int blackTerritory, whiteTerritory, blackPrisoners, whitePrisoners, sekiPoints;
};

// clang-format off
const Case kCases[] = {
    {"two walls, dame between them",
     {". X . O .",
      ". X . O .",
      ". X . O .",
      ". X . O .",
      ". X . O ."},
     {}, 5, 5, 0, 0, 0},
    {"a dead White stone in Black's area is a prisoner and its point territory",
     {". X . O .",
      ". X . O .",
      "O X . O .",
      ". X . O .",
      ". X . O ."},
     {"A3"}, 5, 5, 1, 0, 0},
    {"dead stones of both sides",
     {". X . O .",
      ". X . O X",
      "O X . O .",
      ". X . O .",
      ". X . O ."},
     {"A3", "E2"}, 5, 5, 1, 1, 0},
    // Black's corner chain and White's beside it share B1 (the second point of the
    // first row): each has one eye and that liberty, and neither may fill it.
    {"seki: the shared liberty and the eyes of the chains in seki give no points",
     {". X . O . O X . .",
      "X X X O O O X . .",
      "O O O X X X X . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . ."},
     {}, 36, 12, 0, 0, 2},
    // No eyes: the chains on columns B and D share C1 and C2, which neither may fill.
    {"seki without eyes: the shared points are nobody's, the walls' areas count",
     {"O X . O X . . . .",
      "O X . O X . . . .",
      "O X X O X . . . .",
      "O O O X X . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . .",
      ". . O X . . . . ."},
     {}, 41, 10, 0, 0, 0},
    {"an empty board is nobody's",
     {". . .",
      ". . .",
      ". . ."},
     {}, 0, 0, 0, 0, 0},
};
// clang-format on

TEST(CountTerritory, CountsSurroundedPointsPrisonersAndNoPointsInSeki) {
    for (const Case& c : kCases) {
        GO g(9, 0);
        setPosition(g, c.rows);
        const StoneBoard played = boardOf(g);
        take(g, c.dead);
        const GO before = g;
        const TerritoryCount count = CountTerritory(g, played);
        EXPECT_EQ(count.blackTerritory, c.blackTerritory) << c.what << boardText(g);
        EXPECT_EQ(count.whiteTerritory, c.whiteTerritory) << c.what << boardText(g);
        EXPECT_EQ(count.blackPrisoners, c.blackPrisoners) << c.what;
        EXPECT_EQ(count.whitePrisoners, c.whitePrisoners) << c.what;
        EXPECT_EQ(count.sekiPoints, c.sekiPoints) << c.what;
        EXPECT_EQ(observableDifference(before, g), "") << c.what;
    }
}

// Captures made in play count as prisoners up to the shown step only, whoever captured.
TEST(CountTerritory, CapturesInPlayArePrisonersOfTheCapturer) {
    GO g(5, 0);
    // Black takes the White stone on B1 at step 5.
    for (const char* move : {"A1", "B1", "B2", "D5", "C1", "C5", "E1", "E5", "D1", "E4", "A5", "D4"}) {
        const Point p = pointAt(move);
        g.PlayAt(p.x, p.y);
    }
    ASSERT_EQ(g.board[1][0], Empty) << boardText(g);
    const StoneBoard start{};
    TerritoryCount count = CountTerritory(g, PlayedBoard(g, start));
    EXPECT_EQ(count.blackPrisoners, 1);
    EXPECT_EQ(count.whitePrisoners, 0);
    // The board play left is the board itself while nothing was taken off by hand.
    EXPECT_EQ(PlayedBoard(g, start), boardOf(g));
    while (g.step > 4) g.StepBack();
    count = CountTerritory(g, PlayedBoard(g, start));
    EXPECT_EQ(count.blackPrisoners, 0);
    EXPECT_EQ(PlayedBoard(g, start), boardOf(g)) << boardText(g);
}

TEST(Rules, ReadFromTheRuValue) {
    EXPECT_EQ(RulesFromText(""), Rules::Chinese);
    EXPECT_EQ(RulesFromText("Chinese"), Rules::Chinese);
    EXPECT_EQ(RulesFromText("AGA"), Rules::Chinese);
    EXPECT_EQ(RulesFromText("Japanese"), Rules::Japanese);
    EXPECT_EQ(RulesFromText("japanese"), Rules::Japanese);
    EXPECT_EQ(RulesFromText("JP"), Rules::Japanese);
    EXPECT_EQ(RulesFromText("日本ルール"), Rules::Japanese);
    EXPECT_EQ(RulesFromText("Korean"), Rules::Korean);
    EXPECT_EQ(RulesFromText("한국"), Rules::Korean);
    for (Rules r : {Rules::Chinese, Rules::Japanese, Rules::Korean})
        EXPECT_EQ(RulesFromText(RulesText(r)), r);
}

// ---------------------------------------------------------------- against GNU Go

const char* const kGnuGo = "/usr/games/gnugo";

// GNU Go over GTP on two pipes, one command and answer at a time.
class GnuGo {
public:
    explicit GnuGo(std::vector<std::string> args) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(kGnuGo)};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(kGnuGo, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
    }
    ~GnuGo() {
        if (to_) {
            std::fputs("quit\n", to_);
            std::fclose(to_);
        }
        if (from_) std::fclose(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool running() const { return to_ && from_; }
    // The answer without its "= ", or "?" and the reason.
    std::string ask(const std::string& command) {
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
        std::string answer;
        char line[4096];
        while (std::fgets(line, sizeof line, from_)) {
            if (line[0] == '\n') break;
            answer += line;
        }
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' ')) answer.pop_back();
        return answer.rfind("= ", 0) == 0 ? answer.substr(2) : answer == "=" ? "" : answer;
    }

private:
    pid_t pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

std::string gtpName(int x, int y, int size) {
    return std::string(1, "ABCDEFGHJKLMNOPQRST"[x]) + std::to_string(size - y);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// GNU Go's "B+3.5", "W+2.0", "0" as Black's margin.
double margin(const std::string& score) {
    if (score == "0") return 0;
    const double value = std::stod(score.substr(2));
    return score[0] == 'B' ? value : -value;
}

// Takes off what GNU Go calls dead, counts territory, and gives Black's margin.
double countAsPebbler(GO& g, GnuGo& engine, const StoneBoard& played, double komi,
                      std::string* dead) {
    *dead = engine.ask("final_status_list dead");
    for (const std::string& v : words(*dead)) {
        const int x = v[0] - 'A' - (v[0] > 'I' ? 1 : 0);
        const int y = g.size - std::stoi(v.substr(1));
        g.board[x][y] = Empty;
    }
    const TerritoryCount c = CountTerritory(g, played);
    return c.blackScore() - c.whiteScore() - komi;
}

bool haveGnuGo() { return ::access(kGnuGo, X_OK) == 0; }

// Positions set stone by stone (no captures), with dead stones and a seki, counted alike.
TEST(CountTerritoryAgainstGnuGo, SamePositionsSameScore) {
    if (!haveGnuGo()) GTEST_FAIL() << kGnuGo << " is missing: run scripts/setup.sh test";
    // clang-format off
    const Rows positions[] = {
        {". . . X O . . . .",
         ". . . X O . . O .",
         ". O . X O . . . .",
         ". . . X O . . . .",
         ". . . X O . . . .",
         ". . . X O . . . .",
         ". . . X O . X . .",
         ". . . X O . . . .",
         ". . . X O . . . ."},
        {". X . O . O X . .",
         "X X X O O O X . .",
         "O O O X X X X . .",
         ". . O X . . . . .",
         ". . O X . . . O .",
         ". . O X . . . . .",
         "X . O X . . . . .",
         ". . O X . . . . .",
         ". . O X . . . . ."},
        {"O X . O X . . . .",
         "O X . O X . . . .",
         "O X X O X . . . .",
         "O O O X X . . . .",
         ". . O X . . . . .",
         ". . O X . . . . .",
         ". . O X . . . . .",
         ". . O X . . . . .",
         ". . O X . . . . ."},
    };
    // clang-format on
    for (const Rows& rows : positions) {
        // At its lowest level GNU Go misjudges the seki by a point: its own level here.
        GnuGo engine({"--mode", "gtp", "--japanese-rules"});
        ASSERT_TRUE(engine.running());
        GO g(9, 0);
        setPosition(g, rows);
        engine.ask("boardsize 9");
        engine.ask("clear_board");
        engine.ask("komi 0.5");
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                if (g.board[x][y] == Empty) continue;
                const char* colour = g.board[x][y] == Black ? "b " : "w ";
                ASSERT_EQ(engine.ask(std::string("play ") + colour + gtpName(x, y, 9)), "");
            }
        const std::string score = engine.ask("final_score");
        const StoneBoard played = boardOf(g);
        std::string dead;
        const double ours = countAsPebbler(g, engine, played, 0.5, &dead);
        EXPECT_EQ(ours, margin(score)) << "GNU Go: " << score << ", dead: " << dead << boardText(g);
    }
}

// Whole games GNU Go plays against itself, captures and all, replayed move by move.
TEST(CountTerritoryAgainstGnuGo, FinishedGamesSameScore) {
    if (!haveGnuGo()) GTEST_FAIL() << kGnuGo << " is missing: run scripts/setup.sh test";
    int capturedInPlay = 0;
    for (const char* seed : {"1", "7", "23"}) {
        GnuGo engine({"--mode", "gtp", "--japanese-rules", "--level", "1", "--seed", seed});
        ASSERT_TRUE(engine.running());
        engine.ask("boardsize 9");
        engine.ask("clear_board");
        engine.ask("komi 6.5");
        GO g(9, 0);
        int passes = 0;
        for (int i = 0; i < 300 && passes < 2; ++i) {
            const std::string move = engine.ask(g.toMove == Black ? "genmove b" : "genmove w");
            if (move == "PASS" || move == "pass") {
                ++passes;
                g.Pass();
                continue;
            }
            passes = 0;
            const int x = move[0] - 'A' - (move[0] > 'I' ? 1 : 0);
            const int y = 9 - std::stoi(move.substr(1));
            const std::int32_t before = g.step;
            g.PlayAt(x, y);
            ASSERT_EQ(g.step, before + 1) << "seed " << seed << ": refused " << move;
        }
        ASSERT_EQ(passes, 2) << "seed " << seed;
        const std::string score = engine.ask("final_score");
        const StoneBoard played = PlayedBoard(g, StoneBoard{});
        const TerritoryCount beforeTheEnd = CountTerritory(g, played);
        capturedInPlay += beforeTheEnd.blackPrisoners + beforeTheEnd.whitePrisoners;
        const std::string captures = engine.ask("captures black") + "/" + engine.ask("captures white");
        std::string dead;
        const double ours = countAsPebbler(g, engine, played, 6.5, &dead);
        EXPECT_EQ(ours, margin(score)) << "seed " << seed << ", GNU Go: " << score
                                       << ", captures b/w " << captures << ", dead: " << dead
                                       << boardText(g);
    }
    EXPECT_GT(capturedInPlay, 0) << "the games should take stones in play";
}

}  // namespace
