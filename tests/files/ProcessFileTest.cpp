#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "tests/files/FileTestSupport.h"
#include "files/HistoryBlock.h"
#include "files/ProcessFile.h"

using record_compare::gameDifference;
using record_compare::recordDifference;

namespace {

constexpr std::size_t kRegion = 2264;

// A 9-line game with a ko fight and two closing passes:
//   y\x 0 1 2 3
//   0   . B W .      White B2 takes C2 (a ko); Black may not retake at once,
//   1   B . B W      plays J9, White H8, then Black retakes C2 and both pass.
//   2   . B W .
GO koGame() {
    GO g(9, 0);
    play(g, {"B1", "C1", "A2", "D2", "B3", "C3", "C2", "B2"});
    const std::int32_t before = g.step;
    g.PlayAt(2, 1);  // the immediate retake is refused
    EXPECT_EQ(g.step, before);
    play(g, {"J9", "H8", "C2", "pass", "pass"});
    for (int i = 0; i < 37; ++i) g.clock.Tick();
    return g;
}

std::vector<unsigned char> saved(const GO& g) { return ProcessBytes(g); }

// Loads `bytes` into a record that holds another game and expects success.
GO loaded(const std::vector<unsigned char>& bytes) {
    GO g(19, 3);
    play(g, {"K10", "Q4"});
    const FileResult r = LoadProcessBytes(g, bytes);
    EXPECT_TRUE(r.ok) << r.message;
    return g;
}

// Writes our history block with the given payload into the region, with a correct sum.
void writeBlock(std::vector<unsigned char>& bytes, const std::vector<unsigned char>& payload,
                std::uint32_t events, std::uint32_t version = history_block::kVersion) {
    std::fill(bytes.begin() + kRegion, bytes.begin() + kImageSize, 0);
    bytes.resize(kImageSize);
    unsigned char* h = bytes.data() + kRegion;
    std::memcpy(h, "PEBBLHST", 8);
    const std::size_t inl = std::min(payload.size(), history_block::kInlineCapacity);
    putLe32(bytes, kRegion + 8, static_cast<std::int32_t>(version));
    putLe32(bytes, kRegion + 12, static_cast<std::int32_t>(payload.size()));
    putLe32(bytes, kRegion + 16, static_cast<std::int32_t>(payload.size() - inl));
    putLe32(bytes, kRegion + 20, static_cast<std::int32_t>(events));
    std::uint32_t crc = history_block::crc32({h, 24});
    crc = history_block::crc32(payload, crc);
    putLe32(bytes, kRegion + 24, static_cast<std::int32_t>(crc));
    std::copy(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(inl), h + 28);
    bytes.insert(bytes.end(), payload.begin() + static_cast<std::ptrdiff_t>(inl), payload.end());
}

// Steps both records to 0 and back to the end, comparing at every step.
void expectSameSteps(GO a, GO b) {
    while (a.step > 0) {
        a.StepBack();
        b.StepBack();
        ASSERT_EQ(gameDifference(a, b), "") << "after stepping back to " << a.step;
    }
    while (a.step < a.lastStep) {
        a.StepForward();
        b.StepForward();
        ASSERT_EQ(gameDifference(a, b), "") << "after stepping forward to " << a.step;
    }
}

}  // namespace

TEST(Crc32, MatchesTheStandardCheckValue) {
    const char* check = "123456789";
    EXPECT_EQ(history_block::crc32({reinterpret_cast<const unsigned char*>(check), 9}),
              0xCBF43926u);
}

