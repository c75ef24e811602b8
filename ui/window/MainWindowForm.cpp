/*
 * Builds the controls of the main window: the side panel with its player boxes, lists, speed
 * buttons and log table, then the commands as actions, then the menu bar. setUpActions has to run
 * before setUpMenus, which puts the action pointers into the menus. Captions go through one
 * Translatable as English source strings, so they can follow the language. Most of the side panel
 * stands at fixed pixel positions, and sidePanelLeastWidth measures the edges of the placed
 * controls. Nothing is connected to a handler here: other code reaches the controls through the
 * member pointers.
 */
#include "ui/window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/language/Language.h"
#include "ui/language/Translatable.h"
#include "ui/window/Fonts.h"

namespace {

// Pixels. The lower row of speed buttons ends at 141 + 23 = 164, so it fits above the bottom frame
// line; a control moved lower needs a larger value.
constexpr int kControlAreaHeight = 173;
// Holds both player boxes, which end at 1 + 72 = 73 and 2 + 69 = 71, and stays clear of the lists
// that start at y 85.
constexpr int kPlayerBoxesHeight = 77;
const QString kNoTime = QStringLiteral("00:00:00");

// Sets both roles because widgets differ in which one they paint: group boxes and labels use
// Window, line edits use Base. The palette is copied, changed and set back, so its other roles
// stay as they were.
void setBackground(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    // A plain child widget does not paint its Window colour by itself; without this a label would
    // ignore the new background.
    w->setAutoFillBackground(true);
}

// The counterpart of setBackground for text: labels draw with WindowText, line edits with Text.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

// A flat speed button in `panel`, its caption and hint English sources in the context
// "MainWindow".
QToolButton* speedButton(QWidget* panel, Translatable& texts, const char* name, const char* caption,
                         const char* hint, const QRect& at) {
    auto* b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    // The text is handed to the Translatable and not set directly, so the caption can change with
    // the language. The source string must be marked with QT_TRANSLATE_NOOP where it is written,
    // or the translation tools do not collect it.
    texts.text(b, caption);
    texts.toolTip(b, hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);  // flat speed buttons never take the focus
    return b;
}

}  // namespace

