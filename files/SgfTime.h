#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/GameInfo.h"
#include "game/TimeControl.h"

// A time limit as SGF writes it: TM, the main time in seconds, and OT, the overtime
// ("5x30 byo-yomi", "25/600 Canadian", "Fischer 10"); and the time left after a move,
// BL/WL with OB/OW.

struct SgfTimeProperties {
    std::string tm;  // empty when the game has no limit
    std::string ot;  // empty when nothing follows the main time
};

// TM and OT of `control`; both empty under None.
SgfTimeProperties SgfTimeOf(const TimeControl& control);

// The limit TM and OT describe: absolute when OT is empty, none when TM is absent, cannot
// be read or the two make no valid limit. OT is read as Pebbler and most programs write
// it, without regard to case.
TimeControl TimeControlFromSgf(std::string_view tm, std::string_view ot);

// After a move: BL or WL (seconds left, one decimal) and OB or OW (periods left under
// byo-yomi, moves still due in a Canadian block; empty when there is none to give).
struct SgfTimeLeft {
    std::string left;
    std::string count;
};
SgfTimeLeft SgfTimeLeftOf(const TimeControl& control, const SideTime& time);

// Seconds as SGF writes a real: "300", "29.5".
std::string SgfSeconds(std::int64_t tenths);
// An SGF real in seconds as tenths, rounded to the nearest; none when it is no number or
// lies beyond a day of tenths' range.
std::optional<std::int32_t> SgfTenths(std::string_view seconds);

// The limit named by TM and OT among the other root properties of `info`.
TimeControl TimeControlOfInfo(const GameInfo& info);
// `info` with TM and OT for `control` among its other root properties, in place of any it
// had; none under None.
void SetTimeControlOfInfo(GameInfo& info, const TimeControl& control);
