/*
 * Fills the pane with the shown step's name, comment and branching moves, and passes typing and
 * choices there to the model. Edits go out through editShownProperty and choices through
 * chooseVariation, while changes reported by the model come in through follow, which refills
 * everything with showStep unless the boxes already hold what was typed. The flag showing_ tells
 * filling from typing, and rows_ ties list rows to tree nodes, so both must stay in step with the
 * widgets.
 */
#include "ui/review/GameTreePanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QKeyEvent>

#include "tree/GameLine.h"
#include "ui/board/BoardView.h"
#include "model/GameModel.h"
#include "ui/language/Translatable.h"

GameTreePanel::GameTreePanel(GameModel& model, QWidget* sidePanel, QMenu* view, QWidget* board,
                             Translatable& texts, std::function<void(const QString&)> say)
    : QObject(sidePanel), model_(model), board_(board), say_(std::move(say)) {
    pane = new QWidget(sidePanel);
    pane->setObjectName(QStringLiteral("CommentPane"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(2);
    Variations = new QListWidget(pane);
    Variations->setObjectName(QStringLiteral("Variations"));
    Variations->setMaximumHeight(72);
    texts.toolTip(Variations,
                         QT_TRANSLATE_NOOP("MainWindow", "Variations: the moves that follow this step"));
    Variations->hide();
    NodeName = new QLineEdit(pane);
    NodeName->setObjectName(QStringLiteral("NodeName"));
    // The box shares its row with the annotations: a short placeholder, the tooltip whole.
    texts.bind([this](const QString& t) { NodeName->setPlaceholderText(t); },
                      QT_TRANSLATE_NOOP("MainWindow", "Step name"));
    texts.toolTip(NodeName, QT_TRANSLATE_NOOP("MainWindow", "Name of this step"));
    Comments = new QPlainTextEdit(pane);
    Comments->setObjectName(QStringLiteral("Comments"));
    texts.bind([this](const QString& t) { Comments->setPlaceholderText(t); },
                      QT_TRANSLATE_NOOP("MainWindow", "Comment on this step"));
    Comments->setMaximumHeight(110);
    column->addWidget(Variations);
    column->addWidget(NodeName);
    column->addWidget(Comments);
    // Under the message log, which gives up the height.
    if (auto* side = qobject_cast<QBoxLayout*>(sidePanel->layout())) side->addWidget(pane);

    actionComments = new QAction(sidePanel);
    texts.text(actionComments, QT_TRANSLATE_NOOP("MainWindow", "&Comments"));
    actionComments->setObjectName(QStringLiteral("actionComments"));
    actionComments->setCheckable(true);
    actionComments->setChecked(true);
    view->addAction(actionComments);
    // Hides the two boxes only: whether the variations list is seen is decided by showStep, from
    // the number of its rows.
    connect(actionComments, &QAction::toggled, this, [this](bool on) {
        NodeName->setVisible(on);
        Comments->setVisible(on);
    });

    // textChanged also fires when showStep calls setPlainText, so without the flag merely showing
    // a step would be sent to the model as an edit.
    connect(Comments, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_) model_.editShownProperty("C", Comments->toPlainText().toStdString());
    });
    // textEdited fires for the user's typing and not for setText, so this box needs no such flag.
    connect(NodeName, &QLineEdit::textEdited, this, [this](const QString& typed) {
        model_.editShownProperty("N", typed.toStdString());
    });
    for (QWidget* box : {static_cast<QWidget*>(Comments), static_cast<QWidget*>(NodeName)})
        box->installEventFilter(this);
    // A click on the list leaves the keys with the board.
    Variations->setFocusPolicy(Qt::NoFocus);
    connect(Variations, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseVariation(Variations->row(item)); });
    connect(Variations, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseVariation(Variations->row(item)); });
    // The first fill is for the step already shown. It comes after every widget is built, since
    // showStep touches them all.
    showStep();
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

const SgfGame* GameTreePanel::game() const { return model_.tree(); }

void GameTreePanel::setStepProperty(std::int32_t step, std::string_view id,
                                    const std::string& value) {
    model_.setStepProperty(step, std::string(id), value);
}

std::vector<StepComment> GameTreePanel::commentsByStep() const {
    const SgfGame* tree = game();
    return tree ? CommentsOfLine(*tree) : std::vector<StepComment>{};
}

