// Whole games played through mouse events on the paint box and the five commands.
#include <QLineEdit>
#include <cstdint>
#include <limits>

#include "ui/review/Navigation.h"
#include "tests/ui/UiTestSupport.h"

namespace {

const QString kKillHint = QStringLiteral("Click on the board to take dead stones off");
const QString kFillHint = QStringLiteral("Left/right click to fill in black/white stones.");

}  // namespace

class PlayControl : public ShownForm {};

// Moves and a pass give their log lines; the status bar follows the step and the mover.
TEST_F(PlayControl, MoveAndPassLines) {
    EXPECT_EQ(panel(1), "0");
    EXPECT_EQ(panel(3), "Black");
    EXPECT_EQ(panel(5), "PLAY");
    click("D4");
    click("Q16", Qt::RightButton);  // any button plays
    form->actionPass->trigger();
    EXPECT_EQ(lastLines(3), QStringList({"1  Black  D4", "2  White  Q16", "3  Black  Pass"}));
    EXPECT_EQ(panel(1), "3");
    EXPECT_EQ(panel(3), "White");
    EXPECT_EQ(form->game.board[3][3], Black);
    EXPECT_EQ(form->game.board[15][15], White);
}

// A suicide is refused: no line, step and mover unchanged; an occupied point is ignored.
TEST_F(PlayControl, RefusedMoveLogsNothing) {
    click("B1");   // 1 Black
    click("Q16");  // 2 White
    click("A2");   // 3 Black: A1 is now suicide for White
    const QStringList before = form->logLines();
    click("A1");
    click("B1");  // occupied
    EXPECT_EQ(form->logLines(), before);
    EXPECT_EQ(form->game.board[0][0], Empty);
    EXPECT_EQ(panel(1), "3");
    EXPECT_EQ(panel(3), "White");
}

// A click off the board changes nothing and draws nothing.
TEST_F(PlayControl, ClickOffBoardIsIgnored) {
    std::vector<CanvasCall> log;
    form->board->canvas().setLog(&log);
    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, QPoint(682, 100));
    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, QPoint(100, 690));
    form->board->canvas().setLog(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form->game.step, 0);
}

// Two passes end play with "PAUSE"; a third pass does nothing at all.
TEST_F(PlayControl, TwoPassesPause) {
    click("D4");
    form->actionPass->trigger();
    form->actionPass->trigger();
    EXPECT_EQ(lastLines(2), QStringList({"2  White  Pass", "3  Black  Pass"}));
    EXPECT_EQ(panel(5), "PAUSE");
    const QStringList before = form->logLines();
    form->actionPass->trigger();
    EXPECT_EQ(form->logLines(), before);
    EXPECT_EQ(panel(1), "3");
    click("E5");  // Pause takes no clicks
    EXPECT_EQ(form->game.board[4][4], Empty);
}

// After two passes the hint line once still said "Press F1 to view help.": it names the
// two ways on, until one of them is taken or another game begins.
TEST_F(PlayControl, TwoPassesPointToTheCountAndToPlayingOn) {
    const QString ended = QStringLiteral("Play has ended: F6 to count, or Continue from Here");
    form->actionPass->trigger();
    form->actionPass->trigger();
    EXPECT_EQ(wholeHint(), ended);
    form->actionStepBack->trigger();
    EXPECT_EQ(wholeHint(), ended);
    form->navigation->onContinue();
    EXPECT_EQ(panel(7), "Press F1 to view help.");
    form->actionPass->trigger();
    form->actionPass->trigger();
    form->actionEnd->trigger();
    EXPECT_EQ(panel(7), "Click on the board to take dead stones off");
    form->actionPass->trigger();  // still nothing after play ended
    newGame(19);
    EXPECT_EQ(panel(7), "Press F1 to view help.") << "the instruction goes with its game";
    form->actionPass->trigger();
    form->actionPass->trigger();
    newGame(19);
    EXPECT_EQ(panel(7), "Press F1 to view help.");
}

