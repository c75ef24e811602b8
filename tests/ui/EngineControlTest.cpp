// The engine's commands in the window, against the stand-in engine: greyed without an
// engine, a computer player that crashes or hangs, a move Pebbler refuses, a score, a
// hint that is garbage, and the engine's settings dialog.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/computer/EngineControl.h"
#include "ui/edit/EditMode.h"
#include "ui/computer/EngineDialog.h"
#include "tests/ui/EngineTestSupport.h"
#include "ui/review/Navigation.h"
#include "ui/clock/GameClock.h"
#include "ui/computer/GtpEngine.h"
#include "tests/ui/UiTestSupport.h"

class EngineCommands : public ShownForm {
protected:
    void TearDown() override {
        QSettings().remove(QStringLiteral("engine/command"));
        QSettings().remove(QStringLiteral("engines"));
    }
    EngineControl& control() { return *form->engineControl; }
    void useEngine(const QString& commandLine) {
        control().setCommandLine(commandLine);
        control().setTimeouts(5000, 400);
    }
    bool logHas(const QString& line) const { return form->logLines().contains(line); }
    // The computer on both sides, a quick engine for Black and one for White that never
    // answers, till White's engine is asked its move.
    void quickBlackAgainstStuckWhite(const QString& blackLog, const QString& whiteLog) {
        EngineChoice choice;
        choice.engines = {{QStringLiteral("Quick"), fakeEngine(QStringLiteral("good"), blackLog)},
                          {QStringLiteral("Stuck"), fakeEngine(QStringLiteral("hang"), whiteLog)}};
        choice.black = 0;
        choice.white = 1;
        control().setEngines(choice);
        control().setTimeouts(5000, 0);
        control().actionComputerBlack->setChecked(true);
        control().actionComputerWhite->setChecked(true);
        ASSERT_TRUE(waitUntil([&] { return logged(whiteLog).contains("genmove W"); }));
    }
};

// The commands follow the menu's own in the Control menu; with no engine to start they are
// greyed and say how to get one, and the engine's settings stay at hand.
TEST_F(EngineCommands, GreyedWithATipWhenNoEngineCanStart) {
    QStringList items;
    for (QAction* a : form->controlMenu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items.mid(0, 10),
              QStringList({"&Pass", "&Undo", "&Reset", "&End", "-", "&Hint", "Estimate &Score",
                           "Mark &Dead Stones", "-", "Co&mputer"}));
    EXPECT_TRUE(items.mid(10).contains("Res&ign"));  // other commands follow
    items.clear();
    for (QAction* a : control().computerMenu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items,
              QStringList({"Computer plays &Black", "Computer plays &White", "-", "&Engine..."}));

    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("engine"));
    ASSERT_TRUE(writeProgram(bad, "not a program"));
    const QAction* commands[] = {control().actionHint, control().actionEstimateScore,
                                 control().actionComputerBlack, control().actionComputerWhite};
    // The tip names the real cause: no program, a program that cannot run, one that
    // started and would not take its options.
    struct Case {
        QString engine;
        bool looksRunnable;
        QString tip;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")), false,
         "No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name "
         "another GTP engine in Control > Computer > Engine..."},
        {bad, true, "The Go engine did not work: could not start the engine \"" + bad},
        {QStringLiteral("bash -c \"echo 'unknown option --levle' >&2; exit 1\""), true,
         "The Go engine did not work: the engine stopped (exit code 1): unknown option --levle. "
         "Check its command and options in Control > Computer > Engine..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine.toStdString());
        useEngine(c.engine);
        if (c.looksRunnable) {
            // It looks like a program until it is started.
            EXPECT_TRUE(control().actionHint->isEnabled());
            control().onHint();
            ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
            EXPECT_TRUE(lastLines(1).first().startsWith("Engine: "))
                << lastLines(1).first().toStdString();
        }
        for (const QAction* a : commands) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_TRUE(a->toolTip().startsWith(c.tip)) << a->toolTip().toStdString();
        }
        EXPECT_FALSE(control().actionMarkDeadStones->isEnabled());
        EXPECT_TRUE(control().actionEngines->isEnabled());
        click("D4");  // two players go on as ever
        EXPECT_EQ(form->game.board[3][3], Black);
        newGame(19);
    }
}

// The command is kept in the settings, and the next window starts with it.
TEST_F(EngineCommands, CommandIsRemembered) {
    EXPECT_EQ(control().engine().commandLine(), "/usr/games/gnugo --mode gtp --level 10");
    control().setCommandLine(fakeEngine(QStringLiteral("good")));
    MainWindow next;
    EXPECT_EQ(next.engineControl->engine().commandLine(), fakeEngine(QStringLiteral("good")));
}

