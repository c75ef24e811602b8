#pragma once

#include <QString>
#include <optional>

#include "files/AutosaveWriter.h"

// What can still be read of an autosave folder whose snapshot ReadSnapshot refuses (its
// files cut short, with a flipped byte, or of a newer version).
struct Salvaged {
    Snapshot snapshot;     // whole enough for RestoreWindow
    bool logLost = false;  // no state was readable: the log is to be listed afresh
};

// In this order: the game tree and the log of the newest sound state file, its record
// played from the tree, when the process files do not match; else the newer process
// file that still loads on its own, with the state an opened file would have. Nothing
// when neither is there. The folder is only read.
std::optional<Salvaged> SalvageSnapshot(const QString& folder);
