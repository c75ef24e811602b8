// The game info in the process file: its block after the histories, files without it, and
// broken blocks refused.
#include <cstring>

#include <gtest/gtest.h>

#include "tests/files/FileTestSupport.h"
#include "files/HistoryBlock.h"
#include "files/InfoBlock.h"
#include "files/ProcessFile.h"

using record_compare::gameDifference;
using record_compare::recordDifference;

namespace {

constexpr std::size_t kRegion = 2264;

// Names in Chinese, Japanese and Korean, a komi, a result, properties from elsewhere and
// comments on steps.
GameInfo sampleInfo() {
    GameInfo info;
    info.blackName = "柯洁";          // Chinese
    info.whiteName = "井山裕太";      // Japanese
    info.blackRank = "9段";
    info.whiteRank = "九段";
    info.komi = Komi{13};
    info.komiGiven = true;  // as read back
    info.date = "2026-12-22";
    info.event = "바둑 대회";         // Korean
    info.round = "3";
    info.place = "東京";
    info.rules = "Japanese";
    info.comment = "line one\nline two";
    info.result = GameResult::byResignation(White);
    // An old file's identifier of small letters is kept as it was spelt.
    info.others = {{"TM", {"600"}}, {"XX", {"a", "b]c"}}, {"komi", {"6.5"}}};
    info.stepComments = {
        {0, "Before the game", ""}, {3, "一手\nand a second line", ""}, {5, "", ""}};
    return info;
}

GO shortGame() {
    GO g(9, 0);
    play(g, {"C3", "D4", "E5", "pass", "F6"});
    for (int i = 0; i < 25; ++i) g.clock.Tick();
    return g;
}

// Where the block starts in the bytes of a file that keeps it in the history region.
std::size_t blockStart(const std::vector<unsigned char>& bytes) {
    return kRegion + history_block::endInRegion(std::span(bytes).subspan(kRegion, history_block::kRegionSize));
}

TEST(InfoBlock, RoundTripKeepsEverythingInTheFixedSize) {
    const GO g = shortGame();
    const GameInfo info = sampleInfo();
    const std::vector<unsigned char> bytes = ProcessBytes(g, &info);
    EXPECT_EQ(bytes.size(), kImageSize);
    // The game itself is written exactly as without the block, and the block follows the
    // histories in the region that carries no meaning for the fixed layout.
    const std::vector<unsigned char> plain = ProcessBytes(g);
    const std::size_t start = blockStart(bytes);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           plain.begin()));
    EXPECT_EQ(std::memcmp(bytes.data() + start, "PEBBLINF", 8), 0);

    GO loaded(19, 0);
    std::optional<GameInfo> got;
    const FileResult r = LoadProcessBytes(loaded, bytes, &got);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(gameDifference(loaded, g), "");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, info);
}

// Info too large for the region, with and without histories that overflow it: the block
// follows them after the fixed image, on disk as in memory.
TEST(InfoBlock, LargeInfoFollowsTheImage) {
    TempFolder dir;
    // Histories with steps far apart, too long for the region.
    GO longGame(19, 0);
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            for (int k = 0; k < 30; ++k)
                longGame.history[x][y].push_back(
                    Action{1000000 - (29 - k) * 30000 - (19 * x + y), std::uint8_t(k % 2)});
    longGame.lastStep = longGame.step = 1000000;
    std::vector<unsigned char> region(history_block::kRegionSize, 0);
    const bool overflows = !history_block::encode(longGame.history, 19, region).empty();
    ASSERT_TRUE(overflows) << "the long game should not fit the region";

    GameInfo info = sampleInfo();
    info.comment = std::string(30000, 'x');
    for (const GO& g : {shortGame(), longGame}) {
        SCOPED_TRACE(g.lastStep);
        const std::string path = dir / "big.go";
        ASSERT_TRUE(SaveProcess(g, info, path).ok);
        EXPECT_GT(readBytes(path).size(), kImageSize + 30000);
        GO loaded(9, 0);
        std::optional<GameInfo> got;
        const FileResult r = LoadProcess(loaded, path, got);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(gameDifference(loaded, g), "");
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, info);

        // Cut short on disk: refused, saying so.
        std::vector<unsigned char> bytes = readBytes(path);
        bytes.resize(bytes.size() - 10);
        writeBytes(path, bytes);
        const FileResult cut = LoadProcess(loaded, path, got);
        EXPECT_FALSE(cut.ok);
        EXPECT_NE(cut.message.find("game info block is cut short"), std::string::npos)
            << cut.message;
    }
}

// Older files and files from elsewhere have no block: they load, and there is no info.
TEST(InfoBlock, FileWithoutTheBlockLoadsWithoutInfo) {
    const GO g = shortGame();
    std::optional<GameInfo> got = sampleInfo();
    GO loaded(19, 0);
    ASSERT_TRUE(LoadProcessBytes(loaded, ProcessBytes(g), &got).ok);
    EXPECT_FALSE(got.has_value());
    EXPECT_EQ(gameDifference(loaded, g), "");

    // A fixed-layout file without our history block has no info either, whatever its
    // region holds.
    const GameInfo info = sampleInfo();
    std::vector<unsigned char> foreign = ProcessBytes(g, &info);
    std::fill(foreign.begin() + kRegion, foreign.begin() + kRegion + 8, 0);
    got = sampleInfo();
    ASSERT_TRUE(LoadProcessBytes(loaded, foreign, &got).ok);
    EXPECT_FALSE(got.has_value());
}

