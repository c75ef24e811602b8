// Game Info, Resign and the result with komi, through the window; the dialog is answered
// by the test.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <functional>

#include "ui/board/BoardLook.h"
#include "ui/board/BoardView.h"
#include "tests/ui/FileTestSupport.h"
#include "ui/review/Navigation.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/dialogs/NewGameDefaults.h"
#include "files/ProcessFile.h"
#include "tests/ui/EngineTestSupport.h"
#include "ui/computer/EngineControl.h"

namespace {

// Answers Game Info with `answer`, which may change the info; records what it was shown.
class FakeInfoEditor : public GameInfoEditor {
public:
    std::function<bool(GameInfo&)> answer = [](GameInfo&) { return false; };
    std::vector<GameInfo> shown;

    std::vector<bool> newGames;

    bool edit(QWidget*, GameInfo& info, bool newGame) override {
        newGames.push_back(newGame);
        shown.push_back(info);
        GameInfo copy = info;
        if (!answer(copy)) return false;
        info = copy;
        return true;
    }
};

class GameInfoCommands : public FileCommands {
protected:
    void SetUp() override {
        QSettings().remove("newGame/komi");
        FileCommands::SetUp();
        form->setGameInfoEditor(&editor);
    }
    void TearDown() override {
        form->setGameInfoEditor(nullptr);
        FileCommands::TearDown();
        QSettings().remove("newGame/komi");
    }

    // Sets the komi of the game through Game Info.
    void setKomi(double points) {
        editor.answer = [points](GameInfo& info) {
            info.komi = Komi{static_cast<std::int32_t>(points * 2)};
            return true;
        };
        form->actionGameInfo->trigger();
    }

    // On 5 lines Black takes column C and White column D: the count gives Black 15 and
    // White 10.
    void playColumns() {
        newGame(5);
        for (const char* p : {"C1", "D1", "C2", "D2", "C3", "D3", "C4", "D4", "C5", "D5"}) click(p);
    }

    void count() {
        for (int i = 0; i < 4; ++i) form->actionEnd->trigger();  // Pause, Kill, Fill, count
        ASSERT_EQ(form->gameStatus, Stop);
    }

    FakeInfoEditor editor;
};

// Game Info is the Game menu's last item (Ctrl+I); Resign the Control menu's, with no key.
TEST_F(GameInfoCommands, MenuItems) {
    // Appended after the design's items; Recent Games and Quit follow it.
    const QList<QAction*> items = form->gameMenu->actions();
    EXPECT_GT(items.indexOf(form->actionGameInfo), items.indexOf(form->actionSavePicture));
    EXPECT_EQ(form->actionGameInfo->text(), "Game &Info...");
    // Appended after the design's items (the review commands follow it).
    const QList<QAction*> control = form->controlMenu->actions();
    EXPECT_GT(control.indexOf(form->actionResign), control.indexOf(form->actionEnd));
    EXPECT_EQ(form->actionResign->text(), "Res&ign");
    EXPECT_TRUE(form->actionResign->shortcut().isEmpty());
    // The key reaches the dialog wherever the focus is.
    form->blackNameEdit->setFocus();
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(editor.shown.size(), 1u);
}

// The dialog offers the rules' usual komi for a game begun here without moves only: not
// once a move is made, nor for a record opened from a file.
TEST_F(GameInfoCommands, UsualKomiOfferedForANewGameOnly) {
    newGame(9);
    form->actionGameInfo->trigger();
    click("C3");
    form->actionGameInfo->trigger();
    writeFile(path("record.sgf"), "(;GM[1]FF[4]SZ[9]KM[6.5])");
    ASSERT_TRUE(form->openGameFile(path("record.sgf")));
    form->actionGameInfo->trigger();
    EXPECT_EQ(editor.newGames, (std::vector<bool>{true, false, false}));
}

// A counted game with komi 6.5: the winner after the result block and in panel 7, and
// the SGF carries KM and the matching RE. Komi 5 makes it jigo, komi -0.5 gives Black more.
TEST_F(GameInfoCommands, CountedGameShowsWinnerWithKomi) {
    struct Case {
        double komi;
        const char* line;
        const char* re;
        const char* km;
    };
    for (const Case& c : {Case{6.5, "White wins by 1.5", "RE[W+1.5]", "KM[6.5]"},
                          Case{5, "Jigo", "RE[0]", "KM[5]"},
                          Case{-0.5, "Black wins by 5.5", "RE[B+5.5]", "KM[-0.5]"}}) {
        SCOPED_TRACE(c.line);
        playColumns();
        setKomi(c.komi);
        count();
        EXPECT_EQ(lastLines(5), QStringList({"----------Result:---------", "Black__15", "White__10",
                                             "--------------------------", c.line}));
        EXPECT_EQ(panel(7), c.line);
        dialogs.names = {path("counted")};
        form->onSaveSgf();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
        const QByteArray text = contents(path("counted.sgf"));
        EXPECT_TRUE(text.contains(c.km)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.re)) << text.toStdString();
    }
    // Komi changed after the count scores the count again.
    setKomi(7.5);
    EXPECT_EQ(lastLines(1), QStringList({"White wins by 2.5"}));
    EXPECT_EQ(panel(7), "White wins by 2.5");
    EXPECT_EQ(form->gameInfo.result.text, "W+2.5");
}

