// The status bar and its one writer, on a model, without the window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "model/GameModel.h"
#include "ui/hint/StatusBar.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

namespace {

struct Bar : ::testing::Test {
    GameModel model;
    QMainWindow window;
    Translatable texts{"MainWindow"};
    StatusBar* status = nullptr;

    void SetUp() override {
        model.setTimeSource([] { return 0; });
        status = new StatusBar(model, &window, texts);
        model.newGame(9, 0, Komi{}, "2027-01-03");
    }
    QString panel(int i) const { return status->panels[i]->text(); }
};

}  // namespace

// The bar is the window's; its values follow the model's commands, the names as the
// model shows them, the status word as the status moves on.
TEST_F(Bar, FollowsTheModel) {
    EXPECT_EQ(window.statusBar(), status->bar);
    EXPECT_EQ(panel(0), "Current Step:");
    EXPECT_EQ(panel(1), "0");
    EXPECT_EQ(panel(3), "Black");
    EXPECT_EQ(panel(5), "PLAY");
    ASSERT_TRUE(model.clickPoint(2, 2));
    EXPECT_EQ(panel(1), "1");
    EXPECT_EQ(panel(3), "White");
    model.setName(White, "Bo");
    EXPECT_EQ(panel(3), "Bo");
    ASSERT_TRUE(model.end());
    EXPECT_EQ(panel(5), "PAUSE");
    ASSERT_TRUE(model.stepTo(0));
    EXPECT_EQ(panel(1), "0");
    EXPECT_EQ(panel(3), "Black");
    status->showPoint("E5");
    EXPECT_EQ(panel(6), "E5");
}

// The hint line is the bar's: play having ended says so there; a note holds until the
// game changes.
TEST_F(Bar, HintLineFollowsTheGame) {
    EXPECT_EQ(status->hint().shownText(), "Press F1 to view help.");
    ASSERT_TRUE(model.pass());
    ASSERT_TRUE(model.pass());
    const QString shown = status->hint().shownText();
    EXPECT_NE(shown, "Press F1 to view help.");
    // Cut at its end when too long for the panel, whole in the tooltip.
    EXPECT_EQ(panel(7) == shown ? shown : status->panels[7]->toolTip(), shown);
    status->hint().show(StatusHint::Source::SessionNote, [] { return QStringLiteral("kept"); });
    model.setName(Black, "Ann");  // no change of the game
    EXPECT_TRUE(status->hint().holds(StatusHint::Source::SessionNote));
    ASSERT_TRUE(model.stepBy(-1));
    EXPECT_FALSE(status->hint().holds(StatusHint::Source::SessionNote));
}
