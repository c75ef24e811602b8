// Writes the seed corpus of fuzz_process: process files of a few games, and broken ones.
// Build and run by hand when the format changes:
//   g++ -std=c++20 -Igame -Ifiles fuzz/make_process_corpus.cpp game/*.cpp files/*.cpp
//       -o /tmp/make_process_corpus
//   /tmp/make_process_corpus fuzz/corpus/fuzz_process
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "files/ProcessFile.h"

namespace {

// Set by main before the first put; the folder must already exist, since fopen does not create it.
std::string folder;

// Ends the program on the first failure. The result of fclose counts too, because buffered bytes
// may fail to reach the disk only then.
void put(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

// Overwrites four bytes in place, lowest first: 23 becomes 23, 0, 0, 0. The caller keeps offset +
// 3 inside the vector.
void set32(std::vector<unsigned char>& b, std::size_t offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<unsigned char>(std::uint32_t(v) >> (8 * i));
}

// The same seed gives the same game. PlayAt leaves step unchanged when it refuses a point, so only
// a raised step counts as a move; the limit of 50 tries per move ends the loop when few points are
// playable.
void randomGame(GO& g, unsigned seed, int moves) {
    unsigned state = seed;
    for (int made = 0, tries = 0; made < moves && tries < moves * 50; ++tries) {
        state = state * 1103515245u + 12345u;
        const std::int32_t before = g.step;
        g.PlayAt(static_cast<int>((state >> 8) % g.size), static_cast<int>((state >> 20) % g.size));
        if (g.step != before) ++made;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folder = argv[1];

    put("new19.go", ProcessBytes(GO(19, 0)));

    GO ko(9, 0);
    // White's move on (1,1) takes the stone on (2,1) and sets Black's ko point there. The exchange
    // on (8,8) and (7,7) clears it, so the last move may retake.
    const int moves[][2] = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1},
                            {8, 8}, {7, 7}, {2, 1}};
    for (const auto& m : moves) ko.PlayAt(m[0], m[1]);
    ko.Pass();
    ko.Pass();
    put("ko9-passed.go", ProcessBytes(ko));

    GO big(19, 4);
    randomGame(big, 7, 260);
    // Stepping back leaves lastStep ahead of step, so the file holds moves that can still be
    // redone.
    for (int i = 0; i < 20; ++i) big.StepBack();
    for (int i = 0; i < 50; ++i) big.clock.Tick();
    put("random19-stepped-back.go", ProcessBytes(big));

    GO small(3, 0);
    randomGame(small, 3, 6);
    // This writes the owners of empty regions onto the board itself, without adding history
    // entries.
    small.CountArea();
    put("counted3.go", ProcessBytes(small));

    // A stone here would have no liberty and capture nothing, so PlayAt refuses it and a pass is
    // the only step.
    GO tiny(1, 0);
    tiny.Pass();
    put("one-line.go", ProcessBytes(tiny));

    GO longer(19, 0);
    // Each point gets 18 events in ascending order, 50000 steps apart. The point's own offset, 0
    // to 360, keeps every step number distinct, and the last event is a removal, matching the
    // empty board.
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            for (int k = 0; k < 18; ++k)
                longer.history[x][y].push_back(
                    Action{1000000 - (17 - k) * 50000 - (19 * x + y), std::uint8_t(k % 2)});
    longer.step = longer.lastStep = 1000000;
    put("overflow.go", ProcessBytes(longer));

    // Counts at the top of their range, the clock running and a capture to be made.
    GO top(9, 0);
    // Black holds three sides of the White stone on (1,1) and is to move, so (2,1) captures it.
    const int atari[][2] = {{0, 1}, {1, 1}, {1, 0}, {8, 8}, {1, 2}, {7, 8}};
    for (const auto& m : atari) top.PlayAt(m[0], m[1]);
    top.clock.blackTenths = top.clock.whiteTenths = INT32_MAX;
    top.whiteCaptured = top.blackCaptured = INT32_MAX;
    put("counters-at-top.go", ProcessBytes(top));

    GameInfo info;
    info.blackName = "柯洁";
    info.whiteName = "이세돌";
    info.komi = Komi{13};
    info.event = "Cup";
    info.result = GameResult::byResignation(White);
    info.others = {{"TM", {"600"}}, {"XX", {"a", "b"}}};
    put("info.go", ProcessBytes(ko, &info));
    // Histories that overflow the region, the game info after them.
    GO overflowing(19, 0);
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            for (int k = 0; k < 30; ++k)
                overflowing.history[x][y].push_back(
                    Action{1000000 - (29 - k) * 30000 - (19 * x + y), std::uint8_t(k % 2)});
    overflowing.step = overflowing.lastStep = 1000000;
    put("info-after-overflow.go", ProcessBytes(overflowing, &info));

    auto fixed = ProcessBytes(ko);
    // The cast keeps the low byte: offset 2264 gives 29432, stored as 248.
    for (std::size_t i = 2264; i < kImageSize; ++i) fixed[i] = static_cast<unsigned char>(i * 13);
    put("fixed-layout.go", fixed);

    // Each file from here on starts from freshly made bytes and gets one change, so kinds of
    // damage do not mix.
    auto cut = ProcessBytes(ko);
    cut.resize(812);
    put("broken-short.go", cut);

    auto wide = ProcessBytes(ko);
    set32(wide, 2184, 23);
    put("broken-size.go", wide);

    auto late = ProcessBytes(ko);
    // Only one byte is read at 2192, enough while the little-endian value there is below 256.
    set32(late, 2188, late[2192] + 1);
    put("broken-step.go", late);

    auto truncated = ProcessBytes(longer);
    truncated.resize(truncated.size() - 100);
    put("broken-overflow.go", truncated);
    return 0;
}
