#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "AutosaveWriter.h"
#include "FileTestSupport.h"
#include "HistoryBlock.h"
#include "StateFile.h"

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

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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

// Snapshots alternate between two slots; the state file names the one it was written
// with, so the folder always reads as the newest whole snapshot.
TEST(Snapshot, WritesAlternateSlotsAndReadBackTheNewest) {
    TempFolder dir;
    std::string committed;
    for (int i = 0; i < 3; ++i) {
        Snapshot s{std::vector<unsigned char>(25368, static_cast<unsigned char>(i)), sample()};
        s.state.set("serial", std::to_string(i));
        const std::string before = committed;
        ASSERT_TRUE(WriteSnapshot(dir.path(), s, committed).ok);
        EXPECT_NE(committed, before);
        EXPECT_EQ(CommittedSlot(dir.path()), committed);
        Snapshot read;
        const FileResult r = ReadSnapshot(dir.path(), read);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(read, s) << i;
    }
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"game-a.go", "game-b.go", "state.pbst"}));
}

// A process file that is not the one the state file was written with (a slot changed
// behind its back) is refused rather than paired with the wrong state.
TEST(Snapshot, MismatchedProcessFileIsRefused) {
    TempFolder dir;
    std::string committed;
    ASSERT_TRUE(
        WriteSnapshot(dir.path(), {std::vector<unsigned char>(100, 7), sample()}, committed).ok);
    std::vector<unsigned char> other(100, 8);
    std::ofstream(dir / committed, std::ios::binary)
        .write(reinterpret_cast<const char*>(other.data()), std::streamsize(other.size()));
    Snapshot read;
    read.state.add("kept", "yes");
    const FileResult r = ReadSnapshot(dir.path(), read);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not the game file"), std::string::npos) << r.message;
    EXPECT_EQ(read.state.value("kept"), "yes");
    EXPECT_FALSE(ReadSnapshot(dir / "nothing-here", read).ok);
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
