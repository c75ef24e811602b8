#include "EngineControl.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "BoardView.h"
#include "EngineDialog.h"
#include "GtpEngine.h"
#include "GtpProtocol.h"
#include "PaintBox.h"
#include "RowNumbering.h"
#include "Settings.h"
#include "Unit1.h"

namespace {

const QString kCommandKey = QStringLiteral("engine/command");
const char* const kThinking = QT_TRANSLATE_NOOP("EngineControl", "Engine thinking...");
const char* const kNoEngine = QT_TRANSLATE_NOOP(
    "EngineControl",
    "No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another "
    "GTP engine in Control > Computer > Engine...");

// The komi the engine counts with: the game's own.
double gameKomi(const TForm1& form) { return form.gameInfo.komi.points(); }

}  // namespace

EngineControl::EngineControl(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("EngineControl"));
    engine_ = new GtpEngine(this);
    engine_->setCommandLine(
        Settings().value(kCommandKey, GtpEngine::defaultCommandLine()).toString());
    connect(engine_, &GtpEngine::failed, this, &EngineControl::engineFailed);
    connect(engine_, &GtpEngine::busyChanged, this, &EngineControl::showBusy);
    connect(form_, &TForm1::gameChanged, this, &EngineControl::gameChanged);
    form_->ChessBoard->installEventFilter(this);
    form_->installEventFilter(this);  // the hints follow the language
    createActions();
    knownStep_ = form_->game.step;
    refreshActions();
}

void EngineControl::createActions() {
    auto make = [this](const char* name, const char* caption,
                       void (EngineControl::*handler)(QObject*)) {
        auto* a = new QAction(form_);
        form_->texts().text(a, caption);
        a->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        return a;
    };
    Hint1 = make("Hint1", QT_TRANSLATE_NOOP("TForm1", "&Hint"), &EngineControl::Hint1Click);
    EstimateScore1 = make("EstimateScore1", QT_TRANSLATE_NOOP("TForm1", "Estimate &Score"),
                          &EngineControl::EstimateScore1Click);
    MarkDeadStones1 = make("MarkDeadStones1", QT_TRANSLATE_NOOP("TForm1", "Mark &Dead Stones"),
                           &EngineControl::MarkDeadStones1Click);
    ComputerBlack1 = make("ComputerBlack1", QT_TRANSLATE_NOOP("TForm1", "Computer plays &Black"), nullptr);
    ComputerWhite1 = make("ComputerWhite1", QT_TRANSLATE_NOOP("TForm1", "Computer plays &White"), nullptr);
    Engine1 = make("Engine1", QT_TRANSLATE_NOOP("TForm1", "&Engine..."), &EngineControl::Engine1Click);
    for (QAction* a : {ComputerBlack1, ComputerWhite1}) {
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this] {
            refreshActions();
            maybeComputerMove();
        });
    }

    // Right after the menu's own commands, before what other features append (Resign
    // stays last).
    QMenu* control = form_->Contral1;
    const QList<QAction*> items = control->actions();
    const qsizetype end = items.indexOf(form_->End1);
    QAction* before = end >= 0 && end + 1 < items.size() ? items[end + 1] : nullptr;
    control->insertSeparator(before);
    control->insertActions(before, {Hint1, EstimateScore1, MarkDeadStones1});
    control->insertSeparator(before);
    Computer1 = new QMenu(control);
    form_->texts().title(Computer1, QT_TRANSLATE_NOOP("TForm1", "Co&mputer"));
    Computer1->setObjectName(QStringLiteral("Computer1"));
    Computer1->setFont(control->font());
    Computer1->addAction(ComputerBlack1);
    Computer1->addAction(ComputerWhite1);
    Computer1->addSeparator();
    Computer1->addAction(Engine1);
    control->insertMenu(before, Computer1);
    control->setToolTipsVisible(true);  // says why a greyed command is greyed
    Computer1->setToolTipsVisible(true);
}

void EngineControl::setCommandLine(const QString& commandLine) {
    Settings().setValue(kCommandKey, commandLine);
    engine_->setCommandLine(commandLine);
    refreshActions();
}

bool EngineControl::computerPlays(Stone player) const {
    return (player == Black && ComputerBlack1->isChecked()) ||
           (player == White && ComputerWhite1->isChecked());
}

// ---------------------------------------------------------------- following the game

void EngineControl::gameChanged(GameChange what) {
    ++changes_;
    if (form_->boardHint.x() >= 0) {
        form_->boardHint = QPoint(-1, -1);
        form_->RedrawBoard();
    }
    const bool back = form_->game.step < knownStep_;
    knownStep_ = form_->game.step;
    // Against the computer, stepping goes on to the human's turn: Undo takes back the
    // computer's answer together with the move it answered.
    const Stone mover = form_->game.toMove;
    if (what == GameChange::Stepped && !stepping_ && computerPlays(mover) &&
        !computerPlays(mover == Black ? White : Black)) {
        stepping_ = true;
        if (back)
            form_->Undo1Click(form_->Undo1);
        else
            form_->Reset1Click(form_->Reset1);
        stepping_ = false;
    }
    refreshActions();
    maybeComputerMove();
}

