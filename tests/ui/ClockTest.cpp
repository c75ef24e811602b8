// The game clock in the window: time limits shown and ended on, real time charged through
// the designed Tick, the timer running only while a clock runs, Pause Clock, the warning
// beeps and the Time Control item. Time comes from the test, never from the wall.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <vector>

#include "tests/ui/FileTestSupport.h"
#include "ui/language/Language.h"
#include "ui/review/Navigation.h"
#include "files/ProcessFile.h"
#include "ui/sound/Sound.h"
#include "ui/clock/TimeControlDialog.h"

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

bool isRed(const QLabel* label) {
    return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

class ClockWindow : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        form->sound->setOutput([this](SoundEvent e) { heard.push_back(e); });
        // The clock's seconds are no command's change.
        form->model().subscribe([this](const ModelChange& change) {
            if (change.what != GameChange::ClockCharged) changes.push_back(change.what);
        });
    }
    void TearDown() override {
        // The next game's limit and the sound switch are remembered: leave none behind.
        form->gameClock->setNextControl(TimeControl{});
        form->sound->setEnabled(true);
        FileCommands::TearDown();
    }
    // A new 19-line game under `control`, with the timer running as it does on screen.
    void start(const TimeControl& control) {
        form->gameClock->setNextControl(control);
        newGame(19);
        form->clockTimer->start();
    }
    // Ticks until the game ends or `limit` ticks have passed; the ticks it took.
    int tickUntilEnded(int limit) {
        for (int n = 1; n <= limit; ++n) {
            tick();
            if (form->game.playing == 0) return n;
        }
        return -1;
    }

    std::vector<SoundEvent> heard;
    std::vector<GameChange> changes;
};

// The side to move running out ends play in every system, on the tenth it runs out: the
// Time line in the pass line's style, the winner, STOP, the clock and its timer stopped,
// and the board takes no more moves.
TEST_F(ClockWindow, TimeOutEndsPlayInEachControl) {
    struct Case {
        const char* what;
        TimeControl control;
        bool blackMovesFirst;  // then White is the one who runs out
        int ticks;
        QStringList lines;
    };
    const Case cases[] = {
        {"absolute",
         TimeControl::absolute(50),
         false,
         50,
         {"1  Black  Time", "White wins on time"}},
        {"byo-yomi",
         TimeControl::byoYomi(20, 2, 10),
         false,
         40,
         {"1  Black  Time", "White wins on time"}},
        {"canadian",
         TimeControl::canadian(20, 2, 10),
         true,
         30,
         {"2  White  Time", "Black wins on time"}},
        {"fischer",
         TimeControl::fischer(30, 10),
         true,
         30,
         {"2  White  Time", "Black wins on time"}},
    };
    for (const Case& c : cases) {
        start(c.control);
        if (c.blackMovesFirst) click("D4");
        changes.clear();
        EXPECT_EQ(tickUntilEnded(1000), c.ticks) << c.what;
        EXPECT_EQ(lastLines(2), c.lines) << c.what;
        EXPECT_EQ(panel(7), c.lines[1]) << c.what;
        EXPECT_EQ(form->gameStatus, Stop) << c.what;
        EXPECT_EQ(panel(5), "STOP") << c.what;
        EXPECT_EQ(form->game.clock.running, 0) << c.what;
        EXPECT_FALSE(form->clockTimer->isActive()) << c.what;
        EXPECT_TRUE(form->gameClock->timedOut()) << c.what;
        EXPECT_EQ(changes, std::vector<GameChange>{GameChange::TimedOut}) << c.what;
        const std::int32_t step = form->game.step;
        click("K10");
        EXPECT_EQ(form->game.step, step) << c.what;
        EXPECT_EQ(form->game.board[9][9], Empty) << c.what;
    }
}

