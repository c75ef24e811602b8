// With the real GNU Go, at a low level on 9 lines so that it answers quickly: dead stones
// of a finished game taken off and counted, a hint shown on the board, and a whole game
// against the computer.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/board/BoardView.h"
#include "ui/clock/GameClock.h"
#include "ui/computer/EngineControl.h"
#include "tests/ui/EngineTestSupport.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/computer/GtpEngine.h"
#include "gtp/GtpProtocol.h"
#include "tests/ui/UiTestSupport.h"

namespace {

const QString kGnuGo = QStringLiteral("/usr/games/gnugo");

}  // namespace

class GnuGo : public ShownForm {
protected:
    void SetUp() override {
        if (!QFileInfo(kGnuGo).isExecutable())
            GTEST_SKIP() << "GNU Go is not installed (scripts/setup.sh test installs it)";
        ShownForm::SetUp();
        control().setCommandLine(kGnuGo + QStringLiteral(" --mode gtp --level 1"));
        newGame(9);
    }
    void TearDown() override {
        QSettings().remove(QStringLiteral("engine/command"));
        QSettings().remove(QStringLiteral("engines"));
    }
    EngineControl& control() { return *form->engineControl; }
    bool idle() {
        return waitUntil([this] { return !control().busy(); }, 30000);
    }
    QStringList engineLines() const {
        return form->logLines().filter(QRegularExpression(QStringLiteral("^Engine:")));
    }
};

// Black walls off the columns A to D, White E to J; a White stone on B3 and a Black one on
// H7 are left in the other's area. Mark Dead Stones takes exactly those two off, as Kill
// clicks would, and the count follows: 36 to 45, komi 0.
TEST_F(GnuGo, DeadStonesOfAFinishedGameComeOff) {
    for (int row = 1; row <= 9; ++row) {
        click("D" + std::to_string(row));
        click("E" + std::to_string(row));
    }
    click("H7");
    click("B3");
    form->actionPass->trigger();
    form->actionPass->trigger();
    ASSERT_EQ(form->gameStatus, Pause);

    control().onEstimateScore();
    ASSERT_TRUE(idle());
    EXPECT_EQ(panel(7), "Score estimate: White leads by 9.0, komi 0");
    EXPECT_EQ(lastLines(1), QStringList({panel(7)}));

    form->actionEnd->trigger();
    ASSERT_EQ(form->gameStatus, Kill);
    ASSERT_TRUE(control().actionMarkDeadStones->isEnabled());
    GO before = form->game;
    control().onMarkDeadStones();
    ASSERT_TRUE(idle());
    EXPECT_EQ(lastLines(1), QStringList({"Dead stones taken off: 2"}));
    before.board[7][6] = Empty;  // H7
    before.board[1][2] = Empty;  // B3
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(form->game.board[x][y], before.board[x][y])
                << ColumnLetter(x).toStdString() << y + 1;
    EXPECT_EQ(form->game.step, before.step);
    EXPECT_EQ(form->gameStatus, Kill);
    click("D5");  // the players can still correct by hand, and in Fill
    EXPECT_EQ(form->game.board[3][4], Empty);
    form->actionEnd->trigger();
    click("D5");
    EXPECT_EQ(form->game.board[3][4], Black);
    form->actionEnd->trigger();
    EXPECT_EQ(lastLines(4), QStringList({"Black__36", "White__45", "--------------------------",
                                         "White wins by 9"}));
    EXPECT_TRUE(engineLines().isEmpty()) << engineLines().join('\n').toStdString();
}

