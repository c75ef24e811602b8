/*
 * Turns a game tree and its line into two strings and back. Nodes are stored as positions in text
 * order, so inTextOrder has to give the same sequence for the tree that was written and for the
 * one parsed from its text. Reading works on a separate SgfGame and hands it over only after the
 * tree, each number and the total length have passed.
 */
#include "files/SgfGameText.h"

#include <charconv>
#include <vector>

namespace {

using Node = GameTree::Node;

// The nodes in the order Format writes them: each node, then its children's subtrees in
// turn. Iterative, as a long line is a deep chain.
std::vector<Node> inTextOrder(const GameTree& tree) {
    std::vector<Node> order;
    order.reserve(tree.nodeCount());
    Node n = GameTree::root();
    while (n != GameTree::kNoNode) {
        order.push_back(n);
        if (tree.firstChild(n) != GameTree::kNoNode) {
            n = tree.firstChild(n);
            continue;
        }
        while (n != GameTree::kNoNode && tree.nextSibling(n) == GameTree::kNoNode) n = tree.parent(n);
        // The climb stops at the nearest node with a sibling still to visit, or at kNoNode after
        // the last subtree, which ends the outer loop.
        if (n != GameTree::kNoNode) n = tree.nextSibling(n);
    }
    return order;
}

}  // namespace

SgfGameText SgfGameAsText(const SgfGame& game) {
    SgfGameText out;
    out.tree = game.tree.Format();
    const std::vector<Node> order = inTextOrder(game.tree);
    std::vector<std::uint32_t> number(game.tree.nodeCount(), 0);
    // The inverse of `order`: with order {0, 2, 1}, node 2 gets number 1 and node 1 gets number 2.
    for (std::size_t i = 0; i < order.size(); ++i) number[order[i]] = static_cast<std::uint32_t>(i);
    const auto put = [&out](std::uint32_t first, std::uint32_t last) {
        if (!out.line.empty()) out.line += ' ';
        out.line += std::to_string(first);
        if (last != first) out.line += '-' + std::to_string(last);
    };
    bool open = false;
    std::uint32_t first = 0, last = 0;
    for (Node n : game.line) {
        const std::uint32_t k = n < number.size() ? number[n] : 0;
        // Numbers 0, 1, 2, 5 extend the run up to 2; at 5 the run is put as "0-2", and 5 starts a
        // new one.
        if (open && k == last + 1) {
            last = k;
            continue;
        }
        if (open) put(first, last);
        first = last = k;
        open = true;
    }
    // The last run has no successor to close it. An empty line never opens one and gives an empty
    // string.
    if (open) put(first, last);
    return out;
}

bool SgfGameOfText(const SgfGameText& text, std::size_t steps, SgfGame& game) {
    SgfGame read;
    if (!GameTree::Parse(text.tree, read.tree).ok) return false;
    const std::vector<Node> order = inTextOrder(read.tree);
    read.line.reserve(steps);
    const char* p = text.line.data();
    const char* const end = p + text.line.size();
    const auto number = [&](std::uint64_t& v) {
        const auto [next, error] = std::from_chars(p, end, v);
        // The bound keeps order[k] in range later on; `p` moves only when the number is accepted.
        if (error != std::errc() || v >= order.size()) return false;
        p = next;
        return true;
    };
    while (p != end) {
        std::uint64_t first = 0, last = 0;
        if (!number(first)) return false;
        last = first;
        if (p != end && *p == '-') {
            ++p;
            if (!number(last) || last < first) return false;
        }
        // Counted before it is spelt out, so that a hostile run sizes nothing.
        if (read.line.size() >= steps || last - first >= steps - read.line.size()) return false;
        // With 5 steps and 3 nodes held, "7-8" passes (1 < 2) and "7-9" is refused (2 is not below
        // 2).
        for (std::uint64_t k = first; k <= last; ++k) read.line.push_back(order[k]);
        if (p != end && *p++ != ' ') return false;
    }
    if (read.line.size() != steps) return false;
    game = std::move(read);
    return true;
}
