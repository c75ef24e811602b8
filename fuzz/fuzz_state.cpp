// Feeds arbitrary bytes to the state file reader. It must never crash or read out of
// bounds; a refused input must leave the entries as they were and say why; an accepted
// one must write and read back to the same entries. A game tree among the entries is
// read back as a restore reads it, against a game of four moves on 9 lines: it must be
// taken or refused without a crash, and one taken must give back the same texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/SgfGameText.h"
#include "files/StateFile.h"
#include "tree/GameLine.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_state: %s\n", what);
    std::abort();
}

// C3, G7, C7, G3: what a restored window holds when its tree is "(;SZ[9];B[cc];W[gg];B[cg];W[gc])".
const GO& fourMoves() {
    static const GO game = [] {
        GO g(9, 0);
        for (auto [x, y] : {std::pair{2, 2}, {6, 6}, {2, 6}, {6, 2}}) g.PlayAt(x, y);
        return g;
    }();
    return game;
}

void readTree(const StateEntries& held) {
    if (!held.has("tree")) return;
    const SgfGameText text{held.value("tree"), held.value("tree.line")};
    const GO& record = fourMoves();
    const std::size_t steps = static_cast<std::size_t>(record.lastStep) + 1;
    SgfGame game;
    if (!SgfGameOfText(text, steps, game)) return;
    if (game.line.size() != steps) fail("a tree taken with a line of another length");
    const SgfBoard empty{};
    if (!SgfLineHoldsRecord(game, record, empty)) return;
    const SgfGameText again = SgfGameAsText(game);
    SgfGame reread;
    if (!SgfGameOfText(again, steps, reread) || !SgfLineHoldsRecord(reread, record, empty))
        fail("a tree taken does not read back");
    if (SgfGameAsText(reread).tree != again.tree || SgfGameAsText(reread).line != again.line)
        fail("a tree taken does not give back the same texts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StateEntries held;
    held.add("held", "as it was");
    const StateEntries before = held;
    const FileResult r = ReadStateBytes(std::span<const unsigned char>(data, size), held);
    if (!r.ok) {
        if (r.message.empty()) fail("refused without a reason");
        if (!(held == before)) fail("a refused input changed the entries");
        return 0;
    }
    StateEntries again;
    if (!ReadStateBytes(StateBytes(held), again).ok || !(again == held))
        fail("accepted entries do not write and read back the same");
    readTree(held);
    return 0;
}
