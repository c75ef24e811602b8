#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "files/AutosaveWriter.h"
#include "tests/files/FileTestSupport.h"
#include "files/HistoryBlock.h"
#include "files/StateFile.h"

namespace {

StateEntries sample() {
    StateEntries s;
    s.add("status", "3");
    s.add("name.black", "\xE5\xAD\xA3\xE5\xA4\xA9");  // two Chinese characters
    s.add("log", "Message\n1  Black  D4\n");
    s.add("result", "first");
    s.add("result", "second");  // a key may repeat, order kept
    s.add("empty", "");
    s.add("bytes", std::string("a\0b", 3));
    return s;
}

}  // namespace

// Every value comes back byte for byte, repeated keys in their order.
TEST(StateFile, RoundTripKeepsEveryEntryInOrder) {
    TempFolder dir;
    ASSERT_TRUE(WriteStateFile(sample(), dir / "s").ok);
    StateEntries read;
    const FileResult r = ReadStateFile(dir / "s", read);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(read, sample());
    EXPECT_EQ(read.values("result"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(read.value("bytes"), std::string("a\0b", 3));
    EXPECT_EQ(read.value("missing", "fallback"), "fallback");
}

// set() leaves one entry in the first one's place.
TEST(StateFile, SetReplacesAllEntriesOfAKey) {
    StateEntries s = sample();
    s.set("result", "only");
    EXPECT_EQ(s.values("result"), std::vector<std::string>{"only"});
    EXPECT_EQ(s.entries()[3].first, "result");
    s.set("new", "x");
    EXPECT_EQ(s.entries().back(), (StateEntries::Entry{"new", "x"}));
}

// A damaged, cut or foreign file is refused with its reason, and the entries the caller
// holds stay as they were.
TEST(StateFile, DamagedBytesAreRefusedAndChangeNothing) {
    const std::vector<unsigned char> good = StateBytes(sample());
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    auto flipped = [&](std::size_t at) {
        auto b = good;
        b[at] ^= 0x01;
        return b;
    };
    auto cut = [&](std::size_t n) {
        return std::vector<unsigned char>(good.begin(), good.begin() + n);
    };
    auto longer = good;
    longer.push_back(0);
    const Case cases[] = {
        {"empty", {}, "state tag"},
        {"another tag", flipped(0), "state tag"},
        {"another version", flipped(8), "version"},
        {"a value byte", flipped(good.size() - 10), "checksum"},
        {"the checksum", flipped(16), "checksum"},
        {"cut in the header", cut(12), "state tag"},
        {"cut in an entry", cut(good.size() - 1), "bytes of entries"},
        {"a byte more", longer, "bytes of entries"},
    };
    for (const Case& c : cases) {
        StateEntries held;
        held.add("kept", "yes");
        const FileResult r = ReadStateBytes(c.bytes, held);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.what << ": " << r.message;
        EXPECT_EQ(held.value("kept"), "yes") << c.what;
        EXPECT_EQ(held.entries().size(), 1u) << c.what;
    }
}

// An entry count larger than the entries present is caught even with a right checksum.
TEST(StateFile, CountBeyondTheEntriesIsRefused) {
    StateEntries one;
    one.add("k", "v");
    std::vector<unsigned char> b = StateBytes(one);
    b[20] = 2;  // the count
    // Recompute the checksum the way a writer would, so that only the count is wrong.
    std::uint32_t crc = history_block::crc32(std::span<const unsigned char>(b).first(16));
    crc = history_block::crc32(std::span<const unsigned char>(b).subspan(20), crc);
    for (int i = 0; i < 4; ++i) b[16 + i] = static_cast<unsigned char>(crc >> (8 * i));
    StateEntries out;
    const FileResult r = ReadStateBytes(b, out);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("entry 2 of 2 is cut short"), std::string::npos) << r.message;
}

// Snapshots alternate between two slots, each with its own state file; the folder always
// reads as the newest whole snapshot.
TEST(Snapshot, WritesAlternateSlotsAndReadBackTheNewest) {
    TempFolder dir;
    SnapshotSlot newest;
    for (int i = 0; i < 3; ++i) {
        Snapshot s{std::vector<unsigned char>(25368, static_cast<unsigned char>(i)), sample()};
        s.state.set("serial", std::to_string(i));
        ASSERT_TRUE(WriteSnapshot(dir.path(), s, newest).ok);
        EXPECT_EQ(newest.index, i % 2);
        EXPECT_EQ(newest.generation, std::uint64_t(i + 1));
        const SnapshotSlot found = NewestSlot(dir.path());
        EXPECT_EQ(found.index, newest.index);
        EXPECT_EQ(found.generation, newest.generation);
        Snapshot read;
        const FileResult r = ReadSnapshot(dir.path(), read);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(read, s) << i;
    }
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{"game-a.go", "game-b.go", "state-a.pbst", "state-b.pbst"}));
}

