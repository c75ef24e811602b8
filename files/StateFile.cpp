/*
 * Stores an ordered list of key and value strings as one binary block with a checksum, and reads
 * it back. A 20-byte header is followed by the entry count and the strings, each with its length
 * in front. StateBytes and ReadStateBytes must agree on each offset and on what the checksum
 * covers. Reading fills a separate list and replaces the caller's only after the last check; the
 * file functions add the path to refusals and a size limit.
 */
#include "files/StateFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/HistoryBlock.h"
#include "files/InputFile.h"
#include "files/SafeWrite.h"

namespace {

constexpr unsigned char kTag[8] = {'P', 'E', 'B', 'B', 'L', 'S', 'T', 'A'};
// 8 bytes of tag, then version at 8, payload length at 12 and checksum at 16, four bytes each; the
// payload starts at 20.
constexpr std::size_t kHeaderSize = 20;
// Far more than the longest game's log; a bigger file is not ours.
constexpr std::size_t kLargestFile = 64u << 20;

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Overwrites four bytes already in the buffer, for header fields known only once the payload is
// complete.
void put32At(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t get32(const unsigned char* p) {
    // Each byte is widened before its shift, so the top one does not shift into the sign bit of an
    // int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The length counts bytes and no terminator follows, so a string may hold line breaks or zero
// bytes.
void putString(std::vector<unsigned char>& out, const std::string& s) {
    put32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Walks the payload; every read checks the bytes that are left.
class Reader {
public:
    // Keeps a view only; the bytes must outlive the reader.
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    bool u32(std::uint32_t& v) {
        // `pos_` never passes the size, so the subtraction cannot wrap, whereas adding to `pos_`
        // first could overflow.
        if (bytes_.size() - pos_ < 4) return false;
        v = get32(bytes_.data() + pos_);
        pos_ += 4;
        return true;
    }
    bool string(std::string& s) {
        std::uint32_t n = 0;
        // The length is checked against what is left before the string is assigned, so a false
        // length allocates nothing. A failure here may leave the position after the length; the
        // caller stops at the first one.
        if (!u32(n) || bytes_.size() - pos_ < n) return false;
        s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
};

FileResult refused(Text why) {
    return FileResult::failure(
        Text(QT_TRANSLATE_NOOP("Files", "not a usable Pebbler state file: %1"), {std::move(why)}));
}

Text number(std::uint64_t n) { return Text::number(static_cast<long long>(n)); }

}  // namespace

// Does not look for the key, so a key may occur several times; values() gives them in the order
// added.
void StateEntries::add(std::string key, std::string value) {
    entries_.emplace_back(std::move(key), std::move(value));
}

// Leaves exactly one entry for the key, at the place of the first: a=1, b=2, a=3 with a set to 9
// becomes a=9, b=2. An absent key goes to the end.
void StateEntries::set(const std::string& key, std::string value) {
    auto first = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.first == key; });
    if (first == entries_.end()) {
        add(key, std::move(value));
        return;
    }
    first->second = std::move(value);
    const auto index = first - entries_.begin();
    entries_.erase(std::remove_if(entries_.begin() + index + 1, entries_.end(),
                                  [&](const Entry& e) { return e.first == key; }),
                   entries_.end());
}

std::string StateEntries::value(const std::string& key, const std::string& fallback) const {
    // The first of several entries wins, the same one whose place set() keeps.
    for (const Entry& e : entries_)
        if (e.first == key) return e.second;
    return fallback;
}

std::vector<std::string> StateEntries::values(const std::string& key) const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.first == key) out.push_back(e.second);
    return out;
}

bool StateEntries::has(const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.first == key; });
}

void StateEntries::remove(const std::string& key) {
    // Takes out each entry with the key; when there is none, nothing changes.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.first == key; }),
                   entries_.end());
}

