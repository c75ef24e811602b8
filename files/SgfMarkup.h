#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game.h"
#include "GameTree.h"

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

// The markup shown with node `n` on a board of `size` lines. Points off the board and
// values that are not points are passed over.
SgfMarkup MarkupOf(const GameTree& tree, GameTree::Node n, int size);
