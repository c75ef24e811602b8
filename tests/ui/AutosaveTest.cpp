// AutosaveScheduler, recovery at start, Recent Games, the question before closing, two windows.
#include <QTableView>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <QScrollBar>

#include "ui/review/GameTreePanel.h"
#include "ui/dialogs/GamesInFile.h"
#include "files/SgfCollection.h"
#include "ui/language/Language.h"
#include "ui/review/LogView.h"
#include "ui/review/Navigation.h"
#include "files/Journal.h"
#include "files/ProcessFile.h"
#include "ui/board/RowNumbering.h"
#include "tests/ui/AutosaveTestSupport.h"

namespace {

// A 9-line game that leaves ko, a capture, a pass, a step undone and redone, names beyond
// ASCII, the Numbers option and a stone taken off by hand in status Kill:
//   1 B D3, 2 W E3, 3 B C4, 4 W F4, 5 B D5, 6 W E5, 7 B A9, 8 W D4, 9 B E4 takes D4 (ko),
//   W's retake at D4 refused, 10 W passes, Undo, Reset, End, End, A9 taken off.
void playEverything(SessionWindow& w) {
    w.newGame(9);
    w->blackNameEdit->setText(QStringLiteral("李昌镐"));
    w->whiteNameEdit->setText(QStringLiteral("趙治勲 & 井山"));
    w.play({"D3", "E3", "C4", "F4", "D5", "E5", "A9", "D4", "E4", "D4"});
    w->actionPass->trigger();
    w->actionStepBack->trigger();
    w->actionStepForward->trigger();
    w->actionNumbers->trigger();
    w->actionEnd->trigger();
    w->actionEnd->trigger();
    w.click("A9");
}

}  // namespace

// A captured window put into a fresh one gives back every field: record, status, names,
// log, lists, clock labels, hint, view option; and play goes on from it.
TEST_F(AutosaveTest, RestoreGivesBackTheWholeWindow) {
    SessionWindow a;
    playEverything(a);
    ASSERT_EQ(a->game.step, 10);
    ASSERT_EQ(a->game.koBlackX, -1);
    ASSERT_EQ(a->game.koWhiteX, 3);  // the white stone D4 just taken
    ASSERT_EQ(a->gameStatus, Kill);
    recordOf(*a.form).clock.blackTenths = 1234;
    a->blackClockLabel->setText(QStringLiteral("00:02:03"));
    GameInfo info = a->gameInfo;
    info.komi = Komi{13};  // 6.5
    info.event = "Meijin, game 3";
    a->model().editInfo(info);
    const Snapshot saved = CaptureWindow(*a.form);

    SessionWindow b;
    // b's log has been looked at for its last game's start, further down than in a's.
    b.newGame(9);
    b.play({"A1", "B1", "C1", "D1", "E1"});
    b.newGame(9);
    b->rowNumbering->actionRowsFromBottom->trigger();
    b->logView->stepOfBlock(int(b->logLines().size()) - 1);
    const FileResult r = RestoreWindow(*b.form, saved);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(CaptureWindow(*b.form), saved);
    EXPECT_EQ(b->logLines(), a->logLines());
    EXPECT_EQ(b->gameStatus, Kill);
    EXPECT_EQ(b->blackNameEdit->text(), QStringLiteral("李昌镐"));
    EXPECT_EQ(b->whiteNameEdit->text(), QStringLiteral("趙治勲 & 井山"));
    // Names and komi come back through the process file's game info as well.
    EXPECT_EQ(b->gameInfo, a->gameInfo);
    EXPECT_EQ(b->gameInfo.komi.text(), "6.5");
    EXPECT_EQ(b->gameInfo.whiteName, "趙治勲 & 井山");
    EXPECT_TRUE(b->actionNumbers->isChecked());
    EXPECT_FALSE(
        b->rowNumbering->actionRowsFromBottom->isChecked());  // every View option, as it was in a
    // The restored log leads through the game: its first move line goes to step 1.
    const int firstMove = int(b->logLines().indexOf(QStringLiteral("1  李昌镐  D3")));
    ASSERT_GT(firstMove, 0);
    EXPECT_EQ(b->logView->stepOfBlock(firstMove), std::optional<std::int32_t>(1));
    EXPECT_EQ(b->sizeCombo->currentText(), "9");
    EXPECT_EQ(b->game.clock.blackTenths, 1234);
    EXPECT_EQ(b->blackClockLabel->text(), "00:02:03");
    EXPECT_EQ(differences(b->game, a->game), "");
    for (int i : {1, 3, 5, 7})
        EXPECT_EQ(b->statusPanels[i]->text(), a->statusPanels[i]->text()) << i;
    EXPECT_EQ(b->boardPanel->width(), (9 + 1) * b->board->cellSize());
    // The histories came back: stepping back from the restored game undoes the capture.
    for (int i = 0; i < 2; ++i) b->actionStepBack->trigger();
    EXPECT_EQ(b->game.step, 8);
    EXPECT_EQ(b->game.board[3][3], White);

    // A snapshot whose game is damaged is refused and leaves the window as it was.
    Snapshot broken = saved;
    broken.process.resize(1000);
    const Snapshot before = CaptureWindow(*b.form);
    EXPECT_FALSE(RestoreWindow(*b.form, broken).ok);
    EXPECT_EQ(CaptureWindow(*b.form), before);
}

