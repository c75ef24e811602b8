#pragma once

#include <QString>

#include "files/AutosaveWriter.h"
#include "files/FileResult.h"
#include "model/SessionSnapshot.h"

// Keys of the state entries that describe the game to a person.
namespace window_state {
inline constexpr const char* kSavedAt = "savedAt";  // local time, ISO 8601
inline constexpr const char* kStep = session_state::kStep;
inline constexpr const char* kBlackName = session_state::kBlackName;
inline constexpr const char* kWhiteName = session_state::kWhiteName;
inline constexpr const char* kLength = "length";  // the last step recorded
}  // namespace window_state

// "14:32" for a time of today, else "2026-12-21 14:32"; `savedAt` as written in a state.
QString savedAtText(const QString& savedAt);
// The format of savedAtText() for a time of today or of another day, in the language shown.
QString savedAtFormat(bool today);
