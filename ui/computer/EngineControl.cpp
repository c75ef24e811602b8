#include "ui/computer/EngineControl.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "ui/board/BoardView.h"
#include "ui/computer/EngineDialog.h"
#include "ui/computer/GtpEngine.h"
#include "gtp/GtpLevel.h"
#include "gtp/GtpProtocol.h"
#include "ui/board/PaintBox.h"
#include "model/GameModel.h"
#include "ui/board/RowNumbering.h"
#include "ui/review/LogFormat.h"
#include "ui/settings/Settings.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

namespace {

const char* const kThinking = QT_TRANSLATE_NOOP("EngineControl", "Engine thinking...");
const char* const kNoEngine = QT_TRANSLATE_NOOP(
    "EngineControl",
    "No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another "
    "GTP engine in Control > Computer > Engine...");
const char* const kEngineFailed = QT_TRANSLATE_NOOP(
    "EngineControl",
    "The Go engine did not work: %1. Check its command and options in Control > Computer > "
    "Engine...");
constexpr std::size_t kMostKept = 16;
// A move under a clock may take what the clock leaves and this much more: the clock, not
// the limit, ends a game lost on time.
constexpr int kClockGraceMs = 1000;

// The komi the engine counts with: the game's own.
double gameKomi(const GameModel& model) { return model.info().komi.points(); }

// The name the side is shown with, or its colour where it has none: a sentence never
// names nobody.
QString nameOf(const GameModel& model, Stone side) {
    const QString name = QString::fromStdString(model.shownName(side)).trimmed();
    if (!name.isEmpty()) return name;
    return side == White ? QCoreApplication::translate("EngineControl", "White")
                         : QCoreApplication::translate("EngineControl", "Black");
}

}  // namespace

