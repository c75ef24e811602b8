// Engines that fail in play, against stand-in engines (fake_gtp_engine.sh): one that never
// answers a command, one that dies in the middle of a game and one that answers late. Each
// is told in the log and the hint line, naming the engine and the command, and the game
// goes on. The limits come from the settings, short here so that the tests take seconds.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/ui/EngineTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/analysis/GameReview.h"
#include "ui/clock/GameClock.h"
#include "ui/computer/EngineControl.h"
#include "ui/computer/GtpEngine.h"

class EngineFaults : public ShownForm {
protected:
    void SetUp() override {
        // Read by each engine as the window makes it.
        QSettings().setValue(QStringLiteral("engine/answerLimit"), 0.5);
        QSettings().setValue(QStringLiteral("engine/moveLimit"), 0.5);
        ShownForm::SetUp();
        log = dir.filePath(QStringLiteral("log"));
    }
    void TearDown() override {
        form.reset();
        for (const char* key :
             {"engine/answerLimit", "engine/moveLimit", "engine/command", "engines"})
            QSettings().remove(QString::fromLatin1(key));
    }
    EngineControl& control() { return *form->engineControl; }
    // One engine, named `name`, for both sides and the hints: the stand-in in `mode`.
    void useEngine(const QString& name, const QString& mode) {
        EngineChoice choice;
        choice.engines = {{name, fakeEngine(mode, log)}};
        control().setEngines(choice);
    }
    bool logHas(const QString& line) const { return form->logLines().contains(line); }

    QTemporaryDir dir;
    QString log;  // what the stand-in engine received
};

// An engine that never answers: past its limit the log and the hint line name it and the
// command, the engine is started again with the position, and the game goes on. A move is
// limited by the move limit without a clock and by what the side's clock leaves it (half a
// second here, and one more) when there is one; every other command by the answer limit.
TEST_F(EngineFaults, HungEngineIsNamedWithItsCommandAndStartedAgain) {
    struct Case {
        const char* what;
        const char* mode;
        TimeControl clock;
        QString told;  // the hint line's text
    } cases[] = {
        {"a move without a clock", "hang", TimeControl{},
         "Stuck hung on \"genmove W\" (no answer within 0.5 s) and is started again"},
        {"a move under a clock", "hang", TimeControl::absolute(5),
         "Stuck hung on \"genmove W\" (no answer within 1.5 s) and is started again"},
        {"a score estimate", "stuck", TimeControl{},
         "Stuck hung on \"estimate_score\" (no answer within 0.5 s) and is started again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(log);
        form->gameClock->setNextControl(c.clock);
        newGame(9);
        useEngine(QStringLiteral("Stuck"), QString::fromLatin1(c.mode));
        const bool move = std::string(c.mode) == "hang";
        if (move) {
            control().actionComputerWhite->setChecked(true);
            click("C3");
        } else {
            click("C3");
            control().onEstimateScore();
        }
        EXPECT_EQ(panel(7), "Engine thinking...");
        ASSERT_TRUE(waitUntil([&] { return logHas("Engine: " + c.told); }, 5000))
            << form->logLines().join('\n').toStdString();
        EXPECT_EQ(wholeHint(), c.told);
        // Started again and given the position, which the next question builds on.
        ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
        const QStringList sent = logged(log);
        EXPECT_EQ(sent.count("boardsize 9"), 2) << sent.join(' ').toStdString();
        EXPECT_EQ(sent.mid(sent.size() - 2), QStringList({"komi 0", "play B C7"}));
        EXPECT_FALSE(control().actionStopThinking->isEnabled());
        EXPECT_EQ(wholeHint(), c.told);  // no "Engine thinking..." over it

        // The game goes on: the computer still plays White, whose move hung; this one
        // waits for the user, as after Stop Thinking.
        EXPECT_EQ(control().actionComputerWhite->isChecked(), move);
        click("D4");
        EXPECT_EQ(form->game.board[3][3], White);
        EXPECT_EQ(form->game.step, 2);
        if (move) {
            click("E5");  // and on White's next turn the computer is asked again
            ASSERT_TRUE(waitUntil([&] { return logged(log).count("genmove W") == 2; }));
            control().actionComputerWhite->setChecked(false);
        } else {
            EXPECT_TRUE(control().actionEstimateScore->isEnabled());
        }
    }
}

// An engine that dies in the middle of a game, after a move of its own: the log and the
// hint line say so, the computer leaves White, and White's clock, which ran for the
// computer, stops; the players go on by hand.
TEST_F(EngineFaults, EngineDyingMidGameIsToldAndItsSidesClockStops) {
    form->gameClock->setNextControl(TimeControl::absolute(6000));
    newGame(9);
    form->gameClock->setNextControl(TimeControl{});
    useEngine(QStringLiteral("Mortal"), QStringLiteral("dies"));
    control().actionComputerWhite->setChecked(true);
    click("C3");
    ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }));
    EXPECT_EQ(lastLines(1), QStringList({"2  Fake 1.0 (Mortal)  E5"}));
    click("D4");
    ASSERT_TRUE(waitUntil([&] { return !control().actionComputerWhite->isChecked(); }));
    EXPECT_EQ(lastLines(2), QStringList({"Engine: the engine stopped (exit code 1)",
                                         "Engine: the computer stops playing; the game goes on "
                                         "between the players"}));
    EXPECT_EQ(wholeHint(),
              "Mortal: the engine stopped (exit code 1); the computer stops "
              "playing; the game goes on between the players");
    EXPECT_TRUE(form->model().paused());
    const int white = form->game.clock.whiteTenths;
    tick(5);
    EXPECT_EQ(form->game.clock.whiteTenths, white);
    click("F6");  // White's move by hand
    EXPECT_EQ(form->game.board[5][5], White);
    EXPECT_EQ(form->game.step, 4);
}

