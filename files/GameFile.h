#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/FileResult.h"
#include "files/GameInfo.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"
#include "game/Game.h"

// The game files Pebbler reads, the window and --convert alike.
enum class GameFileFormat : std::uint8_t { Unknown, Process, Sgf };

// The format a file's name stands for: ".go" a process file; ".sgf", and ".mgt" (the name
// archives of old SGF games go by), SGF; either case. Any other name: Unknown.
GameFileFormat GameFileFormatOfName(const std::string& path);

// A game file as read: a process file's record with its game info (none when the file
// holds none), or an SGF file's games.
struct GameFileContents {
    GameFileFormat format = GameFileFormat::Unknown;
    GO record{19, 0};
    std::optional<GameInfo> info;
    SgfCollection games;
};

// Reads the game file at `path` as its name says, or, for a name of neither kind, as
// whichever of the two it turns out to be (the process file's fixed image is checked field
// by field, so a text is never taken for one). `out` is filled only when the file is read;
// a refusal names the problem, and for a name of neither kind both reasons. `progress`
// sees an SGF file's reading; `cancelled` tells whether a refusal was its.
FileResult ReadGameFile(const std::string& path, GameFileContents& out,
                        const SgfProgress& progress = {}, bool* cancelled = nullptr);
