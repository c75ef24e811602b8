/*
 * Keeps the edits of the current game on an undo stack and offers them as Undo and Redo in an Edit
 * menu. The model reports an edit, which is wrapped in a command and pushed; undoing and redoing
 * hand the stored edit to the GameEditor. A push makes the stack call redo() at once, so a flag
 * shared with the commands stops the edit from being made twice. Quick typing in one comment or
 * step name merges into a single command, and a replaced game empties the stack.
 */
#include "ui/edit/EditHistory.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>

#include "model/GameModel.h"
#include "ui/language/Translatable.h"

namespace {

// Typing into the comment or name box is one edit while the keys come this close together.
constexpr qint64 kBurstMs = 2000;

const char* const kUndo = QT_TRANSLATE_NOOP("EditHistory", "&Undo %1");
const char* const kRedo = QT_TRANSLATE_NOOP("EditHistory", "&Redo %1");
const char* const kUndoNothing = QT_TRANSLATE_NOOP("EditHistory", "&Undo Edit");
const char* const kRedoNothing = QT_TRANSLATE_NOOP("EditHistory", "&Redo Edit");

// The properties an edit of one node changed, each once.
std::vector<std::string> changedIds(const Edit& edit) {
    std::vector<std::string> out;
    for (const EditPart& p : edit.parts) {
        if (p.kind != EditPart::Kind::Properties) continue;
        // Finds a property by its short id, so two spellings of one property count as the same. A
        // missing property gives an empty list.
        const auto valuesOf = [](const GameTree::Properties& props, const std::string& id) {
            for (const auto& [spelt, values] : props)
                if (GameTree::shortId(spelt) == id) return values;
            return std::vector<std::string>{};
        };
        // Both sides are walked because a property just added is only in `after` and a removed one
        // only in `before`.
        for (const auto* props : {&p.before, &p.after})
            for (const auto& property : *props) {
                const std::string id = GameTree::shortId(property.first);
                if (valuesOf(p.before, id) != valuesOf(p.after, id) &&
                    std::find(out.begin(), out.end(), id) == out.end())
                    out.push_back(id);
            }
    }
    return out;
}

// The single property an edit of one node changed, or empty.
std::string changedId(const Edit& edit) {
    const std::vector<std::string> ids = changedIds(edit);
    // Both conditions matter: an edit that touches two nodes, or the comment and a label together,
    // gives an empty id and so is never merged.
    return edit.parts.size() == 1 && ids.size() == 1 ? ids.front() : std::string();
}

class EditCommand : public QUndoCommand {
public:
    EditCommand(GameModel& model, GameEditor& editor, Edit edit, bool& pushing)
        : model_(model), editor_(editor), edit_(std::move(edit)), pushing_(pushing) {
        setText(EditHistory::nameOf(edit_));
        id_ = changedId(edit_);
        // Runs from the creation of the command, so the first pause in typing is measured too.
        typed_.start();
    }
    void undo() override {
        // The step is shown before the change is taken back, so that the user sees it happen.
        showEdited();
        editor_.undo(edit_);
    }
    void redo() override {
        // Pushed once the edit is made: the first redo is the edit itself.
        if (pushing_) return;
        showEdited();
        editor_.redo(edit_);
    }
    const Edit& edit() const { return edit_; }
    // The stack tries to merge only commands with equal ids other than -1. Comment and name edits
    // share the 1, so mergeWith() has to tell them apart.
    int id() const override {
        return edit_.change == GameChange::Annotated && (id_ == "C" || id_ == "N") ? 1 : -1;
    }
    // This command is the older one and `other` the one being pushed. An id() of 1 implies exactly
    // one part, so parts.front() exists on both sides. The clock restarts at each merge: keys at
    // 0, 1.5 and 3 seconds make one edit, since no pause exceeds 2 seconds.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const EditCommand*>(other);
        if (next->id_ != id_ || next->edit_.parts.front().node != edit_.parts.front().node ||
            typed_.elapsed() > kBurstMs)
            return false;
        // `before` stays that of the first key. Typing "ab" and then "abc" over "a" leaves one
        // step from "a" to "abc", and a single undo restores "a".
        edit_.parts.front().after = next->edit_.parts.front().after;
        typed_.restart();
        // When the typing ended where it began, the stack removes the obsolete command, leaving no
        // undo step without effect.
        setObsolete(edit_.parts.front().before == edit_.parts.front().after);
        return true;
    }

private:
    // A mark, comment or annotation is undone where it can be seen: its step is shown
    // first. An edit of the record brings its own line and step.
    void showEdited() {
        if (edit_.before.end != GameTree::kNoNode) return;
        for (const EditPart& p : edit_.parts)
            if (p.kind == EditPart::Kind::Properties) {
                // The first part with properties decides the step; a step already on show is not
                // gone to again.
                if (p.node != model_.shownNode()) model_.goToNode(p.node);
                return;
            }
    }

