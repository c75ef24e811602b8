// Editing the record in the window: Control > Edit Mode and its tools on the board, the
// annotations beside the step's name, Edit > Undo and Redo, and a teaching position built,
// saved, opened again and walked in the tree's picture.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>

#include "ui/edit/EditHistory.h"
#include "ui/edit/EditMode.h"
#include "tests/ui/FileTestSupport.h"
#include "ui/review/GameTreePanel.h"
#include "ui/review/GameTreeView.h"
#include "ui/language/Language.h"
#include "ui/review/Navigation.h"
#include "ui/hint/StatusHint.h"
#include "model/TreeLayout.h"

namespace {

class Editing : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        edit = form->editMode;
        history = form->editHistory;
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(history, nullptr);
    }
    QPoint pixelOf(const std::string& name) const {
        const QPoint p = pointOf(name);
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        return QPoint(g.at(p.x()), g.at(p.y()));
    }
    void use(EditTool tool) {
        auto* button = form->findChild<QToolButton*>(toolName(tool));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_EQ(edit->tool(), tool);
    }
    static QString toolName(EditTool tool) {
        static const char* const names[] = {"BlackTool",  "WhiteTool",  "EmptyTool", "TriangleTool",
                                            "SquareTool", "CircleTool", "CrossTool", "LetterTool",
                                            "NumberTool", "ArrowTool",  "LineTool",  "DimTool"};
        return QString::fromLatin1(names[static_cast<int>(tool)]);
    }
    void drag(const std::string& from, const std::string& to) {
        QTest::mousePress(form->boardBox, Qt::LeftButton, {}, pixelOf(from));
        QTest::mouseMove(form->boardBox, pixelOf(to));
        QTest::mouseRelease(form->boardBox, Qt::LeftButton, {}, pixelOf(to));
    }
    const GameTree& tree() const { return form->model().tree()->tree; }
    std::string rootValue(const char* id) const { return tree().value(GameTree::root(), id); }
    QUndoStack& stack() const { return *history->stack(); }

    EditMode* edit = nullptr;
    EditHistory* history = nullptr;
};

}  // namespace

