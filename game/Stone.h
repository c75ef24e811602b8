#pragma once

#include <cstdint>

// Cell value of the board; the codes 1 and 2 also name the players and the clock's side.
enum Stone : std::uint8_t { Empty = 0, White = 1, Black = 2 };

// A point of the board: x is the column (0 at the left), y the row (0 at the top).
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One event in a point's history: the step at which it happened, and whether a stone
// was placed (removed == 0) or captured (removed == 1) there.
struct Action {
    std::int32_t step = 0;
    std::uint8_t removed = 0;
};

inline constexpr int kBoardLines = 19;