// Resign in each status that offers it: the pass-style line, the winner, status STOP
// without Kill or Fill, play and clock stopped, RE[W+R]. Stop offers it no more, and
// Undo steps back with the game still ended.
TEST_F(GameInfoCommands, ResignInEachStatus) {
    struct Case {
        int ends;  // End commands before resigning: Play, Pause, Kill, Fill
        const char* status;
    };
    for (const Case& c : {Case{0, "PLAY"}, Case{1, "PAUSE"}, Case{2, "KILL"}, Case{3, "FILL"}}) {
        SCOPED_TRACE(c.status);
        newGame(9);
        form->blackNameEdit->setText("Ann");
        form->whiteNameEdit->setText("Bob");
        click("C3");
        click("D4");
        for (int i = 0; i < c.ends; ++i) form->actionEnd->trigger();
        ASSERT_EQ(panel(5), c.status);
        ASSERT_TRUE(form->actionResign->isEnabled());
        std::vector<GameChange> changes;
        const GameModel::Subscription told = form->model().subscribeWhile(
            [&changes](const ModelChange& change) { changes.push_back(change.what); });
        form->actionResign->trigger();
        EXPECT_EQ(lastLines(2), QStringList({"3  Ann  Resign", "White wins by resignation"}));
        EXPECT_EQ(panel(5), "STOP");
        EXPECT_EQ(panel(7), "White wins by resignation");
        EXPECT_EQ(form->game.playing, 0);
        EXPECT_EQ(form->game.clock.running, 0);
        EXPECT_EQ(form->game.step, 2);
        EXPECT_EQ(form->gameInfo.result.text, "W+R");
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], GameChange::Resigned);

        EXPECT_FALSE(form->actionResign->isEnabled());
        const QStringList log = form->logLines();
        form->actionResign->trigger();
        EXPECT_EQ(form->logLines(), log);

        dialogs.names = {path("resigned")};
        form->onSaveSgf();
        const QByteArray text = contents(path("resigned.sgf"));
        EXPECT_TRUE(text.contains("RE[W+R]")) << text.toStdString();
        EXPECT_FALSE(text.contains("C[")) << text.toStdString();
    }

    form->actionStepBack->trigger();
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(panel(5), "STOP");
    click("E5");
    EXPECT_EQ(form->game.board[4][4], Empty);
    EXPECT_EQ(form->gameInfo.result.text, "W+R");
}