// GNU Go plays and scores by the game's rules: Chinese unless Game Info names others, and
// it takes the argument (its answers come back, no engine error is logged). It is known
// by its answer to name, so a wrapper of another name gets the rules too (GNU Go once
// counted by its default Japanese rules behind one while Pebbler counted Chinese).
TEST_F(GnuGo, StartedWithTheGamesRules) {
    QTemporaryDir dir;
    const QString wrapper = dir.filePath(QStringLiteral("my-engine"));
    ASSERT_TRUE(writeProgram(wrapper, "#!/bin/sh\nexec /usr/games/gnugo \"$@\"\n"));
    control().setCommandLine(wrapper + QStringLiteral(" --mode gtp --level 1"));
    EXPECT_FALSE(control().engine().startCommand().contains("--chinese-rules"));  // not known yet

    control().onEstimateScore();
    ASSERT_TRUE(idle());
    EXPECT_EQ(control().engine().engineName(), "GNU Go");
    const QStringList chinese = control().engine().startCommand();
    EXPECT_TRUE(chinese.contains("--chinese-rules")) << chinese.join(' ').toStdString();
    EXPECT_TRUE(panel(7).startsWith("Score estimate: ")) << panel(7).toStdString();
    struct Japanese : GameInfoEditor {
        bool edit(QWidget*, GameInfo& info, bool) override {
            info.rules = "Japanese";
            return true;
        }
    } editor;
    form->setGameInfoEditor(&editor);
    form->actionGameInfo->trigger();
    form->setGameInfoEditor(nullptr);
    QSettings().remove(QStringLiteral("newGame/rules"));
    const QStringList japanese = control().engine().startCommand();
    EXPECT_TRUE(japanese.contains("--japanese-rules")) << japanese.join(' ').toStdString();
    EXPECT_FALSE(japanese.contains("--chinese-rules"));
    click("C3");
    click("G7");
    control().onEstimateScore();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(panel(7).startsWith("Score estimate: ")) << panel(7).toStdString();
    EXPECT_TRUE(engineLines().isEmpty()) << engineLines().join('\n').toStdString();
}

// A hint marks an empty point on the board where Black may play, until the next change.
TEST_F(GnuGo, HintShowsOnTheBoardUntilTheNextMove) {
    click("C3");
    click("G7");
    control().onHint();
    ASSERT_TRUE(idle());
    const QPoint hint = form->board->hint();
    ASSERT_GE(hint.x(), 0) << panel(7).toStdString();
    EXPECT_EQ(form->game.board[hint.x()][hint.y()], Empty);
    EXPECT_EQ(panel(7), "Hint for Black: " + ColumnLetter(hint.x()) + QString::number(hint.y() + 1));
    EXPECT_EQ(form->game.step, 2);  // a hint plays nothing
    const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
    const int c = g.cell;
    const QPoint centre(g.at(hint.x()), g.at(hint.y()));
    const QPoint probe = centre + QPoint(c / 8, c / 8);  // off the grid lines
    EXPECT_EQ(form->boardImage->picture.pixelColor(probe), QColor(255, 0, 255));

    QTest::mouseClick(form->boardBox, Qt::LeftButton, {}, centre);
    EXPECT_EQ(form->game.board[hint.x()][hint.y()], Black);
    EXPECT_EQ(form->board->hint(), QPoint(-1, -1));
    // The stone, beside the last move's dot at its centre.
    EXPECT_EQ(form->boardImage->picture.pixelColor(centre + QPoint(c / 4, -c / 8)), QColor(0, 0, 0));
}

