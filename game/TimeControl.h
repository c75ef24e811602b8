#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/Stone.h"

// A game's time limit. Every length is in tenths of a second, the unit of PlayClock, so
// a side's state under the limit follows from the tenths its clock has charged.
enum class TimeSystem : std::uint8_t {
    None,      // no limit: the clock only counts up
    Absolute,  // main time only
    ByoYomi,   // main time, then `periods` periods of `periodTenths`, kept by moving in time
    Canadian,  // main time, then `periodMoves` moves to play in each block of `periodTenths`
    Fischer,   // main time, `incrementTenths` added after each move, never above `capTenths`
};

struct TimeControl {
    TimeSystem system = TimeSystem::None;
    std::int32_t mainTenths = 0;
    std::int32_t periods = 0;          // byo-yomi
    std::int32_t periodTenths = 0;     // byo-yomi: one period; Canadian: one block
    std::int32_t periodMoves = 0;      // Canadian: moves to play in one block
    std::int32_t incrementTenths = 0;  // Fischer
    std::int32_t capTenths = 0;        // Fischer: 0 for no cap

    static TimeControl absolute(std::int32_t mainTenths);
    static TimeControl byoYomi(std::int32_t mainTenths, std::int32_t periods,
                               std::int32_t periodTenths);
    static TimeControl canadian(std::int32_t mainTenths, std::int32_t moves,
                                std::int32_t blockTenths);
    static TimeControl fischer(std::int32_t mainTenths, std::int32_t incrementTenths,
                               std::int32_t capTenths = 0);

    // True for every system but None.
    bool limited() const { return system != TimeSystem::None; }
    // True when a game can be played under it: no negative length, at least one period or
    // move where the system has them, and some time to start with.
    bool valid() const;

    friend bool operator==(const TimeControl&, const TimeControl&) = default;
};

// One side's clock under a control at one moment.
struct SideTime {
    // Left in the stage now counting down: main time, the running period or block, or
    // Fischer's bank. 0 once out of time.
    std::int32_t leftTenths = 0;
    bool overtime = false;          // main time is used up; periods or blocks count
    std::int32_t periodsLeft = 0;   // byo-yomi: periods left, the running one included
    std::int32_t movesLeft = 0;     // Canadian in overtime: moves still due in this block
    bool outOfTime = false;
};

// The side's state when its clock has charged `nowTenths` in all, `moveEnds` holding what
// it had charged at the end of each of its own moves (passes count), oldest first, none
// above `nowTenths`. Under None it is never out and leftTenths is 0.
SideTime sideTime(const TimeControl& control, std::span<const std::int32_t> moveEnds,
                  std::int32_t nowTenths);

// How long a side whose clock stands at `time` may still think on its move before it runs
// out: what is left of the stage counting now and of those still to come (byo-yomi's
// later periods, Canadian's first block). 0 when out of time or under no limit.
std::int32_t TenthsBeforeTimeOut(const TimeControl& control, const SideTime& time);

// What `side`'s clock must have charged at the end of its last move for the side to have
// `leftTenths` left, and `count` periods (byo-yomi) or moves still due (Canadian) when it
// is in overtime (a count comes with overtime only), as a record's BL/WL and OB/OW say;
// that count and that one move end give sideTime the state. None where the limit cannot
// say it: no limit, Canadian overtime (see EndsForTimeLeft), a count beyond the periods.
std::optional<std::int32_t> ChargedForTimeLeft(const TimeControl& control, std::int32_t leftTenths,
                                               std::optional<std::int32_t> count);

// What `side`'s clock must have charged at the end of each of its last moves, oldest
// first, for the side to be left as ChargedForTimeLeft says: the last is what its clock
// has charged, and the moves before it carry those ends on their own steps in MoveTimes.
// One end does it everywhere but in Canadian overtime, where the block's moves already
// made need ends too: they are put where main time ran out, so the block opened then
// and holds them, and the last move ends where the block has `leftTenths` left. A count
// of all the block's moves says the last move completed a block, which leaves a whole
// block. None where ChargedForTimeLeft gives none, and in Canadian overtime for a count
// beyond the block's moves or more left than a block holds.
std::optional<std::vector<std::int32_t>> EndsForTimeLeft(const TimeControl& control,
                                                         std::int32_t leftTenths,
                                                         std::optional<std::int32_t> count);

// When each move and pass of a game ended on its mover's clock, by step. Stepping back and
// playing on replaces the later steps, so recording a step forgets that step and all after.
class MoveTimes {
public:
    struct Entry {
        std::int32_t step;   // the step the move or pass made
        Stone side;          // its mover
        std::int32_t tenths; // the mover's count when it was made
    };

    // The move or pass that made `step` ended with `tenths` charged to `side`.
    void record(std::int32_t step, Stone side, std::int32_t tenths);
    // `side`'s counts at the end of its moves of step `upToStep` and before, oldest first.
    std::vector<std::int32_t> endsOf(Stone side, std::int32_t upToStep) const;
    // The entry of `step`, or nullptr when none was recorded.
    const Entry* at(std::int32_t step) const;
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;  // in increasing step
};