EngineControl::EngineControl(GameModel& model, const Parts& parts)
    : QObject(parts.window), model_(model), parts_(parts) {
    setObjectName(QStringLiteral("EngineControl"));
    engine_ = new GtpEngine(this);
    engine_->setObjectName(QStringLiteral("AnalysisEngine"));
    for (int i : {0, 1}) {
        players_[i] = new GtpEngine(this);
        players_[i]->setObjectName(i == 0 ? QStringLiteral("BlackEngine")
                                          : QStringLiteral("WhiteEngine"));
    }
    for (GtpEngine* e : {engine_, players_[0], players_[1]}) connectEngine(e);
    choice_ = EngineChoice::load();
    applyChoice();
    modalRetry_ = new QTimer(this);
    modalRetry_->setSingleShot(true);
    modalRetry_->setInterval(200);
    connect(modalRetry_, &QTimer::timeout, this, &EngineControl::maybeComputerMove);
    parts_.window->installEventFilter(this);  // the hints follow the language
    createActions();
    refreshActions();
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

void EngineControl::connectEngine(GtpEngine* engine) {
    connect(engine, &GtpEngine::failed, this,
            [this, engine](const QString& message, const QString& hungOn) {
                if (hungOn.isEmpty())
                    engineFailed(engine, message);
                else
                    engineHung(engine, hungOn);
            });
    connect(engine, &GtpEngine::busyChanged, this, [this] { showBusy(); });
    connect(engine, &GtpEngine::bannerLine, this,
            [this](const QString& line) { report(tr("the engine says: %1").arg(line)); });
}

void EngineControl::createActions() {
    auto make = [this](const char* name, const char* caption,
                       void (EngineControl::*handler)()) {
        auto* a = new QAction(parts_.window);
        parts_.texts.text(a, caption);
        a->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(); });
        return a;
    };
    actionHint = make("actionHint", QT_TRANSLATE_NOOP("MainWindow", "&Hint"), &EngineControl::onHint);
    actionEstimateScore = make("actionEstimateScore", QT_TRANSLATE_NOOP("MainWindow", "Estimate &Score"),
                          &EngineControl::onEstimateScore);
    actionMarkDeadStones = make("actionMarkDeadStones", QT_TRANSLATE_NOOP("MainWindow", "Mark &Dead Stones"),
                           &EngineControl::onMarkDeadStones);
    actionComputerBlack = make("actionComputerBlack", QT_TRANSLATE_NOOP("MainWindow", "Computer plays &Black"), nullptr);
    actionComputerWhite = make("actionComputerWhite", QT_TRANSLATE_NOOP("MainWindow", "Computer plays &White"), nullptr);
    actionEngines = make("actionEngines", QT_TRANSLATE_NOOP("MainWindow", "&Engine..."), &EngineControl::onEngines);
    actionStopThinking = make("actionStopThinking", QT_TRANSLATE_NOOP("MainWindow", "Stop &Thinking"),
                         &EngineControl::onStopThinking);
    actionStopThinking->setShortcut(QKeySequence(Qt::Key_Escape));
    for (auto [a, side] : {std::pair{actionComputerBlack, Black}, std::pair{actionComputerWhite, White}}) {
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this, side = side](bool on) {
            model_.setComputerPlays(side, on);
            GtpEngine& engine = engineFor(side);
            if (!on && moveAsked_ && askedSide_ == side) {
                // Its think is for a side it no longer plays: the user plays it now.
                engine.stop();
                moveAsked_ = false;
            }
            const int i = side == White ? 1 : 0;
            nameBackAtNewGame_[i] = !on && playedThisGame_[i];
            if (on)
                nameSide(side);
            else if (!nameBackAtNewGame_[i])
                model_.setComputerName(side, std::string());
            waitForUser_ = false;
            refreshActions();
            maybeComputerMove();
        });
    }

    // Right after the menu's own commands, before what other features append (Resign
    // stays last).
    QMenu* control = parts_.control;
    const QList<QAction*> items = control->actions();
    const qsizetype end = items.indexOf(parts_.end);
    QAction* before = end >= 0 && end + 1 < items.size() ? items[end + 1] : nullptr;
    control->insertSeparator(before);
    control->insertActions(before, {actionHint, actionEstimateScore, actionMarkDeadStones});
    control->insertSeparator(before);
    computerMenu = new QMenu(control);
    parts_.texts.title(computerMenu, QT_TRANSLATE_NOOP("MainWindow", "Co&mputer"));
    computerMenu->setObjectName(QStringLiteral("computerMenu"));
    computerMenu->setFont(control->font());
    computerMenu->addAction(actionComputerBlack);
    computerMenu->addAction(actionComputerWhite);
    computerMenu->addSeparator();
    computerMenu->addAction(actionEngines);
    control->insertMenu(before, computerMenu);
    control->insertAction(before, actionStopThinking);
    control->setToolTipsVisible(true);  // says why a greyed command is greyed
    computerMenu->setToolTipsVisible(true);
}

// Overwrites the first entry of the list and points all three uses at index 0; the other entries
// stay in the list. The list must not be empty, as first() requires an element.
void EngineControl::setCommandLine(const QString& commandLine) {
    EngineChoice choice = choice_;
    choice.engines.first() = {EngineChoice::nameFor(commandLine), commandLine};
    choice.black = choice.white = choice.analysis = 0;
    setEngines(choice);
}

// settle() comes before save() and applyChoice(), so the stored choice and the one in use are the
// same. The sides are named after the engines have their commands, because nameSide() asks the
// engine that now has the side.
void EngineControl::setEngines(const EngineChoice& choice) {
    choice_ = choice;
    choice_.settle();
    choice_.save();
    applyChoice();
    for (Stone side : {Black, White})
        if (computerPlays(side)) nameSide(side);
    refreshActions();
    maybeComputerMove();
}

// An engine whose command is unchanged and available is left alone, so its process and position
// survive a change to another engine. One that is not available is given its command again even if
// it is the same, so that pressing OK in the dialog tries it anew.
void EngineControl::applyChoice() {
    const std::pair<GtpEngine*, const EngineEntry*> uses[] = {
        {engine_, &choice_.forAnalysis()},
        {players_[0], &choice_.forSide(Black)},
        {players_[1], &choice_.forSide(White)}};
    for (auto [engine, entry] : uses)
        if (engine->commandLine() != entry->commandLine || !engine->available())
            engine->setCommandLine(entry->commandLine);
}

