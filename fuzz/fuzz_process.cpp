// Feeds arbitrary bytes to the process file reader. It must never crash or read out of
// bounds; a refused input must leave the record and the game info exactly as they were
// and say why; an accepted one must save and load back to the same game and info, and
// stepping must work on it.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "files/ProcessFile.h"
#include "tests/files/RecordCompare.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz_process: %s: %s\n", what, detail.c_str());
    std::abort();
}

// A record in the middle of a game, with histories, captures and scratch in use.
GO startRecord() {
    GO g(9, 0);
    const int moves[][2] = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {8, 8}};
    for (const auto& m : moves) g.PlayAt(m[0], m[1]);
    g.StepBack();
    g.clock.Tick();
    return g;
}

// Plays, for the player to move, on the last liberty of an opponent's group that has
// one, and checks that the capture counts did not fall.
void playCapture(GO& g) {
    if (g.playing == 0) return;
    g.EvaluateGroups(g.opponent);
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            if (g.board[x][y] != Empty) continue;
            const int near[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            bool atari = false;
            for (const auto& n : near)
                if (n[0] >= 0 && n[0] < g.size && n[1] >= 0 && n[1] < g.size &&
                    g.board[n[0]][n[1]] == g.opponent && g.groupLiberties[n[0]][n[1]] == 1)
                    atari = true;
            if (!atari) continue;
            const std::int32_t white = g.whiteCaptured, black = g.blackCaptured;
            g.PlayAt(x, y);
            if (g.whiteCaptured < white || g.blackCaptured < black)
                fail("a capture made a count smaller", "");
            return;
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GO start = startRecord();
    static const GameInfo startInfo = [] {
        GameInfo i;
        i.blackName = "before";
        return i;
    }();
    GO record = start;
    std::optional<GameInfo> info = startInfo;
    const FileResult result = LoadProcessBytes(record, {data, size}, &info);
    if (!result.ok) {
        if (result.message.empty()) fail("refused without a message", "");
        const std::string changed = record_compare::recordDifference(start, record);
        if (!changed.empty()) fail("refused input changed the record", changed);
        if (info != startInfo) fail("refused input changed the game info", "");
        return 0;
    }
    if (!result.message.empty()) fail("accepted with a message", result.message);

    const std::vector<unsigned char> bytes = ProcessBytes(record, info ? &*info : nullptr);
    GO again = start;
    std::optional<GameInfo> infoAgain;
    const FileResult reload = LoadProcessBytes(again, bytes, &infoAgain);
    if (!reload.ok) fail("own save refused", reload.message);
    const std::string differs = record_compare::gameDifference(record, again);
    if (!differs.empty()) fail("save and load changed the game", differs);
    if (infoAgain.has_value() != info.has_value() ||
        (info && GameInfoProperties(*info) != GameInfoProperties(*infoAgain)))
        fail("save and load changed the game info", "");
    if (ProcessBytes(again, infoAgain ? &*infoAgain : nullptr) != bytes)
        fail("second save gave other bytes", "");

    // The engine works on what was loaded: the clock ticks and a capture is counted
    // without overflowing whatever counts the file held, then a few steps each way, a
    // move and a pass.
    const PlayClock clock = record.clock;
    for (int i = 0; i < 3; ++i) record.clock.Tick();
    if (record.clock.blackTenths < clock.blackTenths ||
        record.clock.whiteTenths < clock.whiteTenths)
        fail("a tick made a count smaller", "");
    playCapture(record);
    for (int i = 0; i < 3; ++i) record.StepBack();
    for (int i = 0; i < 5; ++i) record.StepForward();
    if (size > 0) record.PlayAt(data[0] % record.size, data[size - 1] % record.size);
    if (record.playing == 1) record.Pass();
    record.CountArea();
    return 0;
}
