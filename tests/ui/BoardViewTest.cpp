// The board picture through the canvas: geometry, calls, colours and a few pixels.
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/board/BoardView.h"
#include "tests/ui/UiTestSupport.h"

namespace {

const CanvasCall* findCall(const std::vector<CanvasCall>& log, const std::string& call) {
    auto it =
        std::find_if(log.begin(), log.end(), [&](const CanvasCall& c) { return c.call == call; });
    return it == log.end() ? nullptr : &*it;
}

int countPrefix(const std::vector<CanvasCall>& log, const std::string& prefix) {
    return int(std::count_if(log.begin(), log.end(),
                             [&](const CanvasCall& c) { return c.call.rfind(prefix, 0) == 0; }));
}

std::vector<CanvasCall> recordRedraw(MainWindow& form) {
    std::vector<CanvasCall> log;
    form.board->canvas().setLog(&log);
    form.board->redraw();
    form.board->canvas().setLog(nullptr);
    return log;
}

const QColor kBoard(206, 234, 255);

}  // namespace

// The geometry rule on a hidden window: the panel's width gives the cell, the panel keeps a
// whole number of cells and margins. Where the labels fit in a margin of one cell it is
// one cell, as the board was first laid out; 13 lines at 480 need more.
TEST(Geometry, CellSizeNarrowingAndStarRadius) {
    struct Case {
        int panel, lines, cell, width, star;
    };
    const Case cases[] = {
        {700, 19, 35, 700, 5}, {710, 19, 35, 700, 5}, {700, 9, 70, 700, 11}, {480, 13, 34, 480, 5}};
    for (const Case& c : cases) {
        MainWindow form;
        recordOf(form).NewGame(c.lines, 0);
        form.boardPanel->resize(c.panel, c.panel);
        form.board->panelResized();
        EXPECT_EQ(form.board->cellSize(), c.cell) << c.panel << "/" << c.lines;
        EXPECT_EQ(form.boardPanel->width(), c.width) << c.panel << "/" << c.lines;
        EXPECT_EQ(form.board->starRadius(), c.star) << c.panel << "/" << c.lines;
    }
}

// A panel is squared to its shorter side, narrowed to whole cells, and squared again, also
// while hidden, where the narrowing brings no resize event: the window's first layout is
// made so, and it once left a shown board 480 x 488.
TEST(Geometry, PanelIsSquaredToItsShorterSide) {
    for (QSize given : {QSize(900, 710), QSize(710, 900), QSize(710, 710)}) {
        MainWindow form;
        form.boardPanel->resize(given);
        form.board->panelResized();
        EXPECT_EQ(form.boardPanel->size(), QSize(700, 700)) << given.width() << "x" << given.height();
        EXPECT_EQ(form.boardBox->size(), form.boardPanel->size());
    }
}

TEST(ColumnLetters, SkipI) {
    EXPECT_EQ(ColumnLetter(0), "A");
    EXPECT_EQ(ColumnLetter(7), "H");
    EXPECT_EQ(ColumnLetter(8), "J");
    EXPECT_EQ(ColumnLetter(18), "T");
}

// Each point owns the cell-sized square from half a cell before its line; positions off
// the board, negative ones and the labels' margin included, give no point.
TEST(PointMapping, Table) {
    struct Case {
        int X;
        bool on;
        int index;
    };
    // The labels' margin, more than half a cell before the first line, is no point's.
    const Case cases[] = {{0, false, 0},   {17, false, 0},  {18, true, 0},   {51, true, 0},
                          {52, true, 1},   {86, true, 1},   {87, true, 2},   {647, true, 18},
                          {681, true, 18}, {682, false, 0}, {700, false, 0}, {-1, false, 0},
                          {-17, false, 0}, {-40, false, 0}};
    for (const Case& c : cases) {
        int x = -5, y = -5;
        EXPECT_EQ(MapPoint(700, 19, c.X, 100, x, y), c.on) << c.X;
        if (c.on) {
            EXPECT_EQ(x, c.index) << c.X;
        }
        EXPECT_EQ(MapPoint(700, 19, 100, c.X, x, y), c.on) << "Y " << c.X;
        if (c.on) {
            EXPECT_EQ(y, c.index) << "Y " << c.X;
        }
    }
    int x, y;
    EXPECT_FALSE(MapPoint(10, 19, 5, 5, x, y));  // a panel too small for one cell
}

