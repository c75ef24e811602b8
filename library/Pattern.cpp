/*
 * Builds board patterns from text and works out every way one can stand on a board. The eight
 * symmetries are numbered by three bits, and the forward and backward mappings of a point must
 * agree on their order. The variant list carries each pattern through the forward mapping, keeping
 * cells relative to a corner and the possible corners apart. A point found near a match goes
 * through the backward mapping, so it can be shown on the pattern as drawn.
 */
#include "library/Pattern.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <tuple>

// Text without rows gives a pattern of width 0 that keeps the size and corner passed in. Any
// character besides X, O and * counts as empty, not only the dot.
BoardPattern BoardPattern::fromRows(int size, int left, int top, const std::string& rows) {
    std::istringstream in(rows);
    std::vector<std::string> lines;
    for (std::string row; in >> row;) lines.push_back(row);
    BoardPattern p;
    p.boardSize = size;
    p.left = left;
    p.top = top;
    if (lines.empty()) return p;
    p.width = static_cast<int>(lines.front().size());
    p.height = static_cast<int>(lines.size());
    for (const std::string& row : lines) {
        if (static_cast<int>(row.size()) != p.width) return BoardPattern{};
        for (char c : row)
            p.cells.push_back(c == 'X'   ? std::uint8_t{Black}
                              : c == 'O' ? std::uint8_t{White}
                              : c == '*' ? kAny
                                         : std::uint8_t{Empty});
    }
    return p;
}

std::string PointName(int x, int y) {
    const char letter = static_cast<char>('A' + x + (x >= 8 ? 1 : 0));
    return std::string(1, letter) + std::to_string(y + 1);
}

// "J10" gives x 8, y 9. At most two digits are taken, so the row cannot overflow. x and y may
// already be written when the answer is false.
bool ParsePointName(const std::string& name, int n, int& x, int& y) {
    if (name.size() < 2 || name.size() > 3) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c < 'A' || c > 'Z' || c == 'I') return false;
    x = c - 'A' - (c > 'I' ? 1 : 0);
    int row = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        row = row * 10 + (name[i] - '0');
    }
    y = row - 1;
    return x < n && y >= 0 && y < n;
}

bool ParseRectangle(const std::string& text, int n, int& x0, int& y0, int& x1, int& y1) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    // Parsed into locals, so the caller's corners stay untouched on failure. "G7:C3" gives 2, 2,
    // 6, 6.
    int ax, ay, bx, by;
    if (!ParsePointName(text.substr(0, colon), n, ax, ay) || !ParsePointName(text.substr(colon + 1), n, bx, by))
        return false;
    x0 = std::min(ax, bx);
    x1 = std::max(ax, bx);
    y0 = std::min(ay, by);
    y1 = std::max(ay, by);
    return true;
}

// The swap of axes comes before the mirroring: on 19 lines, s = 5 takes (2, 3) to (3, 2), then to
// (15, 2).
void Transform(int s, int n, int x, int y, int& tx, int& ty) {
    if (s & 4) std::swap(x, y);
    if (s & 1) x = n - 1 - x;
    if (s & 2) y = n - 1 - y;
    tx = x;
    ty = y;
}

// Undoes the steps in reverse order; swapping first would go wrong where a swap is joined with one
// mirroring, as in s = 5.
void TransformBack(int s, int n, int tx, int ty, int& x, int& y) {
    if (s & 1) tx = n - 1 - tx;
    if (s & 2) ty = n - 1 - ty;
    if (s & 4) std::swap(tx, ty);
    x = tx;
    y = ty;
}

