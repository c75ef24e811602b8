#include "ui/session/AutosaveScheduler.h"

#include <QDateTime>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "model/GameModel.h"
#include "ui/settings/LocalPath.h"
#include "ui/language/Translatable.h"
#include "ui/hint/StatusHint.h"
#include "ui/session/WindowState.h"

AutosaveScheduler::AutosaveScheduler(const GameModel& model, StatusHint& hint, QObject* parent)
    : QObject(parent), model_(model), hint_(hint) {
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(kCoalesceMs);
    connect(&coalesce_, &QTimer::timeout, this, &AutosaveScheduler::capture);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &AutosaveScheduler::capture);
    writer_ = std::make_unique<AutosaveWriter>(
        std::string(), [this](std::uint64_t serial, const FileResult& result) {
            {
                std::lock_guard lock(resultMutex_);
                lastResult_ = result;
            }
            QMetaObject::invokeMethod(
                this, [this, serial, result] { finished(serial, result); }, Qt::QueuedConnection);
        });
}

AutosaveScheduler::~AutosaveScheduler() {
    coalesce_.stop();
    retry_.stop();
    writer_.reset();  // writes what is queued, then ends its thread
}

void AutosaveScheduler::setFolder(const QString& folder) {
    writer_->setFolder(localPath(folder));
    folder_ = folder;
    fullDue_ = true;
    journaledLast_ = -1;
}

void AutosaveScheduler::setIntervals(int coalesceMs, int retryMs) {
    coalesce_.setInterval(coalesceMs);
    retry_.setInterval(retryMs);
}

void AutosaveScheduler::schedule() {
    fullDue_ = true;
    if (!coalesce_.isActive()) coalesce_.start();
}

void AutosaveScheduler::scheduleStep(bool passed) {
    if (folder_.isEmpty()) return;
    if (beforeWrite) beforeWrite();  // may move the game to another folder
    // A state folder removed while Pebbler runs is made again, with the whole game.
    std::error_code error;
    if (!std::filesystem::exists(localPath(folder_), error)) fullDue_ = true;
    const GO& game = model_.record();
    const bool follows = !fullDue_ && journaledLast_ >= 0 && !folder_.isEmpty() &&
                         game.step == game.lastStep && game.lastStep == journaledLast_ + 1 &&
                         journalRecords_ < kJournalBound;
    if (!follows) {
        schedule();
        return;
    }
    // Told to the writer at once: the record is small and the writer's thread waits for the
    // disk, so the move is on disk within the time its flush takes.
    StateEntries extra;
    stamp(extra);
    journaledLast_ = game.lastStep;
    ++journalRecords_;
    if (beforeSubmit) before(CaptureSession(model_, treeText_), extra);
    writer_->submitJournal(JournalMoveRecord(model_, passed, extra));
}

void AutosaveScheduler::before(Snapshot snapshot, const StateEntries& extra) {
    for (const auto& [key, value] : extra.entries()) snapshot.state.set(key, value);
    beforeSubmit(snapshot);
    lastFull_ = std::move(snapshot);
}

void AutosaveScheduler::scheduleLive() {
    liveDue_ = true;
    if (!coalesce_.isActive()) coalesce_.start();
}

void AutosaveScheduler::stamp(StateEntries& state) const {
    // With its offset from UTC, so that the time reads the same wherever it is read.
    const QDateTime now = QDateTime::currentDateTime();
    state.set(window_state::kSavedAt,
              now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString());
    if (annotate) annotate(state);
}

void AutosaveScheduler::cancel() {
    coalesce_.stop();
    retry_.stop();
}

void AutosaveScheduler::wait() { writer_->wait(); }

void AutosaveScheduler::capture() {
    coalesce_.stop();
    retry_.stop();
    if (folder_.isEmpty()) return;
    if (beforeWrite) beforeWrite();  // may move the game to another folder
    // A state folder removed while Pebbler runs is made again, with the whole game.
    std::error_code error;
    if (!std::filesystem::exists(localPath(folder_), error)) fullDue_ = true;
    std::filesystem::create_directories(localPath(folder_), error);
    if (error) {
        const FileResult failed = FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "cannot make the folder %1: %2"),
                 {Text::literal(localPath(folder_)), Text::literal(error.message())}));
        {
            std::lock_guard lock(resultMutex_);
            lastResult_ = failed;
        }
        finished(0, failed);
        return;
    }
    if (!fullDue_) {
        if (!liveDue_) return;
        liveDue_ = false;
        if (journalRecords_ > 0) {
            // Moves follow the snapshot in its journal: the live part goes after them there.
            if (journalRecords_ >= kJournalBound) {
                fullDue_ = true;
                capture();
                return;
            }
            StateEntries extra;
            stamp(extra);
            ++journalRecords_;
            if (beforeSubmit) before(CaptureSession(model_, treeText_), extra);
            writer_->submitJournal(JournalLiveRecord(model_, extra));
            return;
        }
        StateEntries live = CaptureLive(model_);
        stamp(live);
        if (beforeSubmit) {
            // What a restore will read: the last snapshot with this live part over it.
            Snapshot merged = lastFull_;
            for (const auto& [key, value] : live.entries()) merged.state.set(key, value);
            beforeSubmit(merged);
        }
        writer_->submitLive(std::move(live));
        return;
    }
    fullDue_ = liveDue_ = false;
    Snapshot snapshot = CaptureSession(model_, treeText_);
    journaledLast_ = model_.record().lastStep;
    journalRecords_ = 0;
    if (annotateWhole) annotateWhole(snapshot.state);
    stamp(snapshot.state);
    if (beforeSubmit) {
        beforeSubmit(snapshot);
        lastFull_ = snapshot;
    }
    writer_->submit(std::move(snapshot));
}

FileResult AutosaveScheduler::saveNow() {
    if (folder_.isEmpty())
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "no autosave folder")));
    fullDue_ = true;
    capture();
    writer_->wait();
    std::lock_guard lock(resultMutex_);
    return lastResult_;
}

void AutosaveScheduler::finished(std::uint64_t serial, const FileResult& result) {
    if (result.ok) {
        clearFailure();
    } else {
        // What failed is written whole again, the live part with it.
        fullDue_ = true;
        journaledLast_ = -1;
        showFailure(translated(result.text));
    }
    emit written(serial, result.ok, QString::fromStdString(result.message));
}

void AutosaveScheduler::showFailure(const QString& message) {
    // A game in no folder needs no retry.
    if (!folder_.isEmpty() && !coalesce_.isActive()) retry_.start();
    if (failing_) return;  // shown once, until a write succeeds again
    failing_ = true;
    const QString shown = tr("Autosave failed: %1").arg(message);
    hint_.show(StatusHint::Source::AutosaveFailure, [shown] { return shown; });
}

void AutosaveScheduler::clearFailure() {
    if (!failing_) return;
    failing_ = false;
    hint_.clear(StatusHint::Source::AutosaveFailure);
}