// A run that did not end cleanly leaves its folder; the next start offers the game back
// with its time and step, and gives it back as it was last autosaved. Declined, it goes
// to Recent Games; a clean exit leaves nothing to offer.
TEST_F(AutosaveTest, UncleanEndOffersTheGameBack) {
    Snapshot saved;
    {
        SessionWindow a;
        a.autosave().start(root());
        playEverything(a);
        a.settle();
        saved = CaptureWindow(*a.form);
        // The window goes away without closing, as in a crash; the folder stays.
    }
    {
        SessionWindow b;
        b.questions.restore = {true};
        b.autosave().start(root());
        ASSERT_EQ(b.questions.asked.size(), 1);
        const QRegularExpression question(
            QStringLiteral("^Restore the game from \\d\\d:\\d\\d, step 10\\?$"));
        EXPECT_TRUE(question.match(b.questions.asked[0]).hasMatch())
            << b.questions.asked[0].toStdString();
        EXPECT_EQ(CaptureWindow(*b.form), saved);
        EXPECT_EQ(sessionFolders().size(), 1);  // the game lives on in the same folder
        EXPECT_TRUE(b.autosave().needsSaving());
        b.click("B2");  // Kill goes on
        b.settle();
        saved = CaptureWindow(*b.form);
    }
    {
        SessionWindow c;  // declines
        c.autosave().start(root());
        ASSERT_EQ(c.questions.asked.size(), 1);
        EXPECT_NE(CaptureWindow(*c.form).state, saved.state);
        const auto games = c.autosave().recent().games();
        ASSERT_EQ(games.size(), 1);
        EXPECT_TRUE(games[0].text.endsWith(QStringLiteral("李昌镐 \u2013 趙治勲 & 井山, 10 steps")))
            << games[0].text.toStdString();
        // Taken back from Recent Games, it is the game as it was.
        ASSERT_TRUE(c.autosave().restoreKept(games[0].folder));
        EXPECT_EQ(gameOf(CaptureWindow(*c.form)), gameOf(saved));
        EXPECT_TRUE(c.autosave().recent().games().isEmpty());
        c.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(c->close());
    }
    SessionWindow d;
    d.autosave().start(root());
    EXPECT_TRUE(d.questions.asked.isEmpty());
    EXPECT_EQ(d.autosave().recent().games().size(), 1);
}

// New, Load and Open each put the game they replace into Recent Games, newest first,
// named by date, names and step; a game replaced by mistake comes back; ten are kept.
TEST_F(AutosaveTest, ReplacedGamesGoToRecentGames) {
    SessionWindow w;
    w.autosave().start(root());
    w.newGame(9);
    w.play({"C3", "D4"});
    w.dialogs.names = {path("kept.go"), path("kept.sgf")};
    w->onSave();
    w->onSaveSgf();
    const Snapshot twoMoves = gameOf(CaptureWindow(*w.form));  // its hint line says where it went
    w.newGame(9);  // replaced by New
    w.play({"E5"});
    w->actionStepBack->trigger();  // listed by its length, not by the step shown (once "step 0")
    w.dialogs.names = {path("kept.go")};
    w->onLoad();  // replaced by Load
    w.play({"F6", "G7", "H8"});
    w.dialogs.names = {path("kept.sgf")};
    w->onOpenSgf();  // replaced by Open
    w.settle();

    // "..., 5 steps", "..., 1 step": the games' lengths.
    auto lengthOf = [](const QString& text) {
        return QRegularExpression(QStringLiteral(", (\\d+) steps?$")).match(text).captured(1);
    };
    auto games = w.autosave().recent().games();
    QStringList steps;
    for (const auto& g : games) steps << lengthOf(g.text);
    EXPECT_EQ(steps, QStringList({"5", "1", "2"}));
    ASSERT_FALSE(games.isEmpty());
    EXPECT_TRUE(games[1].text.endsWith(QStringLiteral(", 1 step"))) << games[1].text.toStdString();
    ASSERT_EQ(games.size(), 3);
    EXPECT_TRUE(
        QDateTime::fromString(games[0].text.left(16), QStringLiteral("yyyy-MM-dd HH:mm")).isValid())
        << games[0].text.toStdString();
    EXPECT_TRUE(games[0].text.contains(QStringLiteral("Black \u2013 White")));

    // The menu lists them, then the files saved and opened.
    w.autosave().recent().fill();
    QStringList items;
    for (QAction* a : w.autosave().recentGamesMenu->actions())
        if (!a->isSeparator()) items << a->text();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items.mid(3), QStringList({path("kept.sgf"), path("kept.go")}));

    // The game New replaced comes back as it was and leaves the list; the opened SGF it
    // replaces had no change since it was opened, and stays only among the files.
    ASSERT_TRUE(w.autosave().restoreKept(games[2].folder));
    EXPECT_EQ(gameOf(CaptureWindow(*w.form)), twoMoves);
    w.settle();
    steps.clear();
    for (const auto& g : w.autosave().recent().games()) steps << lengthOf(g.text);
    EXPECT_EQ(steps, QStringList({"5", "1"}));
    // Changed again and replaced by another kept game, it is kept in its turn.
    w.play({"J9"});
    ASSERT_TRUE(w.autosave().restoreKept(w.autosave().recent().games()[1].folder));
    EXPECT_EQ(w->game.step, 0);  // where it was left, after Undo
    EXPECT_EQ(w->game.lastStep, 1);
    steps.clear();
    for (const auto& g : w.autosave().recent().games()) steps << lengthOf(g.text);
    EXPECT_EQ(steps, QStringList({"3", "5"}));

    // Only ten are kept.
    for (int i = 0; i < 12; ++i) {
        w.play({"A1"});
        w.newGame(9);
    }
    EXPECT_EQ(w.autosave().recent().games().size(), RecentGames::kKept);
    EXPECT_EQ(QDir(root() + "/recent").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              RecentGames::kKept);
}

// The files saved and opened, newest first, without repeats; a missing one is greyed and
// can be removed; choosing one opens it.
TEST_F(AutosaveTest, RecentFilesListedGreyedAndRemoved) {
    SessionWindow w;
    w.newGame(9);
    w.play({"C3"});
    w.dialogs.names = {path("a.go"), path("b.sgf"), path("c.txt"), path("a.go")};
    w->onSave();
    w->onSaveSgf();
    w->onSaveText();  // not a game file: not listed
    w.dialogs.replace = true;
    w->onSaveAsProcess();  // Save would write b.sgf again
    RecentGames& recent = w.autosave().recent();
    EXPECT_EQ(recent.files(), QStringList({path("a.go"), path("b.sgf")}));

    QFile::remove(path("b.sgf"));
    recent.fill();
    QAction* missing = nullptr;
    QAction* remove = nullptr;
    for (QAction* a : w.autosave().recentGamesMenu->actions()) {
        if (a->text() == path("b.sgf")) missing = a;
        if (a->objectName() == "actionRemoveMissingFiles") remove = a;
    }
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isEnabled());
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(recent.files(), QStringList({path("a.go")}));

    w.play({"D4"});
    emit recent.fileChosen(path("a.go"));
    EXPECT_EQ(w->game.step, 1);
    for (int i = 0; i < 12; ++i) recent.noteFile(path(QStringLiteral("f%1.go").arg(i)));
    EXPECT_EQ(recent.files().size(), RecentGames::kKept);
    EXPECT_EQ(recent.files().front(), path("f11.go"));
}

