// Walking through a game: the review keys in every status, the wheel, Go to Step, the log
// as an index of the game, Continue from Here, the focus, and rows counted from the bottom.
#include <QAction>
#include <QGroupBox>
#include <QStatusBar>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "tests/ui/FileTestSupport.h"
#include "ui/review/GameTreePanel.h"
#include "ui/review/LogFormat.h"
#include "ui/review/LogView.h"
#include "ui/analysis/GameReview.h"
#include "ui/review/Navigation.h"
#include "ui/board/RowNumbering.h"
#include "ui/window/AboutDialog.h"

namespace {

// Answers Go to Step from a queue and records what it was asked.
class FakeStepDialog : public StepDialog {
public:
    std::deque<std::optional<std::int32_t>> answers;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;  // current, last

    std::optional<std::int32_t> askStep(QWidget*, std::int32_t current,
                                        std::int32_t last) override {
        asked.emplace_back(current, last);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Full redraws recorded on the board's canvas: each starts with the background rectangle.
int redraws(const std::vector<CanvasCall>& log) {
    int n = 0;
    for (const CanvasCall& c : log) n += c.call.rfind("Rectangle(0, 0,", 0) == 0;
    return n;
}

// Moves that capture nothing: alternate stones along rows 3, 6 and 9.
void playMoves(MainWindow& form, int n) {
    for (int i = 0; i < n; ++i) form.model().clickPoint(i % 19, 2 + 3 * (i / 19));
}

}  // namespace

class Navigate : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->navigation->setStepDialog(&steps);
        // The clock's seconds are no command's change.
        form->model().subscribe([this](const ModelChange& change) {
            if (change.what != GameChange::ClockCharged) changes.push_back(change.what);
        });
        QObject::connect(form->navigation, &Navigation::steppedForwardOne,
                         [this] { ++forwardOnes; });
    }
    void TearDown() override { form->navigation->setStepDialog(nullptr); }

    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key(k), mods);
    }

    // The viewport position of the log's line number `block`, scrolled into view.
    QPoint logLine(int block) {
        QTableView* log = form->logEdit;
        const QModelIndex at = log->model()->index(block, 0);
        log->scrollTo(at);
        return log->visualRect(at).center();
    }
    int blockOf(const QString& line) const {
        const QStringList lines = form->logLines();
        return static_cast<int>(lines.lastIndexOf(line));
    }

    FakeStepDialog steps;
    std::vector<GameChange> changes;
    int forwardOnes = 0;
};

// Each review key from each status, with the window's focus on the board: the step it
// reaches, the status kept, one redraw, one change told, and the single-step-forward
// signal only for Right.
TEST_F(Navigate, KeysInEveryStatus) {
    struct Key {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        std::int32_t expected;  // from step 12 of 25
    };
    const Key keys[] = {
        {"Left", Qt::Key_Left, {}, 11},
        {"Right", Qt::Key_Right, {}, 13},
        {"Home", Qt::Key_Home, {}, 0},
        {"End", Qt::Key_End, {}, 25},
        {"PageUp", Qt::Key_PageUp, {}, 2},
        {"PageDown", Qt::Key_PageDown, {}, 22},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, 7},
    };
    const char* statuses[] = {"PLAY", "PAUSE", "KILL", "FILL", "STOP"};
    ASSERT_TRUE(form->boardBox->hasFocus());
    for (int ends = 0; ends < 5; ++ends) {
        newGame(19);
        playMoves(*form, 25);
        for (int i = 0; i < ends; ++i) form->actionEnd->trigger();
        ASSERT_EQ(panel(5), statuses[ends]);
        for (const Key& k : keys) {
            const std::string where = std::string(statuses[ends]) + " " + k.name;
            form->navigation->goToStep(12);
            steps.answers = {7};
            changes.clear();
            forwardOnes = 0;
            std::vector<CanvasCall> log;
            form->board->canvas().setLog(&log);
            key(k.key, k.mods);
            form->board->canvas().setLog(nullptr);
            EXPECT_EQ(form->game.step, k.expected) << where;
            EXPECT_EQ(panel(1), QString::number(k.expected)) << where;
            EXPECT_EQ(panel(5), statuses[ends]) << where;
            EXPECT_EQ(redraws(log), 1) << where;
            EXPECT_EQ(changes, std::vector<GameChange>{GameChange::Stepped}) << where;
            EXPECT_EQ(forwardOnes, k.key == Qt::Key_Right ? 1 : 0) << where;
        }
    }
    ASSERT_FALSE(steps.asked.empty());
    EXPECT_EQ(steps.asked.back(), std::make_pair(12, 25));  // shown step and last step
    // At either end nothing moves, nothing is told; Right at the end is no step forward.
    form->navigation->goToStep(25);
    changes.clear();
    forwardOnes = 0;
    key(Qt::Key_Right);
    key(Qt::Key_PageDown);
    form->navigation->goToStep(0);
    changes.clear();
    key(Qt::Key_Left);
    key(Qt::Key_Home);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(forwardOnes, 0);
}