// The engine refuses the position (a board size it does not play): the computer stops
// playing that side and says why.
TEST_F(EngineCommands, PositionTheEngineRefusesStopsTheComputer) {
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("refuse")));
    click("A9");  // GTP A1
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return !control().actionComputerWhite->isChecked(); }));
    EXPECT_EQ(lastLines(1), QStringList({"Engine: the computer cannot play here: the engine "
                                         "refused \"play B A1\": illegal move"}));
    EXPECT_EQ(form->game.step, 1);
    click("B9");
    EXPECT_EQ(form->game.board[1][8], White);
}

// The computer resigns through the window's own Resign command.
TEST_F(EngineCommands, ComputerResignsLikeAPlayer) {
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("resign")));
    control().actionComputerWhite->setChecked(true);
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return form->gameStatus == Stop; }));
    EXPECT_EQ(lastLines(2).first(), "2  Fake 1.0  Resign");
    EXPECT_EQ(form->gameInfo.result.kind, GameResult::Kind::Resignation);
}

// The engine crashes while the computer thinks for White: the board shows the thinking
// and takes no move for White, White's clock runs; then a message in the log and the hint
// line, the computer stops playing, White's clock stops, and both players go on by hand.
// (An engine that hangs is started again: EngineFaultTest.)
TEST_F(EngineCommands, EngineFailingMidGameLeavesATwoPlayerGame) {
    struct Case {
        const char* mode;
        const char* message;
    } cases[] = {{"crash", "Engine: the engine crashed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        newGame(9);
        useEngine(fakeEngine(QString::fromLatin1(c.mode)));
        control().actionComputerWhite->setChecked(true);
        click("C3");
        EXPECT_EQ(panel(7), "Engine thinking...");
        EXPECT_EQ(form->boardBox->cursor().shape(), Qt::BusyCursor);
        EXPECT_FALSE(control().actionHint->isEnabled());
        const int whiteBefore = form->game.clock.whiteTenths;
        tick();  // 100 ms pass
        EXPECT_EQ(form->game.clock.whiteTenths, whiteBefore + 1);
        click("D4");  // White's turn belongs to the computer
        EXPECT_EQ(form->game.step, 1);

        ASSERT_TRUE(waitUntil([&] { return !control().actionComputerWhite->isChecked(); }));
        EXPECT_EQ(lastLines(2), QStringList({c.message,
                                             "Engine: the computer stops playing; the game goes "
                                             "on between the players"}));
        EXPECT_EQ(wholeHint(), "bash: the engine crashed; the computer stops playing; the game "
                               "goes on between the players");
        EXPECT_EQ(form->boardBox->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(form->model().paused());
        const int whiteAfter = form->game.clock.whiteTenths;
        tick(3);
        EXPECT_EQ(form->game.clock.whiteTenths, whiteAfter);
        click("D4");
        EXPECT_EQ(lastLines(1), QStringList({"2  White  D4"}));
        click("E5");
        EXPECT_EQ(form->game.board[4][4], Black);
    }
}

// The computer's moves go through the board like clicks. The stand-in always answers E5:
// as Black it opens there; as White, with E5 taken, Pebbler refuses it, the engine gets
// the whole position again and one more try, then White passes with a line that says so.
TEST_F(EngineCommands, ComputerMovesAndARefusedMoveIsAskedAgainThenPassed) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("good"), log));
    control().actionComputerBlack->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 1; }));
    EXPECT_EQ(lastLines(1), QStringList({"1  Fake 1.0  E5"}));
    EXPECT_EQ(form->game.clock.side, White);
    control().actionComputerBlack->setChecked(false);

    click("C3");  // White
    control().actionComputerBlack->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 3; }));
    EXPECT_EQ(lastLines(3), QStringList({"2  White  C3",
                                         "Engine: Fake 1.0's move E5 cannot be played here; "
                                         "Fake 1.0 passes",
                                         "3  Fake 1.0  Pass"}));
    const QStringList sent = logged(log);
    EXPECT_EQ(sent.count("genmove B"), 3);
    EXPECT_EQ(sent.count("boardsize 9"), 2);  // at the start, and again after the refusal
    EXPECT_EQ(sent.mid(sent.size() - 6), QStringList({"boardsize 9", "clear_board", "komi 0",
                                                      "play B E5", "play W C7", "genmove B"}));
    EXPECT_EQ(form->game.toMove, White);
    EXPECT_FALSE(control().busy());
}

