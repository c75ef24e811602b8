/*
 * Lays a board out in a panel, finds the point under a mouse position and draws the board on a
 * Canvas. BoardGeometryFor picks the cell size and margins; MapPoint and BoardPainter both work
 * from that geometry, so clicks and drawing agree. drawBoard paints in layers, each over the ones
 * before: grid, stones, move numbers, markup, doubtful points, territory. The canvas keeps its
 * pen, font and text mode between calls, so a method that changes the pen width or the opaque text
 * mode puts it back. The layout caches are static and unlocked, so the layout belongs on one
 * thread.
 */
#include "ui/board/BoardView.h"

#include <QStringLiteral>
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <stdexcept>

namespace {

const QString kCoordinateFont = QStringLiteral("Courier New");
// The smallest text the board draws, in pixels: figures, coordinates and labels.
constexpr int kSmallestText = 8;

}  // namespace

// Blanks around the number are allowed: " 12 " gives 12. Empty text, "4x" or a number too large
// for an int throws std::invalid_argument, with the text as it was given in the message.
int numberInList(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a valid integer value");
    return n;
}

QString ColumnLetter(int x) { return QString(QChar(char16_t(u'A' + (x < 8 ? x : x + 1)))); }

namespace {

// The box the widest coordinate of a board of `lines` lines takes in a font of `pixels`.
QSize labelBox(int lines, int pixels) {
    // BoardGeometryFor tries one cell size after another and needs a box for each, so a font size
    // is measured once per board size and then remembered.
    static std::map<std::pair<int, int>, QSize> boxes;
    const auto key = std::make_pair(lines, pixels);
    auto it = boxes.find(key);
    if (it != boxes.end()) return it->second;
    QFont f(kCoordinateFont);
    f.setPixelSize(std::max(1, pixels));
    f.setStyleHint(QFont::TypeWriter);
    const QFontMetrics m(f);
    int w = 0;
    for (int i = 0; i < lines; ++i)
        w = std::max({w, m.horizontalAdvance(QString::number(i + 1)), m.horizontalAdvance(ColumnLetter(i))});
    return boxes.emplace(key, QSize(w, m.height())).first->second;
}

// The coordinates' font: 29 - lines points as always, smaller where the cells are too
// small for it (never below the smallest text that reads), and growing with the cell
// where the board is larger than the window it was first laid out in.
int labelPixelsFor(int lines, int cell) {
    // The first line caps the label at 0.45 of a cell, the second lifts it to at least 0.375. With
    // a cell of 24 the label is therefore 9 or 10 pixels, whatever point size the number of lines
    // asks for; with a cell of 12 the cap is the smallest text, 8.
    const int first = std::min(Canvas::pointsToPixels(29 - lines), std::max(kSmallestText, int(cell * 0.45)));
    return std::max(first, int(cell * 0.375));
}

}  // namespace

// Tries cells from the largest downwards and keeps the first whose whole side fits. Say 19 lines
// in 400 pixels, with labels that need 13: a cell of 20 has a margin of max(20, 10 + 13) = 23 and
// a side of 46 + 18 * 20 = 406, too wide; a cell of 19 also has a margin of 23, and its side of 46
// + 342 = 388 is taken.
BoardGeometry BoardGeometryFor(int panelWidth, int lines) {
    static std::map<std::pair<int, int>, BoardGeometry> known;
    const auto key = std::make_pair(panelWidth, lines);
    if (auto it = known.find(key); it != known.end()) return it->second;
    BoardGeometry g;
    g.lines = lines;
    // The margin is at least one cell, so a side is never less than lines + 1 cells and the search
    // can start there. When no cell fits, g keeps its defaults apart from lines, and that result
    // is remembered too.
    if (lines >= 1)
        for (int c = panelWidth / (lines + 1); c >= 1; --c) {
            const int pixels = labelPixelsFor(lines, c);
            const QSize box = labelBox(lines, pixels);
            // The label between the outline's pixel and the edge stones' box, with a pixel
            // to spare: centred there it keeps clear of the stone's disc.
            const int need = std::max(box.width(), box.height()) + 1;
            const int margin = std::max(c, (c + 1) / 2 + need);
            const int side = 2 * margin + (lines - 1) * c;
            if (side > panelWidth) continue;
            g.cell = c;
            g.margin = margin;
            g.side = side;
            g.labelPixels = pixels;
            // Set only when the label has exactly the pixel size its points give; 0 makes DrawGrid
            // set the font by pixels instead.
            g.labelPoints = pixels == Canvas::pointsToPixels(29 - lines) ? 29 - lines : 0;
            break;
        }
    // Resizing a window can add an entry for each width it passes through, so the cache is emptied
    // once it grows large. The entries can all be worked out again.
    if (known.size() > 4096) known.clear();
    known.emplace(key, g);
    return g;
}