void MainWindowForm::setUpSidePanel(QWidget* window, Translatable& texts) {
    sideSplitter = new QSplitter(Qt::Horizontal, window);
    sideSplitter->setObjectName(QStringLiteral("sideSplitter"));
    sideSplitter->setHandleWidth(4);
    // Dragging the handle stops at a pane's minimum size and cannot fold the pane away.
    sideSplitter->setChildrenCollapsible(false);

    sidePanel = new QFrame(window);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));

    controlPanel = new QFrame(sidePanel);
    controlPanel->setObjectName(QStringLiteral("controlPanel"));
    controlPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The height is fixed because most children are placed by hand, and the layout below knows
    // nothing of them: it could not work out the room they need.
    controlPanel->setFixedHeight(kControlAreaHeight);

    playerBoxes = new QFrame(controlPanel);
    playerBoxes->setObjectName(QStringLiteral("playerBoxes"));
    playerBoxes->setFrameShape(QFrame::NoFrame);
    playerBoxes->setFixedHeight(kPlayerBoxesHeight);
    // The layout manages playerBoxes alone, keeping it at the top and as wide as the panel. The
    // stretch takes the rest of the height, where the lists and speed buttons lie at their own
    // coordinates. The margin of 1 keeps the boxes off the panel's edge.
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
    // Mirrors the white box against the black one. Children made in it inherit the direction, so
    // the clock's text aligns to the right; the positions given with setGeometry are not mirrored.
    whiteBox->setLayoutDirection(Qt::RightToLeft);

    auto makeName = [](QGroupBox* box, const char* name, const QString& text, QRect geometry,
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
        return edit;
    };
    // The default names are translated once and not bound to texts, unlike the captions, because
    // these boxes hold names the user may type: a bound text would overwrite them at a change of
    // language.
    blackNameEdit = makeName(blackBox, "blackNameEdit",
                             QCoreApplication::translate("MainWindow", "Black", "default name"),
                             QRect(14, 13, 66, 21), window->palette().color(QPalette::WindowText));
    whiteNameEdit = makeName(whiteBox, "whiteNameEdit",
                             QCoreApplication::translate("MainWindow", "White", "default name"),
                             QRect(10, 12, 71, 21), Qt::white);

    // This label needs no background of its own: a label does not fill itself by default, so the
    // green of the box shows through.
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
    texts.text(sizeLabel, QT_TRANSLATE_NOOP("MainWindow", "Board Size:"));
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    sizeLabel->move(8, 88);
    // Comes after the caption is set, since the size is taken from the text; no layout does this
    // for the label.
    sizeLabel->adjustSize();
    sizeCombo = new QComboBox(controlPanel);
    sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    // The index is not the size, and the steps are uneven because of 14: index 2 is 15, index 3 is
    // 14, index 4 is 13. Code that needs the size must go by the item's text.
    for (const char* s : {"19", "17", "15", "14", "13", "11", "9", "7", "5", "3"})
        sizeCombo->addItem(QString::fromLatin1(s));
    sizeCombo->setCurrentIndex(0);
    // Only the width is fixed; the height comes from the style and font, so the text is not cut
    // off.
    sizeCombo->setGeometry(66, 85, 46, sizeCombo->sizeHint().height());

    handicapLabel = new QLabel(controlPanel);
    texts.text(handicapLabel, QT_TRANSLATE_NOOP("MainWindow", "Handicap:"));
    handicapLabel->setObjectName(QStringLiteral("handicapLabel"));
    handicapLabel->move(119, 89);
    handicapLabel->adjustSize();
    handicapCombo = new QComboBox(controlPanel);
    handicapCombo->setObjectName(QStringLiteral("handicapCombo"));
    // Here the index equals the value, from 0 to 19, which holds only while the items are added in
    // this order without gaps.
    for (int i = 0; i <= 19; ++i) handicapCombo->addItem(QString::number(i));
    handicapCombo->setCurrentIndex(0);
    texts.toolTip(handicapCombo,
                  QT_TRANSLATE_NOOP("MainWindow", "Set handicap only when board size is 19"));
    handicapCombo->setGeometry(171, 85, 47, handicapCombo->sizeHint().height());

    // The speed buttons, in two rows under the lists.
    struct Speed {
        // A pointer to member: it names the field of the form that receives the button, so that
        // one loop can make them all.
        QToolButton* MainWindowForm::*button;
        const char* name;
        const char* caption;
        const char* hint;
        QRect at;
    };
    // One row per button. The first four stand at y 113, the last four at y 141, and the rows end
    // on the right at 140 + 78 = 218 and 141 + 78 = 219. A new button needs a member in the form
    // and a row here.
    const Speed speeds[] = {
        {&MainWindowForm::newButton,
         "newButton",
         QT_TRANSLATE_NOOP("MainWindow", "New"),
         QT_TRANSLATE_NOOP("MainWindow", "Start a new game"),
         {11, 113, 40, 22}},
        {&MainWindowForm::loadButton,
         "loadButton",
         QT_TRANSLATE_NOOP("MainWindow", "Load"),
         QT_TRANSLATE_NOOP("MainWindow", "Load process from *.go file"),
         {55, 113, 40, 22}},
        {&MainWindowForm::saveButton,
         "saveButton",
         QT_TRANSLATE_NOOP("MainWindow", "Save"),
         QT_TRANSLATE_NOOP("MainWindow", "Save process as *.go file"),
         {99, 113, 36, 22}},
        {&MainWindowForm::saveTextButton,
         "saveTextButton",
         QT_TRANSLATE_NOOP("MainWindow", "Save &As Text"),
         QT_TRANSLATE_NOOP("MainWindow", "Save the game as text file"),
         {140, 113, 78, 22}},
        {&MainWindowForm::passButton,
         "passButton",
         QT_TRANSLATE_NOOP("MainWindow", "Pass"),
         QT_TRANSLATE_NOOP("MainWindow", "Pass this step"),
         {11, 141, 40, 23}},
        {&MainWindowForm::stepBackButton,
         "stepBackButton",
         QT_TRANSLATE_NOOP("MainWindow", "Undo"),
         QT_TRANSLATE_NOOP("MainWindow", "Take a step back"),
         {56, 141, 40, 22}},
        {&MainWindowForm::stepForwardButton,
         "stepForwardButton",
         QT_TRANSLATE_NOOP("MainWindow", "Reset"),
         QT_TRANSLATE_NOOP("MainWindow", "take a step forward"),
         {100, 141, 36, 22}},
        {&MainWindowForm::endButton,
         "endButton",
         QT_TRANSLATE_NOOP("MainWindow", "End Game"),
         QT_TRANSLATE_NOOP("MainWindow", "Change game status "),
         {141, 141, 78, 22}},
    };
    // Until this loop has run, the button members do not point to these buttons, so connecting
    // their signals must wait for it.
    for (const Speed& b : speeds)
        this->*b.button = speedButton(controlPanel, texts, b.name, b.caption, b.hint, b.at);

    // A child of sidePanel and not of controlPanel, so sidePanelLeastWidth does not measure it.
    logEdit = new QTableView(sidePanel);
    logEdit->setObjectName(QStringLiteral("logEdit"));
    logEdit->setFont(courierFont(13));
}