// The engine's estimate, with the game's komi, in panel 7 and the log; a hint answered with garbage
// is a message and changes nothing; dead stones are asked only in Kill status.
TEST_F(EngineCommands, ScoreEstimateAndAGarbageHint) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    newGame(9);
    GameInfo info = form->gameInfo;
    info.komi = Komi{13};
    form->model().editInfo(info);
    useEngine(fakeEngine(QStringLiteral("garbage"), log));
    EXPECT_FALSE(control().actionMarkDeadStones->isEnabled());
    control().onEstimateScore();
    ASSERT_TRUE(waitUntil([&] { return panel(7).startsWith("Score"); }));
    EXPECT_EQ(panel(7), "Score estimate: White leads by 3.5, komi 6.5");
    EXPECT_EQ(lastLines(1), QStringList({"Score estimate: White leads by 3.5, komi 6.5"}));
    EXPECT_EQ(logged(log),
              QStringList({"name", "boardsize 9", "clear_board", "komi 6.5", "estimate_score"}));

    click("C3");
    control().onHint();
    ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
    EXPECT_EQ(lastLines(1), QStringList({"Engine: the engine answered something that is not "
                                         "GTP: \"thinking very hard\""}));
    EXPECT_EQ(form->board->hint(), QPoint(-1, -1));
    EXPECT_EQ(form->game.step, 1);
    click("D4");
    EXPECT_EQ(form->game.board[3][3], White);
}

// A game from a file that names nobody: the hint and the estimate name the side as its box
// shows it, or by its colour where the box is empty too; a sentence never has an empty
// name in it (they read "Hint for : E5" and "Score estimate:  leads by 3.5").
TEST_F(EngineCommands, HintAndEstimateNameASideThatHasNoName) {
    QTemporaryDir dir;
    const QString sgf = dir.filePath(QStringLiteral("nameless.sgf"));
    QFile f(sgf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("(;GM[1]FF[4]SZ[9]KM[6.5];B[cc])");
    f.close();
    useEngine(fakeEngine(QStringLiteral("good")));
    auto expectNamed = [&](const QString& white) {
        control().onHint();
        ASSERT_TRUE(waitUntil([&] { return panel(7).startsWith("Hint"); }));
        EXPECT_EQ(panel(7), "Hint for " + white + ": E5");
        control().onEstimateScore();
        ASSERT_TRUE(waitUntil([&] { return panel(7).startsWith("Score"); }));
        EXPECT_EQ(panel(7), "Score estimate: " + white + " leads by 3.5, komi 6.5");
    };
    ASSERT_TRUE(form->openGameFile(sgf));
    EXPECT_EQ(form->gameInfo.whiteName, "");
    ASSERT_FALSE(form->whiteNameEdit->text().isEmpty());
    expectNamed(form->whiteNameEdit->text());
    form->whiteNameEdit->setText(QString());
    expectNamed(QStringLiteral("White"));
}

// Two engines of one program are told apart by their names: GNU Go's level where the list
// names it after that, else the user's name for it (both were "GNU Go 3.8").
TEST(EngineSettings, SideNameTellsEnginesOfOneProgramApart) {
    struct Case {
        EngineEntry entry;
        const char* program;  // its name and version answers
        const char* name;
    } cases[] = {
        {{"GNU Go, level 10", "/usr/games/gnugo --mode gtp --level 10"}, "GNU Go 3.8",
         "GNU Go 3.8, level 10"},
        {{"GNU Go, level 3", "gnugo --level=3 --mode gtp"}, "GNU Go 3.8", "GNU Go 3.8, level 3"},
        {{"Weak", "/usr/games/gnugo --level=5 --mode gtp"}, "GNU Go 3.8", "GNU Go 3.8 (Weak)"},
        {{"GNU Go", "/usr/games/gnugo --mode gtp"}, "GNU Go 3.8", "GNU Go 3.8"},
        {{"fake_gtp_engine.sh", "/x/fake_gtp_engine.sh good"}, "Fake 1.0", "Fake 1.0"},
        {{"Quick", "/x/fake_gtp_engine.sh good"}, "", "Quick"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineControl::sideName(c.entry, QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.name))
            << c.name;
}

// The settings dialog keeps a command only once it has answered protocol_version.
TEST(EngineSettings, DialogChecksTheCommand) {
    struct Case {
        QString command;
        bool ok;
        QString result;
    } cases[] = {
        {fakeEngine(QStringLiteral("good")), true, "Fake 1.0 answers, GTP version 2."},
        {QStringLiteral("/no/such/engine --gtp"), false,
         "No program to run: /no/such/engine --gtp"},
        // Its own lines before the first answer are no fault; after it, they are.
        {fakeEngine(QStringLiteral("banner")), true, "Fake 1.0 answers, GTP version 2."},
        {QStringLiteral("bash -c \"read l; printf '= x\\n\\nhello\\n'; cat\""), false,
         "No GTP answer: the engine answered something that is not GTP: \"hello\""},
        {QString(), false, "No command is given."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        EngineDialog dialog(nullptr, c.command);
        dialog.show();
        dialog.Buttons->button(QDialogButtonBox::Ok)->click();  // checks first
        ASSERT_TRUE(waitUntil([&] { return dialog.CheckButton->isEnabled(); }));
        ASSERT_TRUE(waitUntil([&] { return dialog.CheckResult->text() != "Checking..."; }));
        EXPECT_EQ(dialog.CheckResult->text(), c.result);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.ok);
        EXPECT_EQ(dialog.isVisible(), !c.ok);
    }
    EngineDialog dialog(nullptr, QStringLiteral("other"));
    dialog.DefaultButton->click();
    EXPECT_EQ(dialog.commandLine(), "/usr/games/gnugo --mode gtp --level 10");
}

// A think that hangs, with no time limit on it, is stopped by Escape: the engine is started
// again and given the position, the computer does not ask again, and its turn waits for
// the user, who may play it by hand; then the computer plays on as before.
TEST_F(EngineCommands, StopThinkingRestartsTheEngineAndWaitsForTheUser) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    newGame(9);
    control().setCommandLine(fakeEngine(QStringLiteral("hang"), log));
    control().setTimeouts(5000, 0);
    EXPECT_FALSE(control().actionStopThinking->isEnabled());
    control().actionComputerWhite->setChecked(true);
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return logged(log).contains("genmove W"); }));
    QTest::qWait(200);
    EXPECT_TRUE(control().busy());
    ASSERT_TRUE(control().actionStopThinking->isEnabled());
    QTest::keyClick(form->boardBox, Qt::Key_Escape);
    EXPECT_EQ(lastLines(1),
              QStringList({"Engine: thinking stopped; the engine is started again and waits"}));
    ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
    QTest::qWait(200);
    const QStringList sent = logged(log);
    EXPECT_EQ(sent.count("genmove W"), 1);
    EXPECT_EQ(sent.mid(sent.size() - 4),
              QStringList({"boardsize 9", "clear_board", "komi 0", "play B C7"}));
    EXPECT_TRUE(control().actionComputerWhite->isChecked());
    EXPECT_FALSE(control().actionStopThinking->isEnabled());
    EXPECT_EQ(form->game.step, 1);

    click("D4");  // White's turn waited for the user
    EXPECT_EQ(form->game.board[3][3], White);
    control().setCommandLine(fakeEngine(QStringLiteral("good"), log));
    click("E4");
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 4; }));
    EXPECT_EQ(lastLines(1), QStringList({"4  Fake 1.0  E5"}));
}

