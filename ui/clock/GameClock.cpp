/*
 * Shows on two labels the time that the model keeps. The timer calls tick(), which charges the
 * model and then refreshes the labels and beeps; changes in the model come back through the
 * subscription to follow(), which resets the labels for a new or restored game and starts or stops
 * the timer. The next game's limit is read from the settings once, at construction, and written
 * back whenever it is set here.
 */
#include "ui/clock/GameClock.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "ui/board/BoardView.h"
#include "model/GameModel.h"
#include "ui/settings/Settings.h"
#include "ui/sound/Sound.h"
#include "ui/clock/TimeControlDialog.h"

namespace {

constexpr int kBeepSeconds = 5;
const QString kNoTime = QStringLiteral("00:00:00");

// The next game's limit in the settings, every length in tenths.
const QString kGroup = QStringLiteral("timeControl");

TimeControl readControl() {
    const Settings s(kGroup);
    TimeControl c;
    const int system = s.value(QStringLiteral("system"), 0).toInt();
    // Checked before the cast. Fischer counts as the highest system, so one added after it must
    // raise this bound.
    if (system < 0 || system > static_cast<int>(TimeSystem::Fischer)) return TimeControl{};
    c.system = static_cast<TimeSystem>(system);
    c.mainTenths = s.value(QStringLiteral("mainTenths"), 0).toInt();
    c.periods = s.value(QStringLiteral("periods"), 0).toInt();
    c.periodTenths = s.value(QStringLiteral("periodTenths"), 0).toInt();
    c.periodMoves = s.value(QStringLiteral("periodMoves"), 0).toInt();
    c.incrementTenths = s.value(QStringLiteral("incrementTenths"), 0).toInt();
    c.capTenths = s.value(QStringLiteral("capTenths"), 0).toInt();
    return c.valid() ? c : TimeControl{};
}

// Uses the same keys as readControl. The system is stored as its number, so reordering TimeSystem
// would change what saved settings mean.
void writeControl(const TimeControl& c) {
    Settings s(kGroup);
    s.setValue(QStringLiteral("system"), static_cast<int>(c.system));
    s.setValue(QStringLiteral("mainTenths"), c.mainTenths);
    s.setValue(QStringLiteral("periods"), c.periods);
    s.setValue(QStringLiteral("periodTenths"), c.periodTenths);
    s.setValue(QStringLiteral("periodMoves"), c.periodMoves);
    s.setValue(QStringLiteral("incrementTenths"), c.incrementTenths);
    s.setValue(QStringLiteral("capTenths"), c.capTenths);
}

}  // namespace

QString countUpText(std::int32_t t) {
    // Part seconds are cut off, where countdownText rounds up: 36619 tenths are 3661 seconds,
    // shown as 01:01:01. A hundred hours give 10 and then 0, so three digits.
    const int s = t / 10, h = s / 3600, m = (s / 60) % 60, c = s % 60;
    return QString::number(h / 10) + QString::number(h % 10) + QStringLiteral(":") + QString::number(m / 10) +
           QString::number(m % 10) + QStringLiteral(":") + QString::number(c / 10) + QString::number(c % 10);
}