// Continue from Here after a time out: play goes on with the clock and its timer running
// for the player to move; the side that ran out is not ended again (the game was decided);
// stepping back first, the next move replaces the later steps and their times.
TEST_F(ClockWindow, ContinueAfterTimeOut) {
    start(TimeControl::absolute(30));
    click("D4");
    click("Q16");
    ASSERT_EQ(tickUntilEnded(100), 30);
    form->navigation->actionContinue->trigger();
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->game.playing, 1);
    EXPECT_TRUE(form->clockTimer->isActive());
    tick(10);
    EXPECT_EQ(form->game.clock.blackTenths, 40);
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->blackClockLabel->text(), "0:00");
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    click("K10");
    EXPECT_EQ(form->game.lastStep, 1);
    EXPECT_EQ(lastLines(1), QStringList({"1  Black  K10"}));
    ASSERT_EQ(form->gameClock->moveTimes().entries().size(), 1u);
    EXPECT_EQ(form->gameClock->moveTimes().entries()[0].tenths, 40);
}

// Looking back through a game in overtime costs no period: the clock's count holds every
// move made, so the time left is read from all of them, whichever step is shown.
TEST_F(ClockWindow, WalkingBackInOvertimeCostsNoPeriod) {
    start(TimeControl::byoYomi(10, 3, 100));  // 1 s, then 3 x 10 s
    // Twelve moves of 8 s each: every one in time, each side keeps its three periods.
    const char* points[] = {"D4", "Q16", "D16", "Q4", "C3", "R17", "C17", "R3", "K10", "K4",
                            "K16", "D10"};
    for (const char* p : points) {
        tick(80);
        click(p);
    }
    ASSERT_EQ(form->gameStatus, Play);
    const QString black = form->blackClockLabel->text(), white = form->whiteClockLabel->text();
    ASSERT_EQ(form->gameClock->timeOf(Black).periodsLeft, 3);
    form->navigation->stepBy(-10);  // Page Up: Black is to move at step 2 too
    tick(20);
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->game.playing, 1);
    EXPECT_EQ(form->gameClock->timeOf(Black).periodsLeft, 3);
    EXPECT_EQ(form->whiteClockLabel->text(), white);
    form->navigation->goToStep(12);
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->gameClock->timeOf(Black).periodsLeft, 3);
    EXPECT_NE(form->blackClockLabel->text(), black);  // the 2 s looking back were Black's
}

// Five minutes and 3 × 30 s byo-yomi at one screen: the labels show the time left, then
// the periods, red in the last ten seconds; a move in time keeps the period, and the last
// period running out ends the game on time.
TEST_F(ClockWindow, ByoYomiGameShowsTimeAndPeriods) {
    start(TimeControl::byoYomi(3000, 3, 300));
    EXPECT_EQ(form->blackClockLabel->text(), "5:00");
    EXPECT_EQ(form->whiteClockLabel->text(), "5:00");
    tick(10);
    EXPECT_EQ(form->blackClockLabel->text(), "4:59");
    tick(2980);
    EXPECT_EQ(form->blackClockLabel->text(), "0:01");
    EXPECT_TRUE(isRed(form->blackClockLabel));
    tick(10);  // main time is over: the first period
    EXPECT_EQ(form->blackClockLabel->text(), QString::fromUtf8("3 \u00d7 0:30"));
    EXPECT_FALSE(isRed(form->blackClockLabel));
    tick(250);
    EXPECT_EQ(form->blackClockLabel->text(), QString::fromUtf8("3 \u00d7 0:05"));
    EXPECT_TRUE(isRed(form->blackClockLabel));
    click("D4");  // in time: the period is kept, and the label shows it whole again
    EXPECT_EQ(form->blackClockLabel->text(), QString::fromUtf8("3 \u00d7 0:30"));
    EXPECT_FALSE(isRed(form->blackClockLabel));
    EXPECT_EQ(form->whiteClockLabel->text(), "5:00");
    tick(10);
    EXPECT_EQ(form->whiteClockLabel->text(), "4:59");
    click("Q16");
    // What a file records of each move: Black's period kept, White's main time left.
    const auto first = form->gameClock->timeLeftAfter(1),
               second = form->gameClock->timeLeftAfter(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->left, "30");
    EXPECT_EQ(first->count, "3");
    EXPECT_EQ(second->left, "299");
    EXPECT_EQ(second->count, "");
    nowMs += 350 * 100;  // Black overruns a period in one busy stretch: 35.1 s with the tick
    tick();
    EXPECT_EQ(form->blackClockLabel->text(), QString::fromUtf8("2 \u00d7 0:25"));
    EXPECT_EQ(tickUntilEnded(1000), 549);  // the other 54.9 s of the two periods left
    EXPECT_EQ(lastLines(2), QStringList({"3  Black  Time", "White wins on time"}));
    EXPECT_EQ(form->blackClockLabel->text(), "0:00");
    EXPECT_TRUE(isRed(form->blackClockLabel));
    dialogs.names = {path("timed.sgf")};
    form->onSaveSgf();
    EXPECT_TRUE(contents(path("timed.sgf")).contains("RE[W+T]"));
    // The texts fit the designed boxes in the designed font.
    for (const char* text : {"99 \u00d7 0:30", "25/10:00", "5 \u00d7 10:00", "5:00:00"})
        EXPECT_LE(
            QFontMetrics(form->blackClockLabel->font()).horizontalAdvance(QString::fromUtf8(text)),
            form->whiteClockLabel->width())
            << text;
}