// The answer to a think the user stepped away from is kept for its position: stepping
// back to it plays it at once, without asking again.
TEST_F(EngineCommands, AnswerAfterSteppingAwayIsKeptForItsPosition) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("slow"), log));
    control().setTimeouts(5000, 0);
    control().actionComputerWhite->setChecked(true);
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return logged(log).contains("genmove W"); }));
    form->model().stepBy(-1);
    ASSERT_EQ(form->game.step, 0);
    ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
    EXPECT_EQ(form->game.step, 0);
    form->model().stepBy(1);
    EXPECT_EQ(form->game.step, 2);
    EXPECT_EQ(form->game.board[4][4], White);
    EXPECT_EQ(logged(log).count("genmove W"), 1);
}

// The computer moves only in play the user started or continued: not on opening a record
// where it is to move, nor after edit mode went on and off there, not while a question is
// on the screen.
TEST_F(EngineCommands, NoComputerMoveOnOpeningOrBehindAQuestion) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    const QString record = dir.filePath(QStringLiteral("white.sgf"));
    {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("(;GM[1]FF[4]SZ[9];B[cc])");
    }
    useEngine(fakeEngine(QStringLiteral("good"), log));
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(form->openGameFile(record));
    ASSERT_EQ(form->game.toMove, White);
    QTest::qWait(300);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_FALSE(logged(log).contains("genmove W"));
    // Edit mode turned on and off is no word of the user's to play on (it once was).
    form->editMode->actionEditMode->setChecked(true);
    form->editMode->actionEditMode->setChecked(false);
    QTest::qWait(300);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_FALSE(logged(log).contains("genmove W"));
    control().actionComputerWhite->setChecked(false);  // the user says the computer plays on
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }));

    QMessageBox question(QMessageBox::Question, QStringLiteral("Pebbler"),
                         QStringLiteral("Close?"), QMessageBox::Yes | QMessageBox::No, form.get());
    click("D4");
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    ASSERT_TRUE(QApplication::activeModalWidget() != nullptr);
    QTest::qWait(400);
    EXPECT_EQ(form->game.step, 3);
    question.close();
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 4; }));
}

