#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "game/Stone.h"

// The events of the histories sorted by step, so that stepping finds the points a step
// touched without looking through every history. It is a cache: it holds nothing the
// histories do not, is rebuilt from them whenever it cannot vouch for itself, and a copy
// of it starts empty.
class StepIndex {
public:
    using Histories = std::deque<Action>[kBoardLines][kBoardLines];

    // One event of step `step` at point (x, y), at `position` in that point's history.
    struct Event {
        std::int32_t step;
        std::uint32_t position;
        std::uint8_t x, y;
        std::uint8_t removed;
    };

    StepIndex() = default;
    StepIndex(const StepIndex&) noexcept {}
    StepIndex& operator=(const StepIndex&) noexcept {
        forget();
        return *this;
    }

    // Everything is read again from the histories at the next look-up.
    void forget();
    // The events of step `s` and later are gone from the histories.
    void forgetFrom(std::int32_t s);
    // The events at step s (1 <= s <= lastStep) of the points inside `size`, as the
    // histories hold them now; empty for a pass. Cheap when s is next to the step looked
    // up last; a history written behind the index's back is caught where its events are.
    std::span<const Event> eventsAt(const Histories& history, std::int32_t size,
                                    std::int32_t lastStep, std::int32_t s);

private:
    void rebuild(const Histories& history, std::int32_t size, std::int32_t lastStep);
    // Adds the events after indexedThrough_ up to lastStep.
    void extend(const Histories& history, std::int32_t lastStep);
    bool holds(const Histories& history, std::span<const Event> events) const;
    std::span<const Event> find(std::int32_t s);

    std::vector<Event> events_;  // sorted by step
    bool built_ = false;
    std::int32_t size_ = 0;
    std::int32_t indexedThrough_ = 0;  // every event of steps 1 .. this is in events_
    // The range [begin_, end_) of events_ found for step found_ last, a start for the next.
    std::int32_t found_ = -1;
    std::size_t begin_ = 0, end_ = 0;
};
