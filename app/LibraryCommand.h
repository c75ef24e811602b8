#pragma once

#include <QString>

#include "app/Convert.h"

// The library of games from the command line, for scripts and tests: a folder added and
// indexed, or the games that reach a position of a game file, with what came next.

struct LibraryRequest {
    enum class What { Add, Find };
    What what = What::Add;
    QString path;        // Add: the folder; Find: the game whose board is searched
    int step = -1;       // Find: the step shown on that board; -1 the last
    QString region;      // Find: "C3:G7", or empty for the whole board
    bool anywhere = false;
    QString folder;      // where the index is kept; empty: DefaultLibraryFolder()
};

struct LibraryCommandResult {
    ConvertOutcome outcome = ConvertOutcome::Done;
    QString output;   // what goes to stdout: the scan's summary, or the hits and continuations
    QString message;  // why it failed; empty when done
    QString note;     // said on the side when done: the index moved aside, files not read
};

// Carries out `request`. A folder that is not one, a file that cannot be read and an
// index that cannot be written fail; a step the game does not have or a region that is
// none of its board is bad usage.
LibraryCommandResult runLibraryCommand(const LibraryRequest& request);
