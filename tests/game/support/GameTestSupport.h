#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/Game.h"

// Boards drawn as text: one string per row (y), one token per column (x), separated by
// spaces: "." Empty, "X" Black, "O" White.
using Rows = std::initializer_list<std::string>;

// The point named by a column letter (from "A", skipping "I") and a row number y + 1,
// as the board shows it: "D4" is (3, 3), "J1" is (8, 0).
Point pointAt(const std::string& name);

// NewGame on a board of as many lines as there are rows, then the stones set by hand
// (they leave no history, as handicap stones do), with `toMove` to move and the clock
// following it.
void setPosition(GO& g, Rows rows, Stone toMove = Black);
// The board inside its size, one row per line, each line preceded by a newline so that
// a failed comparison shows the two boards one above the other.
std::string boardText(const GO& g);
// The same layout for the rows of a test, so boardText can be compared with it.
std::string rowsText(Rows rows);

// Names the first field in which two records differ, leaving out the scratch of the
// liberty search; empty when they agree on every other field, histories included.
std::string observableDifference(const GO& a, const GO& b);

// Every field of a record but the scratch ones, with the histories flattened, so that a
// record can be compared with itself before and after an operation without copying its
// 361 histories. take() reuses its buffer.
class ObservableFields {
public:
    void take(const GO& g);
    // Empty when equal; otherwise names the first field that differs.
    std::string difference(const ObservableFields& other) const;

private:
    std::vector<std::int64_t> values_;
};

// Checks what the histories and counters keep while only the engine changes the record:
// 0 <= step <= lastStep, every event inside the board between 1 and lastStep, steps
// strictly increasing within a history, at most one placement per step, removals only
// at a step that has a placement, the players and the clock's side agreeing. Returns the
// problems found, empty when none.
std::string checkConsistency(const GO& g);

// A move (x, y) or, with x < 0, a pass.
struct Click {
    std::int32_t x;
    std::int32_t y;
    bool isPass() const { return x < 0; }
};

// A reproducible 19-line game without handicap, as clicks from the start: random moves
// that do not fill a player's own one-point eyes, now and then an attempt to retake a
// ko at once (refused), and two passes at the end. The same seed gives the same game on
// every platform.
std::vector<Click> seededGame(std::uint32_t seed, int moves);

// The game the benchmarks replay: over 300 moves with captures and kos.
inline constexpr std::uint32_t kReplaySeed = 20261222;
inline constexpr int kReplayMoves = 320;

// A game that can go on for ever: three kos on a 19-line board set by hand, Black to move,
// and moves that take them in turn (each a capture of one stone, none an immediate
// retake), so every step has two events and the position repeats every six steps.
// setTripleKo gives the start; tripleKoClick(i) is the move of step i + 1 from there.
void setTripleKo(GO& g);
Click tripleKoClick(int i);