// Closing asks only while the game has moves in no file; the answers do what they say,
// and the game is in Recent Games whichever was given.
TEST_F(AutosaveTest, CloseAsksAboutMovesInNoFile) {
    using A = SessionQuestions::CloseAnswer;
    struct Case {
        const char* what;
        bool moves;
        bool saveFirst;
        std::deque<A> answers;
        QString saveName;  // the save dialog's answer
        bool closes;
        bool asked;
        bool fileWritten;
        bool walked = false;  // stepped back and forth after the save
        bool commented = false;  // a comment typed after the save
    };
    const Case cases[] = {
        {"no moves", false, false, {}, {}, true, false, false},
        {"moves saved already", true, true, {}, {}, true, false, true},
        {"saved, then walked through", true, true, {}, {}, true, false, true, true},
        {"saved, then commented", true, true, {A::DontSave}, {}, true, true, true, false, true},
        {"Don't Save", true, false, {A::DontSave}, {}, true, true, false},
        {"Cancel", true, false, {A::Cancel}, {}, false, true, false},
        {"Save", true, false, {A::Save}, "closing.go", true, true, true},
        {"Save, dialog cancelled", true, false, {A::Save}, {}, false, true, false},
    };
    for (const Case& c : cases) {
        QFile::remove(path("closing.go"));
        QDir(root()).removeRecursively();
        SessionWindow w;
        w.autosave().start(root());
        w.newGame(9);
        if (c.moves) w.play({"C3", "D4"});
        if (c.saveFirst) {
            w.dialogs.names = {path("closing.go")};
            w->onSave();
        }
        if (c.walked) {
            w->actionStepBack->trigger();
            w->actionStepBack->trigger();
            w->actionStepForward->trigger();
        }
        if (c.commented) QTest::keyClicks(w->gameTree->Comments, "a better move was D3");
        w.questions.close = c.answers;
        if (!c.saveName.isEmpty()) w.dialogs.names = {path(c.saveName)};
        // Ctrl+Q and the title bar both come to the close event.
        w.autosave().actionQuit->trigger();
        EXPECT_EQ(w->isVisible(), !c.closes) << c.what;
        EXPECT_EQ(w.questions.asked,
                  c.asked ? QStringList({"Save the game before closing?"}) : QStringList())
            << c.what;
        EXPECT_EQ(QFileInfo::exists(path("closing.go")), c.fileWritten) << c.what;
        if (c.closes) {
            EXPECT_TRUE(sessionFolders().isEmpty()) << c.what;  // marked clean
            // A game with moves is kept; a new game with nothing in it is not.
            EXPECT_EQ(w.autosave().recent().games().size(), c.moves ? 1 : 0) << c.what;
        } else {
            EXPECT_EQ(sessionFolders().size(), 1) << c.what;
            w.questions.close = {A::DontSave};
            EXPECT_TRUE(w->close()) << c.what;
        }
    }
    // The shortcut is Ctrl+Q, in the Game menu after Recent Games.
    SessionWindow w;
    EXPECT_EQ(w.autosave().actionQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(w->gameMenu->actions().last(), w.autosave().actionQuit);
}

// Two windows at once keep a folder each; neither is offered to a third while both run,
// and each one's game survives the other's writes. When one ends uncleanly, only its
// game is offered.
TEST_F(AutosaveTest, TwoWindowsKeepTheirOwnState) {
    SessionWindow a, b;
    a.autosave().start(root());
    b.autosave().start(root());
    EXPECT_NE(a.autosave().folder(), b.autosave().folder());
    a.newGame(9);
    a.play({"C3"});
    b.newGame(13);
    b.play({"D4", "E5", "F6"});
    a.settle();
    b.settle();
    const Snapshot bGame = CaptureWindow(*b.form);
    {
        SessionWindow c;
        c.autosave().start(root());
        EXPECT_TRUE(c.questions.asked.isEmpty());
        EXPECT_EQ(sessionFolders().size(), 3);
        c.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        c->close();
    }
    Snapshot inA, inB;
    ASSERT_TRUE(ReadSnapshot(QFile::encodeName(a.autosave().folder()).toStdString(), inA).ok);
    ASSERT_TRUE(ReadSnapshot(QFile::encodeName(b.autosave().folder()).toStdString(), inB).ok);
    EXPECT_EQ(inA.state.value("step"), "1");
    EXPECT_EQ(gameOf(inB), gameOf(bGame));

    b.form.reset();  // b ends without closing
    SessionWindow d;
    d.questions.restore = {true};
    d.autosave().start(root());
    EXPECT_EQ(d.questions.asked.size(), 1);
    EXPECT_EQ(gameOf(CaptureWindow(*d.form)), gameOf(bGame));
    EXPECT_EQ(d->game.size, 13);
}

// The desktop's logout asks like closing; without leave to ask it only autosaves, so the
// next start offers the game back.
TEST_F(AutosaveTest, LogoutAsksOrLeavesTheGameForTheNextStart) {
    using A = SessionQuestions::CloseAnswer;
    {
        SessionWindow w;
        w.autosave().start(root());
        w.newGame(9);
        w.play({"C3"});
        w.questions.close = {A::Cancel};
        EXPECT_FALSE(w.autosave().logout(true));
        EXPECT_EQ(sessionFolders().size(), 1);
        w.questions.close = {A::DontSave};
        EXPECT_TRUE(w.autosave().logout(true));
        EXPECT_TRUE(sessionFolders().isEmpty());
        EXPECT_EQ(w.autosave().recent().games().size(), 1);
        // The logout was cancelled elsewhere and play goes on: a new folder takes it.
        w.play({"D4"});
        EXPECT_EQ(sessionFolders().size(), 1);
        w.questions.close.clear();
        w.questions.asked.clear();
        EXPECT_TRUE(w.autosave().logout(false));
        EXPECT_TRUE(w.questions.asked.isEmpty());
    }
    SessionWindow next;
    next.questions.restore = {true};
    next.autosave().start(root());
    EXPECT_EQ(next.questions.asked.size(), 1);
    EXPECT_EQ(next->game.step, 2);
}

// A name typed or a view option changed reaches the disk though neither changes the game.
TEST_F(AutosaveTest, NamesAndViewOptionsAreAutosavedToo) {
    SessionWindow w;
    w.autosave().start(root());
    w.newGame(9);
    w.play({"C3"});
    w.settle();
    w->whiteNameEdit->setText(QStringLiteral("Honinbo"));
    w->actionNumbers->trigger();
    w.settle();
    Snapshot s;
    ASSERT_TRUE(ReadSnapshot(QFile::encodeName(w.autosave().folder()).toStdString(), s).ok);
    EXPECT_EQ(s.state.value("name.white"), "Honinbo");
    EXPECT_EQ(s.state.value("view.actionNumbers"), "1");
}

// An autosave the build before wrote, with the new-game lists and the view options among
// the game's entries and some options under their items' former names (view.Numbers1),
// comes back whole after a crash: the game, and the window's choices beside it.
TEST_F(AutosaveTest, AutosaveWrittenTheOldWayComesBackWhole) {
    Snapshot old;
    std::string folder;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a->blackNameEdit->setText(QStringLiteral("Ann"));
        a.play({"C3", "G7", "E5"});
        a.settle();
        folder = QFile::encodeName(a.autosave().folder()).toStdString();
        ASSERT_TRUE(ReadSnapshot(folder, old).ok);
        // As the build before kept them: the lists after the log, the options after the
        // start stones, one of them under its former name.
        StateEntries state;
        for (const auto& [key, value] : old.state.entries()) {
            if (key.rfind("list.", 0) == 0 || key.rfind("view.", 0) == 0) continue;
            if (key == "start") {
                state.add("list.size", "6");
                state.add("list.handicap", "0");
            }
            state.add(key, value);
            if (key == "start") {
                state.add("view.Numbers1", "1");
                state.add("view.actionSound", "0");
            }
        }
        old.state = state;
        SnapshotSlot slot = NewestSlot(folder);
        ASSERT_TRUE(WriteSnapshot(folder, old, slot).ok);
        // The window goes away without closing, as in a crash; the folder stays.
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.step, 3);
    EXPECT_EQ(b->game.board[4][4], Black);  // E5
    EXPECT_EQ(b->blackNameEdit->text(), QStringLiteral("Ann"));
    EXPECT_EQ(b->logLines().filter(QStringLiteral("  Ann  ")).size(), 2);
    EXPECT_EQ(b->sizeCombo->currentText(), "9");
    EXPECT_TRUE(b->actionNumbers->isChecked());
    EXPECT_FALSE(b->actionSound->isChecked());
    // Kept again under the present names, beside the game.
    const WindowChoices kept = b->autosave().choices();
    EXPECT_EQ(kept.sizeIndex, 6);
    EXPECT_NE(std::find(kept.viewOptions.begin(), kept.viewOptions.end(),
                        std::pair<std::string, bool>{"actionNumbers", true}),
              kept.viewOptions.end());
}