// A side the computer plays carries its engine's name (its name and version answers) in
// the name box, PB/PW and the log. When the computer leaves the side before playing in
// the game, the name the user had comes back at once; once it played, the game stays its
// game (a record of it names it) and the user's name comes back with the next new game.
// A name typed while it plays is the user's and stays.
TEST_F(EngineCommands, SideNamedAfterItsEngine) {
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("good")));
    form->whiteNameEdit->setText(QStringLiteral("Alice"));
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->whiteNameEdit->text() == "Fake 1.0"; }));
    EXPECT_EQ(lastLines(1), QStringList({"Fake 1.0 plays White"}));
    control().actionComputerWhite->setChecked(false);  // before it played
    EXPECT_EQ(form->whiteNameEdit->text(), "Alice");

    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->whiteNameEdit->text() == "Fake 1.0"; }));
    EXPECT_EQ(form->logLines().filter("plays White").size(), 1);  // said once a game
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }));
    EXPECT_EQ(lastLines(1), QStringList({"2  Fake 1.0  E5"}));
    const std::string sgf = form->sgfTextOfGame();
    EXPECT_NE(sgf.find("PW[Fake 1.0]"), std::string::npos) << sgf;
    EXPECT_NE(sgf.find("PB[Black]"), std::string::npos) << sgf;

    control().actionComputerWhite->setChecked(false);  // after it played
    EXPECT_EQ(form->whiteNameEdit->text(), "Fake 1.0");
    EXPECT_NE(form->sgfTextOfGame().find("PW[Fake 1.0]"), std::string::npos);
    newGame(9);
    EXPECT_EQ(form->whiteNameEdit->text(), "Alice");
    click("D4");
    click("E4");
    EXPECT_EQ(lastLines(1), QStringList({"2  Alice  E4"}));

    // A name typed while the computer plays is the user's: it stays when the computer
    // leaves, and is the name the next new game keeps.
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->whiteNameEdit->text() == "Fake 1.0"; }));
    click("E5");
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 4; }));
    form->whiteNameEdit->setText(QStringLiteral("Bob"));
    control().actionComputerWhite->setChecked(false);
    EXPECT_EQ(form->whiteNameEdit->text(), "Bob");
    newGame(9);
    EXPECT_EQ(form->whiteNameEdit->text(), "Bob");
}

// Two engines play each other, each in its own process that hears only its own side's
// genmove and clock and is told the other's moves; when one hangs, turning its side off
// stops it and the user plays that side, while the other engine plays on.
TEST_F(EngineCommands, TwoEnginesEachWithItsSideAndAHangTurnedOff) {
    QTemporaryDir dir;
    const QString blackLog = dir.filePath(QStringLiteral("black"));
    const QString whiteLog = dir.filePath(QStringLiteral("white"));
    form->gameClock->setNextControl(TimeControl::byoYomi(600, 5, 300));
    newGame(9);
    form->gameClock->setNextControl(TimeControl{});
    ASSERT_NO_FATAL_FAILURE(quickBlackAgainstStuckWhite(blackLog, whiteLog));
    EXPECT_EQ(form->game.step, 1);
    // White's engine says its name while Black's plays: the two lines come in either order.
    // Each side's name says which engine of the list plays it: the two are one program.
    ASSERT_TRUE(waitUntil([&] { return logHas(QStringLiteral("Fake 1.0 (Stuck) plays White")); }));
    EXPECT_TRUE(logHas(QStringLiteral("1  Fake 1.0 (Quick)  E5")));
    EXPECT_TRUE(control().engineFor(White).busy());
    EXPECT_FALSE(control().engineFor(Black).busy());
    EXPECT_TRUE(control().engineFor(Black).running());
    EXPECT_TRUE(control().engineFor(White).running());
    EXPECT_FALSE(control().engine().running());  // hints have an engine of their own
    const QStringList toWhite = logged(whiteLog);
    EXPECT_TRUE(toWhite.contains("play B E5"));
    EXPECT_FALSE(toWhite.contains("genmove B"));
    // Each is told the clock once, and its own side's time right before its genmove.
    const QStringList clock = {"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"};
    EXPECT_EQ(toWhite.filter("time_settings"), clock);
    EXPECT_EQ(toWhite.mid(toWhite.size() - 2), QStringList({"time_left W 60 0", "genmove W"}));
    EXPECT_EQ(logged(blackLog).filter("time_settings"), clock);
    EXPECT_EQ(logged(blackLog).filter("time_left"), QStringList({"time_left B 60 0"}));

    control().actionComputerWhite->setChecked(false);
    EXPECT_FALSE(control().engineFor(White).busy());
    EXPECT_FALSE(control().engineFor(White).running());
    EXPECT_EQ(form->whiteNameEdit->text(), "White");
    click("C3");  // White by hand
    ASSERT_EQ(form->game.step, 2);
    // Black's stand-in answers E5 again, which is taken: asked once more, then it passes.
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 3; }));
    EXPECT_EQ(lastLines(1), QStringList({"3  Fake 1.0 (Quick)  Pass"}));
    const QStringList toBlack = logged(blackLog);
    EXPECT_TRUE(toBlack.contains("play W C7"));
    EXPECT_FALSE(toBlack.contains("genmove W"));
    EXPECT_TRUE(toBlack.filter("time_left W").isEmpty());
    EXPECT_EQ(logged(whiteLog).count("genmove W"), 1);
}

