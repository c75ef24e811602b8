#include "ui/window/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/board/BoardLook.h"
#include "ui/board/BoardView.h"
#include "ui/computer/EngineControl.h"
#include "ui/diagram/DiagramExport.h"
#include "ui/window/FrameFit.h"
#include "ui/window/Fonts.h"
#include "ui/clock/GameClock.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/dialogs/NewGameDefaults.h"
#include "ui/analysis/GameReview.h"
#include "ui/files/GameFiles.h"
#include "ui/library/LibraryControl.h"
#include "library/GameLibrary.h"
#include "ui/review/GameTreePanel.h"
#include "ui/dialogs/GamesInFile.h"
#include "ui/review/GameTreeView.h"
#include "ui/edit/EditHistory.h"
#include "ui/edit/EditMode.h"
#include "ui/dialogs/FileChoices.h"
#include "ui/help/HelpWindow.h"
#include "ui/language/Language.h"
#include "ui/window/LanguageDefaults.h"
#include "ui/review/LogView.h"
#include "ui/window/MenuMnemonics.h"
#include "ui/review/Navigation.h"
#include "ui/board/PaintBox.h"
#include "ui/window/PlayerSide.h"
#include "ui/board/RowNumbering.h"
#include "ui/session/Autosave.h"
#include "ui/sound/Sound.h"
#include "ui/window/AboutDialog.h"
#include "ui/window/WindowSnapshot.h"

