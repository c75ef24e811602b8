#pragma once

#include "game/Game.h"

// Who made step 1, whatever step the record shows.
Stone FirstPlayer(const GO& record);

// The board at step 0: every point play touched as its first event says it was, every
// other point as it stands on the board now. The same as stepping a copy back to step 0.
StoneBoard StonesAtStart(const GO& record);
