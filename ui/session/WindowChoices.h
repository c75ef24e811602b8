#pragma once

#include <string>
#include <utility>
#include <vector>

#include "files/StateFile.h"

// The window's choices an autosave keeps beside the game, which are no part of it: the
// new-game lists' places and the view options by their items' names. Plain C++.
struct WindowChoices {
    int sizeIndex = 0;
    int handicapIndex = 0;
    std::vector<std::pair<std::string, bool>> viewOptions;  // in the order first set

    // True when something changed.
    bool setViewOption(const std::string& name, bool on);
    bool operator==(const WindowChoices&) const = default;
};

// Writes `choices` into `state` under their keys ("list.size", "list.handicap", "view.X"),
// replacing any there.
void PutWindowChoices(StateEntries& state, const WindowChoices& choices);
// The choices `state` keeps: a state without them gives the first places and no options;
// an option kept under an item's former name comes back under its present one.
WindowChoices WindowChoicesOf(const StateEntries& state);
