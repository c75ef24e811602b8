#pragma once

// The estimates of a game's line: the score after each step as an engine judged it, read
// from its answers and kept on the move nodes as SGF's V (value) property, and the steps
// where the estimate swung most. Scores are from Black's side: positive when Black leads.
// Plain C++.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Sgf.h"

// The estimate of each step of a line, index = step; steps not estimated hold nothing.
using LineEstimates = std::vector<std::optional<double>>;

// An engine's score answer as a number from Black's side: "B+3.5" is 3.5, "W+2.5" -2.5,
// "0" and "Jigo" 0, a plain real number ("-1.25") taken as it is; words after the first
// ("B+5.6 (upper bound: ...)") are passed over. Nothing for anything else.
std::optional<double> ParseScoreAnswer(std::string_view answer);

// An estimate as SGF's real number for V: at most one decimal, no trailing zeros ("3.5",
// "-2", "0").
std::string SgfValueText(double score);
// SGF's real number ("3.5", "-2", "+0.25", "7."); nothing for anything else.
std::optional<double> ParseSgfValue(std::string_view text);

// The V of each node of `game`'s line, by step; steps whose node has none, or one that is
// no number, hold nothing.
LineEstimates EstimatesOfLine(const SgfGame& game);
// True when any step of the line has an estimate.
bool HasEstimates(const LineEstimates& estimates);

// A step where the estimate moved: from the estimate of the nearest estimated step before
// it with the same player to move (two steps before, as a rule) to its own. An engine's
// quick estimate leans towards the side that has just moved (GNU Go's by many points on 19
// lines), so only estimates made for the same side to move are compared.
struct TurningPoint {
    std::int32_t step = 0;
    double before = 0;
    double after = 0;
    double swing() const { return after - before; }
    friend bool operator==(const TurningPoint&, const TurningPoint&) = default;
};

// How many turning points a line of `moves` estimated steps lists: one for every 20
// estimated steps, at least 1 and at most 5.
std::size_t TurningPointCount(std::size_t moves);

// The game's turning points: the TurningPointCount steps whose estimate swung most (by
// size, either way), the earlier step first among equal swings. A swing shows at two
// steps running (the same change seen by each side to move), so a step next to one taken
// is passed over; swings under `least` points are left out (an estimate wobbles a little
// from move to move). Listed by step.
std::vector<TurningPoint> TurningPoints(const LineEstimates& estimates, double least = 1.0);

// The estimate of `step` with the one before it, averaged: the lean towards the side that
// has just moved cancels out. Nothing unless both steps are estimated.
std::optional<double> EvenedEstimate(const LineEstimates& estimates, std::size_t step);