// With an odd handicap White moves first; White resigning gives Black the game.
TEST_F(GameInfoCommands, WhiteResignsInAHandicapGame) {
    newGame(19, 3);
    ASSERT_EQ(form->game.toMove, White);
    form->actionResign->trigger();
    EXPECT_EQ(lastLines(2), QStringList({"1  White  Resign", "Black wins by resignation"}));
    EXPECT_EQ(form->gameInfo.result.text, "B+R");
}

// Game Info shows the names of the boxes and the komi; what it hands back goes into the
// boxes and the game, the komi is remembered for the next new game and the next run.
// Cancelling changes nothing.
TEST_F(GameInfoCommands, DialogEditsTheInfo) {
    form->blackNameEdit->setText("Ann");
    EXPECT_EQ(form->gameInfo.blackName, "Ann");  // the info follows the box

    std::vector<GameChange> changes;
        const GameModel::Subscription told = form->model().subscribeWhile(
            [&changes](const ModelChange& change) { changes.push_back(change.what); });
    editor.answer = [](GameInfo& info) {
        info.blackName = "Cho";
        info.whiteName = "Lee  Sedol";
        info.blackRank = "9p";
        info.event = "Cup";
        info.komi = Komi{15};
        return true;
    };
    form->actionGameInfo->trigger();
    ASSERT_EQ(editor.shown.size(), 1u);
    EXPECT_EQ(editor.shown[0].blackName, "Ann");
    EXPECT_EQ(editor.shown[0].whiteName, "White");
    EXPECT_EQ(editor.shown[0].komi, Komi{});
    EXPECT_EQ(form->blackNameEdit->text(), "Cho");
    EXPECT_EQ(form->whiteNameEdit->text(), "Lee Sedol");
    EXPECT_EQ(form->gameInfo.whiteName, "Lee Sedol");
    EXPECT_EQ(form->gameInfo.blackRank, "9p");
    EXPECT_EQ(form->gameInfo.komi, Komi{15});
    EXPECT_EQ(panel(3), "Cho");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], GameChange::InfoEdited);

    editor.answer = [](GameInfo& info) {
        info.blackName = "nobody";
        return false;
    };
    form->actionGameInfo->trigger();
    EXPECT_EQ(form->blackNameEdit->text(), "Cho");
    EXPECT_EQ(changes.size(), 1);

    newGame(9);
    EXPECT_EQ(form->gameInfo.komi, Komi{15});
    EXPECT_EQ(form->gameInfo.event, "");
    EXPECT_EQ(form->gameInfo.blackName, "Cho");
    MainWindow nextRun;
    EXPECT_EQ(nextRun.gameInfo.komi, Komi{15});
}

