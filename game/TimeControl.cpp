/*
 * Works out a side's clock state from the time limit and the tenths charged at the end of each of
 * its moves, and goes the other way, from a wanted state to move ends that give it. sideTime
 * replays the move ends from the first on each call, with one helper per limited system, so it
 * keeps no state that stepping back would have to undo. EndsForTimeLeft treats Canadian overtime
 * itself and leaves the rest to ChargedForTimeLeft. MoveTimes holds the ends of both sides in
 * increasing step, and its lookups depend on that order.
 */
#include "game/TimeControl.h"

#include <algorithm>

TimeControl TimeControl::absolute(std::int32_t mainTenths) {
    TimeControl c;
    c.system = TimeSystem::Absolute;
    c.mainTenths = mainTenths;
    return c;
}

TimeControl TimeControl::byoYomi(std::int32_t mainTenths, std::int32_t periods,
                                 std::int32_t periodTenths) {
    TimeControl c;
    c.system = TimeSystem::ByoYomi;
    c.mainTenths = mainTenths;
    c.periods = periods;
    c.periodTenths = periodTenths;
    return c;
}

TimeControl TimeControl::canadian(std::int32_t mainTenths, std::int32_t moves,
                                  std::int32_t blockTenths) {
    TimeControl c;
    c.system = TimeSystem::Canadian;
    c.mainTenths = mainTenths;
    c.periodMoves = moves;
    c.periodTenths = blockTenths;
    return c;
}

TimeControl TimeControl::fischer(std::int32_t mainTenths, std::int32_t incrementTenths,
                                 std::int32_t capTenths) {
    TimeControl c;
    c.system = TimeSystem::Fischer;
    c.mainTenths = mainTenths;
    c.incrementTenths = incrementTenths;
    c.capTenths = capTenths;
    return c;
}

bool TimeControl::valid() const {
    // Fields the system does not use are tested too, so a negative capTenths fails even under
    // byo-yomi.
    if (mainTenths < 0 || periods < 0 || periodTenths < 0 || periodMoves < 0 ||
        incrementTenths < 0 || capTenths < 0)
        return false;
    switch (system) {
        case TimeSystem::None:
            return true;
        case TimeSystem::Absolute:
        case TimeSystem::Fischer:
            // Main time is all these two start with: a zero main time would be out at the first
            // reading. Byo-yomi and Canadian may have none, as they then begin in overtime.
            return mainTenths > 0;
        case TimeSystem::ByoYomi:
            return periods > 0 && periodTenths > 0;
        case TimeSystem::Canadian:
            return periodMoves > 0 && periodTenths > 0;
    }
    return false;
}

