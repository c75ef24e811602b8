// The window's frame: controls and their names, menu, speed buttons, status bar, the clock
// display, the view options, help, About and the exception guard.
#include <QTableView>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <stdexcept>

#include "ui/board/BoardView.h"
#include "ui/window/Application.h"
#include "ui/help/HelpWindow.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/window/AboutDialog.h"

namespace {

// Receives the URLs the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can check both that the desktop was asked exactly once
    // and for what.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this method by the name given to setUrlHandler. It therefore has to
    // stay a slot called "open" taking one QUrl, and the class needs Q_OBJECT and the moc include
    // at the end of the file.
    void open(const QUrl& url) { urls << url; }
};

// Throws from its event handler, as a faulty command would.
class Thrower : public QObject {
public:
    // Only QEvent::User throws. Everything else goes to QObject, so the object can still be
    // created, used and destroyed normally.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};

// Collects what the application's exception guard reports for as long as the object lives. The
// hook captures `this`, so the catcher must stay where it was built: a copy would leave the
// messages going to the first object.
struct ExceptionCatcher {
    QStringList messages;
    ExceptionCatcher() {
        PebblerApplication::setExceptionHook([this](const QString& m) { messages << m; });
    }
    // An empty hook takes the place of the lambda, which would otherwise point at a dead object
    // when a later test throws.
    ~ExceptionCatcher() { PebblerApplication::setExceptionHook({}); }
};

}  // namespace

