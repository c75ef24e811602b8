/*
 * Turns the window's choices into text entries of a state and back: list places as decimal text,
 * view options as "1" or "0" under a shared key prefix.
 */
#include "ui/session/WindowChoices.h"

#include <cstdlib>

#include "model/FormerNames.h"

namespace {

constexpr const char* kSizeList = "list.size";
constexpr const char* kHandicapList = "list.handicap";
constexpr const char* kViewPrefix = "view.";

}  // namespace

bool WindowChoices::setViewOption(const std::string& name, bool on) {
    // The search keeps each name in the list once. A name set for the first time counts as a
    // change even when it is off.
    for (auto& [key, value] : viewOptions)
        if (key == name) {
            if (value == on) return false;
            value = on;
            return true;
        }
    viewOptions.emplace_back(name, on);
    return true;
}

void PutWindowChoices(StateEntries& state, const WindowChoices& choices) {
    state.set(kSizeList, std::to_string(choices.sizeIndex));
    state.set(kHandicapList, std::to_string(choices.handicapIndex));
    for (const auto& [name, on] : choices.viewOptions)
        state.set(kViewPrefix + name, on ? "1" : "0");
}

WindowChoices WindowChoicesOf(const StateEntries& state) {
    WindowChoices choices;
    // Text that is no number reads as 0, as a missing entry does.
    choices.sizeIndex = std::atoi(state.value(kSizeList, "0").c_str());
    choices.handicapIndex = std::atoi(state.value(kHandicapList, "0").c_str());
    const std::string prefix = kViewPrefix;
    for (const auto& [key, value] : state.entries())
        if (key.rfind(prefix, 0) == 0)
            choices.viewOptions.emplace_back(
                std::string(former_names::currentName(key.substr(prefix.size()))), value == "1");
    return choices;
}
