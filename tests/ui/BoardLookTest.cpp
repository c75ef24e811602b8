// What the board shows a player: labels never under a stone on any size and in any
// window, no move from a click in the labels' margin, the shown step's move marked,
// numbers that fit their stones, and every theme drawn whole at ratios 1 and 2.
#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/board/BoardLook.h"
#include "ui/board/BoardView.h"
#include "tests/ui/UiTestSupport.h"

namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom excluded
};

// The box of a call "Name(a, b, c, d)" or, for TextOut, its position and text.
bool parseCall(const std::string& call, const char* name, int v[4], QString* text = nullptr) {
    const std::string prefix = std::string(name) + "(";
    if (call.rfind(prefix, 0) != 0) return false;
    static const QRegularExpression numbers(QStringLiteral("^(-?\\d+), (-?\\d+)(?:, (-?\\d+), (-?\\d+))?"));
    const QString args = QString::fromStdString(call.substr(prefix.size()));
    const auto m = numbers.match(args);
    if (!m.hasMatch()) return false;
    for (int i = 0; i < 4; ++i) v[i] = m.captured(i + 1).toInt();
    if (text) {
        const qsizetype q = args.indexOf(QLatin1Char('"'));
        *text = args.mid(q + 1, args.lastIndexOf(QLatin1Char('"')) - q - 1);
    }
    return true;
}

QFontMetrics metricsOf(const CanvasCall& c) {
    QFont f(QString::fromStdString(c.fontName));
    f.setPixelSize(c.fontHeight ? c.fontHeight : Canvas::pointsToPixels(c.fontSize));
    f.setStyleHint(QFont::TypeWriter);
    return QFontMetrics(f);
}

// True when the disc inscribed in `stone` reaches into `label`.
bool discMeets(const Box& stone, const Box& label) {
    const double cx = (stone.left + stone.right) / 2.0, cy = (stone.top + stone.bottom) / 2.0;
    const double r = (stone.right - stone.left) / 2.0;
    const double nx = std::clamp(cx, double(label.left), double(label.right));
    const double ny = std::clamp(cy, double(label.top), double(label.bottom));
    return std::hypot(nx - cx, ny - cy) < r;
}

// A board of `lines` lines with a stone on every point of the edge lines.
void fillEdges(GO& g, int lines) {
    g.NewGame(lines, 0);
    for (int i = 0; i < lines; ++i)
        for (Point p : {Point{i, 0}, Point{i, lines - 1}, Point{0, i}, Point{lines - 1, i}})
            g.board[p.x][p.y] = (p.x + p.y) % 2 ? White : Black;
}

std::vector<CanvasCall> drawn(const GO& g, const BoardGeometry& geometry, bool numbers = false) {
    QImage image(geometry.side, geometry.side, QImage::Format_RGB32);
    Canvas canvas;
    std::vector<CanvasCall> log;
    canvas.setLog(&log);
    canvas.begin(&image);
    BoardPainter(g, canvas, geometry.side, geometry.side, geometry).drawBoard(numbers);
    canvas.end();
    return log;
}

}  // namespace

