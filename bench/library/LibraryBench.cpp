// The library of games on the 596 records of goban-original-games copied 100 times
// (59,600 games): indexing (time and peak memory, each run in a process of its own), the
// index's size on disk, and the position searches, each the median of 5 on one thread,
// then again on several. Memory while searching is the peak of this process, which
// only loads the index and searches.
//
//   library_bench [copies]   100 unless given; other arguments are ignored

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "library/GameLibrary.h"
#include "library/PositionSearch.h"
#include "files/Sgf.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The high-water mark of resident memory over the whole life of the process; it does not drop when
// memory is freed. The line gives kB, so "VmHWM: 51200 kB" returns 50. Gives -1 when the line is
// not found.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Sorts its own copy, so the caller's order is kept. Needs at least one value; of an even number
// it takes the upper middle one.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Any result of `f` has to leave through its captures. What `f` creates and destroys inside itself
// is timed too.
double millisecondsOf(const std::function<void()>& f) {
    const auto a = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - a).count();
}

// One indexing of `games` into a fresh index in `index`, in a child process: its time
// (ms) and peak memory (MB).
std::pair<double, double> indexOnce(const std::string& games, const std::string& index) {
    // Each run starts from nothing, and the index it builds stays on disk afterwards.
    fs::remove_all(index);
    int pipe[2];
    if (::pipe(pipe) != 0) return {-1, -1};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // Built after the fork, so the memory it takes is counted in the child and not in the
        // parent.
        GameLibrary library;
        // Both stay -1 when the index cannot be opened or the folder cannot be added.
        double out[2] = {-1, -1};
        if (library.open(index).ok && library.addFolder(games).ok) {
            // The clock starts after opening and adding the folder, so only the scan is timed.
            const auto a = Clock::now();
            const ScanReport r = library.rescan();
            out[0] = r.result.ok ? std::chrono::duration<double, std::milli>(Clock::now() - a).count() : -1;
            out[1] = peakMegabytes();
        }
        // Leaves by `_exit`, so that output buffered by the parent before the fork is not written
        // a second time.
        if (::write(pipe[1], out, sizeof out) != sizeof out) ::_exit(1);
        ::_exit(0);
    }
    ::close(pipe[1]);
    // The parent has closed its own writing end by now. If the child dies without writing, the
    // read below meets the end of the pipe instead of waiting forever.
    double in[2] = {-1, -1};
    if (::read(pipe[0], in, sizeof in) != sizeof in) in[0] = -1;
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return {in[0], in[1]};
}

// The board of the first game of `path` at step `step`.
BoardPattern wholeBoardAt(const std::string& path, int step) {
    // Reads the file anew at each call and then only steps back, so a record already at or before
    // `step` is left where it stands.
    GO record(19, 0);
    SgfReadInfo info;
    ReadSgf(path, record, info);
    while (record.step > step) record.StepBack();
    return BoardPattern::of(record.board, record.size, 0, 0, record.size - 1, record.size - 1);
}

// The widths pad but do not cut: a longer text pushes its column out.
void row(const char* work, const char* goal, const std::string& measured) {
    std::printf("| %-44s | %-14s | %-34s |\n", work, goal, measured.c_str());
}

