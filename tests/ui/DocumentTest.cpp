// The game as a document in the window: Save writes an SGF record back in place with the
// tries made in it as variations, the title's mark tells the truth, a file of several games
// keeps each one's changes, and a file changed elsewhere is not written over unseen.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "files/GameTree.h"
#include "files/Sgf.h"
#include "tests/ui/AutosaveTestSupport.h"
#include "ui/dialogs/GamesInFile.h"
#include "ui/edit/EditMode.h"
#include "ui/review/GameTreePanel.h"
#include "ui/review/Navigation.h"

namespace {

using Disk = FileDialogs::ChangedOnDisk;

const QString kRecord = QStringLiteral("/usr/share/goban/Hon-45-1.sgf");

GameTree treeOf(const QByteArray& bytes) {
    GameTree tree;
    EXPECT_TRUE(ParseSgfTree(std::string_view(bytes.constData(), std::size_t(bytes.size())), tree).ok);
    return tree;
}

// The moves from `n` down its first children.
int movesFrom(const GameTree& t, GameTree::Node n) {
    int moves = 0;
    for (GameTree::Node c = t.firstChild(n); c != GameTree::kNoNode; c = t.firstChild(c))
        moves += t.has(c, "B") || t.has(c, "W");
    return moves;
}

// The node `depth` first children below the root.
GameTree::Node mainLineAt(const GameTree& t, int depth) {
    GameTree::Node n = GameTree::root();
    for (int i = 0; i < depth && n != GameTree::kNoNode; ++i) n = t.firstChild(n);
    return n;
}

struct DocumentWindow : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

// A finished professional game: step to 50, Continue from Here, three moves, Ctrl+S. The
// same file is written, without a dialog: its root keeps RE, its main line is the whole
// game and first, the three moves are one variation after it, and the mark is gone and
// stays gone while the players step, toggle Edit Mode and open the tree. Before, the try
// became the main line, RE was lost and Save wrote a .go file by a derived name.
TEST_F(DocumentWindow, ExploringARecordAndSavingItKeepsTheGame) {
    if (!QFileInfo::exists(kRecord)) GTEST_SKIP() << "goban-original-games is not installed";
    const QString copy = path("Hon-45-1.sgf");
    ASSERT_TRUE(QFile::copy(kRecord, copy));
    const QByteArray original = contents(copy);
    const GameTree before = treeOf(original);
    const int wholeGame = movesFrom(before, GameTree::root());
    ASSERT_GT(wholeGame, 60);

    SessionWindow w;
    ASSERT_TRUE(w->openGameFile(copy));
    EXPECT_EQ(w->windowTitle(), "Hon-45-1.sgf[*] - Pebbler");
    EXPECT_FALSE(w->isWindowModified());
    w->navigation->goToStep(50);
    w->navigation->actionContinue->trigger();
    ASSERT_EQ(w->gameStatus, Play);
    int played = 0;
    for (const char* p : {"K10", "L10", "M10", "K11", "L11", "M11", "K9", "L9", "M9"}) {
        const QPoint at = pointOf(p);
        if (played == 3 || w->game.board[at.x()][at.y()] != Empty) continue;
        const std::int32_t step = w->game.step;
        w.click(p);
        played += w->game.step == step + 1;
    }
    ASSERT_EQ(played, 3);
    EXPECT_TRUE(w->isWindowModified());
    w.dialogs.asked.clear();
    QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.dialogs.asked.isEmpty()) << w.dialogs.asked.join("; ").toStdString();
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Hon-45-1.sgf"}));