// On every size and in windows from small to large, no stone's disc meets a label's box;
// each label lies inside the panel, centred on its line; the geometry is the same again
// for the panel it narrowed to.
TEST(BoardGeometryTable, LabelsKeepClearOfStones) {
    for (int lines : {3, 5, 7, 9, 11, 13, 15, 17, 19}) {
        for (int width : {120, 200, 333, 480, 550, 700, 1024, 1600}) {
            const BoardGeometry g = BoardGeometryFor(width, lines);
            const std::string where = std::to_string(lines) + " lines in " + std::to_string(width);
            ASSERT_GT(g.cell, 0) << where;
            EXPECT_LE(g.side, width) << where;
            EXPECT_EQ(g.side, 2 * g.margin + (lines - 1) * g.cell) << where;
            EXPECT_GE(g.margin, g.cell) << where;
            const BoardGeometry again = BoardGeometryFor(g.side, lines);
            EXPECT_EQ(again.cell, g.cell) << where;
            EXPECT_EQ(again.margin, g.margin) << where;

            GO game(19, 0);
            fillEdges(game, lines);
            std::vector<Box> stones, labels;
            int v[4];
            for (const CanvasCall& c : drawn(game, g)) {
                QString text;
                if (parseCall(c.call, "Ellipse", v) && v[2] - v[0] > 2 * g.starRadius() + 1) {
                    stones.push_back({v[0], v[1], v[2], v[3]});
                } else if (parseCall(c.call, "TextOut", v, &text)) {
                    const QFontMetrics m = metricsOf(c);
                    const Box b{v[0], v[1], v[0] + m.horizontalAdvance(text), v[1] + m.height()};
                    labels.push_back(b);
                    EXPECT_GE(b.left, 1) << where << " " << c.call;
                    EXPECT_GE(b.top, 1) << where << " " << c.call;
                    EXPECT_LE(b.right, g.side - 1) << where << " " << c.call;
                    EXPECT_LE(b.bottom, g.side - 1) << where << " " << c.call;
                    // Centred on its line across, whichever of the four sides it is on.
                    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
                    bool onLine = false;
                    for (int i = 0; i < lines; ++i)
                        onLine |= std::abs(cx - g.at(i)) <= 1 || std::abs(cy - g.at(i)) <= 1;
                    EXPECT_TRUE(onLine) << where << " " << c.call;
                }
            }
            ASSERT_EQ(int(stones.size()), lines == 1 ? 1 : 4 * (lines - 1)) << where;
            ASSERT_EQ(int(labels.size()), 4 * lines) << where;
            for (const Box& s : stones)
                for (const Box& l : labels)
                    ASSERT_FALSE(discMeets(s, l))
                        << where << ": stone (" << s.left << ", " << s.top << ", " << s.right
                        << ", " << s.bottom << ") meets label (" << l.left << ", " << l.top
                        << ", " << l.right << ", " << l.bottom << ")";
        }
    }
}

// Numbers follow the cell: half of it, narrowed until they fit inside the stone, centred
// on the point, and never below 8 pixels. Three-digit numbers were 6 px tall at 19 lines
// in an 800 x 600 window, and stayed small on a large board.
TEST(BoardNumbers, SizedFromTheCellWithAFloor) {
    for (int width : {300, 500, 700, 1400}) {
        GO game(19, 0);
        const int steps[] = {7, 42, 123, 361};
        for (int i = 0; i < 4; ++i) {
            game.board[i][3] = i % 2 ? White : Black;
            game.history[i][3].push_back(Action{steps[i], 0});
        }
        game.HistoryRewritten();
        const BoardGeometry g = BoardGeometryFor(width, 19);
        int heightOf[4] = {};
        int v[4];
        for (const CanvasCall& c : drawn(game, g, true)) {
            QString text;
            // Numbers stand in the stone's colour, labels on the board's.
            if (!parseCall(c.call, "TextOut", v, &text) || c.brush == kBoardColor) continue;
            const int i = int(std::find(std::begin(steps), std::end(steps), text.toInt()) - steps);
            ASSERT_LT(i, 4) << c.call;
            heightOf[i] = c.fontHeight;
            const QFontMetrics m = metricsOf(c);
            EXPECT_GE(c.fontHeight, 8) << width << " " << c.call;
            EXPECT_LE(c.fontHeight, std::max(8, g.cell / 2)) << width << " " << c.call;
            // Above the floor a number fits its stone.
            if (c.fontHeight > 8) {
                EXPECT_LE(m.horizontalAdvance(text), g.cell - 4) << width << " " << c.call;
            }
            EXPECT_NEAR(v[0] + m.horizontalAdvance(text) / 2.0, g.at(i), 1) << c.call;
        }
        EXPECT_EQ(heightOf[0], heightOf[1]) << width;
        EXPECT_LE(heightOf[2], heightOf[1]) << width;
        EXPECT_EQ(heightOf[2], heightOf[3]) << width;
        // On a large board three digits grow with the cell: a third of it or more.
        if (g.cell >= 35) {
            EXPECT_GE(heightOf[2], g.cell / 3) << width;
        }
    }
}

