#include "files/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

namespace {

// `what` is what went wrong, with the system's reason put after it.
FileResult describe(const std::string& path, Text what, int error) {
    return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "could not save %1: %2: %3"),
                                    {Text::literal(path), std::move(what),
                                     Text::literal(std::strerror(error))}));
}

// The folder part of a path, as open() needs it ("." for a bare name).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Saving through a link replaces the file it points to, not the link, and creates that
// file when it does not exist yet. Gives the first name in the chain that is not a link;
// false when the chain goes round (or is too long to be anything else).
bool followLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // Anything that stops the look (a missing file, a missing folder) is left to the
        // write itself, which says why.
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string next(PATH_MAX, '\0');
        const ssize_t n = readlink(target.c_str(), next.data(), next.size());
        if (n <= 0) return true;
        next.resize(static_cast<std::size_t>(n));
        target = next.front() == '/' ? next : folderOf(target) + "/" + next;
    }
    return false;
}

// The name that a temporary file for `target` starts with, with the folder in front.
std::string temporaryPrefix(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // The temporary name must stay a legal name even when the target's is close to the
    // longest a folder allows, so only the start of the target's name goes into it.
    return folder + "." + target.substr(folder.size(), 64) + ".";
}

// Whether `name` is a temporary file of this writer's scheme, ".NAME.PID-COUNTER-RANDOM.tmp",
// and the number of the process that wrote it.
bool temporaryName(const std::string& name, unsigned long& pid) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() <= 1 + kEnd.size() || name.front() != '.' ||
        name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
        return false;
    const std::string body = name.substr(0, name.size() - kEnd.size());
    const std::size_t dot = body.rfind('.');
    if (dot == std::string::npos || dot < 2) return false;  // ".X." at the least before it
    const std::string rest = body.substr(dot + 1);
    pid = 0;
    int dashes = 0, digits = 0;
    bool wellFormed = !rest.empty();
    for (char c : rest) {
        if (c == '-') {
            wellFormed = wellFormed && digits > 0;
            ++dashes;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (dashes == 0 && pid < 10000000) pid = pid * 10 + static_cast<unsigned long>(c - '0');
            ++digits;
        } else {
            wellFormed = false;
        }
    }
    return wellFormed && dashes == 2 && digits > 0 && pid > 0 && pid < 10000000;
}

// A save killed before its rename leaves its temporary file behind. Those in the folder of
// `target`, whatever file they were for, whose writer (the process number in the name) no
// longer runs are removed; a live writer's file, ours included, is left alone.
void removeStaleTemporaries(const std::string& target) {
    DIR* dir = opendir(folderOf(target).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        unsigned long pid = 0;
        if (!temporaryName(name, pid)) continue;
        // EPERM: the process runs under another user, so its file is not stale.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        // Only files: a folder or a link of that name is someone else's.
        struct stat st {};
        if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        unlinkat(dirfd(dir), name.c_str(), 0);
    }
    closedir(dir);
}

// A fresh name beside `target`, created exclusively so that no other file is ever reused.
int createTemporary(const std::string& target, std::string& name, int& error) {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    const std::string prefix = temporaryPrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The writer's process number comes first, so a later save can tell a temporary
        // file left by a killed writer from one being written.
        name = prefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
               std::to_string(seed() % 1000000) + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = errno;
    return -1;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Only for a file that may be written in a folder that may not: its bytes are replaced
// where they are. Room for the new length is taken first where the file system allows it,
// so that a full disk stops the save before any old byte is touched.
FileResult writeInPlace(const std::string& path, const std::string& target,
                        std::span<const unsigned char> bytes) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return describe(path, Text(QT_TRANSLATE_NOOP("Files", "cannot open the file")), errno);
    auto fail = [&](const char* what, int why) {
        close(fd);
        return describe(path, Text(what), why);
    };
    if (!bytes.empty()) {
        // Reserved beyond the old end without moving it, so a refusal changes nothing.
        if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL)
            return fail(QT_TRANSLATE_NOOP("Files", "no room for the new contents, the file is unchanged"),
                        errno);
    }
    int error = 0;
    if (!writeAll(fd, bytes.data(), bytes.size(), error))
        return fail(QT_TRANSLATE_NOOP("Files", "writing in place failed, the file may be damaged"),
                    error);
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return fail(QT_TRANSLATE_NOOP("Files", "writing in place failed, the file may be damaged"),
                    errno);
    if (fsync(fd) != 0) return fail(QT_TRANSLATE_NOOP("Files", "flushing to disk failed"), errno);
    if (close(fd) != 0)
        return describe(path, Text(QT_TRANSLATE_NOOP("Files", "closing the file failed")), errno);
    return FileResult::success();
}

}  // namespace