// Pass looks at whether play goes on, not at the status: a game whose play had ended shows
// PLAY once loaded, and passing there does nothing, not even a status refresh.
TEST_F(PlayControl, PassFollowsPlayingNotStatus) {
    click("D4");
    recordOf(*form).playing = 0;  // as a loaded game whose play had ended
    form->statusPanels[1]->setText(QStringLiteral("?"));
    const QStringList before = form->logLines();
    form->actionPass->trigger();
    EXPECT_EQ(form->logLines(), before);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(panel(1), "?");
    EXPECT_EQ(form->gameStatus, Play);

    // End in Play ends play for good; Undo does not bring it back.
    recordOf(*form).playing = 1;
    form->actionEnd->trigger();
    form->actionStepBack->trigger();
    form->actionPass->trigger();
    EXPECT_EQ(form->logLines(), before);
    EXPECT_EQ(panel(5), "PAUSE");
}

// At the last step that can be numbered the engine refuses a pass, and the window then
// logs nothing; one step before, the pass is made and logged with its number.
TEST_F(PlayControl, RefusedPassLogsNothing) {
    click("D4");
    recordOf(*form).step = recordOf(*form).lastStep = std::numeric_limits<std::int32_t>::max();
    form->statusPanels[1]->setText(QStringLiteral("?"));
    const QStringList before = form->logLines();
    form->actionPass->trigger();
    EXPECT_EQ(form->logLines(), before);
    EXPECT_EQ(form->game.step, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(form->game.toMove, White);
    EXPECT_EQ(form->game.passes, 0);
    EXPECT_EQ(panel(1), "?");

    recordOf(*form).step = recordOf(*form).lastStep = std::numeric_limits<std::int32_t>::max() - 1;
    form->actionPass->trigger();
    EXPECT_EQ(lastLines(1), QStringList({"2147483647  White  Pass"}));
    EXPECT_EQ(form->game.toMove, Black);
}

// A pass keeps the old picture with its marker until the next redraw, which has none:
// the white dot at A1's centre gives way to the black stone.
TEST_F(PlayControl, PassLeavesMarkerUntilRedraw) {
    click("A1");
    form->actionPass->trigger();
    EXPECT_EQ(form->boardImage->picture.pixelColor(35, 35), QColor(Qt::white));
    form->boardBox->repaint();
    EXPECT_EQ(form->boardImage->picture.pixelColor(35, 35), QColor(Qt::black));
}

// The end of a 5-line game: End through Pause, Kill, Fill and Stop with the result block.
//   x=0 1 2 3 4        Black wall on B, White wall on D, a dead Black stone on E3.
//     . X . O .
//     . X . O .
//     . X . O X   <- E3, taken off in Kill
//     . X . O .
//     . X . O .
TEST_F(PlayControl, EndSequenceThroughCount) {
    newGame(5);
    for (int row = 1; row <= 5; ++row) {
        click("B" + std::to_string(row));
        click("D" + std::to_string(row));
    }
    click("E3");
    ASSERT_EQ(form->game.step, 11);

    const QStringList beforeEnd = form->logLines();
    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "PAUSE");
    EXPECT_EQ(form->logLines(), beforeEnd);
    EXPECT_EQ(form->game.playing, 0);
    EXPECT_EQ(form->game.clock.running, 1);  // End leaves the clock running
    click("C3");
    EXPECT_EQ(form->game.board[2][2], Empty);

    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "KILL");
    EXPECT_EQ(panel(7), kKillHint);
    click("E3", Qt::MiddleButton);
    EXPECT_EQ(form->game.board[4][2], Empty);
    EXPECT_EQ(form->logLines(), beforeEnd);

    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "FILL");
    EXPECT_EQ(panel(7), kFillHint);
    click("C3", Qt::LeftButton);
    click("C4", Qt::LeftButton);
    click("C1", Qt::RightButton);
    click("C5", Qt::MiddleButton);  // nothing
    click("B1", Qt::RightButton);   // a stone: nothing
    EXPECT_EQ(form->game.board[2][2], Black);
    EXPECT_EQ(form->game.board[2][3], Black);
    EXPECT_EQ(form->game.board[2][0], White);
    EXPECT_EQ(form->game.board[2][4], Empty);
    EXPECT_EQ(form->game.board[1][0], Black);
    EXPECT_EQ(form->game.step, 11);  // hand edits are not steps

    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "STOP");
    // The result block, then the winner with komi (none here).
    EXPECT_EQ(lastLines(5), QStringList({"----------Result:---------", "Black__12", "White__11",
                                         "--------------------------", "Black wins by 1"}));
    const QStringList afterCount = form->logLines();
    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "STOP");
    EXPECT_EQ(form->logLines(), afterCount);
    click("C5");
    EXPECT_EQ(form->game.board[2][4], Empty);
}