// One person plays Black by the engine's hints against the computer's White to the end
// of the game: every move is legal and logged, the clock changes sides with every move,
// and Undo steps back over the computer's answer to Black's turn.
TEST_F(GnuGo, WholeGameAgainstTheComputer) {
    control().actionComputerWhite->setChecked(true);
    const QRegularExpression whiteLine(QStringLiteral("^\\d+  GNU Go [\\d.]+, level 1  ([A-HJ]\\d|Pass)$"));
    bool undone = false;
    while (form->gameStatus == Play && form->game.step < 200) {
        ASSERT_EQ(form->game.toMove, Black);
        ASSERT_EQ(form->game.clock.side, Black);
        const int step = form->game.step;
        if (step == 6 && !undone) {
            undone = true;
            form->actionStepBack->trigger();
            EXPECT_EQ(form->game.step, 4);
            EXPECT_EQ(form->game.toMove, Black);
            EXPECT_FALSE(control().busy());  // no move asked for White
            continue;
        }
        control().onHint();
        ASSERT_TRUE(idle());
        const QPoint hint = form->board->hint();
        if (hint.x() >= 0) {
            click(ColumnLetter(hint.x()).toStdString() + std::to_string(hint.y() + 1));
            ASSERT_EQ(form->game.board[hint.x()][hint.y()], Black) << "step " << step;
        } else {
            ASSERT_EQ(panel(7), "Hint for Black: pass");
            form->actionPass->trigger();
        }
        ASSERT_EQ(form->game.step, step + 1);
        if (form->gameStatus != Play) break;
        ASSERT_EQ(form->game.clock.side, White);
        ASSERT_TRUE(idle());
        ASSERT_EQ(form->game.step, step + 2) << lastLines(3).join('\n').toStdString();
        ASSERT_TRUE(whiteLine.match(lastLines(1).first()).hasMatch())
            << lastLines(1).first().toStdString();
        EXPECT_EQ(form->game.clock.side, form->game.toMove);
    }
    EXPECT_TRUE(undone);
    EXPECT_EQ(form->gameStatus, Pause);  // two passes ended it
    EXPECT_EQ(lastLines(2).filter("Pass").size(), 2);
    EXPECT_GT(form->game.step, 20);
    EXPECT_TRUE(engineLines().isEmpty()) << engineLines().join('\n').toStdString();
}

