#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/board/BoardWidget.h"
#include "ui/dialogs/FileDialogs.h"
#include "model/GameDocument.h"
#include "model/GameModel.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"
#include "ui/hint/StatusBar.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"
#include "ui/window/MainWindowForm.h"

class EngineControl;
class GameClock;
class GameReview;
class LibraryControl;
class GameInfoEditor;
class GameTreePanel;
class EditHistory;
class EditMode;
class GameFiles;
class GameFiles;
class GamesInFile;
class DiagramExport;
class LogView;
class FrameFit;
class Navigation;
class OffscreenImage;
class PaintBox;
class Autosave;
class QFrame;
class QLabel;
class QMimeData;
class QStatusBar;
class QTimer;
class Sound;
class RowNumbering;
class BoardLook;
class PlayerSide;

// The main window: the board, the side panel with names, clocks, lists, speed buttons and
// the message log, the menu and the status bar. It is a view of the program's one model
// of the game (`model()`): its commands go to the model, and it shows the model once per
// change. Controls are public (its form's, MainWindowForm, and the parts' below) and carry
// their names as object names.
class MainWindow : public QMainWindow, public MainWindowForm {
    Q_OBJECT
    std::unique_ptr<GameModel> model_;  // first: the views below read it
    std::unique_ptr<GameDocument> document_;  // the game's file, following the model

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- the game, as the model has it
    GameModel& model() { return *model_; }
    const GameModel& model() const { return *model_; }
    // The game as a document: its file, which game of it, changed or not. The title follows it.
    GameDocument& document() { return *document_; }
    const GO& game;
    const GameStatus& gameStatus;
    // The game's info: names, komi, result and the rest. The name boxes are where names
    // are typed; the model follows them, and names it is given go into them.
    const GameInfo& gameInfo;

    // --- controls beyond the form's
    // The board, its picture and its marks; the widgets below are its own.
    BoardWidget* board = nullptr;
    QWidget* boardArea = nullptr;  // the room boardPanel fills before it squares itself
    QFrame* boardPanel = nullptr;
    OffscreenImage* boardImage = nullptr;
    PaintBox* boardBox = nullptr;
    // The status bar, its panels and its hint line, which it alone writes.
    StatusBar* status = nullptr;
    QStatusBar* statusLine = nullptr;
    QLabel* statusPanels[8] = {};
    QTimer* clockTimer = nullptr;  // the clock's timer, which the clock owns
    // The board's sounds and the clock's limits, pause and real time; children of the window.
    Sound* sound = nullptr;
    GameClock* gameClock = nullptr;
    // --- walking through the game, the log as its index, the rows' numbering
    Navigation* navigation = nullptr;
    LogView* logView = nullptr;
    RowNumbering* rowNumbering = nullptr;
    // The board's theme and the count's territory marks (View > Board, Territory Marks).
    BoardLook* boardLook = nullptr;
    // The mark of the running clock and the fitted name boxes.
    PlayerSide* playerSide = nullptr;

    // The file commands: open, save, the document's file, a file's games, dropped files.
    GameFiles* files = nullptr;

    // The game tree's pane under the log: variations, comments and step names.
    GameTreePanel* gameTree = nullptr;
    EditHistory* editHistory = nullptr;  // Edit > Undo and Redo of edits
    EditMode* editMode = nullptr;        // Control > Edit Mode, its tools, the annotations
    // The other games of a file of several, and switching between them.
    GamesInFile* gamesInFile = nullptr;
    DiagramExport* diagramExport = nullptr;  // Game > Export Diagram... and Print...
    // The Go engine's commands and the computer player.
    EngineControl* engineControl = nullptr;
    // Control > Review Game..., the score graph and the estimated territory.
    GameReview* gameReview = nullptr;
    // Game > Library... and View > Library Moves.
    LibraryControl* library = nullptr;
    // The status bar's hint line, panel 7, and its only writer.
    StatusHint& hint() { return *hint_; }

    // Replaces the dialog Game Info asks through; nullptr puts back the real one. The
    // window does not own `editor`.
    void setGameInfoEditor(GameInfoEditor* editor);
    // The help file beside the executable.
    static QString helpFilePath();

