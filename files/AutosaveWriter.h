#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/FileResult.h"
#include "files/StateFile.h"

// One autosaved game: the bytes of its process file and the state that goes with them
// (the log, the status, the view options and whatever else the window keeps).
struct Snapshot {
    std::vector<unsigned char> process;
    StateEntries state;
    bool operator==(const Snapshot&) const = default;
};

// A snapshot lives in a folder of its own in one of two slots, each a process file and a
// state file that carries the process file's checksum and a generation number. A new
// snapshot goes into the slot not holding the newest one, so a crash at any moment, or a
// write torn half way, leaves the folder holding the old snapshot or the new one.
namespace snapshot_files {
inline constexpr const char* kProcessNames[2] = {"game-a.go", "game-b.go"};
inline constexpr const char* kStateNames[2] = {"state-a.pbst", "state-b.pbst"};
inline constexpr const char* kGenerationKey = "snapshot.generation";
inline constexpr const char* kChecksumKey = "snapshot.crc";
// What changed since the newest slot's snapshot while the game itself stood still (the
// clock ran, the players stepped): a small state file whose entries replace the slot's,
// taken only when it names the slot's generation.
inline constexpr const char* kLiveName = "live.pbst";
}  // namespace snapshot_files

// Which slot holds a folder's newest snapshot.
struct SnapshotSlot {
    int index = -1;                // 0 or 1; -1 when the folder holds no snapshot
    std::uint64_t generation = 0;  // counts the snapshots written into the folder
};

// Writes `snapshot` into `folder` (which must exist), into the slot `newest` does not
// name. On success `newest` names the new slot; on failure it is unchanged and the folder
// still holds the old snapshot.
FileResult WriteSnapshot(const std::string& folder, const Snapshot& snapshot, SnapshotSlot& newest);

// Writes the live entries of the snapshot in slot `newest` of `folder`.
FileResult WriteLive(const std::string& folder, const StateEntries& live, const SnapshotSlot& newest);

// Reads the newest whole snapshot held in `folder`: of the two slots, the one with the
// higher generation whose state file is sound and whose process file is the one that
// state was written with, with the live entries written for it. When neither slot is
// sound, the result says why and `out` is untouched.
FileResult ReadSnapshot(const std::string& folder, Snapshot& out);

// The slot of the newest whole snapshot in `folder`.
SnapshotSlot NewestSlot(const std::string& folder);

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
    // Queues the live entries of the newest snapshot, written after any snapshot queued
    // before them. Its write fails when the folder holds no snapshot for it to go with.
    std::uint64_t submitLive(StateEntries live);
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
    SnapshotSlot newest_;
    std::optional<Snapshot> pending_;
    std::uint64_t pendingSerial_ = 0;
    std::optional<StateEntries> pendingLive_;
    std::uint64_t pendingLiveSerial_ = 0;
    std::uint64_t lastSerial_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    Done done_;
    std::thread thread_;
};
