#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Stone.h"

// What a position search looks for: a rectangle of a board of some size, each point of
// it a stone, empty, or "any" (it does not matter what stands there).
struct BoardPattern {
    static constexpr std::uint8_t kAny = 3;  // a cell beside Empty, White and Black

    int boardSize = 19;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> cells;  // width * height, row by row: Stone or kAny

    std::uint8_t at(int x, int y) const { return cells[(y - top) * width + (x - left)]; }
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }

    // The rectangle from (x0, y0) to (x1, y1), corners included, of `board` (indexed
    // [x][y] like the record's); every point as it stands.
    template <typename Board>
    static BoardPattern of(const Board& board, int size, int x0, int y0, int x1, int y1) {
        BoardPattern p;
        p.boardSize = size;
        p.left = x0;
        p.top = y0;
        p.width = x1 - x0 + 1;
        p.height = y1 - y0 + 1;
        p.cells.resize(static_cast<std::size_t>(p.width * p.height));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) p.cells[(y - y0) * p.width + (x - x0)] = board[x][y];
        return p;
    }
    // The pattern drawn as rows of text, one character a point: "X" Black, "O" White,
    // "." empty, "*" any; rows separated by spaces or line breaks; the top left at
    // (left, top). Empty when the rows are not all as long as the first.
    static BoardPattern fromRows(int size, int left, int top, const std::string& rows);
};

// A point's name as the board labels it: a column letter, A to T without I, and the row
// counted from 1 at the top ("C3" is x 2, y 2).
std::string PointName(int x, int y);
// The point a name gives on an n-line board; false when it names none there.
bool ParsePointName(const std::string& name, int n, int& x, int& y);
// A rectangle written as two corners, "C3:G7" (either order, either case); false when
// it is not one of the n-line board.
bool ParseRectangle(const std::string& text, int n, int& x0, int& y0, int& x1, int& y1);

// How a pattern may be matched.
struct PatternOptions {
    bool symmetries = true;     // in all eight orientations of the board
    bool swapColours = false;   // also with Black and White swapped
    bool anywhere = false;      // the rectangle anywhere on the board, not only where it is
};

// One way the pattern can stand on the board: turned or mirrored, maybe with its colours
// swapped, and put at some place. Its cells are listed stones first, since those rule a
// place out soonest.
struct PatternVariant {
    struct Cell {
        std::int16_t dx, dy;  // from the variant's top left corner
        std::uint8_t stone;
    };
    int symmetry = 0;   // 0 is as drawn
    bool swapped = false;
    int width = 0, height = 0;  // of the turned rectangle
    int homeX = 0, homeY = 0;   // its top left where the turned pattern stands
    std::vector<Cell> cells;    // the points that are not "any"
    // Places of the top left corner: one for a fixed search, every one that fits for a
    // search anywhere.
    std::vector<std::pair<int, int>> places;
};

// Point (x, y) of an n-line board under symmetry s (0..7), and back.
void Transform(int s, int n, int x, int y, int& tx, int& ty);
void TransformBack(int s, int n, int tx, int ty, int& x, int& y);

// Every distinct way the pattern can stand (identical ones listed once, the first kept),
// in a fixed order: symmetry 0..7, then the same with colours swapped.
std::vector<PatternVariant> VariantsOf(const BoardPattern& pattern, const PatternOptions& options);

// Where a point of the board, found beside a variant standing at `place`, lies on the
// pattern's own board as the pattern was drawn: for a fixed search the symmetry undone,
// for one anywhere also the shift from the place back to where the pattern stands. False
// when that falls off the board.
bool PointOnPattern(const BoardPattern& pattern, const PatternVariant& v, std::pair<int, int> place,
                    int x, int y, int& px, int& py);
