#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ui/board/Canvas.h"
#include "ui/dialogs/FileDialogs.h"
#include "game/Game.h"
#include "files/GameInfo.h"
#include "model/GameDocument.h"
#include "model/GameModel.h"
#include "model/GameStatus.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"
#include "files/SgfMarkup.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

class EngineControl;
class GameClock;
class GameReview;
class LibraryControl;
class GameHints;
class GameInfoEditor;
class GameTreePanel;
class EditHistory;
class EditMode;
class GameFiles;
class GamesInFile;
class DiagramExport;
class LogView;
class FrameFit;
class Navigation;
class OffscreenImage;
class PaintBox;
class Autosave;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMimeData;
class QPainter;
class QTableView;
class QSplitter;
class QStatusBar;
class QTimer;
class Sound;
class QToolButton;
class RowNumbering;
class BoardLook;
class PlayerSide;

// The status word shown for `status`: "PLAY", "PAUSE", "KILL", "FILL", "STOP".
QString statusWord(GameStatus status);

// The main window: the board, the side panel with names, clocks, lists, speed buttons and
// the message log, the menu and the status bar. It is a view of the program's one model
// of the game (`model()`): its commands go to the model, and it shows the model once per
// change. Controls are public and carry their names as object names.
class MainWindow : public QMainWindow {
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

    // --- the view's state
    int cellSize = 0;
    int starRadius = 0;

    // --- controls
    QWidget* boardArea = nullptr;  // the room boardPanel fills before it squares itself
    QFrame* boardPanel = nullptr;
    OffscreenImage* boardImage = nullptr;
    PaintBox* boardBox = nullptr;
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
    QStatusBar* statusLine = nullptr;
    QLabel* statusPanels[8] = {};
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
    // A point the board marks until the next change of the game (an engine's hint); -1, -1
    // for none.
    QPoint boardHint{-1, -1};
    // The territory of the count shown, as the board marks it; none once the game moves on.
    std::optional<StoneBoard> countTerritory;
    void showBoardHint(QPoint point);
    // The Go engine's commands and the computer player.
    EngineControl* engineControl = nullptr;
    // Control > Review Game..., the score graph and the estimated territory.
    GameReview* gameReview = nullptr;
    // Game > Library... and View > Library Moves.
    LibraryControl* library = nullptr;
    // The status bar's hint line, panel 7, and its only writer.
    StatusHint& hint() { return *hint_; }

    // --- board view
    // Draws the whole board into the off-screen picture and asks the paint box to show it.
    void RedrawBoard();
    // Draws the board of `game` as it stands into `target`, whose logical size (pixels
    // divided by its device pixel ratio) should be boardPanel's size: a picture export draws
    // the same board at twice the size by giving an image with ratio 2.
    void renderBoard(QImage& target);
    // cellSize from boardPanel's width, boardPanel narrowed to a whole number of cells, starRadius.
    void applyGeometryRule();
    // boardPanel fills boardArea, as a client-aligned panel does; its resize squares it.
    void fillBoardRoom();
    // (X, Y) in paint-box pixels to a point; false when off the board.
    bool mapPoint(int X, int Y, int& x, int& y) const;
    void onBoardPanelResize();
    void onWindowResize();
    void paintBoard(QPainter& painter);
    void onBoardMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);

    // --- play control
    // The board's geometry for the game's size, the status bar.
    void ResetView();
    // Panels 1, 3 and 5: step, player to move, status word.
    void UpdateStatusBar();
    void onNew();
    void onPass();
    void onEnd();
    // End in status Fill: counts by the game's rules (area for Chinese, territory and
    // prisoners for Japanese and Korean), logs the result block and tells the result.
    void onStepBack();
    void onStepForward();
    void onBoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

    // --- game info and result
    void onGameInfo();
    // The player to move resigns: a log line, play ends, the clock stops, status Stop and
    // the other player's win. Nothing in status Stop.
    void onResign();
    // Replaces the dialog Game Info asks through; nullptr puts back the real one. The
    // window does not own `editor`.
    void setGameInfoEditor(GameInfoEditor* editor);
    // The komi a new game starts with, as the settings remember it (0 when never set): the
    // last komi set in Game Info for a game begun here, not for one opened from a file.
    static Komi newGameKomi();
    // The rules a new game is counted by, as last chosen in Game Info (empty: Chinese).
    static std::string newGameRules();

    // --- frame
    void layOutWindow();
    // The window's smallest size in the language shown: the side panel's controls whole,
    // the status bar's captions and values whole (the hint line may be elided), and a
    // 19-line board of readable cells.
    void holdMinimumSize();
    // The hint line no wider at the least than the status bar leaves it, down to a few words.
    void fitHintPanel();
    void onClockTick();
    // The label of the player to move shows that player's clock as h:mm:ss with two digits
    // at least for hours (the clock's own).
    void UpdateClockLabel();
    void onSemitransparent();
    void onNumbers();
    void onHelpContents();
    void onAbout();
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
    // The canvas that draws the on-screen board (tests record its calls).
    Canvas& boardCanvas() { return canvas_; }
    // AutosaveScheduler, recovery, Recent Games and the question before closing.
    Autosave& autosave() { return *autosave_; }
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

private:
    void createControls();
    void createSidePanel();
    void createStatusBar();
    void createActions();
    void createMenus();
    // The file commands' menu items and speed buttons.
    void connectFileCommands();
    // The game clock and the sounds, following the game's changes.
    void connectClockAndSound();
    // Captions and hints are English sources marked with QT_TR_NOOP; they follow the
    // language.
    QAction* makeAction(const char* name, const char* caption, const QKeySequence& shortcut,
                        void (MainWindow::*handler)());
    QToolButton* makeSpeedButton(const char* name, const char* caption, const char* hint,
                                 int left, int top, int width, int height,
                                 void (MainWindow::*handler)());
    QString playerName(Stone player) const;
    // The title bar: the document's file, marked while some game of it has changes it lacks.
    void showDocumentTitle();
    void connectInfoCommands();
    // Shows the parts of the game `change` changed: the board, the status bar, the boxes
    // and lists.
    void modelChanged(const ModelChange& change);
    bool pictureMatchesPanel() const;
    // Draws the board into boardImage at the paint box's pixel ratio.
    void drawPicture();

    Translatable texts_{"MainWindow"};
    StatusHint* hint_ = nullptr;
    std::unique_ptr<GameHints> gameHints_;
    bool ownGame_ = true;  // begun here by New or at start, not opened from a file
    Canvas canvas_;
    bool pictureStale_ = true;  // the record changed without a redraw (a pass)
    FrameFit* frameFit_ = nullptr;  // the initial outer bounds, once framed
    int resizeDepth_ = 0;
    std::unique_ptr<GameInfoEditor> ownInfoEditor_;
    GameInfoEditor* infoEditor_ = nullptr;
    std::unique_ptr<Autosave> autosave_;
};
