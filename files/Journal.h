#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/FileResult.h"

// A journal of small changes beside an autosave's snapshot: a header naming the snapshot
// it follows (by generation), then records, each its length, a CRC-32 of its bytes and the
// bytes, appended and flushed one by one. A record torn by a kill or a power cut fails its
// length or its checksum; the reader stops there and keeps every record before it.
namespace journal_files {
inline constexpr const char* kJournalName = "journal.pbj";
inline constexpr std::uint32_t kMostRecordBytes = 1 << 20;  // no change is larger
}  // namespace journal_files

// Starts the journal in `folder` afresh for the snapshot of `generation`: a header and no
// records, on disk when it returns. On failure the old journal may stay, and is then read
// for no snapshot but its own.
FileResult StartJournal(const std::string& folder, std::uint64_t generation);

// Appends `record` (at most kMostRecordBytes) to the journal in `folder` and flushes it to
// disk. A journal that is missing or has no header is refused.
FileResult AppendJournal(const std::string& folder, const std::string& record);

struct JournalRead {
    std::vector<std::string> records;  // oldest first, up to the first torn or damaged one
    bool torn = false;                 // bytes after the last whole record were dropped
};

// The records of the journal in `folder` written for the snapshot of `generation`; none
// when there is no journal or it follows another snapshot.
JournalRead ReadJournal(const std::string& folder, std::uint64_t generation);