// Go to Step holds any answer to 0 .. lastStep; a cancelled question changes nothing and
// draws nothing. The desktop's dialog offers exactly that range.
TEST_F(Navigate, GoToStepBounds) {
    playMoves(*form, 9);
    struct Case {
        std::optional<std::int32_t> answer;
        std::int32_t expected;
    };
    const Case cases[] = {{4, 4}, {0, 0}, {9, 9}, {-5, 0}, {1000, 9}, {std::nullopt, 9}};
    for (const Case& c : cases) {
        steps.answers = {c.answer};
        std::vector<CanvasCall> log;
        form->board->canvas().setLog(&log);
        form->navigation->actionGoToStep->trigger();
        form->board->canvas().setLog(nullptr);
        EXPECT_EQ(form->game.step, c.expected) << c.answer.value_or(-999);
        if (!c.answer) {
            EXPECT_TRUE(log.empty());
        }
    }
    QInputDialog dialog;
    configureStepDialog(dialog, 12, 9);
    EXPECT_EQ(dialog.intMinimum(), 0);
    EXPECT_EQ(dialog.intMaximum(), 9);
    EXPECT_EQ(dialog.intValue(), 9);
    EXPECT_EQ(form->navigation->actionGoToStep->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(form->controlMenu->actions().mid(0, 4),
              QList<QAction*>({form->actionPass, form->actionStepBack, form->actionStepForward, form->actionEnd}));
    EXPECT_TRUE(form->controlMenu->actions().contains(form->navigation->actionGoToStep));
}

// The wheel over the board: one step per notch, up back and down forward, part turns
// added up; a turn of two notches redraws once.
TEST_F(Navigate, WheelOverTheBoard) {
    playMoves(*form, 8);
    const QPointF at(100, 100);
    auto turn = [&](int delta) {
        QWheelEvent e(at, form->boardBox->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->boardBox, &e);
    };
    struct Case {
        int delta;
        std::int32_t expected;
    };
    const Case cases[] = {{120, 7}, {240, 5}, {-120, 6}, {60, 6}, {60, 5}, {-360, 8}, {-120, 8}};
    for (const Case& c : cases) {
        std::vector<CanvasCall> log;
        form->board->canvas().setLog(&log);
        turn(c.delta);
        form->board->canvas().setLog(nullptr);
        EXPECT_EQ(form->game.step, c.expected) << c.delta;
        if (c.delta == 240) {
            EXPECT_EQ(redraws(log), 1);
        }
    }
}

// A click on a move or pass line of the current game goes to its step and leaves the log's
// text as it was; the line under the mouse is highlighted, other lines are not; lines of an
// earlier game and the separator lead nowhere.
TEST_F(Navigate, LogLineClickGoesToItsStep) {
    for (const char* p : {"D4", "Q16", "K10"}) click(p);
    form->actionPass->trigger();
    click("C3");
    ASSERT_EQ(form->game.step, 5);
    const QStringList before = form->logLines();
    QWidget* viewport = form->logEdit->viewport();

    // The lines lit under the mouse: every line with a mark but the shown step's.
    const auto hovered = [this] {
        QStringList lines;
        const QAbstractItemModel* rows = form->logEdit->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            if (i != form->logView->shownBlock() && rows->index(i, 0).data(Qt::BackgroundRole).isValid())
                lines << rows->index(i, 0).data().toString();
        return lines;
    };
    EXPECT_EQ(form->logView->shownBlock(), blockOf("5  Black  C3"));
    const int second = blockOf("2  White  Q16");
    ASSERT_GT(second, 0);
    QTest::mouseMove(viewport, logLine(second));
    EXPECT_EQ(hovered(), QStringList({"2  White  Q16"}));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logLine(second));
    EXPECT_EQ(form->game.step, 2);
    EXPECT_EQ(form->logView->shownBlock(), second);  // the shown step's line is marked
    EXPECT_EQ(form->game.board[15][15], White);
    EXPECT_EQ(form->game.board[9][9], Empty);
    EXPECT_TRUE(form->boardBox->hasFocus());  // the keys go on from there
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logLine(blockOf("4  White  Pass")));
    EXPECT_EQ(form->game.step, 4);
    EXPECT_EQ(form->logLines(), before);

    const int separator = blockOf(QString(23, '-'));
    QTest::mouseMove(viewport, logLine(separator));
    EXPECT_TRUE(hovered().isEmpty());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logLine(separator));
    EXPECT_EQ(form->game.step, 4);

    newGame(19);
    playMoves(*form, 6);
    form->navigation->goToStep(6);
    QTest::mouseMove(viewport, logLine(second));  // a line of the game before
    EXPECT_TRUE(hovered().isEmpty());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logLine(second));
    EXPECT_EQ(form->game.step, 6);
}

