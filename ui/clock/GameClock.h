#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "ClockDisplay.h"
#include "GameStatus.h"
#include "SgfTime.h"
#include "TimeControl.h"

class QWidget;
class Sound;
class StateEntries;
class TForm1;

// The window's game clock beyond counting: the time limit of the game on the board and of
// the next one, real elapsed time charged through the designed Tick, the timer running
// only while a clock runs, Pause Clock, the limited clock labels with their warning beeps,
// and the end of play when the side to move runs out of time.
class GameClock : public QObject {
public:
    // Milliseconds from any fixed start, never going back.
    using Monotonic = std::function<qint64()>;
    // Asks for a time limit, starting from `current`; none when cancelled.
    using Asker =
        std::function<std::optional<TimeControl>(QWidget* parent, const TimeControl& current)>;

    // Wires the window's Time Control and Pause Clock items; the next game's limit comes
    // from the settings. The game already on the board gets it when the window calls
    // gameChanged(Started).
    GameClock(TForm1& form, Sound& sound);
    ~GameClock() override;

    // The limit the next new game gets, remembered between runs.
    const TimeControl& nextControl() const { return next_; }
    void setNextControl(const TimeControl& control);
    // The limit of the game on the board.
    const TimeControl& control() const { return control_; }
    bool limited() const { return control_.limited(); }
    bool paused() const { return paused_; }
    // True once this game ended on time.
    bool timedOut() const { return timedOut_; }
    // `side`'s clock under the game's limit as the game stands.
    SideTime timeOf(Stone side) const;
    const MoveTimes& moveTimes() const { return times_; }
    // The mover's clock just after the move or pass of `step` under the game's limit, as
    // SGF's BL/WL and OB/OW give it; none for a step whose time was not taken.
    std::optional<SgfTimeLeft> timeLeftAfter(std::int32_t step) const;

    // Charges the running side one designed Tick for every tenth that really passed since
    // the last charge. Under a limit it then shows both clocks, beeps in the mover's last
    // five seconds and ends play when the mover has run out.
    void chargeElapsed();
    // Pause Clock: stops the running side's clock, or starts it again; nothing else changes.
    void togglePause();
    // While the program asks a question (a game to restore, a game of a file to open) the
    // clocks stand still: the time it stays on screen is charged to nobody. Holds nest.
    void hold(bool on);
    // Time Control...: asks for the next game's limit and remembers the answer.
    void chooseControl();
    // The counts and move ends an opened SGF game's BL/WL and OB/OW give.
    void resumeTimesOfFile();
    // Follows every change of the game: a new game takes the next limit, moves and passes
    // are timed, the timer starts and stops with the clock.
    void gameChanged(GameChange what);

    // The game's limit, the end times of its moves, Pause Clock and a time out, as an
    // autosave keeps them beside the record; restoring after the window took the saved
    // game back gives the clock exactly as it was (a process file alone counts up).
    void capture(StateEntries& state) const;
    void restore(const StateEntries& state);

    // Seams for tests: where the time comes from and how the limit is asked for.
    void setTimeSource(Monotonic now);
    void setAsker(Asker asker) { asker_ = std::move(asker); }

protected:
    // Time that passed before a click or a key belongs to the side to move before it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void setPaused(bool on);
    void anchor();
    void showClocks();
    void beepIfDue(Stone side, const SideTime& time);
    void endOnTime(Stone side);
    std::int32_t countOf(Stone side) const;

    TForm1& form_;
    Sound& sound_;
    TimeControl next_;
    TimeControl control_;
    MoveTimes times_;
    Monotonic now_;
    Asker asker_;
    ClockDisplay black_;
    ClockDisplay white_;
    QString hintBeforePause_;
    QString pausedHint_;   // the hint shown while paused, in the language shown
    qint64 anchor_ = 0;    // when the charging started
    qint64 charged_ = 0;   // tenths charged since the anchor
    bool wanted_ = false;  // the timer should run
    bool paused_ = false;
    bool timedOut_ = false;
    int holds_ = 0;
    int beepedSecond_ = 0;  // the last second beeped, 0 when none of the last five yet
    Stone beepedSide_ = Empty;
};
