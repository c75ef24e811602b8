#pragma once

#include <QString>

#include "Canvas.h"
#include "Game.h"
#include "SgfMarkup.h"

// Decimal text of a number, a minus sign for negatives.
inline QString IntToStr(int n) { return QString::number(n); }
// The number a text holds; throws std::invalid_argument when it holds none.
int StrToInt(const QString& text);

// The letter of column x: A to H, then J on (I is skipped); 0 -> "A", 8 -> "J", 18 -> "T".
QString ColumnLetter(int x);

// Board colours.
inline constexpr TColor kBoardColor = 0xFFEACE;
inline constexpr TColor kHintColor = 0xFF00FF;  // magenta, unlike any other mark

// Cell size of a board of `lines` lines in a panel `panelWidth` pixels wide.
inline int cellSizeFor(int panelWidth, int lines) { return panelWidth / (lines + 1); }

// The point under paint-box position (X, Y) of a board of `lines` lines in a panel
// `panelWidth` wide: true and (x, y) when it lies on the board. A position left of or
// above the paint box is never on the board.
bool MapPoint(int panelWidth, int lines, int X, int Y, int& x, int& y);

// Draws the board picture of `game` through a canvas: everything is a function of the
// record, the panel's size and the geometry, so the same calls serve the screen, the tests
// and a picture export.
class BoardPainter {
public:
    // `canvas` must be active; panelWidth x panelHeight is the picture's logical size.
    BoardPainter(const GO& game, Canvas& canvas, int panelWidth, int panelHeight, int cellSize,
                 int starRadius);

    // Background, coordinates, grid lines and (on 19 lines only) star points.
    void DrawGrid();
    // A star-point dot where vertical line a crosses horizontal line b (lines count from 1).
    void DrawStarPoint(int a, int b);
    // The stone on (x, y), if any, and the red marker when it is the last move.
    void DrawStone(int x, int y);
    // The step of each point's newest placement, centred on the point.
    void DrawNumbers();
    // A round mark, half a cell across, on the point (x, y) a hint proposes.
    void DrawHint(int x, int y);
    // The marks of a step over the stones: shapes, labels, dimmed stones.
    void DrawMarkup(const SgfMarkup& markup);
    // The whole picture: grid, every stone, the numbers when `numbers` is set, then the
    // markup when there is any.
    void drawBoard(bool numbers, const SgfMarkup* markup = nullptr);
    // Row labels count from the bottom line up (1 at the bottom) instead of from the top.
    void setRowsFromBottom(bool fromBottom) { rowsFromBottom_ = fromBottom; }

private:
    const GO& game_;
    Canvas& canvas_;
    int width_, height_, c_, r_;
    bool rowsFromBottom_ = false;
};