TEST(Frame, EveryControlCarriesItsName) {
    MainWindow form;
    for (const char* name :
         {"boardPanel",       "boardImage",      "boardBox",   "sideSplitter",        "sidePanel",
          "controlPanel",       "playerBoxes",       "blackBox",    "whiteBox",    "blackNameEdit",
          "whiteNameEdit",  "blackClockLabel",  "whiteClockLabel",  "sizeLabel",       "sizeCombo",
          "handicapLabel",       "handicapCombo",    "passButton", "newButton", "loadButton",
          "saveButton", "stepBackButton", "stepForwardButton", "endButton", "saveTextButton",
          "logEdit",        "statusLine",   "mainMenu",    "gameMenu",        "actionNew",
          "actionSave",        "actionLoad",        "actionSaveText",   "controlMenu",     "actionPass",
          "actionStepBack",        "actionStepForward",       "actionEnd",         "viewMenu",        "actionSemitransparent",
          "actionNumbers",     "helpMenu",        "actionHelpContents",     "actionAbout",       "clockTimer"})
        EXPECT_NE(form.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(Frame, WindowSettingsAndStartingState) {
    MainWindow form;
    EXPECT_EQ(form.windowTitle(), "Pebbler");
    EXPECT_EQ(form.pos(), QPoint(204, 114));
    EXPECT_EQ(form.size(), QSize(727, 548));
    EXPECT_EQ(form.clockTimer->interval(), 100);
    EXPECT_TRUE(form.clockTimer->isActive());
    EXPECT_EQ(form.sideSplitter->handleWidth(), 4);
    // Neither pane below a quarter of the width, nor below what its controls and a
    // readable board need (Language.SmallestWindowShowsEveryControlWhole).
    EXPECT_GE(form.sidePanel->minimumWidth(), 727 / 4);
    EXPECT_GE(form.boardArea->minimumWidth(), 727 / 4);
    EXPECT_EQ(form.logLines(), QStringList({"Message", QString(26, '-'), QString(23, '-')}));
    EXPECT_EQ(form.logEdit->editTriggers(), QAbstractItemView::NoEditTriggers);  // read only
    EXPECT_EQ(form.blackNameEdit->text(), "Black");
    EXPECT_EQ(form.whiteNameEdit->text(), "White");
    EXPECT_EQ(form.blackClockLabel->text(), "00:00:00");
    EXPECT_EQ(form.whiteClockLabel->text(), "00:00:00");
    EXPECT_EQ(form.whiteBox->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(form.sizeLabel->text(), "Board Size:");
    EXPECT_EQ(form.handicapLabel->text(), "Handicap:");
    QStringList sizes, handicaps;
    for (int i = 0; i < form.sizeCombo->count(); ++i) sizes << form.sizeCombo->itemText(i);
    for (int i = 0; i < form.handicapCombo->count(); ++i) handicaps << form.handicapCombo->itemText(i);
    EXPECT_EQ(sizes, QStringList({"19", "17", "15", "14", "13", "11", "9", "7", "5", "3"}));
    EXPECT_EQ(handicaps.size(), 20);
    EXPECT_EQ(handicaps.front(), "0");
    EXPECT_EQ(handicaps.back(), "19");
    EXPECT_EQ(form.sizeCombo->currentText(), "19");
    EXPECT_EQ(form.handicapCombo->currentText(), "0");
    EXPECT_FALSE(form.sizeCombo->isEditable());
    EXPECT_EQ(form.handicapCombo->toolTip(), "Set handicap only when board size is 19");
    EXPECT_EQ(form.gameStatus, Play);
}

TEST(Frame, SidePanelKeepsItsWidthWhenShown) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The outer bounds stay as given once shown: the status bar's panels once held the
    // window 3 pixels wider than that.
    EXPECT_EQ(form.frameGeometry(), QRect(204, 114, 727, 548));
    EXPECT_EQ(form.sidePanel->width(), 233);
    EXPECT_EQ(form.controlPanel->height(), 173);
    EXPECT_EQ(form.boardPanel->width(), form.boardPanel->height());
    EXPECT_EQ(form.boardPanel->width(), BoardGeometryFor(form.boardPanel->width(), form.game.size).side);
}

namespace {

// A menu as its user reads it: each item's text without its mnemonic mark, its key, and
// "-" for a separator; a submenu is its title.
QStringList menuAsSeen(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        QString text = a->text().remove(QLatin1Char('&'));
        if (!a->shortcut().isEmpty()) text += QLatin1Char('\t') + a->shortcut().toString();
        out << text;
    }
    return out;
}

// Where a widget lies in the window, as the user sees it.
QRect placeOf(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace

// The menus read as the design has them, with its keys, the items added later after them;
// only View's options carry a check mark, none of them set at start.
TEST(Frame, MenusReadAsDesigned) {
    MainWindow form;
    QStringList menus;
    for (QAction* a : form.mainMenu->actions()) menus << a->text().remove(QLatin1Char('&'));
    // The design's four, then Edit, appended.
    EXPECT_EQ(menus, QStringList({"Game", "Control", "View", "Help", "Edit"}));
    const QStringList game = menuAsSeen(form.gameMenu), control = menuAsSeen(form.controlMenu);
    EXPECT_EQ(game.mid(0, 4), QStringList({"New\tF2", "Save Process\tCtrl+S", "Load Process\tCtrl+L",
                                           "Save As Text"}));
    EXPECT_EQ(control.mid(0, 4), QStringList({"Pass\tF3", "Undo\tF4", "Reset\tF5", "End\tF6"}));
    EXPECT_EQ(menuAsSeen(form.viewMenu).mid(0, 2),
              QStringList({"Semitransparent \tF7", "Numbers\tF8"}));
    EXPECT_EQ(menuAsSeen(form.helpMenu), QStringList({"Content\tF1", "About..."}));
    for (QAction* a : {form.actionSemitransparent, form.actionNumbers}) {
        EXPECT_TRUE(a->isCheckable()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    }
    for (QAction* a : {form.actionNew, form.actionSave, form.actionLoad, form.actionSaveText,
                       form.actionPass, form.actionStepBack, form.actionStepForward, form.actionEnd,
                       form.actionHelpContents, form.actionAbout})
        EXPECT_FALSE(a->isCheckable()) << a->objectName().toStdString();
}

// The speed buttons sit in two rows under the lists, New Load Save Save As Text over Pass
// Undo Reset End Game, each showing its caption whole and saying what it does; none
// covers another or leaves the control area.
TEST(Frame, SpeedButtonsInTwoRowsShowTheirCaptionsWhole) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Button {
        QToolButton* button;
        const char* caption;
        const char* hint;
    };
    const std::vector<std::vector<Button>> rows = {
        {{form.newButton, "New", "Start a new game"},
         {form.loadButton, "Load", "Load process from *.go file"},
         {form.saveButton, "Save", "Save process as *.go file"},
         {form.saveTextButton, "Save As Text", "Save the game as text file"}},
        {{form.passButton, "Pass", "Pass this step"},
         {form.stepBackButton, "Undo", "Take a step back"},
         {form.stepForwardButton, "Reset", "take a step forward"},
         {form.endButton, "End Game", "Change game status "}},
    };
    const QRect area = placeOf(form.controlPanel);
    const int listsBottom = std::max(placeOf(form.sizeCombo).bottom(), placeOf(form.handicapCombo).bottom());
    std::vector<QRect> seen;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QToolButton* left = nullptr;
        for (const Button& b : rows[r]) {
            const QRect at = placeOf(b.button);
            EXPECT_TRUE(b.button->isVisible()) << b.caption;
            EXPECT_EQ(b.button->text().remove(QLatin1Char('&')), b.caption);
            EXPECT_EQ(b.button->toolTip(), b.hint) << b.caption;
            EXPECT_TRUE(b.button->autoRaise()) << b.caption;
            EXPECT_TRUE(area.contains(at)) << b.caption;
            EXPECT_GT(at.top(), listsBottom) << b.caption;
            EXPECT_LE(b.button->fontMetrics().horizontalAdvance(b.caption), at.width()) << b.caption;
            if (left) {
                EXPECT_GT(at.left(), placeOf(left).right()) << b.caption;  // reading order
                EXPECT_LT(std::abs(at.top() - placeOf(left).top()), at.height() / 2) << b.caption;
            }
            if (r > 0) {
                EXPECT_GT(at.top(), placeOf(rows[r - 1][0].button).bottom()) << b.caption;
            }
            for (const QRect& other : seen) EXPECT_FALSE(at.intersects(other)) << b.caption;
            seen.push_back(at);
            left = b.button;
        }
    }
}

// The status bar reads left to right as labels with their values: the step, the player to
// move, the game status, the point under the mouse and the hint line, each shown whole.
TEST(Frame, StatusBarReadsAsLabelsAndValues) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QStringList texts = {"Current Step:", "0",    "Current Player:", "Black",
                               "Game Status:",  "PLAY", "",                "Press F1 to view help."};
    int right = -1;
    for (int i = 0; i < 8; ++i) {
        QLabel* p = form.statusPanels[i];
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isVisible()) << i;
        EXPECT_EQ(p->text(), texts[i]) << i;
        const QRect at = placeOf(p);
        EXPECT_GT(at.left(), right) << i;  // in reading order, none over another
        right = at.right();
        EXPECT_LE(p->fontMetrics().horizontalAdvance(p->text()), p->contentsRect().width()) << i;
        EXPECT_LE(p->fontMetrics().height(), p->contentsRect().height() + 2) << i;
        // A label leans towards the value after it, a value towards its label.
        if (i == 0 || i == 2 || i == 4) {
            EXPECT_TRUE(p->alignment() & Qt::AlignRight) << i;
        }
        if (i == 1 || i == 3 || i == 5) {
            EXPECT_TRUE(p->alignment() & Qt::AlignLeft) << i;
        }
    }
    // The whole bar fits in the window's width it was designed for.
    EXPECT_LE(right, form.width());
}