// The point found counts from 0. With a cell of 19 and a margin of 23, start is 13 and first is
// 14: X from 14 to 31 gives column 0, and 32 gives (32 - 13) / 19 = 1. When the result is false, x
// and y may be unset or off the board and must not be used.
bool MapPoint(const BoardGeometry& g, int X, int Y, int& x, int& y) {
    const int d = g.cell;
    if (d <= 0) return false;
    // Each point owns the cell-sized square from half a cell before its line; the first
    // line's square begins no further out than half a cell.
    const int start = g.margin - d + d / 2;
    const int first = g.margin - d / 2;
    // This has to come before the division, which rounds towards zero: with start 13 and a cell of
    // 19, X = 5 would give -8 / 19 = 0 and pass for the first column.
    if (X < first || Y < first) return false;
    x = (X - start) / d;
    y = (Y - start) / d;
    return x >= 0 && x < g.lines && y >= 0 && y < g.lines;
}

// The lines count from 1, unlike board indexes; DrawStarPoint takes the 1 off. Other board sizes
// have no star points.
std::vector<int> StarLines(int lines) {
    switch (lines) {
        case 9: return {3, 5, 7};
        case 13: return {4, 7, 10};
        case 19: return {4, 10, 16};
        default: return {};
    }
}

// The move to mark is looked up once, here, and DrawStone compares each point with it. The colours
// are Classic's until another theme is set.
BoardPainter::BoardPainter(const GO& game, Canvas& canvas, int panelWidth, int panelHeight,
                           const BoardGeometry& geometry)
    : game_(game),
      canvas_(canvas),
      width_(panelWidth),
      height_(panelHeight),
      g_(geometry),
      theme_(&boardTheme(BoardTheme::Classic)),
      shown_(shownMove(game)) {}

void BoardPainter::DrawGrid() {
    const BoardTheme& t = *theme_;
    const int n = game_.size;
    canvas_.setPenColor(t.outline);
    canvas_.setBrushColor(t.board);
    // Fills the whole panel, so whatever was drawn before is covered; the grid has to be the first
    // layer.
    canvas_.Rectangle(0, 0, width_, height_);
    canvas_.setPenWidth(1);
    canvas_.setFontName(kCoordinateFont);
    canvas_.setFontColor(t.label);
    if (g_.labelPoints > 0)
        canvas_.setFontSize(g_.labelPoints);
    else
        canvas_.setFontHeight(g_.labelPixels);
    // Labels centred on their lines, and in the band between the panel's edge and the
    // stones of the edge lines.
    const int before = g_.stoneFirst(0), after = g_.stoneLast(n - 1);
    const int end = g_.side - 1;
    canvas_.setPenColor(t.grid);
    for (int i = 1; i <= n; ++i) {
        // Row numbers can run from the bottom, in which case the top row of a 19-line board is 19.
        // The letters run from the left either way.
        const QString number = QString::number(rowsFromBottom_ ? n + 1 - i : i);
        const int h = canvas_.TextHeight(number);
        const int rowY = g_.at(i - 1) - h / 2;
        const int nw = canvas_.TextWidth(number);
        // The 1 keeps the label off the outline's pixel. If the edge stones begin at pixel 13 and
        // the figures are 7 wide, they start at 1 + (13 - 1 - 7) / 2 = 3.
        canvas_.TextOut(1 + (before - 1 - nw) / 2, rowY, number);
        canvas_.TextOut(after + (end - after - nw) / 2, rowY, number);
        const QString letter = ColumnLetter(i - 1);
        const int lw = canvas_.TextWidth(letter);
        const int columnX = g_.at(i - 1) - lw / 2;
        canvas_.TextOut(columnX, 1 + (before - 1 - h) / 2, letter);
        canvas_.TextOut(columnX, after + (end - after - h) / 2, letter);
        const int line = g_.at(i - 1);
        canvas_.MoveTo(line, g_.at(0));
        canvas_.LineTo(line, g_.at(n - 1));
        canvas_.MoveTo(g_.at(0), line);
        canvas_.LineTo(g_.at(n - 1), line);
    }
    const std::vector<int> stars = StarLines(n);
    // On 9 lines a == b gives 3-3, 5-5 and 7-7, and a + b == 10 adds 3-7 and 7-3, five points in
    // all; 19 lines take all nine pairs.
    for (int b : stars)
        for (int a : stars)
            // 9 and 13 lines: the corners' points and the centre, not the sides'.
            if (n == 19 || (a == b) || (a + b == n + 1)) DrawStarPoint(a, b);
}