// Each kind of log entry as the log shows it, with names that may be empty or hold
// blanks; only move and pass lines go to a step.
TEST(LogLines, EntriesAsText) {
    MainWindow form;  // its rows' numbering names the points
    using Kind = LogEntry::Kind;
    struct Case {
        Kind kind;
        std::int32_t step;
        const char* name;
        const char* point;  // or nullptr
        const char* line;
        Stone side = Empty;
        bool namesAlike = false;  // both sides have this name: the colour tells them apart
    };
    const Case cases[] = {
        {Kind::Move, 41, "GNU Go 3.8", "J4", "41  GNU Go 3.8 (White)  J4", White, true},
        {Kind::Pass, 42, "GNU Go 3.8", nullptr, "42  GNU Go 3.8 (Black)  Pass", Black, true},
        {Kind::Area, 46, "GNU Go 3.8", nullptr, "GNU Go 3.8 (Black)__46", Black, true},
        {Kind::Move, 2, "GNU Go 3.8", "C3", "2  GNU Go 3.8  C3", White, false},
        {Kind::Move, 1, "Black", "D4", "1  Black  D4"},
        {Kind::Pass, 12, "White", nullptr, "12  White  Pass"},
        {Kind::Move, 3, "", "T19", "3    T19"},
        {Kind::Move, 7, "Ann Lee", "J1", "7  Ann Lee  J1"},
        {Kind::Resign, 5, "Black", nullptr, "5  Black  Resign"},
        {Kind::TimeOut, 9, "White", nullptr, "9  White  Time"},
        {Kind::Separator, 0, "", nullptr, "-----------------------"},
        {Kind::Area, 12, "Black", nullptr, "Black__12"},
        {Kind::Continued, 4, "", nullptr, "Play continues at step 4"},
    };
    for (const Case& c : cases) {
        LogEntry e;
        e.kind = c.kind;
        e.step = c.step;
        e.value = c.step;
        e.name = c.name;
        e.side = c.side;
        e.namesAlike = c.namesAlike;
        if (c.point) {
            const QPoint p = pointOf(c.point);
            e.x = p.x();
            e.y = p.y();
        }
        EXPECT_EQ(logLineText(e, *form.rowNumbering, 19), QString::fromLatin1(c.line)) << c.line;
        EXPECT_EQ(e.isStepLine(), c.kind == Kind::Move || c.kind == Kind::Pass) << c.line;
    }
    // The count's block, which an SGF file keeps, tells two sides of one name apart too
    // (it read "GNU Go 3.8__46 / GNU Go 3.8__35").
    GameCount count{"GNU Go 3.8", "GNU Go 3.8"};
    count.blackArea = 46;
    count.whiteArea = 35;
    EXPECT_EQ(resultBlockLines(count).mid(1, 2),
              QStringList({"GNU Go 3.8 (Black)__46", "GNU Go 3.8 (White)__35"}));
    count.whiteName = "Ann";
    EXPECT_EQ(resultBlockLines(count).mid(1, 2), QStringList({"GNU Go 3.8__46", "Ann__35"}));
}