class BoardLookForm : public ShownForm {
protected:
    // The centre of the last move's dot, or (-1, -1) when none is drawn: the one disc
    // of its size, inside the stone it marks.
    QPoint markerCentre() {
        std::vector<CanvasCall> log;
        form->board->canvas().setLog(&log);
        form->board->redraw();
        form->board->canvas().setLog(nullptr);
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        const int r = BoardPainter::lastMoveRadius(g.cell);
        for (const CanvasCall& c : log) {
            int v[4];
            if (parseCall(c.call, "Ellipse", v) && v[2] - v[0] == 2 * r + 1)
                return QPoint(v[0] + r, v[1] + r);
        }
        return QPoint(-1, -1);
    }
    QPoint centreOf(const std::string& name) {
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        const QPoint p = pointOf(name);
        return QPoint(g.at(p.x()), g.at(p.y()));
    }
};

// A click on a label, or anywhere more than half a cell outside the grid, plays nothing
// and takes the focus to the board (the help's "click the board" gets the keys back).
TEST_F(BoardLookForm, MarginClickPlaysNothingAndFocusesTheBoard) {
    const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), 19);
    const QStringList before = form->logLines();
    for (QPoint at : {QPoint(8, g.at(0)), QPoint(g.at(2), 6), QPoint(g.side - 8, g.at(18)),
                      QPoint(g.at(18), g.side - 6), QPoint(g.at(0) - g.cell / 2 - 1, g.at(0))}) {
        form->blackNameEdit->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->blackNameEdit->hasFocus());
        QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, at);
        EXPECT_EQ(form->game.step, 0) << at.x() << ", " << at.y();
        EXPECT_TRUE(form->boardBox->hasFocus()) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(form->logLines(), before);
    // Half a cell out is still the edge point.
    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, QPoint(g.at(0) - g.cell / 2 + 1, g.at(0)));
    EXPECT_EQ(form->game.board[0][0], Black);
}

// Stepping back marks the move of the shown step, not the last move of the game; a pass
// step marks nothing.
TEST_F(BoardLookForm, MarkerOnTheShownStepsMove) {
    click("A1");
    click("B2");
    click("C3");
    EXPECT_EQ(markerCentre(), centreOf("C3"));
    form->actionStepBack->trigger();
    EXPECT_EQ(markerCentre(), centreOf("B2"));
    form->actionStepBack->trigger();
    EXPECT_EQ(markerCentre(), centreOf("A1"));
    form->actionStepForward->trigger();
    form->actionStepForward->trigger();
    form->actionPass->trigger();
    click("D4");
    form->actionStepBack->trigger();  // step 4, the pass
    EXPECT_EQ(markerCentre(), QPoint(-1, -1));
    form->actionStepBack->trigger();
    EXPECT_EQ(markerCentre(), centreOf("C3"));
}