// An engine that answers late: a question dropped before its answer comes (the shown step
// left by Undo) no longer shows "Engine thinking...", and its answer shows nothing. An
// answer later than the answer limit is a hang, told as such; the late answer of the
// engine stopped then never arrives.
TEST_F(EngineFaults, LateAnswerAfterUndoShowsNothingAndPastTheLimitIsAHang) {
    QSettings().setValue(QStringLiteral("engine/answerLimit"), 5);
    control().setTimeouts(5000, 5000);
    newGame(9);
    useEngine(QStringLiteral("Slowcoach"), QStringLiteral("late"));
    click("C3");
    click("D4");
    struct Case {
        const char* what;
        void (EngineControl::*command)();
    } cases[] = {{"hint", &EngineControl::onHint}, {"score", &EngineControl::onEstimateScore}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = form->logLines();
        (control().*c.command)();
        EXPECT_EQ(panel(7), "Engine thinking...");
        form->actionStepBack->trigger();
        EXPECT_NE(panel(7), "Engine thinking...");
        EXPECT_EQ(form->boardBox->cursor().shape(), Qt::ArrowCursor);
        ASSERT_TRUE(waitUntil([&] { return !control().busy(); }));
        EXPECT_FALSE(panel(7).startsWith("Hint") || panel(7).startsWith("Score"))
            << panel(7).toStdString();
        EXPECT_EQ(form->board->hint(), QPoint(-1, -1));
        EXPECT_EQ(form->logLines(), before);
        form->actionStepForward->trigger();
    }

    control().setTimeouts(500, 5000);
    control().onHint();
    const QString told =
        "Slowcoach hung on \"reg_genmove B\" (no answer within 0.5 s) and is started again";
    ASSERT_TRUE(waitUntil([&] { return logHas("Engine: " + told); }, 5000));
    QTest::qWait(1200);  // longer than the engine took to answer
    EXPECT_EQ(lastLines(1), QStringList({"Engine: " + told}));
    EXPECT_EQ(wholeHint(), told);
    EXPECT_EQ(form->board->hint(), QPoint(-1, -1));
}

// Show Estimated Territory against an engine that answers late: steps passed while it
// works are dropped, only the step shown is asked, and the hint line says it is working
// until the marks come (three steps once cost three estimates one after another).
TEST_F(EngineFaults, TerritoryIsAskedOnlyForTheStepShown) {
    QSettings().setValue(QStringLiteral("engine/command"), fakeEngine(QStringLiteral("late"), log));
    newGame(9);
    click("C3");
    click("D4");
    click("E5");
    GameReview& review = *form->gameReview;
    review.engine().setTimeouts(5000, 5000);  // late, not hung
    review.actionEstimatedTerritory->trigger();
    EXPECT_EQ(panel(7), "Estimating the territory...");
    ASSERT_TRUE(
        waitUntil([&] { return logged(log).contains("final_status_list black_territory"); }));
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    EXPECT_EQ(review.shownTerritory(), nullptr);
    EXPECT_EQ(panel(7), "Estimating the territory...");
    ASSERT_TRUE(waitUntil([&] { return review.shownTerritory() != nullptr; }, 5000));
    EXPECT_NE(panel(7), "Estimating the territory...");
    EXPECT_EQ((*review.shownTerritory())[0][8], White);  // A1
    EXPECT_EQ((*review.shownTerritory())[2][2], Empty);  // C3, Black's stone of step 1

    // The engine finished no other position: each answer follows the position of step 1.
    const QStringList sent = logged(log);
    EXPECT_EQ(sent.count("final_status_list white_territory"), 1) << sent.join(' ').toStdString();
    const qsizetype white = sent.indexOf("final_status_list white_territory");
    EXPECT_EQ(sent.mid(white - 2, 2),
              QStringList({"play B C7", "final_status_list black_territory"}));
    review.actionEstimatedTerritory->trigger();
}