bool EngineControl::busy() const {
    return engine_->busy() || players_[0]->busy() || players_[1]->busy();
}

void EngineControl::setTimeouts(int quickMs, int thinkingMs) {
    for (GtpEngine* e : {engine_, players_[0], players_[1]}) e->setTimeouts(quickMs, thinkingMs);
}

QString EngineControl::nameOfEngine(const GtpEngine* engine) const {
    const EngineEntry& entry = engine == engine_      ? choice_.forAnalysis()
                               : engine == players_[0] ? choice_.forSide(Black)
                                                       : choice_.forSide(White);
    return entry.name.trimmed().isEmpty() ? EngineChoice::nameFor(entry.commandLine) : entry.name;
}

// The engine's own failure comes first. Otherwise another engine with the same command line may
// explain it, since what stopped that one concerns this one too.
QString EngineControl::startFailure(const GtpEngine* engine) const {
    if (!engine->startFailure().isEmpty()) return engine->startFailure();
    for (const GtpEngine* other : {engine_, players_[0], players_[1]})
        if (other->commandLine() == engine->commandLine() && !other->available())
            return other->startFailure();
    return QString();
}

// Engines that share a command line stand or fall together: if the analysis engine's command
// turned out not to work, a player with the same command is not usable either, even before it has
// been started.
bool EngineControl::usable(const GtpEngine* engine) const {
    if (!engine->available()) return false;
    for (const GtpEngine* other : {engine_, players_[0], players_[1]})
        if (other->commandLine() == engine->commandLine() && !other->available()) return false;
    return true;
}

void EngineControl::nameSide(Stone side) {
    const int i = side == White ? 1 : 0;
    GtpEngine& engine = engineFor(side);
    const QString command = engine.commandLine();
    auto apply = [this, side, i, command] {
        if (!computerPlays(side) || engineFor(side).commandLine() != command) return;
        const QString name = sideName(choice_.forSide(side), gtpName_[i]);
        model_.setComputerName(side, name.toStdString());
        if (logged_[i] != name) {
            logged_[i] = name;
            model_.addNote(tr("%1 plays %2").arg(name, side == White ? tr("White") : tr("Black"))
                               .toStdString());
        }
    };
    if (namedFor_[i] == command) {
        apply();
        return;
    }
    // Asked before the side's first move, so the name stands when the move is logged.
    auto name = std::make_shared<QString>();
    engine.send("name", GtpEngine::Wait::Quick,
                [name](const GtpResult& r) { *name = r.ok() ? r.text.trimmed() : QString(); });
    engine.send("version", GtpEngine::Wait::Quick,
                [this, name, i, command, apply](const GtpResult& r) {
                    if (r.status == GtpResult::Failed) return;
                    if (!name->isEmpty() && r.ok() && !r.text.trimmed().isEmpty())
                        *name += QLatin1Char(' ') + r.text.trimmed();
                    gtpName_[i] = *name;
                    namedFor_[i] = command;
                    apply();
                });
}

QString EngineControl::sideName(const EngineEntry& entry, const QString& program) {
    if (program.isEmpty()) return entry.name;
    if (entry.name != EngineChoice::nameFor(entry.commandLine))
        return tr("%1 (%2)", "a computer side: the engine's own name, the user's name for it")
            .arg(program, entry.name);
    const std::optional<int> level = GnuGoLevel(entry.commandLine.toStdString());
    if (IsGnuGoCommand(entry.commandLine.toStdString()) && level)
        return tr("%1, level %2", "a computer side: GNU Go's name and version, its level")
            .arg(program)
            .arg(*level);
    return program;
}

bool EngineControl::computerPlays(Stone player) const {
    // The model keeps which sides the computer plays; the items only set it.
    return model_.computerPlays(player);
}

// ---------------------------------------------------------------- following the game