void BoardPainter::DrawStarPoint(int a, int b) {
    canvas_.setPenColor(theme_->star);
    canvas_.setBrushColor(theme_->star);
    const int r = g_.starRadius(), cx = g_.at(a - 1), cy = g_.at(b - 1);
    canvas_.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// At the end of the line the game already knows its last move. At an earlier step each point's
// history is searched from its newest action back, stopping at the first one older than the step,
// so the actions must be in step order. An action that removed a stone does not count. When no
// stone was placed at the step the result is (-1, -1), which matches no point, and no dot is
// drawn.
Point BoardPainter::shownMove(const GO& game) {
    if (game.step == game.lastStep) return Point{game.lastX, game.lastY};
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y) {
            const std::deque<Action>& h = game.history[x][y];
            for (auto it = h.rbegin(); it != h.rend() && it->step >= game.step; ++it)
                if (it->step == game.step && it->removed == 0) return Point{x, y};
        }
    return Point{-1, -1};
}

void BoardPainter::drawDisc(int x, int y, Stone s, bool dimmed) {
    const BoardTheme& t = *theme_;
    const QColor kDimmedBlack(0x707070), kDimmedWhite(0xC8C8C8);
    const int l = g_.stoneFirst(x), top = g_.stoneFirst(y);
    const int r = g_.stoneLast(x), b = g_.stoneLast(y);
    // A dimmed stone has the same greys in each theme and is never shaded.
    if (dimmed) {
        canvas_.setPenColor(Qt::black);
        canvas_.setBrushColor(s == Black ? kDimmedBlack : kDimmedWhite);
        canvas_.Ellipse(l, top, r, b);
        return;
    }
    canvas_.setPenColor(s == Black ? t.blackPen : t.whitePen);
    canvas_.setBrushColor(s == Black ? t.blackStone : t.whiteStone);
    if (t.shadedStones)
        canvas_.ShadedEllipse(l, top, r, b);
    else
        canvas_.Ellipse(l, top, r, b);
}

void BoardPainter::DrawStone(int x, int y) {
    const Stone s = game_.board[x][y];
    if (s == Empty) return;
    // A point with an owner shows that owner's square alone, without the stone that stands there.
    if (territory_ && (*territory_)[x][y] != Empty) return;
    drawDisc(x, y, s, false);
    if (x == shown_.x && y == shown_.y) {
        // A dot of the stone's contrasting colour, growing with the stone, well inside it.
        const QColor ink = s == Black ? theme_->numberOnBlack : theme_->numberOnWhite;
        canvas_.setPenColor(ink);
        canvas_.setBrushColor(ink);
        const int r = lastMoveRadius(g_.cell), cx = g_.at(x), cy = g_.at(y);
        canvas_.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    }
}

void BoardPainter::DrawNumbers() {
    const BoardTheme& t = *theme_;
    const int n = game_.size;
    const int c = g_.cell;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Action* placed = NewestPlacement(game_.history[x][y]);
            if (!placed) continue;
            // On an empty point black is false, so the figures take the white stone's colours, and
            // they keep their box even in a shaded theme.
            const bool black = game_.board[x][y] == Black;
            // On a shaded stone the figures stand on its light and shadow, not in a box.
            canvas_.setTextOpaque(!(t.shadedStones && game_.board[x][y] != Empty));
            canvas_.setBrushColor(black ? t.blackStone : t.whiteStone);
            canvas_.setFontName(kCoordinateFont);
            canvas_.setFontColor(black ? t.numberOnBlack : t.numberOnWhite);
            const QString s = QString::number(placed->step);
            // Half a cell, narrowed until the figures fit inside the stone, but never
            // below the smallest text that reads.
            int height = std::max(kSmallestText, int(c * 0.5));
            canvas_.setFontHeight(height);
            // With a cell of 20 the figures start 10 pixels high and shrink a pixel at a time
            // until they are at most 16 wide, or 8 high.
            while (height > kSmallestText && canvas_.TextWidth(s) > c - 4)
                canvas_.setFontHeight(--height);
            const int h = canvas_.TextHeight(s);
            const int w = canvas_.TextWidth(s);
            canvas_.TextOut(int(g_.at(x) - w * 0.5), int(g_.at(y) - h * 0.5), s);
        }
    // The labels in DrawMarkup count on opaque text to hide the grid lines behind them.
    canvas_.setTextOpaque(true);
}