GameClock::GameClock(GameModel& model, const Parts& parts, Sound& sound)
    : QObject(parts.window),
      model_(model),
      parts_(parts),
      sound_(sound),
      timer_(new QTimer(this)),
      asker_(&TimeControlDialog::ask),
      black_(parts.blackTime),
      white_(parts.whiteTime) {
    timer_->setObjectName(QStringLiteral("clockTimer"));
    timer_->setInterval(kTimerInterval);
    timer_->setTimerType(Qt::PreciseTimer);  // every tick is a tenth on the game clock
    connect(timer_, &QTimer::timeout, this, &GameClock::tick);
    // Straight to the model, because setNextControl() here would write the settings just read back
    // again.
    model_.setNextControl(readControl());
    connect(parts.timeControl, &QAction::triggered, this, [this] { chooseControl(); });
    parts.pauseClock->setCheckable(true);
    // Wired to triggered, which setChecked() does not send, so follow() can set the check without
    // toggling the pause.
    connect(parts.pauseClock, &QAction::triggered, this, [this] { togglePause(); });
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

GameClock::~GameClock() = default;

const TimeControl& GameClock::nextControl() const { return model_.nextControl(); }
const TimeControl& GameClock::control() const { return model_.control(); }
bool GameClock::limited() const { return model_.limited(); }
bool GameClock::paused() const { return model_.paused(); }
bool GameClock::timedOut() const { return model_.timedOut(); }
SideTime GameClock::timeOf(Stone side) const { return model_.timeOf(side); }
const MoveTimes& GameClock::moveTimes() const { return model_.moveTimes(); }
std::optional<SgfTimeLeft> GameClock::timeLeftAfter(std::int32_t step) const {
    return model_.timeLeftAfter(step);
}

void GameClock::setNextControl(const TimeControl& control) {
    model_.setNextControl(control);
    // Saves what the model holds after the call, not the argument.
    writeControl(model_.nextControl());
}

void GameClock::setTimeSource(Monotonic now) { model_.setTimeSource(std::move(now)); }

void GameClock::chargeElapsed() { model_.chargeTime(); }

void GameClock::tick() {
    ++ticks_;
    // Charged first, because that may use up the mover's time and the checks below must see it.
    model_.chargeTime();
    if (!limited()) {
        // Count-up labels show whole seconds, so every tenth tick is enough.
        if (ticks_ % 10 == 0) updateClockLabel();
        return;
    }
    showClocks();
    const Stone mover = model_.record().toMove;
    if (model_.clockRunning() && !model_.timedOut() && (mover == Black || mover == White))
        beepIfDue(mover, timeOf(mover));
}

void GameClock::updateClockLabel() {
    const GO& game = model_.record();
    if (game.toMove == Black)
        parts_.blackTime->setText(countUpText(game.clock.blackTenths));
    else if (game.toMove == White)
        parts_.whiteTime->setText(countUpText(game.clock.whiteTenths));
}

void GameClock::showClocks() {
    if (!limited()) return;
    for (const Stone side : {Black, White}) {
        const SideTime time = timeOf(side);
        (side == Black ? black_ : white_).show(limitedClockText(control(), time), clockWarns(time));
    }
}

// One beep as each of the last five seconds begins, for the side whose clock runs.
void GameClock::beepIfDue(Stone side, const SideTime& time) {
    // The same rounding as countdownText, so the beep falls with the digit: 51 tenths are 6, 50
    // are 5 and beep, 49 to 41 stay silent, 40 beep again.
    const int second = static_cast<int>((time.leftTenths + 9) / 10);
    // A change of side or a return above five seconds, as when more time is granted, arms all five
    // beeps again.
    if (side != beepedSide_ || second > kBeepSeconds) {
        beepedSide_ = side;
        beepedSecond_ = 0;
    }
    if (second > kBeepSeconds || second == beepedSecond_) return;
    beepedSecond_ = second;
    sound_.beep();
}

void GameClock::togglePause() {
    // The item's check has already flipped when its trigger arrives, so a refusal by the model
    // must put it back.
    if (!model_.togglePause()) parts_.pauseClock->setChecked(model_.paused());
}

void GameClock::chooseControl() {
    // Cancelling gives no value and leaves the limit and the settings alone.
    if (const std::optional<TimeControl> chosen = asker_(parts_.window, nextControl()))
        setNextControl(*chosen);
}

void GameClock::follow(const ModelChange& change) {
    if (change.any(GamePart::Begun | GamePart::Opened)) {
        // A new game's clocks start from nothing.
        beepedSecond_ = 0;
        // A limited game may have left the labels red.
        black_.restore();
        white_.restore();
        parts_.blackTime->setText(kNoTime);
        parts_.whiteTime->setText(kNoTime);
    } else if (change.has(GamePart::Restored)) {
        beepedSecond_ = 0;
        black_.restore();
        white_.restore();
        const GO& game = model_.record();
        parts_.blackTime->setText(countUpText(game.clock.blackTenths));
        parts_.whiteTime->setText(countUpText(game.clock.whiteTenths));
    }
    parts_.pauseClock->setChecked(model_.paused());
    // The timer runs exactly while a clock runs: with none running the program sleeps.
    const bool want = model_.clockRunning();
    // start() on a running QTimer begins its interval again, so calling it on every change would
    // delay the tick.
    if (want != wanted_) {
        wanted_ = want;
        if (want)
            timer_->start();
        else
            timer_->stop();
    }
    // Last, so that under a limit the time left replaces the count-up text set above.
    showClocks();
}
