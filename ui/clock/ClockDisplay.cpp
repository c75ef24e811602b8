/*
 * Turns the tenths left into clock text and a warning, and puts both on a label. The text
 * functions keep no state; ClockDisplay holds the label and the colour it started with, and writes
 * only what differs.
 */
#include "ui/clock/ClockDisplay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

namespace {

constexpr std::int32_t kWarnTenths = 100;

QString twoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString countdownText(std::int32_t tenths) {
    // 64 bits keep the added 9 from overflowing, and negative time counts as 0. 2991 tenths become
    // 300 seconds and read 5:00; 2990 read 4:59.
    const std::int64_t s = (std::max<std::int64_t>(tenths, 0) + 9) / 10;
    const std::int64_t h = s / 3600, m = (s / 60) % 60, c = s % 60;
    if (h > 0)
        return QString::number(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') +
               twoDigits(c);
    return QString::number(m) + QLatin1Char(':') + twoDigits(c);
}

QString limitedClockText(const TimeControl& control, const SideTime& time) {
    const QString left = countdownText(time.leftTenths);
    if (!time.overtime) return left;
    // Short enough for the clock's label in every language.
    if (control.system == TimeSystem::ByoYomi)
        return QCoreApplication::translate("ClockDisplay", "%1 \u00d7 %2",
                                           "byo-yomi: periods left, time left in the period")
            .arg(time.periodsLeft)
            .arg(left);
    if (control.system == TimeSystem::Canadian)
        return QCoreApplication::translate("ClockDisplay", "%1/%2",
                                           "Canadian: moves still due, time left in the block")
            .arg(time.movesLeft)
            .arg(left);
    return left;
}

// At 100 tenths countdownText changes to 0:10, so red begins just as that appears.
bool clockWarns(const SideTime& time) { return time.outOfTime || time.leftTenths <= kWarnTenths; }

// The colour is read once, so this must be built before anything turns the label red.
ClockDisplay::ClockDisplay(QLabel* label)
    : label_(label), normal_(label->palette().color(QPalette::WindowText)) {}

void ClockDisplay::show(const QString& text, bool warn) {
    if (label_->text() != text) label_->setText(text);
    setColour(warn ? QColor(Qt::red) : normal_);
}

void ClockDisplay::restore() { setColour(normal_); }

void ClockDisplay::setColour(const QColor& colour) {
    // Setting a palette makes the label repaint, and under a limit the clock comes here on every
    // tick.
    if (label_->palette().color(QPalette::WindowText) == colour) return;
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, colour);
    label_->setPalette(p);
}
