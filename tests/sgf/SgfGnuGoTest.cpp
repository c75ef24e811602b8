// GNU Go, an independent SGF reader and writer, must see exactly Pebbler's stones in Pebbler's
// files, and Pebbler exactly GNU Go's in GNU Go's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

const char* const kGnuGo = "/usr/games/gnugo";

// The GTP responses to `commands`, one string per command ("= ..." or "? ...").
std::vector<std::string> AskGnuGo(const std::string& dir,
                                  const std::vector<std::string>& commands) {
    const std::string in = dir + "/commands.gtp";
    {
        std::ofstream out(in);
        for (const std::string& c : commands) out << c << "\n";
        out << "quit\n";
    }
    const std::string command = std::string(kGnuGo) + " --mode gtp < '" + in + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    ::pclose(pipe);
    // Each response ends with an empty line.
    std::vector<std::string> responses;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find("\n\n", start)) != std::string::npos; start = end + 2)
        responses.push_back(output.substr(start, end - start));
    return responses;
}

// GTP names a point by a column letter, skipping I, and a row counted from the bottom.
std::string GtpName(int x, int y, int size) {
    return std::string(1, "ABCDEFGHJKLMNOPQRST"[x]) + std::to_string(size - y);
}

std::set<std::string> StonesOf(const GO& g, Stone colour) {
    std::set<std::string> names;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y)
            if (g.board[x][y] == colour) names.insert(GtpName(x, y, g.size));
    return names;
}

std::set<std::string> Words(const std::string& response) {
    std::istringstream in(response.substr(1));
    std::set<std::string> words;
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

void ExpectGnuGoSeesTheSameStones(const GO& g, const std::string& dir, const std::string& name) {
    const std::string file = dir + "/" + name + ".sgf";
    SgfWriteInfo info;
    info.blackName = "Ann";
    info.whiteName = "Bob";
    info.date = "2026-12-22";
    {
        std::ofstream out(file, std::ios::binary);
        out << FormatSgf(g, info);
    }
    const auto responses =
        AskGnuGo(dir, {"loadsgf " + file, "list_stones black", "list_stones white"});
    ASSERT_GE(responses.size(), 3u) << name;
    ASSERT_EQ(responses[0].substr(0, 1), "=") << name << ": " << responses[0];
    ASSERT_EQ(responses[1].substr(0, 1), "=") << responses[1];
    ASSERT_EQ(responses[2].substr(0, 1), "=") << responses[2];
    EXPECT_EQ(Words(responses[1]), StonesOf(g, Black)) << name << "\n" << Diagram(g);
    EXPECT_EQ(Words(responses[2]), StonesOf(g, White)) << name << "\n" << Diagram(g);
    // loadsgf answers with the colour to move.
    EXPECT_EQ(responses[0], g.toMove == Black ? "= black" : "= white") << name;
}

TEST(SgfGnuGo, SeesPebblersStones) {
    if (::access(kGnuGo, X_OK) != 0) GTEST_SKIP() << kGnuGo << " is not installed";
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());

    // Handicap, a handicap stone captured, a ko, two stones taken at once, passes.
    GO hand(19, 3);
    ASSERT_TRUE(
        Play(hand, "ca ba db ab cc bc pd cb bb qc qd cb cd -- ed jk dc jl de ra sa rb sb sc"));
    ASSERT_EQ(hand.blackCaptured, 2);
    ASSERT_EQ(hand.whiteCaptured, 3);
    ExpectGnuGoSeesTheSameStones(hand, dir.path(), "hand");

    struct Case {
        int size, handicap, steps;
        std::uint32_t seed;
    };
    for (const Case& c : {Case{9, 0, 300, 1}, Case{9, 0, 300, 2}, Case{13, 0, 400, 3},
                          Case{19, 4, 500, 4}, Case{19, 9, 700, 5}}) {
        const GO g = RandomGame(c.seed, c.size, c.handicap, c.steps);
        ASSERT_GT(g.blackCaptured + g.whiteCaptured, 0) << "seed " << c.seed;
        ExpectGnuGoSeesTheSameStones(g, dir.path(), "random" + std::to_string(c.seed));
    }
}

// A counted game with komi 6.5, names in other scripts and a result: GNU Go reads the
// file, its stones and its komi.
TEST(SgfGnuGo, ReadsKomiAndResult) {
    if (::access(kGnuGo, X_OK) != 0) GTEST_SKIP() << kGnuGo << " is not installed";
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    GO g(9, 0);
    ASSERT_TRUE(Play(g, "cc gg cg gc ee -- --"));
    g.CountArea();
    SgfWriteInfo info;
    info.blackName = "柯洁";
    info.whiteName = "이세돌";
    info.komi = Komi{13};
    info.counted = true;
    info.event = "Cup ] final";
    const std::string file = dir.path() + "/komi.sgf";
    {
        std::ofstream out(file, std::ios::binary);
        out << FormatSgf(g, info);
    }
    const auto responses = AskGnuGo(dir.path(), {"loadsgf " + file, "get_komi", "list_stones black",
                                                 "list_stones white"});
    ASSERT_GE(responses.size(), 4u);
    EXPECT_EQ(responses[0].substr(0, 1), "=") << responses[0];
    EXPECT_EQ(Words(responses[1]), std::set<std::string>{"6.5"}) << responses[1];
    EXPECT_EQ(Words(responses[2]), StonesOf(g, Black)) << Diagram(g);
    EXPECT_EQ(Words(responses[3]), StonesOf(g, White)) << Diagram(g);
}

// GNU Go plays a game against itself and records it; Pebbler opens the file, sees the
// stones GNU Go sees, and steps back to the empty board and forward again.
TEST(SgfGnuGo, PebblerOpensGamesGnuGoRecorded) {
    if (::access(kGnuGo, X_OK) != 0) GTEST_SKIP() << kGnuGo << " is not installed";
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const std::string file = dir.path() + "/gnugo" + std::to_string(seed) + ".sgf";
        const std::string command = std::string(kGnuGo) + " --boardsize 9 --level 0 --seed " +
                                    std::to_string(seed) + " --benchmark 60 -o '" + file +
                                    "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        GO g(19, 0);
        SgfReadInfo info;
        const FileResult r = ReadSgf(file, g, info);
        ASSERT_TRUE(r.ok) << r.message;
        ASSERT_GT(g.step, 20);
        const auto responses =
            AskGnuGo(dir.path(), {"loadsgf " + file, "list_stones black", "list_stones white"});
        ASSERT_GE(responses.size(), 3u);
        EXPECT_EQ(Words(responses[1]), StonesOf(g, Black)) << Diagram(g);
        EXPECT_EQ(Words(responses[2]), StonesOf(g, White)) << Diagram(g);

        const GO end = g;
        while (g.step > 0) g.StepBack();
        EXPECT_EQ(Diagram(g), Diagram(GO(9, 0)));
        while (g.step < g.lastStep) g.StepForward();
        EXPECT_TRUE(SameGame(g, end));
    }
}

}  // namespace
