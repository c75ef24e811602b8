#pragma once

#include <QKeySequence>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QTableView;
class QSplitter;
class QToolButton;
class QWidget;
class Translatable;

// The main window's form: the side panel's controls, the actions and the menus, made and
// placed as the design has them, each named as it is called, their texts in the context
// "MainWindow". It only makes them; the window wires them to its commands. As with the
// forms Qt Designer makes, the window derives from it, so the controls are the window's.
struct MainWindowForm {
    QSplitter* sideSplitter = nullptr;
    QFrame* sidePanel = nullptr;
    QFrame* controlPanel = nullptr;
    QFrame* playerBoxes = nullptr;
    QGroupBox* blackBox = nullptr;
    QGroupBox* whiteBox = nullptr;
    QLineEdit* blackNameEdit = nullptr;
    QLineEdit* whiteNameEdit = nullptr;
    QLabel* blackClockLabel = nullptr;
    QLabel* whiteClockLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QComboBox* sizeCombo = nullptr;
    QLabel* handicapLabel = nullptr;
    QComboBox* handicapCombo = nullptr;
    QToolButton* passButton = nullptr;
    QToolButton* newButton = nullptr;
    QToolButton* loadButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* stepBackButton = nullptr;
    QToolButton* stepForwardButton = nullptr;
    QToolButton* endButton = nullptr;
    QToolButton* saveTextButton = nullptr;
    QTableView* logEdit = nullptr;

    QMenuBar* mainMenu = nullptr;
    QMenu* gameMenu = nullptr;
    QAction* actionNew = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionLoad = nullptr;
    QAction* actionSaveText = nullptr;
    QAction* actionSaveSgf = nullptr;
    QAction* actionOpenSgf = nullptr;
    QAction* actionSavePicture = nullptr;
    QAction* actionTimeControl = nullptr;
    QAction* actionGameInfo = nullptr;
    QMenu* controlMenu = nullptr;
    QAction* actionPass = nullptr;
    QAction* actionStepBack = nullptr;
    QAction* actionStepForward = nullptr;
    QAction* actionEnd = nullptr;
    QAction* actionPauseClock = nullptr;
    QAction* actionResign = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* actionSemitransparent = nullptr;
    QAction* actionNumbers = nullptr;
    QAction* actionSound = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* actionHelpContents = nullptr;
    QAction* actionAbout = nullptr;

protected:
    // The splitter and the side panel in `window`, the players' boxes, the lists, the
    // speed buttons and the log in it.
    void setUpSidePanel(QWidget* window, Translatable& texts);
    // The menus' actions, each also the window's, so that its key works wherever the
    // focus is; View's options are check items, unchecked.
    void setUpActions(QWidget* window, Translatable& texts);
    // The menu bar with Game, Control, View (with the languages) and Help.
    void setUpMenus(QMainWindow* window, Translatable& texts);
    // The side panel's least width: its controls stand where the form put them, none cut.
    int sidePanelLeastWidth() const;
    // An action named `name` with the caption `caption` (an English source in the
    // context "MainWindow") and `shortcut`, carried by `window`.
    static QAction* makeAction(QWidget* window, Translatable& texts, const char* name,
                               const char* caption, const QKeySequence& shortcut);
};
