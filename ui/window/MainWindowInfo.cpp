// The window's game info commands: Game Info, Resign, and the result told after a count.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "ui/board/BoardView.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/dialogs/NewGameDefaults.h"
#include "ui/window/MainWindow.h"

void MainWindow::connectInfoCommands() {
    ownInfoEditor_ = std::make_unique<GameInfoDialogEditor>();
    infoEditor_ = ownInfoEditor_.get();
    actionGameInfo = makeAction(this, texts_, "actionGameInfo", QT_TR_NOOP("Game &Info..."),
                                QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(actionGameInfo, &QAction::triggered, this, &MainWindow::onGameInfo);
    actionResign = makeAction(this, texts_, "actionResign", QT_TR_NOOP("Res&ign"), QKeySequence());
    connect(actionResign, &QAction::triggered, this, &MainWindow::onResign);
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
    NewGameDefaults::remember(gameInfo, edited, ownGame_);
    model_->editInfo(std::move(edited));
}

void MainWindow::onResign() { model_->resign(); }