bool EngineControl::eventFilter(QObject* watched, QEvent* event) {
    // The board takes no move for the computer's side.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == form_ && event->type() == QEvent::LanguageChange) refreshActions();
    if (press && watched == form_->ChessBoard && form_->gameStatus == Play && form_->game.playing &&
        computerPlays(form_->game.toMove))
        return true;
    return QObject::eventFilter(watched, event);
}

void EngineControl::engineFailed(const QString& message) {
    report(message);
    if (ComputerBlack1->isChecked() || ComputerWhite1->isChecked()) {
        ComputerBlack1->setChecked(false);
        ComputerWhite1->setChecked(false);
        report(tr("the computer stops playing; the game goes on between players"));
    }
    moveAsked_ = false;
    refreshActions();
}

void EngineControl::showBusy(bool busy) {
    QLabel* panel = form_->statusPanels[7];
    if (busy) {
        savedHint_ = panel->text();
        thinkingShown_ = tr(kThinking);
        panel->setText(thinkingShown_);
        form_->ChessBoard->setCursor(Qt::BusyCursor);
    } else {
        if (panel->text() == thinkingShown_) panel->setText(savedHint_);
        form_->ChessBoard->unsetCursor();
    }
    refreshActions();
}

void EngineControl::refreshActions() {
    const bool ok = engine_->available();
    const bool idle = !engine_->busy();
    const GO& game = form_->game;
    const bool inPlay = form_->gameStatus == Play && game.playing;
    Hint1->setEnabled(ok && idle && inPlay && !computerPlays(game.toMove));
    EstimateScore1->setEnabled(ok && idle);
    MarkDeadStones1->setEnabled(ok && idle && form_->gameStatus == Kill);
    ComputerBlack1->setEnabled(ok);
    ComputerWhite1->setEnabled(ok);
    for (QAction* a : {Hint1, EstimateScore1, MarkDeadStones1, ComputerBlack1, ComputerWhite1})
        a->setToolTip(ok ? QString(a->text()).remove(QLatin1Char('&')) : tr(kNoEngine));
}

// ---------------------------------------------------------------- asking the engine

void EngineControl::ask(const std::string& command, bool thinking,
                        std::function<void(bool ok, const QString& text)> done) {
    const double komi = gameKomi(*form_);
    const int asked = changes_;
    engine_->request(GtpPositionCommands(form_->game, form_->startStones, komi),
                     GtpBoardCommands(form_->game, komi), command,
                     thinking ? GtpEngine::Wait::Thinking : GtpEngine::Wait::Quick,
                     [this, asked, done](const GtpResult& r) {
                         if (r.status == GtpResult::Failed || asked != changes_) return;
                         done(r.ok(), r.text);
                     });
}

void EngineControl::Hint1Click(QObject*) {
    if (!Hint1->isEnabled()) return;
    const Stone player = form_->game.toMove;
    ask("reg_genmove " + GtpColour(player), true, [this, player](bool ok, const QString& text) {
        const std::optional<GtpMove> m =
            ok ? ParseGtpMove(text.toStdString(), form_->game.size) : std::nullopt;
        if (!m) {
            report(tr("no hint: ") + text);
            return;
        }
        QString where = m->kind == GtpMove::Pass     ? tr("pass")
                        : m->kind == GtpMove::Resign ? tr("resign")
                                                     : pointName(m->x, m->y);
        if (m->kind == GtpMove::Point) {
            form_->boardHint = QPoint(m->x, m->y);
            form_->RedrawBoard();
        }
        const QString name =
            player == White ? form_->WPlayerName->text() : form_->BPlayerName->text();
        form_->statusPanels[7]->setText(tr("Hint for %1: %2").arg(name, where));
    });
}

void EngineControl::EstimateScore1Click(QObject*) {
    if (!EstimateScore1->isEnabled()) return;
    // During play a quick estimate; once play has ended the engine's considered count.
    // Not every engine has both, so the other is the fallback.
    const bool playing = form_->gameStatus == Play && form_->game.playing;
    const std::string first = playing ? "estimate_score" : "final_score";
    const std::string second = playing ? "final_score" : "estimate_score";
    ask(first, true, [this, second](bool ok, const QString& text) {
        if (ok) {
            showScore(text);
            return;
        }
        ask(second, true, [this](bool ok2, const QString& text2) {
            if (ok2)
                showScore(text2);
            else
                report(tr("no score estimate: ") + text2);
        });
    });
}

void EngineControl::showScore(const QString& answer) {
    // "B+5.6 (upper bound: 9.0, lower: -20.2)", "W+0.5" or "0"
    const QString result = answer.section(QLatin1Char(' '), 0, 0);
    QString said;
    if (result.size() > 2 && result[1] == QLatin1Char('+') &&
        (result[0].toUpper() == QLatin1Char('B') || result[0].toUpper() == QLatin1Char('W'))) {
        const QString name = result[0].toUpper() == QLatin1Char('B') ? form_->BPlayerName->text()
                                                                     : form_->WPlayerName->text();
        said = tr("%1 leads by %2").arg(name, result.mid(2));
    } else if (result == QLatin1String("0")) {
        said = tr("even");
    } else {
        said = answer;
    }
    const QString line = tr("Score estimate: %1, komi %2")
                             .arg(said, QString::fromStdString(form_->gameInfo.komi.text()));
    form_->statusPanels[7]->setText(line);
    form_->appendLog(line);
}

