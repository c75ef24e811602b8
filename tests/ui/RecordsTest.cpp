// Real records through the window: files of several games, records against the rules,
// finished records, and what a process file cannot hold.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "tests/ui/FileTestSupport.h"
#include "ui/review/GameTreePanel.h"
#include "ui/dialogs/GamesInFile.h"
#include "ui/review/Navigation.h"
#include "files/SgfCollection.h"

namespace {

SgfCollection collectionOf(const QString& path) {
    SgfCollection c;
    EXPECT_TRUE(ReadSgfCollection(path.toStdString(), c).ok);
    return c;
}

}  // namespace

// A file of three games opens on the one chosen from their list; Games in This File
// switches; saving writes all three, the edited one in its place.
TEST_F(FileCommands, CollectionOpensChosenGameAndSavesEveryGame) {
    writeFile(path("three.sgf"),
              "(;GM[1]SZ[9]PB[One];B[ee];W[cc])(;GM[1]SZ[13]PB[Two];B[gg])"
              "(;GM[1]SZ[19]PB[Three];B[pd])");
    EXPECT_FALSE(form->gamesInFile->actionGamesInThisFile->isEnabled());
    dialogs.games = {1};
    ASSERT_TRUE(form->openGameFile(path("three.sgf")));
    EXPECT_TRUE(dialogs.asked.contains("games:3 at 1"));
    EXPECT_EQ(form->game.size, 13);
    EXPECT_EQ(form->blackNameEdit->text(), "Two");
    EXPECT_TRUE(form->gamesInFile->actionGamesInThisFile->isEnabled());

    click("C3");  // an edit of game 2
    dialogs.games = {2};
    form->gamesInFile->actionGamesInThisFile->trigger();
    EXPECT_TRUE(dialogs.asked.contains("games:3 at 2"));
    EXPECT_EQ(form->game.size, 19);
    EXPECT_EQ(form->blackNameEdit->text(), "Three");

    dialogs.names = {path("three.sgf")};
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const SgfCollection saved = collectionOf(path("three.sgf"));
    ASSERT_EQ(saved.games.size(), 3u);
    EXPECT_EQ(saved.games[0].black, "One");
    EXPECT_EQ(saved.games[1].moves, 2);  // the edit kept
    EXPECT_EQ(saved.games[2].black, "Three");

    // An open that is cancelled, or refused, keeps the file's games.
    writeFile(path("two.sgf"), "(;GM[1]SZ[9];B[ee])(;GM[1]SZ[9];B[cc])");
    dialogs.games = {-1};
    EXPECT_FALSE(form->openGameFile(path("two.sgf")));
    writeFile(path("broken.sgf"), "(;GM[1]SZ[25])");
    EXPECT_FALSE(form->openGameFile(path("broken.sgf")));
    EXPECT_EQ(form->game.size, 19);
    EXPECT_TRUE(form->gamesInFile->actionGamesInThisFile->isEnabled());

    // Another game replaces the file's: the list is gone.
    form->actionNew->trigger();
    EXPECT_FALSE(form->gamesInFile->actionGamesInThisFile->isEnabled());
}

// A record with a move on a taken point opens and says so once, in the log and panel 7.
TEST_F(FileCommands, RecordAgainstTheRulesOpensAndSaysSo) {
    writeFile(path("damaged.sgf"), "(;GM[1]SZ[9];B[ee];W[cc](;B[cc])(;B[dd]))");
    ASSERT_TRUE(form->openGameFile(path("damaged.sgf")));
    const QString said = "move 3 is on a taken point; kept as recorded";
    EXPECT_EQ(form->logLines().count(said), 1);
    EXPECT_EQ(panel(7), said);
    EXPECT_EQ(form->game.board[2][2], Black);
    EXPECT_EQ(form->game.lastStep, 3);

    // Stones set up after the first moves are a step of the log, taken back like a move.
    writeFile(path("setup.sgf"), "(;GM[1]SZ[9];B[ee];W[cc];AB[gg];W[dd])");
    ASSERT_TRUE(form->openGameFile(path("setup.sgf")));
    EXPECT_TRUE(form->logLines().contains("3  Stones set up"));
    EXPECT_EQ(form->game.board[6][6], Black);
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    EXPECT_EQ(form->game.step, 2);
    EXPECT_EQ(form->game.board[6][6], Empty);
}

