#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "4711\npebbler\n": for a person looking into the folder; nothing reads it back.
std::string contents() {
    return std::to_string(::getpid()) + "\n" + program_invocation_short_name + "\n";
}

}  // namespace

FolderLock::FolderLock(std::string path) : path_(std::move(path)) {}

FolderLock::~FolderLock() { unlock(); }

bool FolderLock::stillOurs() const {
    if (fd_ < 0) return false;
    struct stat held {
    }, named{};
    return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && sameFile(held, named);
}

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FolderLock::State FolderLock::tryLock() {
    if (fd_ >= 0) return keep();
    problem_.clear();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // Another process may delete or replace the file between our open and our lock; the
    // lock is ours only when it is on the file the path still names.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        // A lock file we may not write still locks.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            problem_ = "cannot make the lock " + path_ + ": " + std::strerror(errno);
            return State::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return State::Held;
            problem_ = "cannot lock " + path_ + ": " + std::strerror(error);
            return State::Failed;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) != 0 || ::lstat(path_.c_str(), &named) != 0 ||
            !sameFile(held, named)) {
            ::close(fd);
            continue;
        }
        if (!S_ISREG(held.st_mode)) {
            ::close(fd);
            problem_ = "cannot lock " + path_ + ": not a regular file";
            return State::Failed;
        }
        fd_ = fd;
        const std::string text = contents();
        if (::ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::pwrite(fd_, text.data(), text.size(), 0);
        }
        return State::Taken;
    }
    problem_ = "cannot lock " + path_ + ": it keeps being replaced";
    return State::Failed;
}

FolderLock::State FolderLock::keep() {
    if (stillOurs()) return State::Taken;
    // The file held was deleted or replaced: whatever now stands at the path is not ours.
    release();
    return tryLock();
}

void FolderLock::unlock() {
    if (stillOurs()) ::unlink(path_.c_str());
    release();
}
