#pragma once

#include <cstdint>
#include <string>

// What a file on disk was like at one moment: whether it was there, its size, its time of
// last modification and a hash of its bytes. A file changed since differs in one of them.
struct DiskStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds of the file system's clock
    std::uint64_t hash = 0;     // FNV-1a of the bytes

    // The file at `path` as it is now; not there (or unreadable): exists is false.
    static DiskStamp of(const std::string& path);
    // The file at `path` differs from this stamp in its bytes, or came or went. The bytes
    // are read only when the size does not already say so; a file only touched is no change.
    bool changedAt(const std::string& path) const;

    friend bool operator==(const DiskStamp&, const DiskStamp&) = default;
};