// Fields at the offsets of the fixed layout, little-endian; bytes without meaning are 0
// whatever the record's scratch holds, so one game always gives the same bytes.
TEST(ProcessLayout, FieldsAtTheirOffsetsAndMeaninglessBytesZero) {
    GO g(13, 0);
    play(g, {"A1", "B2", "C3"});  // Black A1, C3; White B2
    g.StepBack();                 // step 2 of 3, Black to move again
    g.koWhiteX = 4;
    g.koWhiteY = 12;
    g.passes = -2;
    g.whiteCaptured = 70000;
    g.blackCaptured = 3;
    g.whiteArea = 81;
    g.blackArea = 88;
    g.clock.running = 1;
    g.clock.blackTenths = 0x01020304;
    g.clock.whiteTenths = -5;
    g.board[15][17] = Black;   // outside the 13 lines: no meaning
    g.marks[1][1] = 1;         // scratch
    g.groupLiberties[2][2] = 9;
    g.libertyCount = 12345;

    const auto b = saved(g);
    ASSERT_EQ(b.size(), kImageSize);
    EXPECT_EQ(b[0], Black);                  // A1 = (0, 0)
    EXPECT_EQ(b[19 * 1 + 1], White);         // B2
    EXPECT_EQ(b[19 * 2 + 2], Empty);         // C3, undone
    EXPECT_EQ(b[19 * 15 + 17], 0);
    EXPECT_EQ(b[2168], 1);                   // playing
    EXPECT_EQ(le32(b, 2184), 13);            // size
    EXPECT_EQ(le32(b, 2188), 2);             // step
    EXPECT_EQ(le32(b, 2192), 3);             // lastStep
    EXPECT_EQ(le32(b, 2196), -2);            // passes
    EXPECT_EQ(le32(b, 2200), 4);             // koWhiteX
    EXPECT_EQ(le32(b, 2204), 12);            // koWhiteY
    EXPECT_EQ(le32(b, 2208), -1);            // koBlackX
    EXPECT_EQ(le32(b, 2212), -1);            // koBlackY
    EXPECT_EQ(le32(b, 2216), 70000);
    EXPECT_EQ(le32(b, 2220), 3);
    EXPECT_EQ(le32(b, 2224), 81);
    EXPECT_EQ(le32(b, 2228), 88);
    EXPECT_EQ(le32(b, 2232), 2);             // lastX of C3
    EXPECT_EQ(le32(b, 2236), 2);
    EXPECT_EQ(b[2240], Black);               // toMove
    EXPECT_EQ(b[2241], White);               // opponent
    EXPECT_EQ(b[2248], 1);                   // running
    EXPECT_EQ(b[2252], 0x04);                // blackTenths, low byte first
    EXPECT_EQ(b[2255], 0x01);
    EXPECT_EQ(le32(b, 2252), 0x01020304);
    EXPECT_EQ(le32(b, 2256), -5);            // whiteTenths
    EXPECT_EQ(le32(b, 2260), Black);         // side
    EXPECT_EQ(std::string(b.begin() + 2264, b.begin() + 2272), "PEBBLHST");

    auto zero = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) ASSERT_EQ(b[i], 0) << "offset " << i;
    };
    zero(361, 2168);   // marks, gap, groupLiberties
    zero(2169, 2184);  // gap, libertyCount
    zero(2242, 2248);  // gap, first word of the clock block
    zero(2249, 2252);

    GO same = g;  // the same game with other scratch gives the same bytes
    same.marks[1][1] = 0;
    same.libertyCount = 0;
    same.board[15][17] = Empty;
    EXPECT_EQ(saved(same), b);
}

