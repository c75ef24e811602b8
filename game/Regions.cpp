/*
 * Splits a board's empty points into connected regions by flood fill during construction, noting
 * which colours touch each. Lookups and owners() then read that stored result, so later changes to
 * the board are not seen.
 */
#include "game/Regions.h"

Regions::Regions(const Stone (&board)[kBoardLines][kBoardLines], std::int32_t size) {
    find(board, size);
}

Regions::Regions(const StoneBoard& board, std::int32_t size) { find(board, size); }

template <typename Cells>
void Regions::find(const Cells& board, std::int32_t size) {
    // Covers the full array, so points beyond `size` also answer kNone.
    for (auto& column : regionOf_)
        for (std::int32_t& r : column) r = kNone;
    for (std::int32_t x = 0; x < size; ++x)
        for (std::int32_t y = 0; y < size; ++y) {
            if (board[x][y] != Empty || regionOf_[x][y] != kNone) continue;
            const auto index = std::int32_t(regions_.size());
            EmptyRegion region;
            region.points.push_back({x, y});
            regionOf_[x][y] = index;
            // The point list doubles as the queue: points appended below extend this loop.
            for (std::size_t i = 0; i < region.points.size(); ++i) {
                // A copy, since push_back below may reallocate the list.
                const Point p = region.points[i];
                const Point next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
                for (const Point n : next) {
                    if (n.x < 0 || n.y < 0 || n.x >= size || n.y >= size) continue;
                    const Stone s = board[n.x][n.y];
                    region.black |= s == Black;
                    region.white |= s == White;
                    if (s == Empty && regionOf_[n.x][n.y] == kNone) {
                        // Marked when queued, so a point reached from two neighbours is listed
                        // once.
                        regionOf_[n.x][n.y] = index;
                        region.points.push_back(n);
                    }
                }
            }
            regions_.push_back(std::move(region));
        }
}

StoneBoard Regions::owners() const {
    StoneBoard owner{};
    for (const EmptyRegion& r : regions_) {
        const Stone s = r.owner();
        // Neutral regions keep the Empty that `owner{}` gave them.
        if (s == Empty) continue;
        for (const Point p : r.points) owner[p.x][p.y] = s;
    }
    return owner;
}