// A file labelled UTF-8 with a Latin-1 byte in a comment opens, its comment whole but for
// that character, says so once in the log and panel 7, and is saved back as valid UTF-8.
TEST_F(FileCommands, BadByteCostsOneCharacterNotTheRecord) {
    writeFile(path("latin.sgf"), "(;FF[4]GM[1]CA[UTF-8]SZ[19];B[pd]C[\xE9ice move];W[dd])");
    ASSERT_TRUE(form->openGameFile(path("latin.sgf")));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const QString said = "C at line 1 held bytes not valid UTF-8 (the charset CA names); each "
                         "was read as the Latin-1 character of that byte";
    EXPECT_EQ(form->logLines().count(said), 1);
    // Whole in panel 7, or in its tooltip where the panel cuts it short.
    const QLabel* hint = form->statusPanels[7];
    EXPECT_EQ(hint->toolTip().isEmpty() ? hint->text() : hint->toolTip(), said);
    EXPECT_EQ(form->game.lastStep, 2);
    ASSERT_NE(form->model().tree(), nullptr);
    EXPECT_EQ(form->model().tree()->tree.value(form->model().tree()->line[1], "C"), "\u00E9ice move");
    dialogs.names = {path("latin.sgf")};
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const QByteArray saved = contents(path("latin.sgf"));
    EXPECT_TRUE(saved.isValidUtf8());
    EXPECT_TRUE(saved.contains("C[\xC3\xA9ice move]")) << saved.toStdString();
}

// What is no game file says so in one message: a picture named .sgf (once listed as four
// broken games) and a text file named .go. The game shown stays.
TEST_F(FileCommands, FilesHoldingNoGameAreRefusedWithOneMessage) {
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR(;\x01]\0(;K)\0(;\x02)(;", 32);
    writeFile(path("picture.sgf"), png);
    writeFile(path("notes.go"), "(;FF[4]GM[1]SZ[19];B[pd];W[dd])\n");
    click("C3");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"picture.sgf", "picture.sgf: not an SGF file: it holds binary data"},
        {"notes.go", "notes.go: not a Pebbler process file: too short: 32 bytes, expected 25368"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        dialogs.asked.clear();
        EXPECT_FALSE(form->openGameFile(path(c.name)));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().contains(c.message)) << dialogs.messages.front().toStdString();
        EXPECT_FALSE(dialogs.asked.join(' ').contains("games:")) << dialogs.asked.join(' ').toStdString();
        EXPECT_EQ(form->game.lastStep, 1);
    }
}

