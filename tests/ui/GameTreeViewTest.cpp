// The game tree's picture in the window: View > Game Tree, a click that jumps to a node,
// Up and Down between variations from the board and from the picture, the stones drawn.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/FileTestSupport.h"
#include "tree/GameLine.h"
#include "ui/review/GameTreePanel.h"
#include "ui/review/GameTreeView.h"
#include "ui/review/Navigation.h"
#include "ui/settings/Settings.h"

namespace {

class TreePicture : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        view = form->findChild<GameTreeView*>(QStringLiteral("GameTreeView"));
        ASSERT_NE(view, nullptr);
    }
    // Opens `sgf` and shows the picture.
    void open(const QByteArray& sgf) {
        writeFile(path("tree.sgf"), sgf);
        dialogs.names = {path("tree.sgf")};
        form->onOpenSgf();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
        view->actionGameTree->setChecked(true);
        QApplication::processEvents();
        ASSERT_TRUE(view->isVisible());
    }
    const GameTree& tree() { return form->model().tree()->tree; }
    GameTreeView* view = nullptr;
};

const QByteArray kTwoLines = "(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ee];W[de]))";

}  // namespace

// After the design's View items, unchecked at first, and remembered once chosen.
TEST_F(TreePicture, ViewItemShowsThePictureAndIsRemembered) {
    EXPECT_FALSE(view->actionGameTree->isChecked());
    EXPECT_FALSE(view->isVisible());
    view->actionGameTree->setChecked(true);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(Settings().value(QStringLiteral("view/gameTree")).toBool());
    view->actionGameTree->setChecked(false);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(Settings().value(QStringLiteral("view/gameTree")).toBool());
}

// A click on a node of another line shows it there; Up from the board and Down from the
// picture walk between the two lines at the branch, keeping the depth.
TEST_F(TreePicture, ClickAndKeysWalkTheTree) {
    open(kTwoLines);
    const GameTree::Node g7 = tree().firstChild(tree().firstChild(GameTree::root()));
    const GameTree::Node main4 = tree().firstChild(tree().firstChild(g7));
    const GameTree::Node d5 = tree().firstChild(tree().nextSibling(tree().firstChild(g7)));
    ASSERT_EQ(form->model().shownNode(), main4);
    EXPECT_EQ(view->layout().text(tree()), "oBWBW\n..|BW\n");

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->centreOf(d5));
    EXPECT_EQ(form->model().shownNode(), d5);
    EXPECT_EQ(form->game.step, 4);
    const SgfMove m = MoveOf(tree(), d5, 9);
    EXPECT_EQ(form->game.board[m.x][m.y], White);
    // A click between the nodes changes nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->centreOf(d5) + QPoint(0, GameTreeView::kCell));
    EXPECT_EQ(form->model().shownNode(), d5);

    form->boardBox->setFocus();
    QTest::keyClick(form->boardBox, Qt::Key_Up);
    EXPECT_EQ(form->model().shownNode(), main4);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(form->model().shownNode(), d5);
    // The review keys go on working with the picture focused.
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(form->game.step, 3);
}

// The stones are drawn where the layout puts them, black and white.
TEST_F(TreePicture, PaintsTheStonesInView) {
    open(kTwoLines);
    const GameTree::Node black1 = tree().firstChild(GameTree::root());
    const GameTree::Node white2 = tree().firstChild(black1);
    const QImage shot = view->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const auto at = [&](GameTree::Node n) { return shot.pixelColor(view->centreOf(n) * ratio); };
    EXPECT_LT(at(black1).lightness(), 60);
    EXPECT_GT(at(white2).lightness(), 200);
}