namespace {

SideTime out() {
    SideTime t;
    t.outOfTime = true;
    return t;
}

SideTime absoluteTime(const TimeControl& c, std::int32_t now) {
    // Time is out at the very tenth the limit is reached, not one later; the other systems draw
    // the line in the same place.
    if (now >= c.mainTenths) return out();
    SideTime t;
    t.leftTenths = c.mainTenths - now;
    return t;
}

// A period is kept by any move made before it runs out; each one that runs out is lost.
SideTime byoYomiTime(const TimeControl& c, std::span<const std::int32_t> ends, std::int32_t now) {
    const std::int64_t main = c.mainTenths, period = c.periodTenths;
    std::int64_t periods = c.periods, previous = 0;
    // Takes off the whole periods that ran out during the move ending at `at`. The move is timed
    // from the end of the one before, or from the end of main time if that came later. With main
    // 600 and periods of 300, a first move ending at 1250 used 650 of overtime and costs two
    // periods.
    auto spend = [&](std::int64_t at) {
        if (at < main) return;
        periods -= (at - std::max(main, previous)) / period;
    };
    for (const std::int32_t end : ends) {
        spend(end);
        if (periods <= 0) return out();
        // Must follow spend, which still needs the end of the move before. The next move then
        // starts a fresh period, whatever this one left of its own.
        previous = end;
    }
    SideTime t;
    t.periodsLeft = static_cast<std::int32_t>(periods);
    // Still in main time, so no period has been touched and periodsLeft is the full number.
    if (now < main) {
        t.leftTenths = static_cast<std::int32_t>(main - now);
        return t;
    }
    // The move being thought on now is charged like a finished one, but the remainder matters too:
    // 350 used of periods of 300 loses one and leaves 250 in the next.
    const std::int64_t used = now - std::max(main, previous);
    periods -= used / period;
    if (periods <= 0) return out();
    t.overtime = true;
    t.periodsLeft = static_cast<std::int32_t>(periods);
    t.leftTenths = static_cast<std::int32_t>(period - used % period);
    return t;
}

// Each block must see its moves made before it runs out; the move that completes it opens
// the next block at once.
SideTime canadianTime(const TimeControl& c, std::span<const std::int32_t> ends, std::int32_t now) {
    const std::int64_t main = c.mainTenths, block = c.periodTenths;
    std::int64_t blockStart = main;
    std::int32_t moves = c.periodMoves;
    for (const std::int32_t end : ends) {
        // Moves ended within main time count towards no block. One that ends exactly when main
        // time does is the first of the first block.
        if (end < main) continue;
        // Tested before the move is counted, so a block's last move must also come before the
        // block runs out.
        if (end - blockStart >= block) return out();
        if (--moves == 0) {
            blockStart = end;
            moves = c.periodMoves;
        }
    }
    SideTime t;
    t.movesLeft = moves;
    if (now < main) {
        t.leftTenths = static_cast<std::int32_t>(main - now);
        return t;
    }
    const std::int64_t left = blockStart + block - now;
    if (left <= 0) return out();
    t.overtime = true;
    t.leftTenths = static_cast<std::int32_t>(left);
    return t;
}

// The bank loses what each move took and gains the increment after it, up to the cap.
SideTime fischerTime(const TimeControl& c, std::span<const std::int32_t> ends, std::int32_t now) {
    std::int64_t bank = c.mainTenths, previous = 0;
    for (const std::int32_t end : ends) {
        bank -= end - previous;
        // Tested before the increment is added: a move that empties the bank loses, and the
        // increment cannot bring the side back.
        if (bank <= 0) return out();
        bank += c.incrementTenths;
        // The cap acts only after a move, so a main time above it stands until the first move
        // ends. With a cap of 600 and an increment of 50, a bank of 570 becomes 600, not 620.
        if (c.capTenths > 0) bank = std::min<std::int64_t>(bank, c.capTenths);
        previous = end;
    }
    const std::int64_t left = bank - (now - previous);
    if (left <= 0) return out();
    SideTime t;
    t.leftTenths = static_cast<std::int32_t>(std::min<std::int64_t>(left, INT32_MAX));
    return t;
}

}  // namespace

SideTime sideTime(const TimeControl& control, std::span<const std::int32_t> moveEnds,
                  std::int32_t nowTenths) {
    switch (control.system) {
        case TimeSystem::None:
            return SideTime{};
        case TimeSystem::Absolute:
            return absoluteTime(control, nowTenths);
        case TimeSystem::ByoYomi:
            return byoYomiTime(control, moveEnds, nowTenths);
        case TimeSystem::Canadian:
            return canadianTime(control, moveEnds, nowTenths);
        case TimeSystem::Fischer:
            return fischerTime(control, moveEnds, nowTenths);
    }
    return SideTime{};
}

std::int32_t TenthsBeforeTimeOut(const TimeControl& c, const SideTime& t) {
    if (!c.limited() || t.outOfTime) return 0;
    std::int64_t later = 0;
    // In overtime the running period is already in leftTenths, so only the others are added: 120
    // left with two periods of 300 gives 420. In main time all periods are still to come.
    if (c.system == TimeSystem::ByoYomi)
        later = std::int64_t{t.overtime ? std::max(0, t.periodsLeft - 1) : c.periods} *
                c.periodTenths;
    if (c.system == TimeSystem::Canadian && !t.overtime) later = c.periodTenths;
    const std::int64_t all = std::int64_t{std::max(0, t.leftTenths)} + later;
    return static_cast<std::int32_t>(std::min<std::int64_t>(all, INT32_MAX));
}