// The questions, the list and its items in each language, the time and the step kept.
TEST_F(AutosaveTest, QuestionsAndRecentGamesSpeakEachLanguage) {
    struct English {
        ~English() { Language::apply(QStringLiteral("en")); }
    } english;
    struct Case {
        const char* code;
        const char* restore;  // words the questions must hold
        const char* close;
        const char* step;  // how a kept game's entry ends
    } cases[] = {
        {"de", "wiederherstellen", "Schließen", ", 2 Züge"},
        {"ja", "復元", "保存しますか", "、2 手"},
        {"ko", "복원", "저장할까요", ", 2수"},
        {"zh_CN", "恢复", "保存对局", "，2 手"},
        {"zh_TW", "還原", "儲存對局", "，2 手"},
    };
    for (const Case& c : cases) {
        Language::apply(QString::fromLatin1(c.code));
        const QString state = path(QString::fromLatin1(c.code));
        {
            SessionWindow a;
            a.autosave().start(state);
            a.play({"C3", "D4"});
            a.settle();
        }  // gone without closing
        SessionWindow b;
        b.autosave().start(state);  // declined: the game goes to Recent Games
        ASSERT_EQ(b.questions.asked.size(), 1) << c.code;
        const QString restore = b.questions.asked[0];
        EXPECT_TRUE(restore.contains(QString::fromUtf8(c.restore))) << restore.toStdString();
        EXPECT_TRUE(restore.contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d"))))
            << restore.toStdString();
        EXPECT_TRUE(restore.contains(QLatin1Char('2'))) << restore.toStdString();

        const auto games = b.autosave().recent().games();
        ASSERT_EQ(games.size(), 1) << c.code;
        EXPECT_TRUE(games[0].text.endsWith(QString::fromUtf8(c.step)))
            << games[0].text.toStdString();
        b.autosave().recent().fill();
        for (QAction* a : b.autosave().recentGamesMenu->actions())
            EXPECT_FALSE(a->text().contains(QStringLiteral("step"))) << a->text().toStdString();

        // A kept game that is gone: the message and its reason translated, the folder named.
        const QString gone = state + QStringLiteral("/recent/gone");
        EXPECT_FALSE(b.autosave().restoreKept(gone));
        ASSERT_EQ(b.questions.messages.size(), 1) << c.code;
        EXPECT_FALSE(b.questions.messages[0].contains(QStringLiteral("taken back")))
            << b.questions.messages[0].toStdString();
        EXPECT_TRUE(b.questions.messages[0].contains(gone))
            << b.questions.messages[0].toStdString();

        b.play({"E5"});
        EXPECT_FALSE(b->close());  // the question is cancelled
        ASSERT_EQ(b.questions.asked.size(), 2) << c.code;
        EXPECT_TRUE(b.questions.asked[1].contains(QString::fromUtf8(c.close)))
            << b.questions.asked[1].toStdString();
    }
}

// A game under byo-yomi, left in its periods with the clock paused, comes back after a
// crash under the same limit, with the same time left, periods and pause; and a game that
// ran out of time stays ended on time. The record alone would count up from its tenths.
TEST_F(AutosaveTest, TimedGameComesBackUnderItsLimit) {
    qint64 nowMs = 0;
    const auto clockOf = [&nowMs](SessionWindow& w) {
        w->clockTimer->stop();
        w->gameClock->setTimeSource([&nowMs] { return nowMs; });
    };
    const auto wait = [&nowMs](SessionWindow& w, int tenths) {
        nowMs += 100 * qint64(tenths);
        w->gameClock->chargeElapsed();
    };
    const TimeControl byoYomi = TimeControl::byoYomi(100, 3, 50);  // 0:10, 3 x 0:05
    Snapshot saved;
    QString hint;
    QString blackLabel;
    {
        SessionWindow a;
        clockOf(a);
        a->gameClock->setNextControl(byoYomi);
        a.autosave().start(root());
        a.newGame(9);
        // Black's main time and one period go; White keeps most of its main time.
        wait(a, 40), a.click("C3");
        wait(a, 10), a.click("G7");
        wait(a, 60), a.click("C7");  // Black's 0:10 of main time used up
        wait(a, 10), a.click("G3");
        wait(a, 20);                 // 0:02 of Black's first period
        hint = a->statusPanels[7]->text();
        a->gameClock->tick();  // the labels show the clock as it stands
        blackLabel = a->blackClockLabel->text();
        a->gameClock->togglePause();
        ASSERT_TRUE(a->gameClock->paused());
        ASSERT_EQ(a->gameClock->timeOf(Black).periodsLeft, 3);
        a.settle();
        saved = CaptureWindow(*a.form);
        a->gameClock->setNextControl(TimeControl{});  // the next window starts unlimited
    }
    SessionWindow b;
    clockOf(b);
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->gameClock->control(), byoYomi);
    EXPECT_TRUE(b->gameClock->paused());
    for (Stone side : {Black, White}) {
        SCOPED_TRACE(int(side));
        const SideTime time = b->gameClock->timeOf(side);
        EXPECT_TRUE(time.overtime == (side == Black));
        EXPECT_EQ(time.leftTenths, side == Black ? 30 : 80);
        EXPECT_EQ(time.periodsLeft, 3);
    }
    EXPECT_EQ(b->blackClockLabel->text(), blackLabel);
    // Going on, the hint line gets back what it said before the pause, and Black's period
    // runs out: the second is used, not main time again.
    b->gameClock->togglePause();
    EXPECT_EQ(b->statusPanels[7]->text(), hint);
    wait(b, 40);
    EXPECT_EQ(b->gameClock->timeOf(Black).periodsLeft, 2);
    // Black spends every period: the game ends on time, and comes back so.
    wait(b, 100);
    ASSERT_TRUE(b->gameClock->timedOut());
    ASSERT_EQ(b->game.playing, 0);
    b.settle();
    const Snapshot ended = CaptureWindow(*b.form);
    SessionWindow c;
    clockOf(c);
    ASSERT_TRUE(RestoreWindow(*c.form, ended).ok);
    EXPECT_TRUE(c->gameClock->timedOut());
    EXPECT_EQ(c->gameClock->control(), byoYomi);
    EXPECT_EQ(c->gameClock->timeOf(Black).outOfTime, true);
}