namespace {

std::uint8_t swappedStone(std::uint8_t s) {
    if (s == Black) return White;
    if (s == White) return Black;
    return s;
}

// Cells are sorted before comparing because each symmetry visits the same points in a different
// order.
bool sameVariant(const PatternVariant& a, const PatternVariant& b) {
    if (a.width != b.width || a.height != b.height || a.places != b.places) return false;
    if (a.cells.size() != b.cells.size()) return false;
    auto key = [](const PatternVariant::Cell& c) { return std::tuple(c.dy, c.dx, c.stone); };
    std::vector<std::tuple<std::int16_t, std::int16_t, std::uint8_t>> ka, kb;
    for (const auto& c : a.cells) ka.push_back(key(c));
    for (const auto& c : b.cells) kb.push_back(key(c));
    std::sort(ka.begin(), ka.end());
    std::sort(kb.begin(), kb.end());
    return ka == kb;
}

}  // namespace

std::vector<PatternVariant> VariantsOf(const BoardPattern& pattern, const PatternOptions& options) {
    std::vector<PatternVariant> out;
    const int n = pattern.boardSize;
    // Needed because a width of 0 would come out below as abs(-1) + 1 = 2.
    if (pattern.width <= 0 || pattern.height <= 0) return out;
    for (int swap = 0; swap < (options.swapColours ? 2 : 1); ++swap)
        for (int s = 0; s < (options.symmetries ? 8 : 1); ++s) {
            PatternVariant v;
            v.symmetry = s;
            v.swapped = swap == 1;
            int x0, y0, x1, y1;
            // Mirroring can exchange the corners, hence the minimum and absolute value. A 3 by 2
            // rectangle at (0, 0) under s = 5 has corners (18, 0) and (17, 2), so its home is (17,
            // 0) and it is 2 by 3.
            Transform(s, n, pattern.left, pattern.top, x0, y0);
            Transform(s, n, pattern.left + pattern.width - 1, pattern.top + pattern.height - 1, x1, y1);
            v.homeX = std::min(x0, x1);
            v.homeY = std::min(y0, y1);
            v.width = std::abs(x1 - x0) + 1;
            v.height = std::abs(y1 - y0) + 1;
            std::vector<PatternVariant::Cell> stones, empties;
            for (int y = pattern.top; y < pattern.top + pattern.height; ++y)
                for (int x = pattern.left; x < pattern.left + pattern.width; ++x) {
                    std::uint8_t c = pattern.at(x, y);
                    if (c == BoardPattern::kAny) continue;
                    if (v.swapped) c = swappedStone(c);
                    int tx, ty;
                    Transform(s, n, x, y, tx, ty);
                    const PatternVariant::Cell cell{static_cast<std::int16_t>(tx - v.homeX),
                                                    static_cast<std::int16_t>(ty - v.homeY), c};
                    (c == Empty ? empties : stones).push_back(cell);
                }
            v.cells = stones;
            v.cells.insert(v.cells.end(), empties.begin(), empties.end());
            if (options.anywhere) {
                // A variant 3 wide has 17 columns to start from on 19 lines; one larger than the
                // board gets no place.
                for (int ay = 0; ay + v.height <= n; ++ay)
                    for (int ax = 0; ax + v.width <= n; ++ax) v.places.emplace_back(ax, ay);
            } else {
                v.places.emplace_back(v.homeX, v.homeY);
            }
            // A lone stone on the centre point looks the same in all eight orientations and stays
            // once, as symmetry 0.
            const bool seen = std::any_of(out.begin(), out.end(),
                                          [&](const PatternVariant& o) { return sameVariant(o, v); });
            if (!seen) out.push_back(std::move(v));
        }
    return out;
}

bool PointOnPattern(const BoardPattern& pattern, const PatternVariant& v, std::pair<int, int> place,
                    int x, int y, int& px, int& py) {
    const int n = pattern.boardSize;
    // In a fixed search place equals home and nothing shifts. With home (2, 2) and place (10, 5),
    // point (11, 5) becomes (3, 2) before the symmetry is undone. The point may lie outside the
    // rectangle.
    const int tx = x - place.first + v.homeX, ty = y - place.second + v.homeY;
    if (tx < 0 || ty < 0 || tx >= n || ty >= n) return false;
    TransformBack(v.symmetry, n, tx, ty, px, py);
    return true;
}
