// The window's game info commands: Game Info, Resign, and the result told after a count.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "BoardView.h"
#include "GameInfoDialog.h"
#include "Settings.h"
#include "Unit1.h"

namespace {

const QString kKomiKey = QStringLiteral("newGame/komi");
// The rules a new game is counted by: those last chosen in Game Info (none is Chinese).
const QString kRulesKey = QStringLiteral("newGame/rules");

void rememberKomi(Komi komi) {
    Settings().setValue(kKomiKey, QString::fromStdString(komi.text()));
}

}  // namespace

Komi TForm1::newGameKomi() {
    const QString text = Settings().value(kKomiKey).toString();
    return Komi::parse(text.toStdString()).value_or(Komi{});
}

std::string TForm1::newGameRules() {
    return Settings().value(kRulesKey).toString().toStdString();
}

void TForm1::connectInfoCommands() {
    ownInfoEditor_ = std::make_unique<GameInfoDialogEditor>();
    infoEditor_ = ownInfoEditor_.get();
    GameInfo1 = makeAction("GameInfo1", QT_TR_NOOP("Game &Info..."),
                           QKeySequence(Qt::CTRL | Qt::Key_I), &TForm1::GameInfo1Click);
    Resign1 = makeAction("Resign1", QT_TR_NOOP("Res&ign"), QKeySequence(),
                         &TForm1::Resign1Click);
    Game1->addSeparator();
    Game1->addAction(GameInfo1);
    Contral1->addSeparator();
    Contral1->addAction(Resign1);

    // The boxes are where names are typed: the model follows them.
    for (auto [box, side] : {std::pair{BPlayerName, Black}, std::pair{WPlayerName, White}}) {
        connect(box, &QLineEdit::textChanged, this,
                [this, side = side](const QString& text) { model_->setName(side, text.toStdString()); });
        model_->setName(side, box->text().toStdString());
    }
}

void TForm1::setGameInfoEditor(GameInfoEditor* editor) {
    infoEditor_ = editor ? editor : ownInfoEditor_.get();
}

void TForm1::GameInfo1Click(QObject*) {
    GameInfo edited = gameInfo;
    if (!infoEditor_->edit(this, edited)) return;
    // The komi of an opened record is that game's, not the players' choice for the next.
    if (edited.komi != gameInfo.komi && ownGame_) rememberKomi(edited.komi);
    if (edited.rules != gameInfo.rules)
        Settings().setValue(kRulesKey, QString::fromStdString(edited.rules));
    model_->editInfo(std::move(edited));
}

void TForm1::Resign1Click(QObject*) { model_->resign(); }
