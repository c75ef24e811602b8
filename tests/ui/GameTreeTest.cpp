// The game tree through the window: variations from play after stepping back, the list
// that switches lines, the comment pane, markup on the board, ended games, long loads.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>

#include "tests/ui/FileTestSupport.h"
#include "ui/review/GameTreePanel.h"
#include "ui/files/LoadProgress.h"

namespace {

std::vector<CanvasCall> redrawn(MainWindow& form) {
    std::vector<CanvasCall> log;
    form.board->canvas().setLog(&log);
    form.board->redraw();
    form.board->canvas().setLog(nullptr);
    return log;
}

std::vector<std::string> calls(const std::vector<CanvasCall>& log) {
    std::vector<std::string> out;
    for (const CanvasCall& c : log) out.push_back(c.call);
    return out;
}

QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

// Play goes on from a stepped-back position: the old line stays in the tree as a
// variation, the list at that step offers both, choosing the old one brings it back,
// and the saved file holds both lines.
TEST_F(FileCommands, PlayAfterSteppingBackMakesAVariation) {
    newGame(9);
    GameTreePanel& tree = *form->gameTree;
    for (const char* p : {"C3", "G7", "C7"}) click(p);
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    EXPECT_FALSE(tree.Variations->isVisible());
    click("G3");  // White plays G3 in place of G7
    ASSERT_EQ(form->game.lastStep, 2);
    form->actionStepBack->trigger();
    ASSERT_EQ(form->game.step, 1);
    EXPECT_TRUE(tree.Variations->isVisible());
    EXPECT_EQ(rows(tree.Variations), QStringList({"W G3", "W G7"}));
    EXPECT_EQ(tree.Variations->currentRow(), 0);

    dialogs.names = {path("lines.sgf")};
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    const QByteArray text = contents(path("lines.sgf"));
    EXPECT_TRUE(text.contains(";B[cc]\n(;W[gc])\n(;W[gg]\n;B[cg]))")) << text.toStdString();

    ASSERT_TRUE(tree.chooseVariation(1));
    EXPECT_EQ(form->game.step, 2);
    EXPECT_EQ(form->game.lastStep, 3);
    EXPECT_EQ(form->game.board[6][6], White);
    EXPECT_EQ(form->game.board[6][2], Empty);
    EXPECT_EQ(panel(1), "2");
    form->actionStepForward->trigger();
    EXPECT_EQ(form->game.board[2][6], Black);

    // The list takes a click too, and leaves the keys with the board, the log on the
    // line chosen.
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    tree.NodeName->setFocus();
    QListWidget* list = tree.Variations;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(form->game.board[6][2], White);
    EXPECT_EQ(form->game.lastStep, 2);
    EXPECT_TRUE(form->boardBox->hasFocus());
    EXPECT_EQ(form->logLines().back(), "2  White  G3");
    QTest::keyClick(form->boardBox, Qt::Key_Home);
    EXPECT_EQ(form->game.step, 0);
    QTest::keyClick(form->boardBox, Qt::Key_End);
    EXPECT_EQ(form->game.step, 2);
}

// The pane shows the shown step's comment and name, edits go into the saved file, and
// View > Comments (after the design's items, checked) hides and shows it.
TEST_F(FileCommands, CommentPaneFollowsTheShownStep) {
    writeFile(path("notes.sgf"),
              "(;SZ[9]C[Before the game]PB[Ann]PW[Bob];B[cc]N[Opening]C[A line\\]\nand another]"
              ";W[gg];B[cg]C[last])");
    dialogs.names = {path("notes.sgf")};
    form->onOpenSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    GameTreePanel& tree = *form->gameTree;
    EXPECT_EQ(tree.Comments->toPlainText(), "last");
    for (int i = 0; i < 3; ++i) form->actionStepBack->trigger();
    EXPECT_EQ(tree.Comments->toPlainText(), "Before the game");
    form->actionStepForward->trigger();
    EXPECT_EQ(tree.Comments->toPlainText(), "A line]\nand another");
    EXPECT_EQ(tree.NodeName->text(), "Opening");
    form->actionStepForward->trigger();
    EXPECT_EQ(tree.Comments->toPlainText(), "");

    tree.Comments->setFocus();
    QTest::keyClicks(tree.Comments, "Too slow]");
    form->actionStepForward->trigger();
    form->actionStepBack->trigger();
    EXPECT_EQ(tree.Comments->toPlainText(), "Too slow]");
    dialogs.names = {path("saved.sgf")};
    form->onSaveSgf();
    const QByteArray text = contents(path("saved.sgf"));
    for (const char* piece : {"C[Before the game]", "N[Opening]C[A line\\]\nand another]",
                              ";W[gg]C[Too slow\\]]", ";B[cg]C[last]", "CA[UTF-8]"})
        EXPECT_TRUE(text.contains(piece)) << piece << " in " << text.toStdString();

    QStringList items;
    for (QAction* a : form->viewMenu->actions()) items << a->text();
    EXPECT_EQ(items.first(2), QStringList({"&Semitransparent ", "Numbers"}));
    // The game tree's picture is appended after it, then the review's items, then the
    // library's explorer.
    EXPECT_EQ(items.mid(items.size() - 6), QStringList({"&Comments", "&Game Tree", "", "Score Gra&ph",
                                                        "Show &Estimated Territory", "Library &Moves"}));
    EXPECT_TRUE(tree.actionComments->isChecked());
    EXPECT_TRUE(tree.Comments->isVisible());
    tree.actionComments->trigger();
    EXPECT_FALSE(tree.Comments->isVisible());
    EXPECT_FALSE(tree.actionComments->isChecked());
    tree.actionComments->trigger();
    EXPECT_TRUE(tree.Comments->isVisible());
}

// Marks are drawn over the board at their step only; a game without them is drawn with
// exactly the calls of the same game played by hand.
TEST_F(FileCommands, MarkupIsDrawnOnlyWhereTheFileHasIt) {
    newGame(9);
    click("C3");
    const std::vector<std::string> byHand = calls(redrawn(*form));

    writeFile(path("plain.sgf"), "(;SZ[9];B[cc])");
    writeFile(path("marked.sgf"), "(;SZ[9];B[cc]TR[cc]SQ[dd]LB[ee:xy];W[gg])");
    dialogs.names = {path("plain.sgf"), path("marked.sgf")};
    form->onOpenSgf();
    EXPECT_EQ(calls(redrawn(*form)), byHand);

    form->onOpenSgf();
    form->actionStepBack->trigger();
    const std::vector<CanvasCall> marked = redrawn(*form);
    // With 70-pixel cells: the triangle's top corner above C3's centre (210, 210), the
    // square's corner up and left of D4's (280, 280), the label over E5.
    const std::vector<std::string> markedCalls = calls(marked);
    for (const char* call : {"MoveTo(210, 193)", "MoveTo(263, 263)", "TextOut(329, 330, \"xy\")"})
        EXPECT_NE(std::find(markedCalls.begin(), markedCalls.end(), call), markedCalls.end()) << call;
    form->actionStepForward->trigger();
    const std::vector<CanvasCall> after = redrawn(*form);
    EXPECT_FALSE(std::any_of(after.begin(), after.end(), [](const CanvasCall& c) {
        return c.call.find("\"xy\"") != std::string::npos;
    }));
}

// A game that ended with two passes opens paused, as two passes in play leave it.
TEST_F(FileCommands, AnEndedGameOpensPaused) {
    writeFile(path("ended.sgf"), "(;SZ[9];B[cc];W[];B[])");
    writeFile(path("going.sgf"), "(;SZ[9];B[cc];W[])");
    dialogs.names = {path("ended.sgf"), path("going.sgf")};
    form->onOpenSgf();
    EXPECT_EQ(panel(5), "PAUSE");
    EXPECT_EQ(form->gameStatus, Pause);
    form->onOpenSgf();
    EXPECT_EQ(panel(5), "PLAY");
}

// A long load shows a progress dialog; cancelling it leaves the game as it was and says
// nothing more.
TEST_F(FileCommands, CancelledLoadChangesNothing) {
    std::string text = "(;SZ[19]";
    for (int i = 0; i < 60000; ++i) text += i % 2 ? ";W[]" : ";B[aa]C[x]";
    text += ")";
    writeFile(path("long.sgf"), QByteArray::fromStdString(text));
    click("D4");
    const auto before = std::make_unique<GO>(form->game);
    const int delay = LoadProgress::delayMs;
    LoadProgress::delayMs = 0;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) {
                seen = true;
                d->cancel();
            }
    });
    dialogs.names = {path("long.sgf")};
    form->onOpenSgf();
    LoadProgress::delayMs = delay;
    EXPECT_TRUE(seen);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(differences(form->game, *before), "");
    EXPECT_EQ(form->game.step, 1);
}

// The process file keeps the comments by step: saved and loaded again, each step shows
// its comment.
TEST_F(FileCommands, ProcessFileKeepsTheCommentsOfTheSteps) {
    writeFile(path("notes.sgf"), "(;SZ[9]C[Before];B[cc]C[first];W[gg];B[cg]C[third\nline])");
    dialogs.names = {path("notes.sgf"), path("notes.go"), path("notes.go")};
    form->onOpenSgf();
    form->onSaveAsProcess();
    newGame(9);
    EXPECT_EQ(form->gameTree->Comments->toPlainText(), "");
    form->onLoad();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    GameTreePanel& tree = *form->gameTree;
    EXPECT_EQ(tree.Comments->toPlainText(), "third\nline");
    const QStringList expected = {"", "first", "Before"};
    for (const QString& comment : expected) {
        form->actionStepBack->trigger();
        EXPECT_EQ(tree.Comments->toPlainText(), comment);
    }
}
