#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/GameTree.h"

// Where the game tree's picture puts each node: a column per depth (the root in column 0,
// a move's node in the column of its move number when the record has a node per move), a
// row per variation. A node's first child goes on in its row; each other child begins a
// row of its own below everything already placed in the columns from its parent's to its
// line's end, so that no line and no joint crosses another. Made once per tree, in time
// and memory linear in the nodes, and read for the visible part only.
class TreeLayout {
public:
    // The nodes of one row that follow each other by first children: nodes()[first] in
    // `column` up to nodes()[first + length - 1]; joined to `parent` (kNoNode for the
    // root's) in column - 1, row `parentRow`.
    struct Segment {
        std::uint32_t row = 0, column = 0, first = 0, length = 0;
        GameTree::Node parent = GameTree::kNoNode;
        std::uint32_t parentRow = 0;
    };

    TreeLayout() = default;
    explicit TreeLayout(const GameTree& tree);

    // The layout of `tree` after one change since it was made: node `n` added as the only
    // child of a node that ended its row, beyond every column placed so far (a move
    // played at the end of the line), taken in place: the layout the tree would get
    // anew, in time of the segments and not of the nodes. False (and nothing changed)
    // for any other node, which needs the layout made anew.
    bool extend(const GameTree& tree, GameTree::Node n);

    std::uint32_t columns() const { return columns_; }
    std::uint32_t rows() const { return rows_; }
    std::uint32_t column(GameTree::Node n) const { return column_[n]; }
    std::uint32_t row(GameTree::Node n) const { return row_[n]; }
    // Whether node `n` has a place: a node of the tree reached from its root.
    bool holds(GameTree::Node n) const {
        return n < column_.size() && nodeAt(column_[n], row_[n]) == n;
    }
    // The node in (column, row), or kNoNode.
    GameTree::Node nodeAt(std::uint32_t column, std::uint32_t row) const;
    // Every node, segment after segment.
    const std::vector<GameTree::Node>& nodes() const { return nodes_; }
    const std::vector<Segment>& segments() const { return segments_; }
    // The segments of row `row`, by column: indices into segments().
    std::pair<const std::uint32_t*, const std::uint32_t*> inRow(std::uint32_t row) const;
    // The segments whose joint stands in `column` (their own column is column + 1).
    std::pair<const std::uint32_t*, const std::uint32_t*> joinedIn(std::uint32_t column) const;

    // The picture as text, a line per row: 'B' and 'W' for moves, 'o' for a node without
    // one, '|' for a joint going down from a parent to a variation's row, '.' for nothing.
    std::string text(const GameTree& tree) const;

private:
    std::vector<std::uint32_t> column_, row_;
    std::vector<GameTree::Node> nodes_;
    std::vector<Segment> segments_;
    std::vector<std::uint32_t> byRow_, rowStart_;       // segments by row, and where each row's begin
    std::vector<std::uint32_t> byJoint_, jointStart_;   // segments by the column of their joint
    std::uint32_t columns_ = 0, rows_ = 0;
};

// The node Up (`down` false) or Down (true) goes to from `n`: at the nearest branch at or
// above `n`, the variation before or after the one `n` is on, followed by first children
// to n's depth as far as it goes; kNoNode when there is none that way.
GameTree::Node NeighbourVariation(const GameTree& tree, GameTree::Node n, bool down);

// The first node of the variation `n` is on: the nearest node at or above it that has a
// sibling, or kNoNode when no branch lies above it.
GameTree::Node VariationStart(const GameTree& tree, GameTree::Node n);
