#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Game.h"
#include "game/Regions.h"

// Counting as Japanese and Korean players count: territory and prisoners. The area
// count (GO::CountArea) stays the count of Chinese rules; both give a side the same
// regions (Regions.h).

// The rule sets a game can be counted under.
enum class Rules : std::uint8_t {
    Chinese,   // area: stones on the board plus the points they surround (CountArea)
    Japanese,  // territory: surrounded empty points plus prisoners
    Korean,    // counted as Japanese
};

// The rule set an SGF RU value names: "Japanese"/"Korean" (any case, also "jp", "ko",
// "kr" and the names in those languages) count territory; anything else, empty included,
// is Chinese.
Rules RulesFromText(std::string_view text);
// The RU value of a rule set: "Chinese", "Japanese", "Korean".
const char* RulesText(Rules rules);
// True when `rules` counts territory and prisoners rather than area.
inline bool CountsTerritory(Rules rules) { return rules != Rules::Chinese; }

// The stones that stand at the record's current step by its histories alone, on top of
// `start` (the stones before the first move): what play left, before any hand edit of
// the end phase.
StoneBoard PlayedBoard(const GO& game, const StoneBoard& start);

struct TerritoryCount {
    std::int32_t blackTerritory = 0, whiteTerritory = 0;  // empty points each surrounds
    std::int32_t blackPrisoners = 0, whitePrisoners = 0;  // stones each took, dead ones too
    std::int32_t blackDead = 0, whiteDead = 0;            // of those, taken in the end phase
    std::int32_t sekiPoints = 0;  // empty points that one side surrounds but seki leaves
    // Owner of each point that counts as territory (Empty elsewhere, stones included).
    StoneBoard owner{};

    std::int32_t blackScore() const { return blackTerritory + blackPrisoners; }
    std::int32_t whiteScore() const { return whiteTerritory + whitePrisoners; }
};

// The territory count of `game` as its board stands now. `played` is the board that play
// left (PlayedBoard): a stone there that the board no longer holds was taken as dead in
// the end phase and is the other side's prisoner, as is every stone captured up to the
// current step. An empty region counts for the one colour that borders it, unless a
// chain bordering it is in seki: a chain with a shared liberty at which a stone of
// either colour would stand in atari. Changes nothing.
TerritoryCount CountTerritory(const GO& game, const StoneBoard& played);
