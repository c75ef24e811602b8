#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "files/FileResult.h"

// A file of our own for state that must outlive a crash: an ordered list of text keys with
// byte-string values (a key may repeat). Readers take the keys they know and pass over the
// others, so keys can be added without a new version.
//
//   0  8 bytes  tag "PEBBLSTA"
//   8  u32      version (1)
//  12  u32      payload length in bytes
//  16  u32      CRC-32 of bytes 0..15 and of the payload
//  20  payload: u32 entry count, then per entry u32 key length, key, u32 value length, value
// Integers are little-endian.
class StateEntries {
public:
    using Entry = std::pair<std::string, std::string>;

    // Appends one entry; an existing entry with the same key stays.
    void add(std::string key, std::string value);
    // Replaces every entry named `key` by one with `value`, at the first one's place (or
    // at the end when there was none).
    void set(const std::string& key, std::string value);
    // The first value of `key`, or `fallback` when there is none.
    std::string value(const std::string& key, const std::string& fallback = {}) const;
    // Every value of `key`, in order.
    std::vector<std::string> values(const std::string& key) const;
    bool has(const std::string& key) const;
    // Drops every entry named `key`.
    void remove(const std::string& key);

    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const StateEntries&) const = default;

private:
    std::vector<Entry> entries_;
};

inline constexpr unsigned kStateVersion = 1;

// The file's bytes for `state`.
std::vector<unsigned char> StateBytes(const StateEntries& state);

// Reads the bytes of a state file into `out`. A file that is cut short, damaged, of another
// version or not a state file at all is refused with the reason, and `out` is untouched.
FileResult ReadStateBytes(std::span<const unsigned char> bytes, StateEntries& out);

// Writes `state` to `path` through the safe write.
FileResult WriteStateFile(const StateEntries& state, const std::string& path);

// Reads the state file `path` into `out`; `out` is untouched unless the result is ok.
FileResult ReadStateFile(const std::string& path, StateEntries& out);