// Continue from Here after each way a game ends: play opens at the shown step with the
// clock running for the player to move, no result shown and one log line, and the next
// move makes a line of its own; the hint line says what play says, the result and the end
// phase's instruction gone. The game's own result stays with its main line. In a game
// still in play it does nothing.
TEST_F(Navigate, ContinueFromEachEndedGame) {
    struct Case {
        const char* name;
        void (*end)(MainWindow&);
        const char* hint = "Press F1 to view help.";  // panel 7 once play goes on
    };
    const Case cases[] = {
        {"two passes",
         [](MainWindow& f) {
             f.actionPass->trigger();
             f.actionPass->trigger();
         }},
        {"End in Play", [](MainWindow& f) { f.actionEnd->trigger(); }},
        {"End in Pause",
         [](MainWindow& f) {
             f.actionEnd->trigger();
             f.actionEnd->trigger();
         }},
        {"resignation", [](MainWindow& f) { f.actionResign->trigger(); }},
        {"resignation, then an engine's hint, which holds until the game changes",
         [](MainWindow& f) {
             f.actionResign->trigger();
             f.hint().show(StatusHint::Source::Engine,
                           [] { return QStringLiteral("Hint for GNU Go: D4"); });
         }},
    };
    for (const Case& c : cases) {
        newGame(19);
        playMoves(*form, 6);
        c.end(*form);
        ASSERT_EQ(form->game.playing, 0) << c.name;
        form->navigation->goToStep(3);
        changes.clear();
        form->navigation->actionContinue->trigger();
        EXPECT_EQ(panel(5), "PLAY") << c.name;
        EXPECT_EQ(form->gameStatus, Play) << c.name;
        EXPECT_EQ(form->game.playing, 1) << c.name;
        EXPECT_EQ(lastLines(1), QStringList({"Play continues at step 3"})) << c.name;
        EXPECT_EQ(changes, std::vector<GameChange>{GameChange::Continued}) << c.name;
        EXPECT_EQ(form->game.clock.running, 1) << c.name;
        EXPECT_EQ(form->model().result(), GameResult{}) << c.name;  // the line is open again
        EXPECT_EQ(panel(7), c.hint) << c.name;
        EXPECT_TRUE(form->actionResign->isEnabled()) << c.name;
        EXPECT_EQ(form->game.toMove, White) << c.name;
        const std::int32_t whiteBefore = form->game.clock.whiteTenths;
        recordOf(*form).clock.Tick();
        EXPECT_EQ(form->game.clock.whiteTenths, whiteBefore + 1) << c.name;
        click("K10");
        EXPECT_EQ(form->game.step, 4) << c.name;
        EXPECT_EQ(form->game.lastStep, 4) << c.name;
        EXPECT_EQ(form->game.board[9][9], White) << c.name;
        EXPECT_EQ(lastLines(1), QStringList({"4  White  K10"})) << c.name;
        // Two passes end the game again.
        form->actionPass->trigger();
        form->actionPass->trigger();
        EXPECT_EQ(panel(5), "PAUSE") << c.name;
    }
    const QStringList before = form->logLines();
    newGame(19);
    playMoves(*form, 3);
    const QStringList inPlay = form->logLines();
    changes.clear();
    form->navigation->actionContinue->trigger();
    EXPECT_EQ(form->logLines(), inPlay);
    EXPECT_TRUE(changes.empty());
    // Appended after the design's items: Continue from Here after End, then Review Game...,
    // and Edit Mode last.
    const QList<QAction*> items = form->controlMenu->actions();
    EXPECT_GT(items.indexOf(form->navigation->actionContinue), items.indexOf(form->actionEnd));
    EXPECT_GT(items.indexOf(form->gameReview->actionReviewGame), items.indexOf(form->navigation->actionContinue));
    EXPECT_EQ(items.last()->objectName(), "actionEditMode");
}

