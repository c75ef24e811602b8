#include "game/StepIndex.h"

#include <algorithm>

void StepIndex::forget() {
    std::vector<Event>().swap(events_);  // a long game's index is given back at once
    built_ = false;
    indexedThrough_ = 0;
    found_ = -1;
}

void StepIndex::forgetFrom(std::int32_t s) {
    if (!built_) return;
    while (!events_.empty() && events_.back().step >= s) events_.pop_back();
    indexedThrough_ = std::min(indexedThrough_, std::max(s - 1, 0));
    found_ = -1;
}

void StepIndex::rebuild(const Histories& history, std::int32_t size, std::int32_t lastStep) {
    events_.clear();
    built_ = true;
    size_ = size;
    indexedThrough_ = 0;
    extend(history, lastStep);
}

void StepIndex::extend(const Histories& history, std::int32_t lastStep) {
    found_ = -1;
    if (lastStep <= indexedThrough_) return;
    std::vector<Event> added;
    if (indexedThrough_ == 0) {
        std::size_t events = 0;
        for (int x = 0; x < size_; ++x)
            for (int y = 0; y < size_; ++y) events += history[x][y].size();
        added.reserve(events);
    }
    for (int x = 0; x < size_; ++x)
        for (int y = 0; y < size_; ++y) {
            const std::deque<Action>& h = history[x][y];
            // Steps increase along a history: the new events are at its end.
            const auto first = std::partition_point(h.begin(), h.end(), [&](const Action& a) {
                return a.step <= indexedThrough_;
            });
            std::uint32_t position = static_cast<std::uint32_t>(first - h.begin());
            for (auto it = first; it != h.end(); ++it, ++position)
                if (it->step <= lastStep)
                    added.push_back(Event{it->step, position, static_cast<std::uint8_t>(x),
                                          static_cast<std::uint8_t>(y), it->removed});
        }
    // Within a step the events keep their order along each history, so where a written
    // history holds two events of one step the newer is applied last, as a search from
    // the newest end would find it.
    const std::int64_t range = std::int64_t{lastStep} - indexedThrough_;
    if (range <= 4 * std::int64_t(added.size()) + 1024) {
        // Counting sort: a whole game's events are indexed in time linear in its length.
        std::vector<std::uint32_t> start(static_cast<std::size_t>(range) + 2, 0);
        for (const Event& e : added) ++start[static_cast<std::size_t>(e.step - indexedThrough_)];
        std::uint32_t sum = 0;
        for (std::uint32_t& n : start) {
            const std::uint32_t here = n;
            n = sum;
            sum += here;
        }
        const std::size_t base = events_.size();
        events_.resize(base + added.size());
        for (const Event& e : added)
            events_[base + start[static_cast<std::size_t>(e.step - indexedThrough_)]++] = e;
    } else {
        // Few events spread over a huge range of steps, as a file may claim.
        std::stable_sort(added.begin(), added.end(),
                         [](const Event& a, const Event& b) { return a.step < b.step; });
        events_.insert(events_.end(), added.begin(), added.end());
    }
    indexedThrough_ = lastStep;
}

bool StepIndex::holds(const Histories& history, std::span<const Event> events) const {
    for (const Event& e : events) {
        const std::deque<Action>& h = history[e.x][e.y];
        if (e.position >= h.size() || h[e.position].step != e.step ||
            h[e.position].removed != e.removed)
            return false;
    }
    return true;
}

std::span<const StepIndex::Event> StepIndex::find(std::int32_t s) {
    const std::size_t n = events_.size();
    std::size_t b = 0, e = 0;
    if (found_ >= 0 && s == found_) {
        b = begin_;
        e = end_;
    } else if (found_ >= 0 && s == found_ + 1) {
        // The events after the last range all have later steps.
        b = e = end_;
        while (e < n && events_[e].step == s) ++e;
    } else if (found_ >= 0 && s == found_ - 1) {
        b = e = begin_;
        while (b > 0 && events_[b - 1].step == s) --b;
    } else {
        const auto byStep = [](const Event& a, std::int32_t step) { return a.step < step; };
        b = static_cast<std::size_t>(std::lower_bound(events_.begin(), events_.end(), s, byStep) -
                                     events_.begin());
        e = b;
        while (e < n && events_[e].step == s) ++e;
    }
    found_ = s;
    begin_ = b;
    end_ = e;
    return std::span<const Event>(events_.data() + b, e - b);
}

std::span<const StepIndex::Event> StepIndex::eventsAt(const Histories& history, std::int32_t size,
                                                      std::int32_t lastStep, std::int32_t s) {
    if (s < 1 || s > lastStep) return {};
    size = std::clamp(size, 0, kBoardLines);
    if (!built_ || size_ != size)
        rebuild(history, size, lastStep);
    else if (lastStep > indexedThrough_)
        extend(history, lastStep);
    else if (lastStep < indexedThrough_)
        forgetFrom(lastStep + 1);
    std::span<const Event> events = find(s);
    if (!holds(history, events)) {
        rebuild(history, size, lastStep);
        events = find(s);
    }
    return events;
}