// The process file keeps names and komi and stays 25,368 bytes; a file without the game
// info keeps the boxes' names and has komi 0; a broken block is refused and changes nothing.
TEST_F(GameInfoCommands, ProcessFileKeepsNamesAndKomi) {
    click("D4");
    form->blackNameEdit->setText(QString::fromUtf8("柯洁"));
    form->whiteNameEdit->setText(QString::fromUtf8("이세돌"));
    setKomi(6.5);
    dialogs.names = {path("game")};
    form->onSave();
    ASSERT_EQ(contents(path("game.go")).size(), 25368);

    MainWindow fresh;
    fresh.clockTimer->stop();
    fresh.setFileDialogs(&dialogs);
    dialogs.names = {path("game")};
    fresh.onLoad();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(fresh.blackNameEdit->text(), QString::fromUtf8("柯洁"));
    EXPECT_EQ(fresh.whiteNameEdit->text(), QString::fromUtf8("이세돌"));
    EXPECT_EQ(fresh.gameInfo.komi, Komi{13});
    EXPECT_EQ(fresh.game.board[3][3], Black);

    // An older file: the names stay as typed, and there is no komi.
    ASSERT_TRUE(SaveProcess(form->game, path("old.go").toStdString()).ok);
    fresh.blackNameEdit->setText("Ann");
    dialogs.names = {path("old.go")};
    fresh.onLoad();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(fresh.blackNameEdit->text(), "Ann");
    EXPECT_EQ(fresh.gameInfo.blackName, "Ann");
    EXPECT_EQ(fresh.gameInfo.komi, Komi{});

    // One byte of the names changed: refused, the window as it was.
    QByteArray broken = contents(path("game.go"));
    const qsizetype at = broken.indexOf(QString::fromUtf8("柯洁").toUtf8());
    ASSERT_GT(at, 0);
    broken[at] = 'X';
    writeFile(path("broken.go"), broken);
    fresh.actionStepBack->trigger();  // the window shows something else than the file
    const GO before = fresh.game;
    const GameInfo infoBefore = fresh.gameInfo;
    const QStringList log = fresh.logLines();
    dialogs.names = {path("broken.go")};
    fresh.onLoad();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("game info block checksum mismatch"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(differences(fresh.game, before), "");
    EXPECT_EQ(fresh.game.step, before.step);
    EXPECT_EQ(fresh.gameInfo, infoBefore);
    EXPECT_EQ(fresh.blackNameEdit->text(), "Ann");
    EXPECT_EQ(fresh.logLines(), log);
}

// An SGF from elsewhere with komi, names, ranks, event, date and more, opened and saved
// again through the window, keeps every one of them.
TEST_F(GameInfoCommands, SgfFromElsewhereKeepsItsInfo) {
    const QByteArray original =
        "(;GM[1]FF[4]SZ[9]PB[Ann]BR[3d]PW[Bob]WR[2p]KM[6.5]DT[2026-12-01]EV[Cup]RO[3]"
        "PC[Kyoto]RU[Japanese]GC[good game]TM[1800]RE[B+Resign];B[cc];W[gg])";
    writeFile(path("elsewhere.sgf"), original);
    dialogs.names = {path("elsewhere.sgf")};
    form->onOpenSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(form->blackNameEdit->text(), "Ann");
    EXPECT_EQ(form->gameInfo.komi, Komi{13});
    dialogs.names = {path("again")};
    form->onSaveSgf();
    const QByteArray text = contents(path("again.sgf"));
    for (const char* p : {"PB[Ann]", "BR[3d]", "PW[Bob]", "WR[2p]", "KM[6.5]", "DT[2026-12-01]",
                          "EV[Cup]", "RO[3]", "PC[Kyoto]", "RU[Japanese]", "GC[good game]",
                          "TM[1800]", "RE[B+Resign]"})
        EXPECT_TRUE(text.contains(p)) << p << " in " << text.toStdString();

    // The resigned record opens finished; played on from there, it is another game: the
    // result read is dropped, the rest stays.
    EXPECT_EQ(form->gameStatus, Stop);
    click("E5");
    EXPECT_EQ(form->game.board[4][4], Empty);
    form->navigation->actionContinue->trigger();
    click("E5");
    dialogs.names = {path("played")};
    form->onSaveSgf();
    EXPECT_FALSE(contents(path("played.sgf")).contains("RE[")) << contents(path("played.sgf")).toStdString();
    EXPECT_TRUE(contents(path("played.sgf")).contains("EV[Cup]"));
}

// The komi set for an opened record is that game's: it once became every new game's.
// Set for a game begun here, it is the next game's.
TEST_F(GameInfoCommands, OnlyTheKomiOfAGameBegunHereIsTheNextGamesDefault) {
    writeFile(path("old.sgf"), "(;GM[1]FF[4]SZ[9]KM[6.5];B[cc];W[gg])");
    dialogs.names = {path("old.sgf")};
    form->onOpenSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    setKomi(2.5);
    EXPECT_EQ(form->gameInfo.komi, Komi{5});
    EXPECT_EQ(NewGameDefaults::komi(), Komi{});
    newGame(9);
    EXPECT_EQ(form->gameInfo.komi, Komi{});

    setKomi(7.5);
    EXPECT_EQ(NewGameDefaults::komi(), Komi{15});
    newGame(9);
    EXPECT_EQ(form->gameInfo.komi, Komi{15});
}

// The dialog shows every field, steps the komi by half points, offers the common komi
// values, and hands back what was edited with the rest kept.
TEST(GameInfoDialogTest, ShowsAndEditsTheInfo) {
    GameInfo info;
    info.blackName = "Ann";
    info.whiteRank = "2p";
    info.komi = Komi{13};
    info.event = "Cup";
    info.comment = "two\nlines";
    info.result = GameResult::fromSgf("W+Resign");
    info.others = {{"TM", {"1800"}}};
    GameInfoDialog dialog(info);
    EXPECT_EQ(dialog.blackName->text(), "Ann");
    EXPECT_EQ(dialog.whiteRank->text(), "2p");
    EXPECT_EQ(dialog.event->text(), "Cup");
    EXPECT_EQ(dialog.result->text(), "W+Resign");
    EXPECT_DOUBLE_EQ(dialog.komi->value(), 6.5);
    EXPECT_DOUBLE_EQ(dialog.komi->singleStep(), 0.5);
    ASSERT_NE(dialog.others, nullptr);
    EXPECT_TRUE(dialog.others->isReadOnly());
    EXPECT_EQ(dialog.others->toPlainText(), "TM[1800]");
    EXPECT_EQ(dialog.info(), info);  // nothing edited, nothing changed

    QStringList common;
    for (QPushButton* b : dialog.commonKomi) common << b->text();
    EXPECT_EQ(common, QStringList({"0", "0.5", "5.5", "6.5", "7.5"}));
    dialog.commonKomi[4]->click();
    EXPECT_EQ(dialog.info().komi, Komi{15});
    dialog.komi->stepDown();
    EXPECT_EQ(dialog.info().komi, Komi{14});
    dialog.komi->setValue(-3.3);  // typed between half points: the nearest one
    EXPECT_EQ(dialog.info().komi, Komi{-7});

    dialog.whiteName->setText("Bob");
    dialog.place->setText("Kyoto");
    dialog.result->setText("B+3.5");
    const GameInfo edited = dialog.info();
    EXPECT_EQ(edited.whiteName, "Bob");
    EXPECT_EQ(edited.place, "Kyoto");
    EXPECT_EQ(edited.result, GameResult::byScore(10, 5, Komi{3}));
    EXPECT_EQ(edited.blackName, "Ann");
    EXPECT_EQ(edited.others, info.others);
}

}  // namespace

