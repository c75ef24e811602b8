/*
 * Gives tests a scratch folder, access to the bytes of files and ways to fill a game with moves. A
 * test can read a file, change a 32-bit value in its bytes and write it back as altered input.
 * Exact games come from play, which expects every move to be accepted, while playRandomGame puts
 * up with refusals. The folder goes when its TempFolder does, so that object must outlive all use
 * of the paths.
 */
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "tests/files/RecordCompare.h"

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pebbler-files-XXXXXX").string();
        // mkdtemp replaces the X letters inside pattern itself, so pattern holds the real name
        // afterwards.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

    // Names in the folder, to see that no temporary file was left behind.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            out.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets tests compare the list directly.
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string path_;
};

inline std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Lowest byte first: 01 02 00 00 reads as 513. All four bytes from offset on must exist, as
// nothing checks the range.
inline std::int32_t le32(const std::vector<unsigned char>& b, std::size_t offset) {
    return static_cast<std::int32_t>(std::uint32_t(b[offset]) | std::uint32_t(b[offset + 1]) << 8 |
                                     std::uint32_t(b[offset + 2]) << 16 |
                                     std::uint32_t(b[offset + 3]) << 24);
}

inline void putLe32(std::vector<unsigned char>& b, std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Plays points given by name ("D4", column letters skipping I, row = y + 1); "pass" passes.
inline void play(GO& g, std::initializer_list<const char*> moves) {
    for (const char* m : moves) {
        const std::string s = m;
        if (s == "pass") {
            g.Pass();
            continue;
        }
        int x = s[0] - 'A';
        if (s[0] > 'I') --x;
        const int y = std::stoi(s.substr(1)) - 1;
        const std::int32_t before = g.step;
        g.PlayAt(x, y);
        // A failure leaves only this function; the calling test carries on.
        ASSERT_EQ(g.step, before + 1) << "move " << s << " was refused";
    }
}

// Same seeded random game each run: moves on random points (refused ones skipped), a pass
// now and then, some steps back and forward, so histories hold truncations too.
inline void playRandomGame(GO& g, unsigned seed, int moves) {
    unsigned state = seed * 2654435761u + 1;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so the lowest eight are dropped.
        return (state >> 8) % n;
    };
    int made = 0;
    // At most 50 tries per wanted move, so a full board cannot loop forever.
    for (int tries = 0; made < moves && tries < moves * 50; ++tries) {
        const unsigned r = next(100);
        if (r < 2 && g.playing) {
            g.Pass();
            if (g.playing == 0) g.playing = 1;  // keep the game going past two passes
            ++made;
        } else if (r < 4) {
            g.StepBack();
        } else if (r < 5) {
            g.StepForward();
        } else {
            const std::int32_t before = g.step;
            g.PlayAt(static_cast<int>(next(g.size)), static_cast<int>(next(g.size)));
            // An unchanged step means the move was refused and does not count.
            if (g.step != before) ++made;
        }
    }
}

inline int eventCount(const GO& g) {
    int n = 0;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) n += static_cast<int>(g.history[x][y].size());
    return n;
}
