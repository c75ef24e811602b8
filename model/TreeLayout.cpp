/*
 * Lays a game tree out on a grid, a column per depth, and answers which node stands in a place.
 * The constructor cuts the tree into segments, runs of first children, gives each a row, then
 * files their indices twice: by row and by the column of the joint. inRow and joinedIn hand out
 * ranges of those two indices, and nodeAt searches a row's range. Node numbers index the column
 * and row tables, so a layout fits only the tree it was made from, and extend has to follow each
 * added node before the next one comes. The two functions at the end walk the tree itself and need
 * no layout.
 */
#include "model/TreeLayout.h"

#include <algorithm>

using Node = GameTree::Node;

TreeLayout::TreeLayout(const GameTree& tree) {
    const std::size_t count = tree.nodeCount();
    // Nodes the walk from the root does not reach keep column 0, row 0. That is the root's place,
    // where nodeAt finds the root, so holds() is false for them.
    column_.assign(count, 0);
    row_.assign(count, 0);
    nodes_.reserve(count);
    std::vector<std::uint32_t> nextFree;  // by column: the first row below all placed there
    const auto freeIn = [&](std::uint32_t c) { return c < nextFree.size() ? nextFree[c] : 0u; };

    // Variations still to place, as (first node, row of its parent); taken from the back, so
    // that a variation's own variations are placed before those of lines further on.
    std::vector<std::pair<Node, std::uint32_t>> pending{{GameTree::root(), 0}};
    std::vector<std::pair<Node, std::uint32_t>> found;
    while (!pending.empty()) {
        const auto [start, parentRow] = pending.back();
        pending.pop_back();
        const Node parent = tree.parent(start);
        const std::uint32_t c = parent == GameTree::kNoNode ? 0 : column_[parent] + 1;
        std::uint32_t length = 0;
        for (Node n = start; n != GameTree::kNoNode; n = tree.firstChild(n)) ++length;
        // The joint runs down column c - 1 from the parent's row to this one.
        const std::uint32_t from = parent == GameTree::kNoNode ? c : c - 1;
        // The row is the first one under the parent that lies below all placed so far in the
        // segment's columns, the joint's included; gaps higher up are not filled. A one-node
        // variation of a parent in column 1, row 0, looks at columns 1 and 2: with only the main
        // line there both hold 1, so it gets row 1 and both become 2.
        std::uint32_t r = parent == GameTree::kNoNode ? 0 : parentRow + 1;
        for (std::uint32_t k = from; k < c + length; ++k) r = std::max(r, freeIn(k));
        if (nextFree.size() < c + length) nextFree.resize(c + length, 0);
        for (std::uint32_t k = from; k < c + length; ++k) nextFree[k] = r + 1;

        segments_.push_back({r, c, static_cast<std::uint32_t>(nodes_.size()), length, parent,
                             parentRow});
        found.clear();
        std::uint32_t k = c;
        for (Node n = start; n != GameTree::kNoNode; n = tree.firstChild(n), ++k) {
            column_[n] = k;
            row_[n] = r;
            nodes_.push_back(n);
            const Node first = tree.firstChild(n);
            if (first == GameTree::kNoNode) continue;
            for (Node v = tree.nextSibling(first); v != GameTree::kNoNode; v = tree.nextSibling(v))
                found.emplace_back(v, r);
        }
        pending.insert(pending.end(), found.rbegin(), found.rend());
        columns_ = std::max(columns_, c + length);
        rows_ = std::max(rows_, r + 1);
    }

    const auto index = [&](auto key, std::vector<std::uint32_t>& order,
                           std::vector<std::uint32_t>& start, std::uint32_t keys) {
        order.resize(segments_.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return key(segments_[a]) < key(segments_[b]);
        });
        // Counts go in one place up, so that after summing, the entries of key k run from start[k]
        // up to start[k + 1]. Rows of 1, 2 and 1 segments give 0, 1, 3, 4.
        start.assign(keys + 1, 0);
        for (const Segment& s : segments_) ++start[key(s).first + 1];
        for (std::uint32_t i = 0; i < keys; ++i) start[i + 1] += start[i];
    };
    index([](const Segment& s) { return std::pair{s.row, s.column}; }, byRow_, rowStart_, rows_);
    // The root's segment has no joint: it is filed under column 0 and skipped by joinedIn.
    index([](const Segment& s) { return std::pair{s.column == 0 ? 0u : s.column - 1, s.row}; },
          byJoint_, jointStart_, std::max(columns_, 1u));
}

