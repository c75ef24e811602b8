#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "ui/review/GoToStepDialog.h"

class GameModel;
class PaintBox;
class QAction;
class QMenu;
class QWidget;
class Translatable;

// Walking through the recorded game: the review keys (Left/Right, Home/End, Page Up/Down),
// the wheel over the board, "Go to Step..." (Ctrl+G) and "Continue from Here", which opens
// play again at the shown step of an ended game. Every walk is made of the engine's single
// steps, in every status, and the board is redrawn once at its end.
class Navigation : public QObject {
    Q_OBJECT
public:
    // Creates the keys on `window` and the items on its Control menu `control`, and takes
    // the board's wheel.
    Navigation(GameModel& model, QWidget* window, QMenu* control, PaintBox* board,
               Translatable& texts);
    ~Navigation() override;

    static constexpr int kPageSteps = 10;
    static constexpr int kWheelNotch = 120;  // eighths of a degree

    QAction* actionGoToStep = nullptr;
    QAction* actionContinue = nullptr;

    // Shows step `target`, held to 0 .. lastStep, through the model: one change, one
    // redraw.
    void goToStep(std::int64_t target);
    // goToStep(step + delta).
    void stepBy(std::int64_t delta);
    // The Right key: one step forward. The one place that tells steppedForwardOne.
    void stepForwardOne();
    // One step per notch of the wheel: up goes back, down forward; part turns add up.
    void wheel(int angleDelta);
    void onGoToStep();
    // In an ended game (two passes, End, a resignation, an opened finished game): play goes
    // on from the shown step (status PLAY, the clock running for the player to move, the
    // game's result cleared, a log line); a game still in play is left as it is.
    void onContinue();
    // Replaces the Go to Step question; nullptr puts back the desktop's. Not owned.
    void setStepDialog(StepDialog* dialog);

signals:
    // The Right key moved the game one step forward.
    void steppedForwardOne();

private:
    void addKey(const char* name, const QKeySequence& key, void (Navigation::*handler)());
    void stepBackOne() { stepBy(-1); }
    void pageBack() { stepBy(-kPageSteps); }
    void pageForward() { stepBy(kPageSteps); }
    void home() { goToStep(0); }
    void end();

    GameModel& model_;
    QWidget* window_;
    std::unique_ptr<StepDialog> ownDialog_;
    StepDialog* dialog_ = nullptr;
    int wheelRest_ = 0;
};