std::vector<unsigned char> StateBytes(const StateEntries& state) {
    std::vector<unsigned char> out(kTag, kTag + sizeof kTag);
    put32(out, kStateVersion);
    put32(out, 0);  // payload length, below
    put32(out, 0);  // checksum, below
    put32(out, static_cast<std::uint32_t>(state.entries().size()));
    for (const auto& [key, value] : state.entries()) {
        putString(out, key);
        putString(out, value);
    }
    // The length leaves out the header but includes the entry count, so an empty state gives 4.
    put32At(out.data() + 12, static_cast<std::uint32_t>(out.size() - kHeaderSize));
    const std::span<const unsigned char> all(out);
    // Covers tag, version and length, so the length must be in place by now. The checksum's own
    // four bytes at 16 are left out.
    std::uint32_t crc = history_block::crc32(all.first(16));
    // The first result is passed in to carry the checksum on over the payload.
    crc = history_block::crc32(all.subspan(kHeaderSize), crc);
    put32At(out.data() + 16, crc);
    return out;
}

FileResult ReadStateBytes(std::span<const unsigned char> bytes, StateEntries& out) {
    // The size is tested first, as the comparison and the header reads below use fixed offsets up
    // to 20.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0)
        return refused(Text(QT_TRANSLATE_NOOP("Files", "it does not start with the state tag")));
    const std::uint32_t version = get32(bytes.data() + 8);
    // Only an exact match is read; older and newer versions are both refused.
    if (version != kStateVersion)
        return refused(Text(QT_TRANSLATE_NOOP("Files", "version %1, this Pebbler reads version %2"),
                            {number(version), number(kStateVersion)}));
    const std::uint32_t length = get32(bytes.data() + 12);
    // Cannot wrap, as at least 20 bytes are known to be there. A file cut short and one with bytes
    // added both fail here.
    if (bytes.size() - kHeaderSize != length)
        return refused(Text(QT_TRANSLATE_NOOP("Files", "the header gives %1 bytes of entries, the file has %2"),
                            {number(length), number(bytes.size() - kHeaderSize)}));
    std::uint32_t crc = history_block::crc32(bytes.first(16));
    crc = history_block::crc32(bytes.subspan(kHeaderSize), crc);
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION  // lets the fuzzer's mutations reach the entries
    if (crc != get32(bytes.data() + 16)) return refused(Text(QT_TRANSLATE_NOOP("Files", "its checksum does not match")));
#endif
    Reader reader(bytes.subspan(kHeaderSize));
    std::uint32_t count = 0;
    if (!reader.u32(count)) return refused(Text(QT_TRANSLATE_NOOP("Files", "the entry count is missing")));
    StateEntries read;
    // `count` comes from the file and reserves nothing; one set too high ends at the first entry
    // that is not there.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, value;
        if (!reader.string(key) || !reader.string(value))
            return refused(Text(QT_TRANSLATE_NOOP("Files", "entry %1 of %2 is cut short"),
                                {number(i + 1), number(count)}));
        read.add(std::move(key), std::move(value));
    }
    // Bytes left over mean that the count is lower than the payload holds.
    if (!reader.atEnd()) return refused(Text(QT_TRANSLATE_NOOP("Files", "bytes follow the last entry")));
    out = std::move(read);
    return FileResult::success();
}

FileResult WriteStateFile(const StateEntries& state, const std::string& path) {
    return WriteFileSafely(path, StateBytes(state));
}

FileResult ReadStateFile(const std::string& path, StateEntries& out) {
    InputFile file(path);
    if (!file.problem().empty()) return FileResult::failure(AboutFile(path, file.problem()));
    // Tested before reading, so an oversized file is never loaded. Exactly 64 * 1,048,576 =
    // 67,108,864 bytes still pass.
    if (file.size() > kLargestFile)
        return FileResult::failure(AboutFile(
            path, Text(QT_TRANSLATE_NOOP("Files", "not a usable Pebbler state file: %1 bytes"),
                       {number(file.size())})));
    std::vector<unsigned char> bytes;
    if (Text problem = file.readToEnd(bytes); !problem.empty())
        return FileResult::failure(AboutFile(path, problem));
    FileResult result = ReadStateBytes(bytes, out);
    // ReadStateBytes knows no path, so the file is named here.
    if (!result.ok) return FileResult::failure(AboutFile(path, result.text));
    return result;
}