void EngineControl::follow(const ModelChange& change) {
    using P = GamePart;
    // The position, the line, the status and the rules are what an answer is asked for;
    // what leaves them as they stand keeps an answer being waited for. Edits by hand are
    // no play: the computer plays no move for them.
    const GameParts position = P::Board | P::Step | P::Played | P::Status | P::Line | P::TreeShape;
    const bool byHand = change.has(P::Markup) && !change.replaced();
    if (byHand || !change.any(position | P::Info | P::Editing | kGameReplaced)) return;
    // The engine's own check of the count changes nothing it is asked about.
    if (change.what == GameChange::CountChecked) return;
    ++changes_;
    if (change.any(P::Opened | P::Restored)) {
        // A record opened is looked at, not played on, until the user says so.
        waitForUser_ = true;
        kept_.clear();
        // Its names are its own.
        for (int i : {0, 1}) playedThisGame_[i] = nameBackAtNewGame_[i] = false;
    } else if (change.has(P::Begun)) {
        waitForUser_ = false;
        kept_.clear();
        for (Stone side : {Black, White}) {
            const int i = side == White ? 1 : 0;
            logged_[i].clear();  // the next game's log says again who plays
            playedThisGame_[i] = false;
            if (computerPlays(side))
                nameSide(side);
            else if (nameBackAtNewGame_[i])
                model_.setComputerName(side, std::string());
            nameBackAtNewGame_[i] = false;
        }
    } else if (change.walked() || change.lineChosen()) {
        // Walking the game never makes the computer play: it plays its own turn only at
        // the end of a game in play.
        const GO& game = model_.record();
        waitForUser_ = game.step != game.lastStep || model_.exploring();
    } else if (change.any(position)) {
        // The user moved the game on: a move, another line made. Edit mode turned on or
        // off is none, nor is the game info.
        waitForUser_ = false;
    }
    for (GtpEngine* e : {engine_, players_[0], players_[1]})
        e->setRules(RulesFromText(model_.info().rules));
    parts_.hint.clear(StatusHint::Source::Engine);
    refreshActions();
    maybeComputerMove();
    showBusy();
    maybeCheckCount();
}

void EngineControl::maybeCheckCount() {
    const std::optional<GameCount>& count = model_.count();
    if (model_.status() != Stop || !count || !count->byTerritory ||
        model_.countRevision() == checkedCount_ || !usable(engine_))
        return;
    checkedCount_ = model_.countRevision();
    // The position as play left it, dead stones on: their shape is what may leave a
    // point short of a defensive move.
    GO played = model_.record();
    const StoneBoard board = PlayedBoard(played, model_.startStones());
    for (int x = 0; x < played.size; ++x)
        for (int y = 0; y < played.size; ++y) played.board[x][y] = board[x][y];
    const double komi = gameKomi(model_);
    const std::vector<std::string> position = GtpPositionCommands(played, model_.startStones(), komi);
    const std::vector<std::string> fallback = GtpBoardCommands(played, komi);
    struct Answers {
        StoneBoard territory{};
        bool failed = false;
    };
    auto answers = std::make_shared<Answers>();
    const std::uint64_t asked = checkedCount_;
    const int size = played.size;
    for (Stone side : {Black, White}) {
        const std::string command = side == Black ? "final_status_list black_territory"
                                                  : "final_status_list white_territory";
        engine_->request(position, fallback, command, GtpEngine::Wait::Quick,
                         [this, answers, asked, size, side](const GtpResult& r) {
                             if (r.status == GtpResult::Failed || asked != model_.countRevision() ||
                                 answers->failed)
                                 return;
                             const auto points =
                                 r.ok() ? ParseGtpVertexList(r.text.toStdString(), size) : std::nullopt;
                             if (!points) {
                                 answers->failed = true;
                                 report(tr("no territory to check the count: ") + r.text);
                                 return;
                             }
                             for (const Point& p : *points) answers->territory[p.x][p.y] = side;
                             if (side == White) checkTerritory(answers->territory);
                         });
    }
}

void EngineControl::checkTerritory(const StoneBoard& territory) {
    if (!model_.checkCount(territory)) return;
    const GameLog& log = model_.log();
    if (model_.count()->doubtful.empty() || log.size() == 0 ||
        log[log.size() - 1].kind != LogEntry::Kind::Doubtful)
        return;
    const LogEntry entry = log[log.size() - 1];
    const RowNumbering& rows = parts_.rows;
    const int size = model_.record().size;
    parts_.hint.show(StatusHint::Source::Engine,
                     [entry, &rows, size] { return doubtfulText(entry, rows, size); });
}