// The engines are kept by name in the settings; GNU Go's strength is its --level on the
// command line, offered only for GNU Go; OK checks each engine in the list and shows the
// first that fails. Settings that kept one command line give a list of that one engine.
TEST(EngineSettings, ListOfEnginesByName) {
    QSettings().remove(QStringLiteral("engines"));
    QSettings().setValue(QStringLiteral("engine/command"), fakeEngine(QStringLiteral("good")));
    EngineChoice old = EngineChoice::load();
    ASSERT_EQ(old.engines.size(), 1);
    EXPECT_EQ(old.engines[0].commandLine, fakeEngine(QStringLiteral("good")));
    EXPECT_EQ(old.black, 0);
    EXPECT_EQ(old.white, 0);
    EXPECT_EQ(old.analysis, 0);

    EngineDialog dialog(nullptr, old);
    dialog.show();
    EXPECT_FALSE(dialog.LevelBox->isEnabled());  // not GNU Go
    EXPECT_FALSE(dialog.RemoveButton->isEnabled());
    dialog.AddButton->click();
    EXPECT_EQ(dialog.EngineList->currentRow(), 1);
    EXPECT_EQ(dialog.commandLine(), "/usr/games/gnugo --mode gtp --level 10");
    ASSERT_TRUE(dialog.LevelBox->isEnabled());
    EXPECT_EQ(dialog.LevelBox->value(), 10);
    dialog.LevelBox->setValue(3);
    EXPECT_EQ(dialog.commandLine(), "/usr/games/gnugo --mode gtp --level 3");
    dialog.CommandEdit->setText(QStringLiteral("/usr/games/gnugo --level=5 --mode gtp"));
    EXPECT_EQ(dialog.LevelBox->value(), 5);
    QTest::keyClicks(dialog.NameEdit, QStringLiteral("Weak"));
    EXPECT_EQ(dialog.EngineList->item(1)->text(), "Weak");
    EXPECT_EQ(dialog.WhiteEngine->itemText(1), "Weak");
    dialog.WhiteEngine->setCurrentIndex(1);
    dialog.AddButton->click();
    dialog.CommandEdit->setText(QStringLiteral("/no/such/engine"));
    dialog.AnalysisEngine->setCurrentIndex(2);

    // The third cannot run: OK checks the list in turn and stops at it.
    dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil([&] { return dialog.CheckResult->text().startsWith("No program"); }));
    EXPECT_EQ(dialog.EngineList->currentRow(), 2);
    EXPECT_TRUE(dialog.isVisible());
    dialog.RemoveButton->click();  // the analysis falls back to the first
    EXPECT_EQ(dialog.AnalysisEngine->currentIndex(), 0);
    EXPECT_EQ(dialog.WhiteEngine->currentIndex(), 1);
    dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }, 20000))
        << dialog.CheckResult->text().toStdString();

    const EngineChoice chosen = dialog.choice();
    chosen.save();
    const EngineChoice kept = EngineChoice::load();
    EXPECT_EQ(kept, chosen);
    ASSERT_EQ(kept.engines.size(), 2);
    EXPECT_EQ(kept.engines[1], (EngineEntry{"Weak", "/usr/games/gnugo --level=5 --mode gtp"}));
    EXPECT_EQ(kept.black, 0);
    EXPECT_EQ(kept.white, 1);
    EXPECT_EQ(kept.analysis, 0);
    // The one command Review Game reads is the analysis engine's.
    EngineChoice swapped = chosen;
    swapped.engines.swapItemsAt(0, 1);
    swapped.analysis = 1;
    swapped.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("engine/command")).toString(),
              fakeEngine(QStringLiteral("good")));
    QSettings().remove(QStringLiteral("engines"));
    QSettings().remove(QStringLiteral("engine/command"));
}

// A hint on the board stays when a side is named after its engine meanwhile: the name is
// no change of the position the hint was for.
TEST_F(EngineCommands, HintStaysWhenASideIsNamed) {
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("good")));
    control().onHint();
    ASSERT_TRUE(waitUntil([&] { return form->board->hint().x() >= 0; }));
    const QString hint = panel(7);
    EXPECT_EQ(hint, "Hint for Black: E5");
    control().actionComputerWhite->setChecked(true);
    ASSERT_TRUE(waitUntil([&] { return form->whiteNameEdit->text() == "Fake 1.0"; }));
    EXPECT_EQ(form->board->hint(), QPoint(4, 4));
    EXPECT_EQ(panel(7), hint);
}

