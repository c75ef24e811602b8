/*
 * Turns the review keys, the board's wheel and two menu items into requests to the model. Relative
 * moves go through stepBy() and absolute ones straight to goToStep(), so every walk ends in the
 * model's stepTo(). The question for a step number goes through dialog_, which points to the
 * object's own dialog unless setStepDialog() has put another in its place.
 */
#include "ui/review/Navigation.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "ui/board/PaintBox.h"
#include "ui/language/Translatable.h"
#include "model/GameModel.h"

Navigation::Navigation(GameModel& model, QWidget* window, QMenu* control, PaintBox* board,
                       Translatable& texts)
    : QObject(window), model_(model), window_(window) {
    ownDialog_ = std::make_unique<QtStepDialog>();
    dialog_ = ownDialog_.get();

    addKey("StepBackKey", QKeySequence(Qt::Key_Left), &Navigation::stepBackOne);
    addKey("StepForwardKey", QKeySequence(Qt::Key_Right), &Navigation::stepForwardOne);
    addKey("HomeKey", QKeySequence(Qt::Key_Home), &Navigation::home);
    addKey("EndKey", QKeySequence(Qt::Key_End), &Navigation::end);
    addKey("PageBackKey", QKeySequence(Qt::Key_PageUp), &Navigation::pageBack);
    addKey("PageForwardKey", QKeySequence(Qt::Key_PageDown), &Navigation::pageForward);

    actionGoToStep = new QAction(window);
    texts.text(actionGoToStep, QT_TRANSLATE_NOOP("MainWindow", "&Go to Step..."));
    actionGoToStep->setObjectName(QStringLiteral("actionGoToStep"));
    actionGoToStep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(actionGoToStep, &QAction::triggered, this, &Navigation::onGoToStep);
    actionContinue = new QAction(window);
    texts.text(actionContinue, QT_TRANSLATE_NOOP("MainWindow", "&Continue from Here"));
    actionContinue->setObjectName(QStringLiteral("actionContinue"));
    connect(actionContinue, &QAction::triggered, this, &Navigation::onContinue);
    control->addSeparator();
    for (QAction* a : {actionGoToStep, actionContinue}) {
        window->addAction(a);  // its shortcut works wherever the focus is, as the menu's do
        control->addAction(a);
    }

    board->onWheel = [this](int angleDelta) { wheel(angleDelta); };
}

Navigation::~Navigation() = default;

// The action belongs to the window, but the connection has the navigation as its context, so it
// ends with the navigation and the handler is not called on a destroyed object.
void Navigation::addKey(const char* name, const QKeySequence& key, void (Navigation::*handler)()) {
    auto* a = new QAction(window_);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    // A name box being edited keeps its own arrow keys, Home and End.
    window_->addAction(a);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
}

void Navigation::setStepDialog(StepDialog* dialog) { dialog_ = dialog ? dialog : ownDialog_.get(); }

void Navigation::goToStep(std::int64_t target) { model_.stepTo(target); }

// The sum is made in 64 bits, so a step near the 32-bit limit cannot overflow before the range is
// applied.
void Navigation::stepBy(std::int64_t delta) { goToStep(std::int64_t{model_.record().step} + delta); }

void Navigation::stepForwardOne() {
    const std::int32_t before = model_.record().step;
    stepBy(1);
    // At the last step the model stays where it is, and nothing is emitted: the signal needs a
    // step really taken, not just a key pressed.
    if (model_.record().step == before + 1) emit steppedForwardOne();
}

void Navigation::end() { goToStep(model_.record().lastStep); }

void Navigation::wheel(int angleDelta) {
    wheelRest_ += angleDelta;
    // Three turns of 50 add up to 150: one notch is taken and 30 stays for the next turn. Division
    // rounds towards zero, so -150 likewise gives -1 and leaves -30.
    const int notches = wheelRest_ / kWheelNotch;
    if (notches == 0) return;
    wheelRest_ -= notches * kWheelNotch;
    // A turn upwards is positive and goes back through the game, hence the minus sign.
    stepBy(-notches);
}

void Navigation::onGoToStep() {
    const std::optional<std::int32_t> chosen =
        dialog_->askStep(window_, model_.record().step, model_.record().lastStep);
    // Without an answer the game stays at its step.
    if (chosen) goToStep(*chosen);
}

void Navigation::onContinue() { model_.continueFromHere(); }
