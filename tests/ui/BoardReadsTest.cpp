// The board reads in every theme and size: the markup's colours against the board and the
// stone under them, lines and arrows from point centre to point centre however wide the
// margin, the last move's dot inside its stone, territory marks larger than star points.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/board/BoardView.h"
#include "tests/ui/UiTestSupport.h"

namespace {

struct Drawing {
    QImage image;
    std::vector<CanvasCall> log;
};

// `game` drawn in `theme` with `markup` (and `territory`, `doubtful`) at `ratio` in a
// panel `width` pixels wide.
Drawing draw(const GO& game, const BoardTheme& theme, const SgfMarkup* markup, int width,
             qreal ratio = 1, const StoneBoard* territory = nullptr,
             const std::vector<Point>* doubtful = nullptr) {
    const BoardGeometry g = BoardGeometryFor(width, game.size);
    Drawing d;
    d.image = QImage(int(g.side * ratio), int(g.side * ratio), QImage::Format_RGB32);
    d.image.setDevicePixelRatio(ratio);
    Canvas canvas;
    canvas.setLog(&d.log);
    canvas.begin(&d.image);
    BoardPainter painter(game, canvas, g.side, g.side, g);
    painter.setTheme(theme);
    painter.setTerritory(territory);
    painter.setDoubtful(doubtful);
    painter.drawBoard(false, markup);
    canvas.end();
    return d;
}

bool boxOf(const std::string& call, const char* name, int v[4]) {
    const std::string prefix = std::string(name) + "(";
    if (call.rfind(prefix, 0) != 0) return false;
    return std::sscanf(call.c_str() + prefix.size(), "%d, %d, %d, %d", &v[0], &v[1], &v[2], &v[3]) >= 2;
}

}  // namespace

// Marks, labels and lines stand at 4.5:1 or better against the board and against the
// stone under them, in every theme. On Dark, labels were drawn black (1.46:1) and marks
// and lines blue (1.67:1).
TEST(BoardMarkup, ReadsInEveryTheme) {
    GO game(9, 0);
    game.board[2][2] = Black;
    game.board[4][4] = White;
    SgfMarkup markup;
    markup.empty = false;
    for (Point p : {Point{2, 2}, Point{4, 4}, Point{6, 6}}) markup.shape[p.x][p.y] = SgfMarkup::Square;
    markup.labels = {{2, 2, "A"}, {4, 4, "B"}, {6, 2, "C"}};
    markup.lines = {{0, 8, 8, 8}};
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        const Drawing d = draw(game, t, &markup, 500);
        int marks = 0, labels = 0, lines = 0;
        // The markup follows the grid and the stones, the last discs drawn.
        std::size_t first = 0;
        for (std::size_t i = 0; i < d.log.size(); ++i)
            if (d.log[i].call.rfind("Ellipse", 0) == 0) first = i + 1;
        for (std::size_t i = first; i < d.log.size(); ++i) {
            const CanvasCall& c = d.log[i];
            int v[4];
            auto under = [&](int x, int y) -> QColor {
                const BoardGeometry g = BoardGeometryFor(500, 9);
                for (int i = 0; i < 9; ++i)
                    for (int j = 0; j < 9; ++j)
                        if (std::abs(g.at(i) - x) <= g.cell / 2 && std::abs(g.at(j) - y) <= g.cell / 2)
                            return game.board[i][j] == Black   ? t.blackStone
                                   : game.board[i][j] == White ? t.whiteStone
                                                               : t.board;
                return t.board;
            };
            const std::string what = std::string(t.key) + " " + c.call;
            if (boxOf(c.call, "LineTo", v)) {
                // The square's sides and the line: pen against what lies under the end.
                const QColor ground = under(v[0], v[1]);
                EXPECT_GE(contrastOf(c.pen, ground), 4.5) << what;
                EXPECT_GE(contrastOf(c.pen, t.board), c.pen == t.mark ? 4.5 : 0) << what;
                ++(v[1] == BoardGeometryFor(500, 9).at(8) ? lines : marks);
            } else if (boxOf(c.call, "TextOut", v) && c.fontName == "Courier New" &&
                       c.call.find("\"A\"") != std::string::npos && c.brush != t.board) {
                EXPECT_GE(contrastOf(c.fontColor, c.brush), 4.5) << what;  // A on Black's stone
                ++labels;
            } else if (boxOf(c.call, "TextOut", v) &&
                       (c.call.find("\"B\"") != std::string::npos ||
                        c.call.find("\"C\"") != std::string::npos) &&
                       c.fontHeight > 0) {
                EXPECT_GE(contrastOf(c.fontColor, c.brush), 4.5) << what;
                if (c.call.find("\"C\"") != std::string::npos) {
                    EXPECT_EQ(c.brush, t.board) << what;
                }
                ++labels;
            }
        }
        EXPECT_GE(marks, 12) << t.key;  // three squares of four sides
        EXPECT_GE(lines, 1) << t.key;
        EXPECT_GE(labels, 3) << t.key;
        // A pixel of the line on the empty board between two points is the mark colour.
        const BoardGeometry g = BoardGeometryFor(500, 9);
        EXPECT_EQ(d.image.pixelColor((g.at(3) + g.at(4)) / 2, g.at(8)), t.mark) << t.key;
        EXPECT_GE(contrastOf(t.mark, t.board), 4.5) << t.key;
        EXPECT_GE(contrastOf(t.labelText, t.board), 4.5) << t.key;
        // The coordinates, and the figures and the last move's dot on each stone.
        EXPECT_GE(contrastOf(t.label, t.board), 4.5) << t.key;
        EXPECT_GE(contrastOf(t.numberOnBlack, t.blackStone), 4.5) << t.key;
        EXPECT_GE(contrastOf(t.numberOnWhite, t.whiteStone), 4.5) << t.key;
    }
}