void EngineControl::MarkDeadStones1Click(QObject*) {
    if (!MarkDeadStones1->isEnabled()) return;
    ask("final_status_list dead", true, [this](bool ok, const QString& text) {
        const std::optional<std::vector<Point>> dead =
            ok ? ParseGtpVertexList(text.toStdString(), form_->game.size) : std::nullopt;
        if (!dead) {
            report(tr("no dead stones: ") + text);
            return;
        }
        int taken = 0;
        for (const Point& p : *dead) {
            if (form_->gameStatus != Kill) break;
            if (form_->game.board[p.x][p.y] != Empty && clickPoint(p.x, p.y)) ++taken;
        }
        form_->appendLog(tr("Dead stones taken off: %1").arg(taken));
    });
}

void EngineControl::Engine1Click(QObject*) {
    EngineDialog dialog(form_, engine_->commandLine());
    if (dialog.exec() == QDialog::Accepted) setCommandLine(dialog.commandLine());
}

// ---------------------------------------------------------------- the computer's moves

void EngineControl::maybeComputerMove() {
    const GO& game = form_->game;
    if (moveAsked_ || form_->gameStatus != Play || !game.playing || !computerPlays(game.toMove) ||
        !engine_->available())
        return;
    askMove(1);
}

void EngineControl::askMove(int attempt) {
    const Stone player = form_->game.toMove;
    const int asked = changes_;
    const int size = form_->game.size;
    moveAsked_ = true;
    const double komi = gameKomi(*form_);
    engine_->request(
        GtpPositionCommands(form_->game, form_->startStones, komi),
        GtpBoardCommands(form_->game, komi), "genmove " + GtpColour(player),
        GtpEngine::Wait::Thinking, [this, player, asked, size, attempt](const GtpResult& r) {
            moveAsked_ = false;
            if (r.status == GtpResult::Failed) return;
            const std::optional<GtpMove> m =
                r.ok() ? ParseGtpMove(r.text.toStdString(), size) : std::nullopt;
            // The engine's own board has its move, whatever becomes of it here.
            if (m)
                engine_->notePlayed("play " + GtpColour(player) + " " +
                                    (m->kind == GtpMove::Point ? GtpVertex(m->x, m->y, size)
                                                               : std::string("pass")));
            const GO& game = form_->game;
            if (asked != changes_ || form_->gameStatus != Play || !game.playing ||
                game.toMove != player || !computerPlays(player)) {
                maybeComputerMove();  // the game moved on: perhaps a move for the new position
                return;
            }
            if (!r.ok()) {
                // The engine takes no position like this one (a board size it does not
                // play, say): the players go on by themselves.
                report(tr("the computer cannot play here: ") + r.text);
                (player == Black ? ComputerBlack1 : ComputerWhite1)->setChecked(false);
                return;
            }
            playComputerMove(player, r.text, attempt);
        });
}

void EngineControl::playComputerMove(Stone player, const QString& answer, int attempt) {
    GO& game = form_->game;
    const std::optional<GtpMove> m = ParseGtpMove(answer.toStdString(), game.size);
    const QString name = player == White ? form_->WPlayerName->text() : form_->BPlayerName->text();
    if (m && m->kind == GtpMove::Pass) {
        form_->Pass1Click(form_->Pass1);
        return;
    }
    if (m && m->kind == GtpMove::Resign) {
        form_->Resign1Click(form_->Resign1);
        return;
    }
    if (m) {
        const int before = game.step;
        if (clickPoint(m->x, m->y) && game.board[m->x][m->y] == player && game.step == before + 1)
            return;
    }
    // Pebbler refused the move (the engine's board or rules differ) or the answer was no
    // move: the engine gets the whole position again and one more try.
    const QString what = m ? pointName(m->x, m->y) : QStringLiteral("\"%1\"").arg(answer);
    if (attempt == 1) {
        engine_->forgetPosition();
        askMove(2);
        return;
    }
    report(tr("%1's move %2 cannot be played here; %1 passes").arg(name, what));
    form_->Pass1Click(form_->Pass1);
}

// ---------------------------------------------------------------- helpers

bool EngineControl::clickPoint(int x, int y) {
    const int c = form_->cellSize;
    const int X = (x + 1) * c, Y = (y + 1) * c;
    int mx = -1, my = -1;
    if (!form_->mapPoint(X, Y, mx, my) || mx != x || my != y) return false;
    form_->ChessBoardMouseDown(form_->ChessBoard, Qt::LeftButton, {}, X, Y);
    return true;
}

void EngineControl::report(const QString& message) {
    form_->appendLog(tr("Engine: %1").arg(message));
}

QString EngineControl::pointName(int x, int y) const {
    return form_->rowNumbering->pointName(x, y, form_->game.size);
}
