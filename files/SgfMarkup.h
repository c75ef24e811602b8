#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "files/GameTree.h"

// The marks a node puts on the board: TR, SQ, CR, MA, SL, labels (LB), arrows (AR) and
// lines (LN) between two points, and dimmed points (DD, which stays in force down the
// line until a node sets it again; DD[] clears it).
struct SgfMarkup {
    enum Shape : std::uint8_t { None, Triangle, Square, Circle, Cross, Selected };
    struct Label {
        int x, y;
        std::string text;
    };
    Shape shape[kBoardLines][kBoardLines] = {};
    bool dimmed[kBoardLines][kBoardLines] = {};
    std::vector<Label> labels;
    struct Segment {
        int x0, y0, x1, y1;
    };
    std::vector<Segment> arrows, lines;
    bool empty = true;
};

// Point `v` ("ab") of a board of `size` lines as (x, y); false when it names none.
inline bool SgfPointOf(std::string_view v, int size, int& x, int& y) {
    if (v.size() != 2 || v[0] < 'a' || v[0] > 'z' || v[1] < 'a' || v[1] > 'z') return false;
    x = v[0] - 'a';
    y = v[1] - 'a';
    return x < size && y < size;
}

// `f(x, y)` for every point a list value names: "ab", or "ab:cd" for the rectangle between
// two corners. False, and no point, when the value names none on the board.
template <typename F>
bool ForEachSgfPoint(std::string_view v, int size, F&& f) {
    const std::size_t colon = v.find(':');
    int x0, y0, x1, y1;
    if (!SgfPointOf(v.substr(0, colon), size, x0, y0)) return false;
    if (colon == std::string_view::npos) {
        x1 = x0, y1 = y0;
    } else if (!SgfPointOf(v.substr(colon + 1), size, x1, y1)) {
        return false;
    }
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) f(x, y);
    return true;
}

// The markup shown with node `n` on a board of `size` lines. Points off the board and
// values that are not points are passed over.
SgfMarkup MarkupOf(const GameTree& tree, GameTree::Node n, int size);
