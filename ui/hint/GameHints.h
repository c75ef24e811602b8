#pragma once

#include "model/GameModel.h"

class StatusHint;

// The hint line's sources that the game itself decides, kept true to the model: the help
// or what play having ended leaves to do, the end phase's instruction, a paused clock,
// the game's result; and the notes said until the game changes (a kept game, a save).
class GameHints {
public:
    // Follows `model` from now on.
    GameHints(const GameModel& model, StatusHint& hint);

private:
    void follow(const ModelChange& change);

    const GameModel& model_;
    StatusHint& hint_;
    GameModel::Subscription subscription_;
};
