#include "SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

std::string describe(const std::string& path, const std::string& what, int error) {
    return "could not save " + path + ": " + what + ": " + std::strerror(error);
}

// The folder part of a path, as open() needs it ("." for a bare name).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Saving through a link replaces the file it points to, not the link.
std::string resolveLink(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
}

// A fresh name beside `target`, created exclusively so that no other file is ever reused.
int createTemporary(const std::string& target, std::string& name, int& error) {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    const std::size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // The temporary name must stay a legal name even when the target's is close to the
    // longest a folder allows, so only the start of the target's name goes into it.
    const std::string base = target.substr(prefix.size(), 64);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + "." + base + "." + std::to_string(getpid()) + "-" +
               std::to_string(counter++) + "-" + std::to_string(seed() % 1000000) + ".tmp";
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

}  // namespace

FileResult WriteFileSafely(const std::string& path, std::span<const unsigned char> bytes) {
    if (path.empty()) return FileResult::failure("could not save: no file name given");
    const std::string target = resolveLink(path);

    std::string temp;
    int error = 0;
    const int fd = createTemporary(target, temp, error);
    if (fd < 0)
        return FileResult::failure(
            describe(path, "cannot create a temporary file in " + folderOf(target), error));

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);

    auto fail = [&](const std::string& what, int why) {
        unlink(temp.c_str());
        return FileResult::failure(describe(path, what, why));
    };
    if (!writeAll(fd, bytes.data(), bytes.size(), error)) {
        close(fd);
        return fail("writing failed", error);
    }
    if (fsync(fd) != 0) {
        error = errno;
        close(fd);
        return fail("flushing to disk failed", error);
    }
    if (close(fd) != 0) return fail("closing the file failed", errno);
    if (rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace the file", errno);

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