// Undo and Reset step the position in the end phase and leave the status as it was.
TEST_F(PlayControl, UndoInKillFillAndStop) {
    click("D4");
    click("Q16");
    click("K10");
    form->actionEnd->trigger();
    form->actionEnd->trigger();  // Kill
    form->actionStepBack->trigger();
    EXPECT_EQ(panel(5), "KILL");
    EXPECT_EQ(panel(1), "2");
    EXPECT_EQ(form->game.board[9][9], Empty);
    form->actionEnd->trigger();  // Fill
    form->actionStepBack->trigger();
    EXPECT_EQ(panel(5), "FILL");
    EXPECT_EQ(panel(1), "1");
    EXPECT_EQ(form->game.board[15][15], Empty);
    form->actionStepForward->trigger();
    EXPECT_EQ(panel(1), "2");
    EXPECT_EQ(form->game.board[15][15], White);
    form->actionEnd->trigger();  // Stop
    form->actionStepBack->trigger();
    EXPECT_EQ(panel(5), "STOP");
    EXPECT_EQ(panel(1), "1");
}

// Names are read when a line or panel is built; an empty name leaves four spaces.
TEST_F(PlayControl, RenamedPlayers) {
    form->blackNameEdit->setText(QStringLiteral("Ann"));
    click("D4");
    form->whiteNameEdit->setText(QStringLiteral("Bo"));
    click("Q16");
    EXPECT_EQ(lastLines(2), QStringList({"1  Ann  D4", "2  Bo  Q16"}));
    EXPECT_EQ(panel(3), "Ann");
    form->blackNameEdit->setText(QString());
    click("K10");
    EXPECT_EQ(lastLines(1), QStringList({"3    K10"}));
    click("C3");
    EXPECT_EQ(panel(3), "");
}

// New: separator, clocks at zero, step 0, mover and PLAY; an odd handicap gives White the
// move; the end-phase hint of the earlier game goes with it.
TEST_F(PlayControl, NewGameAfterEndPhase) {
    click("D4");
    form->actionEnd->trigger();
    form->actionEnd->trigger();
    form->blackClockLabel->setText(QStringLiteral("00:00:05"));
    newGame(19, 3);
    EXPECT_EQ(lastLines(1), QStringList({"-----------------------"}));
    EXPECT_EQ(panel(1), "0");
    EXPECT_EQ(panel(3), "White");
    EXPECT_EQ(panel(5), "PLAY");
    EXPECT_EQ(panel(7), "Press F1 to view help.");
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:00");
    EXPECT_EQ(form->whiteClockLabel->text(), "00:00:00");
    EXPECT_EQ(form->game.board[3][15], Black);  // D16, the third handicap stone
    EXPECT_EQ(form->boardImage->picture.pixelColor(135, 565), QColor(Qt::black));
    click("K10");
    EXPECT_EQ(lastLines(1), QStringList({"1  White  K10"}));
}

// New falls back to a 19-line game without handicap when either list shows no text.
TEST_F(PlayControl, NewWithEmptyListIsNineteenLines) {
    for (QComboBox* emptied : {form->sizeCombo, form->handicapCombo}) {
        newGame(9, 3);
        emptied->setCurrentIndex(-1);
        form->actionNew->trigger();
        EXPECT_EQ(form->game.size, 19) << emptied->objectName().toStdString();
        EXPECT_EQ(form->game.toMove, Black) << emptied->objectName().toStdString();  // no handicap
        EXPECT_EQ(form->board->cellSize(), 35);
    }
}