// Under Japanese rules the count is territory and prisoners: a stone captured in play and
// one taken off as dead in Kill are Black's prisoners, column D between the walls is
// nobody's. The result block keeps the area count's form with the parts of each score, the
// winner line is panel 7's; Territory Marks shows the same points as small marks.
TEST_F(GameInfoCommands, JapaneseRulesCountTerritoryAndPrisoners) {
    QSettings().remove("newGame/rules");
    newGame(9);
    editor.answer = [](GameInfo& info) {
        info.rules = "Japanese";
        info.komi = Komi{13};
        return true;
    };
    form->actionGameInfo->trigger();
    for (const char* p : {"C1", "A5", "A4", "E1", "A6", "E2", "B5", "E3", "C2", "E4", "C3", "E5",
                          "C4", "E6", "C5", "E7", "C6", "E8", "C7", "E9", "C8", "B8", "C9"})
        click(p);
    ASSERT_EQ(form->game.step, 23);
    ASSERT_EQ(form->game.board[0][4], Empty);  // A5 taken at step 7
    form->actionPass->trigger();
    form->actionPass->trigger();
    ASSERT_EQ(form->gameStatus, Pause);
    form->actionEnd->trigger();  // Kill
    click("B8");                  // White's stone in Black's area is dead
    form->actionEnd->trigger();  // Fill
    form->actionEnd->trigger();  // the count
    ASSERT_EQ(form->gameStatus, Stop);
    EXPECT_EQ(lastLines(5), QStringList({"----------Result:---------",
                                         "Black__17  (territory 15, prisoners 2)",
                                         "White__36  (territory 36, prisoners 0)",
                                         "--------------------------", "White wins by 25.5"}));
    // GNU Go checks the count by territory meanwhile, and agrees.
    ASSERT_TRUE(waitUntil([this] { return !form->engineControl->busy(); }, 30000));
    EXPECT_EQ(panel(7), "White wins by 25.5") << form->logLines().join('\n').toStdString();
    EXPECT_EQ(form->gameInfo.result.text, "W+25.5");
    // The filled board, as the area count leaves it; D5 stays empty.
    EXPECT_EQ(form->game.board[7][4], White);
    EXPECT_EQ(form->game.board[3][4], Empty);

    const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), 9);
    const QPoint h5(g.at(7), g.at(4));
    const QPoint off(g.cell / 3, g.cell / 10);  // inside the stone, outside the mark
    EXPECT_EQ(form->boardImage->picture.pixelColor(h5 + off), QColor(Qt::white));  // a stone
    form->boardLook->actionTerritoryMarks->setChecked(true);
    EXPECT_EQ(form->boardImage->picture.pixelColor(h5 + off), QColor(206, 234, 255));
    EXPECT_EQ(form->boardImage->picture.pixelColor(h5 + QPoint(1, 1)), QColor(Qt::white));  // the mark
    form->boardLook->actionTerritoryMarks->setChecked(false);

    // A new komi scores the same count again.
    setKomi(0.5);
    EXPECT_EQ(form->gameInfo.result.text, "W+19.5");
    QSettings().remove("newGame/rules");
}

