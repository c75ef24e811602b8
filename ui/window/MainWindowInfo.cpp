// The window's game info commands: Game Info, Resign, and the result told after a count.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "ui/board/BoardView.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/settings/Settings.h"
#include "ui/window/MainWindow.h"

namespace {

const QString kKomiKey = QStringLiteral("newGame/komi");
// The rules a new game is counted by: those last chosen in Game Info (none is Chinese).
const QString kRulesKey = QStringLiteral("newGame/rules");

void rememberKomi(Komi komi) {
    Settings().setValue(kKomiKey, QString::fromStdString(komi.text()));
}

}  // namespace

Komi MainWindow::newGameKomi() {
    const QString text = Settings().value(kKomiKey).toString();
    return Komi::parse(text.toStdString()).value_or(Komi{});
}

std::string MainWindow::newGameRules() {
    return Settings().value(kRulesKey).toString().toStdString();
}

void MainWindow::connectInfoCommands() {
    ownInfoEditor_ = std::make_unique<GameInfoDialogEditor>();
    infoEditor_ = ownInfoEditor_.get();
    actionGameInfo = makeAction("actionGameInfo", QT_TR_NOOP("Game &Info..."),
                           QKeySequence(Qt::CTRL | Qt::Key_I), &MainWindow::onGameInfo);
    actionResign = makeAction("actionResign", QT_TR_NOOP("Res&ign"), QKeySequence(),
                         &MainWindow::onResign);
    gameMenu->addSeparator();
    gameMenu->addAction(actionGameInfo);
    controlMenu->addSeparator();
    controlMenu->addAction(actionResign);

    // The boxes are where names are typed: the model follows them.
    for (auto [box, side] : {std::pair{blackNameEdit, Black}, std::pair{whiteNameEdit, White}}) {
        connect(box, &QLineEdit::textChanged, this,
                [this, side = side](const QString& text) { model_->setName(side, text.toStdString()); });
        model_->setName(side, box->text().toStdString());
    }
}

void MainWindow::setGameInfoEditor(GameInfoEditor* editor) {
    infoEditor_ = editor ? editor : ownInfoEditor_.get();
}

void MainWindow::onGameInfo() {
    GameInfo edited = gameInfo;
    // The rules' usual komi is offered for a game begun here that has no moves yet.
    if (!infoEditor_->edit(this, edited, ownGame_ && game.lastStep == 0)) return;
    // The komi of an opened record is that game's, not the players' choice for the next.
    if (edited.komi != gameInfo.komi && ownGame_) rememberKomi(edited.komi);
    if (edited.rules != gameInfo.rules)
        Settings().setValue(kRulesKey, QString::fromStdString(edited.rules));
    model_->editInfo(std::move(edited));
}

void MainWindow::onResign() { model_->resign(); }