    const QByteArray saved = contents(copy);
    ASSERT_NE(saved, original);
    const GameTree after = treeOf(saved);
    EXPECT_EQ(after.value(GameTree::root(), "RE"), "W+5");
    EXPECT_EQ(movesFrom(after, GameTree::root()), wholeGame) << "the main line is whole";
    const GameTree::Node at50 = mainLineAt(after, 50);
    ASSERT_NE(at50, GameTree::kNoNode);
    const GameTree::Node game51 = after.firstChild(at50);
    const GameTree::Node tried = after.nextSibling(game51);
    ASSERT_NE(tried, GameTree::kNoNode) << "the try is a variation after the game's move";
    EXPECT_EQ(after.nextSibling(tried), GameTree::kNoNode);
    EXPECT_EQ(1 + movesFrom(after, tried), 3);
    EXPECT_EQ(after.firstChild(mainLineAt(after, 0)) , mainLineAt(after, 1));

    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(w->windowTitle(), "Hon-45-1.sgf[*] - Pebbler");
    w->actionStepBack->trigger();
    w->actionStepBack->trigger();
    w->actionStepForward->trigger();
    w->navigation->goToStep(10);
    EXPECT_FALSE(w->isWindowModified()) << "stepping";
    w->editMode->actionEditMode->trigger();
    w->editMode->actionEditMode->trigger();
    EXPECT_FALSE(w->isWindowModified()) << "Edit Mode on and off";
    auto* gameTreeAction = w->findChild<QAction*>("actionGameTree");
    ASSERT_TRUE(gameTreeAction);
    gameTreeAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isWindowModified()) << "the tree shown";
    gameTreeAction->trigger();

    // Save as SGF proposes the file's own name in its own folder (cancelled here).
    w.dialogs.shown.clear();
    w->onSaveSgf();
    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.dialogs.shown[0].suggestion, "Hon-45-1.sgf");
    EXPECT_EQ(w.dialogs.shown[0].folder, dir.path());
}

// In a file of three games, a comment typed in game 1, then game 2 shown: the title keeps
// its mark and Quit asks (before, the switch dropped the mark and Quit closed silently).
// Save then writes all three, the comment in game 1, and the question no longer comes.
TEST_F(DocumentWindow, AFileOfThreeGamesKeepsEachGamesChanges) {
    const QString file = path("three.sgf");
    writeFile(file, "(;GM[1]FF[4]SZ[9]GN[First];B[cc];W[gg])\n"
                    "(;GM[1]FF[4]SZ[9]GN[Second];B[ee])\n"
                    "(;GM[1]FF[4]SZ[9]GN[Third];B[dd];W[ff])\n");
    SessionWindow w;
    w.dialogs.games = {0};
    ASSERT_TRUE(w->openGameFile(file));
    EXPECT_FALSE(w->isWindowModified());
    QPlainTextEdit* comments = w->gameTree->Comments;
    comments->setFocus();
    QTest::keyClicks(comments, "Worth a look");
    QTest::qWait(20);
    QCoreApplication::processEvents();
    comments->clearFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isWindowModified()) << "the comment is typed";
    w.dialogs.games = {1};
    w->switchGameInFile();
    ASSERT_EQ(w->model().tree()->tree.value(GameTree::root(), "GN"), "Second");
    EXPECT_TRUE(w->isWindowModified()) << "game 1 still has a comment the file lacks";

    w.questions.close = {SessionQuestions::CloseAnswer::Cancel};
    w->autosave().actionQuit->trigger();
    ASSERT_EQ(w.questions.asked, QStringList({"Save the game before closing?"}));
    ASSERT_TRUE(w->isVisible());

    // The question's Save writes the file in place, every game of it, and the window closes.
    w.dialogs.asked.clear();
    w.questions.close = {SessionQuestions::CloseAnswer::Save};
    w->autosave().actionQuit->trigger();
    EXPECT_TRUE(w.dialogs.asked.isEmpty()) << w.dialogs.asked.join("; ").toStdString();
    EXPECT_FALSE(w->isVisible());
    const QByteArray saved = contents(file);
    EXPECT_TRUE(saved.contains("C[Worth a look]")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("GN[Third]")) << saved.toStdString();
    EXPECT_FALSE(w->autosave().needsSaving());
}