// Stop Thinking in a game of two engines: the side that hung keeps its computer, its turn
// waits for the user, who plays it; then both engines play on, the stopped one asked again.
TEST_F(EngineCommands, StopThinkingBetweenTwoEngines) {
    QTemporaryDir dir;
    const QString blackLog = dir.filePath(QStringLiteral("black"));
    const QString whiteLog = dir.filePath(QStringLiteral("white"));
    newGame(9);
    ASSERT_NO_FATAL_FAILURE(quickBlackAgainstStuckWhite(blackLog, whiteLog));
    QTest::keyClick(form->boardBox, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
    QTest::qWait(200);
    EXPECT_TRUE(control().actionComputerWhite->isChecked());
    EXPECT_TRUE(control().actionComputerBlack->isChecked());
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(logged(whiteLog).count("genmove W"), 1);

    click("C3");  // White's turn waited for the user
    ASSERT_EQ(form->game.step, 2);
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 3; }));  // Black's engine: a pass
    ASSERT_TRUE(waitUntil([&] { return logged(whiteLog).count("genmove W") == 2; }));
    EXPECT_EQ(form->game.toMove, White);
    EXPECT_TRUE(control().engineFor(White).busy());
    control().actionComputerWhite->setChecked(false);
}

// In edit mode the computer does not play its turn; leaving it goes back to play, and the
// computer moves.
TEST_F(EngineCommands, NoComputerMoveInEditMode) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    useEngine(fakeEngine(QStringLiteral("good"), log));
    click("D4");
    form->editMode->actionEditMode->setChecked(true);
    control().actionComputerWhite->setChecked(true);
    QTest::qWait(300);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_FALSE(logged(log).contains("genmove W"));
    form->editMode->actionEditMode->setChecked(false);
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }));
}

// Walking the game shows every step, the computer's too, and never makes it play: Go to
// Step 1 showed step 0 (the computer's turn was skipped), and in a game continued Go to Step
// made the engine add a move at once. Undo takes its answer back with the move it answered.
TEST_F(EngineCommands, WalkingNeverMakesTheComputerPlay) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    newGame(9);
    useEngine(fakeEngine(QStringLiteral("good"), log));
    control().setTimeouts(5000, 0);
    control().actionComputerWhite->setChecked(true);
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }));
    const int asked = logged(log).count("genmove W");
    form->navigation->goToStep(1);
    EXPECT_EQ(form->game.step, 1) << "the computer's turn is shown";
    QTest::qWait(300);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(form->game.lastStep, 2);
    EXPECT_EQ(logged(log).count("genmove W"), asked);
    form->navigation->goToStep(2);
    form->actionStepBack->trigger();  // Undo
    EXPECT_EQ(form->game.step, 0);
    QTest::qWait(200);
    EXPECT_EQ(logged(log).count("genmove W"), asked);
}

