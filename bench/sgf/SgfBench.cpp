// Reading and writing SGF games of 10,000 and 1,000,000 moves, and of roots holding
// hundreds of thousands of properties: time and peak memory.
//
// The games are played by the engine itself on 19 lines (a seeded random player that
// keeps its own eyes while it has another move, so stones are captured and the game goes
// on), written once, then read and written in a fresh process each, so that the peak
// resident size reported is that of the read or the write alone.
//
//   sgf_bench              all sizes
//   sgf_bench read FILE    (internal) one timed read
//   sgf_bench write FILE   (internal) one read, then one timed write
//   sgf_bench open FILE    (internal) one timed read of every game and play of the first

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/Game.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The process's peak resident size. Not getrusage's ru_maxrss: Linux carries that over
// an exec from the process that was replaced, here the one that made the games.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return -1;
}

double milliseconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

bool ownEye(const GO& g, int x, int y) {
    const Stone me = g.toMove;
    const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i], ny = y + dy[i];
        if (nx < 0 || ny < 0 || nx >= g.size || ny >= g.size) continue;
        if (g.board[nx][ny] != me) return false;
    }
    return true;
}

// A game of `moves` steps on 19 lines; never two passes in a row.
GO playedGame(int moves) {
    GO g(19, 0);
    std::mt19937 random(20261222);
    bool passedLast = false;
    while (g.step < moves) {
        const int start = static_cast<int>(random() % 361);
        bool played = false;
        for (int pass = 0; pass < 2 && !played; ++pass)
            for (int k = 0; k < 361 && !played; ++k) {
                const int p = (start + k) % 361, x = p / 19, y = p % 19;
                if (g.board[x][y] != Empty || (pass == 0 && ownEye(g, x, y))) continue;
                const std::int32_t before = g.step;
                g.PlayAt(x, y);
                played = g.step != before;
            }
        if (!played) {
            if (passedLast) {
                std::fprintf(stderr, "both players are out of moves at step %d\n", g.step);
                std::exit(1);
            }
            g.Pass();
        }
        passedLast = !played;
    }
    return g;
}

int readOnce(const char* path) {
    const auto start = Clock::now();
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    const FileResult r = ReadSgf(path, g, info, game);
    const auto end = Clock::now();
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return 1;
    }
    std::printf("  read   %9.1f ms   peak %6.1f MB   (%d steps, %zu nodes)\n",
                milliseconds(start, end), peakMegabytes(), g.lastStep, game.tree.nodeCount());
    return 0;
}

// The file as the window opens it: every game of it read, then the one played.
int openOnce(const char* path) {
    const auto start = Clock::now();
    SgfCollection games;
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    FileResult r = ReadSgfCollection(path, games);
    if (r.ok) r = PlayCollectionGame(games, 0, g, info, game, games.games.size() == 1);
    const auto end = Clock::now();
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return 1;
    }
    std::printf("  open   %9.1f ms   peak %6.1f MB   (as the window opens it)\n",
                milliseconds(start, end), peakMegabytes());
    return 0;
}

int writeOnce(const char* path) {
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    if (FileResult r = ReadSgf(path, g, info, game); !r.ok) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return 1;
    }
    SgfWriteInfo out;
    out.date = "2026-12-22";
    const std::string target = std::string(path) + ".out.sgf";
    const auto start = Clock::now();
    const FileResult r = WriteSgf(game, g, out, target);
    const auto end = Clock::now();
    std::filesystem::remove(target);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return 1;
    }
    std::printf("  write  %9.1f ms   peak %6.1f MB   (read and write together)\n",
                milliseconds(start, end), peakMegabytes());
    return 0;
}

bool runChild(const char* self, const char* what, const std::string& path) {
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(what),
                    const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) return readOnce(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return writeOnce(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "open") == 0) return openOnce(argv[2]);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pebbler-sgf-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (int moves : {10'000, 1'000'000}) {
        const std::string path = (folder / ("game-" + std::to_string(moves) + ".sgf")).string();
        {
            SgfWriteInfo info;
            info.date = "2026-12-22";
            std::ofstream(path, std::ios::binary) << FormatSgf(playedGame(moves), info);
        }
        std::printf("%d moves, %.1f MB file\n", moves,
                    double(std::filesystem::file_size(path)) / (1 << 20));
        std::fflush(stdout);
        ok = runChild(argv[0], "read", path) && runChild(argv[0], "open", path) &&
             runChild(argv[0], "write", path) && ok;
    }
    // Hostile roots under the size limit: every property kept in the root, so any step
    // of reading or writing that grows with the square of their number shows here.
    const struct {
        const char* name;
        std::string root;
    } roots[] = {
        {"400,000 distinct identifiers", [] {
             std::string r;
             for (int i = 0; i < 400'000; ++i) {
                 for (int k = 0, v = i; k < 4; ++k, v /= 26) r += char('A' + v % 26);
                 r += "[]";
             }
             return r;
         }()},
        {"20,000,000 empty comments", [] {
             std::string r;
             for (int i = 0; i < 20'000'000; ++i) r += "C[]";
             return r;
         }()},
    };
    for (const auto& hostile : roots) {
        const std::string path = (folder / "root.sgf").string();
        std::ofstream(path, std::ios::binary) << "(;GM[1]SZ[19]" << hostile.root << ";B[aa])";
        std::printf("a root of %s, %.1f MB file\n", hostile.name,
                    double(std::filesystem::file_size(path)) / (1 << 20));
        std::fflush(stdout);
        ok = runChild(argv[0], "read", path) && runChild(argv[0], "open", path) &&
             runChild(argv[0], "write", path) && ok;
    }
    if (!std::getenv("PEBBLER_BENCH_KEEP")) std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
