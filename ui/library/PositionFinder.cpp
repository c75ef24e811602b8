/*
 * Runs one position search at a time on a worker thread and hands the result back on the thread of
 * this object. Starting, cancelling and destroying all wait for the previous worker first.
 */
#include "ui/library/PositionFinder.h"

#include <QMetaObject>
#include <algorithm>

PositionFinder::~PositionFinder() { stop(); }

void PositionFinder::stop() {
    if (cancel_) *cancel_ = true;
    // A cancelled search ends within one block of games: well under a millisecond.
    if (worker_.joinable()) worker_.join();
}

void PositionFinder::cancel() {
    stop();
    running_ = false;
    // A finished result may already be queued; the new number makes it out of date, so it is
    // dropped.
    ++generation_;
}

void PositionFinder::start(std::shared_ptr<const LibraryContents::Games> games, const BoardPattern& pattern,
                           const PatternOptions& options, std::vector<char> only) {
    stop();
    const unsigned generation = ++generation_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    // hardware_concurrency() may return 0, which becomes 1; 16 becomes 4.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    worker_ = std::thread([this, games, pattern, options, only = std::move(only), generation, threads,
                           cancel = cancel_] {
        auto result = std::make_shared<PositionResult>(
            SearchPosition(games->games, pattern, options, threads, cancel.get(), only.empty() ? nullptr : &only));
        if (result->cancelled) return;
        // Queued, so running_ and generation_ are not touched from the worker.
        QMetaObject::invokeMethod(
            this,
            [this, games, result, generation] {
                if (generation != generation_) return;  // a newer search has begun
                running_ = false;
                emit found(games, result);
            },
            Qt::QueuedConnection);
    });
}
