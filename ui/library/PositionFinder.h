#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "library/PositionSearch.h"
#include "ui/library/LibraryContents.h"

// Runs one position search at a time on a thread of its own, so that the window never
// waits for one: a new search cancels the one running, whose result is dropped.
class PositionFinder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PositionFinder() override;

    // Searches `games` for `pattern`; `only`, when not empty, flags the games to search.
    void start(std::shared_ptr<const LibraryContents::Games> games, const BoardPattern& pattern,
               const PatternOptions& options, std::vector<char> only = {});
    void cancel();
    bool running() const { return running_; }

signals:
    // The search started last ended, with what it found in `games`.
    void found(std::shared_ptr<const LibraryContents::Games> games, std::shared_ptr<const PositionResult> result);

private:
    void stop();

    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    bool running_ = false;
};
