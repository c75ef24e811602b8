// Save Process, Load Process and Save As Text through the window, with the dialogs
// answered by the test.
#include <QDir>
#include <QToolButton>

#include "tests/ui/FileTestSupport.h"

// A saved game comes back whole: stones, step, mover, marker, clock, and its history, so
// Undo works after the load.
TEST_F(FileCommands, SaveThenLoadGivesBackTheGame) {
    click("D4");
    click("Q16");
    click("K10");
    recordOf(*form).clock.whiteTenths = 1234;
    dialogs.names = {path("game")};
    form->onSave();
    EXPECT_EQ(contents(path("game.go")).size(), 25368);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    form->actionEnd->trigger();
    form->whiteClockLabel->setText(QStringLiteral("00:02:03"));
    newGame(9);
    dialogs.names = {path("game.txt")};  // the extension is always .go
    form->onLoad();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go", "open:*.go"}));
    EXPECT_EQ(form->game.size, 19);
    EXPECT_EQ(form->board->cellSize(), 35);
    EXPECT_EQ(form->game.board[3][3], Black);
    EXPECT_EQ(form->game.board[15][15], White);
    EXPECT_EQ(form->game.board[9][9], Black);
    EXPECT_EQ(form->game.lastX, 9);
    EXPECT_EQ(form->game.clock.whiteTenths, 1234);
    EXPECT_EQ(panel(1), "3");
    EXPECT_EQ(panel(3), "White");
    EXPECT_EQ(panel(5), "PLAY");
    // The separator, then the loaded game's moves as play logged them.
    EXPECT_EQ(lastLines(4),
              QStringList({QString(23, '-'), "1  Black  D4", "2  White  Q16", "3  Black  K10"}));
    EXPECT_EQ(form->whiteClockLabel->text(), "00:00:00");
    EXPECT_EQ(form->boardImage->picture.pixelColor(350, 350), QColor(Qt::white));  // Black K10's dot
    form->actionStepBack->trigger();
    EXPECT_EQ(form->game.board[9][9], Empty);
    EXPECT_EQ(panel(1), "2");
    click("K10");
    EXPECT_EQ(lastLines(1), QStringList({"3  Black  K10"}));
}

// Saving once gave no sign that it happened: the title bar names the game's file, marked
// while the game has changes the file lacks, and the hint line says where it went.
TEST_F(FileCommands, SaveNamesTheFileInTheTitleAndTheHintLine) {
    EXPECT_EQ(form->windowTitle(), "Pebbler");
    click("D4");
    dialogs.names = {path("club night")};
    form->onSave();
    EXPECT_EQ(form->windowTitle(), "club night.go[*] - Pebbler");
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(panel(7), "Saved as club night.go");
    click("Q16");
    EXPECT_TRUE(form->isWindowModified());
    form->actionStepBack->trigger();
    EXPECT_TRUE(form->isWindowModified()) << "the file still lacks Q16";

    dialogs.names = {path("club.sgf")};
    form->onSaveSgf();
    EXPECT_EQ(form->windowTitle(), "club.sgf[*] - Pebbler");
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(panel(7), "Saved as club.sgf");
    // A text or a picture is not the game's file.
    dialogs.names = {path("grid")};
    form->onSaveText();
    EXPECT_EQ(form->windowTitle(), "club.sgf[*] - Pebbler");
    EXPECT_EQ(panel(7), "Saved as grid.txt");

    newGame(9);
    EXPECT_EQ(form->windowTitle(), "Pebbler");
    dialogs.names = {path("club night")};
    form->onLoad();
    EXPECT_EQ(form->windowTitle(), "club night.go[*] - Pebbler");
    EXPECT_FALSE(form->isWindowModified());
    // A failed save leaves both as they were.
    dialogs.names = {path("no/such/folder/x")};
    form->onSave();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("the folder " + path("no/such/folder") + " does not exist"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(form->windowTitle(), "club night.go[*] - Pebbler");
    // What was saved is said until the game changes: this game was saved nowhere.
    EXPECT_EQ(panel(7), "Press F1 to view help.");
}

// A file that is refused, or missing under its derived name, says why and changes nothing.
TEST_F(FileCommands, RefusedLoadShowsReasonAndKeepsGame) {
    click("D4");
    writeFile(path("short.go"), QByteArray(812, '\0'));
    writeFile(path("other.txt"), QByteArray("not a game"));
    const QStringList log = form->logLines();
    for (const QString& chosen : {path("short.go"), path("other.txt"), path("missing.go")}) {
        dialogs.messages.clear();
        dialogs.names = {chosen};
        form->onLoad();
        ASSERT_EQ(dialogs.messages.size(), 1) << chosen.toStdString();
        EXPECT_FALSE(dialogs.messages.front().isEmpty());
        EXPECT_EQ(form->game.step, 1);
        EXPECT_EQ(form->game.board[3][3], Black);
        EXPECT_EQ(form->logLines(), log);
        EXPECT_EQ(panel(1), "1");
    }
    EXPECT_FALSE(form->openGameFile(path("short.go")));
}

// Saving over an existing file asks first, also when only the derived name exists; a "no"
// leaves the old file as it was.
TEST_F(FileCommands, OverwriteIsAskedAboutTheDerivedName) {
    writeFile(path("kept.go"), QByteArray("old bytes"));
    dialogs.replace = false;
    dialogs.names = {path("kept.txt")};
    form->onSave();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go", "replace:" + path("kept.go")}));
    EXPECT_EQ(contents(path("kept.go")), QByteArray("old bytes"));

    dialogs.asked.clear();
    dialogs.replace = true;
    dialogs.names = {path("kept")};
    form->onSave();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go", "replace:" + path("kept.go")}));
    EXPECT_EQ(contents(path("kept.go")).size(), 25368);

    dialogs.asked.clear();
    dialogs.names = {path("fresh")};
    form->onSave();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go"}));  // nothing to replace, nothing asked
}

// A save that cannot be completed says so.
TEST_F(FileCommands, FailedSaveShowsReason) {
    dialogs.names = {path("no-such-folder/game")};
    form->onSave();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(dialogs.messages.front().isEmpty());
    dialogs.names = {path("no-such-folder/moves")};
    form->onSaveText();
    EXPECT_EQ(dialogs.messages.size(), 2);
}

// Save As Text writes the grid of steps under the .txt name.
//   3 lines: Black's 1 at A1 (x 0, y 0), White's 2 at B3 (x 1, y 2).
TEST_F(FileCommands, GameTextWritten) {
    newGame(3);
    click("A1");
    click("B3");
    dialogs.names = {path("moves.go")};
    form->onSaveText();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.txt"}));
    EXPECT_EQ(contents(path("moves.txt")), QByteArray("1\t\t\t\n\t\t2\t\n\t\t\t\n"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A cancelled dialog ends the command: nothing written, nothing changed.
TEST_F(FileCommands, CancelledDialogsDoNothing) {
    click("D4");
    form->onSave();
    form->onLoad();
    form->onSaveText();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go", "open:*.go", "save:*.txt"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->game.step, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Ctrl+S, Ctrl+L and the three file speed buttons reach the same commands; Ctrl+Shift+S
// and Ctrl+O the SGF ones.
TEST_F(FileCommands, ShortcutsAndSpeedButtons) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    QTest::mouseClick(form->saveButton, Qt::LeftButton);
    QTest::mouseClick(form->loadButton, Qt::LeftButton);
    QTest::mouseClick(form->saveTextButton, Qt::LeftButton);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.go", "open:*.go", "save:*.go", "open:*.go",
                                          "save:*.txt", "save:*.sgf", "open:*.sgf"}));
}