// Time that passed while the window was busy is charged when the window gets to it, and to
// the side that was to move then, not to the one who moves after the click.
TEST_F(ClockWindow, BlockedSecondChargedToTheMover) {
    nowMs += 1000;  // a second in which no tick came
    click("D4");
    EXPECT_EQ(form->game.clock.blackTenths, 10);
    EXPECT_EQ(form->game.clock.whiteTenths, 0);
    nowMs += 250;
    tick();  // 350 ms after the click: three whole tenths, the half carried
    EXPECT_EQ(form->game.clock.whiteTenths, 3);
    nowMs += 50;
    tick();
    EXPECT_EQ(form->game.clock.whiteTenths, 5);
    EXPECT_EQ(form->game.clock.blackTenths, 10);
    // Ticks that come too often charge no more than the time that passed.
    for (int i = 0; i < 5; ++i) form->gameClock->tick();
    EXPECT_EQ(form->game.clock.whiteTenths, 5);
}

// Ctrl+P stops the running side's clock and its timer and says so in the status bar's hint
// line; time that passes meanwhile is nobody's; Ctrl+P again goes on from there and gives
// the hint line its text back.
TEST_F(ClockWindow, PauseClockStopsAndStartsTheRunningSide) {
    start(TimeControl::absolute(6000));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(panel(7), "Press F1 to view help.");
    tick(5);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(form->gameClock->paused());
    EXPECT_TRUE(form->actionPauseClock->isChecked());
    EXPECT_FALSE(form->clockTimer->isActive());
    EXPECT_EQ(panel(7), "Clock paused: Ctrl+P goes on");
    nowMs += 60000;
    tick();
    EXPECT_EQ(form->game.clock.blackTenths, 5);
    EXPECT_EQ(form->game.clock.running, 1);  // the record is as it was
    EXPECT_EQ(form->game.playing, 1);
    EXPECT_EQ(panel(5), "PLAY");
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(form->gameClock->paused());
    EXPECT_TRUE(form->clockTimer->isActive());
    EXPECT_EQ(panel(7), "Press F1 to view help.");
    tick(3);
    EXPECT_EQ(form->game.clock.blackTenths, 8);
    // An instruction written while paused stays when the clock goes on.
    form->actionPauseClock->trigger();
    form->actionEnd->trigger();
    form->actionEnd->trigger();
    EXPECT_EQ(panel(7), "Click on the board to take dead stones off");
    form->actionPauseClock->trigger();
    EXPECT_EQ(panel(7), "Click on the board to take dead stones off");
    newGame(19);
    // With the clock stopped by two passes there is nothing to pause.
    form->actionPass->trigger();
    form->actionPass->trigger();
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(form->gameClock->paused());
    EXPECT_FALSE(form->actionPauseClock->isChecked());
}