// The placeholders in `fmt` must be for doubles, whole numbers included, hence "%.0f" for counts.
// Text beyond 127 characters is cut.
std::string format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    int copies = 100;
    // Text that is not a number gives 0 from `atoi`, which is raised to 1 copy.
    if (argc > 1 && argv[1][0] != '-') copies = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> records;
    // With an error code, a missing folder gives an empty walk instead of an exception, and the
    // check for no records below handles it.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/share/goban", ec))
        if (e.path().extension() == ".mgt" || e.path().extension() == ".sgf") records.push_back(e.path().string());
    // A directory is walked in no fixed order. Sorting makes the first record, used for the
    // searches below, the same in each run.
    std::sort(records.begin(), records.end());
    if (records.empty()) {
        std::printf("goban-original-games is not installed\n");
        return 0;
    }
    // `mkdtemp` writes the chosen name over the X's, so this must be a writable array.
    char folder[] = "/tmp/pebbler-library-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string root = folder, games = root + "/games", index = root + "/index";
    for (int c = 0; c < copies; ++c) {
        // One directory per copy, since the copies keep their file names.
        const std::string dir = games + "/copy" + std::to_string(c);
        fs::create_directories(dir);
        for (const std::string& r : records) fs::copy_file(r, dir + "/" + fs::path(r).filename().string());
    }
    constexpr int kRuns = 5;
    std::vector<double> times, peaks;
    // The index left by the last of these runs is the one opened and searched from here on.
    for (int i = 0; i < kRuns; ++i) {
        const auto [ms, mb] = indexOnce(games, index);
        times.push_back(ms);
        peaks.push_back(mb);
    }
    // Opening the index as the window does at its first use, its check included.
    std::vector<double> opens;
    for (int i = 0; i < kRuns; ++i)
        opens.push_back(millisecondsOf([&] {
            // Local to the timed function, so closing the index is part of the measured time.
            GameLibrary l;
            l.open(index);
        }));
    GameLibrary library;
    library.open(index);
    const std::int64_t gameCount = library.gameCount();
    std::vector<double> infoSearch, loads;
    std::size_t infoHits = 0;
    for (int i = 0; i < kRuns; ++i) {
        GameQuery q;
        q.player = "Cho";
        q.dateFrom = "1980";
        infoSearch.push_back(millisecondsOf([&] { infoHits = library.find(q).size(); }));
        // The loaded games are dropped at once, so freeing them is timed as well.
        loads.push_back(millisecondsOf([&] { library.loadGames(); }));
    }
    std::uintmax_t bytes = 0;
    // Matching by prefix also counts files SQLite may keep beside the database, such as one ending
    // in "-wal".
    for (const auto& e : fs::directory_iterator(index, ec))
        if (e.path().filename().string().rfind("library.sqlite", 0) == 0) bytes += fs::file_size(e.path(), ec);
    const std::vector<SearchGame> loaded = library.loadGames();

    std::printf("Library of %lld games (%zu records copied %d times); median of %d; search on one thread,"
                " then on %u\n\n",
                static_cast<long long>(gameCount), records.size(), copies, kRuns,
                std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
    row("Work", "Goal", "Measured");
    row("--------------------------------------------", "--------------", "----------------------------------");
    // The time is the median of the runs, but the memory is the worst of them.
    row("Indexing the games", "<= 20 s, 300 MB",
        format("%.2f s, peak %.0f MB", median(times) / 1000, *std::max_element(peaks.begin(), peaks.end())));
    // The divisor is at least 1, so an empty index does not divide by zero. For example, 100 MB
    // over 59,600 games is 102,400 / 59,600, about 1.72 KB a game.
    row("Size on disk", "<= 4 KB a game",
        format("%.2f KB a game (%.1f MB)", bytes / 1024.0 / static_cast<double>(std::max<std::int64_t>(1, gameCount)),
               bytes / 1048576.0));

    row("Opening the index, checked", "-", format("%.1f ms", median(opens)));
    row("Loading the games for position searches", "-", format("%.0f ms", median(loads)));
    row("Game info: a player since 1980", "-", format("%.1f ms", median(infoSearch)) + " " + std::to_string(infoHits) + " games");
    // `hardware_concurrency` may return 0 when the number is unknown. So 0 gives 1 thread, 2 gives
    // 2 and 16 gives 4.
    const unsigned many = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    struct Search {
        const char* name;
        // Only printed beside the result: a missed goal does not change the exit code.
        const char* goal;
        BoardPattern pattern;
        PatternOptions options;
    };
    const std::string first = records.front();
    std::vector<Search> searches = {
        {"Whole board after move 10", "<= 3 ms", wholeBoardAt(first, 10), {}},
        {"Corner: the 4-4 point in a 7x7 corner", "<= 100 ms",
         BoardPattern::fromRows(19, 0, 0, "....... ....... ....... ...X... ....... ....... ......."), {}},
        {"Corner joseki of 3-4 stones", "<= 17 ms",
         BoardPattern::fromRows(19, 0, 0, "....... ....... ...X.O. ....... ..X.... ....... ......."), {}},
        {"A side pattern in the middle of an edge", "<= 200 ms",
         BoardPattern::fromRows(19, 6, 0, "....... ....... ...X... ....... ......."), {}},
        {"A few centre stones, anywhere on the board", "<= 1 s", BoardPattern::fromRows(19, 8, 8, "X. .O"),
         {true, false, true}},
    };
    for (const Search& s : searches) {
        std::vector<double> one, several;
        std::size_t hits = 0;
        // Runs on one thread and on several alternate, so a change in the machine's load touches
        // both medians. The hits shown come from the runs on one thread.
        for (int i = 0; i < kRuns; ++i) {
            one.push_back(millisecondsOf([&] { hits = SearchPosition(loaded, s.pattern, s.options, 1).hits.size(); }));
            several.push_back(millisecondsOf([&] { SearchPosition(loaded, s.pattern, s.options, static_cast<int>(many)); }));
        }
        row(s.name, s.goal, format("%.2f ms (%.2f ms on %.0f)", median(one), median(several), many) +
                                " " + std::to_string(hits) + " hits");
    }
    // The explorer: the whole board at each of the first game's steps, as stepping through
    // it asks.
    std::vector<double> steps;
    // Read here only to learn how many steps the game has.
    GO record(19, 0);
    SgfReadInfo info;
    ReadSgf(first, record, info);
    const int last = record.lastStep;
    // Both ends count, the empty start included: a game of 250 moves gives 251 positions, each
    // searched five times.
    for (int step = 0; step <= last; ++step) {
        // Made outside the timed function, so reading the file again is not counted.
        const BoardPattern p = wholeBoardAt(first, step);
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) runs.push_back(millisecondsOf([&] { SearchPosition(loaded, p, {}, 1); }));
        steps.push_back(median(runs));
    }
    row("Explorer: continuations of the shown position", "<= 100 ms a step",
        format("median %.2f ms, at most %.2f ms (%.0f steps)", median(steps),
               *std::max_element(steps.begin(), steps.end()), static_cast<double>(steps.size())));
    // Comes after the searches because the peak covers the process up to this moment. The indexing
    // ran in children and is not in it.
    row("Memory while searching", "<= 150 MB", format("peak %.0f MB", peakMegabytes()));
    fs::remove_all(root, ec);
    return 0;
}