bool EngineControl::takeBoardClick(const BoardClick& click) {
    return click.kind == BoardClick::Kind::Press && model_.status() == Play &&
           model_.record().playing && computerPlays(model_.record().toMove) && !waitForUser_;
}

bool EngineControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.window && event->type() == QEvent::LanguageChange) refreshActions();
    return QObject::eventFilter(watched, event);
}

void EngineControl::engineHung(GtpEngine* engine, const QString& command) {
    // The engine was stopped; it starts again with the position, and, as after Stop
    // Thinking, a move it hung on waits for the user rather than being asked again.
    const int ms = command.startsWith(QLatin1String("genmove ")) ? moveLimitUsedMs_
                                                                  : engine->answerLimitMs();
    const QString line = tr("%1 hung on \"%2\" (no answer within %3 s) and is started again")
                             .arg(nameOfEngine(engine), command)
                             .arg(ms / 1000.0);
    report(line);
    parts_.hint.show(StatusHint::Source::Engine, [line] { return line; });
    const double komi = gameKomi(model_);
    engine->request(GtpPositionCommands(model_.record(), model_.startStones(), komi),
                    GtpBoardCommands(model_.record(), komi), std::string(),
                    GtpEngine::Wait::Quick, nullptr);
    if (moveAsked_ && engine == &engineFor(askedSide_)) {
        moveAsked_ = false;
        waitForUser_ = true;
    }
    refreshActions();
    showBusy();
}

void EngineControl::engineFailed(GtpEngine* engine, const QString& message) {
    report(message);
    // The sides whose engine failed, or whose command cannot start (the same command line).
    bool stopped = false;
    for (Stone side : {Black, White}) {
        GtpEngine& own = engineFor(side);
        if (computerPlays(side) && (&own == engine || !usable(&own))) {
            // Nobody plays the side for the moment: its clock stops until a player is there.
            if (model_.clockRunning() && model_.record().toMove == side) model_.togglePause();
            (side == Black ? actionComputerBlack : actionComputerWhite)->setChecked(false);
            stopped = true;
        }
    }
    QString line = tr("%1: %2").arg(nameOfEngine(engine), message);
    if (stopped) {
        const QString stops =
            computerPlays(Black) || computerPlays(White)
                ? tr("the computer stops playing %1")
                      .arg(computerPlays(Black) ? tr("White") : tr("Black"))
                : tr("the computer stops playing; the game goes on between the players");
        report(stops);
        line += QStringLiteral("; ") + stops;
    }
    if (stopped || engine == engine_)
        parts_.hint.show(StatusHint::Source::Engine, [line] { return line; });
    refreshActions();
}

bool EngineControl::thinking() const {
    if (questionAsked_ == changes_) return true;
    return moveAsked_ && computersTurn() && model_.record().toMove == askedSide_ &&
           positionKey(askedSide_) == askedKey_;
}

void EngineControl::showBusy() {
    // Only for a question whose answer is still wanted: one dropped (by Undo, a time-out,
    // a failure) is no thinking the user waits for, though the engine may still be at it.
    if (thinking()) {
        parts_.hint.show(StatusHint::Source::EngineThinking, [] { return tr(kThinking); });
        parts_.board->setCursor(Qt::BusyCursor);
    } else {
        parts_.hint.clear(StatusHint::Source::EngineThinking);
        parts_.board->unsetCursor();
    }
    refreshActions();
}

