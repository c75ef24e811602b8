#pragma once

#include <QObject>
#include <optional>

#include "GameStatus.h"
#include "Sgf.h"
#include "SgfGameText.h"
#include "StateFile.h"

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QWidget;
class TForm1;

// The game tree behind the board: it follows the window's moves (a move made at a
// stepped-back position keeps the old continuation as a variation), lists the variations
// at the shown step, shows and edits the shown step's comment and name, and gives the
// window the step's markup to draw. Its pane sits under the message log.
class GameTreePanel : public QObject {
    Q_OBJECT
public:
    explicit GameTreePanel(TForm1& form);

    // The tree of the next game the window opens, read with it from an SGF file.
    void adopt(SgfGame&& game);
    // The comments of the line's steps, for the process file; and the comments a loaded
    // process file gave, put on the steps of the next game opened.
    std::vector<StepComment> commentsByStep() const;
    void adoptComments(std::vector<StepComment> comments);
    // The tree and its line, for the autosave; and back into a restored window (its
    // record, start stones and the comments its process file gave already in place): the
    // saved tree when its line holds the restored record, else the tree the record makes,
    // as a snapshot without a tree gives. The game told as opened after it keeps the tree.
    void capture(StateEntries& state) const;
    void restore(const StateEntries& state);
    // Saves the tree to `path` (the window's names, date and result with it).
    FileResult write(const SgfWriteInfo& info, const std::string& path) const;
    // What write would write.
    std::string text(const SgfWriteInfo& info) const;
    // The tree, or nullptr when the game's record could not be made one.
    const SgfGame* game() const { return valid_ ? &game_ : nullptr; }
    // Sets property `id` of the node of `step` on the line to `value`, or takes it off when
    // `value` is empty; nothing when the step has no node.
    void setStepProperty(std::int32_t step, std::string_view id, const std::string& value);
    // Replays the variation in row `row` of the list; false when it cannot be played.
    bool chooseVariation(int row);

    QWidget* pane = nullptr;            // the comment pane: name and comment
    QLineEdit* NodeName = nullptr;      // N of the shown step
    QPlainTextEdit* Comments = nullptr; // C of the shown step
    QListWidget* Variations = nullptr;  // the moves that follow the shown step, when several
    QAction* Comments1 = nullptr;       // View > Comments

signals:
    // A comment or a name typed into the pane changed the tree.
    void edited();

private:
    void changed(GameChange what);
    void rebuildFromRecord();
    // The comments a process file gave, on the steps of the tree just made.
    void putPendingComments();
    // Comment, name, variations and markup of the shown step.
    void showStep();
    GameTree::Node shownNode() const;
    void commentEdited();
    void nameEdited();
    // The shown step's property `id` (C or N) as typed into the pane.
    void shownPropertyEdited(const char* id, const QString& typed);

    TForm1& form_;
    SgfGame game_;
    bool valid_ = false;
    bool adopted_ = false;
    std::vector<StepComment> pendingComments_;
    std::vector<GameTree::Node> rows_;  // the node of each row of Variations
    // The tree as the last capture wrote it, until the tree changes: a running clock
    // autosaves every second, and a large tree takes long to write out.
    mutable std::optional<SgfGameText> captured_;
};
