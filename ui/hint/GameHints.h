#pragma once

#include "model/GameStatus.h"

class GameModel;
class StatusHint;

// The hint line's sources that the game itself decides, kept true to the model: the help
// or what play having ended leaves to do, the end phase's instruction, a paused clock,
// the game's result; and the notes said until the game changes (a kept game, a save).
class GameHints {
public:
    GameHints(const GameModel& model, StatusHint& hint);
    // After every change of the model.
    void follow(GameChange what);

private:
    const GameModel& model_;
    StatusHint& hint_;
};