// Two windows on one file: B saves over it, then A's Save says the file changed on disk
// and writes nothing until A chooses Overwrite; activation says so too, once per change.
// The desktop's question never has Overwrite as its default.
TEST_F(DocumentWindow, AFileChangedElsewhereIsNotWrittenOverUnseen) {
    const QString file = path("shared.sgf");
    writeFile(file, "(;GM[1]FF[4]SZ[9];B[cc];W[gg])");
    SessionWindow a, b;
    ASSERT_TRUE(a->openGameFile(file));
    ASSERT_TRUE(b->openGameFile(file));
    b.click("E5");
    QTest::keyClick(b.form.get(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray fromB = contents(file);
    ASSERT_TRUE(fromB.contains("B[ee]")) << fromB.toStdString();

    a.click("C7");
    a.dialogs.asked.clear();
    a.dialogs.onDisk = {Disk::Cancel};
    a->onSave();
    EXPECT_EQ(a.dialogs.asked, QStringList({"changed:" + file}));
    EXPECT_EQ(contents(file), fromB) << "B's move is kept";
    EXPECT_TRUE(a->isWindowModified());

    a.dialogs.onDisk = {Disk::SaveAs};
    a.dialogs.names = {path("mine.sgf")};
    a->onSave();
    EXPECT_EQ(contents(file), fromB);
    EXPECT_TRUE(contents(path("mine.sgf")).contains("B[cg]"));
    EXPECT_EQ(a->windowTitle(), "mine.sgf[*] - Pebbler");

    // Back on the shared file: Overwrite writes A's game over it.
    ASSERT_TRUE(a->openGameFile(file));
    writeFile(file, "(;GM[1]FF[4]SZ[9];B[dd])");  // another program
    a.dialogs.asked.clear();
    a.dialogs.onDisk = {Disk::Cancel};
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(a.form.get(), &activation);
    a->settleFileChangedOnDisk(false);
    a->settleFileChangedOnDisk(false);
    EXPECT_EQ(a.dialogs.asked, QStringList({"changed:" + file})) << "asked once per change";
    a.click("G3");
    a.dialogs.onDisk = {Disk::Overwrite};
    a->onSave();
    EXPECT_TRUE(contents(file).contains("[gc]")) << contents(file).toStdString();
    EXPECT_FALSE(contents(file).contains("B[dd]"));
    EXPECT_FALSE(a->isWindowModified());

    // Reload reads the file again.
    writeFile(file, "(;GM[1]FF[4]SZ[9];B[dd])");
    a.dialogs.onDisk = {Disk::Reload};
    a->settleFileChangedOnDisk(false);
    EXPECT_EQ(a->game.lastStep, 1);
    EXPECT_FALSE(a->isWindowModified());

    // The desktop's question: Overwrite is there, and not the default.
    QtFileDialogs desktop;
    QString defaultButton;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->reject();
    });
    EXPECT_EQ(desktop.askChangedOnDisk(a.form.get(), file), Disk::Cancel);
    EXPECT_TRUE(buttons.contains("&Overwrite")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("&Reload"));
    EXPECT_EQ(defaultButton, "&Save as another file");
}

// Games in This File... lists each game's name and board size, a game that cannot be
// opened greyed with its reason, and moves that follow the changes not yet saved.
TEST_F(DocumentWindow, GamesInThisFileShowNamesSizesAndUnsavedMoves) {
    const QString file = path("three.sgf");
    writeFile(file, "(;GM[1]FF[4]SZ[9]GN[First];B[cc];W[gg])\n"
                    "(;GM[3]FF[4]GN[Chess])\n"
                    "(;GM[1]FF[4]SZ[13]GN[Third];B[dd])\n");
    SessionWindow w;
    w.dialogs.games = {0};
    ASSERT_TRUE(w->openGameFile(file));
    w.click("E5");
    std::vector<std::int64_t> moves;
    std::unique_ptr<GameListDialog> list;
    w.dialogs.games = {2};
    w.dialogs.whileChoosingGame = [&] {
        for (const SgfCollectionGame& g : w->gamesInFile->games().games) moves.push_back(g.moves);
        list = std::make_unique<GameListDialog>(w.form.get(), w->gamesInFile->games(), 0);
    };
    w->switchGameInFile();
    EXPECT_EQ(moves, (std::vector<std::int64_t>{3, 0, 1})) << "game 1's move not yet saved counts";
    ASSERT_TRUE(list);
    auto* rows = list->findChild<QTreeWidget*>("Games");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    const auto row = [&](int i) {
        QStringList texts;
        for (int c = 0; c < rows->columnCount(); ++c) texts << rows->topLevelItem(i)->text(c);
        return texts;
    };
    EXPECT_EQ(row(0), QStringList({"1", "", "", "", "", "3", "First", "9"}));
    EXPECT_EQ(row(2), QStringList({"3", "", "", "", "", "1", "Third", "13"}));
    EXPECT_TRUE(row(1)[1].contains("GM[3]")) << row(1).join("|").toStdString();
    EXPECT_FALSE(rows->topLevelItem(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(w->game.size, 13);
}