// Remove of the first, a middle and the last entry: the list, the boxes and the choosers
// show the entries that remain, and an edit goes to the entry shown (once a row renamed
// after a Remove renamed the next engine in the saved settings).
TEST(EngineSettings, RemoveLeavesTheRightEntryShownAndEdited) {
    const auto entry = [](const char* name) {
        return EngineEntry{QString::fromLatin1(name),
                           QStringLiteral("/usr/games/gnugo --level 1 --mode gtp ") +
                               QString::fromLatin1(name)};
    };
    struct Case {
        int removed;
        QStringList left;
        int shown;
    } cases[] = {{0, {"B", "C", "D"}, 0}, {1, {"A", "C", "D"}, 1}, {3, {"A", "B", "C"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        EngineChoice choice;
        choice.engines = {entry("A"), entry("B"), entry("C"), entry("D")};
        choice.black = 3;
        EngineDialog dialog(nullptr, choice);
        dialog.EngineList->setCurrentRow(c.removed);
        dialog.RemoveButton->click();
        QStringList listed;
        for (int i = 0; i < dialog.EngineList->count(); ++i)
            listed << dialog.EngineList->item(i)->text();
        EXPECT_EQ(listed, c.left);
        EXPECT_EQ(dialog.EngineList->currentRow(), c.shown);
        const QString shownName = c.left[c.shown];
        EXPECT_EQ(dialog.NameEdit->text(), shownName);
        EXPECT_TRUE(dialog.commandLine().endsWith(" " + shownName))
            << dialog.commandLine().toStdString();
        EXPECT_EQ(dialog.BlackEngine->currentText(), c.removed == 3 ? "A" : "D");

        dialog.NameEdit->selectAll();
        QTest::keyClicks(dialog.NameEdit, QStringLiteral("EDITED"));
        const EngineChoice edited = dialog.choice();
        ASSERT_EQ(edited.engines.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString expected = i == c.shown ? QStringLiteral("EDITED") : c.left[i];
            EXPECT_EQ(edited.engines[i].name, expected) << i;
            EXPECT_TRUE(edited.engines[i].commandLine.endsWith(" " + c.left[i])) << i;
            EXPECT_EQ(dialog.EngineList->item(i)->text(), expected) << i;
        }
    }
}

// A check's result shows under its own command only: one still running when another
// entry is shown, or the command edited, does not show there when it ends, and comes back
// with its entry. OK refuses only an engine in use; a failing one that nobody uses is
// marked in the list and the list is kept.
TEST(EngineSettings, CheckResultsStayWithTheirCommandAndOkRefusesOnlyWhatIsUsed) {
    EngineChoice choice;
    choice.engines = {{QStringLiteral("Banner"), fakeEngine(QStringLiteral("banner"))},
                      {QStringLiteral("Missing"), QStringLiteral("/no/such/engine")},
                      {QStringLiteral("Good"), fakeEngine(QStringLiteral("good"))}};
    choice.black = choice.white = choice.analysis = 2;
    EngineDialog dialog(nullptr, choice);
    dialog.show();
    dialog.EngineList->setCurrentRow(2);
    dialog.check();
    EXPECT_EQ(dialog.CheckResult->text(), "Checking...");
    dialog.EngineList->setCurrentRow(1);  // shown before the answer comes
    EXPECT_EQ(dialog.CheckResult->text(), "");
    ASSERT_TRUE(waitUntil([&] { return dialog.CheckButton->isEnabled(); }));
    EXPECT_EQ(dialog.CheckResult->text(), "");
    dialog.EngineList->setCurrentRow(2);
    EXPECT_EQ(dialog.CheckResult->text(), "Fake 1.0 answers, GTP version 2.");
    dialog.CommandEdit->setText(fakeEngine(QStringLiteral("good")) + QStringLiteral(" x"));
    EXPECT_EQ(dialog.CheckResult->text(), "");
    dialog.CommandEdit->setText(fakeEngine(QStringLiteral("good")));
    EXPECT_EQ(dialog.CheckResult->text(), "Fake 1.0 answers, GTP version 2.");

    // "Missing" plays nothing: OK checks it, marks it and keeps the list.
    dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }))
        << dialog.CheckResult->text().toStdString();
    QListWidgetItem* missing = dialog.EngineList->item(1);
    EXPECT_EQ(missing->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(missing->toolTip(), "Its check failed: No program to run: /no/such/engine");
    EXPECT_EQ(dialog.EngineList->item(2)->toolTip(), "");
    EXPECT_EQ(dialog.choice().engines.size(), 3);

    // Chosen for White, it keeps the dialog open, shown with its failure.
    EngineDialog used(nullptr, choice);
    used.show();
    used.WhiteEngine->setCurrentIndex(1);
    used.Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil(
        [&] { return used.CheckButton->isEnabled() && used.EngineList->currentRow() == 1; }));
    EXPECT_EQ(used.CheckResult->text(), "No program to run: /no/such/engine");
    EXPECT_TRUE(used.isVisible());
    EXPECT_NE(used.result(), QDialog::Accepted);
}

// A count by territory goes to the engine, when one is at hand: its territory lists check
// the count, and the points the count gives a side that the engine does not are ringed on
// the board, logged and said on the hint line. A count by area, or one the engine agrees
// with, says nothing.
TEST_F(EngineCommands, EngineTerritoryChecksACountByTerritory) {
    // Black walls column B off, White column D; the engine leaves out Black's A1 (GTP A5,
    // the top left) as needing a defensive move.
    qputenv("FAKE_BLACK_TERRITORY", "A1 A2 A3 A4");
    qputenv("FAKE_WHITE_TERRITORY", "E1 E2 E3 E4 E5");
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("territory.log"));
    useEngine(fakeEngine(QStringLiteral("territory"), log));
    for (const char* rules : {"Chinese", "Japanese"}) {
        form->model().newGame(5, 0, Komi{1}, "2027-01-03", rules);
        for (const char* p : {"B1", "D1", "B2", "D2", "B3", "D3", "B4", "D4", "B5", "D5"}) click(p);
        for (int i = 0; i < 4; ++i) form->actionEnd->trigger();
        ASSERT_EQ(form->gameStatus, Stop);
        ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
        QCoreApplication::processEvents();
        if (std::string(rules) == "Chinese") {
            EXPECT_FALSE(logged(log).contains("final_status_list black_territory")) << "by area";
            EXPECT_TRUE(form->model().count()->doubtful.empty());
            continue;
        }
        EXPECT_TRUE(logged(log).contains("final_status_list white_territory"));
        ASSERT_EQ(form->model().count()->doubtful.size(), 1u);
        EXPECT_EQ(form->logLines().last(), "1 point may need a defensive move: A1");
        EXPECT_EQ(panel(7), "1 point may need a defensive move: A1");
        // A ring in the theme's mark colour round A1, inside the cell.
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), 5);
        const int r = std::max(3, int(g.cell * 0.4));
        const QColor ring = form->boardImage->picture.pixelColor(g.at(0) + r, g.at(0) + 1);
        EXPECT_LT(std::abs(ring.blue() - 255) + ring.red() + ring.green(), 60) << ring.name().toStdString();
    }
    qunsetenv("FAKE_BLACK_TERRITORY");
    qunsetenv("FAKE_WHITE_TERRITORY");
}
