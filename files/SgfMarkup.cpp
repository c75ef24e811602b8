/*
 * Gathers what one node shows on the board. Shapes, arrows, lines and labels come from the node's
 * own properties in a single pass, while dimming is looked up through its ancestors. A value that
 * names no point is skipped without failing the rest, and `empty` is cleared as soon as something
 * is added.
 */
#include "files/SgfMarkup.h"

#include <algorithm>
#include <string_view>

SgfMarkup MarkupOf(const GameTree& tree, GameTree::Node n, int size) {
    SgfMarkup m;
    const struct {
        const char* id;
        SgfMarkup::Shape shape;
    } shapes[] = {{"TR", SgfMarkup::Triangle}, {"SQ", SgfMarkup::Square},
                  {"CR", SgfMarkup::Circle},   {"MA", SgfMarkup::Cross},
                  {"SL", SgfMarkup::Selected}};
    const std::size_t count = tree.propertyCount(n);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view id = tree.id(n, i);
        for (const auto& s : shapes) {
            if (id != s.id) continue;
            for (const std::string& v : tree.values(n, i))
                ForEachSgfPoint(v, size, [&](int x, int y) {
                    // A point holds one shape, so a later property overwrites an earlier one.
                    // Points are bounded by `size` alone, so `size` must not exceed kBoardLines.
                    m.shape[x][y] = s.shape;
                    m.empty = false;
                });
        }
        if (id == "AR" || id == "LN") {
            for (const std::string& v : tree.values(n, i)) {
                // "ab:cd" gives the segment from (0, 1) to (2, 3); "aa:aa" has no length and is
                // dropped.
                const std::size_t colon = v.find(':');
                int x0, y0, x1, y1;
                if (colon == std::string::npos ||
                    !SgfPointOf(std::string_view(v).substr(0, colon), size, x0, y0) ||
                    !SgfPointOf(std::string_view(v).substr(colon + 1), size, x1, y1) ||
                    (x0 == x1 && y0 == y1))
                    continue;
                (id == "AR" ? m.arrows : m.lines).push_back({x0, y0, x1, y1});
                m.empty = false;
            }
        }
        if (id == "LB") {
            for (const std::string& v : tree.values(n, i)) {
                const std::size_t colon = v.find(':');
                int x, y;
                if (colon == std::string::npos || !SgfPointOf(std::string_view(v).substr(0, colon), size, x, y))
                    continue;
                // Only the first colon separates, so "dd:a:b" puts the text "a:b" at (3, 3).
                m.labels.push_back({x, y, v.substr(colon + 1)});
                m.empty = false;
            }
        }
    }
    // The nearest DD up the line decides.
    for (GameTree::Node k = tree.mentions("DD") ? n : GameTree::kNoNode; k != GameTree::kNoNode;
         k = tree.parent(k)) {
        const int at = tree.find(k, "DD");
        if (at < 0) continue;
        for (const std::string& v : tree.values(k, static_cast<std::size_t>(at)))
            ForEachSgfPoint(v, size, [&](int x, int y) {
                m.dimmed[x][y] = true;
                m.empty = false;
            });
        // Stops even when no value named a point, which is how DD[] ends the dimming set further
        // up.
        break;
    }
    return m;
}
