#pragma once

#include <QString>

#include "AutosaveWriter.h"
#include "FileResult.h"

class TForm1;

// The window's whole game as an autosave keeps it: the record and its game info (names,
// komi, result) as a process file, and beside it the status, the names, the message log,
// the clock labels, the hint panel, the two lists, the count's result, the stones the game
// began with, the game tree with its current line, and every check item of the View menu
// ("view.<item name>", so options added later are kept without more code).
Snapshot CaptureWindow(const TForm1& form);

// Puts a captured game back into the window exactly as it was captured, and redraws. A
// snapshot whose process file is refused leaves the window as it was; the result says why.
FileResult RestoreWindow(TForm1& form, const Snapshot& snapshot);

// Keys of the state entries that describe the game to a person.
namespace window_state {
inline constexpr const char* kSavedAt = "savedAt";  // local time, ISO 8601
inline constexpr const char* kStep = "step";        // the step shown
inline constexpr const char* kLength = "length";    // the last step recorded
inline constexpr const char* kBlackName = "name.black";
inline constexpr const char* kWhiteName = "name.white";
}  // namespace window_state

// "14:32" for a time of today, else "2026-12-21 14:32"; `savedAt` as written in a state.
QString savedAtText(const QString& savedAt);
// The format of savedAtText() for a time of today or of another day, in the language shown.
QString savedAtFormat(bool today);
