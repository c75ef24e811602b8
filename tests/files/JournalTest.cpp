#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/Journal.h"
#include "tests/files/FileTestSupport.h"

namespace {

const std::vector<std::string> kRecords = {"move 301 3 15", "pass 302", std::string("a\0b", 3), ""};

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A journal of kRecords for the snapshot of generation 7.
void writeSample(const TempFolder& dir) {
    ASSERT_TRUE(StartJournal(dir.path(), 7).ok);
    for (const std::string& r : kRecords) ASSERT_TRUE(AppendJournal(dir.path(), r).ok);
}

}  // namespace

// Every record comes back byte for byte, in the order appended, for its snapshot only; a
// journal started again for the next snapshot holds nothing of the last.
TEST(Journal, RecordsComeBackForTheirSnapshot) {
    TempFolder dir;
    writeSample(dir);
    const JournalRead read = ReadJournal(dir.path(), 7);
    EXPECT_EQ(read.records, kRecords);
    EXPECT_FALSE(read.torn);
    EXPECT_TRUE(ReadJournal(dir.path(), 6).records.empty());  // written for another snapshot
    EXPECT_TRUE(ReadJournal(dir.path(), 7ull << 32 | 7).records.empty());
    ASSERT_TRUE(StartJournal(dir.path(), 8).ok);
    EXPECT_TRUE(ReadJournal(dir.path(), 8).records.empty());
    EXPECT_TRUE(ReadJournal(dir.path(), 7).records.empty());
    EXPECT_EQ(dir.names(), std::vector<std::string>{journal_files::kJournalName});
}

// A kill during the last append leaves that record cut at any byte: every record before it
// comes back and the tear is said, whatever the cut. The same for a last record whose bytes
// were damaged, or garbage after the last whole record.
TEST(Journal, TornLastRecordGivesBackTheRest) {
    TempFolder dir;
    writeSample(dir);
    const std::string path = dir / journal_files::kJournalName;
    const std::string whole = bytesOf(path);
    const std::size_t last = kRecords.back().size() + 8;  // the last record's bytes
    const std::vector<std::string> rest(kRecords.begin(), kRecords.end() - 1);
    for (std::size_t cut = 1; cut < last; ++cut) {
        put(path, whole.substr(0, whole.size() - cut));
        const JournalRead read = ReadJournal(dir.path(), 7);
        EXPECT_EQ(read.records, rest) << "cut " << cut;
        EXPECT_TRUE(read.torn) << "cut " << cut;
    }
    std::string damaged = whole;
    damaged[whole.size() - last + 4] ^= 0x40;  // the checksum of the last, empty record
    put(path, damaged);
    EXPECT_EQ(ReadJournal(dir.path(), 7).records, rest);
    put(path, whole + std::string("\xFF\xFF\xFF\x7F" "garbage", 11));  // a length past the end
    const JournalRead garbage = ReadJournal(dir.path(), 7);
    EXPECT_EQ(garbage.records, kRecords);
    EXPECT_TRUE(garbage.torn);
    // A record damaged in the middle ends the journal there: what follows it cannot be
    // trusted to follow the game.
    std::string middle = whole;
    middle[16 + 8 + 2] ^= 0x01;  // a byte of the first record
    put(path, middle);
    EXPECT_TRUE(ReadJournal(dir.path(), 7).records.empty());
}

// Nothing to append to, or a header cut short, is refused with the path in the message; a
// missing journal reads as none.
TEST(Journal, MissingOrHeaderlessJournalIsRefused) {
    TempFolder dir;
    EXPECT_TRUE(ReadJournal(dir.path(), 0).records.empty());
    const FileResult missing = AppendJournal(dir.path(), "pass 1");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find(journal_files::kJournalName), std::string::npos) << missing.message;
    put(dir / journal_files::kJournalName, "PBJ");
    const FileResult cut = AppendJournal(dir.path(), "pass 1");
    EXPECT_FALSE(cut.ok);
    EXPECT_NE(cut.message.find("not a journal file"), std::string::npos) << cut.message;
    EXPECT_FALSE(AppendJournal(dir.path(), std::string(journal_files::kMostRecordBytes + 1, 'x')).ok);
}
