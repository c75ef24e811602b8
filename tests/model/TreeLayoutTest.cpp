#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/TreeLayout.h"

namespace {

GameTree treeOf(const std::string& sgf) {
    GameTree tree;
    const FileResult r = GameTree::Parse(sgf, tree);
    EXPECT_TRUE(r.ok) << sgf;
    return tree;
}

}  // namespace

// Each variation gets a row below whatever stands in its columns and its joint's column,
// so later branches share a row when they can and nested ones stay near their parent.
TEST(TreeLayout, BranchingTreesAsGrids) {
    struct Case {
        const char* what;
        const char* sgf;
        const char* grid;
    };
    const Case cases[] = {
        {"one line, a node without a move", "(;SZ[9];B[aa];C[note];W[bb])", "oBoW\n"},
        {"a branch", "(;SZ[9];B[aa](;W[bb];B[cc])(;W[cc]))",
         "oBWB\n"
         ".|W.\n"},
        {"a branch at the first move", "(;AB[aa](;B[bb])(;W[cc]))",
         "oB\n"
         "|W\n"},
        {"two branches far apart share a row", "(;SZ[9];B[aa](;W[bb];B[cc];W[dd](;B[ee])(;B[ff]))(;W[cc]))",
         "oBWBWB\n"
         ".|W.|B\n"},
        {"a nested branch comes before the next branch at its parent",
         "(;SZ[9];B[aa](;W[bb];B[cc];W[dd];B[ee])(;W[cc];B[dd](;W[ee])(;W[ff]))(;W[dd]))",
         "oBWBWB\n"
         ".|WBW.\n"
         ".|W|W.\n"},
        {"three variations at one node", "(;SZ[9];B[aa](;W[bb])(;W[cc];B[dd])(;W[dd]))",
         "oBW.\n"
         ".|WB\n"
         ".|W.\n"},
    };
    for (const Case& c : cases) {
        const GameTree tree = treeOf(c.sgf);
        const TreeLayout layout(tree);
        EXPECT_EQ("\n" + layout.text(tree), "\n" + std::string(c.grid)) << c.what;
        // Every node is found again where it was put, and each cell holds at most one.
        for (GameTree::Node n = 0; n < tree.nodeCount(); ++n)
            EXPECT_EQ(layout.nodeAt(layout.column(n), layout.row(n)), n) << c.what;
        EXPECT_EQ(layout.nodes().size(), tree.nodeCount()) << c.what;
    }
}

// The painter reads segments by row and joints by column; both see each segment once.
TEST(TreeLayout, IndexesFindEverySegment) {
    const GameTree tree =
        treeOf("(;SZ[9];B[aa](;W[bb];B[cc];W[dd];B[ee])(;W[cc];B[dd](;W[ee])(;W[ff]))(;W[dd]))");
    const TreeLayout layout(tree);
    std::size_t byRow = 0, byJoint = 0;
    for (std::uint32_t r = 0; r < layout.rows(); ++r)
        for (auto [b, e] = layout.inRow(r); b != e; ++b) {
            EXPECT_EQ(layout.segments()[*b].row, r);
            ++byRow;
        }
    for (std::uint32_t c = 0; c < layout.columns(); ++c)
        for (auto [b, e] = layout.joinedIn(c); b != e; ++b) {
            EXPECT_EQ(layout.segments()[*b].column, c + 1);
            ++byJoint;
        }
    EXPECT_EQ(byRow, layout.segments().size());
    EXPECT_EQ(byJoint, layout.segments().size() - 1);  // the root's has no joint
    EXPECT_EQ(layout.nodeAt(0, 1), GameTree::kNoNode);
    EXPECT_EQ(layout.nodeAt(5, 1), GameTree::kNoNode);
    EXPECT_EQ(layout.nodeAt(9, 0), GameTree::kNoNode);
}