// Edit Mode is the Control menu's last item, with Ctrl+E; it shows the tools without moving
// the board or the panels, the board's clicks toggle marks instead of playing, the play
// keys do nothing and the hint line says how to leave. Leaving plays on at the same step.
TEST_F(Editing, EditModeTakesTheBoardAndGivesItBack) {
    newGame(9);
    const QList<QAction*> control = form->controlMenu->actions();
    ASSERT_EQ(control.last(), edit->actionEditMode);
    EXPECT_EQ(edit->actionEditMode->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_FALSE(edit->tools->isVisible());
    const QRect board = form->boardPanel->geometry(), controls = form->controlPanel->geometry(),
                side = form->sidePanel->geometry();

    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(edit->on());
    EXPECT_TRUE(edit->tools->isVisible());
    EXPECT_EQ(form->boardPanel->geometry(), board);
    EXPECT_EQ(form->controlPanel->geometry(), controls);
    EXPECT_EQ(form->sidePanel->geometry(), side);
    EXPECT_TRUE(panel(7).contains("Ctrl+E")) << panel(7).toStdString();

    use(EditTool::Black);
    click("C3");
    click("D3");
    EXPECT_EQ(form->game.board[2][2], Black);
    EXPECT_EQ(form->game.lastStep, 0);  // set up, not played
    use(EditTool::Triangle);
    click("C3");
    EXPECT_EQ(rootValue("TR"), "cc");
    use(EditTool::Arrow);
    drag("A1", "E5");
    EXPECT_EQ(rootValue("AR"), "aa:ee");
    // A label of one's own words, kept to one line of eight characters.
    use(EditTool::Letter);
    QString asked = "none";
    edit->askLabel = [&](const QString& current) {
        asked = current;
        return QStringLiteral("two\nlines long");
    };
    QTest::mouseClick(form->boardBox, Qt::LeftButton, Qt::ShiftModifier, pixelOf("B2"));
    EXPECT_EQ(asked, "");
    EXPECT_EQ(rootValue("LB"), "bb:two line");
    edit->askLabel = [&](const QString& current) {
        asked = current;
        return QString();  // cancelled
    };
    QTest::mouseClick(form->boardBox, Qt::LeftButton, Qt::ShiftModifier, pixelOf("B2"));
    EXPECT_EQ(asked, "two line");
    EXPECT_EQ(rootValue("LB"), "bb:two line");
    // The play keys do nothing.
    QTest::keyClick(form.get(), Qt::Key_F3);
    form->actionEnd->trigger();
    EXPECT_EQ(form->game.lastStep, 0);
    EXPECT_EQ(panel(5), "PLAY");

    edit->actionEditMode->trigger();
    EXPECT_FALSE(edit->on());
    EXPECT_FALSE(edit->tools->isVisible());
    EXPECT_FALSE(panel(7).contains("Ctrl+E"));
    click("E5");
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(form->game.board[4][4], Black);
    EXPECT_EQ(form->game.board[2][2], Black);  // the set-up stones stay
}

// An ended game takes marks but no set-up stones: with a set-up tool the hint line says
// what would take them, and Continue from Here does.
TEST_F(Editing, SetUpInAnEndedGameSaysWhatTakesIt) {
    newGame(9);
    click("C3");
    form->actionResign->trigger();
    ASSERT_EQ(panel(5), "STOP");
    edit->actionEditMode->trigger();
    use(EditTool::Black);
    EXPECT_TRUE(panel(7).startsWith("Set-up needs a game in play")) << panel(7).toStdString();
    EXPECT_TRUE(wholeHint().contains("Continue from Here"));
    click("E5");
    EXPECT_EQ(form->game.board[4][4], Empty);
    use(EditTool::Triangle);
    EXPECT_TRUE(panel(7).startsWith("Edit mode: Ctrl+E")) << panel(7).toStdString();
    click("E5");
    EXPECT_TRUE(tree().has(form->model().shownNode(), "TR"));
    use(EditTool::Black);
    form->navigation->actionContinue->trigger();
    EXPECT_TRUE(panel(7).startsWith("Edit mode: Ctrl+E")) << panel(7).toStdString();
    click("E5");
    EXPECT_EQ(form->game.board[4][4], Black);
}

// Edit > Undo and Redo take the edits back and do them again, named after what they did;
// a burst of typing into the comment box is one edit; F4 stays a step back and is no edit;
// a new game starts with none.
TEST_F(Editing, UndoAndRedoOfEdits) {
    newGame(9);
    QStringList titles;
    for (QAction* a : form->mainMenu->actions()) titles << a->text();
    EXPECT_EQ(titles.last(), "&Edit");
    EXPECT_FALSE(history->actionUndoEdit->isEnabled());
    EXPECT_EQ(history->actionUndoEdit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(history->actionRedoEdit->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    edit->actionEditMode->trigger();
    use(EditTool::Letter);
    click("A1");
    click("B1");
    EXPECT_EQ(history->actionUndoEdit->text(), "&Undo Label");
    edit->actionEditMode->trigger();
    click("E5");
    // The comment typed in one go.
    form->gameTree->Comments->setFocus();
    QTest::keyClicks(form->gameTree->Comments, "B is better");
    form->boardBox->setFocus();
    EXPECT_EQ(tree().value(form->model().shownNode(), "C"), "B is better");
    EXPECT_EQ(stack().count(), 3);
    EXPECT_EQ(history->actionUndoEdit->text(), "&Undo Comment");

    // F4 steps back: no edit.
    form->actionStepBack->trigger();
    EXPECT_EQ(form->game.step, 0);
    EXPECT_EQ(stack().count(), 3);

    // The comment is undone where it was made: its step is shown again.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tree().value(tree().firstChild(GameTree::root()), "C"), "");
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(form->gameTree->Comments->toPlainText(), "");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rootValue("LB"), "aa:A");
    EXPECT_EQ(form->game.step, 0);
    EXPECT_EQ(history->actionRedoEdit->text(), "&Redo Label");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tree().values(GameTree::root(), std::size_t(tree().find(GameTree::root(), "LB"))),
              (std::vector<std::string>{"aa:A", "ba:B"}));
    // The move is no edit: it stays through every undo.
    while (stack().canUndo()) history->actionUndoEdit->trigger();
    EXPECT_FALSE(tree().has(GameTree::root(), "LB"));
    EXPECT_EQ(form->game.lastStep, 1);

    // Shaping the tree is an edit too: a variation deleted comes back whole.
    form->actionStepBack->trigger();
    click("D4");  // a second line after the start
    const std::string twoLines = tree().Format();
    const GameTree::Node second = tree().nextSibling(tree().firstChild(GameTree::root()));
    ASSERT_TRUE(form->model().deleteVariation(second));
    EXPECT_EQ(history->actionUndoEdit->text(), "&Undo Delete Variation");
    history->actionUndoEdit->trigger();
    EXPECT_EQ(tree().Format(), twoLines);

    history->actionRedoEdit->trigger();
    newGame(9);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(history->actionRedoEdit->isEnabled());
}

// The annotations beside the step's name: a good move, shown in the log, on the board's
// stone and in the tree; the position's judgement and the hotspot likewise.
TEST_F(Editing, AnnotationsFromTheCommentPane) {
    newGame(9);
    EXPECT_FALSE(edit->MoveNote->isEnabled());  // the start holds no move
    click("C3");
    ASSERT_TRUE(edit->MoveNote->isEnabled());
    emit edit->MoveNote->activated(1);  // "! Good move"
    const GameTree::Node move = form->model().shownNode();
    EXPECT_EQ(tree().value(move, "TE"), "1");
    EXPECT_EQ(edit->MoveNote->currentIndex(), 1);
    EXPECT_TRUE(lastLines(1).front().endsWith("C3  !")) << lastLines(1).front().toStdString();
    emit edit->PositionNote->activated(2);  // "B+ Good for Black"
    edit->Hotspot->click();
    EXPECT_EQ(tree().value(move, "GB"), "1");
    EXPECT_TRUE(tree().has(move, "HO"));
    EXPECT_EQ(NoteOf(tree(), move), "! B+ *");
    // In the tree's picture: a red note beside the node (not shown, so no ring is red).
    auto* view = form->findChild<GameTreeView*>(QStringLiteral("GameTreeView"));
    ASSERT_NE(view, nullptr);
    view->actionGameTree->setChecked(true);
    form->model().stepTo(0);
    QApplication::processEvents();
    const auto redBeside = [&] {
        const QImage shot = view->viewport()->grab().toImage();
        const QPoint c = view->centreOf(move) * shot.devicePixelRatio();
        int red = 0;
        for (int x = c.x(); x < c.x() + int(GameTreeView::kCell * shot.devicePixelRatio()); ++x)
            for (int y = c.y() - int(GameTreeView::kCell * shot.devicePixelRatio() / 2); y <= c.y();
                 ++y)
                if (shot.valid(x, y) && shot.pixelColor(x, y).red() > 150 &&
                    shot.pixelColor(x, y).green() < 110)
                    ++red;
        return red;
    };
    EXPECT_GT(redBeside(), 3);
    form->model().stepTo(1);
    emit edit->MoveNote->activated(0);
    EXPECT_FALSE(tree().has(move, "TE"));
    EXPECT_EQ(history->actionUndoEdit->text(), "&Undo Annotation");
    history->actionUndoEdit->trigger();
    EXPECT_EQ(edit->MoveNote->currentIndex(), 1);
}

// What the issue asks for: a teaching position built from an empty board in edit mode,
// marked with triangles and A, B, C, a comment, two variations and a good move; saved as
// SGF, opened in a fresh window and shown exactly; every step undone; the tree's picture
// showing it and walking it.
TEST_F(Editing, TeachingPositionBuiltSavedOpenedAndUndone) {
    newGame(9);
    edit->actionEditMode->trigger();
    use(EditTool::Black);
    for (const char* p : {"C3", "D3", "E3"}) click(p);
    use(EditTool::White);
    for (const char* p : {"C4", "D4", "E5"}) click(p);
    use(EditTool::Triangle);
    for (const char* p : {"C4", "D4"}) click(p);
    use(EditTool::Letter);
    for (const char* p : {"F4", "E4", "F5"}) click(p);
    EXPECT_EQ(rootValue("LB"), "fd:A");
    form->gameTree->Comments->setFocus();
    QTest::keyClicks(form->gameTree->Comments, "B is better");
    form->boardBox->setFocus();
    edit->actionEditMode->trigger();
    // Two variations: A, then back and B, which is the good move.
    click("F4");
    form->actionStepBack->trigger();
    click("E4");
    emit edit->MoveNote->activated(1);
    const int edits = stack().count();
    EXPECT_EQ(edits, 3 + 3 + 2 + 3 + 1 + 1);  // stones, triangles, letters, comment, TE
    const std::string built = tree().Format();

    dialogs.names = {path("teaching.sgf")};
    form->onSaveSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_FALSE(form->isWindowModified());
    const QByteArray text = contents(path("teaching.sgf"));
    for (const char* piece : {"AB[cc][dc][ec]", "AW[cd][dd][ee]", "TR[cd][dd]",
                              "LB[fd:A][ed:B][fe:C]", "C[B is better]", ";B[fd])", ";B[ed]TE[1]"})
        EXPECT_TRUE(text.contains(piece)) << piece << " in " << text.toStdString();

    MainWindow fresh;
    fresh.clockTimer->stop();
    fresh.setFileDialogs(&dialogs);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    // The same room for the board as the window it was built in.
    for (int i = 0; i < 5 && fresh.boardArea->size() != form->boardArea->size(); ++i) {
        fresh.resize(fresh.size() + form->boardArea->size() - fresh.boardArea->size());
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(fresh.boardArea->size(), form->boardArea->size());
    dialogs.names = {path("teaching.sgf")};
    fresh.onOpenSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    // The same tree, the root holding the game info the save wrote besides.
    GameTree opened = fresh.model().tree()->tree;
    for (const char* id : {"PB", "PW", "DT", "KM"}) {
        EXPECT_TRUE(opened.has(GameTree::root(), id)) << id;
        opened.remove(GameTree::root(), id);
    }
    EXPECT_EQ(opened.Format(), built);
    EXPECT_EQ(differences(fresh.game, form->game), "");
    // Shown exactly: the same board picture at the start with its marks, and at the move.
    QApplication::processEvents();
    for (std::int64_t step : {1, 0}) {
        fresh.model().stepTo(step);
        form->model().stepTo(step);
        QApplication::processEvents();
        const QImage a = fresh.boardBox->grab().toImage(), b = form->boardBox->grab().toImage();
        EXPECT_EQ(a.size(), b.size());
        EXPECT_TRUE(a == b) << "step " << step;
    }
    EXPECT_EQ(fresh.gameTree->Comments->toPlainText(), "B is better");
    fresh.model().stepTo(1);
    EXPECT_EQ(fresh.editMode->MoveNote->currentIndex(), 1);

    // The tree's picture shows the two variations and walks them.
    auto* view = fresh.findChild<GameTreeView*>(QStringLiteral("GameTreeView"));
    ASSERT_NE(view, nullptr);
    view->actionGameTree->setChecked(true);
    QApplication::processEvents();
    const GameTree& t = fresh.model().tree()->tree;
    EXPECT_EQ(view->layout().text(t), "oB\n|B\n");
    const GameTree::Node second = t.nextSibling(t.firstChild(GameTree::root()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->centreOf(second));
    EXPECT_EQ(fresh.model().shownNode(), second);
    EXPECT_EQ(fresh.game.board[5][3], Black);  // F4, the variation A
    // A mark leaves the picture's layout as it was; a move at the line's end extends it
    // to what it would be made anew.
    const GameTree::Node* laidOut = view->layout().nodes().data();
    GameEditor(fresh.model()).click(EditTool::Circle, 0, 0);
    EXPECT_EQ(view->layout().nodes().data(), laidOut);
    ASSERT_TRUE(fresh.model().clickPoint(6, 6));
    EXPECT_EQ(view->layout().text(t), TreeLayout(t).text(t));
    EXPECT_EQ(view->layout().text(t), "oB.\n|BW\n");

    // Every step undone, back to the empty board the moves were played on.
    form->model().stepTo(0);
    int undone = 0;
    while (stack().canUndo()) {
        history->actionUndoEdit->trigger();
        ++undone;
    }
    EXPECT_EQ(undone, edits);
    // An edit undone is a change the file lacks, as every edit is.
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(form->model().startStones(), SgfBoard{});
    for (const char* id : {"AB", "AW", "TR", "LB", "C"})
        EXPECT_FALSE(tree().has(GameTree::root(), id)) << id;
    // And done again to the very tree that was saved.
    while (stack().canRedo()) history->actionRedoEdit->trigger();
    EXPECT_EQ(tree().Format(), built);
}

// The texts of edit mode, its tools, the annotations and the Edit menu follow the language.
TEST(EditingTexts, FollowTheLanguage) {
    struct English {
        ~English() { Language::apply(QStringLiteral("en")); }
    } guard;
    Language::apply(QStringLiteral("ja"));
    MainWindow form;
    EXPECT_EQ(form.editMode->actionEditMode->text(), QString::fromUtf8("編集モード(&O)"));
    EXPECT_EQ(form.editMode->MoveNote->itemText(1), QString::fromUtf8("! 好手"));
    EXPECT_EQ(form.findChild<QToolButton*>("TriangleTool")->toolTip(), QString::fromUtf8("三角"));
    EXPECT_EQ(form.editHistory->editMenu->title(), QString::fromUtf8("編集(&E)"));
    EXPECT_EQ(form.editHistory->actionUndoEdit->text(), QString::fromUtf8("元に戻す(&U)"));
    form.editMode->actionEditMode->trigger();
    const QPoint p = pointOf("C3");
    GameEditor(form.model()).click(EditTool::Triangle, p.x(), p.y());
    EXPECT_EQ(form.editHistory->actionUndoEdit->text(), QString::fromUtf8("元に戻す(&U): 記号"));
    // An edit made before a language switch is named in the new language.
    Language::apply(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();  // the switch reaches the window as an event
    EXPECT_EQ(form.editHistory->actionUndoEdit->text(), "&Undo Mark");
    form.editHistory->actionUndoEdit->trigger();
    EXPECT_EQ(form.editHistory->actionRedoEdit->text(), "&Redo Mark");
}

// The tools keep one place on screen whatever panes are shown below them: before, the row
// moved as the tree and the variations showed or hid, so the same click took another tool.
TEST_F(Editing, ToolsStayPutWhateverPanesShow) {
    QTemporaryDir dir;
    const QString file = dir.filePath("lines.sgf");
    writeFile(file, "(;GM[1]FF[4]SZ[9];B[ee](;W[cc];B[gg])(;W[gc]))");
    ASSERT_TRUE(form->openGameFile(file));
    form->navigation->goToStep(1);
    edit->actionEditMode->trigger();
    ASSERT_TRUE(edit->on());
    QCoreApplication::processEvents();
    const auto at = [&] {
        QCoreApplication::processEvents();
        return edit->tools->mapTo(form.get(), QPoint(0, 0));
    };
    const QPoint first = at();
    auto* treeAction = form->findChild<QAction*>("actionGameTree");
    ASSERT_TRUE(treeAction);
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the tree shown", [&] { treeAction->trigger(); }},
        {"the comments hidden", [&] { form->gameTree->actionComments->trigger(); }},
        {"a step without variations", [&] { form->navigation->goToStep(2); }},
        {"the tree hidden", [&] { treeAction->trigger(); }},
        {"the comments shown", [&] { form->gameTree->actionComments->trigger(); }},
        {"back at the variations", [&] { form->navigation->goToStep(1); }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(at(), first) << c.what;
    }
}
