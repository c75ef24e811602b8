#pragma once

#include <string>

#include "files/FileResult.h"
#include "game/Game.h"

// Writes the grid of step numbers (one line per column, each cell the step of the
// point's newest placement or empty, each cell followed by a tab) to `path`, safely.
FileResult WriteGameText(const GO& record, const std::string& path);