// Lines and arrows go from point centre to point centre at ratios 1 and 2, also where the
// margin is wider than a cell (they were drawn a cell from the panel's corner, about 6 px
// up and left on 19 lines at scale 2, over the column letters).
TEST(BoardMarkup, LinesAndArrowsFromCentreToCentre) {
    struct Case {
        int lines, width;
    };
    for (const Case& c : {Case{19, 400}, Case{19, 700}, Case{13, 480}, Case{9, 300}, Case{5, 200}}) {
        GO game(c.lines, 0);
        const BoardGeometry g = BoardGeometryFor(c.width, c.lines);
        SgfMarkup markup;
        markup.empty = false;
        const int last = c.lines - 1;
        markup.lines = {{0, 0, last, 0}};      // along row 1, under the letters' band
        markup.arrows = {{0, last, last, 1}};  // a slant ending in a head
        for (qreal ratio : {1.0, 2.0}) {
            const std::string where = std::to_string(c.lines) + " lines in " + std::to_string(c.width) +
                                      " at " + std::to_string(int(ratio));
            const Drawing d = draw(game, boardTheme(BoardTheme::Classic), &markup, c.width, ratio);
            std::vector<std::string> strokes;
            for (const CanvasCall& call : d.log)
                if (call.pen == boardTheme(BoardTheme::Classic).mark &&
                    (call.call.rfind("MoveTo", 0) == 0 || call.call.rfind("LineTo", 0) == 0))
                    strokes.push_back(call.call);
            auto at = [&](int x, int y) {
                return "(" + std::to_string(g.at(x)) + ", " + std::to_string(g.at(y)) + ")";
            };
            ASSERT_GE(strokes.size(), 4u) << where;
            EXPECT_EQ(strokes[0], "MoveTo" + at(0, 0)) << where;
            EXPECT_EQ(strokes[1], "LineTo" + at(last, 0)) << where;
            EXPECT_EQ(strokes[2], "MoveTo" + at(0, last)) << where;
            EXPECT_EQ(strokes[3], "LineTo" + at(last, 1)) << where;
            // On the picture: the line's pixels lie on row 1's line, not above it.
            const int midX = int((g.at(0) + g.at(1)) / 2 * ratio);
            EXPECT_EQ(d.image.pixelColor(midX, int(g.at(0) * ratio)), boardTheme(0).mark) << where;
            EXPECT_EQ(d.image.pixelColor(midX, int((g.at(0) - 4) * ratio)), boardTheme(0).board) << where;
        }
    }
    // The cases include margins wider than a cell.
    EXPECT_GT(BoardGeometryFor(400, 19).margin, BoardGeometryFor(400, 19).cell);
}

