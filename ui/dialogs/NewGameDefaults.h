#pragma once

#include <cstdint>
#include <string>

#include "files/GameInfo.h"

// What New begins when the players say nothing more than the board's size and handicap:
// the komi and the rules last set in Game Info, today's date.
struct NewGameChoice {
    std::int32_t size = 19;
    std::int32_t handicap = 0;
    Komi komi;
    std::string date;   // ISO 8601
    std::string rules;  // RU as Game Info sets it; empty counts as Chinese
};

// The settings the next new game is begun with.
class NewGameDefaults {
public:
    // A new game of `size` lines with `handicap` stones as the settings make it.
    static NewGameChoice choice(std::int32_t size = 19, std::int32_t handicap = 0);
    // The komi a new game starts with, as the settings remember it (0 when never set): the
    // last komi set in Game Info for a game begun here, not for one opened from a file.
    static Komi komi();
    // The rules a new game is counted by, as last chosen in Game Info (empty: Chinese).
    static std::string rules();
    // Game Info turned `before` into `after` for a game begun here (`ownGame`) or opened:
    // the komi of a game begun here and the rules of any are the next game's.
    static void remember(const GameInfo& before, const GameInfo& after, bool ownGame);
};