namespace {

constexpr int kFormLeft = 204, kFormTop = 114, kFormWidth = 727, kFormHeight = 548;
constexpr int kSidePanelWidth = 233;
// The smallest cell the window keeps room for: a 19-line board's stones and labels read.
constexpr int kSmallestCell = 16;
// The lines of the log shown when the window is at its smallest.
constexpr int kSmallestLogLines = 3;
const QString kHelpFileName = QStringLiteral("PebblerHelp.chm");

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      model_(std::make_unique<GameModel>()),
      document_(std::make_unique<GameDocument>(*model_)),
      game(model_->record()),
      gameStatus(model_->status()),
      gameInfo(model_->info()) {
    createControls();
    setUpActions(this, texts_);
    setUpMenus(this, texts_);
    connectCommands();
    new MenuMnemonics(mainMenu, this);  // follows the menus the helpers below add
    connectInfoCommands();
    connectFileCommands();
    // The window shows each change before the parts made below hear of it.
    model_->subscribe([this](const ModelChange& change) { modelChanged(change); });
    diagramExport = new DiagramExport({this, gameMenu, *model_, [this]() -> FileDialogs& { return fileDialogs(); }, texts_});
    rowNumbering = new RowNumbering(this, viewMenu, texts_, [this] { board->redraw(); });
    boardLook = new BoardLook(this, viewMenu, texts_, [this] { board->redraw(); });
    board->drawWith(*rowNumbering, *boardLook);
    board->setNumbers([this] { return actionNumbers->isChecked(); });
    navigation = new Navigation(*model_, this, controlMenu, boardBox, texts_);
    logView = new LogView(*model_, logEdit, boardBox, *rowNumbering,
                          [this](std::int32_t step) { navigation->goToStep(step); });
    autosave_ = std::make_unique<Autosave>(
        *model_, Autosave::Parts{this, *document_, gameMenu, actionSave, *hint_, texts_,
                                [this](const QString& path) { return openGameFile(path); },
                                [this] {
                                    return gamesInFile->several() ? int(gamesInFile->index()) : -1;
                                }});
    connect(autosave_.get(), &Autosave::restoredGameOfFile, this, &MainWindow::keepGamesOfFile);
    connect(this, &MainWindow::aboutToReplaceGame, autosave_.get(), &Autosave::aboutToReplace);
    connect(this, &MainWindow::fileUsed, autosave_.get(), &Autosave::fileUsed);
    layOutWindow();
    engineControl = new EngineControl(
        *model_, {this, controlMenu, actionEnd, boardBox, *hint_, *rowNumbering, texts_,
                  [this](const QPoint& p) { board->showHint(p); }});
    gameTree = new GameTreePanel(*model_, sidePanel, viewMenu, boardBox, texts_,
                                 [this](const QString& text) { showNote(text); });
    auto* treeView = new GameTreeView(*model_, sidePanel, viewMenu, boardBox, texts_);
    treeView->offerMenuOn(gameTree->Variations, [this](int row) { return gameTree->nodeOfRow(row); });
    editHistory = new EditHistory(*model_, this, mainMenu, texts_);
    connectClockAndSound();
    playerSide = new PlayerSide(*this);
    playerSide->applyTheme(boardLook->theme());
    connect(boardLook, &BoardLook::themeChanged, playerSide, &PlayerSide::applyTheme);
    autosave_->keepChoicesOf(sizeCombo, handicapCombo, viewMenu);
    gameReview = new GameReview(
        *model_, {this, controlMenu, viewMenu, sidePanel, texts_,
                  [this](std::int32_t step) { navigation->goToStep(step); },
                  [this](std::vector<std::int32_t> steps) { logView->setMarkedSteps(std::move(steps)); },
                  [this] { board->redraw(); }, hint_});
    board->setEstimatedTerritory([this] { return gameReview->shownTerritory(); });
    // Last on the Control menu, after the items the parts above appended.
    editMode = new EditMode(*model_, {this, controlMenu, boardBox, sidePanel, gameTree->pane,
                                      gameTree->NodeName, gameTree->actionComments, *hint_, texts_});
    // Edit mode takes every click while it is on; then the computer, which takes none for
    // the side it plays; what is left plays.
    board->setClickTakers({editMode, engineControl});
    library = new LibraryControl(
        // Recent Games and Quit stay last on the Game menu.
        *model_, {this, gameMenu, autosave_->recentGamesMenu->menuAction(), viewMenu, boardBox, texts_,
                  [this](int X, int Y, int& x, int& y) { return MapPoint(boardPanel->width(), game.size, X, Y, x, y); },
                  [this] { board->redraw(); },
                  [this](const QString& path, int index) { return files->openGameFileAt(path, index); }},
        QString::fromStdString(DefaultLibraryFolder()));
    // Only on the screen: a picture saved is of the game, not of a search.
    board->setScreenMarks([this](BoardPainter& painter) { library->drawOn(painter); });
    new LanguageDefaults(*this);
    // The game the window opens with, as New makes it.
    const NewGameChoice first = NewGameDefaults::choice();
    model_->newGame(first.size, first.handicap, first.komi, first.date, first.rules);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building the window

void MainWindow::createControls() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Pebbler"));
    setFont(sansFont(11));
    move(kFormLeft, kFormTop);
    resize(kFormWidth, kFormHeight);
    frameFit_ = new FrameFit(*this, QSize(kFormWidth, kFormHeight));

    board = new BoardWidget(*model_, this);
    boardArea = board->area;
    boardPanel = board->panel;
    boardImage = board->image;
    boardBox = board->box;
    boardBox->setFont(courierFont(13));
    connect(board, &BoardWidget::pointClicked, this, &MainWindow::onPointClicked);
    connect(board, &BoardWidget::pointHovered, this, [this](QPoint p) {
        status->showPoint(rowNumbering->pointName(p.x(), p.y(), game.size));
    });
    connect(board, &BoardWidget::mouseLeft, this, [this] { status->showPoint(QString()); });

    setUpSidePanel(this, texts_);
    for (QLineEdit* edit : {blackNameEdit, whiteNameEdit}) {
        edit->installEventFilter(this);  // Escape leaves it for the board
        // Enter ends the name: the review keys go back to the board without a click on
        // it, which would play.
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { boardBox->setFocus(Qt::OtherFocusReason); });
    }
    createStatusBar();
    for (QWidget* pane : std::initializer_list<QWidget*>{playerBoxes, controlPanel, sidePanel, blackBox,
                                                        whiteBox, statusLine})
        pane->installEventFilter(this);
}