// The running clock and Pause Clock are kept though no command changes the game: a crash
// long after the last move costs the player to move no time, and a paused clock comes
// back paused. A tenth here and there is not worth a write.
TEST_F(AutosaveTest, RunningClockAndPauseReachTheDisk) {
    qint64 nowMs = 0;
    SessionWindow w;
    w->gameClock->setTimeSource([&nowMs] { return nowMs; });
    w.autosave().start(root());
    w.newGame(9);
    w.play({"C3"});
    w.settle();
    int submitted = 0;
    w.autosave().autosave().beforeSubmit = [&submitted](const Snapshot&) { ++submitted; };
    const auto kept = [&w] {
        w.settle();
        Snapshot s;
        EXPECT_TRUE(ReadSnapshot(QFile::encodeName(w.autosave().folder()).toStdString(), s).ok);
        // As a restore reads it: the snapshot with the clock's live part over it.
        GameModel back;
        EXPECT_TRUE(RestoreSession(back, s).ok);
        return std::pair{back.record().clock.whiteTenths, s.state.value("clock.paused")};
    };
    const auto tickAfter = [&](int ms) {
        nowMs += ms;
        w->gameClock->tick();
    };
    tickAfter(300);
    w.settle();
    EXPECT_EQ(submitted, 0);
    tickAfter(40000);  // White thinks for 40 seconds
    EXPECT_EQ(kept(), std::pair(403, std::string("0")));
    w->actionPauseClock->trigger();
    ASSERT_TRUE(w->gameClock->paused());
    EXPECT_EQ(kept(), std::pair(403, std::string("1")));
    w->actionPauseClock->trigger();
    EXPECT_EQ(kept(), std::pair(403, std::string("0")));
}

// A long log comes back showing its newest lines, as play had left it, not its first, at
// every font size: the font's height once left the last line cut at the bottom edge.
TEST_F(AutosaveTest, RestoredLogShowsItsNewestLines) {
    SessionWindow a;
    a.newGame(19);
    // Sixty moves, row by row over the first eight columns.
    for (int i = 0; i < 60; ++i)
        a.click(std::string(1, char('A' + i % 8)) + std::to_string(1 + i / 8));
    const Snapshot saved = CaptureWindow(*a.form);
    SessionWindow b;
    for (int pixels = 8; pixels <= 30; ++pixels) {
        QFont font = b->logEdit->font();
        font.setPixelSize(pixels);
        b->logEdit->setFont(font);
        ASSERT_TRUE(RestoreWindow(*b.form, saved).ok);
        QCoreApplication::processEvents();
        const QScrollBar* bar = b->logEdit->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum()) << pixels << " pixels";
    }
}

// A comment typed on a step reaches the disk at once and comes back with the game.
TEST_F(AutosaveTest, StepCommentsComeBackAfterACrash) {
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3", "D4"});
        a.settle();
        a->gameTree->Comments->setPlainText(QStringLiteral("Too slow"));
        a.settle();
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.step, 2);
    EXPECT_EQ(b->gameTree->Comments->toPlainText(), "Too slow");
    ASSERT_EQ(b->gameTree->commentsByStep().size(), 1u);
    EXPECT_EQ(b->gameTree->commentsByStep()[0].step, 2);
}

