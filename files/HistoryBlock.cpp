/*
 * Packs the per-point event lists of a board into one checksummed byte block and unpacks them
 * again. encode builds the whole payload in memory first, since the header needs its length, event
 * count and checksum, then copies what fits into the region and returns the rest for the caller to
 * store behind it. decode walks the same layout in the same order and refuses the block at the
 * first rule it breaks. overflowLength and endInRegion look only at the header, so that a caller
 * can find what lies behind the block.
 */
#include "files/HistoryBlock.h"

#include <array>
#include <cstring>

namespace history_block {

namespace {

constexpr unsigned char kTag[8] = {'P', 'E', 'B', 'B', 'L', 'H', 'S', 'T'};
constexpr int kPoints = kBoardLines * kBoardLines;

// Entry i is the remainder left after the eight bits of byte i are shifted out, low bit first,
// which lets crc32 take a whole byte at a time. 0xEDB88320 is the CRC-32 polynomial with its bits
// reversed, to match the right shifts.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// Needs four writable bytes at p. Shifting instead of copying memory keeps the stored order
// little-endian whatever the machine uses.
void put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t get32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The top bit marks that more bytes follow: 300 gives 0xAC (its low seven bits, 44, plus 0x80) and
// then 0x02. Zero still takes one byte.
void putVarint(std::vector<unsigned char>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

// Reads the payload, which may be split between the region and the bytes after the image.
class PayloadReader {
public:
    PayloadReader(std::span<const unsigned char> first, std::span<const unsigned char> second)
        : first_(first), second_(second) {}

    bool atEnd() const { return pos_ == first_.size() + second_.size(); }

    bool byte(unsigned char& b) {
        if (atEnd()) return false;
        b = next();
        return true;
    }

    // A varint of at most five bytes (values below 2^35); false at the end or when longer.
    bool varint(std::uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (atEnd()) return false;
            const unsigned char b = next();
            v |= std::uint64_t(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }

private:
    // Callers must have tested atEnd first, as nothing is checked here. With 10 bytes in the first
    // span, position 12 is byte 2 of the second, so a varint may straddle the two.
    unsigned char next() {
        const std::size_t p = pos_++;
        return p < first_.size() ? first_[p] : second_[p - first_.size()];
    }

    std::span<const unsigned char> first_;
    std::span<const unsigned char> second_;
    std::size_t pos_ = 0;
};

}  // namespace

// The inversions at entry and exit cancel between chained calls, so crc32(b, crc32(a)) equals the
// sum over a followed by b. encode and decode rely on this to cover header and payload without
// joining them.
std::uint32_t crc32(std::span<const unsigned char> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (unsigned char b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<unsigned char> encode(const Histories& histories, std::int32_t size,
                                  std::span<unsigned char> region) {
    std::vector<unsigned char> payload;
    std::uint32_t events = 0;
    // One version holds for the whole block, so the events are scanned before the first is
    // written: a single one that is not plain changes the coding of all.
    bool extended = false;
    for (int x = 0; x < size && x < kBoardLines && !extended; ++x)
        for (int y = 0; y < size && y < kBoardLines && !extended; ++y)
            for (const Action& a : histories[x][y])
                if (!a.plain()) {
                    extended = true;
                    break;
                }
    for (int x = 0; x < size && x < kBoardLines; ++x)
        for (int y = 0; y < size && y < kBoardLines; ++y) {
            const std::deque<Action>& h = histories[x][y];
            if (h.empty()) continue;
            // With x as the outer loop the indexes rise strictly, as decode demands. Point (3, 4)
            // is 19·3 + 4 = 61.
            putVarint(payload, std::uint64_t(kBoardLines * x + y));
            putVarint(payload, h.size());
            std::int64_t previous = 0;
            for (const Action& a : h) {
                // Steps of a point must not go down, since a negative difference would turn into a
                // huge unsigned code that decode refuses. Plain events at step 5 and, as a
                // removal, at step 12 give the codes 10 and 15 in version 1, but 20 and 29 in
                // version 2.
                const std::int64_t delta = std::int64_t(a.step) - previous;
                const std::uint64_t removed = a.removed != 0 ? 1u : 0u;
                if (!extended) {
                    putVarint(payload, std::uint64_t(delta) << 1 | removed);
                } else {
                    const bool extra = !a.plain();
                    putVarint(payload, std::uint64_t(delta) << 2 | (extra ? 2u : 0u) | removed);
                    // Stone 1 over 2 with setup set packs to 1 + 8 + 16 = 25.
                    if (extra)
                        payload.push_back(static_cast<unsigned char>(
                            (a.stone & 3) | (a.over & 3) << 2 | (a.setup != 0 ? 16 : 0)));
                }
                previous = a.step;
                ++events;
            }
        }

    // A payload of 23,100 bytes leaves 23,076 in the region and 24 as overflow. The region is
    // filled to its last byte before anything overflows, and decode insists on that.
    const std::size_t inlineLength = payload.size() < kInlineCapacity ? payload.size()
                                                                      : kInlineCapacity;
    const std::size_t overflow = payload.size() - inlineLength;
    unsigned char* h = region.data();
    std::memcpy(h, kTag, sizeof kTag);
    put32(h + 8, extended ? kExtendedVersion : kVersion);
    put32(h + 12, static_cast<std::uint32_t>(payload.size()));
    put32(h + 16, static_cast<std::uint32_t>(overflow));
    put32(h + 20, events);
    // The sum takes in bytes 0 to 23, so the fields above must be written first; the checksum's
    // own field stays out of it.
    std::uint32_t crc = crc32(region.first(24));
    crc = crc32(payload, crc);
    put32(h + 24, crc);
    if (inlineLength > 0) std::memcpy(h + kHeaderSize, payload.data(), inlineLength);
    return std::vector<unsigned char>(payload.begin() + static_cast<std::ptrdiff_t>(inlineLength),
                                      payload.end());
}

// decode does not compare the tag itself, so this is the test that tells a history block from
// other bytes.
bool present(std::span<const unsigned char> region) {
    return region.size() >= sizeof kTag && std::memcmp(region.data(), kTag, sizeof kTag) == 0;
}

std::uint32_t overflowLength(std::span<const unsigned char> region) {
    return region.size() >= kHeaderSize ? get32(region.data() + 16) : 0;
}

// For a payload of 100 bytes without overflow this is 128. A region shorter than the header, or an
// overflow larger than the payload, gives the region's size, so that nothing is looked for behind
// the block inside it.
std::uint64_t endInRegion(std::span<const unsigned char> region) {
    if (region.size() < kHeaderSize) return region.size();
    const std::uint32_t length = get32(region.data() + 12), overflow = get32(region.data() + 16);
    return overflow > length ? region.size() : kHeaderSize + std::uint64_t(length - overflow);
}

// Works inwards from version to lengths to checksum to events, so that each stage can rely on the
// one before. Events are appended to out, which therefore has to come in empty.
Text decode(std::span<const unsigned char> region, std::span<const unsigned char> after,
            std::int32_t size, std::int32_t lastStep, Histories& out) {
    const auto n = [](std::int64_t v) { return Text::number(v); };
    if (region.size() < kRegionSize) return Text(QT_TRANSLATE_NOOP("Files", "history block is cut short"));
    const unsigned char* h = region.data();
    const std::uint32_t version = get32(h + 8);
    if (version != kVersion && version != kExtendedVersion)
        return Text(QT_TRANSLATE_NOOP("Files",
                                      "history block version %1 is not one this program reads (%2)"),
                    {n(version), n(kVersion)});
    const std::uint32_t length = get32(h + 12);
    const std::uint32_t overflow = get32(h + 16);
    const std::uint32_t events = get32(h + 20);
    const std::uint32_t storedCrc = get32(h + 24);

    // Wraps when overflow exceeds length, but the condition below tests that first. A block with
    // overflow must also fill the region exactly.
    const std::uint64_t inlineLength = std::uint64_t(length) - overflow;
    if (overflow > length ||
        (overflow == 0 ? inlineLength > kInlineCapacity : inlineLength != kInlineCapacity))
        return Text(QT_TRANSLATE_NOOP("Files", "history block length %1 does not match its %2 "
                                               "bytes after the fixed part"),
                    {n(length), n(overflow)});
    if (after.size() < overflow)
        return Text(QT_TRANSLATE_NOOP("Files", "history block is cut short: %1 bytes after the "
                                               "fixed part, expected %2"),
                    {n(static_cast<std::int64_t>(after.size())), n(overflow)});

    // after may be longer than the overflow, as other data can follow it; only the announced bytes
    // are summed and read.
    const std::span<const unsigned char> first = region.subspan(kHeaderSize, inlineLength);
    const std::span<const unsigned char> second = after.first(overflow);
    std::uint32_t crc = crc32(region.first(24));
    crc = crc32(first, crc);
    crc = crc32(second, crc);
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Under the fuzzer the sum is left unchecked so that mutations reach the events.
    if (crc != storedCrc) return Text(QT_TRANSLATE_NOOP("Files", "history block checksum mismatch"));
#else
    (void)storedCrc;
#endif

    PayloadReader in(first, second);
    std::uint64_t seenEvents = 0;
    std::int64_t previousIndex = -1;
    // The header holds no count of points, so the payload has to end right after some point's last
    // event; ending anywhere else makes a read below fail.
    while (!in.atEnd()) {
        std::uint64_t index = 0, count = 0;
        if (!in.varint(index) || !in.varint(count))
            return Text(QT_TRANSLATE_NOOP("Files", "history block is malformed"));
        // Starting from -1 admits index 0. The strict rise also rules out a point listed twice,
        // and the upper bound keeps x and y inside the arrays of out.
        if (std::int64_t(index) <= previousIndex || index >= std::uint64_t(kPoints))
            return Text(QT_TRANSLATE_NOOP("Files", "history block lists point %1 out of order"),
                        {n(static_cast<std::int64_t>(index))});
        previousIndex = std::int64_t(index);
        const int x = int(index) / kBoardLines;
        const int y = int(index) % kBoardLines;
        if (x >= size || y >= size)
            return Text(QT_TRANSLATE_NOOP("Files", "history block has events at (%1, %2), outside "
                                                   "the %3-line board"),
                        {n(x), n(y), n(size)});
        if (count == 0) return Text(QT_TRANSLATE_NOOP("Files", "history block has an empty history"));
        std::int64_t previousStep = 0;
        // An exaggerated count reserves no memory; the loop simply fails at the first read past
        // the payload's end.
        for (std::uint64_t i = 0; i < count; ++i) {
            std::uint64_t code = 0;
            if (!in.varint(code)) return Text(QT_TRANSLATE_NOOP("Files", "history block is malformed"));
            const bool extended = version == kExtendedVersion;
            const std::uint64_t delta = extended ? code >> 2 : code >> 1;
            // Version 2 lets a point have two events in one step, never the first at 0.
            if (delta == 0 && (!extended || i == 0))
                return Text(QT_TRANSLATE_NOOP("Files", "history block: steps of (%1, %2) do not increase"),
                            {n(x), n(y)});
            // Added in 64 bits because a difference can come close to 2^34. Once the sum is known
            // to be within lastStep, the cast to 32 bits loses nothing.
            const std::int64_t stepOfEvent = previousStep + std::int64_t(delta);
            if (stepOfEvent > lastStep)
                return Text(QT_TRANSLATE_NOOP("Files", "history block: event at step %1 is past the "
                                                       "last step %2"),
                            {n(stepOfEvent), n(lastStep)});
            Action a{static_cast<std::int32_t>(stepOfEvent), static_cast<std::uint8_t>(code & 1)};
            if (extended && (code & 2) != 0) {
                unsigned char extra = 0;
                if (!in.byte(extra))
                    return Text(QT_TRANSLATE_NOOP("Files", "history block is malformed"));
                const unsigned stone = extra & 3, over = (extra >> 2) & 3;
                // Tested before the casts, so that no Stone is made from 3; the three top bits
                // have to be zero.
                if (stone == 3 || over == 3 || (extra & ~0x1Fu) != 0)
                    return Text(QT_TRANSLATE_NOOP("Files", "history block is malformed"));
                a.stone = Stone(stone);
                a.over = Stone(over);
                a.setup = (extra & 16) != 0 ? 1 : 0;
            }
            out[x][y].push_back(a);
            previousStep = stepOfEvent;
            ++seenEvents;
        }
    }
    if (seenEvents != events)
        return Text(QT_TRANSLATE_NOOP("Files", "history block holds %1 events, its header says %2"),
                    {n(static_cast<std::int64_t>(seenEvents)), n(events)});
    return {};
}

}  // namespace history_block
