// The board as a widget of its own, on a model, without the window.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/PaintBox.h"

namespace {

// Takes the clicks it is told to, and says which it saw.
struct Taker : BoardClickTaker {
    std::string name;
    bool takes = false;
    std::vector<std::string>* seen;
    Taker(std::string n, std::vector<std::string>* s) : name(std::move(n)), seen(s) {}
    bool takeBoardClick(const BoardClick& click) override {
        seen->push_back(name + (click.kind == BoardClick::Kind::Press ? " press" : " release") +
                        (click.point ? "" : " off"));
        return takes;
    }
};

// A 9-line game on a board in a shown window, 400 pixels square.
struct BoardOnModel : ::testing::Test {
    GameModel model;
    QMainWindow window;
    BoardWidget* board = nullptr;

    void SetUp() override {
        model.setTimeSource([] { return 0; });
        board = new BoardWidget(model, &window);
        window.setCentralWidget(board->area);
        window.resize(400, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        model.newGame(9, 0, Komi{}, "2027-01-03");
    }
    QPoint pixelOf(const char* name) const {
        const Point p = pointAt(name);
        const BoardGeometry g = BoardGeometryFor(board->panel->width(), 9);
        return QPoint(g.at(p.x), g.at(p.y));
    }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(board->box, button, {}, pixelOf(name));
    }
};

}  // namespace

// The panel squares itself in its room, to the side the game's size gives its cells; a
// new game of more lines has smaller cells in the same room.
TEST_F(BoardOnModel, SquaresItselfToTheGamesCells) {
    const auto fits = [&](int lines) {
        const BoardGeometry g = BoardGeometryFor(board->panel->width(), lines);
        EXPECT_EQ(board->panel->width(), board->panel->height()) << lines;
        EXPECT_EQ(board->panel->width(), g.side) << lines;
        EXPECT_EQ(board->cellSize(), g.cell) << lines;
        EXPECT_LE(board->panel->width(), board->area->width()) << lines;
    };
    fits(9);
    const int nine = board->cellSize();
    model.newGame(19, 0, Komi{}, "2027-01-03");
    fits(19);
    EXPECT_LT(board->cellSize(), nine);
}

// A click goes to the takers first, first first, and stops at the one that takes it; what
// none takes is a point clicked. A release is the takers' alone, and a click off the
// board is no point.
TEST_F(BoardOnModel, ClicksGoToTheTakersInTheirOrderThenToPlay) {
    std::vector<std::string> seen;
    Taker first("first", &seen), second("second", &seen);
    board->setClickTakers({&first, &second});
    QSignalSpy clicked(board, &BoardWidget::pointClicked);

    click("C3", Qt::RightButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"first press", "second press", "first release",
                                              "second release"}));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toPoint(), QPoint(pointAt("C3").x, pointAt("C3").y));
    EXPECT_EQ(clicked[0][1].value<Qt::MouseButton>(), Qt::RightButton);

    seen.clear();
    second.takes = true;
    click("D4");
    EXPECT_EQ(seen, (std::vector<std::string>{"first press", "second press", "first release",
                                              "second release"}));
    EXPECT_EQ(clicked.size(), 1);  // taken: no point clicked

    seen.clear();
    first.takes = true;
    QTest::mouseClick(board->box, Qt::LeftButton, {}, QPoint(board->panel->width() - 1, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"first press off", "first release off"}));
}

// An engine's hint holds until the game moves on; a name typed is no move.
TEST_F(BoardOnModel, HintHoldsUntilTheGameMovesOn) {
    board->showHint(QPoint(4, 4));
    model.setName(Black, "Ann");
    EXPECT_EQ(board->hint(), QPoint(4, 4));
    ASSERT_TRUE(model.clickPoint(2, 2));
    EXPECT_EQ(board->hint(), QPoint(-1, -1));
}

// A count's territory is shown from the count until the game goes on.
TEST_F(BoardOnModel, CountsTerritoryUntilPlayGoesOn) {
    ASSERT_TRUE(model.clickPoint(2, 2));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(model.end());  // Pause, Kill, Fill, the count
    ASSERT_TRUE(model.count());
    ASSERT_TRUE(board->countTerritory());
    EXPECT_EQ(*board->countTerritory(), model.count()->owner);
    EXPECT_EQ((*board->countTerritory())[8][8], Black);  // all of it Black's
    ASSERT_TRUE(model.continueFromHere());
    EXPECT_FALSE(board->countTerritory());
}
