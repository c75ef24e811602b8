#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "ui/board/BoardLook.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardWidget.h"
#include "ui/computer/EngineControl.h"
#include "ui/window/FrameFit.h"
#include "ui/window/Fonts.h"
#include "ui/clock/GameClock.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/dialogs/NewGameDefaults.h"
#include "ui/analysis/GameReview.h"
#include "ui/review/GameTreePanel.h"
#include "ui/hint/StatusBar.h"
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
constexpr int kControlAreaHeight = 173;
constexpr int kPlayerBoxesHeight = 77;
const QString kNoTime = QStringLiteral("00:00:00");
const QString kHelpFileName = QStringLiteral("PebblerHelp.chm");

void setBackground(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      model_(std::make_unique<GameModel>()),
      game(model_->record()),
      gameStatus(model_->status()),
      gameInfo(model_->info()) {
    ownDialogs_ = std::make_unique<QtFileDialogs>();
    dialogs_ = ownDialogs_.get();
    createControls();
    createActions();
    createMenus();
    new MenuMnemonics(mainMenu, this);  // follows the menus the helpers below add
    connectFileCommands();
    connectInfoCommands();
    // The window shows each change before the parts made below hear of it.
    model_->subscribe([this](const ModelChange& change) { modelChanged(change); });
    gamesInFile = new GamesInFile(this, gameMenu, texts_);
    connect(gamesInFile, &GamesInFile::switchWanted, this, &MainWindow::switchGameInFile);
    connect(this, &MainWindow::aboutToReplaceGame, gamesInFile, &GamesInFile::aboutToReplace);
    model_->subscribe([this](const ModelChange& change) {
        if (change.any(GamePart::Begun | GamePart::Opened)) gamesInFile->gameBegun();
    });
    rowNumbering = new RowNumbering(this, viewMenu, texts_, [this] { board->redraw(); });
    boardLook = new BoardLook(this, viewMenu, texts_, [this] { board->redraw(); });
    board->drawWith(*rowNumbering, *boardLook);
    board->setNumbers([this] { return actionNumbers->isChecked(); });
    navigation = new Navigation(*model_, this, controlMenu, boardBox, texts_);
    logView = new LogView(*model_, logEdit, boardBox, *rowNumbering,
                          [this](std::int32_t step) { navigation->goToStep(step); });
    autosave_ = std::make_unique<Autosave>(
        *model_, Autosave::Parts{this, gameMenu, actionSave, *hint_, texts_,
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
    // The new-game lists and the view options are kept beside the game.
    connect(sizeCombo, &QComboBox::currentIndexChanged, autosave_.get(), &Autosave::setSizeChoice);
    connect(handicapCombo, &QComboBox::currentIndexChanged, autosave_.get(),
            &Autosave::setHandicapChoice);
    for (QAction* a : viewMenu->actions()) {
        if (!a->isCheckable() || a->objectName().isEmpty()) continue;
        autosave_->setViewOption(a->objectName().toStdString(), a->isChecked());
        connect(a, &QAction::toggled, this, [this, a](bool on) {
            autosave_->setViewOption(a->objectName().toStdString(), on);
        });
    }
    gameReview = new GameReview(
        *model_, {this, controlMenu, viewMenu, sidePanel, texts_,
                  [this](std::int32_t step) { navigation->goToStep(step); },
                  [this](std::vector<std::int32_t> steps) { logView->setMarkedSteps(std::move(steps)); },
                  [this] { board->redraw(); }});
    board->setEstimatedTerritory([this] { return gameReview->shownTerritory(); });
    // Last on the Control menu, after the items the parts above appended.
    editMode = new EditMode(*model_, {this, controlMenu, boardBox, sidePanel, gameTree->pane,
                                      gameTree->NodeName, gameTree->actionComments, *hint_, texts_});
    // Edit mode takes every click while it is on; then the computer, which takes none for
    // the side it plays; what is left plays.
    board->setClickTakers({editMode, engineControl});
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
    setAcceptDrops(true);  // a game file dropped anywhere on the window opens

    sideSplitter = new QSplitter(Qt::Horizontal, this);
    sideSplitter->setObjectName(QStringLiteral("sideSplitter"));
    sideSplitter->setHandleWidth(4);
    sideSplitter->setChildrenCollapsible(false);

    sidePanel = new QFrame(this);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));
    createSidePanel();
    createStatusBar();
    for (QWidget* pane : std::initializer_list<QWidget*>{playerBoxes, controlPanel, sidePanel, blackBox,
                                                        whiteBox, statusLine})
        pane->installEventFilter(this);
}

void MainWindow::createSidePanel() {
    controlPanel = new QFrame(sidePanel);
    controlPanel->setObjectName(QStringLiteral("controlPanel"));
    controlPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    controlPanel->setFixedHeight(kControlAreaHeight);

    playerBoxes = new QFrame(controlPanel);
    playerBoxes->setObjectName(QStringLiteral("playerBoxes"));
    playerBoxes->setFrameShape(QFrame::NoFrame);
    playerBoxes->setFixedHeight(kPlayerBoxesHeight);
    auto* top = new QVBoxLayout(controlPanel);
    top->setContentsMargins(1, 1, 1, 1);
    top->setSpacing(0);
    top->addWidget(playerBoxes);
    top->addStretch(1);

    auto makeBox = [this](const char* name, QRect geometry) {
        auto* box = new QGroupBox(playerBoxes);
        box->setObjectName(QString::fromLatin1(name));
        box->setFlat(true);
        box->setGeometry(geometry);
        setBackground(box, Qt::green);
        return box;
    };
    blackBox = makeBox("blackBox", QRect(8, 1, 95, 72));
    whiteBox = makeBox("whiteBox", QRect(124, 2, 93, 69));
    whiteBox->setLayoutDirection(Qt::RightToLeft);

    auto makeName = [this](QGroupBox* box, const char* name, const QString& text, QRect geometry,
                           const QColor& colour) {
        // The text is laid out once, in its own font: no face is loaded that nothing shows.
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFrame(false);
        edit->setGeometry(geometry);
        edit->setFont(courierFont(16, true));
        edit->setText(text);
        setBackground(edit, Qt::green);
        setTextColour(edit, colour);
        edit->installEventFilter(this);  // a game file dropped on a name opens, see below
        // Enter ends the name: the review keys go back to the board without a click on
        // it, which would play.
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { boardBox->setFocus(Qt::OtherFocusReason); });
        return edit;
    };
    blackNameEdit = makeName(blackBox, "blackNameEdit", tr("Black", "default name"), QRect(14, 13, 66, 21),
                           palette().color(QPalette::WindowText));
    whiteNameEdit = makeName(whiteBox, "whiteNameEdit", tr("White", "default name"), QRect(10, 12, 71, 21),
                           Qt::white);

    blackClockLabel = new QLabel(kNoTime, blackBox);
    blackClockLabel->setObjectName(QStringLiteral("blackClockLabel"));
    blackClockLabel->setGeometry(12, 39, 71, 22);
    blackClockLabel->setFont(sansFont(16, true));
    whiteClockLabel = new QLabel(kNoTime, whiteBox);
    whiteClockLabel->setObjectName(QStringLiteral("whiteClockLabel"));
    whiteClockLabel->setGeometry(12, 39, 71, 19);
    whiteClockLabel->setFont(sansFont(16, true));
    setBackground(whiteClockLabel, Qt::green);
    setTextColour(whiteClockLabel, Qt::white);

    sizeLabel = new QLabel(controlPanel);
    texts_.text(sizeLabel, QT_TR_NOOP("Board Size:"));
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    sizeLabel->move(8, 88);
    sizeLabel->adjustSize();
    sizeCombo = new QComboBox(controlPanel);
    sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    for (const char* s : {"19", "17", "15", "14", "13", "11", "9", "7", "5", "3"})
        sizeCombo->addItem(QString::fromLatin1(s));
    sizeCombo->setCurrentIndex(0);
    sizeCombo->setGeometry(66, 85, 46, sizeCombo->sizeHint().height());

    handicapLabel = new QLabel(controlPanel);
    texts_.text(handicapLabel, QT_TR_NOOP("Handicap:"));
    handicapLabel->setObjectName(QStringLiteral("handicapLabel"));
    handicapLabel->move(119, 89);
    handicapLabel->adjustSize();
    handicapCombo = new QComboBox(controlPanel);
    handicapCombo->setObjectName(QStringLiteral("handicapCombo"));
    for (int i = 0; i <= 19; ++i) handicapCombo->addItem(QString::number(i));
    handicapCombo->setCurrentIndex(0);
    texts_.toolTip(handicapCombo, QT_TR_NOOP("Set handicap only when board size is 19"));
    handicapCombo->setGeometry(171, 85, 47, handicapCombo->sizeHint().height());

    newButton =
        makeSpeedButton("newButton", QT_TR_NOOP("New"), QT_TR_NOOP("Start a new game"),
                        11, 113, 40, 22, &MainWindow::onNew);
    loadButton =
        makeSpeedButton("loadButton", QT_TR_NOOP("Load"),
                        QT_TR_NOOP("Load process from *.go file"), 55, 113, 40, 22, nullptr);
    saveButton =
        makeSpeedButton("saveButton", QT_TR_NOOP("Save"),
                        QT_TR_NOOP("Save process as *.go file"), 99, 113, 36, 22, nullptr);
    saveTextButton =
        makeSpeedButton("saveTextButton", QT_TR_NOOP("Save &As Text"),
                        QT_TR_NOOP("Save the game as text file"), 140, 113, 78, 22, nullptr);
    passButton =
        makeSpeedButton("passButton", QT_TR_NOOP("Pass"), QT_TR_NOOP("Pass this step"),
                        11, 141, 40, 23, &MainWindow::onPass);
    stepBackButton =
        makeSpeedButton("stepBackButton", QT_TR_NOOP("Undo"), QT_TR_NOOP("Take a step back"),
                        56, 141, 40, 22, &MainWindow::onStepBack);
    stepForwardButton = makeSpeedButton("stepForwardButton", QT_TR_NOOP("Reset"),
                                   QT_TR_NOOP("take a step forward"), 100, 141, 36, 22,
                                   &MainWindow::onStepForward);
    endButton = makeSpeedButton("endButton", QT_TR_NOOP("End Game"),
                                   QT_TR_NOOP("Change game status "), 141, 141, 78, 22,
                                   &MainWindow::onEnd);

    logEdit = new QPlainTextEdit(sidePanel);
    logEdit->setObjectName(QStringLiteral("logEdit"));
    logEdit->setReadOnly(true);
    logEdit->setFont(courierFont(13));
}