class BoardPicture : public ShownForm {};

TEST_F(BoardPicture, ShownBoardIsSevenHundredSquare) {
    EXPECT_EQ(form->boardPanel->width(), 700);
    EXPECT_EQ(form->boardPanel->height(), 700);
    EXPECT_EQ(form->board->cellSize(), 35);
    EXPECT_EQ(form->board->starRadius(), 5);
    EXPECT_EQ(form->boardBox->size(), QSize(700, 700));
}

// Each new game measures the board from the whole room, not from the width the rule left
// for the previous size: going 17 -> 19 -> 17 -> 19 once shrank the board every time.
TEST_F(BoardPicture, BoardSizeChangesKeepTheRoom) {
    struct Case {
        int lines, cell, width;
    };
    for (const Case& c : {Case{17, 38, 686}, Case{19, 35, 700}, Case{17, 38, 686},
                          Case{13, 49, 690}, Case{19, 35, 700}}) {
        newGame(c.lines);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->board->cellSize(), c.cell) << c.lines;
        EXPECT_EQ(form->boardPanel->size(), QSize(c.width, c.width)) << c.lines;
        EXPECT_EQ(form->boardBox->size(), form->boardPanel->size()) << c.lines;
    }
}

// The calls of an A1 stone that is the last move, D4's star point and the label positions.
TEST_F(BoardPicture, DrawsStoneMarkerStarPointAndLabels) {
    click("A1");
    const auto log = recordRedraw(*form);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().call, "Rectangle(0, 0, 700, 700)");
    EXPECT_EQ(log.front().brush, kBoardColor);

    const CanvasCall* stone = findCall(log, "Ellipse(18, 18, 51, 51)");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->brush, Qt::black);
    EXPECT_EQ(stone->pen, Qt::black);
    auto at = std::find_if(log.begin(), log.end(),
                           [](const CanvasCall& c) { return c.call == "Ellipse(18, 18, 51, 51)"; });
    // The last move's dot right after its stone: white on black, a sixth of the cell
    // round the point (35, 35).
    ASSERT_GE(log.end() - at, 2);
    EXPECT_EQ(at[1].call, "Ellipse(30, 30, 41, 41)");
    EXPECT_EQ(at[1].pen, Qt::white);
    EXPECT_EQ(at[1].brush, Qt::white);

    const CanvasCall* star = findCall(log, "Ellipse(135, 135, 145, 145)");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->brush, Qt::black);

    // Where the labels stand is the geometry table's (LabelsKeepClearOfStones).
    for (const char* label : {"\"1\")", "\"A\")", "\"T\")", "\"19\")"}) {
        auto it = std::find_if(log.begin(), log.end(), [&](const CanvasCall& c) {
            return c.call.rfind("TextOut(", 0) == 0 && c.call.find(label) != std::string::npos;
        });
        ASSERT_NE(it, log.end()) << label;
        const CanvasCall* c = &*it;
        EXPECT_EQ(c->fontColor, Qt::blue) << label;
        EXPECT_EQ(c->brush, kBoardColor) << label;
        EXPECT_EQ(c->fontName, "Courier New");
        EXPECT_EQ(c->fontSize, 10) << label;
    }
    EXPECT_EQ(findCall(log, "TextOut(665, 8, \"I\")"), nullptr);
    EXPECT_EQ(countPrefix(log, "TextOut("), 76);
    EXPECT_EQ(countPrefix(log, "MoveTo("), 38);  // the grid's lines alone
}

