/*
 * Turns queued snapshots into checksummed pairs of files and reads the best pair back. submit and
 * submitLive each fill a one-place queue under mutex_ and wake run, which takes the work out,
 * writes it with the mutex released and reports through done_. newest_ links one write to the
 * next: it decides the slot and generation a snapshot gets and the generation a live file is
 * stamped with. It is first read from the folder, so numbering carries on from what an earlier run
 * left there.
 */
#include "files/AutosaveWriter.h"

#include <cstdlib>
#include <utility>

#include "files/HistoryBlock.h"
#include "files/InputFile.h"
#include "files/SafeWrite.h"

using namespace snapshot_files;

namespace {

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string checksumText(const std::vector<unsigned char>& bytes) {
    return std::to_string(history_block::crc32(bytes));
}

}  // namespace

namespace {

// One slot read whole: its state (without the slot's own keys) and process bytes.
FileResult readSlot(const std::string& folder, int index, Snapshot& out,
                    std::uint64_t& generation) {
    StateEntries state;
    if (FileResult r = ReadStateFile(inFolder(folder, kStateNames[index]), state); !r.ok) return r;
    const std::string path = inFolder(folder, kProcessNames[index]);
    InputFile file(path);
    if (!file.problem().empty()) return FileResult::failure(AboutFile(path, file.problem()));
    std::vector<unsigned char> process;
    if (Text problem = file.readToEnd(process); !problem.empty())
        return FileResult::failure(AboutFile(path, problem));
    // Catches a slot whose process file was replaced but whose state file was not: the old state
    // still carries the old bytes' checksum.
    if (checksumText(process) != state.value(kChecksumKey))
        return FileResult::failure(AboutFile(
            path, Text(QT_TRANSLATE_NOOP("Files", "not the game file its state file was written with"))));
    generation = std::strtoull(state.value(kGenerationKey, "0").c_str(), nullptr, 10);
    // These two keys belong to the slot, so they are taken out and a snapshot reads back equal to
    // the one written.
    state.remove(kGenerationKey);
    state.remove(kChecksumKey);
    out.process = std::move(process);
    out.state = std::move(state);
    return FileResult::success();
}

// The newest sound slot, read into `out`.
FileResult readNewest(const std::string& folder, Snapshot& out, SnapshotSlot& slot) {
    Snapshot read[2];
    std::uint64_t generation[2] = {0, 0};
    FileResult result[2];
    for (int i = 0; i < 2; ++i) result[i] = readSlot(folder, i, read[i], generation[i]);
    int best = -1;
    // Only sound slots compete: with generations 7 and 8 slot 1 wins, but if slot 1 is damaged
    // slot 0 is used. On equal generations slot 0 stays. When both fail, the caller gets slot 0's
    // reason.
    for (int i = 0; i < 2; ++i)
        if (result[i].ok && (best < 0 || generation[i] > generation[best])) best = i;
    if (best < 0) return result[0];
    out = std::move(read[best]);
    slot = {best, generation[best]};
    return FileResult::success();
}

}  // namespace

FileResult WriteSnapshot(const std::string& folder, const Snapshot& snapshot,
                         SnapshotSlot& newest) {
    // An index of -1 also leads to slot 0, so an empty folder starts there. From {0, 7} the write
    // goes to slot 1 as generation 8.
    const int index = newest.index == 0 ? 1 : 0;
    // The process file goes first and the state file last, because the state's checksum is what
    // makes the pair count. Stopping in between leaves this slot mismatched and the other one
    // untouched.
    if (FileResult r = WriteFileSafely(inFolder(folder, kProcessNames[index]), snapshot.process);
        !r.ok)
        return r;
    StateEntries state = snapshot.state;
    state.set(kGenerationKey, std::to_string(newest.generation + 1));
    state.set(kChecksumKey, checksumText(snapshot.process));
    if (FileResult r = WriteStateFile(state, inFolder(folder, kStateNames[index])); !r.ok) return r;
    newest = {index, newest.generation + 1};
    return FileResult::success();
}

FileResult WriteLive(const std::string& folder, const StateEntries& live,
                     const SnapshotSlot& newest) {
    StateEntries state = live;
    // The stamp ties these entries to one snapshot: once generation 8 is written, a live file
    // stamped 7 no longer matches and is ignored.
    state.set(kGenerationKey, std::to_string(newest.generation));
    return WriteStateFile(state, inFolder(folder, kLiveName));
}