std::optional<std::int32_t> ChargedForTimeLeft(const TimeControl& c, std::int32_t left,
                                               std::optional<std::int32_t> count) {
    if (left < 0) return std::nullopt;
    const std::int64_t main = c.mainTenths;
    std::int64_t charged = 0;
    switch (c.system) {
        case TimeSystem::None:
            return std::nullopt;
        case TimeSystem::Absolute:
            // More left than the main time makes this negative, which the range check at the end
            // turns into nullopt.
            charged = main - left;
            break;
        case TimeSystem::ByoYomi:
            // A count comes with overtime only. There a move keeps its period, so what was
            // left of it does not count: the periods lost do.
            if (!count) {
                charged = main - left;
            } else {
                if (*count < 1 || *count > c.periods) return std::nullopt;
                // With main 600 and three periods of 300, a count of 2 gives 900: one period lost,
                // and the next just opened. `left` plays no part.
                charged = main + std::int64_t{c.periods - *count} * c.periodTenths;
            }
            break;
        case TimeSystem::Canadian:
            // Overtime needs the moves of the block, which one move end cannot give.
            if (count) return std::nullopt;
            charged = main - left;
            break;
        case TimeSystem::Fischer:
            // The bank after a move is what was left before it plus the increment.
            charged = main + c.incrementTenths - left;
            break;
    }
    if (charged < 0 || charged > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(charged);
}

std::optional<std::vector<std::int32_t>> EndsForTimeLeft(const TimeControl& c, std::int32_t left,
                                                         std::optional<std::int32_t> count) {
    if (c.system != TimeSystem::Canadian || !count) {
        const auto charged = ChargedForTimeLeft(c, left, count);
        if (!charged) return std::nullopt;
        return std::vector<std::int32_t>{*charged};
    }
    if (*count < 1 || *count > c.periodMoves || left < 0 || left > c.periodTenths)
        return std::nullopt;
    // The moves already made in the block. With main 6000, ten moves to a block of 3000, a count
    // of 7 and 1200 left, three were made and the ends are 6000, 6000 and 7800; canadianTime reads
    // them back as 7 moves due and 1200 left.
    const std::int32_t made = c.periodMoves - *count;
    if (made == 0) {
        // Only the move that completes a block leaves all of the next one's moves due, and
        // that block has just opened.
        if (left != c.periodTenths) return std::nullopt;
        // A whole block of moves, all ending as main time does, takes no time from the block;
        // canadianTime counts them down to zero and opens the next block at that same tenth.
        return std::vector<std::int32_t>(static_cast<std::size_t>(c.periodMoves), c.mainTenths);
    }
    const std::int64_t charged = std::int64_t{c.mainTenths} + c.periodTenths - left;
    if (charged > INT32_MAX) return std::nullopt;
    std::vector<std::int32_t> ends(static_cast<std::size_t>(made - 1), c.mainTenths);
    ends.push_back(static_cast<std::int32_t>(charged));
    return ends;
}

// Entries of this step and later are dropped first, which keeps the steps strictly increasing,
// with one entry to a step.
void MoveTimes::record(std::int32_t step, Stone side, std::int32_t tenths) {
    while (!entries_.empty() && entries_.back().step >= step) entries_.pop_back();
    entries_.push_back({step, side, tenths});
}

std::vector<std::int32_t> MoveTimes::endsOf(Stone side, std::int32_t upToStep) const {
    std::vector<std::int32_t> ends;
    for (const Entry& e : entries_) {
        // Entries are in increasing step, so nothing after this one can qualify.
        if (e.step > upToStep) break;
        if (e.side == side) ends.push_back(e.tenths);
    }
    return ends;
}

// A binary search over the ordered steps. The pointer leads into the vector, so it must not be
// kept across a call to record or clear.
const MoveTimes::Entry* MoveTimes::at(std::int32_t step) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), step,
                               [](const Entry& e, std::int32_t s) { return e.step < s; });
    return it != entries_.end() && it->step == step ? &*it : nullptr;
}