void EngineControl::refreshActions() {
    // Each engine's program is looked up once here: a look on the disk per item and move
    // adds up.
    const bool usableEngine[] = {usable(engine_), usable(players_[0]), usable(players_[1])};
    const auto canUse = [&](const GtpEngine* engine) {
        return usableEngine[engine == engine_ ? 0 : engine == players_[0] ? 1 : 2];
    };
    const bool ok = canUse(engine_);
    const bool idle = !engine_->busy();
    const GO& game = model_.record();
    const bool inPlay = model_.status() == Play && game.playing;
    actionHint->setEnabled(ok && idle && inPlay && !computerPlays(game.toMove));
    actionEstimateScore->setEnabled(ok && idle);
    actionMarkDeadStones->setEnabled(ok && idle && model_.status() == Kill);
    actionStopThinking->setEnabled(busy());
    // A program that is not there, or one that started and would not work (its options).
    auto why = [this](const GtpEngine* engine) {
        const QString failure = startFailure(engine);
        return failure.isEmpty() ? tr(kNoEngine) : tr(kEngineFailed).arg(failure);
    };
    const std::pair<QAction*, const GtpEngine*> uses[] = {
        {actionHint, engine_},          {actionEstimateScore, engine_},        {actionMarkDeadStones, engine_},
        {actionComputerBlack, players_[0]}, {actionComputerWhite, players_[1]}};
    for (auto [a, engine] : uses) {
        const bool can = canUse(engine);
        if (a == actionComputerBlack || a == actionComputerWhite) a->setEnabled(can);
        a->setToolTip(can ? QString(a->text()).remove(QLatin1Char('&')) : why(engine));
    }
}

// ---------------------------------------------------------------- asking the engine

void EngineControl::ask(const std::string& command,
                        std::function<void(bool ok, const QString& text)> done) {
    const double komi = gameKomi(model_);
    const int asked = changes_;
    questionAsked_ = asked;
    // Not a move: the answer limit holds.
    engine_->request(GtpPositionCommands(model_.record(), model_.startStones(), komi),
                     GtpBoardCommands(model_.record(), komi), command, GtpEngine::Wait::Quick,
                     [this, asked, done](const GtpResult& r) {
                         if (questionAsked_ == asked) questionAsked_ = -1;
                         showBusy();
                         if (r.status == GtpResult::Failed || asked != changes_) return;
                         done(r.ok(), r.text);
                     });
    showBusy();  // also for a second question asked from the answer of a first
}

void EngineControl::onHint() {
    if (!actionHint->isEnabled()) return;
    const Stone player = model_.record().toMove;
    ask("reg_genmove " + GtpColour(player), [this, player](bool ok, const QString& text) {
        const std::optional<GtpMove> m =
            ok ? ParseGtpMove(text.toStdString(), model_.record().size) : std::nullopt;
        if (!m) {
            report(tr("no hint: ") + text);
            return;
        }
        QString where = m->kind == GtpMove::Pass     ? tr("pass")
                        : m->kind == GtpMove::Resign ? tr("resign")
                                                     : pointName(m->x, m->y);
        if (m->kind == GtpMove::Point) parts_.showHint(QPoint(m->x, m->y));
        const QString name = nameOf(model_, player);
        const QString line = tr("Hint for %1: %2").arg(name, where);
        parts_.hint.show(StatusHint::Source::Engine, [line] { return line; });
    });
}

void EngineControl::onEstimateScore() {
    if (!actionEstimateScore->isEnabled()) return;
    // During play a quick estimate; once play has ended the engine's considered count.
    // Not every engine has both, so the other is the fallback.
    const bool playing = model_.status() == Play && model_.record().playing;
    const std::string first = playing ? "estimate_score" : "final_score";
    const std::string second = playing ? "final_score" : "estimate_score";
    ask(first, [this, second](bool ok, const QString& text) {
        if (ok) {
            showScore(text);
            return;
        }
        ask(second, [this](bool ok2, const QString& text2) {
            if (ok2)
                showScore(text2);
            else
                report(tr("no score estimate: ") + text2);
        });
    });
}

