/*
 * Writes games to disk with WriteSgf and reads them back with ReadSgf, then checks that a refused
 * save or load explains itself in the FileResult message. Each test has its own TempDir, and the
 * expected bytes come from FormatSgf given the same Info(). A failed read must also leave the
 * caller's game and names as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "tests/sgf/SgfTestSupport.h"

using namespace sgftest;

namespace {

// Binary mode keeps line ends untranslated, so the comparison with FormatSgf is byte for byte. A
// file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The date is fixed, so separate calls describe the same game and format to the same text.
SgfWriteInfo Info() {
    SgfWriteInfo info;
    info.blackName = "Ann";
    info.whiteName = "Bob";
    info.date = "2026-12-22";
    return info;
}

TEST(SgfFile, WrittenFileReadsBackAsTheSameGame) {
    TempDir dir;
    const std::string path = dir.path() + "/game.sgf";
    const GO g = RandomGame(21, 13, 0, 300);
    ASSERT_TRUE(WriteSgf(g, Info(), path).ok);
    EXPECT_EQ(Contents(path), FormatSgf(g, Info()));

    // Saving again replaces the file.
    const GO other = RandomGame(22, 9, 0, 100);
    ASSERT_TRUE(WriteSgf(other, Info(), path).ok);
    // Starts at 19 lines while the saved game has 9, so the size has to come from the file.
    GO back(19, 0);
    SgfReadInfo info;
    const FileResult r = ReadSgf(path, back, info);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(SameGame(back, other));
    EXPECT_EQ(info.blackName, "Ann");
}

TEST(SgfFile, SaveThatCannotBeMadeSaysSo) {
    TempDir dir;
    const FileResult r = WriteSgf(GO(9, 0), Info(), dir.path() + "/no such folder/game.sgf");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no such folder"), std::string::npos) << r.message;
}

// Files that cannot be read, or are not good SGF, say which file and why, and change
// nothing. A named pipe is refused at once rather than waited on.
TEST(SgfFile, UnreadableOrBadFilesChangeNothing) {
    TempDir dir;
    const std::string bad = dir.path() + "/bad.sgf";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadSgf opens it. W[ee] lands on an occupied point, but the error expected is the missing
    // closing parenthesis.
    std::ofstream(bad) << "(;SZ[9]\r\n;B[ee]\r\n;W[ee]\r\n";
    const std::string pipe = dir.path() + "/pipe.sgf";
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path, message;
    };
    const Case cases[] = {
        {dir.path() + "/missing.sgf", "missing.sgf: cannot open: No such file or directory"},
        {dir.path(), ": is a folder"},
        {pipe, "pipe.sgf: not a regular file"},
        {bad, "bad.sgf: unexpected end of file: the game tree begun at line 1 is not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GO g = RandomGame(5, 9, 0, 50);
        const GO before = g;
        SgfReadInfo info;
        info.blackName = "b";
        info.whiteName = "w";
        const FileResult r = ReadSgf(c.path, g, info);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_TRUE(SameRecord(g, before));
        EXPECT_EQ(info.blackName, "b");
    }
}

}  // namespace
