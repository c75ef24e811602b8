#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "GameText.h"
#include "ProcessFile.h"
#include "SafeWrite.h"

namespace {

std::vector<unsigned char> someBytes(std::size_t n, unsigned char seed) {
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(seed + i * 7);
    return v;
}

// Lowers the file size limit of this process, which stops writes past it even for root:
// the write comes back short and then fails with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace

TEST(SafeWrite, ReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder / "game.go";
    writeBytes(path, someBytes(30000, 1));
    chmod(path.c_str(), 0640);
    const auto fresh = someBytes(100, 9);
    const FileResult r = WriteFileSafely(path, std::span<const unsigned char>(fresh));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(readBytes(path), fresh);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.go"});
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // the old file's permissions are kept
}

TEST(SafeWrite, SavingThroughALinkReplacesTheLinkedFile) {
    TempFolder folder;
    writeBytes(folder / "real.go", someBytes(10, 1));
    ASSERT_EQ(symlink((folder / "real.go").c_str(), (folder / "link.go").c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(folder / "link.go", std::string_view("new")).ok);
    const auto real = readBytes(folder / "real.go");
    EXPECT_EQ(std::string(real.begin(), real.end()), "new");
    struct stat st {};
    ASSERT_EQ(lstat((folder / "link.go").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A write that stops short (here at the file size limit) must not touch the old file:
// it keeps every byte, and no temporary file is left beside it.
TEST(SafeWrite, ShortWriteKeepsTheOldFileByteForByte) {
    TempFolder folder;
    const std::string path = folder / "game.go";
    const auto old = someBytes(kImageSize, 3);
    writeBytes(path, old);
    GO g(19, 0);
    playRandomGame(g, 5, 100);
    FileResult r;
    {
        FileSizeLimit limit(4096);
        r = SaveProcess(g, path);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("could not save " + path + ": writing failed: File too large"),
              std::string::npos)
        << r.message;
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.go"});
}

TEST(SafeWrite, FailuresSayWhyAndLeaveWhatWasThere) {
    TempFolder folder;
    ASSERT_EQ(mkdir((folder / "taken.go").c_str(), 0755), 0);
    writeBytes(folder / "taken.go/inside", someBytes(5, 0));
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {folder / "missing/game.go", "cannot create a temporary file in " + folder.path() +
                                         "/missing: No such file or directory"},
        {folder / "taken.go", "cannot replace the file: Is a directory"},
        {"/proc/pebbler-game.go", "cannot create a temporary file in /proc"},
        {"", "no file name given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileResult r = WriteFileSafely(c.path, std::string_view("bytes"));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"taken.go"});
    EXPECT_EQ(readBytes(folder / "taken.go/inside"), someBytes(5, 0));
}

// The temporary file beside the target must be a legal name too: a name of the longest
// length a folder allows is saved and replaced like any other.
TEST(SafeWrite, LongestFileNameIsSavedAndReplaced) {
    TempFolder folder;
    const std::string name = std::string(255 - 3, 'g') + ".go";
    const std::string path = folder / name;
    for (unsigned char seed : {1, 2}) {
        const auto bytes = someBytes(300, seed);
        const FileResult r = WriteFileSafely(path, std::span<const unsigned char>(bytes));
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(readBytes(path), bytes);
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{name});
}

TEST(SafeWrite, GameTextGoesThroughTheSameWrite) {
    TempFolder folder;
    const std::string path = folder / "moves.txt";
    const auto old = someBytes(5000, 4);
    writeBytes(path, old);
    GO g(19, 0);
    playRandomGame(g, 8, 200);
    FileResult r;
    {
        FileSizeLimit limit(100);
        r = WriteGameText(g, path);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"moves.txt"});
}