void MainWindow::connectCommands() {
    for (auto [item, handler] :
         {std::pair{actionNew, &MainWindow::onNew}, std::pair{actionPass, &MainWindow::onPass},
          std::pair{actionStepBack, &MainWindow::onStepBack},
          std::pair{actionStepForward, &MainWindow::onStepForward},
          std::pair{actionEnd, &MainWindow::onEnd},
          std::pair{actionHelpContents, &MainWindow::onHelpContents},
          std::pair{actionAbout, &MainWindow::onAbout}})
        connect(item, &QAction::triggered, this, handler);
    // Each play speed button does what its menu item does.
    for (auto [button, item] : {std::pair{newButton, actionNew}, std::pair{passButton, actionPass},
                                std::pair{stepBackButton, actionStepBack},
                                std::pair{stepForwardButton, actionStepForward},
                                std::pair{endButton, actionEnd}})
        connect(button, &QToolButton::clicked, item, &QAction::trigger);
    // The check items' handlers set the check mark themselves, so the mark Qt toggles on
    // triggering is put back first.
    for (auto [item, handler] : {std::pair{actionSemitransparent, &MainWindow::onSemitransparent},
                                 std::pair{actionNumbers, &MainWindow::onNumbers}}) {
        // Bindings named in the capture list, as clang 14 takes them.
        connect(item, &QAction::triggered, this,
                [this, item = item, handler = handler](bool checked) {
                    item->setChecked(!checked);
                    (this->*handler)();
                });
    }
}

void MainWindow::createStatusBar() {
    status = new StatusBar(*model_, this, texts_);
    statusLine = status->bar;
    for (int i = 0; i < StatusBar::kPanels; ++i) statusPanels[i] = status->panels[i];
    hint_ = &status->hint();
}

void MainWindow::connectClockAndSound() {
    sound = new Sound(this);
    gameClock = new GameClock(
        *model_, {this, blackClockLabel, whiteClockLabel, actionTimeControl, actionPauseClock}, *sound);
    clockTimer = gameClock->timer();
    model_->subscribe([this](const ModelChange& change) {
        if (change.has(GamePart::Played) && change.has(GamePart::Board)) sound->stonePlayed(game);
    });
    connect(navigation, &Navigation::steppedForwardOne, sound,
            [this] { sound->steppedForward(game); });
    actionSound->setCheckable(true);
    actionSound->setChecked(sound->enabled());
    connect(actionSound, &QAction::toggled, sound, &Sound::setEnabled);
}

void MainWindow::layOutWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(1, 1, 1, 1);  // the form's border width
    row->setSpacing(0);
    row->addWidget(sideSplitter);
    setCentralWidget(client);

    // 1-2: the side panel on the right, the splitter directly left of it; neither pane may
    // shrink below a quarter of the client width.
    const int minPane = width() / 4;
    sidePanel->setMinimumWidth(minPane);
    boardArea->setMinimumWidth(minPane);
    // 3: the board takes the rest.
    sideSplitter->addWidget(boardArea);
    sideSplitter->addWidget(sidePanel);
    sideSplitter->setStretchFactor(0, 1);
    sideSplitter->setStretchFactor(1, 0);
    sideSplitter->setSizes({width() - kSidePanelWidth - sideSplitter->handleWidth(), kSidePanelWidth});
    // 4-5: the control area on top of the side panel, the log below it.
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(controlPanel);
    side->addWidget(logEdit, 1);
    // 6-7: picture and paint box fill the board panel (the board keeps them so).
    boardBox->setGeometry(boardPanel->rect());
    // 8.
    board->fitToRoom();
    status->refresh();
    holdMinimumSize();
}

