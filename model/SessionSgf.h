#pragma once

#include <string>

#include "files/FileResult.h"
#include "files/Sgf.h"

class GameModel;

// Saves the session's game as SGF at `path`: its tree, with `info` (names, date, result).
// A record that its tree no longer holds (no command makes one) is written as it stands.
FileResult WriteSessionSgf(const GameModel& session, const SgfWriteInfo& info,
                           const std::string& path);

// What WriteSessionSgf would write.
std::string SessionSgfText(const GameModel& session, const SgfWriteInfo& info);
