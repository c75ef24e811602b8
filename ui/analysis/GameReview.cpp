#include "ui/analysis/GameReview.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "game/Game.h"
#include "model/GameModel.h"
#include "ui/computer/GtpEngine.h"
#include "gtp/GtpProtocol.h"
#include "ui/analysis/ScoreGraph.h"
#include "ui/hint/StatusHint.h"
#include "ui/settings/Settings.h"
#include "ui/language/Translatable.h"

namespace {

// The engine the settings name for play: the review runs the same program in a process
// of its own.
QString engineCommandLine() {
    // The setting is read afresh on each call, so a changed command is picked up by the next
    // request for a review or territory.
    return Settings().value(QStringLiteral("engine/command"), GtpEngine::defaultCommandLine()).toString();
}

double komiOf(const GameModel& model) { return model.info().komi.points(); }

}  // namespace

GameReview::GameReview(GameModel& model, const Parts& parts)
    : QObject(parts.window), model_(model), parts_(parts) {
    setObjectName(QStringLiteral("GameReview"));
    engine_ = new GtpEngine(this);
    engine_->setObjectName(QStringLiteral("ReviewEngine"));

    actionReviewGame = new QAction(parts_.window);
    parts_.texts.text(actionReviewGame, QT_TRANSLATE_NOOP("MainWindow", "Re&view Game..."));
    actionReviewGame->setObjectName(QStringLiteral("actionReviewGame"));
    connect(actionReviewGame, &QAction::triggered, this, &GameReview::start);
    parts_.control->addSeparator();
    parts_.control->addAction(actionReviewGame);

    actionScoreGraph = new QAction(parts_.window);
    parts_.texts.text(actionScoreGraph, QT_TRANSLATE_NOOP("MainWindow", "Score Gra&ph"));
    actionScoreGraph->setObjectName(QStringLiteral("actionScoreGraph"));
    actionScoreGraph->setCheckable(true);
    actionScoreGraph->setEnabled(false);
    actionEstimatedTerritory = new QAction(parts_.window);
    parts_.texts.text(actionEstimatedTerritory, QT_TRANSLATE_NOOP("MainWindow", "Show &Estimated Territory"));
    actionEstimatedTerritory->setObjectName(QStringLiteral("actionEstimatedTerritory"));
    actionEstimatedTerritory->setCheckable(true);
    parts_.view->addSeparator();
    parts_.view->addAction(actionScoreGraph);
    parts_.view->addAction(actionEstimatedTerritory);
    connect(actionScoreGraph, &QAction::toggled, this, [this](bool on) {
        pane->setVisible(on && actionScoreGraph->isEnabled());
    });
    connect(actionEstimatedTerritory, &QAction::toggled, this, [this](bool on) {
        ++territoryAsked_;
        territory_.reset();
        territoryWanted_ = false;
        partial_.reset();
        if (on)
            askTerritory();
        else if (territoryPending_ > 0 && !running_)
            engine_->stop();  // what it works on is wanted no more
        showTerritoryWork();
        parts_.redraw();
        emit territoryShown();
    });

    createPane();
    parts_.window->installEventFilter(this);  // the pane's words follow the language
    showEstimates();
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

GameReview::~GameReview() = default;

void GameReview::createPane() {
    pane = new QWidget(parts_.sidePanel);
    pane->setObjectName(QStringLiteral("ScorePane"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    progress = new QProgressBar(pane);
    progress->setObjectName(QStringLiteral("ReviewProgress"));
    progress->setMaximumHeight(18);
    progress->setFormat(QStringLiteral("%v / %m"));
    cancelButton = new QPushButton(pane);
    cancelButton->setObjectName(QStringLiteral("ReviewCancel"));
    parts_.texts.text(cancelButton, QT_TRANSLATE_NOOP("MainWindow", "Cancel"));
    cancelButton->setFocusPolicy(Qt::NoFocus);  // the board keeps the keys
    connect(cancelButton, &QPushButton::clicked, this, &GameReview::cancel);
    row->addWidget(progress, 1);
    row->addWidget(cancelButton);
    column->addLayout(row);
    graph = new ScoreGraph(pane);
    graph->setMinimumHeight(72);
    graph->setMaximumHeight(110);
    graph->stepChosen = [this](std::int32_t step) { parts_.goToStep(step); };
    column->addWidget(graph);
    turningLabel = new QLabel(pane);
    turningLabel->setObjectName(QStringLiteral("TurningPoints"));
    turningLabel->setWordWrap(true);
    turningLabel->setTextFormat(Qt::RichText);
    connect(turningLabel, &QLabel::linkActivated, this,
            [this](const QString& link) { parts_.goToStep(link.toInt()); });
    column->addWidget(turningLabel);
    progress->hide();
    cancelButton->hide();
    pane->hide();
    // Under the message log, which gives up the height.
    if (auto* side = qobject_cast<QBoxLayout*>(parts_.sidePanel->layout())) side->addWidget(pane);
}

// The event is only observed: the base class's result is returned, so the window still handles the
// language change itself.
bool GameReview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.window && event->type() == QEvent::LanguageChange) showEstimates();
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the review

void GameReview::prepareEngine() {
    const QString command = engineCommandLine();
    // The command line is set only when it differs from the engine's, while the rules are handed
    // over each time, as they belong to the game and may have changed.
    if (command != engine_->commandLine()) engine_->setCommandLine(command);
    engine_->setRules(RulesFromText(model_.info().rules));
}

void GameReview::start() {
    if (running_) return;
    prepareEngine();
    if (!engine_->available()) {
        const QString why = engine_->startFailure().isEmpty()
                                ? tr("no Go engine could be started (%1)").arg(engine_->commandLine())
                                : engine_->startFailure();
        model_.addNote(tr("Review Game: %1").arg(why).toStdString());
        return;
    }
    const GO& game = model_.record();
    if (game.lastStep < 1) {
        model_.addNote(tr("Review Game: the game has no moves yet").toStdString());
        return;
    }
    line_ = std::make_unique<GO>(game);
    while (line_->step > 0) line_->StepBack();
    lastStep_ = game.lastStep;
    results_.assign(std::size_t(lastStep_) + 1, std::nullopt);
    scoreCommand_ = "estimate_score";
    running_ = true;
    ++generation_;
    progress->setRange(0, lastStep_);
    progress->setValue(0);
    progress->show();
    cancelButton->show();
    actionReviewGame->setEnabled(false);
    actionScoreGraph->setEnabled(true);
    actionScoreGraph->setChecked(true);
    pane->setVisible(true);
    showEstimates();
    askNext();
}

void GameReview::askNext() {
    if (!running_) return;
    if (line_->step >= lastStep_) {
        finish(true, true, QString());
        return;
    }
    // One step on: the engine's board takes just the new move when it has the ones before.
    line_->StepForward();
    const std::int32_t step = line_->step;
    const double komi = komiOf(model_);
    const std::uint64_t asked = generation_;
    const std::string command = scoreCommand_;
    engine_->request(
        GtpPositionCommands(*line_, model_.startStones(), komi), GtpBoardCommands(*line_, komi),
        command, GtpEngine::Wait::Quick, [this, asked, step, command](const GtpResult& r) {
            if (asked != generation_ || !running_) return;
            if (r.status == GtpResult::Failed) {
                finish(false, true,
                       tr("Review Game stopped at move %1 of %2: %3. The estimates of the moves "
                          "before it are kept.")
                           .arg(step)
                           .arg(lastStep_)
                           .arg(r.text));
                return;
            }
            if (!r.ok() && command == "estimate_score") {
                // An engine without estimate_score may still count: final_score, for this
                // step and the rest.
                scoreCommand_ = "final_score";
                line_->StepBack();
                askNext();
                return;
            }
            if (!r.ok()) {
                finish(false, true,
                       tr("Review Game: the engine gives no score (%1)").arg(r.text));
                return;
            }
            estimated(step, ParseScoreAnswer(r.text.toStdString()));
        });
}

void GameReview::estimated(std::int32_t step, std::optional<double> score) {
    results_[std::size_t(step)] = score;
    estimates_ = results_;
    graph->setEstimates(estimates_, lastStep_);
    progress->setValue(step);  // last: what follows the bar may cancel the review
    // If the review was cancelled from within setValue(), running_ is false by now and this call
    // returns at once.
    askNext();
}

void GameReview::cancel() {
    if (!running_) return;
    // The current step counts only if its result is in: waiting for step 7 gives 6. Before the
    // first request, step 0 would give -1, which the message raises to 0.
    const std::int32_t done = line_->step - (results_[std::size_t(line_->step)] ? 0 : 1);
    // An estimate being worked on is not waited for: a hung engine goes with it. What it
    // was asked fails, for a review that is over.
    ++generation_;
    if (engine_->busy()) stopEngine();
    finish(false, true,
           tr("Review Game cancelled after move %1 of %2; the estimates so far are kept.")
               .arg(std::max(0, done))
               .arg(lastStep_));
}

void GameReview::stopEngine() {
    // What the territory waited for goes with the engine: it is asked again.
    ++territoryAsked_;
    engine_->stop();
    if (actionEstimatedTerritory->isChecked()) {
        partial_.reset();
        askTerritory();
    }
}

void GameReview::finish(bool complete, bool keep, const QString& message) {
    running_ = false;
    ++generation_;
    line_.reset();
    progress->hide();
    cancelButton->hide();
    actionReviewGame->setEnabled(true);
    if (keep) {
        // One command for the whole line: one change told, one autosave.
        std::vector<std::string> values(results_.size());
        for (std::size_t s = 0; s < results_.size(); ++s)
            if (results_[s]) values[s] = SgfValueText(*results_[s]);
        estimates_ = results_;
        if (model_.tree()) model_.setLineProperty("V", values);
    } else {
        estimates_.clear();
    }
    results_.clear();
    showEstimates();
    if (complete) {
        QStringList steps;
        for (const TurningPoint& t : turning_) steps << QString::number(t.step);
        model_.addNote(tr("Review Game: %1 moves estimated; turning points: %2")
                           .arg(lastStep_)
                           .arg(steps.isEmpty() ? tr("none") : steps.join(QStringLiteral(", ")))
                           .toStdString());
    } else if (!message.isEmpty()) {
        model_.addNote(message.toStdString());
    }
    emit ended(complete);
}

// ---------------------------------------------------------------- following the game

void GameReview::follow(const ModelChange& change) {
    using P = GamePart;
    // The positions of the line, its estimates, the shown step; edit mode on or off, the
    // names, the log and the clock leave them as they are.
    const GameParts shown = P::Board | P::Step | P::Played | P::Status | P::Line | P::TreeShape |
                            P::Properties | P::Markup | P::Info | kGameReplaced;
    if (!change.any(shown)) return;
    const GO& game = model_.record();
    // Positions made, taken or changed in place; a step, a comment, the info or the end
    // of play leave the line's positions as they were.
    const bool lineChanged =
        change.any(P::Played | P::Line | P::TreeShape | P::Markup | kGameReplaced) ||
        (change.has(P::Board) && !change.has(P::Step));
    if (running_ && lineChanged) {
        // A move or pass at the end of the line reviewed makes it longer: the review takes
        // it too. Any other change leaves positions the line no longer has.
        const bool grown = change.has(P::Played) &&
                           game.lastStep == lastStep_ + 1 && game.step == game.lastStep;
        if (grown) {
            const std::int32_t at = line_->step;
            line_ = std::make_unique<GO>(game);
            while (line_->step > at) line_->StepBack();
            lastStep_ = game.lastStep;
            results_.resize(std::size_t(lastStep_) + 1);
            progress->setMaximum(lastStep_);
        } else {
            ++generation_;
            if (engine_->busy()) stopEngine();
            results_.clear();
            finish(false, false, tr("Review Game stopped: the game changed under it."));
        }
    }
    // A step moves only the shown step, which the graph marks below.
    if (!change.walked()) showEstimates();
    graph->setShownStep(game.step);
    // The territory is of the position: a comment or the info leaves it.
    if (actionEstimatedTerritory->isChecked() &&
        change.any(P::Board | P::Step | P::Played | P::Status | P::Line | P::TreeShape |
                   P::Markup | kGameReplaced)) {
        ++territoryAsked_;
        const bool had = territory_.has_value();
        territory_.reset();
        partial_.reset();
        askTerritory();
        if (had) {
            // The window drew the new position with the old marks: they go until the
            // engine answers for this one.
            parts_.redraw();
            emit territoryShown();
        }
    }
}

void GameReview::showEstimates() {
    const GO& game = model_.record();
    if (!running_) {
        if (const SgfGame* tree = model_.tree())
            estimates_ = EstimatesOfLine(*tree);
    }
    turning_ = TurningPoints(estimates_);
    const bool has = running_ || HasEstimates(estimates_);
    graph->setEstimates(estimates_, running_ ? lastStep_ : game.lastStep);
    graph->setShownStep(game.step);
    std::vector<std::int32_t> steps;
    QStringList links;
    for (const TurningPoint& t : turning_) {
        steps.push_back(t.step);
        links << QStringLiteral("<a href=\"%1\">%1</a> (%2)")
                     .arg(t.step)
                     .arg(ScoreLeadText(t.swing()).toHtmlEscaped());
    }
    graph->setTurningPoints(steps);
    parts_.markSteps(steps);
    turningLabel->setText(links.isEmpty() ? QString()
                                          : tr("Turning points: %1").arg(links.join(QStringLiteral(", "))));
    turningLabel->setVisible(!links.isEmpty());
    // Off until there is something to show; shown when estimates come.
    actionScoreGraph->setEnabled(has);
    if (has && !hadEstimates_) actionScoreGraph->setChecked(true);
    hadEstimates_ = has;
    pane->setVisible(has && actionScoreGraph->isChecked());
    actionScoreGraph->setToolTip(has ? QString() : tr("Review Game makes the graph"));
}

// ---------------------------------------------------------------- territory

void GameReview::askTerritory() {
    prepareEngine();
    if (!engine_->available()) {
        model_.addNote(tr("Show Estimated Territory: no Go engine could be started").toStdString());
        actionEstimatedTerritory->setChecked(false);
        return;
    }
    if (territoryPending_ > 0) {
        if (running_) {
            territoryWanted_ = true;
            showTerritoryWork();
            return;
        }
        // Only the territory is being worked on: that of a step the user has left. The
        // engine starts again for this one (the answers of the old fail, passed over).
        territoryWanted_ = false;
        engine_->stop();
    }
    territoryWanted_ = false;
    territoryPending_ += 2;
    showTerritoryWork();
    const GO& game = model_.record();
    const double komi = komiOf(model_);
    const std::uint64_t asked = territoryAsked_;
    for (const Stone side : {Black, White}) {
        const std::string command =
            std::string("final_status_list ") + (side == Black ? "black" : "white") + "_territory";
        engine_->request(GtpPositionCommands(game, model_.startStones(), komi),
                         GtpBoardCommands(game, komi), command, GtpEngine::Wait::Quick,
                         [this, asked, side](const GtpResult& r) {
                             if (r.status == GtpResult::Failed && asked == territoryAsked_)
                                 actionEstimatedTerritory->setChecked(false);
                             else
                                 territoryAnswered(asked, side, r.ok(), r.text);
                             territoryRequestDone();
                         });
    }
}

void GameReview::territoryRequestDone() {
    territoryPending_ = std::max(0, territoryPending_ - 1);
    if (territoryPending_ == 0 && territoryWanted_ && actionEstimatedTerritory->isChecked()) {
        territoryWanted_ = false;
        partial_.reset();
        askTerritory();
        return;
    }
    showTerritoryWork();
}

void GameReview::showTerritoryWork() {
    if (!parts_.hint) return;
    if (actionEstimatedTerritory->isChecked() && (territoryPending_ > 0 || territoryWanted_))
        parts_.hint->show(StatusHint::Source::EstimatingTerritory,
                          [] { return tr("Estimating the territory..."); });
    else
        parts_.hint->clear(StatusHint::Source::EstimatingTerritory);
}

void GameReview::territoryAnswered(std::uint64_t asked, Stone side, bool ok, const QString& text) {
    if (asked != territoryAsked_ || !actionEstimatedTerritory->isChecked()) return;
    const GO& game = model_.record();
    const std::optional<std::vector<Point>> points =
        ok ? ParseGtpVertexList(text.toStdString(), game.size) : std::nullopt;
    if (!points) {
        ++territoryAsked_;
        model_.addNote(tr("Show Estimated Territory: the engine gives no territory (%1)")
                           .arg(text)
                           .toStdString());
        actionEstimatedTerritory->setChecked(false);
        return;
    }
    if (side == Black) partial_.emplace();
    if (!partial_) return;
    // Only empty points are marked: a stone the engine counts as dead stays in sight.
    for (const Point& p : *points)
        if (game.board[p.x][p.y] == Empty) (*partial_)[p.x][p.y] = side;
    if (side == White) {
        territory_ = *partial_;
        partial_.reset();
        parts_.redraw();
        emit territoryShown();
    }
}