// Down and Up walk the variations at the nearest branch, keeping the depth where the
// variation reaches it.
TEST(TreeLayout, NeighbourVariationsKeepTheColumn) {
    const GameTree tree =
        treeOf("(;SZ[9];B[aa](;W[bb];B[cc];W[dd];B[ee])(;W[cc];B[dd](;W[ee])(;W[ff]))(;W[dd]))");
    const TreeLayout layout(tree);
    const auto cell = [&](GameTree::Node n) {
        return n == GameTree::kNoNode ? std::pair{-1, -1}
                                      : std::pair{int(layout.column(n)), int(layout.row(n))};
    };
    GameTree::Node n = layout.nodeAt(4, 0);
    const std::vector<std::pair<int, int>> down = {{4, 1}, {4, 2}, {2, 2}, {-1, -1}};
    for (const auto& expected : down) {
        const GameTree::Node next = NeighbourVariation(tree, n, true);
        EXPECT_EQ(cell(next), expected);
        if (next != GameTree::kNoNode) n = next;
    }
    EXPECT_EQ(cell(NeighbourVariation(tree, n, false)), (std::pair{2, 1}));
    EXPECT_EQ(NeighbourVariation(tree, GameTree::root(), false), GameTree::kNoNode);
    // The variation a node is on begins at the nearest branch above it.
    EXPECT_EQ(cell(VariationStart(tree, layout.nodeAt(5, 0))), (std::pair{2, 0}));
    EXPECT_EQ(cell(VariationStart(tree, layout.nodeAt(4, 2))), (std::pair{4, 2}));
    EXPECT_EQ(VariationStart(tree, layout.nodeAt(1, 0)), GameTree::kNoNode);
}

// A variation taken out of the tree keeps its nodes' numbers but has no place in the
// picture, and the rows close up.
TEST(TreeLayout, DetachedNodesHaveNoPlace) {
    GameTree tree = treeOf("(;SZ[9];B[aa](;W[bb])(;W[cc];B[dd])(;W[dd]))");
    const GameTree::Node middle = tree.children(tree.firstChild(GameTree::root()))[1];
    const GameTree::Node below = tree.firstChild(middle);
    tree.detach(middle);
    const TreeLayout layout(tree);
    EXPECT_EQ(layout.text(tree), "oBW\n.|W\n");
    EXPECT_FALSE(layout.holds(middle));
    EXPECT_FALSE(layout.holds(below));
    EXPECT_TRUE(layout.holds(GameTree::Node(tree.nodeCount() - 1)));  // W[dd], after them
}

// A move played at the end of the line is laid out in place, exactly as the layout made
// anew would have it; any other new node asks for the layout to be made anew.
TEST(TreeLayout, ExtendedOnlyWhereItEqualsTheLayoutMadeAnew) {
    const auto same = [](const TreeLayout& a, const TreeLayout& b, const GameTree& tree) {
        if (a.text(tree) != b.text(tree) || a.rows() != b.rows() || a.columns() != b.columns())
            return false;
        for (std::uint32_t r = 0; r < a.rows(); ++r)
            for (std::uint32_t c = 0; c < a.columns(); ++c)
                if (a.nodeAt(c, r) != b.nodeAt(c, r)) return false;
        for (std::uint32_t c = 0; c + 1 < a.columns(); ++c) {
            auto [ab, ae] = a.joinedIn(c);
            auto [bb, be] = b.joinedIn(c);
            if (ae - ab != be - bb) return false;
            for (; ab != ae; ++ab, ++bb)
                if (a.segments()[*ab].row != b.segments()[*bb].row ||
                    a.nodes()[a.segments()[*ab].first] != b.nodes()[b.segments()[*bb].first])
                    return false;
        }
        return true;
    };
    struct Case {
        const char* what;
        const char* sgf;
        std::vector<int> path;  // children taken from the root to the new node's parent
        bool extends;
    };
    const Case cases[] = {
        {"the end of a single line", "(;SZ[9];B[aa];W[bb])", {0, 0}, true},
        {"the end of the main line, variations above it",
         "(;SZ[9];B[aa](;W[bb];B[cc];W[dd])(;W[cc];B[dd]))", {0, 0, 0, 0}, true},
        {"the end of a variation that reaches furthest", "(;SZ[9];B[aa](;W[bb])(;W[cc];B[dd]))",
         {0, 1, 0}, true},
        {"the end of a variation, the main line longer", "(;SZ[9];B[aa](;W[bb];B[cc])(;W[cc]))",
         {0, 1}, false},
        {"a second child", "(;SZ[9];B[aa];W[bb];B[cc])", {0}, false},
        {"the end of the main line, a variation below as long", "(;SZ[9](;B[aa])(;B[bb]))", {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTree tree = treeOf(c.sgf);
        TreeLayout layout(tree);
        GameTree::Node at = GameTree::root();
        for (int i : c.path) at = tree.children(at)[std::size_t(i)];
        const GameTree::Node added = tree.addChild(at, false);
        tree.set(added, "B", {"ee"});
        const std::string before = layout.text(tree);
        EXPECT_EQ(layout.extend(tree, added), c.extends);
        if (c.extends) {
            EXPECT_TRUE(same(layout, TreeLayout(tree), tree)) << layout.text(tree) << "\n"
                                                              << TreeLayout(tree).text(tree);
            EXPECT_TRUE(layout.holds(added));
        } else {
            EXPECT_EQ(layout.text(tree), before);  // left as it was
        }
    }
}
