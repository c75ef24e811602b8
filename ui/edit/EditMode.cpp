/*
 * Builds the editing controls of the game window and turns their use into edits through a
 * GameEditor. One checkable action switches the mode in the model, which holds its state, and
 * board clicks then go to the editor according to the chosen tool. The annotation controls work
 * both ways: a choice annotates the shown node, and the controls are then set again from what the
 * tree holds. Changes in the model arrive through one subscription, which refreshes the
 * annotations and the hint line.
 */
#include "ui/edit/EditMode.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "files/SgfMarkup.h"
#include "tree/GameLine.h"
#include "model/GameModel.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

namespace {

struct ToolInfo {
    EditTool tool;
    const char* name;  // the button's object name
    const char* tip;
};
// The order here is the order on the grid, six to a row: Letter has index 7, so it lands in row 7
// / 6 = 1, column 7 % 6 = 1.
const ToolInfo kTools[] = {
    {EditTool::Black, "BlackTool", QT_TRANSLATE_NOOP("MainWindow", "Black stone")},
    {EditTool::White, "WhiteTool", QT_TRANSLATE_NOOP("MainWindow", "White stone")},
    {EditTool::Empty, "EmptyTool", QT_TRANSLATE_NOOP("MainWindow", "Empty point")},
    {EditTool::Triangle, "TriangleTool", QT_TRANSLATE_NOOP("MainWindow", "Triangle")},
    {EditTool::Square, "SquareTool", QT_TRANSLATE_NOOP("MainWindow", "Square")},
    {EditTool::Circle, "CircleTool", QT_TRANSLATE_NOOP("MainWindow", "Circle")},
    {EditTool::Cross, "CrossTool", QT_TRANSLATE_NOOP("MainWindow", "Cross")},
    {EditTool::Letter, "LetterTool", QT_TRANSLATE_NOOP("MainWindow", "Letter: A, B, C ...")},
    {EditTool::Number, "NumberTool", QT_TRANSLATE_NOOP("MainWindow", "Number: 1, 2, 3 ...")},
    {EditTool::Arrow, "ArrowTool", QT_TRANSLATE_NOOP("MainWindow", "Arrow: press and drag")},
    {EditTool::Line, "LineTool", QT_TRANSLATE_NOOP("MainWindow", "Line: press and drag")},
    {EditTool::Dim, "DimTool", QT_TRANSLATE_NOOP("MainWindow", "Dim")},
};

// Marked in the context "EditMode" because showHint translates it with the class's own tr(); the
// texts marked "MainWindow" go through parts_.texts instead.
const char* const kHint = QT_TRANSLATE_NOOP("EditMode", "Edit mode: Ctrl+E goes back to play");
const char* const kNoSetUpHint =
    QT_TRANSLATE_NOOP("EditMode",
                      "Set-up needs a game in play (Continue from Here); Ctrl+E goes "
                      "back to play");

// Used only to choose the hint. A set-up click is handed to the editor whether or not set-up is
// possible.
bool setsUp(EditTool tool) {
    return tool == EditTool::Black || tool == EditTool::White || tool == EditTool::Empty;
}

// The judgements as SGF writes them, in the boxes' order after "none".
struct Note {
    // The SGF property that carries the judgement; two rows may share one and differ in value.
    const char* id;
    // Where this is empty, having the property is enough and its value is not compared.
    const char* value;
    const char* text;
};
// Row i is entry i + 1 of the box, since entry 0 is "-". The order also ranks the rows: a node
// with both TE and BM shows its TE, because showNotes stops at the first match.
const Note kMoveNotes[] = {
    {"TE", "1", QT_TRANSLATE_NOOP("MainWindow", "! Good move")},
    {"TE", "2", QT_TRANSLATE_NOOP("MainWindow", "!! Very good move")},
    {"BM", "1", QT_TRANSLATE_NOOP("MainWindow", "? Bad move")},
    {"BM", "2", QT_TRANSLATE_NOOP("MainWindow", "?? Very bad move")},
    {"IT", "", QT_TRANSLATE_NOOP("MainWindow", "!? Interesting move")},
    {"DO", "", QT_TRANSLATE_NOOP("MainWindow", "?! Doubtful move")},
};
// Must have as many rows as kMoveNotes. The code that handles both tables pairs them in one list
// and picks one by a conditional, which needs both arrays to have the same type, length included.
const Note kPositionNotes[] = {
    {"DM", "1", QT_TRANSLATE_NOOP("MainWindow", "= Even position")},
    {"GB", "1", QT_TRANSLATE_NOOP("MainWindow", "B+ Good for Black")},
    {"GB", "2", QT_TRANSLATE_NOOP("MainWindow", "B++ Very good for Black")},
    {"GW", "1", QT_TRANSLATE_NOOP("MainWindow", "W+ Good for White")},
    {"GW", "2", QT_TRANSLATE_NOOP("MainWindow", "W++ Very good for White")},
    {"UC", "1", QT_TRANSLATE_NOOP("MainWindow", "~ Unclear position")},
};

// The tool's picture, drawn: the board's own shapes in small.
QIcon iconOf(EditTool tool) {
    const int s = 20;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // With s = 20 this is the square from 3 to 17 both ways, which leaves a margin for the pen's
    // width.
    const QRectF box(3, 3, s - 6, s - 6);
    switch (tool) {
        case EditTool::Black:
            p.setBrush(Qt::black);
            p.drawEllipse(box);
            break;
        case EditTool::White:
            p.setBrush(Qt::white);
            p.drawEllipse(box);
            break;
        case EditTool::Empty:
            // No brush has been set, so the point stays hollow, and the dotted outline tells it
            // from the white stone.
            p.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
            p.drawEllipse(box);
            break;
        case EditTool::Triangle: {
            QPainterPath path;
            path.moveTo(s / 2.0, 3);
            path.lineTo(s - 3, s - 4);
            path.lineTo(3, s - 4);
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        case EditTool::Square:
            p.drawRect(box.adjusted(1, 1, -1, -1));
            break;
        // One pixel smaller on each side than the stones (4 to 16) and unfilled, so the mark does
        // not pass for a white stone.
        case EditTool::Circle:
            p.drawEllipse(box.adjusted(1, 1, -1, -1));
            break;
        case EditTool::Cross:
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            break;
        case EditTool::Letter:
        case EditTool::Number: {
            QFont f = p.font();
            f.setPixelSize(14);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter,
                       tool == EditTool::Letter ? QStringLiteral("A") : QStringLiteral("1"));
            break;
        }
        case EditTool::Arrow:
            // The shaft runs from the lower left to the tip at (17, 3); the next two strokes draw
            // the head, back from the tip to (11, 4) and (16, 9).
            p.drawLine(QPointF(3, s - 3), QPointF(s - 3, 3));
            p.drawLine(QPointF(s - 3, 3), QPointF(s - 9, 4));
            p.drawLine(QPointF(s - 3, 3), QPointF(s - 4, 9));
            break;
        case EditTool::Line:
            p.drawLine(QPointF(3, s - 3), QPointF(s - 3, 3));
            break;
        case EditTool::Dim:
            p.setBrush(QColor(0, 0, 0, 90));
            p.setPen(Qt::NoPen);
            p.drawEllipse(box);
            break;
    }
    return QIcon(pixmap);
}

}  // namespace