// Reads the first word of the answer. "B+5.6 (upper bound: 9.0, lower: -20.2)" gives "B+5.6": the
// letter picks Black's name and mid(2) leaves "5.6". "0" is even, and anything else, such as a
// lone "B+", is shown as the engine wrote it.
void EngineControl::showScore(const QString& answer) {
    // "B+5.6 (upper bound: 9.0, lower: -20.2)", "W+0.5" or "0"
    const QString result = answer.section(QLatin1Char(' '), 0, 0);
    QString said;
    if (result.size() > 2 && result[1] == QLatin1Char('+') &&
        (result[0].toUpper() == QLatin1Char('B') || result[0].toUpper() == QLatin1Char('W'))) {
        const QString name = nameOf(model_, result[0].toUpper() == QLatin1Char('B') ? Black : White);
        said = tr("%1 leads by %2").arg(name, result.mid(2));
    } else if (result == QLatin1String("0")) {
        said = tr("even");
    } else {
        said = answer;
    }
    const QString line = tr("Score estimate: %1, komi %2")
                             .arg(said, QString::fromStdString(model_.info().komi.text()));
    parts_.hint.show(StatusHint::Source::Engine, [line] { return line; });
    model_.addNote(line.toStdString());
}

void EngineControl::onMarkDeadStones() {
    if (!actionMarkDeadStones->isEnabled()) return;
    ask("final_status_list dead", [this](bool ok, const QString& text) {
        const std::optional<std::vector<Point>> dead =
            ok ? ParseGtpVertexList(text.toStdString(), model_.record().size) : std::nullopt;
        if (!dead) {
            report(tr("no dead stones: ") + text);
            return;
        }
        int taken = 0;
        for (const Point& p : *dead) {
            if (model_.status() != Kill) break;
            if (model_.record().board[p.x][p.y] != Empty && model_.clickPoint(p.x, p.y)) ++taken;
        }
        model_.addNote(tr("Dead stones taken off: %1").arg(taken).toStdString());
    });
}

void EngineControl::onEngines() {
    EngineDialog dialog(parts_.window, choice_);
    if (dialog.exec() == QDialog::Accepted) setEngines(dialog.choice());
}

void EngineControl::onStopThinking() {
    if (!busy()) return;
    const double komi = gameKomi(model_);
    for (GtpEngine* engine : {engine_, players_[0], players_[1]}) {
        if (!engine->busy()) continue;
        engine->stop();  // what waits gets Failed, which every caller here passes over
        // The fresh engine gets the position now, so that the next question goes quickly.
        engine->request(GtpPositionCommands(model_.record(), model_.startStones(), komi),
                        GtpBoardCommands(model_.record(), komi), std::string(),
                        GtpEngine::Wait::Quick, nullptr);
    }
    moveAsked_ = false;
    waitForUser_ = true;
    report(tr("thinking stopped; the engine is started again and waits"));
    refreshActions();
}

// ---------------------------------------------------------------- the computer's moves

bool EngineControl::computersTurn() const {
    const GO& game = model_.record();
    return model_.status() == Play && game.playing && computerPlays(game.toMove) && !waitForUser_ &&
           !model_.editing();
}

// The player to move comes first, then one position command per line, so the same stones with the
// other side to move give a different key. A kept answer is found only when the whole text
// matches.
std::string EngineControl::positionKey(Stone player) const {
    std::string key = GtpColour(player);
    for (const std::string& c :
         GtpPositionCommands(model_.record(), model_.startStones(), gameKomi(model_)))
        key += "\n" + c;
    return key;
}

void EngineControl::maybeComputerMove() {
    // These checks let the method be called after any event: it does nothing while a request is
    // out, when it is not the computer's turn, or when that side's engine cannot be used.
    if (moveAsked_ || !computersTurn() || !usable(&engineFor(model_.record().toMove))) return;
    // Not behind a question on the screen: once it is answered, the game may have changed.
    if (QApplication::activeModalWidget()) {
        modalRetry_->start();
        return;
    }
    const Stone player = model_.record().toMove;
    const auto kept = kept_.find(positionKey(player));
    if (kept != kept_.end()) {
        // The answer is copied and its entry erased before it is played: playing changes the game,
        // which can lead back here and alter kept_. It also keeps a refused answer from being
        // tried twice.
        const QString answer = kept->second;
        kept_.erase(kept);
        playComputerMove(player, answer, 1);
        return;
    }
    askMove(1);
}