// The stones the end phase took off by hand and the territory the count filled are no
// moves: continuing play after them gives back the board as play left it at that step.
TEST_F(Navigate, ContinueAfterHandEditsAndCountPlaysOnTheRealBoard) {
    // 1 B A2, 2 W A1, 3 B B1 takes A1, 4 W D4.
    const QStringList played = {
        ".X...",
        "X....",
        ".....",
        "...O.",
        ".....",
    };
    const auto rows = [this] {
        QStringList out;
        for (int y = 0; y < form->game.size; ++y) {
            QString row;
            for (int x = 0; x < form->game.size; ++x)
                row += QLatin1Char(".OX"[form->game.board[x][y]]);
            out << row;
        }
        return out;
    };
    struct Case {
        const char* name;
        int ends;          // End commands after D4 is taken off in Kill
        const char* hint;  // panel 7 once play goes on
    };
    // The end phase's instruction goes with the end phase.
    for (const Case& c : {Case{"in Kill", 0, "Press F1 to view help."},
                          Case{"in Fill", 1, "Press F1 to view help."},
                          Case{"after the count", 2, "Press F1 to view help."}}) {
        newGame(5);
        for (const char* p : {"A2", "A1", "B1", "D4"}) click(p);
        ASSERT_EQ(rows(), played) << c.name;
        form->actionEnd->trigger();
        form->actionEnd->trigger();
        click("D4");
        for (int i = 0; i < c.ends; ++i) form->actionEnd->trigger();
        ASSERT_NE(rows(), played) << c.name;
        const QString winner = panel(7);
        form->navigation->actionContinue->trigger();
        EXPECT_EQ(form->gameStatus, Play) << c.name;
        EXPECT_EQ(panel(7), c.hint) << c.name << " after " << winner.toStdString();
        EXPECT_EQ(rows(), played) << c.name;
        click("C3");
        EXPECT_EQ(form->game.step, 5) << c.name;
        EXPECT_EQ(form->game.board[2][2], Black) << c.name;
    }
}

// At start the keys reach the board; a name box being edited keeps its arrow keys while
// the F-keys still work; a click on the board takes the focus back; Tab reaches the name
// boxes; the focus comes back to the board after a dialog.
TEST_F(Navigate, FocusOnTheBoard) {
    EXPECT_EQ(QApplication::focusWidget(), form->boardBox);
    playMoves(*form, 4);
    QTest::mouseClick(form->blackNameEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->blackNameEdit);
    form->blackNameEdit->setCursorPosition(3);
    key(Qt::Key_Left);
    EXPECT_EQ(form->blackNameEdit->cursorPosition(), 2);
    EXPECT_EQ(form->game.step, 4);
    key(Qt::Key_F4);  // Undo
    EXPECT_EQ(form->game.step, 3);
    key(Qt::Key_F5);  // Reset
    EXPECT_EQ(form->game.step, 4);
    EXPECT_EQ(form->blackNameEdit->text(), "Black");
    // Enter ends the name and gives the keys back: a click on the board would play.
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->boardBox);
    key(Qt::Key_Left);
    EXPECT_EQ(form->game.step, 3);
    key(Qt::Key_Right);
    QTest::mouseClick(form->blackNameEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->blackNameEdit);
    // A click off the grid, so that no stone is played.
    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, QPoint(690, 690));
    EXPECT_EQ(QApplication::focusWidget(), form->boardBox);
    key(Qt::Key_Left);
    EXPECT_EQ(form->game.step, 3);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->blackNameEdit);
    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, QPoint(690, 690));

    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    form->actionAbout->trigger();
    // Offscreen no window manager gives the window back its activation: the focus it
    // keeps for then is what counts.
    EXPECT_EQ(form->focusWidget(), form->boardBox);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->boardBox);
    key(Qt::Key_Home);
    EXPECT_EQ(form->game.step, 0);
}