// The grid's steps in their order: background, then per line its two numbers, its two
// letters, its vertical and its horizontal line; the star points last, D4 K4 Q4 D10 ...
TEST_F(BoardPicture, GridDrawnInOrder) {
    const auto log = recordRedraw(*form);  // an empty board: the grid alone
    ASSERT_EQ(log.size(), 1u + 19 * 8 + 9);
    const std::vector<std::string> first = {"Rectangle(0, 0, 700, 700)", "TextOut(",
                                            "TextOut(",                  "TextOut(",
                                            "TextOut(",                  "MoveTo(35, 35)",
                                            "LineTo(35, 665)",           "MoveTo(35, 35)",
                                            "LineTo(665, 35)",           "TextOut("};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(log[i].call.rfind(first[i], 0), 0u) << i;
    EXPECT_EQ(log[1 + 18 * 8 + 7].call, "LineTo(665, 665)");
    const std::vector<std::string> stars = {
        "Ellipse(135, 135, 145, 145)", "Ellipse(345, 135, 355, 145)",
        "Ellipse(555, 135, 565, 145)", "Ellipse(135, 345, 145, 355)",
        "Ellipse(345, 345, 355, 355)", "Ellipse(555, 345, 565, 355)",
        "Ellipse(135, 555, 145, 565)", "Ellipse(345, 555, 355, 565)",
        "Ellipse(555, 555, 565, 565)"};
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(log[1 + 19 * 8 + i].call, stars[i]) << i;
        EXPECT_EQ(log[1 + 19 * 8 + i].pen, Qt::black) << i;
        EXPECT_EQ(log[1 + 19 * 8 + i].brush, Qt::black) << i;
    }
}

// Star points on 9 (3-3 and the centre), 13 (4-4 and the centre) and 19 lines; the
// coordinate font is 29 - size points where the cell is not much larger than the window
// first gave it.
TEST_F(BoardPicture, StarPointsAndFontPerBoardSize) {
    struct Case {
        int lines, stars, font;
        const char* centre;
    };
    // On 3 lines the cells are so large that the labels grow with them (in pixels).
    for (const Case& c : {Case{19, 9, 10, "K10"}, Case{13, 5, 16, "G7"}, Case{9, 5, 20, "E5"},
                          Case{3, 0, 0, nullptr}}) {
        newGame(c.lines);
        const auto log = recordRedraw(*form);
        EXPECT_EQ(countPrefix(log, "Ellipse("), c.stars) << c.lines;
        if (c.centre) {
            const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), c.lines);
            const QPoint p = pointOf(c.centre);
            const int r = g.starRadius();
            EXPECT_NE(findCall(log, "Ellipse(" + std::to_string(g.at(p.x()) - r) + ", " +
                                        std::to_string(g.at(p.y()) - r) + ", " +
                                        std::to_string(g.at(p.x()) + r) + ", " +
                                        std::to_string(g.at(p.y()) + r) + ")"),
                      nullptr)
                << c.centre;
        }
        auto one = std::find_if(log.begin(), log.end(), [](const CanvasCall& call) {
            return call.call.rfind("TextOut(", 0) == 0 && call.call.find("\"1\")") != std::string::npos;
        });
        ASSERT_NE(one, log.end()) << c.lines;
        EXPECT_EQ(one->fontSize, c.font) << c.lines;
    }
}