// The window becomes the QObject parent, so it deletes this object along with itself.
EditMode::EditMode(GameModel& model, Parts parts)
    : QObject(parts.window), model_(model), editor_(model), parts_(parts) {
    actionEditMode = new QAction(parts_.window);
    actionEditMode->setObjectName(QStringLiteral("actionEditMode"));
    parts_.texts.bind([this](const QString& t) { actionEditMode->setText(t); },
                      QT_TRANSLATE_NOOP("MainWindow", "Edit M&ode"));
    actionEditMode->setCheckable(true);
    actionEditMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Added to the window as well as to the menu, so that the shortcut belongs to the window
    // itself.
    parts_.window->addAction(actionEditMode);
    parts_.control->addSeparator();
    parts_.control->addAction(actionEditMode);
    connect(actionEditMode, &QAction::toggled, this, &EditMode::turn);

    // The tools, two rows over the log, shown only in edit mode: the log gives up the room.
    tools = new QWidget(parts_.sidePanel);
    tools->setObjectName(QStringLiteral("EditTools"));
    auto* grid = new QGridLayout(tools);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    group_ = new QButtonGroup(tools);
    group_->setExclusive(true);
    int i = 0;
    for (const ToolInfo& t : kTools) {
        auto* button = new QToolButton(tools);
        button->setObjectName(QString::fromLatin1(t.name));
        button->setIcon(iconOf(t.tool));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Picking a tool leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        parts_.texts.toolTip(button, t.tip);
        // The tool's enum value serves as the button's id: setTool finds the button by it, and the
        // click handler casts it back to a tool.
        group_->addButton(button, static_cast<int>(t.tool));
        grid->addWidget(button, i / 6, i % 6);
        ++i;
    }
    group_->button(static_cast<int>(tool_))->setChecked(true);
    // idClicked comes only from the user's clicks, not from setChecked, which is why setTool
    // updates the hint itself.
    connect(group_, &QButtonGroup::idClicked, this,
            [this](int id) {
                tool_ = static_cast<EditTool>(id);
                showHint();
            });
    // An empty layout takes the tools at index 0, any other at index 1.
    if (auto* side = qobject_cast<QBoxLayout*>(parts_.sidePanel->layout())) {
        // Right under the control area, above the log: the panes shown or hidden below it
        // (comments, variations, the tree, the score graph) never move a tool.
        side->insertWidget(std::min(1, side->count()), tools);
    }
    tools->hide();

    // The annotations beside the step's name, which gives up the width.
    MoveNote = new QComboBox(parts_.commentPane);
    MoveNote->setObjectName(QStringLiteral("MoveNote"));
    PositionNote = new QComboBox(parts_.commentPane);
    PositionNote->setObjectName(QStringLiteral("PositionNote"));
    Hotspot = new QToolButton(parts_.commentPane);
    Hotspot->setObjectName(QStringLiteral("Hotspot"));
    Hotspot->setText(QStringLiteral("*"));
    Hotspot->setCheckable(true);
    parts_.texts.toolTip(MoveNote,
                         QT_TRANSLATE_NOOP("MainWindow", "How good the move of this step is"));
    parts_.texts.toolTip(PositionNote, QT_TRANSLATE_NOOP("MainWindow", "Whom the position favours"));
    parts_.texts.toolTip(Hotspot,
                         QT_TRANSLATE_NOOP("MainWindow", "A hotspot: a step that decides the game"));
    for (QComboBox* box : {MoveNote, PositionNote}) {
        box->setFocusPolicy(Qt::NoFocus);
        box->setMaximumWidth(64);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }
    Hotspot->setFocusPolicy(Qt::NoFocus);
    // The text handed in is ignored: binding kHint serves to get the callback, which refills both
    // boxes in the current language. Nothing else fills them.
    parts_.texts.bind(
        [this](const QString&) {
            showing_ = true;
            for (auto [box, notes] :
                 {std::pair{MoveNote, &kMoveNotes}, std::pair{PositionNote, &kPositionNotes}}) {
                // clear() loses the selection, so the index is kept and put back; the entries keep
                // their number and order in every language. A box not yet filled gives -1, which
                // becomes 0, the "-" entry.
                const int at = box->currentIndex();
                box->clear();
                box->addItem(QStringLiteral("-"));
                for (const Note& n : *notes) box->addItem(parts_.texts.translate(n.text));
                box->setCurrentIndex(std::max(at, 0));
            }
            showing_ = false;
        },
        kHint);
    if (auto* column = qobject_cast<QBoxLayout*>(parts_.commentPane->layout())) {
        // The place is noted before the name box is taken out, so the new row goes in exactly
        // where the box stood. If the box is not directly in this layout, indexOf gives -1 and the
        // layout is left alone.
        const int at = column->indexOf(parts_.nameBox);
        if (at >= 0) {
            column->removeWidget(parts_.nameBox);
            auto* row = new QHBoxLayout;
            row->setSpacing(2);
            row->addWidget(parts_.nameBox, 1);
            row->addWidget(MoveNote);
            row->addWidget(PositionNote);
            row->addWidget(Hotspot);
            column->insertLayout(at, row);
        }
    }
    connect(parts_.commentsShown, &QAction::toggled, this, [this](bool shown) {
        for (QWidget* w : {static_cast<QWidget*>(MoveNote), static_cast<QWidget*>(PositionNote),
                           static_cast<QWidget*>(Hotspot)})
            w->setVisible(shown);
    });
    connect(MoveNote, &QComboBox::activated, this, [this](int index) { choose(MoveNote, index); });
    connect(PositionNote, &QComboBox::activated, this,
            [this](int index) { choose(PositionNote, index); });
    // The button has already flipped when this runs, so `on` is the state wanted. annotate
    // toggles, hence the check: it is called only while the node differs from that state.
    connect(Hotspot, &QToolButton::clicked, this, [this](bool on) {
        if (showing_) return;
        const SgfGame* game = model_.tree();
        const GameTree::Node n = model_.shownNode();
        if (!game || n == GameTree::kNoNode) return;
        if (game->tree.has(n, "HO") != on) editor_.annotate("HO", "1");
        showNotes();
    });

    askLabel = [this](const QString& current) {
        bool ok = false;
        const QString text = QInputDialog::getText(
            parts_.window, tr("Label"), tr("Text of the label (one line, at most 8 characters):"),
            QLineEdit::Normal, current, &ok);
        return ok ? text : QString();
    };
    showNotes();
    // Subscribed last, because follow uses the boxes, the button and the tools' group made above.
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

bool EditMode::on() const { return model_.editing(); }

void EditMode::setTool(EditTool tool) {
    tool_ = tool;
    if (auto* b = group_->button(static_cast<int>(tool))) b->setChecked(true);
    showHint();
}

// Has to run again whenever the mode, the tool or the game's readiness for set-up changes, since
// the hint keeps the answer found here.
void EditMode::showHint() {
    if (!on()) {
        parts_.hint.clear(StatusHint::Source::EditMode);
        return;
    }
    // A set-up tool in a game that takes none says why its clicks do nothing.
    const bool refused = setsUp(tool_) && !editor_.canSetUp();
    // A function is passed rather than a finished text, so the translation is made when it is
    // called. `refused` is captured by value because the function outlives this call.
    parts_.hint.show(StatusHint::Source::EditMode,
                     [refused] { return tr(refused ? kNoSetUpHint : kHint); });
}

void EditMode::turn(bool on) {
    // Comes before showHint, which asks the model through on() whether the mode is on.
    model_.setEditing(on);
    tools->setVisible(on);
    // Forgets a press still waiting for its release, so an arrow or line cannot start in one spell
    // of editing and end in another.
    pressed_.reset();
    showHint();
}

// Returns false only while edit mode is off, leaving the click to the caller; in edit mode even a
// click that does nothing counts as taken.
bool EditMode::takeBoardClick(const BoardClick& click) {
    if (!on()) return false;
    if (click.kind == BoardClick::Kind::Release) {
        // Both ends must be on points: a drag begun or released off them draws nothing, and the
        // press is forgotten either way.
        if (pressed_ && click.point && (tool_ == EditTool::Arrow || tool_ == EditTool::Line))
            editor_.drag(tool_, pressed_->x(), pressed_->y(), click.point->x(), click.point->y());
        pressed_.reset();
        return true;
    }
    parts_.board->setFocus(Qt::MouseFocusReason);
    // Other buttons are taken without effect, and they leave the start of a drag under way
    // untouched.
    if (click.button != Qt::LeftButton) return true;
    pressed_ = click.point;
    // Arrow and Line only remember the press here; the release above makes the edit.
    if (!pressed_ || tool_ == EditTool::Arrow || tool_ == EditTool::Line) return true;
    if ((click.modifiers & Qt::ShiftModifier) &&
        (tool_ == EditTool::Letter || tool_ == EditTool::Number)) {
        // A label of one's own words.
        const GameTree::Node n = model_.shownNode();
        QString current;
        if (const SgfGame* game = model_.tree(); game && n != GameTree::kNoNode)
            for (const SgfMarkup::Label& l : MarkupOf(game->tree, n, model_.record().size).labels)
                if (l.x == pressed_->x() && l.y == pressed_->y())
                    current = QString::fromStdString(l.text);
        // Copied first, because the press is cleared before the question is asked and the answer
        // still needs the point.
        const QPoint at = *pressed_;
        pressed_.reset();
        const QString text = askLabel(current);
        if (!text.isNull()) editor_.setLabel(at.x(), at.y(), text.toStdString());
        return true;
    }
    editor_.click(tool_, pressed_->x(), pressed_->y());
    return true;
}

// Turns a pick in either box into at most one annotate call. That call toggles, so an annotation
// the node already has must not be sent again unless it is to go.
void EditMode::choose(QComboBox* box, int index) {
    if (showing_) return;
    const SgfGame* game = model_.tree();
    const GameTree::Node n = model_.shownNode();
    if (!game || n == GameTree::kNoNode) return;
    const bool moves = box == MoveNote;
    const auto& notes = moves ? kMoveNotes : kPositionNotes;
    if (index <= 0) {
        // "-": the one the node has taken off, by toggling it.
        for (const Note& note : notes)
            if (game->tree.has(n, note.id)) {
                editor_.annotate(note.id, game->tree.value(n, note.id));
                break;
            }
    } else {
        // Entry 0 is "-", so entry 2 of the move box is row 1, TE with value 2. A node holding TE
        // with value 1 does not count as having it, and the edit is made.
        const Note& note = notes[index - 1];
        const bool has = game->tree.has(n, note.id) && (std::string(note.value).empty() ||
                                                        game->tree.value(n, note.id) == note.value);
        if (!has) editor_.annotate(note.id, note.value);
    }
    // The box already displays the pick, so it is set again from the node in case the edit did not
    // change it as picked.
    showNotes();
}

void EditMode::showNotes() {
    // While this is set, choose and the hotspot's handler return at once, so filling the controls
    // cannot make an edit.
    showing_ = true;
    const SgfGame* game = model_.tree();
    const GameTree::Node n = model_.shownNode();
    const bool known = game && n != GameTree::kNoNode;
    for (auto [box, notes] :
         {std::pair{MoveNote, &kMoveNotes}, std::pair{PositionNote, &kPositionNotes}}) {
        int index = 0;
        for (std::size_t i = 0; known && i < std::size(*notes); ++i) {
            const Note& note = (*notes)[i];
            // A row fits when its property is there with the same value, or with any value if the
            // row's own is empty. A row of value 1 also takes unusual values: TE holding 3 shows
            // as "! Good move", while TE holding 2 is left for the next row.
            if (game->tree.has(n, note.id) &&
                (std::string(note.value).empty() || game->tree.value(n, note.id) == note.value ||
                 (std::string(note.value) == "1" && game->tree.value(n, note.id) != "2"))) {
                index = static_cast<int>(i) + 1;
                break;
            }
        }
        // With no game or no shown node the index stays 0, so the box falls back to "-".
        box->setCurrentIndex(index);
    }
    // `known` is tested first because `game` may be null. A step without a move, such as one that
    // only sets up stones, has no move to judge, so its box is disabled.
    MoveNote->setEnabled(known && MoveOf(game->tree, n, model_.record().size).colour != Empty);
    PositionNote->setEnabled(known);
    Hotspot->setEnabled(known);
    Hotspot->setChecked(known && game->tree.has(n, "HO"));
    showing_ = false;
}

void EditMode::follow(const ModelChange& change) {
    // The annotations of the shown step and the hint of the tool; the game info decides
    // whether set-up may be made.
    if (!change.any(kTreeParts | GamePart::Info)) return;
    // Runs with edit mode off too, since the annotations can be chosen then; showHint in that case
    // just clears its own hint.
    showNotes();
    showHint();
}
