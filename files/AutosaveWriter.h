#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FileResult.h"
#include "StateFile.h"

// One autosaved game: the bytes of its process file and the state that goes with them
// (the log, the status, the view options and whatever else the window keeps).
struct Snapshot {
    std::vector<unsigned char> process;
    StateEntries state;
    bool operator==(const Snapshot&) const = default;
};

// A snapshot lives in a folder of its own as two files: the process file in one of two
// slots and the state file, which names the slot and its checksum. A new snapshot goes
// into the slot the state file does not name, and only then is the state file replaced,
// so a crash at any moment leaves the folder holding the old snapshot or the new one.
namespace snapshot_files {
inline constexpr const char* kStateName = "state.pbst";
inline constexpr const char* kSlotNames[2] = {"game-a.go", "game-b.go"};
inline constexpr const char* kProcessKey = "snapshot.process";
inline constexpr const char* kChecksumKey = "snapshot.crc";
}  // namespace snapshot_files

// Writes `snapshot` into `folder` (which must exist) beside the slot named `committed`
// (empty when the folder holds none yet). On success `committed` names the new slot; on
// failure it is unchanged and the folder still holds the old snapshot.
FileResult WriteSnapshot(const std::string& folder, const Snapshot& snapshot,
                         std::string& committed);

// Reads the snapshot held in `folder`. A missing or damaged state file, or a process file
// that is not the one the state file names, is refused with the reason; `out` is then
// untouched.
FileResult ReadSnapshot(const std::string& folder, Snapshot& out);

// The slot named by the snapshot in `folder`, or empty when it holds none.
std::string CommittedSlot(const std::string& folder);

// Writes snapshots into one folder on a thread of its own, so that the caller never waits
// for the disk. A snapshot handed over while another is being written replaces any that
// has not begun: only the newest is ever written.
class AutosaveWriter {
public:
    // Told on the writer's thread when a snapshot is written or has failed.
    using Done = std::function<void(std::uint64_t serial, const FileResult& result)>;

    AutosaveWriter(std::string folder, Done done);
    // Writes what is still waiting, then ends the thread.
    ~AutosaveWriter();
    AutosaveWriter(const AutosaveWriter&) = delete;
    AutosaveWriter& operator=(const AutosaveWriter&) = delete;

    // Queues `snapshot` and gives its serial number (1, 2, ...).
    std::uint64_t submit(Snapshot snapshot);
    // Returns once every queued snapshot is written or has failed.
    void wait();
    // Points the writer at another folder; waits for the queue first.
    void setFolder(std::string folder);
    std::string folder() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::string folder_;
    std::string committed_;
    std::optional<Snapshot> pending_;
    std::uint64_t pendingSerial_ = 0;
    std::uint64_t lastSerial_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    Done done_;
    std::thread thread_;
};
