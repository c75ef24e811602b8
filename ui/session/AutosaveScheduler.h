#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "files/AutosaveWriter.h"
#include "model/SessionSnapshot.h"

class GameModel;
class StatusHint;

// Keeps the window's game in an autosave folder. A change only starts a short timer;
// when it runs out the game's model is captured once, however many changes came
// meanwhile, and the snapshot is written on a thread of its own. While only the clock runs
// or the players step, just the live part (the step and the clock) is written, whose bytes
// do not grow with the game. A failed write is shown once in the status bar and tried
// again later; play goes on either way.
class AutosaveScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int kCoalesceMs = 300;  // a change is on disk well within a second
    static constexpr int kRetryMs = 5000;

    // Keeps `model`'s game; a failure shows on the hint line.
    AutosaveScheduler(const GameModel& model, StatusHint& hint, QObject* parent);
    ~AutosaveScheduler() override;

    // The folder written to; empty writes nothing. Waits for a write under way first.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }

    // After a change of the game: a snapshot is written before long.
    void schedule();
    // After the clock ran or the shown step changed: the live part is written before long.
    void scheduleLive();
    // After a move (or, `passed`, a pass) was played: played at the end of the game the
    // snapshot written last holds, it goes to that snapshot's journal now, as a record of
    // its own; else, or once the journal holds kJournalBound records, a snapshot is written
    // before long.
    void scheduleStep(bool passed);
    static constexpr int kJournalBound = 500;
    // Captures and writes the game now and waits for the disk; the write's result.
    FileResult saveNow();
    // Drops a snapshot not yet captured (the game is being left).
    void cancel();
    // Waits until every snapshot handed to the writer is on disk (or has failed).
    void wait();

    // True while the last write failed and its message is shown.
    bool failing() const { return failing_; }
    // Timings for tests.
    void setIntervals(int coalesceMs, int retryMs);
    // Adds the caller's own entries to every snapshot before it is written.
    std::function<void(StateEntries&)> annotate;
    // Adds entries kept with a whole snapshot only, which no live part repeats.
    std::function<void(StateEntries&)> annotateWhole;
    // Told on the window's thread of every snapshot just before it goes to the writer,
    // which numbers them 1, 2, ... in this order (tests follow it). A live part is told as
    // the snapshot a restore reads with it.
    std::function<void(const Snapshot& snapshot)> beforeSubmit;
    // Called before each write makes the folder (again): the folder's lock goes first.
    std::function<void()> beforeWrite;

signals:
    // On the window's thread, once a snapshot has been written or has failed.
    void written(quint64 serial, bool ok, const QString& message);

private:
    void capture();
    void finished(std::uint64_t serial, const FileResult& result);
    void showFailure(const QString& message);
    void clearFailure();
    void stamp(StateEntries& state) const;
    // Tells beforeSubmit of `snapshot` with `extra`'s entries over it.
    void before(Snapshot snapshot, const StateEntries& extra);

    const GameModel& model_;
    StatusHint& hint_;
    TreeTextCache treeText_;
    Snapshot lastFull_;       // the last snapshot told to beforeSubmit
    bool fullDue_ = true;     // the next write must be a whole snapshot
    bool liveDue_ = false;
    // The game's last step in the snapshot written last and the records after it; -1 when
    // no snapshot was handed to the writer yet, or a write failed since.
    std::int32_t journaledLast_ = -1;
    int journalRecords_ = 0;
    QString folder_;
    QTimer coalesce_;
    QTimer retry_;
    std::unique_ptr<AutosaveWriter> writer_;
    std::mutex resultMutex_;
    FileResult lastResult_;
    bool failing_ = false;
};