// Numbers: white on black for a Black stone, black on white elsewhere (a White stone or a
// point whose stone was captured); handicap stones have none.
TEST_F(BoardPicture, NumbersColoursAndPlacements) {
    newGame(19, 2);  // D4 and Q16 by handicap, Black to move
    click("A2");     // 1 Black
    click("A1");     // 2 White
    click("B1");     // 3 Black takes A1
    form->actionNumbers->trigger();
    const auto log = recordRedraw(*form);
    std::vector<const CanvasCall*> numbers;
    for (const auto& c : log)
        if (c.fontHeight == 17 && c.call.rfind("TextOut(", 0) == 0) numbers.push_back(&c);
    ASSERT_EQ(numbers.size(), 3u);  // none on D4, Q16
    auto number = [&](const std::string& text) -> const CanvasCall* {
        for (auto* c : numbers)
            if (c->call.find("\"" + text + "\"") != std::string::npos) return c;
        return nullptr;
    };
    ASSERT_NE(number("1"), nullptr);
    EXPECT_EQ(number("1")->brush, Qt::black);
    EXPECT_EQ(number("1")->fontColor, Qt::white);
    ASSERT_NE(number("2"), nullptr);  // captured, still numbered
    EXPECT_EQ(number("2")->brush, Qt::white);
    EXPECT_EQ(number("2")->fontColor, Qt::black);
    ASSERT_NE(number("3"), nullptr);
    EXPECT_EQ(number("3")->brush, Qt::black);

    // Drawn over the stones, each centred on its point: "1" on A2, at (35, 70).
    std::ptrdiff_t lastEllipse = -1;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].call.rfind("Ellipse(", 0) == 0) lastEllipse = std::ptrdiff_t(i);
    EXPECT_LT(lastEllipse, numbers.front() - log.data());
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(17);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(QStringLiteral("1")), h = metrics.height();
    EXPECT_EQ(number("1")->call, "TextOut(" + std::to_string(int(35 - w * 0.5)) + ", " +
                                     std::to_string(int(70 - h * 0.5)) + ", \"1\")");
}

// A few pixels of the picture and of the grabbed paint box.
TEST_F(BoardPicture, Pixels) {
    click("A1");
    click("K10");  // White; the marker moves there
    for (const QImage& img : {form->boardImage->picture, form->boardBox->grab().toImage()}) {
        ASSERT_EQ(img.size(), QSize(700, 700));
        EXPECT_EQ(img.pixelColor(100, 300), kBoard);
        EXPECT_EQ(img.pixelColor(30, 40), QColor(Qt::black));    // A1, off its lines
        EXPECT_EQ(img.pixelColor(345, 358), QColor(Qt::white));  // K10's stone
        EXPECT_EQ(img.pixelColor(350, 350), QColor(Qt::black));  // K10's dot, at its centre
        EXPECT_EQ(img.pixelColor(340, 342), QColor(Qt::white));  // no dot beyond it
        EXPECT_EQ(img.pixelColor(35, 35), QColor(Qt::black));    // no dot left on A1
        EXPECT_EQ(img.pixelColor(70, 100), QColor(Qt::black));   // a grid line
    }
}

// Moving the mouse names the point in panel 6; just off the lines the panel keeps its
// text. It names no point before the mouse was over the board (it said "A1"), nor after
// the mouse left it (it kept the last point).
TEST_F(BoardPicture, MouseMoveNamesPoint) {
    EXPECT_EQ(panel(6), "");
    QTest::mouseMove(form->boardBox, QPoint(140, 140));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel(6), "D4");
    form->board->mouseMoved({}, 681, 36);
    EXPECT_EQ(panel(6), "T1");
    form->board->mouseMoved({}, 682, 36);
    EXPECT_EQ(panel(6), "T1");
    form->board->mouseMoved({}, -3, 36);
    EXPECT_EQ(panel(6), "T1");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->boardBox, &leave);
    EXPECT_EQ(panel(6), "");
}

// The same board renders into any image; at ratio 2 it is twice the size, every pixel.
TEST_F(BoardPicture, RendersAtTwiceTheSize) {
    click("A1");
    QImage big(1400, 1400, QImage::Format_RGB32);
    big.setDevicePixelRatio(2.0);
    form->board->render(big);
    EXPECT_EQ(big.pixelColor(60, 80), QColor(Qt::black));
    EXPECT_EQ(big.pixelColor(70, 70), QColor(Qt::white));  // A1's dot at the point
    EXPECT_EQ(big.pixelColor(34, 60), kBoard);              // nothing outside the stone
    EXPECT_EQ(big.pixelColor(200, 600), kBoard);
}
