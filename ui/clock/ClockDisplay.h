#pragma once

#include <QColor>
#include <QString>

#include "game/TimeControl.h"

class QLabel;

// Time left as a clock under a limit shows it, in whole seconds rounded up so that it
// reads 0:00 only when nothing is left: "4:59", "0:05", "1:00:00".
QString countdownText(std::int32_t tenths);

// A clock label's text under a limit: the time left, and in overtime the periods left
// ("3 × 0:30") or the moves still due in the Canadian block ("5/4:31").
QString limitedClockText(const TimeControl& control, const SideTime& time);

// True in the last 10 seconds of whatever is counting down, and once out of time.
bool clockWarns(const SideTime& time);

// One clock label under a limit: its text, red while it warns. It keeps the label's own
// colour to go back to, and touches the label only when its text or colour changes.
class ClockDisplay {
public:
    explicit ClockDisplay(QLabel* label);

    // Shows `text`, in red when `warn`.
    void show(const QString& text, bool warn);
    // The label's own colour again (its text is left as it is).
    void restore();

private:
    void setColour(const QColor& colour);

    QLabel* label_;
    QColor normal_;
};