    GameModel& model_;
    GameEditor& editor_;
    Edit edit_;
    // Refers to the history's own flag, so the command sees it change during and after the push.
    bool& pushing_;
    std::string id_;
    QElapsedTimer typed_;  // since the last key of a typing burst
};

}  // namespace

EditHistory::EditHistory(GameModel& model, QWidget* window, QMenuBar* bar, Translatable& texts)
    : QObject(window), model_(model), editor_(model), stack_(new QUndoStack(this)) {
    QMenu* menu = editMenu = bar->addMenu(QString());
    menu->setObjectName(QStringLiteral("editMenu"));
    menu->setFont(bar->font());
    texts.bind([menu](const QString& t) { menu->setTitle(t); },
               QT_TRANSLATE_NOOP("MainWindow", "&Edit"));
    actionUndoEdit = new QAction(window);
    actionUndoEdit->setObjectName(QStringLiteral("actionUndoEdit"));
    actionUndoEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actionRedoEdit = new QAction(window);
    actionRedoEdit->setObjectName(QStringLiteral("actionRedoEdit"));
    actionRedoEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* a : {actionUndoEdit, actionRedoEdit}) {
        window->addAction(a);  // its key works wherever the focus is, as the menus' do
        menu->addAction(a);
    }
    connect(actionUndoEdit, &QAction::triggered, stack_, &QUndoStack::undo);
    connect(actionRedoEdit, &QAction::triggered, stack_, &QUndoStack::redo);
    connect(stack_, &QUndoStack::indexChanged, this, [this] { showTexts(); });
    // The text passed in is ignored; the binding serves to run showTexts() when the language
    // changes.
    texts.bind([this](const QString&) { showTexts(); }, kUndo);
    model_.subscribeEdits([this](const Edit& edit) {
        pushing_ = true;
        // The stack owns the command from here and may delete it during the push, when it merges
        // into the one before. The flag is up only around this call, so later calls of redo() do
        // their work.
        stack_->push(new EditCommand(model_, editor_, edit, pushing_));
        pushing_ = false;
    });
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
    showTexts();
}

EditHistory::~EditHistory() = default;

void EditHistory::showTexts() {
    // Named anew from the edits, so that a language switch names the ones made before it.
    auto nameAt = [this](int i) {
        return i >= 0 && i < stack_->count()
                   ? nameOf(static_cast<const EditCommand*>(stack_->command(i))->edit())
                   : QString();
    };
    // index() counts the commands now in effect. After three edits and one undo it is 2: Undo
    // names command 1 and Redo names command 2.
    const QString undo = stack_->canUndo() ? nameAt(stack_->index() - 1) : QString();
    const QString redo = stack_->canRedo() ? nameAt(stack_->index()) : QString();
    actionUndoEdit->setText(undo.isEmpty() ? tr(kUndoNothing) : tr(kUndo).arg(undo));
    actionRedoEdit->setText(redo.isEmpty() ? tr(kRedoNothing) : tr(kRedo).arg(redo));
    actionUndoEdit->setEnabled(stack_->canUndo());
    actionRedoEdit->setEnabled(stack_->canRedo());
}

void EditHistory::follow(const ModelChange& change) {
    // Another game: the edits were of the one before.
    if (change.replaced()) stack_->clear();
}

QString EditHistory::nameOf(const Edit& edit) {
    switch (edit.change) {
        case GameChange::InfoEdited:
            return tr("Game Info");
        case GameChange::TreeShaped:
            // Moving variations about detaches nothing, so one detached part marks a deletion.
            for (const EditPart& p : edit.parts)
                if (p.kind == EditPart::Kind::Detached) return tr("Delete Variation");
            return tr("Order of Variations");
        default:
            break;
    }
    // The tests below run in order and the first match names the edit: one that changes both C and
    // LB is called "Comment". Properties that no test lists end as "Annotation".
    const std::vector<std::string> ids = changedIds(edit);
    const auto changed = [&](std::initializer_list<const char*> wanted) {
        for (const char* w : wanted)
            if (std::find(ids.begin(), ids.end(), w) != ids.end()) return true;
        return false;
    };
    // An added node counts as set-up whatever properties it carries, so this comes before the
    // tests by property.
    for (const EditPart& p : edit.parts)
        if (p.kind == EditPart::Kind::Added) return tr("Set-up Stones");
    if (changed({"AB", "AW", "AE"})) return tr("Set-up Stones");
    if (changed({"C"})) return tr("Comment");
    if (changed({"N"})) return tr("Step Name");
    if (changed({"TR", "SQ", "CR", "MA"})) return tr("Mark");
    if (changed({"LB"})) return tr("Label");
    if (changed({"AR"})) return tr("Arrow");
    if (changed({"LN"})) return tr("Line");
    if (changed({"DD"})) return tr("Dimmed Points");
    return tr("Annotation");
}