void BoardPainter::DrawMarkup(const SgfMarkup& markup) {
    const int n = game_.size;
    const int c = g_.cell;
    const QColor board = theme_->board;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Stone s = game_.board[x][y];
            // The grey disc is painted over the stone already there, so it also hides a last-move
            // dot or move number on it.
            if (markup.dimmed[x][y] && s != Empty) drawDisc(x, y, s, true);
            const SgfMarkup::Shape shape = markup.shape[x][y];
            if (shape == SgfMarkup::None) continue;
            // Marks stand out against what is under them.
            const QColor ink = markInk(s);
            const QColor under = s == Black ? Qt::black : s == White ? Qt::white : board;
            const int cx = g_.at(x), cy = g_.at(y), r = std::max(2, c / 4);
            canvas_.setPenColor(ink);
            canvas_.setPenWidth(2);
            switch (shape) {
                case SgfMarkup::Triangle:
                    canvas_.MoveTo(cx, cy - r);
                    canvas_.LineTo(cx + r, cy + r * 3 / 4);
                    canvas_.LineTo(cx - r, cy + r * 3 / 4);
                    canvas_.LineTo(cx, cy - r);
                    break;
                case SgfMarkup::Square:
                    canvas_.MoveTo(cx - r, cy - r);
                    canvas_.LineTo(cx + r, cy - r);
                    canvas_.LineTo(cx + r, cy + r);
                    canvas_.LineTo(cx - r, cy + r);
                    canvas_.LineTo(cx - r, cy - r);
                    break;
                case SgfMarkup::Circle:
                    canvas_.setBrushColor(under);
                    canvas_.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
                    break;
                case SgfMarkup::Cross:
                    canvas_.MoveTo(cx - r, cy - r);
                    canvas_.LineTo(cx + r + 1, cy + r + 1);
                    canvas_.MoveTo(cx + r, cy - r);
                    canvas_.LineTo(cx - r - 1, cy + r + 1);
                    break;
                case SgfMarkup::Selected:
                    canvas_.setBrushColor(ink);
                    canvas_.Rectangle(cx - r / 2, cy - r / 2, cx + r / 2 + 1, cy + r / 2 + 1);
                    break;
                case SgfMarkup::None:
                    break;
            }
            // A dimmed stone at a later point is drawn with this pen and would otherwise get a rim
            // two pixels wide.
            canvas_.setPenWidth(1);
        }
    // Lines and arrows from point centre to point centre, an arrow's head two strokes at
    // its end.
    canvas_.setPenColor(theme_->mark);
    canvas_.setPenWidth(std::max(2, c / 12));
    // Both lists take the same path, and the pointer tells them apart: only segments from arrows
    // get a head.
    for (const auto* segments : {&markup.lines, &markup.arrows})
        for (const SgfMarkup::Segment& s : *segments) {
            if (std::max({s.x0, s.y0, s.x1, s.y1}) >= n) continue;
            const double x0 = g_.at(s.x0), y0 = g_.at(s.y0), x1 = g_.at(s.x1), y1 = g_.at(s.y1);
            // A segment of no length has no direction, and the division by length below would
            // fail.
            if (x0 == x1 && y0 == y1) continue;
            canvas_.MoveTo(int(x0), int(y0));
            canvas_.LineTo(int(x1), int(y1));
            if (segments != &markup.arrows) continue;
            const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
            const double ux = dx / length, uy = dy / length, head = c * 0.35;
            for (const double side : {1.0, -1.0}) {
                canvas_.MoveTo(int(x1), int(y1));
                // Each stroke runs from the tip back by head along the arrow and out by 0.6 of
                // head to one side. For an arrow pointing right and a cell of 20, head is 7, so
                // the strokes end 7 pixels behind the tip, 4.2 above and 4.2 below it.
                canvas_.LineTo(int(x1 - head * (ux - side * uy * 0.6)),
                               int(y1 - head * (uy + side * ux * 0.6)));
            }
        }
    canvas_.setPenWidth(1);
    for (const SgfMarkup::Label& label : markup.labels) {
        if (label.x >= n || label.y >= n) continue;
        const Stone s = game_.board[label.x][label.y];
        // The label's ground matches what is under it, so the text covers the crossing grid lines
        // without showing a patch.
        canvas_.setBrushColor(s == Black ? theme_->blackStone : s == White ? theme_->whiteStone : board);
        canvas_.setFontName(kCoordinateFont);
        canvas_.setFontColor(s == Empty ? theme_->labelText : markInk(s));
        canvas_.setFontHeight(std::max(kSmallestText, int(c * 0.5)));
        const QString text = QString::fromStdString(label.text);
        const int h = canvas_.TextHeight(text);
        const int w = canvas_.TextWidth(text);
        canvas_.TextOut(int(g_.at(label.x) - w * 0.5), int(g_.at(label.y) - h * 0.5), text);
    }
}

