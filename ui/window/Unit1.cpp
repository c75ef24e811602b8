#include "Unit1.h"

#include <QAction>
#include <QDate>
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

#include "BoardLook.h"
#include "BoardView.h"
#include "EngineControl.h"
#include "FrameFit.h"
#include "Fonts.h"
#include "GameClock.h"
#include "GameInfoDialog.h"
#include "GameReview.h"
#include "GameTreePanel.h"
#include "GameHints.h"
#include "GamesInFile.h"
#include "GameTreeView.h"
#include "EditHistory.h"
#include "EditMode.h"
#include "FileChoices.h"
#include "HelpWindow.h"
#include "Language.h"
#include "LanguageDefaults.h"
#include "LogView.h"
#include "MenuMnemonics.h"
#include "Navigation.h"
#include "PaintBox.h"
#include "PlayerSide.h"
#include "RowNumbering.h"
#include "Session.h"
#include "Sound.h"
#include "Unit2.h"

namespace {

constexpr int kFormLeft = 204, kFormTop = 114, kFormWidth = 727, kFormHeight = 548;
constexpr int kSidePanelWidth = 233;
constexpr int kControlAreaHeight = 173;
constexpr int kPlayerBoxesHeight = 77;
constexpr int kStatusBarHeight = 19;
const QString kNoTime = QStringLiteral("00:00:00");
const QString kHelpFileName = QStringLiteral("PebblerHelp.chm");

void setBackground(QWidget* w, TColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    p.setColor(QPalette::Base, toQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

struct StatusPanel {
    const char* text;
    int width;
    Qt::Alignment alignment;
};

const StatusPanel kStatusPanels[8] = {
    {QT_TRANSLATE_NOOP("TForm1", "Current Step:"), 85, Qt::AlignRight},
    {"0", 30, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("TForm1", "Current Player:"), 100, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("TForm1", "Black"), 45, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("TForm1", "Game Status:"), 80, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("TForm1", "PLAY"), 40, Qt::AlignLeft},
    {"A1", 25, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TForm1", "Press F1 to view help."), 257, Qt::AlignHCenter},
};

// Panel 7 after two passes, until the game goes on or another begins.

// The panels whose text is a label of the window's, not a value.
constexpr bool kLabelPanel[8] = {true, false, true, false, true, false, false, false};

}  // namespace

QString statusWord(GameStatus status) {
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("TForm1", "PLAY"), QT_TRANSLATE_NOOP("TForm1", "PAUSE"),
        QT_TRANSLATE_NOOP("TForm1", "KILL"), QT_TRANSLATE_NOOP("TForm1", "FILL"),
        QT_TRANSLATE_NOOP("TForm1", "STOP")};
    if (status > Stop) return QString();
    return QCoreApplication::translate("TForm1", words[status]);
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      model_(std::make_unique<GameSession>()),
      game(model_->record()),
      gameStatus(model_->status()),
      gameInfo(model_->info()) {
    ownDialogs_ = std::make_unique<QtFileDialogs>();
    dialogs_ = ownDialogs_.get();
    createControls();
    createActions();
    createMenus();
    new MenuMnemonics(MainMenu1, this);  // follows the menus the helpers below add
    connectFileCommands();
    connectInfoCommands();
    gamesInFile = new GamesInFile(this, Game1, texts_);
    connect(gamesInFile, &GamesInFile::switchWanted, this, &TForm1::switchGameInFile);
    connect(this, &TForm1::aboutToReplaceGame, gamesInFile, &GamesInFile::aboutToReplace);
    connect(this, &TForm1::gameChanged, gamesInFile, [this](GameChange what) {
        if (what == GameChange::Opened || what == GameChange::Started) gamesInFile->gameBegun();
    });
    rowNumbering = new RowNumbering(this, View1, texts_, [this] { RedrawBoard(); });
    boardLook = new BoardLook(this, View1, texts_, [this] { RedrawBoard(); });
    navigation = new Navigation(*model_, this, Contral1, ChessBoard, texts_);
    logView = new LogView(*model_, Memo1, ChessBoard, *rowNumbering,
                          [this](std::int32_t step) { navigation->goToStep(step); });
    session_ = std::make_unique<Session>(
        *model_, Session::Parts{this, Game1, Save1, *hint_, texts_,
                                [this](const QString& path) { return openGameFile(path); },
                                [this] {
                                    return gamesInFile->several() ? int(gamesInFile->index()) : -1;
                                }});
    connect(session_.get(), &Session::restoredGameOfFile, this, &TForm1::keepGamesOfFile);
    connect(this, &TForm1::gameChanged, session_.get(), &Session::gameChanged);
    connect(this, &TForm1::aboutToReplaceGame, session_.get(), &Session::aboutToReplace);
    connect(this, &TForm1::fileUsed, session_.get(), &Session::fileUsed);
    FormCreate(this);
    engineControl = new EngineControl(
        *model_, {this, Contral1, End1, ChessBoard, *hint_, *rowNumbering, texts_,
                  [this](const QPoint& p) { showBoardHint(p); }});
    connect(this, &TForm1::gameChanged, engineControl, &EngineControl::gameChanged);
    gameTree = new GameTreePanel(*model_, Panel4, View1, ChessBoard, texts_,
                                 [this](const QString& text) { showNote(text); });
    connect(this, &TForm1::gameChanged, gameTree, &GameTreePanel::gameChanged);
    auto* treeView = new GameTreeView(*model_, Panel4, View1, ChessBoard, texts_);
    connect(this, &TForm1::gameChanged, treeView, &GameTreeView::gameChanged);
    treeView->offerMenuOn(gameTree->Variations, [this](int row) { return gameTree->nodeOfRow(row); });
    editHistory = new EditHistory(*model_, this, MainMenu1, texts_);
    connect(this, &TForm1::gameChanged, editHistory, &EditHistory::gameChanged);
    connectClockAndSound();
    playerSide = new PlayerSide(*this);
    // The new-game lists and the view options are kept with the game.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_->setSizeChoice(index); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_->setHandicapChoice(index); });
    for (QAction* a : View1->actions()) {
        if (!a->isCheckable() || a->objectName().isEmpty()) continue;
        model_->setViewOption(a->objectName().toStdString(), a->isChecked());
        connect(a, &QAction::toggled, this, [this, a](bool on) {
            model_->setViewOption(a->objectName().toStdString(), on);
        });
    }
    gameReview = new GameReview(
        *model_, {this, Contral1, View1, Panel4, texts_,
                  [this](std::int32_t step) { navigation->goToStep(step); },
                  [this](std::vector<std::int32_t> steps) { logView->setMarkedSteps(std::move(steps)); },
                  [this] { RedrawBoard(); }});
    connect(this, &TForm1::gameChanged, gameReview, &GameReview::gameChanged);
    // Last on the Control menu, after the items the parts above appended.
    editMode = new EditMode(*model_, {this, Contral1, ChessBoard, Panel4, gameTree->pane,
                                      gameTree->NodeName, gameTree->Comments1, *hint_, texts_});
    connect(this, &TForm1::gameChanged, editMode, &EditMode::gameChanged);
    new LanguageDefaults(*this);
    model_->subscribe([this](GameChange what) { modelChanged(what); });
    // The game the window opens with, as New makes it.
    model_->newGame(19, 0, newGameKomi(), QDate::currentDate().toString(Qt::ISODate).toStdString(),
                    newGameRules());
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------- building the window

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pebbler"));
    setFont(sansFont(11));
    move(kFormLeft, kFormTop);
    resize(kFormWidth, kFormHeight);
    frameFit_ = new FrameFit(*this, QSize(kFormWidth, kFormHeight));

    BoardArea = new QWidget(this);
    BoardArea->setObjectName(QStringLiteral("BoardArea"));
    Panel1 = new QFrame(BoardArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // No frame of its own: the board's black outline is its edge, and the paint box must
    // start at the panel's corner so that picture and mouse share coordinates.
    Panel1->setFrameShape(QFrame::NoFrame);
    BKImage = new OffscreenImage(Panel1);
    BKImage->setObjectName(QStringLiteral("BKImage"));
    ChessBoard = new PaintBox(Panel1);
    ChessBoard->setObjectName(QStringLiteral("ChessBoard"));
    ChessBoard->setFont(courierFont(13));
    ChessBoard->onPaint = [this](QPainter& p) { ChessBoardPaint(ChessBoard, p); };
    ChessBoard->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ChessBoardMouseDown(ChessBoard, b, s, x, y);
    };
    ChessBoard->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        ChessBoardMouseMove(ChessBoard, s, x, y);
    };
    // The review keys want the focus on the board, not in a name box; a click on the
    // board takes it back, Tab still reaches the boxes.
    ChessBoard->setFocusPolicy(Qt::StrongFocus);
    BoardArea->installEventFilter(this);
    Panel1->installEventFilter(this);
    setAcceptDrops(true);  // a game file dropped anywhere on the window opens

    Split = new QSplitter(Qt::Horizontal, this);
    Split->setObjectName(QStringLiteral("Split"));
    Split->setHandleWidth(4);
    Split->setChildrenCollapsible(false);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    createSidePanel();
    createStatusBar();
    for (QWidget* pane : std::initializer_list<QWidget*>{Panel2, Panel3, Panel4, GroupBox1,
                                                        GroupBox2, StatusBar1})
        pane->installEventFilter(this);
}

void TForm1::createSidePanel() {
    Panel3 = new QFrame(Panel4);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel3->setFixedHeight(kControlAreaHeight);

    Panel2 = new QFrame(Panel3);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::NoFrame);
    Panel2->setFixedHeight(kPlayerBoxesHeight);
    auto* top = new QVBoxLayout(Panel3);
    top->setContentsMargins(1, 1, 1, 1);
    top->setSpacing(0);
    top->addWidget(Panel2);
    top->addStretch(1);

    auto makeBox = [this](const char* name, QRect geometry) {
        auto* box = new QGroupBox(Panel2);
        box->setObjectName(QString::fromLatin1(name));
        box->setFlat(true);
        box->setGeometry(geometry);
        setBackground(box, clLime);
        return box;
    };
    GroupBox1 = makeBox("GroupBox1", QRect(8, 1, 95, 72));
    GroupBox2 = makeBox("GroupBox2", QRect(124, 2, 93, 69));
    GroupBox2->setLayoutDirection(Qt::RightToLeft);

    auto makeName = [this](QGroupBox* box, const char* name, const QString& text, QRect geometry,
                           const QColor& colour) {
        // The text is laid out once, in its own font: no face is loaded that nothing shows.
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFrame(false);
        edit->setGeometry(geometry);
        edit->setFont(courierFont(16, true));
        edit->setText(text);
        setBackground(edit, clLime);
        setTextColour(edit, colour);
        edit->installEventFilter(this);  // a game file dropped on a name opens, see below
        // Enter ends the name: the review keys go back to the board without a click on
        // it, which would play.
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { ChessBoard->setFocus(Qt::OtherFocusReason); });
        return edit;
    };
    BPlayerName = makeName(GroupBox1, "BPlayerName", tr("Black", "default name"), QRect(14, 13, 66, 21),
                           palette().color(QPalette::WindowText));
    WPlayerName = makeName(GroupBox2, "WPlayerName", tr("White", "default name"), QRect(10, 12, 71, 21),
                           Qt::white);

