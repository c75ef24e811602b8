#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameStatus.h"
#include "files/Sgf.h"
#include "model/GameModel.h"

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QMenu;
class QWidget;
class Translatable;

// The game tree's pane under the message log: it lists the variations at the shown step,
// and shows and edits the shown step's comment and name. The tree itself is the model's:
// it follows the moves there, and a choice or an edit here goes to the model as a command.
class GameTreePanel : public QObject {
    Q_OBJECT
public:
    // The pane goes under the log in `sidePanel`, its item on the View menu `view`;
    // `board` has the keys after a choice or Escape; `say` tells what a variation's
    // choice found odd or could not play.
    GameTreePanel(GameModel& model, QWidget* sidePanel, QMenu* view, QWidget* board,
                  Translatable& texts, std::function<void(const QString&)> say);

    // The comments of the line's steps, for the process file.
    std::vector<StepComment> commentsByStep() const;
    // The tree, or nullptr when the game's record could not be made one.
    const SgfGame* game() const;
    // Sets property `id` of the node of `step` on the line to `value`, or takes it off when
    // `value` is empty; nothing when the step has no node.
    void setStepProperty(std::int32_t step, std::string_view id, const std::string& value);
    // Plays the variation in row `row` of the list; false when it cannot be played. The
    // board has the keys afterwards.
    bool chooseVariation(int row);
    // The node of row `row` of Variations, or kNoNode.
    GameTree::Node nodeOfRow(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < rows_.size()
                   ? rows_[static_cast<std::size_t>(row)]
                   : GameTree::kNoNode;
    }

    QWidget* pane = nullptr;            // the comment pane: name and comment
    QLineEdit* NodeName = nullptr;      // N of the shown step
    QPlainTextEdit* Comments = nullptr; // C of the shown step
    QListWidget* Variations = nullptr;  // the moves that follow the shown step, when several
    QAction* actionComments = nullptr;       // View > Comments


protected:
    // Escape leaves the comment and name boxes for the board.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Comment, name and variations of the shown step.
    void showStep();

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    QWidget* board_;
    std::function<void(const QString&)> say_;
    std::vector<GameTree::Node> rows_;  // the node of each row of Variations
    bool showing_ = false;              // the pane is being filled, not typed into
};
