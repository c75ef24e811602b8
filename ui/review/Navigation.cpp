#include "Navigation.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "BoardView.h"
#include "PaintBox.h"
#include "Translatable.h"
#include "Unit1.h"

namespace {

// The board as play left it at the shown step: the stones the game began with, then the
// events of every step up to it. Stones taken off or set by hand in the end phase and the
// territory the count fills leave no event, so they are gone again.
void putBackPlayedBoard(GO& game, const SgfBoard& start) {
    // Players alternate: the one to move now makes step `step` + 1.
    const auto mover = [&game](std::int32_t s) {
        return (std::int64_t{s} - game.step - 1) % 2 == 0 ? game.toMove : game.opponent;
    };
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y) {
            Stone cell = start[x][y];
            for (const Action& a : game.history[x][y]) {
                if (a.step > game.step) break;
                cell = StoneAfter(a, mover(a.step));
            }
            game.board[x][y] = cell;
        }
}

}  // namespace

Navigation::Navigation(TForm1& form) : QObject(&form), form_(form) {
    ownDialog_ = std::make_unique<QtStepDialog>();
    dialog_ = ownDialog_.get();

    addKey("StepBackKey", QKeySequence(Qt::Key_Left), &Navigation::stepBackOne);
    addKey("StepForwardKey", QKeySequence(Qt::Key_Right), &Navigation::stepForwardOne);
    addKey("HomeKey", QKeySequence(Qt::Key_Home), &Navigation::home);
    addKey("EndKey", QKeySequence(Qt::Key_End), &Navigation::end);
    addKey("PageBackKey", QKeySequence(Qt::Key_PageUp), &Navigation::pageBack);
    addKey("PageForwardKey", QKeySequence(Qt::Key_PageDown), &Navigation::pageForward);

    GoToStep1 = new QAction(&form);
    form.texts().text(GoToStep1, QT_TRANSLATE_NOOP("TForm1", "&Go to Step..."));
    GoToStep1->setObjectName(QStringLiteral("GoToStep1"));
    GoToStep1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(GoToStep1, &QAction::triggered, this, &Navigation::GoToStep1Click);
    Continue1 = new QAction(&form);
    form.texts().text(Continue1, QT_TRANSLATE_NOOP("TForm1", "&Continue from Here"));
    Continue1->setObjectName(QStringLiteral("Continue1"));
    connect(Continue1, &QAction::triggered, this, &Navigation::Continue1Click);
    form.Contral1->addSeparator();
    for (QAction* a : {GoToStep1, Continue1}) {
        form.addAction(a);  // its shortcut works wherever the focus is, as the menu's do
        form.Contral1->addAction(a);
    }

    form.ChessBoard->onWheel = [this](int angleDelta) { wheel(angleDelta); };
}

Navigation::~Navigation() = default;

void Navigation::addKey(const char* name, const QKeySequence& key, void (Navigation::*handler)()) {
    auto* a = new QAction(&form_);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    // A name box being edited keeps its own arrow keys, Home and End.
    form_.addAction(a);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
}

void Navigation::setStepDialog(StepDialog* dialog) { dialog_ = dialog ? dialog : ownDialog_.get(); }

void Navigation::goToStep(std::int64_t target) {
    GO& game = form_.game;
    const std::int32_t before = game.step;
    target = std::clamp<std::int64_t>(target, 0, std::max(game.lastStep, 0));
    while (game.step > target) game.StepBack();
    while (game.step < target) game.StepForward();
    form_.RedrawBoard();
    form_.UpdateStatusBar();
    if (game.step != before) emit form_.gameChanged(GameChange::Stepped);
}

void Navigation::stepBy(std::int64_t delta) { goToStep(std::int64_t{form_.game.step} + delta); }

void Navigation::stepForwardOne() {
    const std::int32_t before = form_.game.step;
    stepBy(1);
    if (form_.game.step == before + 1) emit steppedForwardOne();
}

void Navigation::end() { goToStep(form_.game.lastStep); }

void Navigation::wheel(int angleDelta) {
    wheelRest_ += angleDelta;
    const int notches = wheelRest_ / kWheelNotch;
    if (notches == 0) return;
    wheelRest_ -= notches * kWheelNotch;
    stepBy(-notches);
}

void Navigation::GoToStep1Click() {
    const std::optional<std::int32_t> chosen =
        dialog_->askStep(&form_, form_.game.step, form_.game.lastStep);
    if (chosen) goToStep(*chosen);
}

void Navigation::startClock() {
    GO& game = form_.game;
    if ((game.clock.side == Black) != (game.toMove == Black)) game.clock.Switch();
    game.clock.Start();
}

void Navigation::Continue1Click() {
    GO& game = form_.game;
    if (game.playing == 1 && form_.gameStatus == Play) return;
    if (form_.gameStatus == Kill || form_.gameStatus == Fill || form_.gameStatus == Stop)
        putBackPlayedBoard(game, form_.startStones);
    game.playing = 1;
    // The passes that ended the game are behind the players now: two more end it again.
    game.passes = 0;
    // Whatever ended the game, a resignation or a count, no longer decides it, and its
    // winner line leaves the hint line (unless something else wrote there since).
    const GameResult& result = form_.gameInfo.result;
    if (result.decided() && form_.statusPanels[7]->text() == translated(result.winnerText()))
        form_.showInstruction(QT_TRANSLATE_NOOP("TForm1", "Press F1 to view help."));
    form_.gameInfo.result = {};
    form_.gameStatus = Play;
    startClock();
    form_.appendLog(
        QCoreApplication::translate("TForm1", "Play continues at step %1").arg(IntToStr(game.step)));
    form_.RedrawBoard();
    form_.UpdateStatusBar();
    emit form_.gameChanged(GameChange::Continued);
}