// The last move's dot grows with the cell and stays well inside its stone, in the stone's
// contrasting colour: it was a 1-px red square round the point, crossing the row labels at
// the edge.
TEST(BoardLastMove, DotInsideItsStone) {
    for (int width : {160, 300, 500, 700, 1100, 1600}) {
        for (Stone s : {Black, White}) {
            // Black's A1 at the edge by the labels, or White's A2 after Black's T19.
            GO game(19, 0);
            const Point p = s == Black ? Point{0, 0} : Point{0, 1};
            if (s == White) game.PlayAt(18, 18);
            game.PlayAt(p.x, p.y);
            const BoardGeometry g = BoardGeometryFor(width, 19);
            const BoardTheme& t = boardTheme(BoardTheme::Wood);
            const Drawing d = draw(game, t, nullptr, width);
            const int r = BoardPainter::lastMoveRadius(g.cell);
            const std::string box = "Ellipse(" + std::to_string(g.at(p.x) - r) + ", " +
                                    std::to_string(g.at(p.y) - r) + ", " + std::to_string(g.at(p.x) + r + 1) +
                                    ", " + std::to_string(g.at(p.y) + r + 1) + ")";
            const auto dot = std::find_if(d.log.begin(), d.log.end(),
                                          [&](const CanvasCall& c) { return c.call == box; });
            const std::string where = std::to_string(width) + (s == Black ? " black" : " white");
            ASSERT_NE(dot, d.log.end()) << where;
            EXPECT_EQ(dot->brush, s == Black ? t.numberOnBlack : t.numberOnWhite) << where;
            // Inside the stone's disc, with room to spare where the cell is not tiny, and
            // larger on larger cells.
            const int stone = g.stoneLast(0) - g.stoneFirst(0);
            EXPECT_LE(r + 1, stone / 2) << where;
            if (g.cell >= 20) {
                EXPECT_LE(r + 1, stone / 3) << where;
            }
            EXPECT_GE(r, std::max(1, g.cell / 7)) << where;
        }
    }
    EXPECT_GT(BoardPainter::lastMoveRadius(80), BoardPainter::lastMoveRadius(30));
}

// Territory marks are clearly larger than star points and cover the star point they lie
// on, so an unmarked star point in neutral ground does not read as a mark.
TEST(BoardTerritory, MarksLargerThanStarPoints) {
    for (int width : {200, 300, 500, 700, 1400}) {
        const BoardGeometry g = BoardGeometryFor(width, 19);
        const int mark = 2 * BoardPainter::territoryRadius(g.cell) + 1;
        const int star = 2 * g.starRadius();
        EXPECT_GE(mark, star + std::max(3, star / 2)) << width;
        EXPECT_LT(mark, g.cell) << width;
    }
    GO game(19, 0);
    StoneBoard owner{};
    owner[3][3] = Black;  // D4, a star point
    const BoardGeometry g = BoardGeometryFor(700, 19);
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        const Drawing d = draw(game, t, nullptr, 700, 1, &owner);
        const int half = BoardPainter::territoryRadius(g.cell);
        EXPECT_EQ(d.image.pixelColor(g.at(3), g.at(3)), t.blackStone) << t.key;
        EXPECT_EQ(d.image.pixelColor(g.at(3) + half - 1, g.at(3) + half - 1), t.blackStone) << t.key;
        // K4, a star point in nobody's ground, keeps its dot.
        EXPECT_EQ(d.image.pixelColor(g.at(9), g.at(3)), t.star) << t.key;
    }
}

// The count's doubtful points get a ring in the theme's mark colour, over the territory
// mark's ground.
TEST(BoardTerritory, DoubtfulPointsRinged) {
    GO game(9, 0);
    StoneBoard owner{};
    owner[0][2] = White;
    const std::vector<Point> doubtful = {{0, 2}};
    const BoardGeometry g = BoardGeometryFor(500, 9);
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        const Drawing d = draw(game, t, nullptr, 500, 1, &owner, &doubtful);
        const int r = std::max(3, int(g.cell * 0.4));
        // The ring's edge is smoothed: its colour within a few steps of the mark's.
        const QColor ring = d.image.pixelColor(g.at(0) - r, g.at(2));
        EXPECT_LT(std::abs(ring.red() - t.mark.red()) + std::abs(ring.green() - t.mark.green()) +
                      std::abs(ring.blue() - t.mark.blue()),
                  24)
            << t.key;
        EXPECT_EQ(d.image.pixelColor(g.at(0), g.at(2)), t.whiteStone) << t.key;  // the mark inside
    }
}

// The coordinates follow the cell: 10 points on 19 lines in the window's first 700-pixel
// board as always, larger on a larger board (they stayed at 10 points on 1,600 pixels),
// never below 8 pixels on a small one.
TEST(BoardLabels, SizedFromTheCellWithAFloor) {
    EXPECT_EQ(BoardGeometryFor(700, 19).labelPoints, 10);
    const BoardGeometry large = BoardGeometryFor(1600, 19);
    EXPECT_GE(large.labelPixels, large.cell / 3);
    EXPECT_GT(large.labelPixels, 2 * Canvas::pointsToPixels(10) - 4);
    for (int width : {120, 200, 300})
        for (int lines : {9, 13, 19}) EXPECT_GE(BoardGeometryFor(width, lines).labelPixels, 8) << width;
}