namespace {

// Variations at steps 0 and 2, a node name, markup, an unknown property, time left, and
// comments with escapes. Steps: 1 B C3, 2 W G7, then 3 B C7, 4 W G3 on the first line.
const QByteArray kReviewed =
    "(;GM[1]FF[4]SZ[9]PB[Aki]PW[Bo]KM[6.5]XZ[kept as read]C[a note \\] with a bracket]"
    "(;B[cc]N[Opening]TR[dd][ee]BL[290.5]C[first]"
    ";W[gg]WL[280.25]LB[ee:A]XY[one][two]"
    "(;B[cg]MA[ff]C[main];W[gc])"
    "(;B[gc]SQ[hh]N[Other]C[the other line]))"
    "(;B[ee]C[tengen]))";

// The rows of the Variations list, the current one first, and what the pane shows.
QStringList shownTree(SessionWindow& w) {
    QStringList out;
    const auto* list = w->gameTree->Variations;
    out << (list->isVisible() ? QStringLiteral("current %1").arg(list->currentRow())
                              : QStringLiteral("hidden"));
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    out << w->gameTree->NodeName->text() << w->gameTree->Comments->toPlainText();
    return out;
}

// Saves the window's game as SGF and gives the file's bytes.
QByteArray savedSgf(SessionWindow& w, const QString& path) {
    QFile::remove(path);
    w.dialogs.names = {path};
    w->onSaveSgf();
    return contents(path);
}

}  // namespace

// An opened SGF comes back from a crash as it was: every node and property, the line,
// the step shown, what the Variations list and the comment pane show; saved again, it
// is the same file as before the crash, and its other lines can still be chosen.
TEST_F(AutosaveTest, GameTreeComesBackAfterACrash) {
    writeFile(path("reviewed.sgf"), kReviewed);
    QByteArray before;
    QStringList shown;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.dialogs.names = {path("reviewed.sgf")};
        a->onOpenSgf();
        ASSERT_EQ(a->game.lastStep, 4);
        a->actionStepBack->trigger();
        a->actionStepBack->trigger();  // at step 2, where the line forks
        a->gameTree->Comments->setPlainText(QStringLiteral("typed after opening"));
        shown = shownTree(a);
        ASSERT_EQ(shown, QStringList({"current 0", "B C7", "B G3  Other", "",
                                      "typed after opening"}));
        a.settle();
        before = savedSgf(a, path("before.sgf"));
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.step, 2);
    EXPECT_EQ(b->game.lastStep, 4);
    EXPECT_EQ(shownTree(b), shown);
    EXPECT_EQ(savedSgf(b, path("after.sgf")), before);
    for (const char* part : {"XZ[kept as read]", "N[Opening]", "TR[dd][ee]", "BL[290.5]",
                             "WL[280.25]", "LB[ee:A]", "XY[one][two]", "MA[ff]", "SQ[hh]",
                             "C[a note \\] with a bracket]", "C[typed after opening]",
                             "N[Other]", "C[tengen]"})
        EXPECT_TRUE(before.contains(part)) << part;
    // The other line, chosen in the restored window, plays as in the file.
    ASSERT_TRUE(b->gameTree->chooseVariation(1));
    EXPECT_EQ(b->game.step, 3);
    EXPECT_EQ(b->game.board[6][2], Black);
    EXPECT_EQ(b->gameTree->Comments->toPlainText(), "the other line");
    // And the first variation at the root is still there.
    b->navigation->goToStep(0);
    EXPECT_EQ(shownTree(b), QStringList({"current 0", "B C3  Opening", "B E5", "", "a note ] with a bracket"}));
}

// After Continue from Here and a move, the line the game had ended with stays the main line
// and the move begins a variation after it; a crash, or taking the game back from Recent
// Games, keeps both.
TEST_F(AutosaveTest, VariationOfContinuedGameSurvives) {
    QByteArray before;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3", "D4", "E5"});
        a->actionPass->trigger();
        a->actionPass->trigger();  // the game ends
        a->navigation->goToStep(1);
        a->navigation->actionContinue->trigger();
        a.play({"G7"});
        ASSERT_EQ(a->game.lastStep, 2);
        a->navigation->goToStep(1);
        ASSERT_EQ(shownTree(a), QStringList({"current 1", "W D4", "W G7", "", ""}));
        a.settle();
        before = savedSgf(a, path("before.sgf"));
        ASSERT_TRUE(before.contains(";W[dd]")) << before.toStdString();
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(shownTree(b), QStringList({"current 1", "W D4", "W G7", "", ""}));
    EXPECT_EQ(savedSgf(b, path("after.sgf")), before);

    // Replaced by New, and taken back from Recent Games: the variation is there still.
    b.newGame(9);
    b.play({"A1"});
    const auto games = b.autosave().recent().games();
    ASSERT_EQ(games.size(), 1);
    ASSERT_TRUE(b.autosave().restoreKept(games[0].folder));
    EXPECT_EQ(b->game.step, 1);
    EXPECT_EQ(shownTree(b), QStringList({"current 1", "W D4", "W G7", "", ""}));
    EXPECT_EQ(savedSgf(b, path("kept.sgf")), before);
    ASSERT_TRUE(b->gameTree->chooseVariation(0));  // the old line plays to its two passes
    EXPECT_EQ(b->game.lastStep, 5);
    EXPECT_EQ(b->gameStatus, Pause);
}

