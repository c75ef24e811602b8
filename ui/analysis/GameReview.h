#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameStatus.h"
#include "model/ScoreEstimates.h"
#include "game/TerritoryCount.h"
#include "model/GameModel.h"

class GO;
class GtpEngine;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class ScoreGraph;
class StatusHint;
class Translatable;

// A review of the whole game: Control > Review Game... has a Go engine of its own estimate
// the score after every step of the current line, one position after another, without
// ever holding up the window. The estimates go onto the line's nodes as V (value) through
// the model, so a saved game shows them again on opening; the score graph under the log
// shows them, goes to the step clicked, and names the turning points, whose log lines are
// marked. View > Show Estimated Territory marks the territory the engine sees at the shown
// step, asked for that step only: one stepped past is dropped, and the hint line says
// while the engine works on it. Play, hints and the computer's moves keep their own engine.
class GameReview : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;     // the dialogs' and the engine's parent
        QMenu* control;      // Review Game... is appended to it
        QMenu* view;         // Score Graph and Show Estimated Territory are appended to it
        QWidget* sidePanel;  // the graph's pane goes under the log in its layout
        Translatable& texts;
        std::function<void(std::int32_t)> goToStep;
        std::function<void(std::vector<std::int32_t>)> markSteps;  // the log's turning points
        std::function<void()> redraw;                              // the board
        StatusHint* hint = nullptr;  // says while the territory is being estimated
    };

    GameReview(GameModel& model, const Parts& parts);
    ~GameReview() override;

    QAction* actionReviewGame = nullptr;
    QAction* actionScoreGraph = nullptr;
    QAction* actionEstimatedTerritory = nullptr;
    QWidget* pane = nullptr;
    ScoreGraph* graph = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* turningLabel = nullptr;

    // Starts a review of the current line with the engine the settings name; nothing while
    // one runs.
    void start();
    // Stops a running review; the estimates so far are kept on their steps, the later
    // steps' taken off.
    void cancel();
    bool running() const { return running_; }
    // The estimates the graph shows, by step, and the turning points among them.
    const LineEstimates& estimates() const { return estimates_; }
    const std::vector<TurningPoint>& turningPoints() const { return turning_; }
    // The territory the engine sees at the shown step, each empty point's owner, while
    // Show Estimated Territory is on and the engine has answered.
    const StoneBoard* shownTerritory() const { return territory_ ? &*territory_ : nullptr; }
    GtpEngine& engine() { return *engine_; }

signals:
    // A review ended: `complete` when every step was estimated.
    void ended(bool complete);
    // The shown step's territory came in (or went).
    void territoryShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPane();
    void prepareEngine();
    void askNext();
    void estimated(std::int32_t step, std::optional<double> score);
    // Ends the review: the estimates so far go onto the line when `keep`, else nothing.
    void finish(bool complete, bool keep, const QString& message);
    // The graph, the turning points, the log's marks and the items from the estimates.
    void showEstimates();
    // Ends the engine's process, with what it was working on; the next command starts it.
    void stopEngine();
    // Asks the territory of the shown step; one asked before and not answered yet is
    // dropped: the engine stops working on it, or, while a review shares the engine, the
    // shown step is asked once that answer is in.
    void askTerritory();
    void territoryAnswered(std::uint64_t asked, Stone side, bool ok, const QString& text);
    // One of the territory's answers is in (or failed): the next is asked when one waits.
    void territoryRequestDone();
    void showTerritoryWork();

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    Parts parts_;
    GtpEngine* engine_;
    bool running_ = false;
    std::uint64_t generation_ = 0;   // an answer for an older review is passed over
    std::unique_ptr<GO> line_;       // the line under review, at the step being estimated
    LineEstimates results_;          // the running review's estimates
    std::int32_t lastStep_ = 0;      // the last step under review
    std::string scoreCommand_;       // estimate_score, or final_score for an engine without it
    LineEstimates estimates_;
    std::vector<TurningPoint> turning_;
    bool hadEstimates_ = false;

    std::optional<StoneBoard> territory_;
    std::optional<StoneBoard> partial_;  // Black's answer, waiting for White's
    std::uint64_t territoryAsked_ = 0;
    int territoryPending_ = 0;     // territory requests given to the engine and not answered
    bool territoryWanted_ = false;  // the shown step waits for those to end
};
