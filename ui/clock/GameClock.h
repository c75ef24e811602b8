#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "ui/clock/ClockDisplay.h"
#include "model/GameStatus.h"
#include "files/SgfTime.h"
#include "game/TimeControl.h"
#include "model/GameModel.h"

class QAction;
class QLabel;
class QTimer;
class QWidget;
class Sound;

// The game clock as the window shows it. The model keeps the clock's rules (the limit,
// the end times of the moves, Pause Clock, a time-out) and charges time on every command;
// this owns the timer (the window's clockTimer) that charges the running side between
// commands, runs only while a clock runs, shows the clock labels with their warning beeps,
// and wires the Time Control and Pause Clock items.
class GameClock : public QObject {
public:
    // Milliseconds from any fixed start, never going back.
    using Monotonic = std::function<qint64()>;
    // Asks for a time limit, starting from `current`; none when cancelled.
    using Asker =
        std::function<std::optional<TimeControl>(QWidget* parent, const TimeControl& current)>;

    static constexpr int kTimerInterval = 100;  // ms, one tenth of the clock

    // What the clock shows and takes commands from in the window.
    struct Parts {
        QWidget* window;  // the dialog's parent
        QLabel* blackTime;
        QLabel* whiteTime;
        QAction* timeControl;
        QAction* pauseClock;
    };

    // Wires the Time Control and Pause Clock items; the next game's limit comes from the
    // settings.
    GameClock(GameModel& model, const Parts& parts, Sound& sound);
    ~GameClock() override;

    QTimer* timer() const { return timer_; }

    // The limit the next new game gets, remembered between runs.
    const TimeControl& nextControl() const;
    void setNextControl(const TimeControl& control);
    // The game's clock, as the model has it.
    const TimeControl& control() const;
    bool limited() const;
    bool paused() const;
    bool timedOut() const;
    SideTime timeOf(Stone side) const;
    const MoveTimes& moveTimes() const;
    std::optional<SgfTimeLeft> timeLeftAfter(std::int32_t step) const;

    // The designed Tick for every tenth that really passed since the last charge; then
    // the labels, and the beeps in the mover's last five seconds under a limit.
    void tick();
    // Charges the time that passed now (the model ends play when the mover ran out).
    void chargeElapsed();
    // The label of the player to move shows that player's count as hh:mm:ss.
    void updateClockLabel();
    // Pause Clock: stops the running side's clock, or starts it again.
    void togglePause();
    // Time Control...: asks for the next game's limit and remembers the answer.
    void chooseControl();

    // Seams for tests: where the time comes from and how the limit is asked for.
    void setTimeSource(Monotonic now);
    void setAsker(Asker asker) { asker_ = std::move(asker); }

private:
    void showClocks();
    void beepIfDue(Stone side, const SideTime& time);

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    Parts parts_;
    Sound& sound_;
    QTimer* timer_;
    Asker asker_;
    ClockDisplay black_;
    ClockDisplay white_;
    int ticks_ = 0;
    bool wanted_ = false;  // the timer should run
    int beepedSecond_ = 0;  // the last second beeped, 0 when none of the last five yet
    Stone beepedSide_ = Empty;
};

// "hh:mm:ss" of a count in tenths, hours of two digits at least.
QString countUpText(std::int32_t tenths);