// The timer stops whenever the clock stops and starts again with it; End in Play leaves
// the clock, and so the timer, running.
TEST_F(ClockWindow, TimerRunsOnlyWhileAClockRuns) {
    struct Case {
        const char* what;
        std::function<void()> end;
        bool timerRuns;
    };
    const Case cases[] = {
        {"two passes",
         [&] {
             form->actionPass->trigger();
             form->actionPass->trigger();
         },
         false},
        {"time out", [&] { tickUntilEnded(100); }, false},
        {"pause", [&] { form->actionPauseClock->trigger(); }, false},
        {"resignation", [&] { form->actionResign->trigger(); }, false},
        {"End in Play", [&] { form->actionEnd->trigger(); }, true},
        {"a process file with a stopped clock",
         [&] {
             GO passed(9, 0);
             passed.Pass();
             passed.Pass();
             ASSERT_TRUE(SaveProcess(passed, path("passed.go").toStdString()).ok);
             ASSERT_TRUE(form->openGameFile(path("passed.go")));
         },
         false},
    };
    for (const Case& c : cases) {
        start(TimeControl::absolute(50));
        c.end();
        EXPECT_EQ(form->clockTimer->isActive(), c.timerRuns) << c.what;
        newGame(19);  // a new game starts the clock and the timer again
        EXPECT_TRUE(form->clockTimer->isActive()) << c.what;
    }
}

// Under a limit a label is painted only when its text or colour changes; with none, the
// count-up label too is painted only when its second changes.
TEST_F(ClockWindow, LabelsRepaintOnlyWhenTheirTextChanges) {
    for (const TimeControl& control : {TimeControl::absolute(600), TimeControl{}}) {
        start(control);
        form->clockTimer->stop();
        QCoreApplication::processEvents();
        PaintCounter counter;
        form->blackClockLabel->installEventFilter(&counter);
        for (int i = 0; i < 9; ++i) {
            tick();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(counter.paints, 0) << control.limited();
        tick();
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 1) << control.limited();
        EXPECT_EQ(form->blackClockLabel->text(), control.limited() ? "0:59" : "00:00:01");
        form->blackClockLabel->removeEventFilter(&counter);
    }
}

// One beep as each of the last five seconds begins, none before and none with Sound off.
TEST_F(ClockWindow, BeepsInTheLastFiveSeconds) {
    start(TimeControl::absolute(80));
    tick(29);
    EXPECT_TRUE(heard.empty());
    tick(51);
    EXPECT_EQ(heard, std::vector<SoundEvent>(5, SoundEvent::Beep));
    EXPECT_EQ(form->gameStatus, Stop);

    heard.clear();
    form->actionSound->trigger();
    EXPECT_FALSE(form->actionSound->isChecked());
    start(TimeControl::absolute(80));
    tick(80);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(form->gameStatus, Stop);
}

// Time Control... sets the limit of the next new game only, remembered between runs; a
// cancelled dialog changes nothing. Without a limit the labels count up as ever.
TEST_F(ClockWindow, TimeControlItemSetsTheNextGame) {
    // Both come after the design's items of their menus.
    const QList<QAction*> game = form->gameMenu->actions(), control = form->controlMenu->actions();
    EXPECT_GT(game.indexOf(form->actionTimeControl), game.indexOf(form->actionSaveText));
    EXPECT_GT(control.indexOf(form->actionPauseClock), control.indexOf(form->actionEnd));
    EXPECT_EQ(form->actionPauseClock->text(), "Pause Cloc&k");
    EXPECT_EQ(form->actionPauseClock->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    const TimeControl byoYomi = TimeControl::byoYomi(3000, 3, 300);
    std::vector<TimeControl> offered;
    std::optional<TimeControl> answer = byoYomi;
    form->gameClock->setAsker([&](QWidget*, const TimeControl& current) {
        offered.push_back(current);
        return answer;
    });
    form->actionTimeControl->trigger();
    EXPECT_EQ(form->gameClock->nextControl(), byoYomi);
    EXPECT_FALSE(form->gameClock->limited());  // the game on the board goes on as it was
    tick(10);
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:01");
    {
        MainWindow later;  // the next run
        later.clockTimer->stop();
        EXPECT_EQ(later.gameClock->nextControl(), byoYomi);
        EXPECT_TRUE(later.gameClock->limited());
        EXPECT_EQ(later.blackClockLabel->text(), "5:00");
    }
    newGame(9);
    EXPECT_TRUE(form->gameClock->limited());
    EXPECT_EQ(form->whiteClockLabel->text(), "5:00");

    answer.reset();
    form->actionTimeControl->trigger();
    EXPECT_EQ(form->gameClock->nextControl(), byoYomi);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], byoYomi);

    // Back to no limit: the design's count-up in the label's own colour.
    tick(2950);
    EXPECT_TRUE(isRed(form->blackClockLabel));
    answer = TimeControl{};
    form->actionTimeControl->trigger();
    newGame(19);
    EXPECT_FALSE(isRed(form->blackClockLabel));
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:00");
    tick(10);
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:01");
}

