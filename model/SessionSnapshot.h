#pragma once

#include <cstdint>
#include <optional>

#include "files/AutosaveWriter.h"
#include "files/FileResult.h"
#include "game/Game.h"
#include "files/SgfGameText.h"

class GameModel;

// The session's game as an autosave keeps it, taken from the model alone: the record and
// its game info as a process file, and beside it the status, the log, the count, the
// start stones, the clock, the tree with its current line. The window's own choices are
// kept beside it (ui/session/WindowChoices.h).
namespace session_state {
inline constexpr const char* kStep = "step";  // the step shown
inline constexpr const char* kBlackName = "name.black";
inline constexpr const char* kWhiteName = "name.white";
}  // namespace session_state

// Keeps the tree's text from one capture to the next while the tree stands still: a large
// tree takes long to write out.
struct TreeTextCache {
    std::uint64_t revision = ~std::uint64_t{0};
    std::optional<SgfGameText> text;
};

Snapshot CaptureSession(const GameModel& session, TreeTextCache& cache);
Snapshot CaptureSession(const GameModel& session);

// What changes while only the clock runs or the players step through the game: the step
// shown and the clock's counts. Its bytes do not grow with the game.
StateEntries CaptureLive(const GameModel& session);

// A move (`passed` false: the one at game.lastX, lastY) or a pass just played at the end of
// the game, as the autosave's journal keeps it: its step and point, and what a capture holds beside the record, the log and the tree as
// it stands after it (names, status, options, the clock, the step's time). Small whatever
// the game's length.
std::string JournalMoveRecord(const GameModel& session, bool passed, const StateEntries& extra);
// The live part (the step shown and the clock) as a journal record, once moves follow the
// snapshot in its journal.
std::string JournalLiveRecord(const GameModel& session, const StateEntries& extra);

// The state a session holds for `record` just opened from a file, without a log, names or
// options: for a game whose own state was lost.
StateEntries StateOfRecord(const GO& record);

// Puts a captured game back into `session` exactly as it was captured (a live part read
// with it already applied), then plays the moves and passes of its journal again and takes
// the state their records give, up to the first record that does not follow. A snapshot
// that cannot be read leaves the session as it was; the result says why.
FileResult RestoreSession(GameModel& session, const Snapshot& snapshot);
