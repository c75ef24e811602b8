#pragma once

#include <QObject>
#include <QString>

#include "model/GameEdit.h"
#include "model/GameStatus.h"
#include "model/GameModel.h"

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;
class QWidget;
class Translatable;

// The edits of the game, undone and done again: every edit the model hands on (set-up,
// marks, labels, annotations, comments and names of steps, the game info, the tree's
// shape) goes onto a QUndoStack, and Edit > Undo and Redo (Ctrl+Z, Ctrl+Shift+Z) take it
// back through the model. Walking the game is no edit; a new, opened or restored game
// begins with no edits.
class EditHistory : public QObject {
    Q_OBJECT
public:
    // The Edit menu goes last on `bar`; `window` carries its items' keys.
    EditHistory(GameModel& model, QWidget* window, QMenuBar* bar, Translatable& texts);
    ~EditHistory() override;

    QUndoStack* stack() const { return stack_; }
    QMenu* editMenu = nullptr;
    QAction* actionUndoEdit = nullptr;
    QAction* actionRedoEdit = nullptr;

    // What an edit is called in the menu ("Undo Mark").
    static QString nameOf(const Edit& edit);


private:
    void showTexts();

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    GameEditor editor_;
    QUndoStack* stack_;
    bool pushing_ = false;
};