// drawBoard does not call this. It has to be drawn afterwards, or the grid's fill would cover it.
// The dot is half a cell wide, 10 pixels for a cell of 20.
void BoardPainter::DrawHint(int x, int y) {
    const int d = g_.cell;
    canvas_.setPenColor(kHintColor);
    canvas_.setBrushColor(kHintColor);
    canvas_.Ellipse(int(g_.at(x) - 0.25 * d), int(g_.at(y) - 0.25 * d),
                    int(g_.at(x) + 0.25 * d) + 1, int(g_.at(y) + 0.25 * d) + 1);
}

void BoardPainter::DrawMoveNote(int x, int y, const QString& note) {
    const int c = g_.cell;
    canvas_.setFontName(kCoordinateFont);
    canvas_.setFontColor(note.contains(QLatin1Char('?')) && !note.contains(QLatin1Char('!')) ? Qt::red
                                                                                           : Qt::blue);
    canvas_.setFontHeight(std::max(8, int(c * 0.45)));
    canvas_.setTextOpaque(false);
    // Starts up and to the right of the point, 9 pixels across and 15 up for a cell of 20, which
    // leaves the middle of the stone free.
    canvas_.TextOut(int(g_.at(x) + c * 0.45), int(g_.at(y) - c * 0.75), note);
    canvas_.setTextOpaque(true);
}

void BoardPainter::drawBoard(bool numbers, const SgfMarkup* markup) {
    DrawGrid();
    for (int x = 0; x < game_.size; ++x)
        for (int y = 0; y < game_.size; ++y) DrawStone(x, y);
    if (numbers) DrawNumbers();
    if (markup && !markup->empty) DrawMarkup(*markup);
    // The rings come before the territory's squares but stay visible around them: with a cell of
    // 20 a ring's radius is 8, while a square reaches 5 to each side and about 7 at its corners.
    if (doubtful_) DrawDoubtful(*doubtful_);
    if (territory_) DrawTerritory(*territory_);
}

void BoardPainter::DrawDoubtful(const std::vector<Point>& points) {
    const int r = std::max(3, int(g_.cell * 0.4));
    canvas_.setPenColor(theme_->mark);
    canvas_.setPenWidth(std::max(2, g_.cell / 12));
    for (const Point& p : points) {
        if (p.x >= game_.size || p.y >= game_.size) continue;
        // A ring on the point, over the count's fill or the empty board.
        const Stone s = territory_ ? Empty : game_.board[p.x][p.y];
        // The ring is a filled ellipse, so its inside is given the colour of what it covers. While
        // territory is set that is the bare board, and the owner's square is painted into it
        // afterwards.
        canvas_.setBrushColor(s == Black ? theme_->blackStone : s == White ? theme_->whiteStone : theme_->board);
        const int cx = g_.at(p.x), cy = g_.at(p.y);
        canvas_.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    }
    // DrawTerritory comes next and sets no pen width of its own.
    canvas_.setPenWidth(1);
}

QColor BoardPainter::markInk(Stone under) const {
    return under == Black ? theme_->numberOnBlack : under == White ? theme_->numberOnWhite : theme_->mark;
}

// A cell of 20 gives 3; the dot never shrinks below a radius of 1, however small the cell.
int BoardPainter::lastMoveRadius(int cell) { return std::max(1, int(cell * 0.16)); }

int BoardPainter::territoryRadius(int cell) { return std::max(3, cell / 4); }

// Small squares in the owner's stone colours; a point owned by nobody is left as it is. Since
// DrawStone leaves out the stones on owned points, the same territory must be set before drawBoard
// starts.
void BoardPainter::DrawTerritory(const StoneBoard& owner) {
    const BoardTheme& t = *theme_;
    const int r = territoryRadius(g_.cell);
    for (int x = 0; x < game_.size; ++x)
        for (int y = 0; y < game_.size; ++y) {
            const Stone s = owner[x][y];
            if (s == Empty) continue;
            canvas_.setPenColor(s == Black ? t.blackPen : t.whitePen);
            canvas_.setBrushColor(s == Black ? t.blackStone : t.whiteStone);
            const int cx = g_.at(x), cy = g_.at(y);
            canvas_.Rectangle(cx - r, cy - r, cx + r + 1, cy + r + 1);
        }
}