QToolButton* MainWindow::makeSpeedButton(const char* name, const char* caption, const char* hint,
                                     int left, int top, int width, int height,
                                     void (MainWindow::*handler)()) {
    auto* b = new QToolButton(controlPanel);
    b->setObjectName(QString::fromLatin1(name));
    texts_.text(b, caption);
    texts_.toolTip(b, hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(left, top, width, height);
    b->setFocusPolicy(Qt::NoFocus);  // flat speed buttons never take the focus
    if (handler)
        connect(b, &QToolButton::clicked, this, [this, b, handler] { (this->*handler)(); });
    return b;
}

void MainWindow::createStatusBar() {
    status = new StatusBar(*model_, this, texts_);
    statusLine = status->bar;
    for (int i = 0; i < StatusBar::kPanels; ++i) statusPanels[i] = status->panels[i];
    hint_ = &status->hint();
}

QAction* MainWindow::makeAction(const char* name, const char* caption, const QKeySequence& shortcut,
                            void (MainWindow::*handler)()) {
    auto* a = new QAction(this);
    texts_.text(a, caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    // The window carries every command too, so its shortcut works wherever the focus is.
    addAction(a);
    if (handler) connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(); });
    return a;
}

void MainWindow::createActions() {
    actionNew = makeAction("actionNew", QT_TR_NOOP("&New"), QKeySequence(Qt::Key_F2), &MainWindow::onNew);
    actionSave = makeAction("actionSave", QT_TR_NOOP("&Save Process"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       nullptr);
    actionLoad = makeAction("actionLoad", QT_TR_NOOP("&Load Process"), QKeySequence(Qt::CTRL | Qt::Key_L),
                       nullptr);
    actionSaveText = makeAction("actionSaveText", QT_TR_NOOP("Save &As Text"), QKeySequence(), nullptr);
    actionSaveSgf =
        makeAction("actionSaveSgf", QT_TR_NOOP("Save as S&GF..."),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr);
    actionOpenSgf = makeAction("actionOpenSgf", QT_TR_NOOP("&Open SGF..."),
                          QKeySequence(Qt::CTRL | Qt::Key_O), nullptr);
    actionSavePicture = makeAction("actionSavePicture", QT_TR_NOOP("Save Board &Picture..."),
                              QKeySequence(), nullptr);
    actionPass =
        makeAction("actionPass", QT_TR_NOOP("&Pass"), QKeySequence(Qt::Key_F3), &MainWindow::onPass);
    actionStepBack =
        makeAction("actionStepBack", QT_TR_NOOP("&Undo"), QKeySequence(Qt::Key_F4), &MainWindow::onStepBack);
    actionStepForward = makeAction("actionStepForward", QT_TR_NOOP("&Reset"), QKeySequence(Qt::Key_F5),
                        &MainWindow::onStepForward);
    actionEnd = makeAction("actionEnd", QT_TR_NOOP("&End"), QKeySequence(Qt::Key_F6), &MainWindow::onEnd);
    actionSemitransparent = makeAction("actionSemitransparent", QT_TR_NOOP("&Semitransparent "),
                                  QKeySequence(Qt::Key_F7), nullptr);
    actionNumbers = makeAction("actionNumbers", QT_TR_NOOP("Numbers"), QKeySequence(Qt::Key_F8), nullptr);
    actionHelpContents = makeAction("actionHelpContents", QT_TR_NOOP("Content"), QKeySequence(Qt::Key_F1),
                          &MainWindow::onHelpContents);
    actionAbout = makeAction("actionAbout", QT_TR_NOOP("About..."), QKeySequence(), &MainWindow::onAbout);
    actionTimeControl =
        makeAction("actionTimeControl", QT_TR_NOOP("&Time Control..."), QKeySequence(), nullptr);
    actionPauseClock = makeAction("actionPauseClock", QT_TR_NOOP("Pause Cloc&k"),
                             QKeySequence(Qt::CTRL | Qt::Key_P), nullptr);
    actionSound = makeAction("actionSound", QT_TR_NOOP("S&ound"), QKeySequence(), nullptr);

    // The check items' handlers set the check mark themselves (the speed keys and tests
    // call them directly), so the mark Qt toggles on triggering is put back first.
    for (auto [item, handler] : {std::pair{actionSemitransparent, &MainWindow::onSemitransparent},
                                 std::pair{actionNumbers, &MainWindow::onNumbers}}) {
        item->setCheckable(true);
        item->setChecked(false);
        // Bindings named in the capture list, as clang 14 takes them.
        connect(item, &QAction::triggered, this,
                [this, item = item, handler = handler](bool checked) {
                    item->setChecked(!checked);
                    (this->*handler)();
                });
    }
}

void MainWindow::createMenus() {
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    mainMenu->setFont(QApplication::font());
    auto menu = [this](const char* name, const char* caption,
                       std::initializer_list<QAction*> items) {
        QMenu* m = mainMenu->addMenu(QString());
        texts_.bind([m](const QString& t) { m->setTitle(t); }, caption);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(QApplication::font());
        for (QAction* a : items) m->addAction(a);
        return m;
    };
    gameMenu = menu("gameMenu", QT_TR_NOOP("&Game"), {actionNew, actionSave, actionLoad, actionSaveText});
    gameMenu->addSeparator();
    gameMenu->addAction(actionSaveSgf);
    gameMenu->addAction(actionOpenSgf);
    gameMenu->addSeparator();
    gameMenu->addAction(actionSavePicture);
    gameMenu->addSeparator();
    gameMenu->addAction(actionTimeControl);
    controlMenu = menu("controlMenu", QT_TR_NOOP("&Control"), {actionPass, actionStepBack, actionStepForward, actionEnd});
    controlMenu->addSeparator();
    controlMenu->addAction(actionPauseClock);
    viewMenu = menu("viewMenu", QT_TR_NOOP("View"), {actionSemitransparent, actionNumbers});
    viewMenu->addAction(actionSound);
    viewMenu->addSeparator();
    viewMenu->addMenu(createLanguageMenu(this, texts_));
    helpMenu = menu("helpMenu", QT_TR_NOOP("&Help"), {actionHelpContents, actionAbout});
    setMenuBar(mainMenu);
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
    // The name boxes take dropped text, and file managers offer a file's path as text as
    // well: a game file dropped on them is the window's.
    if ((watched == blackNameEdit || watched == whiteNameEdit) &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!gameFileIn(drag->mimeData()).isEmpty()) {
            if (event->type() == QEvent::Drop)
                dropEvent(drag);
            else
                dragMoveEvent(static_cast<QDragMoveEvent*>(event));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    texts_.retranslate();
    status->retranslate();
    logView->rewrite();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    board->panelResized();
}

QStringList MainWindow::logLines() const { return logEdit->toPlainText().split(QLatin1Char('\n')); }

// ---------------------------------------------------------------- play control

QString MainWindow::playerName(Stone player) const {
    return player == White ? whiteNameEdit->text() : blackNameEdit->text();
}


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

void MainWindow::onStepBack() { model_->stepBy(-1); }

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