FileResult ReadSnapshot(const std::string& folder, Snapshot& out) {
    SnapshotSlot slot;
    Snapshot read;
    if (FileResult r = readNewest(folder, read, slot); !r.ok) return r;
    // A live part of an older snapshot, or one torn or damaged, is passed over: the
    // snapshot alone is whole.
    StateEntries live;
    if (ReadStateFile(inFolder(folder, kLiveName), live).ok &&
        live.value(kGenerationKey) == std::to_string(slot.generation)) {
        live.remove(kGenerationKey);
        // Live entries add or replace keys; a key they lack keeps the snapshot's value.
        for (const auto& [key, value] : live.entries()) read.state.set(key, value);
    }
    out = std::move(read);
    return FileResult::success();
}

SnapshotSlot NewestSlot(const std::string& folder) {
    Snapshot ignored;
    SnapshotSlot slot;
    // The result can be dropped because a failed read leaves `slot` at its default, index -1 and
    // generation 0.
    readNewest(folder, ignored, slot);
    return slot;
}

AutosaveWriter::AutosaveWriter(std::string folder, Done done)
    : folder_(std::move(folder)), newest_(NewestSlot(folder_)), done_(std::move(done)) {
    // Started in the body, once the members run uses are set up.
    thread_ = std::thread([this] { run(); });
}

AutosaveWriter::~AutosaveWriter() {
    {
        // Setting the flag under the mutex keeps run from missing the wake-up between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t AutosaveWriter::submit(Snapshot snapshot) {
    std::uint64_t serial = 0;
    {
        std::lock_guard lock(mutex_);
        serial = ++lastSerial_;
        // A snapshot still waiting here is overwritten, and done_ is never called for its serial.
        pending_ = std::move(snapshot);
        pendingSerial_ = serial;
        // Live entries taken before this snapshot are older than it.
        pendingLive_.reset();
    }
    wake_.notify_all();
    return serial;
}

std::uint64_t AutosaveWriter::submitLive(StateEntries live) {
    std::uint64_t serial = 0;
    {
        std::lock_guard lock(mutex_);
        serial = ++lastSerial_;
        pendingLive_ = std::move(live);
        pendingLiveSerial_ = serial;
    }
    wake_.notify_all();
    return serial;
}

void AutosaveWriter::wait() {
    std::unique_lock lock(mutex_);
    // busy_ is needed because run empties the queue before it writes. It stays true during done_,
    // so calling this or setFolder from done_ would wait forever.
    idle_.wait(lock, [this] { return !pending_ && !pendingLive_ && !busy_; });
}

void AutosaveWriter::setFolder(std::string folder) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !pendingLive_ && !busy_; });
    folder_ = std::move(folder);
    // The mutex is held from the end of the wait to here, so run cannot pair the new folder with
    // the old folder's slot.
    newest_ = NewestSlot(folder_);
}

std::string AutosaveWriter::folder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

void AutosaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || pendingLive_ || stopping_; });
        if (!pending_ && !pendingLive_) return;  // stopping with nothing left to write
        const std::string folder = folder_;
        SnapshotSlot newest = newest_;
        busy_ = true;
        // The snapshot goes first: live entries waiting beside it were queued later, since submit
        // clears earlier ones, and must be stamped with its generation.
        if (pending_) {
            Snapshot snapshot = std::move(*pending_);
            pending_.reset();
            const std::uint64_t serial = pendingSerial_;
            lock.unlock();
            const FileResult result = WriteSnapshot(folder, snapshot, newest);
            // Called without the mutex, so the callback may submit again.
            if (done_) done_(serial, result);
        } else {
            StateEntries live = std::move(*pendingLive_);
            pendingLive_.reset();
            const std::uint64_t serial = pendingLiveSerial_;
            lock.unlock();
            const FileResult result =
                newest.index < 0
                    ? FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "no snapshot to go with")))
                    : WriteLive(folder, live, newest);
            if (done_) done_(serial, result);
        }
        lock.lock();
        // Nothing else changed newest_ meanwhile, as setFolder waits while busy_ is set. After a
        // failed write the copy is unchanged, so the next snapshot tries the same slot.
        newest_ = newest;
        busy_ = false;
        if (!pending_ && !pendingLive_) idle_.notify_all();
    }
}