// h:mm:ss from tenths, hours growing to three digits at 100.
TEST(Frame, ClockLabelTexts) {
    MainWindow form;
    struct Case {
        int tenths;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{9, "00:00:00"}, Case{35999, "00:59:59"},
                          Case{36000, "01:00:00"}, Case{3600000, "100:00:00"}}) {
        recordOf(form).clock.blackTenths = c.tenths;
        recordOf(form).clock.whiteTenths = c.tenths;
        recordOf(form).toMove = Black;
        form.gameClock->updateClockLabel();
        EXPECT_EQ(form.blackClockLabel->text(), c.text) << c.tenths;
        recordOf(form).toMove = White;
        form.gameClock->updateClockLabel();
        EXPECT_EQ(form.whiteClockLabel->text(), c.text) << c.tenths;
    }
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need a shown window
// get a suite name of their own.
class FrameShown : public ShownForm {};

// The labels are refreshed on every tenth tick, and only the mover's.
TEST_F(FrameShown, ClockRefreshOnTenthTickMoverOnly) {
    tick(9);
    EXPECT_EQ(form->game.clock.blackTenths, 9);
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:00");
    tick();
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:01");
    click("D4");
    tick(20);
    EXPECT_EQ(form->whiteClockLabel->text(), "00:00:02");
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:01");
    form->actionNew->trigger();
    EXPECT_EQ(form->blackClockLabel->text(), "00:00:00");
    EXPECT_EQ(form->whiteClockLabel->text(), "00:00:00");
}