// Each theme draws every element in its own colours: board, grid, label, star point,
// both stones, the marker and the territory marks, at a ratio of 1 and of 2, where the
// picture has twice the pixels and a grid line is two pixels wide.
TEST_F(BoardLookForm, EveryThemeDrawsEveryElementAtRatiosOneAndTwo) {
    newGame(9);
    click("C3");  // Black on the star point's line
    click("E5");
    click("A9");
    StoneBoard owner{};
    owner[8][0] = White;  // J1, a marked point of White's
    form->board->setCountTerritory(owner);
    form->boardLook->actionTerritoryMarks->setChecked(true);
    const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), 9);
    const int c = g.cell;
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        form->boardLook->setTheme(id, false);
        const BoardTheme& t = form->boardLook->theme();
        for (qreal ratio : {1.0, 2.0}) {
            QImage image((QSizeF(form->boardPanel->size()) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            form->board->render(image);
            auto at = [&](double x, double y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
            const std::string what = std::string(t.key) + " at " + std::to_string(int(ratio));
            EXPECT_EQ(at(g.at(6) + c / 3, g.at(6) + c / 3), t.board) << what;
            EXPECT_EQ(at(g.at(6), g.at(6) + c / 3), t.grid) << what << " grid";
            if (ratio == 2) {
                EXPECT_EQ(image.pixelColor(2 * g.at(6) + 1, 2 * (g.at(6) + c / 3)), t.grid)
                    << what;
            }
            EXPECT_EQ(at(g.at(6), g.at(6)), t.star) << what << " star G7";
            // Stones: the disc's colour off its centre (shaded stones vary, but stay dark
            // and light).
            const QColor black = at(g.at(2) + c / 5, g.at(2) + c / 5);
            const QColor white = at(g.at(4) + c / 5, g.at(4) + c / 5);
            EXPECT_LT(black.lightness(), 80) << what;
            EXPECT_GT(white.lightness(), 170) << what;
            if (!t.shadedStones) {
                EXPECT_EQ(black, t.blackStone) << what;
                EXPECT_EQ(white, t.whiteStone) << what;
            }
            // The last move's dot on A9, a black stone: the stone's contrasting colour at
            // its centre, the stone itself between the dot and the stone's edge.
            EXPECT_EQ(at(g.at(0), g.at(8)), t.numberOnBlack) << what;
            const int dot = BoardPainter::lastMoveRadius(c);
            EXPECT_LT(at(g.at(0) + (dot + c / 2) / 2, g.at(8)).lightness(), 80) << what;
            // The territory mark on J1: the owner's stone colour at its centre, the board
            // a little further out, where a stone would have been.
            EXPECT_EQ(at(g.at(8) + 1, g.at(0) + 1), t.whiteStone) << what;
            EXPECT_EQ(at(g.at(8) + c / 3, g.at(0) + c / 3), t.board) << what;
            // A label: some pixel of the box around "A" at the top in the label colour's
            // neighbourhood (the text is antialiased).
            bool labelInk = false;
            for (int y = 1; y < g.stoneFirst(0); ++y)
                for (int x = g.at(0) - c / 4; x < g.at(0) + c / 4; ++x) {
                    const QColor p = at(x, y);
                    labelInk |= std::abs(p.red() - t.label.red()) < 40 &&
                                std::abs(p.green() - t.label.green()) < 40 &&
                                std::abs(p.blue() - t.label.blue()) < 40;
                }
            EXPECT_TRUE(labelInk) << what << " label";
        }
    }
    form->boardLook->actionTerritoryMarks->setChecked(false);
    form->boardLook->setTheme(0, false);
}

// View > Board chooses at once and is remembered by the next window; Classic first.
TEST_F(BoardLookForm, ThemeChosenAtOnceAndRemembered) {
    EXPECT_EQ(form->boardLook->theme().id, BoardTheme::Classic);
    EXPECT_TRUE(form->viewMenu->actions().contains(form->boardLook->boardMenu->menuAction()));
    form->boardLook->themeItems[BoardTheme::Wood]->trigger();
    EXPECT_EQ(form->boardImage->picture.pixelColor(100, 300), boardTheme(BoardTheme::Wood).board);
    {
        MainWindow next;
        EXPECT_EQ(next.boardLook->theme().id, BoardTheme::Wood);
        EXPECT_TRUE(next.boardLook->themeItems[BoardTheme::Wood]->isChecked());
    }
    form->boardLook->themeItems[BoardTheme::Classic]->trigger();
    MainWindow again;
    EXPECT_EQ(again.boardLook->theme().id, BoardTheme::Classic);
}

// The picture has the paint box's device pixel ratio, so a scaled screen shows it sharp:
// run again on a screen scaled by 2 (ui.board_at_scale_2), where a stone's edge falls on
// a half logical pixel.
TEST_F(BoardLookForm, PictureAtTheScreensRatio) {
    const qreal expected = qEnvironmentVariableIsSet("PEBBLER_EXPECT_RATIO")
                               ? qEnvironmentVariable("PEBBLER_EXPECT_RATIO").toDouble()
                               : 1.0;
    click("A1");
    const QImage& picture = form->boardImage->picture;
    EXPECT_EQ(form->boardBox->devicePixelRatioF(), expected);
    EXPECT_EQ(picture.devicePixelRatio(), expected);
    EXPECT_EQ(picture.size(), (QSizeF(form->boardPanel->size()) * expected).toSize());
    const QImage shown = form->boardBox->grab().toImage();
    EXPECT_EQ(shown.size(), picture.size());
    // The grid line through A1's column is one logical pixel: `expected` device pixels.
    const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), 19);
    const int y = int((g.at(5) + g.cell / 3) * expected);
    int dark = 0;
    for (int x = int((g.at(0) - 3) * expected); x < int((g.at(0) + 3) * expected); ++x)
        dark += picture.pixelColor(x, y).lightness() < 60;
    EXPECT_EQ(dark, int(expected));
}