// A tree wider than the pane: the shown node is scrolled into view.
TEST_F(TreePicture, ShownNodeIsScrolledIntoView) {
    QByteArray sgf = "(;SZ[19]";
    for (int i = 0; i < 300; ++i) {
        const char x = char('a' + i % 19), y = char('a' + (i / 19) % 19);
        sgf += (i % 2 ? ";W[" : ";B[") + QByteArray(1, x) + QByteArray(1, y) + "]";
    }
    open(sgf + ")");
    EXPECT_GT(view->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(view->viewport()->rect().contains(view->centreOf(form->model().shownNode())));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(form->game.step, 0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
}

// A node's context menu shapes the tree through the model and copies its position; what
// cannot be done to the node is offered disabled.
TEST_F(TreePicture, ContextMenuShapesTheTree) {
    open("(;SZ[9];B[cg];W[gc](;B[cc];W[gg])(;B[ee];W[de]))");
    const GameTree::Node g7 = tree().firstChild(tree().firstChild(GameTree::root()));
    const GameTree::Node d5 = tree().firstChild(tree().nextSibling(tree().firstChild(g7)));
    const auto item = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    QMenu* trunk = view->menuFor(g7);
    EXPECT_FALSE(item(trunk, "DeleteVariation")->isEnabled());
    EXPECT_FALSE(item(trunk, "MakeMainLine")->isEnabled());
    delete trunk;

    QMenu* menu = view->menuFor(d5);
    EXPECT_TRUE(item(menu, "MoveVariationUp")->isEnabled());
    EXPECT_FALSE(item(menu, "MoveVariationDown")->isEnabled());
    item(menu, "CopyPosition")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "(;FF[4]GM[1]CA[UTF-8]SZ[9]AB[cg][ee]AW[de][gc]PL[B])\n");
    item(menu, "MakeMainLine")->trigger();
    delete menu;
    EXPECT_EQ(view->layout().text(tree()), "oBWBW\n..|BW\n");
    EXPECT_EQ(MoveOf(tree(), tree().firstChild(g7), 9).x, 4);  // B E5 first now

    menu = view->menuFor(tree().firstChild(tree().firstChild(g7)));
    item(menu, "DeleteVariation")->trigger();
    delete menu;
    EXPECT_EQ(view->layout().text(tree()), "oBWBW\n");
    EXPECT_EQ(form->game.lastStep, 4);
    EXPECT_EQ(MoveOf(tree(), tree().firstChild(g7), 9).x, 2);  // only C7 is left
}

// The variations list offers the same menu on its rows.
TEST_F(TreePicture, VariationsListOffersTheMenu) {
    open(kTwoLines);
    form->navigation->goToStep(2);
    QListWidget* list = form->gameTree->Variations;
    ASSERT_EQ(list->count(), 2);
    emit list->customContextMenuRequested(list->visualItemRect(list->item(1)).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("MoveVariationUp"))->trigger();
    menu->close();
    EXPECT_EQ(view->layout().text(tree()), "oBWBW\n..|BW\n");
    const GameTree::Node g7 = tree().firstChild(tree().firstChild(GameTree::root()));
    EXPECT_EQ(MoveOf(tree(), tree().firstChild(g7), 9).x, 4);  // B E5 first now
    EXPECT_EQ(list->item(0)->text(), "B E5");
}

// "Delete from Here", after the menu's other items: the node and all that follows it go,
// the nodes before it stay, on the main line too (Delete This Variation cannot take a stray
// move off the main line, and takes a whole variation back to its fork); Undo brings them
// back.
TEST_F(TreePicture, DeleteFromHereTakesTheNodeAndWhatFollows) {
    open("(;SZ[9];B[cg];W[gc](;B[cc];W[gg];B[ee])(;B[ee];W[de]))");
    const auto item = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    const GameTree::Node g7 = tree().firstChild(tree().firstChild(GameTree::root()));
    const GameTree::Node w = tree().firstChild(tree().firstChild(g7));  // W G3 on the main line
    QMenu* menu = view->menuFor(w);
    EXPECT_EQ(menu->actions().last(), item(menu, "DeleteFromHere"));
    EXPECT_TRUE(item(menu, "DeleteFromHere")->isEnabled());
    item(menu, "DeleteFromHere")->trigger();
    delete menu;
    EXPECT_EQ(view->layout().text(tree()), "oBWB.\n..|BW\n");
    EXPECT_EQ(form->game.lastStep, 3);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->layout().text(tree()), "oBWBWB\n..|BW.\n");
    QMenu* root = view->menuFor(GameTree::root());
    EXPECT_FALSE(item(root, "DeleteFromHere")->isEnabled());
    delete root;
}