// Finds the rightmost edge among the controls in the coordinates of controlPanel, then adds room
// for the frame. It reads the present geometry, so it needs setUpSidePanel to have run and must be
// asked again when a control changes its width.
int MainWindowForm::sidePanelLeastWidth() const {
    int controlsRight = 0;
    // findChildren goes down through all levels; the test on the parent leaves out inner widgets,
    // such as the parts of a combo box or the name edits inside the player boxes.
    for (QWidget* w : controlPanel->findChildren<QWidget*>())
        if (w->parentWidget() == controlPanel || w->parentWidget() == playerBoxes)
            controlsRight =
                std::max(controlsRight, w->mapTo(controlPanel, QPoint(w->width(), 0)).x());
    for (QWidget* box : {static_cast<QWidget*>(blackBox), static_cast<QWidget*>(whiteBox)})
        controlsRight =
            std::max(controlsRight, box->mapTo(controlPanel, QPoint(box->width(), 0)).x());
    // If endButton reached furthest, its edge at 219 and a frame 1 pixel wide would give 219 + 2 +
    // 1 = 222.
    return controlsRight + 2 * controlPanel->frameWidth() + 1;
}

// Makes one command that the menus, shortcuts and handlers share, so enabling or checking it shows
// everywhere at once. The window is its parent and deletes it. An empty key sequence leaves it
// without a shortcut.
QAction* MainWindowForm::makeAction(QWidget* window, Translatable& texts, const char* name,
                                    const char* caption, const QKeySequence& shortcut) {
    auto* a = new QAction(window);
    texts.text(a, caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    // The window carries every command too, so its shortcut works wherever the focus is.
    window->addAction(a);
    return a;
}

// Keep the shortcuts distinct: all these actions are added to the same window, and Qt triggers
// neither of two that claim the same keys.
void MainWindowForm::setUpActions(QWidget* window, Translatable& texts) {
    actionNew = makeAction(window, texts, "actionNew", QT_TRANSLATE_NOOP("MainWindow", "&New"),
                           QKeySequence(Qt::Key_F2));
    actionSave =
        makeAction(window, texts, "actionSave", QT_TRANSLATE_NOOP("MainWindow", "&Save Process"),
                   QKeySequence(Qt::CTRL | Qt::Key_S));
    actionLoad =
        makeAction(window, texts, "actionLoad", QT_TRANSLATE_NOOP("MainWindow", "&Load Process"),
                   QKeySequence(Qt::CTRL | Qt::Key_L));
    actionSaveText = makeAction(window, texts, "actionSaveText",
                                QT_TRANSLATE_NOOP("MainWindow", "Save &As Text"), QKeySequence());
    actionSaveSgf = makeAction(window, texts, "actionSaveSgf",
                               QT_TRANSLATE_NOOP("MainWindow", "Save as S&GF..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actionOpenSgf =
        makeAction(window, texts, "actionOpenSgf", QT_TRANSLATE_NOOP("MainWindow", "&Open SGF..."),
                   QKeySequence(Qt::CTRL | Qt::Key_O));
    actionSavePicture =
        makeAction(window, texts, "actionSavePicture",
                   QT_TRANSLATE_NOOP("MainWindow", "Save Board &Picture..."), QKeySequence());
    actionPass = makeAction(window, texts, "actionPass", QT_TRANSLATE_NOOP("MainWindow", "&Pass"),
                            QKeySequence(Qt::Key_F3));
    actionStepBack = makeAction(window, texts, "actionStepBack",
                                QT_TRANSLATE_NOOP("MainWindow", "&Undo"), QKeySequence(Qt::Key_F4));
    // The caption Reset stands for a step forward, as the hint of the speed button with the same
    // caption says.
    actionStepForward =
        makeAction(window, texts, "actionStepForward", QT_TRANSLATE_NOOP("MainWindow", "&Reset"),
                   QKeySequence(Qt::Key_F5));
    actionEnd = makeAction(window, texts, "actionEnd", QT_TRANSLATE_NOOP("MainWindow", "&End"),
                           QKeySequence(Qt::Key_F6));
    // The source string is the key by which a translation is found, trailing space included;
    // trimming it here needs the same change in the translations.
    actionSemitransparent =
        makeAction(window, texts, "actionSemitransparent",
                   QT_TRANSLATE_NOOP("MainWindow", "&Semitransparent "), QKeySequence(Qt::Key_F7));
    actionNumbers =
        makeAction(window, texts, "actionNumbers", QT_TRANSLATE_NOOP("MainWindow", "Numbers"),
                   QKeySequence(Qt::Key_F8));
    actionHelpContents =
        makeAction(window, texts, "actionHelpContents", QT_TRANSLATE_NOOP("MainWindow", "Content"),
                   QKeySequence(Qt::Key_F1));
    actionAbout = makeAction(window, texts, "actionAbout",
                             QT_TRANSLATE_NOOP("MainWindow", "About..."), QKeySequence());
    actionTimeControl =
        makeAction(window, texts, "actionTimeControl",
                   QT_TRANSLATE_NOOP("MainWindow", "&Time Control..."), QKeySequence());
    // The mnemonic is K because P belongs to Pass in the same menu; the Control menu's letters are
    // P, U, R, E and K.
    actionPauseClock = makeAction(window, texts, "actionPauseClock",
                                  QT_TRANSLATE_NOOP("MainWindow", "Pause Cloc&k"),
                                  QKeySequence(Qt::CTRL | Qt::Key_P));
    actionSound = makeAction(window, texts, "actionSound",
                             QT_TRANSLATE_NOOP("MainWindow", "S&ound"), QKeySequence());

    // These two hold an on/off state that the menu shows as a check mark, and both start off.
    // actionSound is not in the list, so nothing here makes it checkable.
    for (QAction* item : {actionSemitransparent, actionNumbers}) {
        item->setCheckable(true);
        item->setChecked(false);
    }
}

// Runs after setUpActions, since the menus take the action pointers as they are at this moment.
void MainWindowForm::setUpMenus(QMainWindow* window, Translatable& texts) {
    mainMenu = new QMenuBar(window);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    // A font set explicitly wins over one inherited from the window, so the menu bar keeps the
    // application's font; each menu below does the same.
    mainMenu->setFont(QApplication::font());
    auto menu = [this, &texts](const char* name, const char* caption,
                               std::initializer_list<QAction*> items) {
        QMenu* m = mainMenu->addMenu(QString());
        // The menu starts with an empty title, and this setter supplies it in the language in use.
        // It keeps the bare pointer m, so the menu must live as long as texts may call it.
        texts.bind([m](const QString& t) { m->setTitle(t); }, caption);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(QApplication::font());
        // A menu only refers to its actions and does not own them; they remain the window's.
        for (QAction* a : items) m->addAction(a);
        return m;
    };
    gameMenu = menu("gameMenu", QT_TRANSLATE_NOOP("MainWindow", "&Game"),
                    {actionNew, actionSave, actionLoad, actionSaveText});
    gameMenu->addSeparator();
    gameMenu->addAction(actionSaveSgf);
    gameMenu->addAction(actionOpenSgf);
    gameMenu->addSeparator();
    gameMenu->addAction(actionSavePicture);
    gameMenu->addSeparator();
    gameMenu->addAction(actionTimeControl);
    controlMenu = menu("controlMenu", QT_TRANSLATE_NOOP("MainWindow", "&Control"),
                       {actionPass, actionStepBack, actionStepForward, actionEnd});
    controlMenu->addSeparator();
    controlMenu->addAction(actionPauseClock);
    viewMenu = menu("viewMenu", QT_TRANSLATE_NOOP("MainWindow", "View"),
                    {actionSemitransparent, actionNumbers});
    viewMenu->addAction(actionSound);
    viewMenu->addSeparator();
    viewMenu->addMenu(createLanguageMenu(window, texts));
    helpMenu = menu("helpMenu", QT_TRANSLATE_NOOP("MainWindow", "&Help"),
                    {actionHelpContents, actionAbout});
    // The main window takes ownership and deletes any menu bar set earlier, along with its menus,
    // so a second call would leave setters in texts that point to deleted menus.
    window->setMenuBar(mainMenu);
}
