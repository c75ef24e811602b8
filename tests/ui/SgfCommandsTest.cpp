// Save as SGF and Open SGF through the window, with the dialogs answered by the test.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "tests/ui/FileTestSupport.h"

namespace {

// One SGF game, written to a file in the test's folder.
struct SgfCase {
    const char* file;
    const char* text;
    const char* named;  // a piece the refusal's message must carry
};

}  // namespace

// The Game menu keeps its four items and ends with the new ones; the SGF items and Game
// Info have keys the design leaves free.
TEST_F(FileCommands, GameMenuEndsWithSgfAndPictureItems) {
    QStringList items;
    for (QAction* a : form->gameMenu->actions())
        if (!a->isSeparator()) items << a->objectName() + "=" + a->text();
    EXPECT_EQ(items, QStringList({"actionNew=&New", "actionSave=&Save Process", "actionLoad=&Load Process",
                                  "actionSaveText=Save &As Text", "actionSaveSgf=Save as S&GF...",
                                  "actionOpenSgf=&Open SGF...", "actionSavePicture=Save Board &Picture...",
                                  "actionTimeControl=&Time Control...", "actionGameInfo=Game &Info...",
                                  "actionGamesInThisFile=Games in This &File...",
                                  "actionExportDiagram=&Export Diagram...",
                                  "actionPrintDiagrams=Print &Diagrams...", "actionLibrary=Li&brary...",
                                  "recentGamesMenu=&Recent Games", "actionQuit=&Quit"}));
    EXPECT_EQ(form->actionSaveSgf->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(form->actionOpenSgf->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(form->actionSavePicture->shortcut().isEmpty());
    EXPECT_EQ(form->actionGameInfo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // The menu items reach the commands, each through its own dialog.
    form->actionSaveSgf->trigger();
    form->actionOpenSgf->trigger();
    form->actionSavePicture->trigger();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.sgf", "open:*.sgf", "save:*.png"}));
}

// A handicap game with a capture and a pass, saved as SGF and opened in a fresh window:
// the same board, step, player to move and names, and Undo steps back to the handicap.
//   19 lines, handicap 3 (D4, Q16, D16), White first:
//   1 W A1, 2 B B1, 3 W K10, 4 B A2 takes A1, 5 W passes, 6 B C3.
TEST_F(FileCommands, SgfSavedAndOpenedInAFreshWindow) {
    newGame(19, 3);
    form->blackNameEdit->setText("Ann");
    form->whiteNameEdit->setText("Bob");
    for (const char* p : {"A1", "B1", "K10", "A2"}) click(p);
    ASSERT_EQ(form->game.board[0][0], Empty);
    form->actionPass->trigger();
    click("C3");
    ASSERT_EQ(form->game.step, 6);

    dialogs.names = {path("game.txt")};  // the extension is always .sgf
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const QByteArray text = contents(path("game.sgf"));
    for (const char* piece :
         {"PB[Ann]", "PW[Bob]", "HA[3]", "PL[W]", ";W[aa]", ";B[ab]", ";W[]", ";B[cc])"})
        EXPECT_TRUE(text.contains(piece)) << piece << " in " << text.toStdString();

    MainWindow fresh;
    fresh.clockTimer->stop();
    fresh.setFileDialogs(&dialogs);
    fresh.show();
    dialogs.names = {path("game.sgf")};
    fresh.onOpenSgf();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(differences(fresh.game, form->game), "");
    EXPECT_EQ(fresh.game.step, 6);
    EXPECT_EQ(fresh.game.lastStep, 6);
    EXPECT_EQ(fresh.game.toMove, White);
    EXPECT_EQ(fresh.game.lastX, 2);
    EXPECT_EQ(fresh.game.lastY, 2);
    EXPECT_EQ(fresh.blackNameEdit->text(), "Ann");
    EXPECT_EQ(fresh.whiteNameEdit->text(), "Bob");
    EXPECT_EQ(fresh.statusPanels[1]->text(), "6");
    EXPECT_EQ(fresh.statusPanels[3]->text(), "Bob");
    // After the separator the opened game's moves and its pass, by the names it gives.
    const QStringList lines = fresh.logLines();
    EXPECT_EQ(lines.mid(lines.size() - 7),
              QStringList({QString(23, '-'), "1  Bob  A1", "2  Ann  B1", "3  Bob  K10", "4  Ann  A2",
                           "5  Bob  Pass", "6  Ann  C3"}));

    for (int i = 0; i < 6; ++i) fresh.actionStepBack->trigger();
    const auto start = std::make_unique<GO>(19, 0);
    start->NewGame(19, 3);
    EXPECT_EQ(fresh.game.step, 0);
    EXPECT_EQ(differences(fresh.game, *start), "");
    EXPECT_EQ(fresh.game.toMove, White);
    EXPECT_EQ(fresh.statusPanels[3]->text(), "Bob");
    for (int i = 0; i < 6; ++i) fresh.actionStepForward->trigger();
    EXPECT_EQ(differences(fresh.game, form->game), "");
}

// A file that cannot be played names the problem and changes nothing: not the game, not
// the names, not the log.
TEST_F(FileCommands, RefusedSgfNamesTheProblemAndKeepsTheGame) {
    click("D4");
    form->blackNameEdit->setText("Ann");
    const SgfCase cases[] = {
        {"unclosed.sgf", "(;FF[4]SZ[9];B[cc];W[dd]", "not closed"},
        {"offboard.sgf", "(;FF[4]SZ[9];B[cc];W[jj])", "W[jj]"},
        {"large.sgf", "(;FF[4]SZ[25]PB[Kim])", "SZ[25]"},
        {"prose.sgf", "Dear Bob, here is the game we played.", "prose.sgf"},
    };
    for (const SgfCase& c : cases) writeFile(path(c.file), c.text);
    const auto before = std::make_unique<GO>(form->game);
    const QStringList log = form->logLines();
    for (const SgfCase& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.messages.clear();
        dialogs.names = {path(c.file)};
        form->onOpenSgf();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().contains(c.named))
            << dialogs.messages.front().toStdString();
        EXPECT_TRUE(dialogs.messages.front().contains(c.file));
        EXPECT_EQ(differences(form->game, *before), "");
        EXPECT_EQ(form->game.step, 1);
        EXPECT_EQ(form->game.toMove, White);
        EXPECT_EQ(form->blackNameEdit->text(), "Ann");
        EXPECT_EQ(form->logLines(), log);
        EXPECT_EQ(panel(1), "1");
    }
}

// Names come from the file where it gives them; where it names nobody the boxes show the
// default names, not those typed or opened before (which were shown and logged as this
// record's players).
TEST_F(FileCommands, OpenedSgfFillsTheNamesItGives) {
    struct NameCase {
        const char* text;
        const char* black;
        const char* white;
    };
    const NameCase cases[] = {
        {"(;SZ[9];B[cc])", "Black", "White"},
        {"(;SZ[9]PB[Kim Lee];B[cc])", "Kim Lee", "White"},
        {"(;SZ[9]PW[Ray\n  Sun]PB[];B[cc])", "Black", "Ray Sun"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        form->blackNameEdit->setText("Ann");
        form->whiteNameEdit->setText("Bob");
        writeFile(path("names.sgf"), c.text);
        ASSERT_TRUE(form->openGameFile(path("names.sgf")));
        EXPECT_EQ(form->blackNameEdit->text(), c.black);
        EXPECT_EQ(form->whiteNameEdit->text(), c.white);
        EXPECT_EQ(panel(3), c.white);  // White is to move
        EXPECT_TRUE(form->logLines().last().contains(c.black)) << form->logLines().last().toStdString();
        // A name from the file shows from its start, however long.
        if (QString(c.black) != "Ann") {
            EXPECT_EQ(form->blackNameEdit->cursorPosition(), 0);
        }
        if (QString(c.white) != "Bob") {
            EXPECT_EQ(form->whiteNameEdit->cursorPosition(), 0);
        }
    }
}

// A counted game carries its result: RE from the two areas and the log's result block as
// the last node's comment. Stones the end phase set by hand are not taken for setup.
TEST_F(FileCommands, CountedSgfCarriesTheResult) {
    newGame(5);
    form->blackNameEdit->setText("Ann");
    form->whiteNameEdit->setText("Bob");
    click("C3");
    click("B2");
    for (int i = 0; i < 3; ++i) form->actionEnd->trigger();  // Pause, Kill, Fill
    click("E5", Qt::RightButton);                             // a White stone set by hand
    ASSERT_EQ(form->game.board[4][4], White);
    form->actionEnd->trigger();  // the count
    ASSERT_EQ(form->gameStatus, Stop);
    const QStringList result = lastLines(5).mid(0, 4);  // the block, without the winner line
    ASSERT_EQ(result.front(), "----------Result:---------");

    dialogs.names = {path("counted")};
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const QByteArray text = contents(path("counted.sgf"));
    const int lead = form->game.blackArea - form->game.whiteArea;
    ASSERT_NE(lead, 0);
    const QString re = lead > 0 ? QString("RE[B+%1]").arg(lead) : QString("RE[W+%1]").arg(-lead);
    EXPECT_TRUE(text.contains(re.toUtf8())) << re.toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(text.contains(";W[bb]C[" + result.join('\n').toUtf8() + "])"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("AW")) << text.toStdString();
    EXPECT_FALSE(text.contains("AB")) << text.toStdString();

    // A game that is not counted has neither.
    newGame(5);
    click("C3");
    dialogs.names = {path("open")};
    form->onSaveSgf();
    EXPECT_FALSE(contents(path("open.sgf")).contains("RE["));
    EXPECT_FALSE(contents(path("open.sgf")).contains("C["));
}

// Open SGF takes a chosen ".SGF" as it is and gives any other name the .sgf extension.
TEST_F(FileCommands, OpenSgfChosenName) {
    writeFile(path("upper.SGF"), "(;SZ[9];B[cc])");
    writeFile(path("lower.sgf"), "(;SZ[7];B[cc])");
    dialogs.names = {path("upper.SGF"), path("lower.txt")};
    form->onOpenSgf();
    EXPECT_EQ(form->game.size, 9);
    form->onOpenSgf();
    EXPECT_EQ(form->game.size, 7);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
}

// The two new save commands ask before they replace the derived name, keep the old file
// on "no", and say so when the file cannot be written.
TEST_F(FileCommands, NewSaveCommandsReplaceOnlyWhenAllowed) {
    struct SaveCase {
        QAction* item;
        const char* extension;
        const char* filter;
    };
    click("D4");
    for (const SaveCase& c : {SaveCase{form->actionSaveSgf, ".sgf", "save:*.sgf"},
                              SaveCase{form->actionSavePicture, ".png", "save:*.png"}}) {
        SCOPED_TRACE(c.extension);
        const QString kept = path(QString("kept") + c.extension);
        writeFile(kept, "old bytes");
        dialogs.asked.clear();
        dialogs.replace = false;
        dialogs.names = {path("kept.go")};
        c.item->trigger();
        EXPECT_EQ(dialogs.asked, QStringList({c.filter, "replace:" + kept}));
        EXPECT_EQ(contents(kept), QByteArray("old bytes"));

        dialogs.replace = true;
        dialogs.names = {path("kept")};
        c.item->trigger();
        EXPECT_NE(contents(kept), QByteArray("old bytes"));
        EXPECT_FALSE(contents(kept).isEmpty());

        dialogs.messages.clear();
        dialogs.names = {path("no-such-folder/game")};
        c.item->trigger();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().contains("no-such-folder"))
            << dialogs.messages.front().toStdString();
    }
}
