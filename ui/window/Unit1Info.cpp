// The window's game info commands: Game Info, Resign, and the result told after a count.
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>

#include "BoardView.h"
#include "GameInfoDialog.h"
#include "Unit1.h"

namespace {

const QString kKomiKey = QStringLiteral("newGame/komi");

void rememberKomi(Komi komi) {
    QSettings().setValue(kKomiKey, QString::fromStdString(komi.text()));
}

}  // namespace

Komi TForm1::newGameKomi() {
    const QString text = QSettings().value(kKomiKey).toString();
    return Komi::parse(text.toStdString()).value_or(Komi{});
}

void TForm1::connectInfoCommands() {
    ownInfoEditor_ = std::make_unique<GameInfoDialogEditor>();
    infoEditor_ = ownInfoEditor_.get();
    GameInfo1 = makeAction("GameInfo1", QT_TR_NOOP("Game &Info..."),
                           QKeySequence(Qt::CTRL | Qt::Key_I), &TForm1::GameInfo1Click);
    Resign1 = makeAction("Resign1", QT_TR_NOOP("Resi&gn"), QKeySequence(),
                         &TForm1::Resign1Click);
    Game1->addSeparator();
    Game1->addAction(GameInfo1);
    Contral1->addSeparator();
    Contral1->addAction(Resign1);

    for (auto [box, name] : {std::pair{BPlayerName, &GameInfo::blackName},
                             std::pair{WPlayerName, &GameInfo::whiteName}})
        connect(box, &QLineEdit::textChanged, this,
                [this, name](const QString& text) { gameInfo.*name = text.toStdString(); });
    connect(this, &TForm1::gameChanged, this, [this](GameChange what) {
        // A move or pass makes another game than the one a result was read for.
        if (what == GameChange::Moved || what == GameChange::Passed) gameInfo.result = {};
        Resign1->setEnabled(gameStatus != Stop);
    });
    startGameInfo();
}

void TForm1::setGameInfoEditor(GameInfoEditor* editor) {
    infoEditor_ = editor ? editor : ownInfoEditor_.get();
}

void TForm1::startGameInfo() {
    GameInfo info;
    info.blackName = BPlayerName->text().toStdString();
    info.whiteName = WPlayerName->text().toStdString();
    info.komi = newGameKomi();
    info.komiGiven = true;  // the komi chosen for new games
    info.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    gameInfo = std::move(info);
}

void TForm1::adoptGameInfo(const GameInfo& info, bool emptyNamesKeepBoxes) {
    gameInfo = info;
    for (auto [box, name] : {std::pair{BPlayerName, &GameInfo::blackName},
                             std::pair{WPlayerName, &GameInfo::whiteName}}) {
        if (!(emptyNamesKeepBoxes && (info.*name).empty())) {
            // A name goes into a one-line box: line breaks and runs of blanks become single
            // blanks, and a name longer than the box shows from its start.
            box->setText(QString::fromStdString(info.*name).simplified());
            box->setCursorPosition(0);
        }
        gameInfo.*name = box->text().toStdString();
    }
}

void TForm1::announceResult(const GameResult& result) {
    gameInfo.result = result;
    const QString line = translated(result.winnerText());
    appendLog(line);
    statusPanels[7]->setText(line);
}

void TForm1::GameInfo1Click(QObject*) {
    GameInfo edited = gameInfo;
    if (!infoEditor_->edit(this, edited)) return;
    const bool komiChanged = edited.komi != gameInfo.komi;
    if (komiChanged) rememberKomi(edited.komi);
    if (komiChanged) edited.komiGiven = true;
    // A count made under the old komi is scored again, unless the result was edited too.
    const bool rescore = komiChanged && gameStatus == Stop && !resultLines.isEmpty() &&
                         edited.result == gameInfo.result;
    adoptGameInfo(edited, false);
    if (rescore)
        announceResult(GameResult::byScore(game.blackArea, game.whiteArea, gameInfo.komi));
    UpdateStatusBar();
    emit gameChanged(GameChange::InfoEdited);
}

void TForm1::Resign1Click(QObject*) {
    if (gameStatus == Stop) return;
    const Stone loser = game.toMove == White ? White : Black;
    appendLog(IntToStr(game.step + 1) + QStringLiteral("  ") + playerName(loser) +
              QStringLiteral("  ") + tr("Resign"));
    game.playing = 0;
    game.clock.Stop();
    gameStatus = Stop;
    resultLines.clear();  // no count: the SGF carries no result block
    announceResult(GameResult::byResignation(loser == Black ? White : Black));
    UpdateStatusBar();
    emit gameChanged(GameChange::Resigned);
}