void EngineControl::askMove(int attempt) {
    const Stone player = model_.record().toMove;
    const std::string key = positionKey(player);
    const int size = model_.record().size;
    moveAsked_ = true;
    askedSide_ = player;
    askedKey_ = key;
    const double komi = gameKomi(model_);
    GtpEngine* engine = &engineFor(player);
    engine->setClock(GtpTimeSettings(model_.control()), model_.limited());
    std::vector<std::string> timing;
    const SideTime time = model_.timeOf(player);
    if (const auto left = GtpTimeLeft(model_.control(), player, time)) timing.push_back(*left);
    // Under a clock the move may take what the clock leaves the side; else the move limit.
    moveLimitUsedMs_ = model_.limited()
                           ? int(std::min<std::int64_t>(
                                 std::int64_t{TenthsBeforeTimeOut(model_.control(), time)} * 100 +
                                     kClockGraceMs,
                                 INT32_MAX))
                           : engine->moveLimitMs();
    engine->request(
        GtpPositionCommands(model_.record(), model_.startStones(), komi),
        GtpBoardCommands(model_.record(), komi), "genmove " + GtpColour(player),
        GtpEngine::Wait::Thinking, [this, engine, player, key, size, attempt](const GtpResult& r) {
            moveAsked_ = false;
            showBusy();
            if (r.status == GtpResult::Failed) return;
            const std::optional<GtpMove> m =
                r.ok() ? ParseGtpMove(r.text.toStdString(), size) : std::nullopt;
            // The engine's own board has its move, whatever becomes of it here.
            if (m)
                engine->notePlayed("play " + GtpColour(player) + " " +
                                    (m->kind == GtpMove::Point ? GtpVertex(m->x, m->y, size)
                                                               : std::string("pass")));
            const GO& game = model_.record();
            const bool here = game.toMove == player && positionKey(player) == key;
            if (!here || !computersTurn() || QApplication::activeModalWidget()) {
                // The user stepped away, or is being asked something: the answer waits
                // for its position.
                if (m && r.ok()) {
                    if (kept_.size() >= kMostKept) kept_.clear();
                    kept_[key] = r.text;
                }
                maybeComputerMove();  // the game moved on: perhaps a move for the new position
                return;
            }
            if (!r.ok()) {
                // The engine takes no position like this one (a board size it does not
                // play, say): the players go on by themselves.
                report(tr("the computer cannot play here: ") + r.text);
                (player == Black ? actionComputerBlack : actionComputerWhite)->setChecked(false);
                return;
            }
            playComputerMove(player, r.text, attempt);
        },
        timing, moveLimitUsedMs_);
}

void EngineControl::playComputerMove(Stone player, const QString& answer, int attempt) {
    GameModel& model = model_;
    const GO& game = model.record();
    const std::optional<GtpMove> m = ParseGtpMove(answer.toStdString(), game.size);
    const QString name = nameOf(model_, player);
    playedThisGame_[player == White ? 1 : 0] = true;
    if (m && m->kind == GtpMove::Pass) {
        model.pass();
        return;
    }
    if (m && m->kind == GtpMove::Resign) {
        model.resign();
        return;
    }
    // The move goes through the command a click on the board gives.
    if (m && model.clickPoint(m->x, m->y) && game.board[m->x][m->y] == player) return;
    // Pebbler refused the move (the engine's board or rules differ) or the answer was no
    // move: the engine gets the whole position again and one more try.
    const QString what = m ? pointName(m->x, m->y) : QStringLiteral("\"%1\"").arg(answer);
    if (attempt == 1) {
        engineFor(player).forgetPosition();
        askMove(2);
        return;
    }
    report(tr("%1's move %2 cannot be played here; %1 passes").arg(name, what));
    model.pass();
}

// ---------------------------------------------------------------- helpers

void EngineControl::report(const QString& message) {
    // Engine messages go into the game's log as notes. gameChanged() ignores Noted, so such a
    // change neither makes answers stale nor clears a hint.
    model_.addNote(tr("Engine: %1").arg(message).toStdString());
}

QString EngineControl::pointName(int x, int y) const {
    return parts_.rows.pointName(x, y, model_.record().size);
}
