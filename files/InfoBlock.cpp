/*
 * Turns the game info into a tagged, checksummed block, and finds and reads it back. The block has
 * no fixed place: store puts it straight after the history block, in the region or behind it, and
 * load works out the same place from the history header. The history block must therefore be
 * encoded before store and accepted before load. The payload is a run of counted lists and
 * length-prefixed texts, which encode writes and decodeBlock reads in the same order.
 */
#include "files/InfoBlock.h"

#include <algorithm>
#include <cstring>

#include "files/HistoryBlock.h"

namespace info_block {

namespace {

constexpr unsigned char kTag[8] = {'P', 'E', 'B', 'B', 'L', 'I', 'N', 'F'};

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// The length counts bytes and no terminator is written, so a text may contain any byte, zero
// included.
void putText(std::vector<unsigned char>& out, const std::string& s) {
    put32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

std::uint32_t get32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

bool tagAt(std::span<const unsigned char> bytes) {
    return bytes.size() >= sizeof kTag && std::memcmp(bytes.data(), kTag, sizeof kTag) == 0;
}

std::vector<unsigned char> encode(const GameInfo& info) {
    std::vector<unsigned char> payload;
    const std::vector<RootProperty> properties = GameInfoProperties(info);
    put32(payload, static_cast<std::uint32_t>(properties.size()));
    for (const RootProperty& p : properties) {
        putText(payload, p.id);
        put32(payload, static_cast<std::uint32_t>(p.values.size()));
        for (const std::string& v : p.values) putText(payload, v);
    }
    // Names need version 3; a game without them keeps the bytes of version 2.
    const bool named = std::any_of(info.stepComments.begin(), info.stepComments.end(),
                                   [](const StepComment& c) { return !c.name.empty(); });
    put32(payload, static_cast<std::uint32_t>(info.stepComments.size()));
    for (const StepComment& c : info.stepComments) {
        put32(payload, static_cast<std::uint32_t>(c.step));
        putText(payload, c.text);
        if (named) putText(payload, c.name);
    }
    std::vector<unsigned char> block(kTag, kTag + sizeof kTag);
    put32(block, named ? kNamedVersion : kVersion);
    put32(block, static_cast<std::uint32_t>(payload.size()));
    // At this point block holds exactly the 16 header bytes that the sum covers; appending the
    // checksum field or the payload any earlier would change the result.
    const std::uint32_t crc = history_block::crc32(payload, history_block::crc32(block));
    put32(block, crc);
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

// Reads forward only. A failed read may leave the position in the middle of an item, so callers
// give up at the first false.
class PayloadReader {
public:
    explicit PayloadReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - pos_; }

    bool number(std::uint32_t& v) {
        if (left() < 4) return false;
        v = get32(bytes_.data() + pos_);
        pos_ += 4;
        return true;
    }

    bool text(std::string& s) {
        std::uint32_t length = 0;
        // Comparing with left() avoids adding an unchecked length to the position, a sum that
        // could wrap where size_t has 32 bits.
        if (!number(length) || length > left()) return false;
        s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }

private:
    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
};

// An identifier as SGF writes it: one or more capital letters, or small ones as an old
// file spelt a property whose name has no capitals ("komi").
bool isIdentifier(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id)
        if ((c < 'A' || c > 'Z') && (c < 'a' || c > 'z')) return false;
    return true;
}

// The callers have already matched the tag. block may run on past the end of the info, so the
// header's length cuts it, and out is set only after the whole payload has been accepted.
Text decodeBlock(std::span<const unsigned char> block, std::optional<GameInfo>& out) {
    const auto n = [](std::int64_t v) { return Text::number(v); };
    if (block.size() < kHeaderSize) return Text(QT_TRANSLATE_NOOP("Files", "game info block is cut short"));
    const unsigned char* h = block.data();
    const std::uint32_t version = get32(h + 8);
    if (version != 1 && version != kVersion && version != kNamedVersion)
        return Text(QT_TRANSLATE_NOOP("Files",
                                      "game info block version %1 is not one this "
                                      "program reads (1 to %2)"),
                    {n(version), n(kNamedVersion)});
    const std::uint32_t length = get32(h + 12);
    // The size test at the top keeps this subtraction from wrapping.
    if (length > block.size() - kHeaderSize)
        return Text(QT_TRANSLATE_NOOP("Files", "game info block is cut short: %1 bytes of text, "
                                               "its header says %2"),
                    {n(static_cast<std::int64_t>(block.size() - kHeaderSize)), n(length)});
    const std::span<const unsigned char> payload = block.subspan(kHeaderSize, length);
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Under the fuzzer the sum is left unchecked so that mutations reach the texts.
    if (history_block::crc32(payload, history_block::crc32(block.first(16))) != get32(h + 16))
        return Text(QT_TRANSLATE_NOOP("Files", "game info block checksum mismatch"));
#endif

    const Text malformed(QT_TRANSLATE_NOOP("Files", "game info block is malformed"));
    PayloadReader in(payload);
    std::uint32_t count = 0;
    // Each property takes at least 8 bytes, so a count the payload cannot hold is refused
    // before anything is reserved for it.
    if (!in.number(count) || count > in.left() / 8) return malformed;
    std::vector<RootProperty> properties(count);
    for (RootProperty& p : properties) {
        std::uint32_t values = 0;
        // Each value takes at least its 4-byte length, so with 12 bytes left a count of 4 is
        // refused before the resize. A property without values is refused as well.
        if (!in.text(p.id) || !isIdentifier(p.id) || !in.number(values) || values == 0 ||
            values > in.left() / 4)
            return malformed;
        p.values.resize(values);
        for (std::string& v : p.values)
            if (!in.text(v)) return malformed;
    }
    std::vector<StepComment> comments;
    // Version 1 ends after the properties, which leaves the comments empty.
    if (version >= 2) {
        if (!in.number(count) || count > in.left() / 8) return malformed;
        comments.resize(count);
        // Starting at -1 lets the first comment belong to step 0. After that each step must be
        // larger than the one before, so no step has two comments, and none may exceed the largest
        // signed 32-bit number.
        std::int64_t last = -1;
        for (StepComment& c : comments) {
            std::uint32_t step = 0;
            if (!in.number(step) || step > 0x7FFFFFFFu || std::int64_t{step} <= last ||
                !in.text(c.text) || (version >= kNamedVersion && !in.text(c.name)))
                return malformed;
            c.step = static_cast<std::int32_t>(step);
            last = step;
        }
    }
    // Leftover bytes mean that the counts and the payload length disagree, even where the checksum
    // matches.
    if (!in.atEnd()) return malformed;
    // The step comments are stored apart from the properties and have to be set after this
    // assignment, which replaces the whole of out.
    out = GameInfoFromProperties(properties);
    out->stepComments = std::move(comments);
    return {};
}

}  // namespace

void store(const GameInfo& info, std::span<unsigned char> region, std::vector<unsigned char>& after) {
    const std::vector<unsigned char> block = encode(info);
    const std::uint64_t end = history_block::endInRegion(region);
    // A non-empty after means that the history block overflowed and so filled the region.
    // Otherwise a 200-byte block behind a history ending at 128 takes bytes 128 to 327. A block
    // that does not fit goes whole into after and is not split.
    if (after.empty() && end + block.size() <= region.size()) {
        std::memcpy(region.data() + end, block.data(), block.size());
        return;
    }
    after.insert(after.end(), block.begin(), block.end());
}

bool inRegion(std::span<const unsigned char> region) {
    const std::uint64_t end = history_block::endInRegion(region);
    // The bound comes first because subspan may not start past the region's end.
    return end < region.size() && tagAt(region.subspan(end));
}

// Also 0 while the tag is there but the header is incomplete, so a reader fetching pieces needs 20
// bytes before it asks. A payload of 100 bytes gives 120.
std::uint64_t announcedLength(std::span<const unsigned char> bytes) {
    if (!tagAt(bytes) || bytes.size() < kHeaderSize) return 0;
    return kHeaderSize + std::uint64_t(get32(bytes.data() + 12));
}

Text load(std::span<const unsigned char> region, std::span<const unsigned char> after,
          std::optional<GameInfo>& out) {
    // Cleared first, so that neither a failure nor a missing block leaves an earlier game's info
    // in out.
    out.reset();
    if (inRegion(region)) return decodeBlock(region.subspan(history_block::endInRegion(region)), out);
    const std::uint32_t overflow = history_block::overflowLength(region);
    // Finding no tag is not an error: the returned text and out are both empty. The size test also
    // keeps subspan within after.
    if (after.size() <= overflow || !tagAt(after.subspan(overflow))) return {};
    return decodeBlock(after.subspan(overflow), out);
}

}  // namespace info_block