// A resigned record with a time limit opens stopped: no clock runs, the result shows, and
// saving writes the result it had.
TEST_F(FileCommands, FinishedRecordStaysFinished) {
    writeFile(path("resigned.sgf"), "(;GM[1]FF[4]SZ[9]PB[Al]PW[Bo]TM[5]RE[B+R];B[ee];W[cc];B[gg])");
    ASSERT_TRUE(form->openGameFile(path("resigned.sgf")));
    EXPECT_EQ(form->gameStatus, Stop);
    EXPECT_EQ(form->game.clock.running, 0);
    EXPECT_FALSE(form->clockTimer->isActive());
    EXPECT_EQ(panel(7), "Black wins by resignation");
    dialogs.names = {path("again.sgf")};
    form->onSaveSgf();
    EXPECT_TRUE(contents(path("again.sgf")).contains("RE[B+R]"));

    // One that ended in two passes opens paused, its result shown too.
    writeFile(path("passed.sgf"), "(;GM[1]FF[4]SZ[9]RE[W+2.5];B[ee];W[cc];B[];W[])");
    ASSERT_TRUE(form->openGameFile(path("passed.sgf")));
    EXPECT_EQ(form->gameStatus, Pause);
    EXPECT_EQ(form->game.clock.running, 0);
    EXPECT_EQ(panel(7), "White wins by 2.5");

    // An unfinished one with times left goes on with them.
    writeFile(path("timed.sgf"),
              "(;GM[1]FF[4]SZ[9]TM[300];B[ee]BL[250];W[cc]WL[200.5];B[dd]BL[180])");
    ASSERT_TRUE(form->openGameFile(path("timed.sgf")));
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->game.clock.blackTenths, 1200);
    EXPECT_EQ(form->game.clock.whiteTenths, 995);
    EXPECT_EQ(form->game.clock.running, 1);

    // An unfinished one plays on.
    writeFile(path("open.sgf"), "(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    ASSERT_TRUE(form->openGameFile(path("open.sgf")));
    EXPECT_EQ(form->gameStatus, Play);
    EXPECT_EQ(form->game.clock.running, 1);
}

// Saving as a process file a game with what it cannot hold asks first.
TEST_F(FileCommands, ProcessFileAsksBeforeLeavingOutVariations) {
    writeFile(path("lines.sgf"), "(;GM[1]SZ[9];B[ee](;W[cc])(;W[gg]))");
    ASSERT_TRUE(form->openGameFile(path("lines.sgf")));
    dialogs.agree = false;
    dialogs.names = {path("lines.go")};
    form->onSaveAsProcess();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.front().startsWith("confirm:The process file keeps the main line"));
    EXPECT_FALSE(QFile::exists(path("lines.go")));
    dialogs.agree = true;
    form->onSaveAsProcess();
    EXPECT_TRUE(QFile::exists(path("lines.go")));

    // A game of one line is saved without a question.
    dialogs.asked.clear();
    newGame(9);
    click("C3");
    dialogs.names = {path("plain.go")};
    form->onSave();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go"}));
}

// Each variation with game info of its own (a file of games as variations of one root):
// choosing one shows its info, and the info edited on a line stays with that line.
TEST_F(FileCommands, VariationsBringTheirOwnGameInfo) {
    writeFile(path("two.sgf"), "(;GM[1]FF[4]SZ[9](;PB[Al]KM[6.5]B[ee];W[cc])(;PB[Cy]KM[0.5]B[cc]))");
    ASSERT_TRUE(form->openGameFile(path("two.sgf")));
    EXPECT_EQ(form->blackNameEdit->text(), "Al");
    EXPECT_EQ(form->gameInfo.komi, Komi{13});
    form->navigation->goToStep(0);
    ASSERT_TRUE(form->gameTree->chooseVariation(1));
    EXPECT_EQ(form->blackNameEdit->text(), "Cy");
    EXPECT_EQ(form->gameInfo.komi, Komi{1});
    GameInfo edited = form->gameInfo;
    edited.event = "Cup";
    form->model().editInfo(edited);
    form->navigation->goToStep(0);
    ASSERT_TRUE(form->gameTree->chooseVariation(0));
    EXPECT_EQ(form->blackNameEdit->text(), "Al");
    EXPECT_EQ(form->gameInfo.event, "");

    dialogs.names = {path("saved.sgf")};
    form->onSaveSgf();
    const QByteArray text = contents(path("saved.sgf"));
    EXPECT_TRUE(text.contains("(;PB[Al]KM[6.5]B[ee]")) << text.toStdString();
    EXPECT_TRUE(text.contains("PB[Cy]KM[0.5]EV[Cup]B[cc]")) << text.toStdString();
    EXPECT_FALSE(text.left(text.indexOf('\n')).contains("PB[")) << text.toStdString();
}
