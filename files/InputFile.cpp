/*
 * Opens a path once, turns down whatever is not a regular file, and reads from that one
 * descriptor. The constructor reports failure through problem_, so callers look at problem()
 * before they read. The three readers append to the caller's vector and share the descriptor's
 * position, so each goes on where the last one stopped.
 */
#include "files/InputFile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// `what` has the system's reason as %1.
Text because(const char* what, int error) { return Text(what, {Text::literal(std::strerror(error))}); }

}  // namespace

InputFile::InputFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = because(QT_TRANSLATE_NOOP("Files", "cannot open: %1"), errno);
        return;
    }
    struct stat st {};
    // Asks about the open descriptor and not the path, so the answer holds for the very file that
    // is read later.
    if (::fstat(fd_, &st) != 0) {
        problem_ = because(QT_TRANSLATE_NOOP("Files", "cannot read: %1"), errno);
        return;
    }
    folder_ = S_ISDIR(st.st_mode);
    if (folder_) {
        problem_ = Text(QT_TRANSLATE_NOOP("Files", "is a folder"));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problem_ = Text(QT_TRANSLATE_NOOP("Files", "not a regular file"));
        return;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

Text InputFile::readUpTo(std::vector<unsigned char>& into, std::size_t length) {
    const std::size_t start = into.size();
    into.resize(start + length);
    std::size_t got = 0;
    // read may give less than asked for, so a short count is not yet the end; only 0 is. The
    // vector is trimmed to what arrived, on failure as well.
    while (got < length) {
        const ssize_t n = ::read(fd_, into.data() + start + got, length - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            into.resize(start + got);
            return because(QT_TRANSLATE_NOOP("Files", "cannot read: %1"), errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    into.resize(start + got);
    return {};
}

Text InputFile::readToEnd(std::vector<unsigned char>& into) {
    constexpr std::size_t kChunk = 1 << 16;
    for (;;) {
        const std::size_t before = into.size();
        if (Text why = readUpTo(into, kChunk); !why.empty()) return why;
        // A file of exactly 65,536 bytes takes a second round, which adds nothing.
        if (into.size() - before < kChunk) return {};
    }
}

Text InputFile::readWhole(std::vector<unsigned char>& into,
                          const std::function<bool(double done)>& going, bool& stopped) {
    constexpr std::size_t kChunk = 1 << 20;
    stopped = false;
    const std::size_t start = into.size();
    const std::size_t whole = static_cast<std::size_t>(size_);
    into.reserve(start + whole);
    // An empty file skips the loop, so going is not called and nothing is divided by zero.
    while (into.size() - start < whole) {
        const std::size_t before = into.size();
        const std::size_t want = std::min(kChunk, whole - (before - start));
        if (Text why = readUpTo(into, want); !why.empty()) return why;
        if (into.size() == before) break;  // the file shrank
        // A stop still returns an empty text and keeps the bytes read so far, so callers must
        // check stopped.
        if (going && !going(double(into.size() - start) / double(whole))) {
            stopped = true;
            break;
        }
    }
    return {};
}