// A broken block refuses the file as a broken history block does: record and info as
// they were, and a message saying what is wrong.
TEST(InfoBlock, BrokenBlockIsRefused) {
    const GO g = shortGame();
    const GameInfo info = sampleInfo();
    const std::vector<unsigned char> good = ProcessBytes(g, &info);
    const std::size_t start = blockStart(good);
    const std::uint32_t length = static_cast<std::uint32_t>(le32(good, start + 12));
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"a flipped byte of text", [&](auto& b) { b[start + 20 + length / 2] ^= 0x20; },
         "game info block checksum mismatch"},
        {"a wrong sum", [&](auto& b) { b[start + 16] ^= 1; }, "game info block checksum mismatch"},
        {"version 4", [&](auto& b) { putLe32(b, start + 8, 4); },
         "game info block version 4 is not one this program reads (1 to 3)"},
        {"a length past the region",
         [&](auto& b) {
             putLe32(b, start + 12, static_cast<std::int32_t>(history_block::kRegionSize));
         },
         "game info block is cut short: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = good;
        c.damage(bytes);
        GO record(13, 2);
        play(record, {"K10"});
        const GO before = record;
        std::optional<GameInfo> kept = GameInfo{};
        kept->blackName = "kept";
        const FileResult r = LoadProcessBytes(record, bytes, &kept);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
        EXPECT_EQ(recordDifference(before, record), "");
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->blackName, "kept");
    }
}

// Malformed texts with a correct sum: counts and lengths beyond the payload are refused
// before anything is made of them.
TEST(InfoBlock, MalformedPayloadIsRefused) {
    const GO g = shortGame();
    const std::vector<unsigned char> base = ProcessBytes(g);
    const std::size_t start = blockStart(base);
    const auto u32 = [](std::uint32_t v) {
        return std::vector<unsigned char>{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                          static_cast<unsigned char>(v >> 16),
                                          static_cast<unsigned char>(v >> 24)};
    };
    const auto join = [](std::initializer_list<std::vector<unsigned char>> parts) {
        std::vector<unsigned char> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<unsigned char> pb = {'P', 'B'}, digit = {'P', '1'}, ann = {'A', 'n', 'n'};
    // The frame with a good payload, to show that the cases below fail for their texts.
    const std::vector<unsigned char> good = join({u32(1), u32(2), pb, u32(1), u32(3), ann});
    const std::vector<unsigned char> ok = {'o', 'k'};
    const std::vector<unsigned char> good2 = join({good, u32(2), u32(0), u32(2), ok, u32(7), u32(0)});
    // Version 1 blocks, as files written before comments were kept, and version 2 ones.
    const struct {
        std::uint32_t version;
        std::vector<unsigned char> payload;
    } payloads[] = {
        {1, good},
        {2, good2},
        {1, {}},                                                     // no count
        {1, u32(0xFFFFFFFF)},                                        // a count no payload can hold
        {1, join({u32(1), u32(2), pb, u32(0)})},                     // a property without values
        {1, join({u32(1), u32(2), digit, u32(1), u32(3), ann})},     // not an identifier
        {1, join({u32(1), u32(2), pb, u32(1), u32(4000), ann})},     // a text past the end
        {1, join({u32(1), u32(2), pb, u32(1), u32(3), ann, u32(0)})},  // bytes left over
        {2, good},                                                   // no comment count
        {2, join({good, u32(0x10000000)})},                          // comments it cannot hold
        {2, join({good, u32(2), u32(4), u32(2), ok, u32(4), u32(0)})},  // a step twice
        {2, join({good, u32(1), u32(0x80000000), u32(0)})},          // a step past the last
        {2, join({good, u32(1), u32(3), u32(9), ok})},               // a comment past the end
    };
    for (std::size_t i = 0; i < std::size(payloads); ++i) {
        SCOPED_TRACE(i);
        const std::vector<unsigned char>& payload = payloads[i].payload;
        std::vector<unsigned char> bytes = base;
        std::vector<unsigned char> block = {'P', 'E', 'B', 'B', 'L', 'I', 'N', 'F'};
        for (auto v : {payloads[i].version, static_cast<std::uint32_t>(payload.size())}) {
            const auto le = u32(v);
            block.insert(block.end(), le.begin(), le.end());
        }
        const auto crc = u32(history_block::crc32(payload, history_block::crc32(block)));
        block.insert(block.end(), crc.begin(), crc.end());
        block.insert(block.end(), payload.begin(), payload.end());
        std::copy(block.begin(), block.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
        GO record(13, 0);
        const GO before = record;
        std::optional<GameInfo> got;
        const FileResult r = LoadProcessBytes(record, bytes, &got);
        if (i < 2) {
            ASSERT_TRUE(r.ok) << r.message;
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->blackName, "Ann");
            const std::vector<StepComment> comments =
                i == 0 ? std::vector<StepComment>{}
                       : std::vector<StepComment>{{0, "ok", ""}, {7, "", ""}};
            EXPECT_EQ(got->stepComments, comments);
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "game info block is malformed");
        EXPECT_EQ(recordDifference(before, record), "");
    }
}

}  // namespace