// A slot torn by a write cut short (its state file, or its process file not the one the
// state was written with) is passed over for the other; with no sound slot the folder is
// refused and the caller's snapshot stays as it was.
TEST(Snapshot, TornSlotFallsBackToTheOther) {
    auto overwrite = [](const std::string& path, std::size_t keep, unsigned char with) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        bytes.resize(std::min(keep, bytes.size()));
        if (!bytes.empty()) bytes.back() = char(with);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* what;
        const char* damaged;  // a file of the newest slot, "game-b.go" or "state-b.pbst"
        std::size_t keep;
    };
    const Case cases[] = {
        {"state cut short", "state-b.pbst", 30},
        {"state byte changed", "state-b.pbst", 100000},
        {"game cut short", "game-b.go", 50},
        {"game byte changed", "game-b.go", 100000},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        SnapshotSlot newest;
        StateEntries first, second;
        first.add("n", "first");
        second.add("n", "second");
        ASSERT_TRUE(
            WriteSnapshot(dir.path(), {std::vector<unsigned char>(100, 1), first}, newest).ok);
        ASSERT_TRUE(
            WriteSnapshot(dir.path(), {std::vector<unsigned char>(100, 2), second}, newest).ok);
        overwrite(dir / c.damaged, c.keep, 0xEE);
        Snapshot read;
        ASSERT_TRUE(ReadSnapshot(dir.path(), read).ok) << c.what;
        EXPECT_EQ(read.state.value("n"), "first") << c.what;
        EXPECT_EQ(NewestSlot(dir.path()).index, 0) << c.what;
        // The next snapshot goes into the torn slot, not over the sound one.
        newest = NewestSlot(dir.path());
        ASSERT_TRUE(
            WriteSnapshot(dir.path(), {std::vector<unsigned char>(100, 3), second}, newest).ok);
        EXPECT_EQ(newest.index, 1) << c.what;
        EXPECT_EQ(newest.generation, 2u) << c.what;

        overwrite(dir / "game-a.go", 10, 0xEE);
        overwrite(dir / "game-b.go", 10, 0xEE);
        read.state.add("kept", "yes");
        const FileResult r = ReadSnapshot(dir.path(), read);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.message.find("not the game file"), std::string::npos) << r.message;
        EXPECT_EQ(read.state.value("kept"), "yes") << c.what;
    }
    Snapshot read;
    EXPECT_FALSE(ReadSnapshot("/nonexistent-folder", read).ok);
}

// The writer writes on its own thread; snapshots handed over faster than the disk takes
// them are replaced, the newest always reaches the folder, and every write is reported.
TEST(Snapshot, WriterKeepsTheNewestAndReportsFailures) {
    TempFolder dir;
    std::mutex m;
    std::vector<std::pair<std::uint64_t, bool>> reports;
    {
        AutosaveWriter writer(dir.path(), [&](std::uint64_t serial, const FileResult& r) {
            std::lock_guard lock(m);
            reports.emplace_back(serial, r.ok);
        });
        std::uint64_t last = 0;
        for (int i = 0; i < 50; ++i) {
            StateEntries st;
            st.add("i", std::to_string(i));
            last = writer.submit(
                {std::vector<unsigned char>(1000, static_cast<unsigned char>(i)), st});
        }
        writer.wait();
        EXPECT_EQ(last, 50u);
        Snapshot read;
        ASSERT_TRUE(ReadSnapshot(dir.path(), read).ok);
        EXPECT_EQ(read.state.value("i"), "49");
        {
            std::lock_guard lock(m);
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports.back(), (std::pair<std::uint64_t, bool>{50, true}));
            EXPECT_LE(reports.size(), 50u);
        }
        // A folder that is gone fails the write and leaves nothing behind.
        writer.setFolder(dir / "gone");
        writer.submit({{1, 2, 3}, {}});
        writer.wait();
        std::lock_guard lock(m);
        EXPECT_EQ(reports.back(), (std::pair<std::uint64_t, bool>{51, false}));
    }
    // Destroying the writer writes what still waits.
    {
        AutosaveWriter writer(dir.path(), nullptr);
        StateEntries st;
        st.add("i", "last");
        writer.submit({{9}, st});
    }
    Snapshot read;
    ASSERT_TRUE(ReadSnapshot(dir.path(), read).ok);
    EXPECT_EQ(read.state.value("i"), "last");
}
