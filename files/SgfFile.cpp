#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "SafeWrite.h"
#include "Sgf.h"

namespace {

std::string systemError(int error) { return std::strerror(error); }

}  // namespace

FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path) {
    return WriteFileSafely(path, FormatSgf(record, info));
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileResult::failure("Cannot open " + path + ": " + systemError(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return FileResult::failure("Cannot read " + path + ": " + systemError(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileResult::failure("Cannot open " + path + ": " +
                                   (S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file"));
    }
    std::string text;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return FileResult::failure("Cannot read " + path + ": " + systemError(error));
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    FileResult r = ParseSgf(text, record, info);
    if (!r.ok) r.message = path + ": " + r.message;
    return r;
}
