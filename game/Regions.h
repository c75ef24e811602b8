#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Stone.h"

// An empty region: empty points joined along the lines, and the colours of the stones
// that border it.
struct EmptyRegion {
    std::vector<Point> points;
    bool black = false, white = false;
    // The one colour every bordering stone has, or Empty when both colours or none border
    // it: a region is a side's only when that side alone surrounds it.
    Stone owner() const { return black == white ? Empty : black ? Black : White; }
};

// The empty regions of a board of `size` lines and the region of each point.
class Regions {
public:
    static constexpr std::int32_t kNone = -1;

    Regions(const Stone (&board)[kBoardLines][kBoardLines], std::int32_t size);
    explicit Regions(const StoneBoard& board, std::int32_t size);

    const std::vector<EmptyRegion>& all() const { return regions_; }
    // The index in all() of the region holding (x, y), or kNone on a stone.
    std::int32_t of(std::int32_t x, std::int32_t y) const { return regionOf_[x][y]; }
    // The owner of each empty point by its region; Empty on stones and neutral points.
    StoneBoard owners() const;

private:
    template <typename Cells>
    void find(const Cells& board, std::int32_t size);

    std::vector<EmptyRegion> regions_;
    std::int32_t regionOf_[kBoardLines][kBoardLines];
};