// Changes outside the tree and the game's information leave the pane alone; the rest refill it,
// except the echo of the user's own typing.
void GameTreePanel::follow(const ModelChange& change) {
    if (!change.any(kTreeParts | GamePart::Info)) return;
    // The pane was typed into: it shows what it has already (an edit undone it does not).
    if (change.parts.within(GamePart::Properties) && (Comments->hasFocus() || NodeName->hasFocus())) {
        // showStep calls setText on the name box, which puts the cursor at the end. Typing x
        // inside "ab" makes both the box and N "axb", so the refill is skipped and the cursor
        // stays; after an undo N is "ab" again, differs from the box, and the refill goes ahead.
        const SgfGame* game = model_.tree();
        const GameTree::Node n = model_.shownNode();
        if (!game || n == GameTree::kNoNode ||
            (Comments->toPlainText().toStdString() == game->tree.value(n, "C") &&
             NodeName->text().toStdString() == game->tree.value(n, "N")))
            return;
    }
    showStep();
}

bool GameTreePanel::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps Escape from the box itself; other events go on as usual.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == Comments || watched == NodeName)) {
        board_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// With no shown node both boxes are emptied and disabled and the list is hidden.
void GameTreePanel::showStep() {
    const SgfGame* game = model_.tree();
    const GameTree::Node n = model_.shownNode();
    // Gives the reference below something to bind to when there is no game.
    static const GameTree kNoTree;
    const GameTree& tree = game ? game->tree : kNoTree;
    {
        // Must be set before the comment is filled, because the signal arrives during setPlainText
        // itself, and cleared afterwards or later typing would be ignored.
        showing_ = true;
        const QString comment =
            n == GameTree::kNoNode ? QString() : QString::fromStdString(tree.value(n, "C"));
        // setPlainText moves the cursor to the start and drops the box's undo history, so it is
        // called only for a text that differs.
        if (Comments->toPlainText() != comment) Comments->setPlainText(comment);
        NodeName->setText(n == GameTree::kNoNode ? QString()
                                                 : QString::fromStdString(tree.value(n, "N")));
        Comments->setEnabled(n != GameTree::kNoNode);
        NodeName->setEnabled(n != GameTree::kNoNode);
        showing_ = false;
    }

    // The list and rows_ are emptied together, because row i of the list must stand for rows_[i].
    Variations->clear();
    rows_.clear();
    // Only a real choice is listed: a node with no child or a single one leaves rows_ empty.
    if (n != GameTree::kNoNode && tree.firstChild(n) != GameTree::kNoNode &&
        tree.nextSibling(tree.firstChild(n)) != GameTree::kNoNode) {
        // The child the line goes on through.
        const auto step = static_cast<std::size_t>(model_.record().step);
        // Climbs from the line's next node to the child of n. If that node is 9, its parent 8 and
        // the parent of 8 is n, the climb stops at 8. At the line's end, or when n is not above
        // the node, the result is kNoNode and no row is bold.
        GameTree::Node onLine = step + 1 < game->line.size() ? game->line[step + 1] : GameTree::kNoNode;
        while (onLine != GameTree::kNoNode && tree.parent(onLine) != n) onLine = tree.parent(onLine);
        for (GameTree::Node c : tree.children(n)) {
            // Coordinates count from zero, so a y of 3 is written as 4; a negative x means a pass.
            // A node without a coloured move still gets a row, as it can be chosen too.
            const SgfMove m = MoveOf(tree, c, model_.record().size);
            // "B D4", "W Pass": the colour's letter as the language writes it, the point.
            const QString where = m.x < 0 ? QCoreApplication::translate("MainWindow", "Pass")
                                          : ColumnLetter(m.x) + QString::number(m.y + 1);
            QString text = m.colour == Black   ? tr("B %1").arg(where)
                           : m.colour == White ? tr("W %1").arg(where)
                                               : tr("(no move)");
            const std::string name = tree.value(c, "N");
            if (!name.empty()) text += QStringLiteral("  ") + QString::fromStdString(name);
            auto* item = new QListWidgetItem(text, Variations);
            if (c == onLine) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                // Making the item current emits neither itemClicked nor itemActivated, so this
                // does not choose the variation.
                Variations->setCurrentItem(item);
            }
            // The item's constructor appended it to the list, so this push gives the node the same
            // index as its row.
            rows_.push_back(c);
        }
    }
    Variations->setVisible(!rows_.empty());
}

bool GameTreePanel::chooseVariation(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return false;
    // Copied out before the model is called, since the change may come back through follow and
    // showStep, which empties rows_.
    const GameTree::Node child = rows_[static_cast<std::size_t>(row)];
    Text problem, note;
    const bool chosen = model_.chooseVariation(child, &problem, &note);
    // A variation that cannot be played says why rather than doing nothing.
    if (!chosen && !problem.empty()) say_(translated(problem));
    if (chosen && !note.empty()) say_(translated(note));
    // The arrows, Home and End walk the line chosen.
    board_->setFocus(Qt::OtherFocusReason);
    return chosen;
}