void MainWindow::holdMinimumSize() {
    sidePanel->setMinimumWidth(std::max(kFormWidth / 4, sidePanelLeastWidth()));
    // A 19-line board of readable cells, square.
    const int boardSide = board->keepRoomFor(kBoardLines, kSmallestCell, kFormWidth / 4);
    const int status = this->status->fitCaptions();
    const int log = kSmallestLogLines * logEdit->fontMetrics().lineSpacing() + 2 * logEdit->frameWidth() + 8;
    const int width =
        std::max(boardArea->minimumWidth() + sideSplitter->handleWidth() + sidePanel->minimumWidth(), status) + 2;
    const int height = std::max(boardSide, controlPanel->minimumHeight() + log) + 2;
    const int menu = std::max(menuBar()->heightForWidth(width), menuBar()->sizeHint().height());
    setMinimumSize(width, height + statusLine->minimumHeight() + menu);
    this->status->fitHintLine(this->width());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Keys reach the board from the start; a name box takes the focus only when asked.
    if (!frameFit_->fitted()) boardBox->setFocus(Qt::OtherFocusReason);
    // The initial bounds are the outer ones.
    frameFit_->fit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click on a pane that is no text box gives the review keys back to the board.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == playerBoxes || watched == controlPanel ||
         watched == sidePanel || watched == blackBox || watched == whiteBox || watched == statusLine))
        boardBox->setFocus(Qt::MouseFocusReason);
    // Escape leaves a name box for the board.
    if (event->type() == QEvent::KeyPress && (watched == blackNameEdit || watched == whiteNameEdit) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        boardBox->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Asked once the activation is over, so that the question does not hold it up.
        QTimer::singleShot(0, this, [this] { settleFileChangedOnDisk(false); });
        return;
    }
    if (event->type() != QEvent::LanguageChange) return;
    texts_.retranslate();
    status->retranslate();
    logView->rewrite();
    holdMinimumSize();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    board->panelResized();
    status->fitHintLine(width());
}

QStringList MainWindow::logLines() const { return logView->lines(); }

// ---------------------------------------------------------------- play control

void MainWindow::showNote(const QString& text) {
    model_->addNote(text.toStdString());
    hint_->show(StatusHint::Source::SessionNote, [text] { return text; });
}

void MainWindow::modelChanged(const ModelChange& change) {
    using P = GamePart;
    const bool replaced = change.replaced();
    if (change.has(P::Names)) {
        // Names go into one-line boxes, shown from their start.
        for (auto [box, side] : {std::pair{blackNameEdit, Black}, std::pair{whiteNameEdit, White}}) {
            const QString text = QString::fromStdString(model_->shownName(side));
            if (box->text() != text) {
                box->setText(text);
                box->setCursorPosition(0);
            }
        }
    }
    if (change.has(P::Opened)) showGameInLists(sizeCombo, handicapCombo, game.size);
    if (replaced) ownGame_ = change.has(P::Begun);
    // A game taken back comes with the window's choices it was kept with.
    if (change.has(P::Restored)) ShowWindowChoices(*this, autosave_->choices());
    if (change.has(P::Status)) actionResign->setEnabled(gameStatus != Stop);
}

void MainWindow::onNew() {
    emit aboutToReplaceGame();
    const QString sizeText = sizeCombo->currentText();
    const QString handicapText = handicapCombo->currentText();
    NewGameChoice c = NewGameDefaults::choice();
    if (!sizeText.isEmpty() && !handicapText.isEmpty()) {
        c.handicap = numberInList(handicapText);
        c.size = numberInList(sizeText);
    }
    model_->newGame(c.size, c.handicap, c.komi, c.date, c.rules);
}

void MainWindow::onPointClicked(QPoint point, Qt::MouseButton button) {
    // Filling takes the left button for Black and the right for White, no other.
    if (gameStatus == Fill && button != Qt::LeftButton && button != Qt::RightButton) return;
    model_->clickPoint(point.x(), point.y(), button == Qt::RightButton);
}

// In edit mode the model makes no moves: the play keys do nothing.
void MainWindow::onPass() { model_->pass(); }

void MainWindow::onEnd() { model_->end(); }

void MainWindow::onStepBack() { model_->takeBack(); }

void MainWindow::onStepForward() { model_->stepBy(1); }

// ---------------------------------------------------------------- frame

void MainWindow::onSemitransparent() {
    if (!actionSemitransparent->isChecked()) {
        setWindowOpacity(100 / 255.0);
        actionSemitransparent->setChecked(true);
    } else {
        setWindowOpacity(1.0);
        actionSemitransparent->setChecked(false);
    }
}

void MainWindow::onNumbers() {
    actionNumbers->setChecked(!actionNumbers->isChecked());
    board->redraw();
}

QString MainWindow::helpFilePath() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + kHelpFileName;
}

void MainWindow::onHelpContents() {
    showHelp(this, helpFileOf(helpFilePath(), Language::current()), helpPagesBeside(helpFilePath()));
}

void MainWindow::onAbout() {
    AboutDialog dialog(this);
    dialog.move(pos() + QPoint(100, 100));
    dialog.exec();
}
