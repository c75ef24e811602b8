#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <functional>

#include "tests/files/FileTestSupport.h"
#include "files/GameText.h"
#include "files/ProcessFile.h"
#include "files/SafeWrite.h"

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

std::string text(const std::string& path) {
    const auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Permissions do not bind root, so the checks that need them run as `nobody` when the
// tests run as root, and as the user running them otherwise.
struct Unprivileged {
    uid_t uid;
    gid_t gid;
};

Unprivileged unprivilegedUser() {
    if (geteuid() != 0) return {geteuid(), getegid()};
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return {65534, 65534};
    return {nobody->pw_uid, nobody->pw_gid};
}

// Gives `path` to the unprivileged user with the given mode.
void handOver(const std::string& path, mode_t mode) {
    const Unprivileged u = unprivilegedUser();
    ASSERT_EQ(chown(path.c_str(), u.uid, u.gid), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// Runs `save` in a child process as the unprivileged user and hands back its result.
FileResult asUnprivileged(const std::function<FileResult()>& save) {
    int fds[2];
    if (pipe(fds) != 0) return FileResult::failure("test: no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Unprivileged u = unprivilegedUser();
        std::string answer;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(u.gid) != 0 || setuid(u.uid) != 0)) {
            answer = "Ftest: cannot become the unprivileged user";
        } else {
            const FileResult r = save();
            answer = (r.ok ? "T" : "F") + r.message;
        }
        const ssize_t ignored = write(fds[1], answer.data(), answer.size());
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (answer.empty()) return FileResult::failure("test: the child gave no answer");
    return answer[0] == 'T' ? FileResult::success() : FileResult::failure(answer.substr(1));
}

std::vector<std::string> namesIn(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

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

// A link is followed whether or not its file exists yet: a dangling one makes its target
// and stays a link. A chain that goes round is refused and nothing is created.
TEST(SafeWrite, DanglingLinksCreateTheirTargetAndLoopsAreRefused) {
    TempFolder folder;
    ASSERT_EQ(mkdir((folder / "games").c_str(), 0755), 0);
    const std::pair<std::string, std::string> links[] = {
        {"dangling.go", "new.go"},    {"into.go", "games/inside.go"},
        {"chain.go", "dangling2.go"}, {"dangling2.go", folder / "far.go"},
        {"self.go", "self.go"},       {"ping.go", "pong.go"},
        {"pong.go", "ping.go"},       {"nowhere.go", "no-such-folder/x.go"},
    };
    for (const auto& [name, pointsTo] : links)
        ASSERT_EQ(symlink(pointsTo.c_str(), (folder / name).c_str()), 0) << name;
    struct Case {
        const char* name;
        const char* created;  // nullptr when refused
        std::string message;
    } cases[] = {
        {"dangling.go", "new.go", ""},
        {"into.go", "games/inside.go", ""},
        {"chain.go", "far.go", ""},
        {"self.go", nullptr, "cannot follow the link: Too many levels of symbolic links"},
        {"ping.go", nullptr, "cannot follow the link: Too many levels of symbolic links"},
        {"nowhere.go", nullptr, "the folder " + folder / "no-such-folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult r = WriteFileSafely(folder / c.name, std::string_view(c.name));
        EXPECT_EQ(r.ok, c.created != nullptr) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        if (c.created) {
            EXPECT_EQ(text(folder / c.created), c.name);
        } else {
            EXPECT_NE(r.message.find(folder / c.name), std::string::npos) << r.message;
        }
        struct stat st {};
        ASSERT_EQ(lstat((folder / c.name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    std::vector<std::string> expected = {"chain.go", "dangling.go", "dangling2.go", "far.go",
                                         "games",    "into.go",     "new.go",       "nowhere.go",
                                         "ping.go",  "pong.go",     "self.go"};
    EXPECT_EQ(folder.names(), expected);
}

// The two corners of permissions, checked as a user they bind: a read-only file in a
// folder that may be written is refused and kept; a file that may be written in a folder
// that may not is written in place, as the only way to save it. A new file there, or
// a read-only one, is still refused.
TEST(SafeWrite, ReadOnlyFileIsRefusedAndReadOnlyFolderIsWrittenInPlace) {
    TempFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    const std::string open = folder / "open", shut = folder / "shut";  // folders
    ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(shut.c_str(), 0755), 0);
    writeBytes(open + "/kept.go", someBytes(300, 1));
    writeBytes(shut + "/game.go", someBytes(300, 2));
    writeBytes(shut + "/kept.go", someBytes(300, 3));
    handOver(open, 0755);
    handOver(open + "/kept.go", 0444);
    handOver(shut + "/game.go", 0640);
    handOver(shut + "/kept.go", 0444);
    handOver(shut, 0555);
    struct Case {
        std::string path;
        std::string message;  // empty when saved
    } cases[] = {
        {open + "/kept.go", "could not save " + open + "/kept.go: the file is read-only"},
        {shut + "/kept.go", "could not save " + shut + "/kept.go: the file is read-only"},
        {shut + "/new.go", "could not save " + shut + "/new.go: the folder " + shut +
                               " cannot be written to: Permission denied"},
        {shut + "/game.go", ""},
    };
    const ino_t inode = inodeOf(shut + "/game.go");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileResult r =
            asUnprivileged([&] { return WriteFileSafely(c.path, std::string_view("short")); });
        EXPECT_EQ(r.ok, c.message.empty()) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    EXPECT_EQ(readBytes(open + "/kept.go"), someBytes(300, 1));
    EXPECT_EQ(readBytes(shut + "/kept.go"), someBytes(300, 3));
    EXPECT_EQ(text(shut + "/game.go"), "short");  // the longer old contents cut off
    EXPECT_EQ(inodeOf(shut + "/game.go"), inode);
    struct stat st {};
    ASSERT_EQ(stat((shut + "/game.go").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    chmod(shut.c_str(), 0755);
    EXPECT_EQ(namesIn(open), std::vector<std::string>{"kept.go"});
    EXPECT_EQ(namesIn(shut), (std::vector<std::string>{"game.go", "kept.go"}));

    // Where a temporary file can be made, the file is replaced as always, not written over.
    const FileResult r = asUnprivileged(
        [&] { return WriteFileSafely(shut + "/game.go", std::string_view("again")); });
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(text(shut + "/game.go"), "again");
    EXPECT_NE(inodeOf(shut + "/game.go"), inode);
}

// A save killed before its rename leaves its temporary file; the next save in that folder,
// of any file, removes such files of writers that have ended, and leaves those of running
// writers and every other file alone.
TEST(SafeWrite, TemporariesOfEndedWritersAreRemovedAtTheNextSaveInTheFolder) {
    TempFolder folder;
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(getpid());
    const std::vector<std::string> stale = {".game.go." + dead + "-0-123456.tmp",
                                            ".game.go." + dead + "-17-9.tmp",
                                            ".other.go." + dead + "-0-1.tmp",  // another file's
                                            ".a.b.sgf." + dead + "-2-3.tmp"};
    std::vector<std::string> kept = {
        ".game.go." + alive + "-3-42.tmp",  // a save going on in this process
        ".game.go.1-0-5.tmp",               // the first process never ends
        ".game.go." + dead + "-0-1.tmp.bak",
        ".game.go.notes.tmp",
        ".game.go." + dead + "--1.tmp",
        "game.go." + dead + "-0-1.tmp",     // not hidden: not of the scheme
        ".." + dead + "-0-1.tmp",           // no file's name in it
        "game.go",
    };
    for (const auto& name : stale) writeBytes(folder / name, someBytes(1000, 5));
    for (const auto& name : kept) writeBytes(folder / name, someBytes(10, 6));
    // A folder of the scheme's name is nobody's temporary file.
    const std::string folderNamedLikeOne = ".dir.go." + dead + "-0-1.tmp";
    ASSERT_EQ(mkdir((folder / folderNamedLikeOne).c_str(), 0755), 0);
    kept.push_back(folderNamedLikeOne);
    ASSERT_TRUE(WriteFileSafely(folder / "game.go", std::string_view("saved")).ok);
    EXPECT_EQ(text(folder / "game.go"), "saved");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.names(), kept);

    // The temporary file of a real save carries the writer's number where it is looked
    // for, and the next save of another file in the folder takes it away.
    const pid_t child = fork();
    if (child == 0) {
        // Killed between creating its temporary file and renaming it: its first write
        // passes the file size limit, and the signal for that becomes a SIGKILL.
        FileSizeLimit limit(0);
        signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        WriteFileSafely(folder / "killed.sgf", std::string_view("never"));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto afterKill = folder.names();
    ASSERT_EQ(afterKill.size(), kept.size() + 1);
    EXPECT_TRUE(std::any_of(afterKill.begin(), afterKill.end(), [](const std::string& n) {
        return n.rfind(".killed.sgf.", 0) == 0;
    }));
    ASSERT_TRUE(WriteFileSafely(folder / "game.go", std::string_view("saved again")).ok);
    EXPECT_EQ(folder.names(), kept);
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
        // A missing folder was once told as "cannot create a temporary file".
        {folder / "missing/game.go", "could not save " + folder / "missing/game.go: the folder " +
                                         folder.path() + "/missing does not exist"},
        {folder / "taken.go/inside/game.go", "the folder " + folder / "taken.go/inside does not exist"},
        {folder / "taken.go", "could not save " + folder / "taken.go: is a folder"},
        {"/proc/pebbler-game.go", "could not save /proc/pebbler-game.go: the folder /proc cannot "
                                  "be written to"},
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

// Saving onto something that is not a file (a named pipe, a socket, a device, directly
// or through a link) must not put a regular file in its place: as root that would
// replace /dev/null through a link to it.
TEST(SafeWrite, SpecialFilesAreRefusedAndStayAsTheyWere) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.go").c_str(), 0644), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "socket.go";
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(symlink("pipe.go", (folder / "to-pipe.go").c_str()), 0);
    struct Case {
        const char* name;
        const char* kind;  // what stays there afterwards
        mode_t type;
    } cases[] = {
        {"pipe.go", "pipe.go", S_IFIFO},
        {"socket.go", "socket.go", S_IFSOCK},
        {"to-pipe.go", "pipe.go", S_IFIFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult r = WriteFileSafely(folder / c.name, std::string_view("bytes"));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "could not save " + folder / c.name + ": not a regular file");
        struct stat st {};
        ASSERT_EQ(lstat((folder / c.kind).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    }
    close(sock);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"pipe.go", "socket.go", "to-pipe.go"}));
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
