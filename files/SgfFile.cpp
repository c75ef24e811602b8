#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "SafeWrite.h"
#include "Sgf.h"

namespace {

std::string systemError(int error) { return std::strerror(error); }

}  // namespace

FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path) {
    return WriteFileSafely(path, FormatSgf(record, info));
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info) {
    auto fail = [&](const std::string& why) { return FileResult::failure(path + ": " + why); };
    // Not blocking, so that a named pipe chosen by mistake is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open: " + systemError(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail("cannot read: " + systemError(errno));
    if (!S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file");

    try {
        std::string text;
        char buf[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail("cannot read: " + systemError(errno));
            }
            text.append(buf, static_cast<std::size_t>(n));
        }
        const FileResult result = ParseSgf(text, record, info);
        return result.ok ? result : fail(result.message);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to read the game");
    }
}
