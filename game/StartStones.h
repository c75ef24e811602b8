#pragma once

#include <array>

#include "game/Game.h"

// Stones of a board, indexed [x][y] like GO::board.
using StoneBoard = std::array<std::array<Stone, kBoardLines>, kBoardLines>;

// Who made step 1, whatever step the record shows.
Stone FirstPlayer(const GO& record);

// The board at step 0: every point play touched as its first event says it was, every
// other point as it stands on the board now. The same as stepping a copy back to step 0.
StoneBoard StonesAtStart(const GO& record);