FileResult WriteFileSafely(const std::string& path, std::span<const unsigned char> bytes) {
    if (path.empty())
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "could not save: no file name given")));
    std::string target;
    if (!followLinks(path, target))
        return describe(path, Text(QT_TRANSLATE_NOOP("Files", "cannot follow the link")), ELOOP);

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // Said the way the readers say it, before anything is written.
    if (exists && S_ISDIR(old.st_mode))
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "could not save %1: is a folder"), {Text::literal(path)}));
    // A pipe, a socket or a device is not replaced by a file (as root, /dev/null could be).
    if (exists && !S_ISREG(old.st_mode))
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "could not save %1: not a regular file"),
                                        {Text::literal(path)}));
    // As editors do: a file the user may not write is not replaced behind its back, even
    // though the folder would allow it.
    if (exists && S_ISREG(old.st_mode) &&
        faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS))
        return FileResult::failure(Text(
            QT_TRANSLATE_NOOP("Files", "could not save %1: the file is read-only"), {Text::literal(path)}));

    removeStaleTemporaries(target);
    std::string temp;
    int error = 0;
    const int fd = createTemporary(target, temp, error);
    if (fd < 0) {
        if (exists && S_ISREG(old.st_mode) && (error == EACCES || error == EPERM))
            return writeInPlace(path, target, bytes);
        // The folder itself is missing: said so, not as a temporary file's trouble.
        struct stat folder {};
        if ((error == ENOENT || error == ENOTDIR) &&
            !(stat(folderOf(target).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)))
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "could not save %1: the folder %2 does not exist"),
                     {Text::literal(path), Text::literal(folderOf(target))}));
        // The new bytes go into a new file beside the old one; that it is a temporary one
        // is no concern of the user's: the folder cannot be written.
        return describe(path,
                        Text(QT_TRANSLATE_NOOP("Files", "the folder %1 cannot be written to"),
                             {Text::literal(folderOf(target))}),
                        error);
    }

    // The new file keeps the permissions of the one it replaces.
    if (exists && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);

    auto fail = [&](const char* what, int why) {
        unlink(temp.c_str());
        return describe(path, Text(what), why);
    };
    if (!writeAll(fd, bytes.data(), bytes.size(), error)) {
        close(fd);
        return fail(QT_TRANSLATE_NOOP("Files", "writing failed"), error);
    }
    if (fsync(fd) != 0) {
        error = errno;
        close(fd);
        return fail(QT_TRANSLATE_NOOP("Files", "flushing to disk failed"), error);
    }
    if (close(fd) != 0) return fail(QT_TRANSLATE_NOOP("Files", "closing the file failed"), errno);
    if (rename(temp.c_str(), target.c_str()) != 0)
        return fail(QT_TRANSLATE_NOOP("Files", "cannot replace the file"), errno);

    // The new name is in place; making the folder entry durable is best effort, since some
    // file systems do not sync folders and the file itself is already complete.
    const int dir = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return FileResult::success();
}

FileResult WriteFileSafely(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(
        path, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()),
                                             bytes.size()));
}