    // --- files, as GameFiles carries them out
    // Save: an SGF document written back in place, any other game as a process file.
    void onSave();
    // Save as a process file, through its dialog.
    void onSaveAsProcess();
    void onLoad();
    void onSaveText();
    void onSaveSgf();
    void onOpenSgf();
    void onSavePicture();
    // Opens the game file `path` and shows it (GameFiles::openGameFile).
    bool openGameFile(const QString& path);
    // The window's game as its SGF file would hold it, and what goes with it there.
    std::string sgfTextOfGame() const;
    SgfWriteInfo sgfWriteInfo() const;
    FileDialogs& fileDialogs();
    // Game > Games in This File...: another game of the file opened last.
    void switchGameInFile();
    // The document's file changed on disk since it was opened or saved: the user says what
    // to do (read it again, save elsewhere, or write over it). True when a save over the
    // file may go ahead. `saving` is true before a save over it, false on activation.
    bool settleFileChangedOnDisk(bool saving);
    // A game taken back from its autosave was game `index` of the file at `path`: the
    // file's other games are read again, so that Save as SGF writes them all.
    void keepGamesOfFile(const QString& path, int index);
    // Says `text` once: a line in the log and the hint line until the game changes.
    void showNote(const QString& text);
    // Opens the first of the files named on the command line (a path or a file: URL);
    // none leaves the window as it started. False when a named file was refused.
    bool openFromCommandLine(const QStringList& files);
    // The game file a drag carries: the first local file named as a game file, or empty.
    static QString gameFileIn(const QMimeData* mime);
    // The board as drawn on screen, at twice boardPanel's size in pixels.
    QImage boardPicture();
    // Replaces the dialogs the file commands ask through; nullptr puts back the desktop's.
    // The window does not own `dialogs`.
    void setFileDialogs(FileDialogs* dialogs);

    // The message log's lines, oldest first.
    QStringList logLines() const;
    // AutosaveScheduler, recovery, Recent Games and the question before closing.
    Autosave& autosave() { return *autosave_; }
    const Autosave& autosave() const { return *autosave_; }
    // The window's texts that follow the language; the window's helpers add theirs, marked
    // in the context "MainWindow".
    Translatable& texts() { return texts_; }

signals:
    // Before New, Load or Open replace the game (the replacement may still be refused).
    void aboutToReplaceGame();
    // A file was saved or opened under `path`.
    void fileUsed(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new language: every text of the window's own is translated again.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    // The commands of the menus and speed buttons; tests trigger their actions.
    void onNew();
    void onPass();
    // End: PLAY to PAUSE to KILL to FILL, then the count by the game's rules and STOP.
    void onEnd();
    void onStepBack();
    void onStepForward();
    void onGameInfo();
    // The player to move resigns; nothing in status Stop.
    void onResign();
    void onSemitransparent();
    void onNumbers();
    void onHelpContents();
    void onAbout();
    // A click on the board that edit mode and the computer left to play.
    void onPointClicked(QPoint point, Qt::MouseButton button);

private:
    void layOutWindow();
    // The window's smallest size in the language shown: the side panel's controls whole,
    // the status bar's captions and values whole (the hint line may be elided), and a
    // 19-line board of readable cells.
    void holdMinimumSize();
    void createControls();
    void createStatusBar();
    // The form's commands to the window's handlers.
    void connectCommands();
    // The file commands' menu items and speed buttons.
    void connectFileCommands();
    // The game clock and the sounds, following the game's changes.
    void connectClockAndSound();
    // The title bar: the document's file, marked while some game of it has changes it lacks.
    void showDocumentTitle();
    void connectInfoCommands();
    // Shows the parts of the game `change` changed: the board, the status bar, the boxes
    // and lists.
    void modelChanged(const ModelChange& change);

    Translatable texts_{"MainWindow"};
    StatusHint* hint_ = nullptr;
    bool ownGame_ = true;  // begun here by New or at start, not opened from a file
    FrameFit* frameFit_ = nullptr;  // the initial outer bounds, once framed
    std::unique_ptr<GameInfoEditor> ownInfoEditor_;
    GameInfoEditor* infoEditor_ = nullptr;
    std::unique_ptr<Autosave> autosave_;
};