// The keys come back to the board from every pane that is no text box, and Escape leaves
// the name and comment boxes; from there the arrows walk the game again.
TEST_F(Navigate, PanesAndEscapeGiveTheKeysBack) {
    playMoves(*form, 4);
    QWidget* const panes[] = {form->controlPanel, form->sidePanel, static_cast<QWidget*>(form->blackBox),
                              static_cast<QWidget*>(form->statusLine)};
    for (QWidget* pane : panes) {
        QTest::mouseClick(form->blackNameEdit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), form->blackNameEdit);
        QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(QApplication::focusWidget(), form->boardBox) << pane->objectName().toStdString();
    }
    QWidget* const boxes[] = {form->blackNameEdit, form->whiteNameEdit, form->gameTree->Comments,
                              form->gameTree->NodeName};
    for (QWidget* box : boxes) {
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        const std::int32_t step = form->game.step;
        key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), form->boardBox) << box->objectName().toStdString();
        key(Qt::Key_Left);
        EXPECT_EQ(form->game.step, step - 1) << box->objectName().toStdString();
    }
}

// Rows from the Bottom: unchecked at first; checked, the row labels, panel 6 and new log
// lines count from the bottom; the choice is remembered by the next window.
TEST_F(Navigate, RowsFromTheBottom) {
    QAction* item = form->rowNumbering->actionRowsFromBottom;
    ASSERT_FALSE(item->isChecked());
    EXPECT_TRUE(form->viewMenu->actions().contains(item));
    struct Uncheck {
        QAction* item;
        ~Uncheck() {
            item->setChecked(false);
            QSettings().sync();
        }
    } uncheck{item};
    std::vector<CanvasCall> log;
    form->board->canvas().setLog(&log);
    item->trigger();
    form->board->canvas().setLog(nullptr);
    ASSERT_TRUE(item->isChecked());
    // Row 1 (the top line, y = 0), the first label drawn, is labelled 19 at the left.
    auto first = std::find_if(log.begin(), log.end(),
                              [](const CanvasCall& c) { return c.call.rfind("TextOut(", 0) == 0; });
    ASSERT_NE(first, log.end());
    EXPECT_NE(first->call.find(", \"19\")"), std::string::npos) << first->call;
    QTest::mouseMove(form->boardBox, QPoint(35, 35));  // A at the top
    EXPECT_EQ(panel(6), "A19");
    click("D4");  // the fourth line from the top
    EXPECT_EQ(lastLines(1), QStringList({"1  Black  D16"}));
    {
        MainWindow next;
        next.clockTimer->stop();
        EXPECT_TRUE(next.rowNumbering->actionRowsFromBottom->isChecked());
    }
    item->trigger();
    QTest::mouseMove(form->boardBox, QPoint(36, 36));
    EXPECT_EQ(panel(6), "A1");
    click("Q16");
    EXPECT_EQ(lastLines(1), QStringList({"2  White  Q16"}));
    MainWindow after;
    after.clockTimer->stop();
    EXPECT_FALSE(after.rowNumbering->actionRowsFromBottom->isChecked());
}

class NavigateFiles : public FileCommands {};