// An SGF file names the game's limit in TM and OT, and a game opened from one takes it,
// whatever the next game's. A process file's counts say nothing of when each move ended:
// a game loaded from one with time used counts up.
TEST_F(ClockWindow, FilesAndTheirLimits) {
    start(TimeControl::byoYomi(3000, 3, 300));
    tick(5);
    click("D4");
    dialogs.names = {path("game.sgf"), path("game.go")};
    form->onSaveSgf();
    form->onSaveAsProcess();
    const QByteArray sgf = contents(path("game.sgf"));
    EXPECT_TRUE(sgf.contains("TM[300]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("OT[3x30 byo-yomi]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("B[dd]BL[299.5]")) << sgf.toStdString();  // 5 tenths used

    form->gameClock->setNextControl(TimeControl::absolute(600));
    ASSERT_TRUE(form->openGameFile(path("game.sgf")));
    EXPECT_EQ(form->gameClock->control(), TimeControl::byoYomi(3000, 3, 300));
    EXPECT_EQ(form->whiteClockLabel->text(), "5:00");
    tick(20);
    click("Q16");  // played on: White's time joins Black's kept one
    dialogs.names = {path("again.sgf")};
    form->onSaveSgf();
    const QByteArray again = contents(path("again.sgf"));
    EXPECT_TRUE(again.contains("B[dd]BL[299.5]")) << again.toStdString();
    EXPECT_TRUE(again.contains("W[pp]WL[298]")) << again.toStdString();
    ASSERT_TRUE(form->openGameFile(path("game.go")));
    EXPECT_FALSE(form->gameClock->limited());
    EXPECT_EQ(form->whiteClockLabel->text(), "00:00:00");
    EXPECT_EQ(form->gameClock->nextControl(), TimeControl::absolute(600));
    newGame(19);  // a new game names its own limit, not the file's
    dialogs.names = {path("new.sgf")};
    form->onSaveSgf();
    EXPECT_TRUE(contents(path("new.sgf")).contains("TM[60]"));
    EXPECT_FALSE(contents(path("new.sgf")).contains("OT["));
}

// The dialog shows a limit and gives it back, for every system; OK is off while the
// limit could not be played.
TEST(TimeControlDialog, ShowsAndGivesBackEachSystem) {
    for (const TimeControl& c :
         {TimeControl{}, TimeControl::absolute(9000), TimeControl::byoYomi(3000, 5, 300),
          TimeControl::byoYomi(0, 1, 100), TimeControl::canadian(6000, 25, 6000),
          TimeControl::fischer(1200, 100), TimeControl::fischer(1800, 50, 3000),
          TimeControl::fischer(600, 50, 900)}) {  // a cap of 90 s: once whole minutes only
        TimeControlDialog dialog(c);
        EXPECT_EQ(dialog.control(), c) << int(c.system) << " " << c.mainTenths;
        EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    }
    TimeControlDialog dialog(TimeControl{});
    // It sets the next game's limit, and says so.
    EXPECT_TRUE(dialog.nextGameNote->text().contains("next new game"));
    dialog.systemList->setCurrentIndex(static_cast<int>(TimeSystem::Absolute));
    EXPECT_EQ(dialog.control(), TimeControl::absolute(3000));  // five minutes offered
    EXPECT_FALSE(dialog.periods->isEnabled());
    dialog.mainMinutes->setValue(0);
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.systemList->setCurrentIndex(static_cast<int>(TimeSystem::ByoYomi));
    EXPECT_TRUE(dialog.periods->isEnabled());
    EXPECT_EQ(dialog.control(), TimeControl::byoYomi(0, 3, 300));
    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

// The clock in each language: the labels' periods, fitting their boxes; the pause hint,
// following a change of language while it is shown; the time-out line; the dialog.
TEST_F(ClockWindow, SpeaksEachLanguage) {
    struct English {
        ~English() { Language::apply(QStringLiteral("en")); }
    } english;
    for (const char* code : {"de", "ja", "ko", "zh_CN", "zh_TW"}) {
        Language::apply(QString::fromLatin1(code));
        QCoreApplication::processEvents();
        QLabel* hint = form->statusPanels[7];
        const auto fits = [code](QLabel* label, const QString& text) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
                << code << ": " << text.toStdString() << " in "
                << label->objectName().toStdString();
        };
        start(TimeControl::byoYomi(0, 99, 300));
        const QString periods = form->blackClockLabel->text();
        EXPECT_TRUE(periods.contains(QStringLiteral("99")) &&
                    periods.contains(QStringLiteral("0:30")))
            << code << ": " << periods.toStdString();
        fits(form->blackClockLabel, periods);
        SideTime five;  // the widest the English labels are checked with
        five.overtime = true;
        five.periodsLeft = 5;
        five.leftTenths = 6000;
        fits(form->blackClockLabel, limitedClockText(TimeControl::byoYomi(0, 5, 6000), five));

        form->actionPauseClock->trigger();
        const QString paused = panel(7);
        EXPECT_NE(paused, QStringLiteral("Clock paused: Ctrl+P goes on")) << code;
        fits(hint, paused);
        Language::apply(QStringLiteral("en"));
        QCoreApplication::processEvents();
        EXPECT_EQ(panel(7), QStringLiteral("Clock paused: Ctrl+P goes on")) << code;
        Language::apply(QString::fromLatin1(code));
        QCoreApplication::processEvents();
        EXPECT_EQ(panel(7), paused) << code;
        form->actionPauseClock->trigger();
        EXPECT_NE(panel(7), paused) << code;

        start(TimeControl::absolute(20));
        ASSERT_EQ(tickUntilEnded(100), 20) << code;
        const QStringList lines = lastLines(2);
        EXPECT_FALSE(lines[0].endsWith(QStringLiteral("Time"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1  ") + form->blackNameEdit->text()))
            << lines[0].toStdString();
        EXPECT_NE(lines[1], QStringLiteral("White wins on time")) << code;

        TimeControlDialog dialog(TimeControl::byoYomi(3000, 3, 300));
        EXPECT_NE(dialog.windowTitle(), QStringLiteral("Time Control")) << code;
        EXPECT_NE(dialog.systemList->currentText(), QStringLiteral("Byo-yomi")) << code;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            EXPECT_FALSE(QStringList({"&System:", "&Main time:", "&Periods:", "Pe&riod:",
                                      "Mo&ves per block:", "&Increment:", "&Cap:"})
                             .contains(label->text()))
                << code << ": " << label->text().toStdString();
    }
}

}  // namespace

// While the program asks which game of a file to open, no clock runs: a minute spent on
// the list, then cancelled, costs the game on the board nothing.
TEST_F(ClockWindow, NoClockRunsWhileTheProgramAsks) {
    start(TimeControl::absolute(6000));
    tick(5);
    const std::int32_t before = form->game.clock.blackTenths;
    writeFile(path("two.sgf"), "(;GM[1]SZ[9];B[ee])(;GM[1]SZ[9];B[cc])");
    dialogs.games = {-1};
    dialogs.whileChoosingGame = [this] {
        nowMs += 60000;
        tick();
    };
    EXPECT_FALSE(form->openGameFile(path("two.sgf")));
    EXPECT_EQ(form->game.clock.blackTenths, before);
    EXPECT_EQ(form->game.clock.running, 1);
    nowMs += 300;
    tick();  // and the tick's own tenth
    EXPECT_EQ(form->game.clock.blackTenths, before + 4);
}
