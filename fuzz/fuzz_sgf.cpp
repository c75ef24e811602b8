// Fuzzes the SGF reader. A refused input must leave the record and the names exactly as
// they were and say why; an accepted one must be a game that Pebbler writes and reads
// back to the same game, and whose text then no longer changes. Any text the tree reader
// takes is written, read and written again to the same text, and so is a whole game tree
// as the window saves it, and every game of a collection.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/Game.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

namespace {

bool sameHistories(const GO& a, const GO& b, int size) {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const auto& ha = a.history[x][y];
            const auto& hb = b.history[x][y];
            if (ha.size() != hb.size()) return false;
            for (std::size_t i = 0; i < ha.size(); ++i)
                if (ha[i].step != hb[i].step || ha[i].removed != hb[i].removed) return false;
        }
    return true;
}

bool sameRecord(const GO& a, const GO& b) {
    return std::memcmp(a.board, b.board, sizeof a.board) == 0 &&
           std::memcmp(a.marks, b.marks, sizeof a.marks) == 0 &&
           std::memcmp(a.groupLiberties, b.groupLiberties, sizeof a.groupLiberties) == 0 &&
           a.playing == b.playing && a.libertyCount == b.libertyCount && a.size == b.size &&
           a.step == b.step && a.lastStep == b.lastStep && a.passes == b.passes &&
           a.koWhiteX == b.koWhiteX && a.koWhiteY == b.koWhiteY && a.koBlackX == b.koBlackX &&
           a.koBlackY == b.koBlackY && a.whiteCaptured == b.whiteCaptured &&
           a.blackCaptured == b.blackCaptured && a.whiteArea == b.whiteArea &&
           a.blackArea == b.blackArea && a.lastX == b.lastX && a.lastY == b.lastY &&
           a.toMove == b.toMove && a.opponent == b.opponent && a.clock.running == b.clock.running &&
           a.clock.blackTenths == b.clock.blackTenths &&
           a.clock.whiteTenths == b.clock.whiteTenths && a.clock.side == b.clock.side &&
           sameHistories(a, b, kBoardLines);
}

// The game as stepping sees it, inside the board size (a smaller new game leaves the
// points outside it as they were).
bool sameGame(const GO& a, const GO& b) {
    if (a.size != b.size || a.step != b.step || a.lastStep != b.lastStep || a.passes != b.passes ||
        a.playing != b.playing || a.toMove != b.toMove || a.clock.side != b.clock.side)
        return false;
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y)
            if (a.board[x][y] != b.board[x][y]) return false;
    return sameHistories(a, b, a.size);
}

// A game in progress, with a capture, a pass and time on the clock, to be overwritten.
GO startingRecord() {
    GO g(9, 0);
    const int moves[][2] = {{1, 0}, {0, 0}, {0, 1}, {4, 4}, {5, 5}};
    for (const auto& m : moves) g.PlayAt(m[0], m[1]);
    g.Pass();
    for (int i = 0; i < 25; ++i) g.clock.Tick();
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GO kBefore = startingRecord();
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (GameTree tree; ParseSgfTree(text, tree).ok) {
        const std::string written = tree.Format();
        GameTree back;
        if (!GameTree::Parse(written, back).ok || back.Format() != written) std::abort();
    }

    // Every game of a collection: written whole and read again, the same games and the
    // same text.
    if (SgfCollection games; ParseSgfCollection(text, games).ok) {
        const std::string written = FormatSgfCollection(games);
        SgfCollection back;
        if (!ParseSgfCollection(written, back).ok || back.games.size() != games.games.size() ||
            FormatSgfCollection(back) != written)
            std::abort();
    }

    GO record = kBefore;
    SgfReadInfo info;
    info.blackName = "Black before";
    info.whiteName = "White before";
    SgfGame game;
    const FileResult r = ParseSgf(text, record, info, game);
    if (!r.ok) {
        if (r.message.empty() || !sameRecord(record, kBefore) || info.blackName != "Black before" ||
            info.whiteName != "White before")
            std::abort();
        return 0;
    }

    // Written back with all its game info, the game reads back with the same info.
    SgfWriteInfo out;
    static_cast<GameInfo&>(out) = info;
    out.date = "2000-01-01";
    const std::string written = FormatSgf(record, out);
    GO back(19, 0);
    SgfReadInfo backInfo;
    if (!ParseSgf(written, back, backInfo).ok || !sameGame(back, record) ||
        backInfo.blackName != info.blackName || backInfo.whiteName != info.whiteName ||
        GameInfoProperties(backInfo) != GameInfoProperties(out) || FormatSgf(back, out) != written)
        std::abort();

    // The whole tree as saved: read back, it is the same game and the same text.
    const std::string whole = FormatSgf(game, record, out);
    GO wholeBack(19, 0);
    SgfReadInfo wholeInfo;
    SgfGame wholeGame;
    if (!ParseSgf(whole, wholeBack, wholeInfo, wholeGame).ok || !sameGame(wholeBack, record) ||
        FormatSgf(wholeGame, wholeBack, out) != whole)
        std::abort();
    return 0;
}
