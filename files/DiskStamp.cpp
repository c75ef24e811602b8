/*
 * Stamps a file and later tells whether the file at a path still matches the stamp. Both `of` and
 * `changedAt` read the bytes through hashOf, chunk by chunk, so memory use does not grow with the
 * file. `changedAt` asks the cheap questions first, presence and then size, and hashes last.
 */
#include "files/DiskStamp.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

bool hashOf(const std::string& path, std::uint64_t& hash) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    hash = 14695981039346656037ull;
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(chunk[static_cast<std::size_t>(i)]);
            hash *= 1099511628211ull;
        }
    }
    // The last, short read sets eof along with fail; a read error sets no eof, so the hash of half
    // a file is refused.
    return in.eof();
}

}  // namespace

DiskStamp DiskStamp::of(const std::string& path) {
    DiskStamp s;
    std::error_code error;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, error)) return s;
    s.size = std::filesystem::file_size(p, error);
    if (error) return {};
    const auto time = std::filesystem::last_write_time(p, error);
    if (error) return {};
    s.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    if (!hashOf(path, s.hash)) return {};
    // Set last: each failure above returns a stamp whose exists is false.
    s.exists = true;
    return s;
}

bool DiskStamp::changedAt(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path p(path);
    const bool there = std::filesystem::is_regular_file(p, error);
    if (there != exists) return true;
    if (!there) return false;
    const std::uintmax_t nowSize = std::filesystem::file_size(p, error);
    // A file that is there but cannot be measured counts as changed.
    if (error) return true;
    if (nowSize != size) return true;
    // The time alone cannot tell: a write within the file system's tick keeps it.
    std::uint64_t nowHash = 0;
    return !hashOf(path, nowHash) || nowHash != hash;
}