// A snapshot written before the tree was kept, or one whose tree is damaged or is not
// the game's, restores as the record alone does: the tree the record makes, with the
// comments of the process file's info block.
TEST_F(AutosaveTest, SnapshotWithoutAFittingTreeRestoresFromTheRecord) {
    writeFile(path("reviewed.sgf"), kReviewed);
    SessionWindow a;
    a.dialogs.names = {path("reviewed.sgf")};
    a->onOpenSgf();
    a->navigation->goToStep(2);
    const Snapshot saved = CaptureWindow(*a.form);
    ASSERT_TRUE(saved.state.has("tree"));

    // What the record alone gives: a window that loads the game as a process file.
    a.dialogs.names = {path("record.go"), path("record.go")};
    a->onSaveAsProcess();
    SessionWindow plain;
    plain.dialogs.names = {path("record.go")};
    plain->onLoad();
    plain->navigation->goToStep(2);
    const QByteArray fromRecord = savedSgf(plain, path("plain.sgf"));
    ASSERT_TRUE(fromRecord.contains("C[first]")) << fromRecord.toStdString();
    ASSERT_TRUE(fromRecord.contains("N[Opening]")) << fromRecord.toStdString();  // step names too
    ASSERT_FALSE(fromRecord.contains("TR[dd][ee]")) << fromRecord.toStdString();

    const std::string tree = saved.state.value("tree");
    const std::string otherGame = "(;SZ[9];B[cc];W[gg];B[aa];W[gc])";
    struct Case {
        const char* what;
        std::optional<std::string> tree, line;  // nullopt: the entry is not there
    } cases[] = {
        {"no tree entries", std::nullopt, std::nullopt},
        {"tree cut short", tree.substr(0, tree.size() / 2), "0-4"},
        {"not SGF", std::string("\x01\xff garbage"), "0-4"},
        {"no line", tree, std::nullopt},
        {"line too short", tree, "0-3"},
        {"line too long", tree, "0-5"},
        {"line past the last node", tree, "0-3 40"},
        {"line off the path", tree, "0-2 6 4"},  // 6 is the root's other child
        {"line skips a node", tree, "0-1 1 3-4"},
        {"line runs backwards", tree, "0 4-1"},
        {"line of huge numbers", tree, "0-4294967296 1"},
        {"line not numbers", tree, "0-2 x y"},
        {"other moves", otherGame, "0-4"},
        {"other board size", "(;SZ[13];B[cc];W[gg];B[cg];W[gc])", "0-4"},
    };
    for (const Case& c : cases) {
        Snapshot s = saved;
        s.state.remove("tree");
        s.state.remove("tree.line");
        if (c.tree) s.state.add("tree", *c.tree);
        if (c.line) s.state.add("tree.line", *c.line);
        SessionWindow w;
        ASSERT_TRUE(RestoreWindow(*w.form, s).ok) << c.what;
        EXPECT_EQ(w->game.step, 2) << c.what;
        EXPECT_EQ(shownTree(w), QStringList({"hidden", "", ""})) << c.what;
        EXPECT_EQ(savedSgf(w, path("restored.sgf")), fromRecord) << c.what;
    }

    // A tree whose text would make the state file too big to read back is left out, so
    // that the game still comes back from its record.
    a->gameTree->setStepProperty(0, "XX", std::string(33u << 20, 'x'));
    const Snapshot big = CaptureWindow(*a.form);
    EXPECT_FALSE(big.state.has("tree"));
    EXPECT_LT(StateBytes(big.state).size(), 1u << 20);
}

// The capture keeps the tree's text from one capture to the next only while the tree
// stands still: each change of it shows in the next capture.
TEST_F(AutosaveTest, EveryChangeOfTheTreeReachesTheNextCapture) {
    writeFile(path("reviewed.sgf"), kReviewed);
    SessionWindow a;
    a.dialogs.names = {path("reviewed.sgf")};
    a->onOpenSgf();
    a->actionStepBack->trigger();
    a->actionStepBack->trigger();  // at step 2, where the line forks
    const auto tree = [&a] {
        const StateEntries state = CaptureWindow(*a.form).state;
        return state.value("tree") + " line " + state.value("tree.line");
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"comment", [&a] { QTest::keyClicks(a->gameTree->Comments, "!"); }},
        {"node name", [&a] { QTest::keyClicks(a->gameTree->NodeName, "?"); }},
        {"variation", [&a] { ASSERT_TRUE(a->gameTree->chooseVariation(1)); }},
        {"time left", [&a] { a->gameTree->setStepProperty(1, "BL", "12.5"); }},
        {"move", [&a] { a.click("J9"); }},
    };
    std::string last = tree();
    EXPECT_EQ(tree(), last);
    for (const auto& [what, change] : changes) {
        change();
        const std::string now = tree();
        EXPECT_NE(now, last) << what;
        last = now;
    }
}

// A record with stones set up after the first moves and a move on a taken point comes
// back after a crash as it was: its board, its steps, and Undo over the set-up.
TEST_F(AutosaveTest, SetUpStepsAndRecordedMovesComeBackAfterACrash) {
    writeFile(path("setup.sgf"), "(;GM[1]SZ[9];B[ee];W[cc];AB[gg]AE[ee];W[ee];B[ee])");
    QByteArray before;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.dialogs.names = {path("setup.sgf")};
        a->onOpenSgf();
        ASSERT_EQ(a->game.lastStep, 5);
        ASSERT_EQ(a->game.board[4][4], Black);  // B[ee] over White's stone
        a->gameTree->Comments->setPlainText(QStringLiteral("typed after opening"));
        a.settle();
        before = savedSgf(a, path("before.sgf"));
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.lastStep, 5);
    EXPECT_EQ(b->game.board[4][4], Black);
    EXPECT_EQ(b->game.board[6][6], Black);
    EXPECT_EQ(savedSgf(b, path("after.sgf")), before);
    b->navigation->goToStep(2);
    EXPECT_EQ(b->game.board[6][6], Empty);
    EXPECT_EQ(b->game.board[4][4], Black);
    b->navigation->goToStep(3);
    EXPECT_EQ(b->game.board[4][4], Empty);
}