bool TreeLayout::extend(const GameTree& tree, Node n) {
    // The new node's column and row are appended, so its number must be the next index, and no
    // second node may have been added meanwhile.
    if (n != column_.size() || n + 1 != tree.nodeCount()) return false;
    const Node p = tree.parent(n);
    if (p == GameTree::kNoNode || !holds(p) || tree.firstChild(p) != n ||
        tree.nextSibling(n) != GameTree::kNoNode)
        return false;
    // Beyond every column: no segment placed after the parent's would have met it.
    const std::uint32_t c = column_[p] + 1;
    if (c < columns_) return false;
    auto [b, e] = inRow(row_[p]);
    const std::uint32_t* it = std::upper_bound(
        b, e, column_[p], [&](std::uint32_t col, std::uint32_t s) { return col < segments_[s].column; });
    if (it == b) return false;
    Segment& s = segments_[*(it - 1)];
    if (s.column + s.length != c) return false;  // the parent does not end its row
    // Segments lie end to end in nodes_, so a node put in at this one's end moves the start of
    // those behind it by one. Iterators into nodes() do not outlast this.
    const std::uint32_t at = s.first + s.length;
    nodes_.insert(nodes_.begin() + at, n);
    for (Segment& other : segments_)
        if (other.first >= at && &other != &s) ++other.first;
    ++s.length;
    column_.push_back(c);
    row_.push_back(row_[p]);
    // The row and joint indices stay valid: the segment keeps its row and first column, and only
    // its length grew.
    columns_ = c + 1;
    // No joint stands in the new column.
    jointStart_.resize(std::max<std::size_t>(columns_, 1u) + 1, jointStart_.empty() ? 0u : jointStart_.back());
    return true;
}

std::pair<const std::uint32_t*, const std::uint32_t*> TreeLayout::inRow(std::uint32_t row) const {
    // A default-made layout has no rows and ends here too; nodeAt takes the null pair as an empty
    // range.
    if (row >= rows_) return {nullptr, nullptr};
    return {byRow_.data() + rowStart_[row], byRow_.data() + rowStart_[row + 1]};
}

std::pair<const std::uint32_t*, const std::uint32_t*> TreeLayout::joinedIn(
    std::uint32_t column) const {
    if (column + 1 >= jointStart_.size()) return {nullptr, nullptr};
    const std::uint32_t* b = byJoint_.data() + jointStart_[column];
    const std::uint32_t* e = byJoint_.data() + jointStart_[column + 1];
    // Skip the root's segment, which has no joint.
    while (b != e && segments_[*b].parent == GameTree::kNoNode) ++b;
    return {b, e};
}

Node TreeLayout::nodeAt(std::uint32_t column, std::uint32_t row) const {
    auto [b, e] = inRow(row);
    // The last segment of the row that begins at or before the column.
    const std::uint32_t* it = std::upper_bound(
        b, e, column, [&](std::uint32_t c, std::uint32_t s) { return c < segments_[s].column; });
    // Segments of one row share no column, so the one found is the only candidate. With column 3,
    // length 4 and first 10, column 5 gives nodes_[12] and column 7 gives none.
    if (it == b) return GameTree::kNoNode;
    const Segment& s = segments_[*(it - 1)];
    if (column >= s.column + s.length) return GameTree::kNoNode;
    return nodes_[s.first + (column - s.column)];
}

std::string TreeLayout::text(const GameTree& tree) const {
    std::vector<std::string> grid(rows_, std::string(columns_, '.'));
    for (const Segment& s : segments_) {
        // The joint's last mark is in the variation's own row, just left of its first node.
        if (s.parent != GameTree::kNoNode)
            for (std::uint32_t r = s.parentRow + 1; r <= s.row; ++r) grid[r][s.column - 1] = '|';
        for (std::uint32_t i = 0; i < s.length; ++i) {
            const Node n = nodes_[s.first + i];
            grid[s.row][s.column + i] = tree.has(n, "B") ? 'B' : tree.has(n, "W") ? 'W' : 'o';
        }
    }
    std::string out;
    for (const std::string& line : grid) out += line + '\n';
    return out;
}

Node NeighbourVariation(const GameTree& tree, Node n, bool down) {
    // Levels between `n` and `a`, to be gone down again on the other side.
    std::uint32_t climbed = 0;
    for (Node a = n; a != GameTree::kNoNode && tree.parent(a) != GameTree::kNoNode;
         a = tree.parent(a), ++climbed) {
        Node before = GameTree::kNoNode;
        Node v = tree.firstChild(tree.parent(a));
        while (v != a) {
            before = v;
            v = tree.nextSibling(v);
        }
        Node to = down ? tree.nextSibling(a) : before;
        // At the outermost variation on the wanted side the search goes on from the parent, so a
        // branch higher up can still answer.
        if (to == GameTree::kNoNode) continue;
        // Having climbed 3 levels to a variation with only 2 nodes below its first, this stops at
        // its last node, one level short of n's depth.
        for (; climbed > 0 && tree.firstChild(to) != GameTree::kNoNode; --climbed)
            to = tree.firstChild(to);
        return to;
    }
    return GameTree::kNoNode;
}

Node VariationStart(const GameTree& tree, Node n) {
    for (Node a = n; a != GameTree::kNoNode; a = tree.parent(a)) {
        const Node p = tree.parent(a);
        // Asks whether the parent has a second child, so a node on the first child's line gets a
        // start as well.
        if (p != GameTree::kNoNode && tree.nextSibling(tree.firstChild(p)) != GameTree::kNoNode)
            return a;
    }
    return GameTree::kNoNode;
}