// The dialog's Rules: the game's RU chosen in the list, another RU kept as written, none
// left none; for a new game choosing territory rules brings komi 6.5 from 7.5, and area
// rules 7.5 back. A record's komi stays whatever rules are chosen: switching to Chinese
// turned a recorded KM[6.5] into 7.5, and the result from W+1.5 into W+2.5.
TEST(GameInfoDialogRules, ListAndKomi) {
    GameInfo info;
    info.komi = Komi{15};
    {
        GameInfoDialog dialog(info, nullptr, true);
        EXPECT_EQ(dialog.rules->currentData().toString(), "Chinese");
        EXPECT_EQ(dialog.info().rules, "");  // unchanged: no RU is written
        dialog.rules->setCurrentIndex(dialog.rules->findData("Japanese"));
        EXPECT_EQ(dialog.komi->value(), 6.5);
        EXPECT_EQ(dialog.info().rules, "Japanese");
        dialog.rules->setCurrentIndex(dialog.rules->findData("Korean"));
        EXPECT_EQ(dialog.komi->value(), 6.5);
        dialog.rules->setCurrentIndex(dialog.rules->findData("Chinese"));
        EXPECT_EQ(dialog.komi->value(), 7.5);
        EXPECT_EQ(dialog.info().rules, "");
    }
    for (const auto& [komi, rules] : {std::pair{Komi{13}, "Chinese"}, std::pair{Komi{15}, "Japanese"}}) {
        GameInfo record;
        record.komi = komi;
        GameInfoDialog dialog(record);
        dialog.rules->setCurrentIndex(dialog.rules->findData(rules));
        EXPECT_EQ(dialog.info().komi, komi) << rules;
        EXPECT_EQ(dialog.info().rules, rules == std::string("Chinese") ? "" : rules);
    }
    info.rules = "korean";
    {
        GameInfoDialog dialog(info);
        EXPECT_EQ(dialog.rules->currentData().toString(), "Korean");
    }
    info.rules = "AGA";
    {
        GameInfoDialog dialog(info);
        EXPECT_EQ(dialog.rules->currentText(), "AGA");
        EXPECT_EQ(dialog.info().rules, "AGA");
    }
}
