#pragma once

#include <QString>
#include <vector>

#include "ui/board/BoardTheme.h"
#include "ui/board/Canvas.h"
#include "game/Game.h"
#include "files/SgfMarkup.h"
#include "game/TerritoryCount.h"

// The number a list's text holds (a board size, a handicap); throws
// std::invalid_argument when it holds none, which the application shows.
int numberInList(const QString& text);

// The letter of column x: A to H, then J on (I is skipped); 0 -> "A", 8 -> "J", 18 -> "T".
QString ColumnLetter(int x);

// Board colours.
inline const QColor kBoardColor = QColor(0xCEEAFF);
inline const QColor kHintColor = QColor(0xFF00FF);  // magenta, unlike any other mark

// Where a board of `lines` lines lies in its square panel. The margin around the grid is
// one cell, as the board was first laid out, or wider where a coordinate would otherwise
// reach under a stone on the edge line: every label fits between the panel's edge and
// the edge stones with a pixel to spare on either side.
struct BoardGeometry {
    int lines = 19;
    int cell = 0;          // pixels between two neighbouring lines
    int margin = 0;        // pixels from the panel's edge to the first line
    int side = 0;          // the panel's width: 2 margin + (lines - 1) cell
    int labelPixels = 0;   // the coordinates' font height in pixels
    int labelPoints = 0;   // their size in points when it is 29 - lines as always, else 0

    // The pixel of line i (0 the first), in either direction.
    int at(int i) const { return margin + i * cell; }
    int starRadius() const { return cell / 6; }
    // The box of the stone on line i in that direction: [first, last) as Ellipse takes it.
    int stoneFirst(int i) const { return int(at(i) - 0.5 * cell + 1); }
    int stoneLast(int i) const { return int(at(i) + 0.5 * cell - 1); }
};

// The geometry of a board of `lines` lines in a panel `panelWidth` pixels wide: the
// largest cell whose grid, margins and labels fit. A panel of the resulting side gives
// the same geometry again.
BoardGeometry BoardGeometryFor(int panelWidth, int lines);

// Cell size of a board of `lines` lines in a panel `panelWidth` pixels wide.
inline int cellSizeFor(int panelWidth, int lines) {
    return BoardGeometryFor(panelWidth, lines).cell;
}

// The point under paint-box position (X, Y): true and (x, y) when it lies within half a
// cell of a point of the grid. The margin beyond that, where the labels stand, is off
// the board.
bool MapPoint(const BoardGeometry& geometry, int X, int Y, int& x, int& y);
inline bool MapPoint(int panelWidth, int lines, int X, int Y, int& x, int& y) {
    return MapPoint(BoardGeometryFor(panelWidth, lines), X, Y, x, y);
}

// The lines (counted from 1) that carry star points on a board of `lines` lines: 3-3 and
// the centre on 9, 4-4 and the centre on 13, the nine of 19; none on other sizes.
std::vector<int> StarLines(int lines);

class BoardPainter {
public:
    // `canvas` must be active; panelWidth x panelHeight is the picture's logical size.
    BoardPainter(const GO& game, Canvas& canvas, int panelWidth, int panelHeight,
                 const BoardGeometry& geometry);

    // Background, coordinates, grid lines and star points.
    void DrawGrid();
    // A star-point dot where vertical line a crosses horizontal line b (lines count from 1).
    void DrawStarPoint(int a, int b);
    // The stone on (x, y), if any, with a dot of its contrasting colour when it is the
    // shown step's move.
    void DrawStone(int x, int y);
    // The step of each point's newest placement, centred on the point, in a font whose
    // text fits the stone.
    void DrawNumbers();
    // A round mark, half a cell across, on the point (x, y) a hint proposes.
    void DrawHint(int x, int y);
    // The marks of a step over the stones: shapes, labels, dimmed stones.
    void DrawMarkup(const SgfMarkup& markup);
    // A move's judgement ("!", "?!") small at the upper right of its stone on (x, y).
    void DrawMoveNote(int x, int y, const QString& note);
    // A square of the owner's colour, half a cell across (clearly larger than a star
    // point, which it covers), on every point `owner` gives to a side, drawn on the empty
    // board (the stones the count filled in are left out).
    void DrawTerritory(const StoneBoard& owner);
    // A ring in the theme's mark colour on each of `points`: the count's points an engine
    // judged otherwise.
    void DrawDoubtful(const std::vector<Point>& points);
    // The whole picture: grid, every stone, the numbers when `numbers` is set, then the
    // markup when there is any, then the doubtful points and the territory marks when set.
    void drawBoard(bool numbers, const SgfMarkup* markup = nullptr);
    // Row labels count from the bottom line up (1 at the bottom) instead of from the top.
    void setRowsFromBottom(bool fromBottom) { rowsFromBottom_ = fromBottom; }
    // The colours to draw in; Classic unless set.
    void setTheme(const BoardTheme& theme) { theme_ = &theme; }
    // Territory to mark after a count, nullptr for none; the board's filled-in stones on
    // those points are then not drawn.
    void setTerritory(const StoneBoard* owner) { territory_ = owner; }
    // The count's doubtful points to ring, nullptr for none.
    void setDoubtful(const std::vector<Point>* points) { doubtful_ = points; }

    // The radius of the last move's dot, and the half side of a territory mark, in a cell
    // of `cell` pixels.
    static int lastMoveRadius(int cell);
    static int territoryRadius(int cell);

    // The point whose move the shown step made, or (-1, -1) when that step was a pass or
    // no step at all: the last move at the last step, the stepped-to one before it.
    static Point shownMove(const GO& game);

private:
    void drawDisc(int x, int y, Stone s, bool dimmed);
    // What a mark is drawn in on a point holding `under`.
    QColor markInk(Stone under) const;

    const GO& game_;
    Canvas& canvas_;
    int width_, height_;
    BoardGeometry g_;
    bool rowsFromBottom_ = false;
    const BoardTheme* theme_;
    const StoneBoard* territory_ = nullptr;
    const std::vector<Point>* doubtful_ = nullptr;
    Point shown_;
};