// A 3-line game of one move: its block is the tag, version 1, a payload of 3 bytes
// (point 0, one event, step 1 placement), no overflow, one event.
TEST(ProcessLayout, HistoryBlockOfOneMove) {
    GO g(3, 0);
    play(g, {"A1"});
    const auto b = saved(g);
    EXPECT_EQ(le32(b, kRegion + 8), 1);
    EXPECT_EQ(le32(b, kRegion + 12), 3);
    EXPECT_EQ(le32(b, kRegion + 16), 0);
    EXPECT_EQ(le32(b, kRegion + 20), 1);
    EXPECT_EQ(b[kRegion + 28], 0);
    EXPECT_EQ(b[kRegion + 29], 1);
    EXPECT_EQ(b[kRegion + 30], 2);
    for (std::size_t i = kRegion + 31; i < kImageSize; ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST(ProcessRoundTrip, KoGameThroughAFileStepsAsBefore) {
    const GO g = koGame();
    ASSERT_EQ(g.playing, 0);
    ASSERT_GT(g.whiteCaptured + g.blackCaptured, 1);
    TempFolder folder;
    const std::string path = folder / "game.go";
    ASSERT_TRUE(SaveProcess(g, path).ok);
    EXPECT_EQ(readBytes(path).size(), kImageSize);

    GO back(19, 0);
    const FileResult r = LoadProcess(back, path);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(gameDifference(g, back), "");
    expectSameSteps(g, back);
}

// Saved while stepped back: the undone steps can still be redone after the load, and a
// move there drops them as it would have before.
TEST(ProcessRoundTrip, SteppedBackGameKeepsItsUndoneSteps) {
    GO g = koGame();
    g.playing = 1;  // reopened, so that a move can be made after the load
    for (int i = 0; i < 4; ++i) g.StepBack();
    GO back = loaded(saved(g));
    ASSERT_EQ(gameDifference(g, back), "");
    expectSameSteps(g, back);
    g.PlayAt(5, 5);
    back.PlayAt(5, 5);
    EXPECT_EQ(gameDifference(g, back), "");
}

TEST(ProcessRoundTrip, SeededRandomGames) {
    struct Case {
        int size, handicap, moves;
        unsigned seed;
    } cases[] = {{19, 0, 600, 1}, {19, 9, 300, 2}, {13, 0, 250, 3}, {9, 1, 200, 4},
                 {5, 0, 80, 5},   {3, 0, 20, 6},   {1, 0, 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + " seed " + std::to_string(c.seed));
        GO g(c.size, c.handicap);
        playRandomGame(g, c.seed, c.moves);
        const auto bytes = saved(g);
        EXPECT_EQ(bytes.size(), kImageSize);
        const GO back = loaded(bytes);
        EXPECT_EQ(gameDifference(g, back), "");
        EXPECT_EQ(saved(back), bytes);
        expectSameSteps(g, back);
    }
}

// 600 steps, 600 placements and 300 removals, spread over all points with the step
// numbers as far apart as they come: still within the fixed 25,368 bytes.
TEST(ProcessRoundTrip, SixHundredMovesWithThreeHundredCapturesFitTheFixedImage) {
    GO g(19, 0);
    for (int i = 0; i < 900; ++i) {
        const int p = i % 361;
        g.history[p / 19][p % 19].push_back(Action{1 + i * 600 / 900, std::uint8_t(i % 3 == 2)});
    }
    g.step = g.lastStep = 600;
    const auto bytes = saved(g);
    EXPECT_EQ(bytes.size(), kImageSize);
    EXPECT_EQ(le32(bytes, kRegion + 16), 0);  // no overflow
    EXPECT_EQ(gameDifference(g, loaded(bytes)), "");
}

// Histories too long for the region continue after the fixed image; the fixed part still
// holds the whole position, and a file cut inside the continuation is refused.
TEST(ProcessRoundTrip, HistoriesBeyondTheRegionOverflowAfterTheImage) {
    // Steps far apart take three bytes each; the last step stays within what the moves
    // recorded can account for.
    constexpr std::int32_t kLast = 1000000;
    GO g(19, 0);
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            for (int k = 0; k < 30; ++k)
                g.history[x][y].push_back(
                    Action{kLast - (29 - k) * 30000 - (19 * x + y), std::uint8_t(k % 2)});
    g.lastStep = g.step = kLast;
    g.board[4][7] = White;
    const auto bytes = saved(g);
    ASSERT_GT(bytes.size(), kImageSize);
    EXPECT_EQ(static_cast<std::size_t>(le32(bytes, kRegion + 16)), bytes.size() - kImageSize);
    EXPECT_EQ(bytes[19 * 4 + 7], White);
    EXPECT_EQ(gameDifference(g, loaded(bytes)), "");

    TempFolder folder;
    ASSERT_TRUE(SaveProcess(g, folder / "long.go").ok);
    GO fromFile(9, 0);
    ASSERT_TRUE(LoadProcess(fromFile, folder / "long.go").ok);
    EXPECT_EQ(gameDifference(g, fromFile), "");

    auto cut = bytes;
    cut.pop_back();
    GO other = koGame();
    const GO before = other;
    const FileResult r = LoadProcessBytes(other, cut);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cut short"), std::string::npos) << r.message;
    EXPECT_EQ(recordDifference(before, other), "");
}

// A fixed-layout file written elsewhere: no block of ours in the history region.
TEST(ProcessLoad, FileWithoutOurBlockStartsTheRecordAtItsPosition) {
    GO g = koGame();
    auto bytes = saved(g);
    for (std::size_t i = kRegion; i < kImageSize; ++i) bytes[i] = static_cast<unsigned char>(i * 37);
    for (std::size_t i = 361; i < 2168; ++i) bytes[i] = 0xAB;  // scratch left by the writer
    bytes[19 * 12 + 15] = 9;                                     // off the 9-line board
    bytes.insert(bytes.end(), 500, 0x5A);                       // trailing bytes are not read

    GO back(19, 2);
    const FileResult r = LoadProcessBytes(back, bytes);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(back.step, 0);
    EXPECT_EQ(back.lastStep, 0);
    EXPECT_EQ(back.passes, g.passes);
    EXPECT_EQ(back.whiteCaptured, g.whiteCaptured);
    EXPECT_EQ(back.board[12][15], Empty);
    GO expected = g;
    expected.step = expected.lastStep = 0;
    for (auto& column : expected.history)
        for (auto& h : column) h.clear();
    EXPECT_EQ(gameDifference(expected, back), "");
    const GO loadedState = back;
    back.StepBack();
    back.StepForward();
    EXPECT_EQ(recordDifference(loadedState, back), "");
}

// Every kind of refused file leaves every field and history of the live record as it was.
TEST(ProcessLoad, RefusedFilesLeaveTheRecordUnchanged) {
    const GO source = koGame();  // 9 lines, lastStep 13
    const auto good = saved(source);
    using Bytes = std::vector<unsigned char>;
    auto set32 = [](std::size_t offset, std::int32_t v) {
        return [=](Bytes& b) { putLe32(b, offset, v); };
    };
    auto setByte = [](std::size_t offset, unsigned char v) {
        return [=](Bytes& b) { b[offset] = v; };
    };
    auto block = [](Bytes payload, std::uint32_t events, std::uint32_t version = 1) {
        return [=](Bytes& b) { writeBlock(b, payload, events, version); };
    };
    struct Case {
        std::function<void(Bytes&)> spoil;
        const char* message;
    } cases[] = {
        {[](Bytes& b) { b.resize(812); }, "too short: 812 bytes, expected 25368"},
        {[](Bytes& b) { b.clear(); }, "too short: 0 bytes, expected 25368"},
        {[](Bytes& b) { b.resize(kImageSize - 1); }, "too short: 25367 bytes"},
        {set32(2184, 23), "board size 23 is out of range 1..19"},
        {set32(2184, 0), "board size 0 is out of range 1..19"},
        {set32(2184, -19), "board size -19 is out of range"},
        {setByte(19 * 8 + 8, 3), "board point (8, 8) holds 3"},
        {setByte(2240, 0), "expected 1 and 2"},
        {setByte(2241, 3), "expected 1 and 2"},
        {[](Bytes& b) { b[2240] = b[2241] = 2; }, "are 2 and 2"},
        {set32(2260, 0), "clock side 0"},
        {set32(2260, 3), "clock side 3"},
        {setByte(2168, 2), "playing flag 2"},
        {setByte(2248, 255), "clock running flag 255"},
        {set32(2200, 9), "koWhiteX 9 is neither -1 nor on the 9-line board"},
        {set32(2204, -2), "koWhiteY -2"},
        {set32(2208, 100), "koBlackX 100"},
        {set32(2212, INT32_MIN), "koBlackY"},
        {set32(2232, 9), "lastX 9"},
        {set32(2236, -7), "lastY -7"},
        {set32(2216, -1), "whiteCaptured -1 is below 0"},
        {set32(2220, INT32_MIN), "blackCaptured -2147483648 is below 0"},
        {set32(2252, -59652), "blackTenths -59652 is below 0"},
        {set32(2256, -1), "whiteTenths -1 is below 0"},
        {[](Bytes& b) {
             putLe32(b, 2224, 50);
             putLe32(b, 2228, 40);
         },
         "whiteArea and blackArea add up to 90, more than the 81 points of the board"},
        // 11 moves account for at most 35 steps and the allowance for runs of passes.
        {set32(2192, 1000036),
         "lastStep 1000036 is beyond 1000035, the most that 11 "
         "recorded moves and the passes allowed after them explain"},
        {set32(2188, -1), "step -1 is outside 0..last step 13"},
        {set32(2188, 14), "step 14 is outside 0..last step 13"},
        {[](Bytes& b) {  // the retake C2 at step 11 is the newest event
             putLe32(b, 2188, 10);
             putLe32(b, 2192, 10);
         },
         "history block: event at step 11 is past the last step 10"},
        {setByte(kRegion + 40, good[kRegion + 40] ^ 0x10), "history block checksum mismatch"},
        {setByte(kRegion + 20, 99), "history block checksum mismatch"},
        {block({0, 1, 2}, 1, 3), "history block version 3"},
        {block({0xAB, 0x01, 1, 2}, 1), "(9, 0), outside the 9-line board"},  // index 171
        {block({9, 1, 2}, 1), "(0, 9), outside the 9-line board"},
        {block({0, 2, 4, 0}, 2), "do not increase"},      // steps 2, 2
        {block({0, 1, 28}, 1), "past the last step 13"},  // step 14
        {block({0, 1, 2}, 2), "holds 1 events, its header says 2"},
        {block({0, 1, 0x82}, 1), "malformed"},                                // varint cut off
        {block({0, 1, 0x82, 0x80, 0x80, 0x80, 0x80, 0x01}, 1), "malformed"},  // six bytes
        {block({5, 1, 2, 3, 1, 2}, 2), "out of order"},
        {block({0, 0}, 0), "empty history"},
        {[](Bytes& b) {  // claims bytes after the image that are not there
             writeBlock(b, Bytes(history_block::kInlineCapacity + 10, 0), 0);
             b.resize(kImageSize + 4);
         },
         "cut short: 4 bytes after the fixed part, expected 10"},
        {[](Bytes& b) { putLe32(b, kRegion + 16, 5); }, "does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Bytes bytes = good;
        c.spoil(bytes);
        GO record(19, 0);
        playRandomGame(record, 11, 120);
        record.libertyCount = 77;
        const GO before = record;
        const FileResult r = LoadProcessBytes(record, bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(recordDifference(before, record), "");
    }
}

// Each 32-bit field of the fixed part at -1 and at both ends of int32: loaded as it stands
// where the record can hold it, else refused with the field named and the record as it
// was. The game: 9 lines, step 13 of 13, two passes ending it.
TEST(ProcessLoad, EachFieldAtMinusOneAndTheEndsOfInt32) {
    const auto good = saved(koGame());
    struct Case {
        std::size_t offset;
        // For -1, INT32_MIN and INT32_MAX: the refusal's words, or nullptr when it loads.
        const char* refusal[3];
    } cases[] = {
        {2184, {"board size -1 is out of range", "board size -2147483648 is out of range",
                "board size 2147483647 is out of range"}},
        {2188, {"step -1 is outside 0..last step 13", "step -2147483648 is outside",
                "step 2147483647 is outside 0..last step 13"}},
        {2192, {"lastStep -1 is below 0", "lastStep -2147483648 is below 0",
                "lastStep 2147483647 is beyond 1000035"}},
        {2196, {"passes -1 is outside 0..15", "passes -2147483648 is outside 0..15",
                "passes 2147483647 is outside 0..15"}},
        {2200, {nullptr, "koWhiteX -2147483648 is neither", "koWhiteX 2147483647 is neither"}},
        {2204, {nullptr, "koWhiteY -2147483648 is neither", "koWhiteY 2147483647 is neither"}},
        {2208, {nullptr, "koBlackX -2147483648 is neither", "koBlackX 2147483647 is neither"}},
        {2212, {nullptr, "koBlackY -2147483648 is neither", "koBlackY 2147483647 is neither"}},
        {2216, {"whiteCaptured -1 is below 0", "whiteCaptured -2147483648 is below 0", nullptr}},
        {2220, {"blackCaptured -1 is below 0", "blackCaptured -2147483648 is below 0", nullptr}},
        {2224, {"whiteArea -1 is outside 0..81", "whiteArea -2147483648 is outside 0..81",
                "whiteArea 2147483647 is outside 0..81"}},
        {2228, {"blackArea -1 is outside 0..81", "blackArea -2147483648 is outside 0..81",
                "blackArea 2147483647 is outside 0..81"}},
        {2232, {nullptr, "lastX -2147483648 is neither", "lastX 2147483647 is neither"}},
        {2236, {nullptr, "lastY -2147483648 is neither", "lastY 2147483647 is neither"}},
        {2252, {"blackTenths -1 is below 0", "blackTenths -2147483648 is below 0", nullptr}},
        {2256, {"whiteTenths -1 is below 0", "whiteTenths -2147483648 is below 0", nullptr}},
        {2260, {"clock side -1 is neither", "clock side -2147483648 is neither",
                "clock side 2147483647 is neither"}},
    };
    const std::int32_t values[3] = {-1, INT32_MIN, INT32_MAX};
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "offset " << c.offset << " = " << values[i]);
            auto bytes = good;
            putLe32(bytes, c.offset, values[i]);
            GO record(19, 3);
            play(record, {"K10", "Q4"});
            const GO before = record;
            const FileResult r = LoadProcessBytes(record, bytes);
            if (c.refusal[i] == nullptr) {
                ASSERT_TRUE(r.ok) << r.message;
                EXPECT_EQ(le32(ProcessBytes(record), c.offset), values[i]);
            } else {
                EXPECT_FALSE(r.ok);
                EXPECT_NE(r.message.find(c.refusal[i]), std::string::npos) << r.message;
                EXPECT_EQ(recordDifference(before, record), "");
            }
        }
}

// The pass count a game of our own leaves after stepping back and forth, passing and
// Continue loads back as it stands, and so does its areas' count.
TEST(ProcessLoad, PassCountsOfOurOwnGamesLoad) {
    GO g(9, 0);
    play(g, {"pass", "E5", "pass", "pass"});  // ended at step 4
    ASSERT_EQ(g.playing, 0);
    g.CountArea();
    for (int i = 0; i < 4; ++i) {
        g.StepBack();
        EXPECT_EQ(gameDifference(g, loaded(saved(g))), "") << "step " << g.step;
    }
    g.playing = 1;  // Continue at step 0, then forward over the pass and the move
    g.passes = 0;
    g.StepForward();
    g.StepForward();
    EXPECT_EQ(gameDifference(g, loaded(saved(g))), "");
    g.Pass();  // cuts off the rest
    EXPECT_EQ(gameDifference(g, loaded(saved(g))), "");
}

// Counts at the top of their range load, and the next tick or capture leaves them there;
// a last step at its bound loads and can be stepped to.
TEST(ProcessLoad, CountsAtTheirLimitsLoadAndStayThere) {
    // Black to move takes the White stone on B2 by playing C2; Black's clock runs.
    GO source(9, 0);
    play(source, {"A2", "B2", "B1", "J9", "B3", "H9"});
    const auto good = saved(source);
    struct Case {
        std::size_t offset;
        std::int32_t value;
        std::function<void(GO&)> next;
        std::function<std::int32_t(const GO&)> after;
        std::int32_t expected;
    } cases[] = {
        {2252, INT32_MAX, [](GO& g) { g.clock.Tick(); },
         [](const GO& g) { return g.clock.blackTenths; }, INT32_MAX},
        {2252, INT32_MAX - 1,
         [](GO& g) {
             g.clock.Tick();
             g.clock.Tick();
         },
         [](const GO& g) { return g.clock.blackTenths; }, INT32_MAX},
        {2256, INT32_MAX,
         [](GO& g) {
             g.PlayAt(2, 1);
             g.clock.Tick();
         },
         [](const GO& g) { return g.clock.whiteTenths; }, INT32_MAX},
        {2216, INT32_MAX, [](GO& g) { g.PlayAt(2, 1); },
         [](const GO& g) { return g.whiteCaptured; }, INT32_MAX},
        {2220, INT32_MAX, [](GO& g) { g.PlayAt(2, 1); },
         [](const GO& g) { return g.blackCaptured; }, INT32_MAX},
        // 6 moves: 3 · 6 + 2 steps, and the allowance of passes after them.
        {2192, 1000020, [](GO& g) { g.StepForward(); }, [](const GO& g) { return g.lastStep; },
         1000020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " = " << c.value);
        auto bytes = good;
        putLe32(bytes, c.offset, c.value);
        GO g = loaded(bytes);
        c.next(g);
        EXPECT_EQ(c.after(g), c.expected);
        if (c.offset != 2192) {
            EXPECT_EQ(g.board[1][1], c.offset == 2252 ? White : Empty);
        }
    }

    // Stepping back below a pass and passing on makes three passes in a row with no move
    // left in the record; such a game of our own loads.
    GO passes(9, 0);
    passes.Pass();
    play(passes, {"D4"});
    passes.Pass();
    for (int i = 0; i < 3; ++i) passes.StepBack();
    for (int i = 0; i < 3; ++i) passes.Pass();
    ASSERT_EQ(passes.lastStep, 3);
    EXPECT_EQ(gameDifference(passes, loaded(saved(passes))), "");
}

TEST(ProcessLoad, FileProblemsNameTheFileAndChangeNothing) {
    TempFolder folder;
    writeBytes(folder / "short.go", std::vector<unsigned char>(812, 0));
    // Its block goes on for 10 bytes after the image, of which the file holds 4.
    std::vector<unsigned char> cut = saved(koGame());
    writeBlock(cut, std::vector<unsigned char>(history_block::kInlineCapacity + 10, 0), 0);
    cut.resize(kImageSize + 4);
    writeBytes(folder / "cut.go", cut);
    ASSERT_EQ(mkfifo((folder / "pipe.go").c_str(), 0644), 0);
    // A text file named .go, long enough for the fixed image: its bytes are no board size.
    std::string words;
    while (words.size() < kImageSize + 100) words += "(;FF[4]GM[1]SZ[19];B[pd];W[dd])\n";
    writeBytes(folder / "text.go", std::vector<unsigned char>(words.begin(), words.end()));
    struct Case {
        std::string path;
        const char* message;
    } cases[] = {
        {folder / "short.go", "short.go: not a Pebbler process file: too short: 812 bytes, expected 25368"},
        {folder / "text.go", "text.go: not a Pebbler process file: board size "},
        {folder / "absent.go", "absent.go: cannot open: No such file or directory"},
        {folder.path(), ": is a folder"},
        {folder / "pipe.go", "pipe.go: not a regular file"},  // refused, not waited on
        {folder / "cut.go",
         "cut.go: history block is cut short: 4 bytes after the fixed part, "
         "expected 10"},
    };
    for (const Case& c : cases) {
        GO record = koGame();
        const GO before = record;
        const FileResult r = LoadProcess(record, c.path);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(recordDifference(before, record), "");
    }
}
