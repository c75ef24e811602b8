/*
 * Keeps an append-only file of records behind a header that carries a generation number.
 * StartJournal writes the header alone, AppendJournal adds one record with its length and checksum
 * and flushes it, and ReadJournal gives back the leading run of intact records. StartJournal has
 * to come first, since appending does not create the file, and a reader must name the generation
 * in the header or it gets no records.
 */
#include "files/Journal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "files/HistoryBlock.h"
#include "files/SafeWrite.h"

namespace {

constexpr char kMagic[8] = {'P', 'B', 'J', 'O', 'U', 'R', 'N', '1'};
// The magic and a 64-bit generation make 16 bytes, which is where the first record starts.
constexpr std::size_t kHeaderBytes = sizeof kMagic + 8;

std::string pathIn(const std::string& folder) {
    return folder + "/" + journal_files::kJournalName;
}

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t getU32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0xFF would otherwise widen
    // to all ones and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

std::uint32_t checksum(const std::string& bytes) {
    return history_block::crc32(std::span<const unsigned char>(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

// `what` (a text with the reason as %1) about the file at `path`.
FileResult failed(const char* what, const std::string& path) {
    // Takes the reason from errno, so it has to run before close or another call that may change
    // it.
    return FileResult::failure(AboutFile(path, Text(what, {Text::literal(std::strerror(errno))})));
}

// Where the whole records of `bytes` end, past the header; `records` gets them.
std::size_t wholeRecords(const std::string& bytes, std::vector<std::string>* records) {
    // Stops at the first record that is cut short, too long or fails its checksum. What follows is
    // not looked at, since each record's start is known only from the one before. A 5-byte record
    // at 16 ends at 16 + 8 + 5 = 29.
    std::size_t at = kHeaderBytes;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = getU32(bytes, at);
        if (length > journal_files::kMostRecordBytes || at + 8 + length > bytes.size()) break;
        std::string record = bytes.substr(at + 8, length);
        if (checksum(record) != getU32(bytes, at + 4)) break;
        if (records) records->push_back(std::move(record));
        at += 8 + length;
    }
    return at;
}

bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

FileResult StartJournal(const std::string& folder, std::uint64_t generation) {
    std::string header(kMagic, sizeof kMagic);
    putU32(header, static_cast<std::uint32_t>(generation));
    putU32(header, static_cast<std::uint32_t>(generation >> 32));
    return WriteFileSafely(pathIn(folder), header);
}

FileResult AppendJournal(const std::string& folder, const std::string& record) {
    const std::string path = pathIn(folder);
    // wholeRecords stops at a record above this limit, so writing one would hide it and the
    // records after it.
    if (record.size() > journal_files::kMostRecordBytes)
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "a journal record of %1 bytes is too large"),
                                        {Text::literal(std::to_string(record.size()))}));
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return failed(QT_TRANSLATE_NOOP("Files", "cannot open: %1"), path);
    // A journal is only ever appended to by the one writer that started it, so a torn tail
    // (a kill during a write) belongs to a run that is over; its header must be there.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kHeaderBytes)) {
        ::close(fd);
        return FileResult::failure(
            AboutFile(path, Text(QT_TRANSLATE_NOOP("Files", "not a journal file"))));
    }
    // Length, checksum and bytes go out from one buffer in the order wholeRecords reads them;
    // after a partial write the loop goes on from done.
    std::string out;
    out.reserve(record.size() + 8);
    putU32(out, static_cast<std::uint32_t>(record.size()));
    putU32(out, checksum(record));
    out += record;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const FileResult r = failed(QT_TRANSLATE_NOOP("Files", "cannot write: %1"), path);
            ::close(fd);
            return r;
        }
        done += static_cast<std::size_t>(n);
    }
    // Success is reported only after the written data has been flushed, so a caller can count on
    // the record from then on.
    if (::fdatasync(fd) != 0) {
        const FileResult r = failed(QT_TRANSLATE_NOOP("Files", "cannot write: %1"), path);
        ::close(fd);
        return r;
    }
    ::close(fd);
    return FileResult::success();
}

// A missing or unreadable file, a wrong header and a different generation give the same result
// without records, so callers cannot tell them apart.
JournalRead ReadJournal(const std::string& folder, std::uint64_t generation) {
    JournalRead read;
    std::string bytes;
    if (!readAll(pathIn(folder), bytes) || bytes.size() < kHeaderBytes ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return read;
    const std::uint64_t of = std::uint64_t(getU32(bytes, sizeof kMagic)) |
                             std::uint64_t(getU32(bytes, sizeof kMagic + 4)) << 32;
    if (of != generation) return read;
    // Bytes past the last whole record count as torn: a 40-byte file whose only record ends at 29
    // has 11 of them. The intact records are returned all the same.
    read.torn = wholeRecords(bytes, &read.records) != bytes.size();
    return read;
}