// Under each limit GNU Go is told the clock once, after the position (it has no
// kgs-time_settings and refuses it), and its time left before each genmove; GNU Go takes
// them all. Without a limit it hears of no clock.
TEST_F(GnuGo, ToldTheClockUnderEachLimit) {
    struct Case {
        TimeControl control;
        QStringList settings;
        QString left;  // White's, before its first and its second move
    } cases[] = {
        {TimeControl{}, {}, {}},
        {TimeControl::absolute(600), {"time_settings 60 0 0"}, "time_left W 60 0"},
        {TimeControl::byoYomi(0, 5, 300),
         {"kgs-time_settings byoyomi 0 30 5", "time_settings 0 30 1"}, "time_left W 30 1"},
        {TimeControl::canadian(0, 10, 3000),
         {"kgs-time_settings canadian 0 300 10", "time_settings 0 300 10"}, "time_left W 300 10"},
        {TimeControl::fischer(600, 100), {"time_settings 60 0 0"}, "time_left W 60 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.isEmpty() ? "none" : c.settings.first().toStdString());
        form->gameClock->setNextControl(c.control);
        newGame(9);
        QStringList sent;
        const auto connection = QObject::connect(&control().engineFor(White), &GtpEngine::sent,
                                                 [&sent](const QString& s) { sent << s; });
        control().actionComputerWhite->setChecked(true);
        click("C3");
        ASSERT_TRUE(waitUntil([&] { return form->game.step == 2; }, 30000));
        for (const char* p : {"G3", "G7", "C7", "E5"})  // where White did not play
            if (form->game.step == 2) click(p);
        ASSERT_TRUE(waitUntil([&] { return form->game.step == 4; }, 30000));
        control().actionComputerWhite->setChecked(false);
        QObject::disconnect(connection);

        const QStringList clock =
            sent.filter(QRegularExpression(QStringLiteral("^(kgs-)?time_settings")));
        EXPECT_EQ(clock, c.settings);
        const QStringList beforeMoves = [&] {
            QStringList out;
            for (qsizetype i = 1; i < sent.size(); ++i)
                if (sent[i] == "genmove W") out << sent[i - 1];
            return out;
        }();
        ASSERT_EQ(beforeMoves.size(), 2) << sent.join(" | ").toStdString();
        if (c.left.isEmpty()) {
            EXPECT_TRUE(sent.filter(QStringLiteral("time_left")).isEmpty());
        } else {
            EXPECT_EQ(beforeMoves[0], c.left);
            EXPECT_TRUE(beforeMoves[1].startsWith("time_left W ")) << beforeMoves[1].toStdString();
        }
        EXPECT_TRUE(engineLines().isEmpty()) << engineLines().join("\n").toStdString();
    }
    form->gameClock->setNextControl(TimeControl{});
}

// Two GNU Go processes play each other to the end: each asked only for its own side's
// moves and told the other's, every move legal and logged under the engine's name, the
// boxes and PB/PW named after it; the players' names come back with the next game. (No
// clock here: GNU Go told one thinks several times longer; each side's own clock is
// tested with the stand-in.)
TEST_F(GnuGo, TwoEnginesPlayEachOtherToTheEnd) {
    EngineChoice choice;
    choice.engines = {{QStringLiteral("First"), kGnuGo + QStringLiteral(" --mode gtp --level 1")},
                      {QStringLiteral("Second"), kGnuGo + QStringLiteral(" --level 1 --mode gtp")}};
    choice.black = 0;
    choice.white = 1;
    control().setEngines(choice);
    QStringList sent[2];
    QMetaObject::Connection connections[2];
    for (Stone side : {Black, White})
        connections[side == White] = QObject::connect(
            &control().engineFor(side), &GtpEngine::sent,
            [&sent, side](const QString& s) { sent[side == White] << s; });
    control().actionComputerBlack->setChecked(true);
    control().actionComputerWhite->setChecked(true);
    // One program on both sides: each side's name says which engine of the list it is.
    const QRegularExpression name(QStringLiteral("^GNU Go [\\d.]+ \\(First\\)$"));
    ASSERT_TRUE(waitUntil([&] { return form->gameStatus != Play || !form->game.playing; },
                          120000))
        << form->game.step;
    for (auto& c : connections) QObject::disconnect(c);
    EXPECT_TRUE(control().engineFor(Black).running());
    EXPECT_TRUE(control().engineFor(White).running());

    const int steps = form->game.step;
    EXPECT_GT(steps, 20);
    const QStringList tail = lastLines(3);
    const bool twoPasses = lastLines(2).filter(QRegularExpression("  Pass$")).size() == 2;
    const bool resigned = form->gameInfo.result.kind == GameResult::Kind::Resignation;
    EXPECT_TRUE(twoPasses || resigned) << tail.join('\n').toStdString();
    const QString blackName = form->blackNameEdit->text();
    EXPECT_TRUE(name.match(blackName).hasMatch()) << blackName.toStdString();
    const QString whiteName = QString(blackName).replace(QStringLiteral("(First)"), QStringLiteral("(Second)"));
    EXPECT_EQ(form->whiteNameEdit->text(), whiteName);
    const std::string sgf = form->sgfTextOfGame();
    EXPECT_NE(sgf.find("PB[" + blackName.toStdString() + "]"), std::string::npos) << sgf;
    EXPECT_NE(sgf.find("PW[" + whiteName.toStdString() + "]"), std::string::npos) << sgf;
    EXPECT_EQ(form->logLines().filter(blackName + " plays ").size(), 1);
    EXPECT_EQ(form->logLines().filter(whiteName + " plays ").size(), 1);

    // Every step is a move line of its side's engine's name; each engine made its own
    // side's moves and was told each of the other's stones.
    const QRegularExpression moveLine(QStringLiteral("^(\\d+)  (") + QRegularExpression::escape(blackName) +
                                      QStringLiteral("|") + QRegularExpression::escape(whiteName) +
                                      QStringLiteral(")  ([A-HJ]\\d|Pass|Resign)$"));
    int moveLines = 0;
    for (const QString& line : form->logLines()) {
        const QRegularExpressionMatch m = moveLine.match(line);
        if (!m.hasMatch()) continue;
        ++moveLines;
        EXPECT_EQ(m.captured(2), m.captured(1).toInt() % 2 == 1 ? blackName : whiteName) << line.toStdString();
    }
    EXPECT_EQ(moveLines, steps + (resigned ? 1 : 0));
    for (Stone side : {Black, White}) {
        SCOPED_TRACE(side == Black ? "Black" : "White");
        const QStringList& own = sent[side == White];
        const std::string me = GtpColour(side), them = GtpColour(side == Black ? White : Black);
        EXPECT_TRUE(own.filter(QString::fromStdString("genmove " + them)).isEmpty());
        const int asked = int(own.filter(QString::fromStdString("genmove " + me)).size());
        EXPECT_GE(asked, steps / 2);
        EXPECT_LE(asked, steps / 2 + 1);
        const int told =
            int(own.filter(QRegularExpression(QString::fromStdString("^play " + them + " [A-HJ]\\d"))).size());
        int theirStones = 0;
        for (const QString& line : form->logLines())
            if (moveLine.match(line).hasMatch() && !line.endsWith("Pass") && !line.endsWith("Resign") &&
                (moveLine.match(line).captured(1).toInt() % 2 == 1) == (side == White))
                ++theirStones;
        // The last stone of the other side may come after this engine's last genmove.
        EXPECT_GE(told, theirStones - 1);
        EXPECT_LE(told, theirStones);
    }
    EXPECT_TRUE(engineLines().isEmpty()) << engineLines().join('\n').toStdString();

    // The game stays theirs; the next is the players' again.
    control().actionComputerBlack->setChecked(false);
    control().actionComputerWhite->setChecked(false);
    EXPECT_EQ(form->blackNameEdit->text(), blackName);
    newGame(9);
    EXPECT_EQ(form->blackNameEdit->text(), "Black");
    EXPECT_EQ(form->whiteNameEdit->text(), "White");
}

// A long think of GNU Go at its strongest, in the middle of a 19-line professional game,
// is stopped: no move comes, the engine is started again and given the position, and the
// computer's turn waits for the user.
TEST_F(GnuGo, LongThinkStopped) {
    const QString record = QStringLiteral("/usr/share/goban/M-68-3.sgf");
    if (!QFileInfo::exists(record)) GTEST_SKIP() << "goban-original-games is not installed";
    control().setCommandLine(kGnuGo + QStringLiteral(" --mode gtp --level 10"));
    ASSERT_TRUE(form->openGameFile(record));
    form->model().stepTo(100);
    if (form->gameStatus != Play || !form->game.playing) form->model().continueFromHere();
    ASSERT_EQ(form->game.step, 100);
    ASSERT_TRUE(form->game.playing);
    const Stone side = form->game.toMove;
    QStringList sent;
    const auto connection = QObject::connect(&control().engineFor(side), &GtpEngine::sent,
                                             [&sent](const QString& s) { sent << s; });
    (side == Black ? control().actionComputerBlack : control().actionComputerWhite)->setChecked(true);
    const QString genmove = QString::fromStdString("genmove " + GtpColour(side));
    ASSERT_TRUE(waitUntil([&] { return sent.contains(genmove); }));
    QTest::qWait(300);
    ASSERT_TRUE(control().engineFor(side).busy()) << "GNU Go answered within 0.3 s";
    QTest::keyClick(form->boardBox, Qt::Key_Escape);
    EXPECT_EQ(lastLines(1),
              QStringList({"Engine: thinking stopped; the engine is started again and waits"}));
    ASSERT_TRUE(idle());
    QTest::qWait(500);
    QObject::disconnect(connection);
    EXPECT_EQ(form->game.step, 100);
    EXPECT_EQ(sent.count(genmove), 1);
    // The fresh process got the position, ending with the 100th move.
    const qsizetype restart = sent.lastIndexOf(QStringLiteral("boardsize 19"));
    ASSERT_GT(restart, sent.indexOf(genmove));
    const QStringList plays = sent.mid(restart).filter(QRegularExpression("^play "));
    EXPECT_EQ(plays.size(), 100);
    EXPECT_TRUE(engineLines().filter("stopped").size() == 1) << engineLines().join('\n').toStdString();
}
