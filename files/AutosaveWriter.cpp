#include "AutosaveWriter.h"

#include <utility>

#include "HistoryBlock.h"
#include "InputFile.h"
#include "SafeWrite.h"

using namespace snapshot_files;

namespace {

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string checksumText(const std::vector<unsigned char>& bytes) {
    return std::to_string(history_block::crc32(bytes));
}

}  // namespace

FileResult WriteSnapshot(const std::string& folder, const Snapshot& snapshot,
                         std::string& committed) {
    const std::string slot = committed == kSlotNames[0] ? kSlotNames[1] : kSlotNames[0];
    if (FileResult r = WriteFileSafely(inFolder(folder, slot), snapshot.process); !r.ok) return r;
    StateEntries state = snapshot.state;
    state.set(kProcessKey, slot);
    state.set(kChecksumKey, checksumText(snapshot.process));
    if (FileResult r = WriteStateFile(state, inFolder(folder, kStateName)); !r.ok) return r;
    committed = slot;
    return FileResult::success();
}

FileResult ReadSnapshot(const std::string& folder, Snapshot& out) {
    StateEntries state;
    if (FileResult r = ReadStateFile(inFolder(folder, kStateName), state); !r.ok) return r;
    const std::string slot = state.value(kProcessKey);
    if (slot != kSlotNames[0] && slot != kSlotNames[1])
        return FileResult::failure(folder + ": the state file names no game file");
    const std::string path = inFolder(folder, slot);
    InputFile file(path);
    if (!file.problem().empty()) return FileResult::failure(path + ": " + file.problem());
    std::vector<unsigned char> process;
    if (const std::string problem = file.readToEnd(process); !problem.empty())
        return FileResult::failure(path + ": " + problem);
    if (checksumText(process) != state.value(kChecksumKey))
        return FileResult::failure(path + ": not the game file its state file was written with");
    state.remove(kProcessKey);
    state.remove(kChecksumKey);
    out.process = std::move(process);
    out.state = std::move(state);
    return FileResult::success();
}

std::string CommittedSlot(const std::string& folder) {
    StateEntries state;
    if (!ReadStateFile(inFolder(folder, kStateName), state).ok) return {};
    return state.value(kProcessKey);
}

AutosaveWriter::AutosaveWriter(std::string folder, Done done)
    : folder_(std::move(folder)), committed_(CommittedSlot(folder_)), done_(std::move(done)) {
    thread_ = std::thread([this] { run(); });
}

AutosaveWriter::~AutosaveWriter() {
    {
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
        pending_ = std::move(snapshot);
        pendingSerial_ = serial;
    }
    wake_.notify_all();
    return serial;
}

void AutosaveWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void AutosaveWriter::setFolder(std::string folder) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
    folder_ = std::move(folder);
    committed_ = CommittedSlot(folder_);
}

std::string AutosaveWriter::folder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

void AutosaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping with nothing left to write
        Snapshot snapshot = std::move(*pending_);
        pending_.reset();
        const std::uint64_t serial = pendingSerial_;
        const std::string folder = folder_;
        std::string committed = committed_;
        busy_ = true;
        lock.unlock();
        const FileResult result = WriteSnapshot(folder, snapshot, committed);
        if (done_) done_(serial, result);
        lock.lock();
        committed_ = committed;
        busy_ = false;
        if (!pending_) idle_.notify_all();
    }
}