// A game of a file of several comes back after a crash as one of them: Games in This File
// still lists the file's games, and Save as SGF writes them all, the game taken back in its
// place (before, only that game came back, and saving it over the file dropped the others).
TEST_F(AutosaveTest, OtherGamesOfTheFileComeBackAfterACrash) {
    writeFile(path("three.sgf"),
              "(;GM[1]SZ[9]PB[One];B[ee];W[cc])(;GM[1]SZ[13]PB[Two];B[gg])"
              "(;GM[1]SZ[19]PB[Three];B[pd])");
    {
        SessionWindow a;
        a.autosave().start(root());
        a.dialogs.games = {1};
        ASSERT_TRUE(a->openGameFile(path("three.sgf")));
        ASSERT_EQ(a->game.size, 13);
        a->actionPass->trigger();  // an edit of game 2
        a.settle();
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    ASSERT_EQ(b->game.size, 13);
    EXPECT_TRUE(b->gamesInFile->actionGamesInThisFile->isEnabled());
    b.dialogs.names = {path("three.sgf")};
    b->onSaveSgf();
    ASSERT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join("; ").toStdString();
    SgfCollection saved;
    ASSERT_TRUE(ReadSgfCollection(path("three.sgf").toStdString(), saved).ok);
    ASSERT_EQ(saved.games.size(), 3u);
    EXPECT_EQ(saved.games[0].black, "One");
    EXPECT_EQ(saved.games[1].black, "Two");
    EXPECT_EQ(saved.games[1].moves, 2);  // the pass made before the crash
    EXPECT_EQ(saved.games[2].black, "Three");
}

namespace {

QString journalOf(const SessionWindow& w) {
    return w.autosave().folder() + "/" + journal_files::kJournalName;
}

}  // namespace

// Moves and passes played on after a snapshot go to its journal and leave the snapshot's
// files as they were; killed then, the game comes back with every one of them, its log,
// its step and its clock as they were.
TEST_F(AutosaveTest, MovesAfterASnapshotGoToItsJournal) {
    Snapshot left;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3", "D4"});
        a.settle();
        const QString folder = a.autosave().folder();
        const QByteArray slot = contents(folder + "/state-a.pbst");
        ASSERT_FALSE(slot.isEmpty());
        a.play({"E5", "F6"});
        a->actionPass->trigger();
        a.click("G7");
        a.settle();
        EXPECT_EQ(contents(folder + "/state-a.pbst"), slot);  // no snapshot written again
        EXPECT_FALSE(QFileInfo::exists(folder + "/state-b.pbst"));
        Snapshot read;
        ASSERT_TRUE(ReadSnapshot(QFile::encodeName(folder).toStdString(), read).ok);
        EXPECT_EQ(read.journal.size(), 4u);
        EXPECT_LT(QFileInfo(journalOf(a)).size(), 4 * 1024);  // small records, not the game
        left = CaptureWindow(*a.form);
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(gameOf(CaptureWindow(*b.form)), gameOf(left));
    EXPECT_EQ(b->game.lastStep, 6);
    EXPECT_EQ(b->game.board[6][6], White);
    EXPECT_EQ(b->logLines().last(), "6  White  G7");
}

// A kill during the last record's write leaves it torn: the game comes back with every
// move before it, and play goes on from there. (Every byte a tear may come at is the
// journal's own test.)
TEST_F(AutosaveTest, TornLastJournalRecordRestoresTheRest) {
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3"});
        a.settle();
        a.play({"D4", "E5"});
        a.settle();
        const QString path = journalOf(a);
        const QByteArray journal = contents(path);
        ASSERT_GT(journal.size(), 100);
        writeFile(path, journal.left(journal.size() - 5));  // the last record, cut short
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.lastStep, 2);
    EXPECT_EQ(b->game.step, 2);
    EXPECT_EQ(b->game.board[3][3], White);  // D4
    EXPECT_EQ(b->game.board[4][4], Empty);  // E5 was torn away
    EXPECT_EQ(b->logLines().last(), "2  White  D4");
    b.click("E5");
    EXPECT_EQ(b->game.lastStep, 3);
    EXPECT_EQ(b->logLines().last(), "3  Black  E5");
}

// The first move of a new game goes to the journal of its first snapshot, which holds
// nothing yet: after a crash the move is still offered back (it was not, since the
// snapshot alone said there was nothing to keep; the random kills found it).
TEST_F(AutosaveTest, AFirstMoveInTheJournalIsOfferedBack) {
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.settle();
        a.play({"C3"});
        a.settle();
        ASSERT_GT(contents(journalOf(a)).size(), 0);
    }
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b->game.lastStep, 1);
    EXPECT_EQ(b->logLines().last(), "1  Black  C3");
}

// A game taken back after a crash whose file another program changed meanwhile is not
// mixed with the file's games as they are now: the restore says so once, and the game
// stays one of its own, in no file, until the user saves it somewhere. A file as it was
// comes back with its games, and the title names it, marked.
TEST_F(AutosaveTest, RestoreOfAFileChangedMeanwhileSaysSoAndMixesNothing) {
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed meanwhile" : "as it was");
        QDir(root()).removeRecursively();
        writeFile(path("three.sgf"),
                  "(;GM[1]SZ[9]PB[One];B[ee];W[cc])(;GM[1]SZ[13]PB[Two];B[gg])"
                  "(;GM[1]SZ[19]PB[Three];B[pd])");
        {
            SessionWindow a;
            a.autosave().start(root());
            a.dialogs.games = {1};
            ASSERT_TRUE(a->openGameFile(path("three.sgf")));
            a->actionPass->trigger();
            a.settle();
        }
        if (changedMeanwhile)
            writeFile(path("three.sgf"), "(;GM[1]SZ[9]PB[One];B[ee])(;GM[1]SZ[13]PB[Two];B[gg];W[cc])"
                                         "(;GM[1]SZ[19]PB[Three];B[pd])(;GM[1]SZ[9]PB[Four])");
        const QByteArray onDisk = contents(path("three.sgf"));
        SessionWindow b;
        b.questions.restore = {true};
        b.autosave().start(root());
        ASSERT_EQ(b.questions.asked.size(), 1);
        ASSERT_EQ(b->game.size, 13);
        EXPECT_TRUE(b->isWindowModified() || changedMeanwhile);
        const bool told = b->logLines().join("\n").contains("changed on disk since the game was autosaved");
        EXPECT_EQ(told, changedMeanwhile);
        EXPECT_EQ(b->gamesInFile->actionGamesInThisFile->isEnabled(), !changedMeanwhile);
        EXPECT_EQ(b->windowTitle(), changedMeanwhile ? "Pebbler" : "three.sgf[*] - Pebbler");
        b.dialogs.asked.clear();
        b.dialogs.names = {path("apart.sgf")};
        QTest::keyClick(b.form.get(), Qt::Key_S, Qt::ControlModifier);
        if (changedMeanwhile) {
            // Save asks for a file of its own: the changed file is left as it is.
            EXPECT_EQ(b.dialogs.asked, QStringList({"save:*.go"}));
            EXPECT_EQ(contents(path("three.sgf")), onDisk);
        } else {
            EXPECT_TRUE(b.dialogs.asked.isEmpty()) << b.dialogs.asked.join("; ").toStdString();
            SgfCollection saved;
            ASSERT_TRUE(ReadSgfCollection(path("three.sgf").toStdString(), saved).ok);
            EXPECT_EQ(saved.games.size(), 3u);
            EXPECT_EQ(saved.games[1].moves, 2);  // the pass made before the crash
        }
    }
}
