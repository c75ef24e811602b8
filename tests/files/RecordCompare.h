#pragma once

#include <string>

#include "game/Game.h"

// Comparisons of two records that name the first difference, so a failing test (or the
// fuzzer) says what changed. Header-only: the fuzz target uses it too.
namespace record_compare {

inline std::string at(const char* what, int x, int y) {
    return std::string(what) + "[" + std::to_string(x) + "][" + std::to_string(y) + "]";
}

inline std::string historyDifference(const GO& a, const GO& b, int x, int y) {
    const auto& ha = a.history[x][y];
    const auto& hb = b.history[x][y];
    if (ha.size() != hb.size())
        return at("history", x, y) + " has " + std::to_string(ha.size()) + " vs " +
               std::to_string(hb.size()) + " events";
    for (std::size_t i = 0; i < ha.size(); ++i)
        if (ha[i].step != hb[i].step || ha[i].removed != hb[i].removed)
            return at("history", x, y) + " event " + std::to_string(i) + " differs";
    return {};
}

#define PEBBLER_SAME_FIELD(f) \
    if (a.f != b.f) return std::string(#f) + ": " + std::to_string(a.f) + " vs " + std::to_string(b.f)

// The fields that carry the game: what a save and a load must give back.
inline std::string gameDifference(const GO& a, const GO& b) {
    PEBBLER_SAME_FIELD(size);
    PEBBLER_SAME_FIELD(playing);
    PEBBLER_SAME_FIELD(step);
    PEBBLER_SAME_FIELD(lastStep);
    PEBBLER_SAME_FIELD(passes);
    PEBBLER_SAME_FIELD(koWhiteX);
    PEBBLER_SAME_FIELD(koWhiteY);
    PEBBLER_SAME_FIELD(koBlackX);
    PEBBLER_SAME_FIELD(koBlackY);
    PEBBLER_SAME_FIELD(whiteCaptured);
    PEBBLER_SAME_FIELD(blackCaptured);
    PEBBLER_SAME_FIELD(whiteArea);
    PEBBLER_SAME_FIELD(blackArea);
    PEBBLER_SAME_FIELD(lastX);
    PEBBLER_SAME_FIELD(lastY);
    PEBBLER_SAME_FIELD(toMove);
    PEBBLER_SAME_FIELD(opponent);
    PEBBLER_SAME_FIELD(clock.running);
    PEBBLER_SAME_FIELD(clock.blackTenths);
    PEBBLER_SAME_FIELD(clock.whiteTenths);
    PEBBLER_SAME_FIELD(clock.side);
    const int n = a.size >= 0 && a.size <= kBoardLines ? a.size : kBoardLines;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (a.board[x][y] != b.board[x][y]) return at("board", x, y);
            if (std::string h = historyDifference(a, b, x, y); !h.empty()) return h;
        }
    return {};
}

// Every field and every element, scratch and off-board ones included: "left unchanged".
inline std::string recordDifference(const GO& a, const GO& b) {
    PEBBLER_SAME_FIELD(libertyCount);
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            if (a.board[x][y] != b.board[x][y]) return at("board", x, y);
            if (a.marks[x][y] != b.marks[x][y]) return at("marks", x, y);
            if (a.groupLiberties[x][y] != b.groupLiberties[x][y]) return at("groupLiberties", x, y);
            if (std::string h = historyDifference(a, b, x, y); !h.empty()) return h;
        }
    return gameDifference(a, b);
}

#undef PEBBLER_SAME_FIELD

}  // namespace record_compare
