/*
 * Helpers that build Go positions and games for the SGF tests and compare them. Games come from
 * moves written as text, from a picture of the board or from a seeded random player, all acting
 * directly on a GO. Two comparisons then judge a copy: one by what play and stepping need, the
 * other down to scratch arrays and clock times. Play and the comparisons return an
 * AssertionResult, so a failing test prints the move or the field at fault. Nothing is shared
 * between calls except the GO passed in.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "files/Sgf.h"

namespace sgftest {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string of
        // our own.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pebbler-sgf-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error_code overload reports a failed removal through its argument, so a file system
    // error does not throw out of the destructor.
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    // Stays empty when the folder could not be made, and then the destructor has nothing to
    // remove.
    std::string path_;
};

// Counts from 'a' as 0, so "cb" is x 2, y 1. The point must have two characters; neither length
// nor range is checked.
inline int X(std::string_view p) { return p[0] - 'a'; }
inline int Y(std::string_view p) { return p[1] - 'a'; }

// Plays moves written as SGF points ("dd"), "--" being a pass; each must be accepted.
inline ::testing::AssertionResult Play(GO& g, std::string_view moves) {
    std::istringstream in{std::string(moves)};
    std::string m;
    while (in >> m) {
        // A refused move leaves the step as it was, so acceptance is read from the step growing by
        // exactly one. Moves made before a refused one stay in the game.
        const std::int32_t before = g.step;
        if (m == "--")
            g.Pass();
        else
            g.PlayAt(X(m), Y(m));
        if (g.step != before + 1)
            return ::testing::AssertionFailure() << "move " << m << " was refused";
    }
    return ::testing::AssertionSuccess();
}

inline char Cell(Stone s) { return s == Black ? 'X' : s == White ? 'O' : '.'; }

// The board as rows from the top: "X" Black, "O" White, "." empty.
inline std::string Diagram(const SgfBoard& b, int size) {
    std::string out;
    // The board is indexed column first, so the row has to be the outer loop for the text to come
    // out line by line. With size 5 each line is five cells, four blanks and a newline.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            out += Cell(b[x][y]);
            out += x + 1 < size ? " " : "\n";
        }
    }
    return out;
}

inline SgfBoard BoardOf(const GO& g) {
    SgfBoard b{};
    // Copies the full array whatever the game's size; the size matters only when the diagram is
    // drawn.
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) b[x][y] = g.board[x][y];
    return b;
}

inline std::string Diagram(const GO& g) { return Diagram(BoardOf(g), g.size); }

// Sets the stones of rows like ". X O ." (top row first) directly, as setup stones.
inline void SetStones(GO& g, std::initializer_list<std::string_view> rows) {
    // Only the board changes: no step is counted and no history entry is made. Points the rows do
    // not cover keep what they held.
    int y = 0;
    for (std::string_view row : rows) {
        int x = 0;
        for (char c : row) {
            // Blanks do not advance x, so in ". X O ." the X lands on x 1 and the O on x 2.
            if (c == ' ') continue;
            g.board[x][y] = c == 'X' ? Black : c == 'O' ? White : Empty;
            ++x;
        }
        ++y;
    }
}

// The game as a player sees it and as stepping uses it: everything but the scratch fields,
// the capture totals and the areas, compared inside the board size.
inline ::testing::AssertionResult SameGame(const GO& a, const GO& b) {
    auto differ = [](const char* what, auto x, auto y) {
        // The unary plus promotes narrow integers to int, so they print as numbers and not as
        // characters.
        return ::testing::AssertionFailure() << what << ": " << +x << " against " << +y;
    };
    // Has to come first, because the loops below use the size of a for both games.
    if (a.size != b.size) return differ("size", a.size, b.size);
    if (a.step != b.step) return differ("step", a.step, b.step);
    if (a.lastStep != b.lastStep) return differ("lastStep", a.lastStep, b.lastStep);
    if (a.passes != b.passes) return differ("passes", a.passes, b.passes);
    if (a.playing != b.playing) return differ("playing", a.playing, b.playing);
    if (a.toMove != b.toMove) return differ("toMove", a.toMove, b.toMove);
    if (a.opponent != b.opponent) return differ("opponent", a.opponent, b.opponent);
    // Both coordinates are packed into one number for the message: x 3, y 15 shows as 315.
    if (a.lastX != b.lastX || a.lastY != b.lastY)
        return differ("lastX", a.lastX * 100 + a.lastY, b.lastX * 100 + b.lastY);
    if (a.koBlackX != b.koBlackX || a.koBlackY != b.koBlackY)
        return differ("koBlackX", a.koBlackX, b.koBlackX);
    if (a.koWhiteX != b.koWhiteX || a.koWhiteY != b.koWhiteY)
        return differ("koWhiteX", a.koWhiteX, b.koWhiteX);
    if (a.clock.side != b.clock.side) return differ("clock.side", a.clock.side, b.clock.side);
    if (a.clock.running != b.clock.running)
        return differ("clock.running", a.clock.running, b.clock.running);
    if (Diagram(a) != Diagram(b))
        return ::testing::AssertionFailure() << "boards differ:\n"
                                             << Diagram(a) << "against\n"
                                             << Diagram(b);
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y) {
            const auto& ha = a.history[x][y];
            const auto& hb = b.history[x][y];
            // Unequal lengths make this false before the loop starts, so hb is not indexed past
            // its end.
            bool same = ha.size() == hb.size();
            for (std::size_t i = 0; same && i < ha.size(); ++i)
                same = ha[i].step == hb[i].step && ha[i].removed == hb[i].removed &&
                       ha[i].stone == hb[i].stone && ha[i].over == hb[i].over &&
                       ha[i].setup == hb[i].setup;
            if (!same)
                return ::testing::AssertionFailure()
                       << "histories differ at (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
}

// Every field, the scratch and whatever lies outside the board size included.
inline ::testing::AssertionResult SameRecord(const GO& a, const GO& b) {
    // Compares the whole arrays as raw bytes, so a difference on points beyond the played size
    // counts too.
    if (std::memcmp(a.board, b.board, sizeof a.board) != 0)
        return ::testing::AssertionFailure() << "board";
    if (std::memcmp(a.marks, b.marks, sizeof a.marks) != 0)
        return ::testing::AssertionFailure() << "marks";
    if (std::memcmp(a.groupLiberties, b.groupLiberties, sizeof a.groupLiberties) != 0)
        return ::testing::AssertionFailure() << "groupLiberties";
    const bool fields = a.playing == b.playing && a.libertyCount == b.libertyCount &&
                        a.size == b.size && a.step == b.step && a.lastStep == b.lastStep &&
                        a.passes == b.passes && a.koWhiteX == b.koWhiteX &&
                        a.koWhiteY == b.koWhiteY && a.koBlackX == b.koBlackX &&
                        a.koBlackY == b.koBlackY && a.whiteCaptured == b.whiteCaptured &&
                        a.blackCaptured == b.blackCaptured && a.whiteArea == b.whiteArea &&
                        a.blackArea == b.blackArea && a.lastX == b.lastX && a.lastY == b.lastY &&
                        a.toMove == b.toMove && a.opponent == b.opponent;
    if (!fields) return ::testing::AssertionFailure() << "counters or players";
    // The remaining times count here, while SameGame looks only at the clock's side and whether it
    // runs.
    const bool clock = a.clock.running == b.clock.running &&
                       a.clock.blackTenths == b.clock.blackTenths &&
                       a.clock.whiteTenths == b.clock.whiteTenths && a.clock.side == b.clock.side;
    if (!clock) return ::testing::AssertionFailure() << "clock";
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            const auto& ha = a.history[x][y];
            const auto& hb = b.history[x][y];
            bool same = ha.size() == hb.size();
            for (std::size_t i = 0; same && i < ha.size(); ++i)
                same = ha[i].step == hb[i].step && ha[i].removed == hb[i].removed &&
                       ha[i].stone == hb[i].stone && ha[i].over == hb[i].over &&
                       ha[i].setup == hb[i].setup;
            if (!same)
                return ::testing::AssertionFailure() << "history at (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
}

// A seeded random game on an empty or handicap board: random empty points, now and then
// a pass, until two passes end it or `steps` steps are made. Captures and kos come by
// themselves in a few hundred moves on a small board.
inline GO RandomGame(std::uint32_t seed, int size, int handicap, int steps) {
    GO g(size, handicap);
    // The same seed and arguments repeat the same game with a given standard library, so a failing
    // seed can be run again.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coord(0, size - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    while (g.playing && g.step < steps) {
        // One turn in a hundred is a deliberate pass; the loop condition is then tested again,
        // since that pass may have ended the game.
        if (percent(rng) < 1) {
            g.Pass();
            continue;
        }
        const std::int32_t before = g.step;
        // An empty point can still be refused, which leaves the step unchanged and costs one try.
        for (int tries = 0; tries < 50 && g.step == before; ++tries) {
            // Separate declarators are evaluated in order, so x is drawn before y in every build.
            const int x = coord(rng), y = coord(rng);
            if (g.board[x][y] == Empty) g.PlayAt(x, y);
        }
        // After 50 failed tries the side passes, so a nearly full board moves on to its end
        // instead of looping.
        if (g.step == before) g.Pass();
    }
    return g;
}

}  // namespace sgftest