// Semitransparent toggles opacity 100/255 and back; the window rounds what it reads back.
TEST_F(FrameShown, SemitransparentToggles) {
    const double translucent = 100 / 255.0;
    form->actionSemitransparent->trigger();
    EXPECT_TRUE(form->actionSemitransparent->isChecked());
    EXPECT_NEAR(form->windowOpacity(), translucent, 0.01);
    form->actionSemitransparent->trigger();
    EXPECT_FALSE(form->actionSemitransparent->isChecked());
    EXPECT_NEAR(form->windowOpacity(), 1.0, 0.01);
    form->actionSemitransparent->trigger();  // the menu's way in
    EXPECT_TRUE(form->actionSemitransparent->isChecked());
    EXPECT_NEAR(form->windowOpacity(), translucent, 0.01);
}

// Every shortcut reaches its command.
TEST_F(FrameShown, ShortcutsReachCommands) {
    setHelpViewerCheck([](const QString&) { return true; });  // a help viewer is installed
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click("D4");
    click("Q16");
    auto key = [&](Qt::Key k) { QTest::keyClick(form.get(), k); };
    key(Qt::Key_F4);
    EXPECT_EQ(form->game.step, 1);
    key(Qt::Key_F5);
    EXPECT_EQ(form->game.step, 2);
    key(Qt::Key_F3);
    EXPECT_EQ(lastLines(1), QStringList({"3  Black  Pass"}));
    key(Qt::Key_F2);
    EXPECT_EQ(form->game.step, 0);
    EXPECT_EQ(lastLines(1), QStringList({QString(23, '-')}));
    key(Qt::Key_F6);
    EXPECT_EQ(panel(5), "PAUSE");
    key(Qt::Key_F7);
    EXPECT_TRUE(form->actionSemitransparent->isChecked());
    key(Qt::Key_F8);
    EXPECT_TRUE(form->actionNumbers->isChecked());
    key(Qt::Key_F1);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(MainWindow::helpFilePath()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    setHelpViewerCheck(nullptr);
}

// Each play speed button does what its menu item does.
TEST_F(FrameShown, SpeedButtonsForwardToMenuCommands) {
    auto press = [](QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    click("D4");
    click("Q16");
    press(form->stepBackButton);  // Undo
    EXPECT_EQ(form->game.step, 1);
    press(form->stepForwardButton);  // Reset
    EXPECT_EQ(form->game.step, 2);
    press(form->passButton);  // Pass
    EXPECT_EQ(lastLines(1), QStringList({"3  Black  Pass"}));
    press(form->newButton);  // New
    EXPECT_EQ(form->game.step, 0);
    EXPECT_EQ(lastLines(1), QStringList({QString(23, '-')}));
    press(form->endButton);  // End
    EXPECT_EQ(panel(5), "PAUSE");
}

// Numbers redraws the board with the step numbers, and without them again.
TEST_F(FrameShown, NumbersRedraws) {
    click("D4");   // a Black stone at (140, 140)
    click("Q16");  // White's, so D4 carries no last move's dot
    auto hasWhiteNumber = [&] {
        const QImage& img = form->boardImage->picture;
        for (int x = 132; x < 148; ++x)
            for (int y = 132; y < 148; ++y)
                if (img.pixelColor(x, y).lightness() > 200) return true;
        return false;
    };
    EXPECT_FALSE(hasWhiteNumber());
    form->actionNumbers->trigger();
    EXPECT_TRUE(form->actionNumbers->isChecked());
    EXPECT_TRUE(hasWhiteNumber());
    form->actionNumbers->trigger();
    EXPECT_FALSE(hasWhiteNumber());
}

// The help file lies beside the executable and goes to the desktop's opener.
TEST_F(FrameShown, ContentOpensHelpBesideExecutable) {
    EXPECT_EQ(MainWindow::helpFilePath(), QCoreApplication::applicationDirPath() + "/PebblerHelp.chm");
    setHelpViewerCheck([](const QString&) { return true; });  // a help viewer is installed
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    form->actionHelpContents->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    setHelpViewerCheck(nullptr);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front().toLocalFile(), MainWindow::helpFilePath());
}

// About opens 100 pixels right of and below the window, and COOL! closes it.
TEST_F(FrameShown, AboutDialog) {
    form->move(300, 200);
    QString title, version, credit, button;
    QSize size;
    QPoint pos, expected = form->pos() + QPoint(100, 100);
    bool hasPicture = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        size = dialog->size();
        pos = dialog->pos();
        version = dialog->versionLabel->text();
        credit = dialog->copyrightLabel->text();
        button = dialog->okButton->text();
        hasPicture = !dialog->pictureLabel->pixmap().isNull();
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    // Should the dialog not close, do not hang the run.
    QTimer::singleShot(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    form->actionAbout->trigger();
    EXPECT_EQ(title, "About Pebbler");
    EXPECT_EQ(size, QSize(295, 102));
    EXPECT_EQ(pos, expected);
    EXPECT_EQ(version, "Pebbler Version 1.0 ");
    EXPECT_FALSE(credit.isEmpty());
    EXPECT_EQ(button, "COOL!");
    EXPECT_TRUE(hasPicture);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->findChildren<AboutDialog*>().isEmpty());  // each command makes a fresh one
}

// An exception from any handler is shown, and the program goes on.
TEST_F(FrameShown, ExceptionInHandlerIsShownNotFatal) {
    ExceptionCatcher shown;
    Thrower thrower;
    QEvent user(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &user));
    ASSERT_EQ(shown.messages, QStringList({"handler failed"}));

    // A list offering a text that is no number makes New fail inside its shortcut.
    form->handicapCombo->addItem(QStringLiteral("x"));
    form->handicapCombo->setCurrentText(QStringLiteral("x"));
    click("D4");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_EQ(shown.messages.size(), 2);
    EXPECT_TRUE(shown.messages[1].contains("'x'"));
    EXPECT_EQ(form->game.step, 1);  // the game was left as it was
    click("Q16");
    EXPECT_EQ(lastLines(1), QStringList({"2  White  Q16"}));

    // The handicap's text is converted before the size's, so its fault is the one named.
    form->sizeCombo->addItem(QStringLiteral("y"));
    form->sizeCombo->setCurrentText(QStringLiteral("y"));
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_EQ(shown.messages.size(), 3);
    EXPECT_TRUE(shown.messages[2].contains("'x'")) << shown.messages[2].toStdString();
    EXPECT_EQ(form->game.step, 2);
}

#include "FrameTest.moc"