// An opened game is listed after the separator and walked by its log; Continue opens play
// again in a loaded game whose play had ended.
TEST_F(NavigateFiles, OpenedFinishedGameIsListedAndContinues) {
    for (const char* p : {"D4", "Q16", "K10"}) click(p);
    form->actionPass->trigger();
    form->actionPass->trigger();
    dialogs.names = {path("ended")};
    form->onSave();
    newGame(9);
    dialogs.names = {path("ended")};
    form->onLoad();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(lastLines(6), QStringList({QString(23, '-'), "1  Black  D4", "2  White  Q16",
                                         "3  Black  K10", "4  White  Pass", "5  Black  Pass"}));
    const QStringList lines = form->logLines();
    QTableView* log = form->logEdit;
    const QModelIndex line = log->model()->index(int(lines.size()) - 4, 0);
    log->scrollTo(line);
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(line).center());
    EXPECT_EQ(form->game.step, 2);
    EXPECT_EQ(panel(5), "PAUSE");  // the game opened ended
    ASSERT_EQ(form->game.playing, 0);
    form->navigation->onContinue();
    EXPECT_EQ(form->game.playing, 1);
    EXPECT_EQ(lastLines(1), QStringList({"Play continues at step 2"}));
    click("C3");
    EXPECT_EQ(form->game.lastStep, 3);
    EXPECT_EQ(form->game.board[9][9], Empty);
    EXPECT_EQ(lastLines(1), QStringList({"3  Black  C3"}));
}

// A game longer than any cut the log once had is listed to its last step, shown from its
// newest line; a click there still goes to that step. The log once stopped at step 100,000
// with a line saying the rest was not listed.
TEST_F(Navigate, EveryStepOfALongGameIsListed) {
    constexpr std::int32_t kSteps = 100003;
    OpenedGame opened;
    opened.record.PlayAt(3, 3);
    while (opened.record.step < kSteps) opened.record.Pass();
    form->model().openGame(std::move(opened));
    QCoreApplication::processEvents();
    const QStringList lines = form->logLines();
    EXPECT_EQ(lines.last(), "100003  Black  Pass");
    EXPECT_EQ(lines.count("1  Black  D4"), 1);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const QString& l) { return l.contains("not listed"); }));
    QTableView* log = form->logEdit;
    const QModelIndex last = log->model()->index(log->model()->rowCount() - 1, 0);
    EXPECT_TRUE(log->viewport()->rect().contains(log->visualRect(last).center()));
    const int line = blockOf("100001  Black  Pass");
    form->navigation->goToStep(2);
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, logLine(line));
    EXPECT_EQ(form->game.step, 100001);
    EXPECT_EQ(form->logView->shownBlock(), line);
    // The status bar's step is read whole: its panel widens to the number.
    QLabel* step = form->statusPanels[1];
    EXPECT_EQ(step->text(), "100001");
    EXPECT_GE(step->contentsRect().width(), step->fontMetrics().horizontalAdvance("100001"));
    form->navigation->goToStep(7);
    EXPECT_EQ(step->width(), 30);  // a short number keeps the panel as it was
}

// Ctrl+C copies the selected lines, oldest first, one a line, however they were chosen;
// Ctrl+A then Ctrl+C copies the whole log. A plain click goes to a step and selects nothing.
TEST_F(Navigate, CopyingLogLines) {
    for (const char* p : {"D4", "Q16", "K10"}) click(p);
    form->actionPass->trigger();
    QTableView* log = form->logEdit;
    log->setFocus();
    const int first = blockOf("1  Black  D4");
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, logLine(first + 2));
    EXPECT_EQ(form->game.step, 3);
    EXPECT_TRUE(log->selectionModel()->selectedIndexes().isEmpty());
    QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::ControlModifier, logLine(first + 3));
    QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::ControlModifier, logLine(first));
    EXPECT_EQ(form->game.step, 3);  // choosing lines to copy walks nowhere
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1  Black  D4\n4  White  Pass");
    QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->logLines().join('\n'));
}
