#include "TimeControl.h"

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
    if (mainTenths < 0 || periods < 0 || periodTenths < 0 || periodMoves < 0 ||
        incrementTenths < 0 || capTenths < 0)
        return false;
    switch (system) {
        case TimeSystem::None:
            return true;
        case TimeSystem::Absolute:
        case TimeSystem::Fischer:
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
    if (now >= c.mainTenths) return out();
    SideTime t;
    t.leftTenths = c.mainTenths - now;
    return t;
}

// A period is kept by any move made before it runs out; each one that runs out is lost.
SideTime byoYomiTime(const TimeControl& c, std::span<const std::int32_t> ends, std::int32_t now) {
    const std::int64_t main = c.mainTenths, period = c.periodTenths;
    std::int64_t periods = c.periods, previous = 0;
    auto spend = [&](std::int64_t at) {
        if (at < main) return;
        periods -= (at - std::max(main, previous)) / period;
    };
    for (const std::int32_t end : ends) {
        spend(end);
        if (periods <= 0) return out();
        previous = end;
    }
    SideTime t;
    t.periodsLeft = static_cast<std::int32_t>(periods);
    if (now < main) {
        t.leftTenths = static_cast<std::int32_t>(main - now);
        return t;
    }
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
        if (end < main) continue;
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
        if (bank <= 0) return out();
        bank += c.incrementTenths;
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

void MoveTimes::record(std::int32_t step, Stone side, std::int32_t tenths) {
    while (!entries_.empty() && entries_.back().step >= step) entries_.pop_back();
    entries_.push_back({step, side, tenths});
}

std::vector<std::int32_t> MoveTimes::endsOf(Stone side, std::int32_t upToStep) const {
    std::vector<std::int32_t> ends;
    for (const Entry& e : entries_) {
        if (e.step > upToStep) break;
        if (e.side == side) ends.push_back(e.tenths);
    }
    return ends;
}

const MoveTimes::Entry* MoveTimes::at(std::int32_t step) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), step,
                               [](const Entry& e, std::int32_t s) { return e.step < s; });
    return it != entries_.end() && it->step == step ? &*it : nullptr;
}
