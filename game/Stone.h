#pragma once

#include <array>
#include <cstdint>

// Cell value of the board; the codes 1 and 2 also name the players and the clock's side.
enum Stone : std::uint8_t { Empty = 0, White = 1, Black = 2 };

// A point of the board: x is the column (0 at the left), y the row (0 at the top).
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One event in a point's history: the step at which it happened, and whether a stone
// was placed (removed == 0) or captured (removed == 1) there. A move's placement is the
// mover's stone on an empty point and a capture takes the mover's opponent's; the other
// fields, zero for those, say what a record played as written or a set-up step did:
//   stone  a set-up event's stone (Empty: the point was emptied), or the colour of a removed
//          stone that was not the opponent's (a suicide's own stones);
//   over   the stone a placement covered, put back when the step is undone (a recorded
//          move on a taken point, a set-up stone over another);
//   setup  1 when the event belongs to a set-up step (AB, AW, AE after the first move).
struct Action {
    std::int32_t step = 0;
    std::uint8_t removed = 0;
    Stone stone = Empty;
    Stone over = Empty;
    std::uint8_t setup = 0;

    bool plain() const { return stone == Empty && over == Empty && setup == 0; }
};

// A stone a set-up step puts on its point; Empty takes the point's stone off.
struct SetupStone {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Stone stone = Empty;
};

inline constexpr int kBoardLines = 19;

// Stones of a board, indexed [x][y] like GO::board.
using StoneBoard = std::array<std::array<Stone, kBoardLines>, kBoardLines>;
