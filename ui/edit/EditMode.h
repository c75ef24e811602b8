#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "model/GameEdit.h"
#include "model/GameStatus.h"
#include "model/GameModel.h"
#include "ui/board/BoardWidget.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QMenu;
class QToolButton;
class QWidget;
class StatusHint;
class Translatable;

// Edit mode: Control > Edit Mode (Ctrl+E) shows a row of tools under the log, and a click
// on the board with a tool toggles that tool's stone or mark on the point (an arrow or a
// line runs from the press to the release). While it is on the board makes no moves and
// the hint line says how to leave; leaving goes back to play at the step shown. The
// annotations of the shown step are chosen beside its name, in edit mode or not.
class EditMode : public QObject, public BoardClickTaker {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;       // carries the key
        QMenu* control;        // the menu Edit Mode goes on, last
        QWidget* board;        // the board's paint box, which takes the focus on a click
        QWidget* sidePanel;    // the tools go into its layout, under the log
        QWidget* commentPane;  // the annotations go beside the step's name in it
        QWidget* nameBox;
        QAction* commentsShown;  // View > Comments: the annotations follow it
        StatusHint& hint;
        Translatable& texts;
    };
    EditMode(GameModel& model, Parts parts);

    bool on() const;
    EditTool tool() const { return tool_; }
    void setTool(EditTool tool);

    QAction* actionEditMode = nullptr;
    QWidget* tools = nullptr;
    QComboBox* MoveNote = nullptr;
    QComboBox* PositionNote = nullptr;
    QToolButton* Hotspot = nullptr;
    // Asks for a label's own text (Shift and a click with the Letter or Number tool),
    // given the label there now; a null string is no answer. A dialog unless replaced.
    std::function<QString(const QString& current)> askLabel;

    // While edit mode is on it takes every click: a press toggles the tool's stone or
    // mark, a release ends an arrow or a line.
    bool takeBoardClick(const BoardClick& click) override;

private:
    void turn(bool on);
    // Panel 7 says how to leave edit mode, and why a set-up tool does nothing where it does.
    void showHint();
    // The annotation boxes show the shown node's.
    void showNotes();
    void choose(QComboBox* box, int index);

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    GameEditor editor_;
    Parts parts_;
    QButtonGroup* group_ = nullptr;
    EditTool tool_ = EditTool::Black;
    std::optional<QPoint> pressed_;
    bool showing_ = false;
};