    lbBlackTime = new QLabel(kNoTime, GroupBox1);
    lbBlackTime->setObjectName(QStringLiteral("lbBlackTime"));
    lbBlackTime->setGeometry(12, 39, 71, 22);
    lbBlackTime->setFont(sansFont(16, true));
    lbWhiteTime = new QLabel(kNoTime, GroupBox2);
    lbWhiteTime->setObjectName(QStringLiteral("lbWhiteTime"));
    lbWhiteTime->setGeometry(12, 39, 71, 19);
    lbWhiteTime->setFont(sansFont(16, true));
    setBackground(lbWhiteTime, clLime);
    setTextColour(lbWhiteTime, Qt::white);

    Label3 = new QLabel(Panel3);
    texts_.text(Label3, QT_TR_NOOP("Board Size:"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(8, 88);
    Label3->adjustSize();
    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* s : {"19", "17", "15", "14", "13", "11", "9", "7", "5", "3"})
        ComboBox1->addItem(QString::fromLatin1(s));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setGeometry(66, 85, 46, ComboBox1->sizeHint().height());

    Label4 = new QLabel(Panel3);
    texts_.text(Label4, QT_TR_NOOP("Handicap:"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(119, 89);
    Label4->adjustSize();
    ComboBox2 = new QComboBox(Panel3);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (int i = 0; i <= 19; ++i) ComboBox2->addItem(IntToStr(i));
    ComboBox2->setCurrentIndex(0);
    texts_.toolTip(ComboBox2, QT_TR_NOOP("Set handicap only when board size is 19"));
    ComboBox2->setGeometry(171, 85, 47, ComboBox2->sizeHint().height());

    SpeedButton2 =
        makeSpeedButton("SpeedButton2", QT_TR_NOOP("New"), QT_TR_NOOP("Start a new game"),
                        11, 113, 40, 22, &TForm1::SpeedButton2Click);
    SpeedButton3 =
        makeSpeedButton("SpeedButton3", QT_TR_NOOP("Load"),
                        QT_TR_NOOP("Load process from  *.go  file"), 55, 113, 40, 22, nullptr);
    SpeedButton4 =
        makeSpeedButton("SpeedButton4", QT_TR_NOOP("Save"),
                        QT_TR_NOOP("Save process as  *.go file"), 99, 113, 36, 22, nullptr);
    SpeedButton8 =
        makeSpeedButton("SpeedButton8", QT_TR_NOOP("Save &As Text"),
                        QT_TR_NOOP("Save the game as text file"), 140, 113, 78, 22, nullptr);
    SpeedButton1 =
        makeSpeedButton("SpeedButton1", QT_TR_NOOP("Pass"), QT_TR_NOOP("Pass this step"),
                        11, 141, 40, 23, &TForm1::SpeedButton1Click);
    SpeedButton5 =
        makeSpeedButton("SpeedButton5", QT_TR_NOOP("Undo"), QT_TR_NOOP("Take a step back"),
                        56, 141, 40, 22, &TForm1::SpeedButton5Click);
    SpeedButton6 = makeSpeedButton("SpeedButton6", QT_TR_NOOP("Reset"),
                                   QT_TR_NOOP("take a step forward"), 100, 141, 36, 22,
                                   &TForm1::SpeedButton6Click);
    SpeedButton7 = makeSpeedButton("SpeedButton7", QT_TR_NOOP("End Game"),
                                   QT_TR_NOOP("Change game status "), 141, 141, 78, 22,
                                   &TForm1::SpeedButton7Click);

    Memo1 = new QPlainTextEdit(Panel4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(courierFont(13));
}

QToolButton* TForm1::makeSpeedButton(const char* name, const char* caption, const char* hint,
                                     int left, int top, int width, int height,
                                     void (TForm1::*handler)(QObject*)) {
    auto* b = new QToolButton(Panel3);
    b->setObjectName(QString::fromLatin1(name));
    texts_.text(b, caption);
    texts_.toolTip(b, hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(left, top, width, height);
    b->setFocusPolicy(Qt::NoFocus);  // flat speed buttons never take the focus
    if (handler)
        connect(b, &QToolButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    return b;
}

void TForm1::createStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(kStatusBarHeight);
    // The panels keep their widths but do not hold the window wide: Qt's gaps between them
    // and the size grip would make it wider than its bounds; a narrow window clips them.
    StatusBar1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(StatusBar1);
        if (kLabelPanel[i])
            texts_.text(panel, kStatusPanels[i].text);
        else
            panel->setText(tr(kStatusPanels[i].text));
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFixedWidth(kStatusPanels[i].width);
        panel->setAlignment(kStatusPanels[i].alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        statusPanels[i] = panel;
    }
    hint_ = new StatusHint(statusPanels[7]);
    gameHints_ = std::make_unique<GameHints>(*model_, *hint_);
    setStatusBar(StatusBar1);
}

QAction* TForm1::makeAction(const char* name, const char* caption, const QKeySequence& shortcut,
                            void (TForm1::*handler)(QObject*)) {
    auto* a = new QAction(this);
    texts_.text(a, caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    // The window carries every command too, so its shortcut works wherever the focus is.
    addAction(a);
    if (handler) connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    return a;
}

void TForm1::createActions() {
    New1 = makeAction("New1", QT_TR_NOOP("&New"), QKeySequence(Qt::Key_F2), &TForm1::New1Click);
    Save1 = makeAction("Save1", QT_TR_NOOP("&Save Process"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       nullptr);
    Load1 = makeAction("Load1", QT_TR_NOOP("&Load Process"), QKeySequence(Qt::CTRL | Qt::Key_L),
                       nullptr);
    SaveAsTXT1 = makeAction("SaveAsTXT1", QT_TR_NOOP("Save &As Text"), QKeySequence(), nullptr);
    SaveAsSGF1 =
        makeAction("SaveAsSGF1", QT_TR_NOOP("Save as S&GF..."),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr);
    OpenSGF1 = makeAction("OpenSGF1", QT_TR_NOOP("&Open SGF..."),
                          QKeySequence(Qt::CTRL | Qt::Key_O), nullptr);
    SavePicture1 = makeAction("SavePicture1", QT_TR_NOOP("Save Board &Picture..."),
                              QKeySequence(), nullptr);
    Pass1 =
        makeAction("Pass1", QT_TR_NOOP("&Pass"), QKeySequence(Qt::Key_F3), &TForm1::Pass1Click);
    Undo1 =
        makeAction("Undo1", QT_TR_NOOP("&Undo"), QKeySequence(Qt::Key_F4), &TForm1::Undo1Click);
    Reset1 = makeAction("Reset1", QT_TR_NOOP("&Reset"), QKeySequence(Qt::Key_F5),
                        &TForm1::Reset1Click);
    End1 = makeAction("End1", QT_TR_NOOP("&End"), QKeySequence(Qt::Key_F6), &TForm1::End1Click);
    semitransparent1 = makeAction("semitransparent1", QT_TR_NOOP("&Semitransparent "),
                                  QKeySequence(Qt::Key_F7), nullptr);
    Numbers1 = makeAction("Numbers1", QT_TR_NOOP("Numbers"), QKeySequence(Qt::Key_F8), nullptr);
    Content1 = makeAction("Content1", QT_TR_NOOP("Content"), QKeySequence(Qt::Key_F1),
                          &TForm1::Content1Click);
    About1 = makeAction("About1", QT_TR_NOOP("About..."), QKeySequence(), &TForm1::About1Click);
    TimeControl1 =
        makeAction("TimeControl1", QT_TR_NOOP("&Time Control..."), QKeySequence(), nullptr);
    PauseClock1 = makeAction("PauseClock1", QT_TR_NOOP("Pause Cloc&k"),
                             QKeySequence(Qt::CTRL | Qt::Key_P), nullptr);
    Sound1 = makeAction("Sound1", QT_TR_NOOP("S&ound"), QKeySequence(), nullptr);

    // The check items' handlers set the check mark themselves (the speed keys and tests
    // call them directly), so the mark Qt toggles on triggering is put back first.
    for (auto [item, handler] : {std::pair{semitransparent1, &TForm1::semitransparent1Click},
                                 std::pair{Numbers1, &TForm1::Numbers1Click}}) {
        item->setCheckable(true);
        item->setChecked(false);
        // Bindings named in the capture list, as clang 14 takes them.
        connect(item, &QAction::triggered, this,
                [this, item = item, handler = handler](bool checked) {
                    item->setChecked(!checked);
                    (this->*handler)(item);
                });
    }
}

void TForm1::createMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setFont(QApplication::font());
    auto menu = [this](const char* name, const char* caption,
                       std::initializer_list<QAction*> items) {
        QMenu* m = MainMenu1->addMenu(QString());
        texts_.bind([m](const QString& t) { m->setTitle(t); }, caption);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(QApplication::font());
        for (QAction* a : items) m->addAction(a);
        return m;
    };
    Game1 = menu("Game1", QT_TR_NOOP("&Game"), {New1, Save1, Load1, SaveAsTXT1});
    Game1->addSeparator();
    Game1->addAction(SaveAsSGF1);
    Game1->addAction(OpenSGF1);
    Game1->addSeparator();
    Game1->addAction(SavePicture1);
    Game1->addSeparator();
    Game1->addAction(TimeControl1);
    Contral1 = menu("Contral1", QT_TR_NOOP("&Control"), {Pass1, Undo1, Reset1, End1});
    Contral1->addSeparator();
    Contral1->addAction(PauseClock1);
    View1 = menu("View1", QT_TR_NOOP("View"), {semitransparent1, Numbers1});
    View1->addAction(Sound1);
    View1->addSeparator();
    View1->addMenu(createLanguageMenu(this, texts_));
    Help1 = menu("Help1", QT_TR_NOOP("&Help"), {Content1, About1});
    setMenuBar(MainMenu1);
}

void TForm1::connectClockAndSound() {
    sound = new Sound(this);
    gameClock = new GameClock(
        *model_, {this, lbBlackTime, lbWhiteTime, TimeControl1, PauseClock1}, *sound);
    Timer1 = gameClock->timer();
    connect(this, &TForm1::gameChanged, gameClock, &GameClock::gameChanged);
    connect(this, &TForm1::gameChanged, sound, [this](GameChange what) {
        if (what == GameChange::Moved) sound->stonePlayed(game);
    });
    connect(navigation, &Navigation::steppedForwardOne, sound,
            [this] { sound->steppedForward(game); });
    Sound1->setCheckable(true);
    Sound1->setChecked(sound->enabled());
    connect(Sound1, &QAction::toggled, sound, &Sound::setEnabled);
}

void TForm1::FormCreate(QObject*) {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(1, 1, 1, 1);  // the form's border width
    row->setSpacing(0);
    row->addWidget(Split);
    setCentralWidget(client);

    // 1-2: the side panel on the right, the splitter directly left of it; neither pane may
    // shrink below a quarter of the client width.
    const int minPane = width() / 4;
    Panel4->setMinimumWidth(minPane);
    BoardArea->setMinimumWidth(minPane);
    // 3: the board takes the rest.
    Split->addWidget(BoardArea);
    Split->addWidget(Panel4);
    Split->setStretchFactor(0, 1);
    Split->setStretchFactor(1, 0);
    Split->setSizes({width() - kSidePanelWidth - Split->handleWidth(), kSidePanelWidth});
    // 4-5: the control area on top of the side panel, the log below it.
    auto* side = new QVBoxLayout(Panel4);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(Panel3);
    side->addWidget(Memo1, 1);
    // 6-7: picture and paint box fill the board panel (Panel1Resize keeps them so).
    ChessBoard->setGeometry(Panel1->rect());
    // 8.
    ResetView();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Keys reach the board from the start; a name box takes the focus only when asked.
    if (!frameFit_->fitted()) ChessBoard->setFocus(Qt::OtherFocusReason);
    // The initial bounds are the outer ones.
    frameFit_->fit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == BoardArea)
            fillBoardRoom();
        else if (watched == Panel1)
            Panel1Resize(Panel1);
    }
    // A click on a pane that is no text box gives the review keys back to the board.
    if (event->type() == QEvent::MouseButtonPress && watched != ChessBoard &&
        (watched == BoardArea || watched == Panel1 || watched == Panel2 || watched == Panel3 ||
         watched == Panel4 || watched == GroupBox1 || watched == GroupBox2 || watched == StatusBar1))
        ChessBoard->setFocus(Qt::MouseFocusReason);
    // Escape leaves a name box for the board.
    if (event->type() == QEvent::KeyPress && (watched == BPlayerName || watched == WPlayerName) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ChessBoard->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    // The name boxes take dropped text, and file managers offer a file's path as text as
    // well: a game file dropped on them is the window's.
    if ((watched == BPlayerName || watched == WPlayerName) &&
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

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    texts_.retranslate();
    hint_->refresh();
    logView->rewrite();
    UpdateStatusBar();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize(this);
}

QStringList TForm1::logLines() const { return Memo1->toPlainText().split(QLatin1Char('\n')); }

// ---------------------------------------------------------------- board view

void TForm1::applyGeometryRule() {
    const BoardGeometry geometry = BoardGeometryFor(Panel1->width(), game.size);
    cellSize = geometry.cell;
    Panel1->resize(geometry.side, Panel1->height());
    starRadius = geometry.starRadius();
}

bool TForm1::mapPoint(int X, int Y, int& x, int& y) const {
    return MapPoint(Panel1->width(), game.size, X, Y, x, y);
}

void TForm1::renderBoard(QImage& target) {
    // The on-screen picture is drawn by the window's own canvas (its caches, its call log
    // in tests); any other picture by a canvas of its own.
    std::optional<Canvas> own;
    Canvas& canvas = &target == &BKImage->picture ? canvas_ : own.emplace();
    canvas.begin(&target);
    BoardPainter painter(game, canvas, Panel1->width(), Panel1->height(),
                         BoardGeometryFor(Panel1->width(), game.size));
    painter.setRowsFromBottom(rowNumbering->fromBottom());
    // The shown step's marks, drawn over the board when there are any.
    const GameTree::Node shown = model_->shownNode();
    const SgfMarkup markup = shown == GameTree::kNoNode
                                 ? SgfMarkup{}
                                 : MarkupOf(model_->tree()->tree, shown, game.size);
    boardLook->apply(painter, countTerritory);
    if (!countTerritory && gameReview && gameReview->shownTerritory())
        painter.setTerritory(gameReview->shownTerritory());
    painter.drawBoard(Numbers1->isChecked(), markup.empty ? nullptr : &markup);
    // The judgement of the shown move, by its stone.
    if (const Point move = BoardPainter::shownMove(game); move.x >= 0 && shown != GameTree::kNoNode)
        if (const std::string note = MoveNoteOf(model_->tree()->tree, shown); !note.empty())
            painter.DrawMoveNote(move.x, move.y, QString::fromStdString(note));
    if (boardHint.x() >= 0) painter.DrawHint(boardHint.x(), boardHint.y());
    canvas.end();
}

bool TForm1::pictureMatchesPanel() const {
    const QImage& picture = BKImage->picture;
    const qreal ratio = ChessBoard->devicePixelRatioF();
    return !picture.isNull() && picture.devicePixelRatio() == ratio &&
           picture.size() == (QSizeF(Panel1->size()) * ratio).toSize();
}

void TForm1::drawPicture() {
    QImage& picture = BKImage->picture;
    if (!pictureMatchesPanel()) {
        const qreal ratio = ChessBoard->devicePixelRatioF();
        const QSize pixels = (QSizeF(Panel1->size()) * ratio).toSize();
        picture = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
    }
    renderBoard(picture);
    pictureStale_ = false;
}

void TForm1::RedrawBoard() {
    // A window not shown yet draws its board with its first paint: start-up maps the
    // window without drawing a board that the first layout would resize anyway.
    if (!isVisible()) {
        pictureStale_ = true;
        return;
    }
    drawPicture();
    ChessBoard->update();
}

void TForm1::ChessBoardPaint(QObject*, QPainter& painter) {
    if (pictureStale_ || !pictureMatchesPanel()) drawPicture();
    painter.drawImage(QPoint(0, 0), BKImage->picture);
}

void TForm1::Panel1Resize(QObject*) {
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(resizeDepth_);
    const int w = Panel1->width(), h = Panel1->height();
    if (w > h)
        Panel1->resize(h, h);
    else if (h > w)
        Panel1->resize(w, w);
    applyGeometryRule();
    // The rule's narrowing makes the panel higher than wide. On screen that resize runs
    // this handler again at once, which squares it; a panel not shown yet gets no event
    // for it (the window's first layout is one), so it is squared here.
    if (Panel1->height() > Panel1->width()) Panel1->resize(Panel1->width(), Panel1->width());
    ChessBoard->setGeometry(Panel1->rect());
    // Resizing the panel above runs this handler again at once; the picture is drawn once,
    // by the outermost call, for the size it ends with.
    if (depth.n == 1) RedrawBoard();
}

void TForm1::FormResize(QObject*) { Panel1Resize(this); }

void TForm1::ChessBoardMouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
    int x = 0, y = 0;
    if (!mapPoint(X, Y, x, y)) return;
    statusPanels[6]->setText(rowNumbering->pointName(x, y, game.size));
}

// ---------------------------------------------------------------- play control

QString TForm1::playerName(Stone player) const {
    return player == White ? WPlayerName->text() : BPlayerName->text();
}

void TForm1::fillBoardRoom() { Panel1->setGeometry(BoardArea->rect()); }

void TForm1::ResetView() {
    // The board panel takes its whole room again first: the last rule narrowed it for the
    // old size, and a new size measured from that width would shrink the board every time.
    // A hidden window has no room yet; showing it fits the panel.
    if (BoardArea->isVisible()) fillBoardRoom();
    applyGeometryRule();
    UpdateStatusBar();
}

void TForm1::UpdateStatusBar() {
    statusPanels[1]->setText(IntToStr(game.step));
    QString mover = tr("None");
    if (game.toMove == White)
        mover = WPlayerName->text();
    else if (game.toMove == Black)
        mover = BPlayerName->text();
    setPanelText(statusPanels[3], mover, kStatusPanels[3].width);
    setPanelText(statusPanels[5], statusWord(gameStatus), kStatusPanels[5].width);
}

void TForm1::showNote(const QString& text) {
    model_->addNote(text.toStdString());
    hint_->show(StatusHint::Source::SessionNote, [text] { return text; });
}

void TForm1::showBoardHint(QPoint point) {
    boardHint = point;
    RedrawBoard();
}


void TForm1::modelChanged(GameChange what) {
    using C = GameChange;
    if (what == C::ClockCharged) {
        emit gameChanged(what);  // the clock shows it; nothing else here changed
        return;
    }
    const bool replaced = what == C::Started || what == C::Opened || what == C::Restored;
    // What leaves the board as it stands; a pass leaves the old marker until something
    // redraws, as the board always did.
    const bool boardStands = what == C::Passed || what == C::StatusChanged ||
                             what == C::Resigned || what == C::TimedOut ||
                             what == C::NamesEdited || what == C::Annotated ||
                             what == C::Noted || what == C::ClockPaused ||
                             what == C::ChoicesEdited || what == C::InfoEdited;
    bool redraw = !boardStands;
    // An engine's hint holds until the game changes.
    const bool gameMoved = !(what == C::NamesEdited || what == C::Annotated || what == C::Noted ||
                             what == C::ClockPaused || what == C::ChoicesEdited ||
                             what == C::Marked);
    if (gameMoved && boardHint.x() >= 0) {
        boardHint = QPoint(-1, -1);
        redraw = true;
    }
    if (what == C::Passed) pictureStale_ = true;
    // A count's territory belongs to the position it was made on.
    if (what == C::Counted && model_->count())
        countTerritory = model_->count()->owner;
    else if (gameMoved && what != C::InfoEdited)
        countTerritory.reset();
    if (replaced || what == C::InfoEdited || what == C::LineChosen || what == C::NamesEdited) {
        // Names go into one-line boxes, shown from their start.
        for (auto [box, side] : {std::pair{BPlayerName, Black}, std::pair{WPlayerName, White}}) {
            const QString text = QString::fromStdString(model_->shownName(side));
            if (box->text() != text) {
                box->setText(text);
                box->setCursorPosition(0);
            }
        }
    }
    if (what == C::Opened) showGameInLists(ComboBox1, ComboBox2, game.size);
    if (replaced) ownGame_ = what == C::Started;
    if (what == C::Restored) {
        ComboBox1->setCurrentIndex(model_->sizeChoice());
        ComboBox2->setCurrentIndex(model_->handicapChoice());
        // Through the items themselves, so that each option's own handler applies it.
        for (const auto& [name, on] : model_->viewOptions())
            for (QAction* a : View1->actions())
                if (a->isCheckable() && a->objectName().toStdString() == name && a->isChecked() != on)
                    a->trigger();
    }
    if (replaced) {
        if (BoardArea->isVisible()) fillBoardRoom();
        applyGeometryRule();
    }
    if (redraw) RedrawBoard();
    UpdateStatusBar();
    logView->follow(what);
    gameHints_->follow(what);
    Resign1->setEnabled(gameStatus != Stop);
    emit gameChanged(what);
}

void TForm1::New1Click(QObject*) {
    emit aboutToReplaceGame();
    const QString sizeText = ComboBox1->currentText();
    const QString handicapText = ComboBox2->currentText();
    int size = 19, handicap = 0;
    if (!sizeText.isEmpty() && !handicapText.isEmpty()) {
        handicap = StrToInt(handicapText);
        size = StrToInt(sizeText);
    }
    model_->newGame(size, handicap, newGameKomi(),
                    QDate::currentDate().toString(Qt::ISODate).toStdString(), newGameRules());
}

void TForm1::ChessBoardMouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                                 int Y) {
    int x = 0, y = 0;
    if (!mapPoint(X, Y, x, y)) return;
    // Filling takes the left button for Black and the right for White, no other.
    if (gameStatus == Fill && Button != Qt::LeftButton && Button != Qt::RightButton) return;
    model_->clickPoint(x, y, Button == Qt::RightButton);
}

// In edit mode the model makes no moves: the play keys do nothing.
void TForm1::Pass1Click(QObject*) { model_->pass(); }

void TForm1::End1Click(QObject*) { model_->end(); }

void TForm1::Undo1Click(QObject*) { model_->stepBy(-1); }

void TForm1::Reset1Click(QObject*) { model_->stepBy(1); }

// ---------------------------------------------------------------- frame

void TForm1::Timer1Timer(QObject*) { gameClock->tick(); }

void TForm1::UpdateClockLabel() { gameClock->updateClockLabel(); }

void TForm1::semitransparent1Click(QObject*) {
    if (!semitransparent1->isChecked()) {
        setWindowOpacity(100 / 255.0);
        semitransparent1->setChecked(true);
    } else {
        setWindowOpacity(1.0);
        semitransparent1->setChecked(false);
    }
}

void TForm1::Numbers1Click(QObject*) {
    Numbers1->setChecked(!Numbers1->isChecked());
    RedrawBoard();
}

QString TForm1::helpFilePath() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + kHelpFileName;
}

void TForm1::Content1Click(QObject*) {
    showHelp(this, helpFileOf(helpFilePath(), Language::current()), helpPagesBeside(helpFilePath()));
}

void TForm1::About1Click(QObject*) {
    TAboutDialog dialog(this);
    dialog.move(pos() + QPoint(100, 100));
    dialog.exec();
}
