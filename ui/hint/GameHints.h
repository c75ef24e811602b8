#pragma once

#include "GameStatus.h"

class GameSession;
class StatusHint;

// The hint line's sources that the game itself decides, kept true to the model: the help
// or what play having ended leaves to do, the end phase's instruction, a paused clock,
// the game's result; and the notes said until the game changes (a kept game, a save).
class GameHints {
public:
    GameHints(const GameSession& model, StatusHint& hint);
    // After every change of the model.
    void follow(GameChange what);

private:
    const GameSession& model_;
    StatusHint& hint_;
};
