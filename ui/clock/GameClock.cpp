#include "GameClock.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <string>

#include "GameTreePanel.h"
#include "Sound.h"
#include "StateFile.h"
#include "TimeControlDialog.h"
#include "Unit1.h"

namespace {

constexpr qint64 kTenthMs = 100;
constexpr int kBeepSeconds = 5;

// The next game's limit in the settings, every length in tenths.
const QString kGroup = QStringLiteral("timeControl");

TimeControl readControl() {
    QSettings s;
    s.beginGroup(kGroup);
    TimeControl c;
    const int system = s.value(QStringLiteral("system"), 0).toInt();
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

void writeControl(const TimeControl& c) {
    QSettings s;
    s.beginGroup(kGroup);
    s.setValue(QStringLiteral("system"), static_cast<int>(c.system));
    s.setValue(QStringLiteral("mainTenths"), c.mainTenths);
    s.setValue(QStringLiteral("periods"), c.periods);
    s.setValue(QStringLiteral("periodTenths"), c.periodTenths);
    s.setValue(QStringLiteral("periodMoves"), c.periodMoves);
    s.setValue(QStringLiteral("incrementTenths"), c.incrementTenths);
    s.setValue(QStringLiteral("capTenths"), c.capTenths);
}

Stone other(Stone side) { return side == Black ? White : Black; }

GameClock::Monotonic steadyClock() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

}  // namespace

GameClock::GameClock(TForm1& form, Sound& sound)
    : QObject(&form),
      form_(form),
      sound_(sound),
      next_(readControl()),
      now_(steadyClock()),
      asker_(&TimeControlDialog::ask),
      black_(form.lbBlackTime),
      white_(form.lbWhiteTime) {
    connect(form.TimeControl1, &QAction::triggered, this, [this] { chooseControl(); });
    form.PauseClock1->setCheckable(true);
    connect(form.PauseClock1, &QAction::triggered, this, [this] { togglePause(); });
    wanted_ = form.Timer1->isActive();
    // The hint follows the language, even while it is shown.
    form.texts().bind(
        [this](const QString& text) {
            QLabel* hint = form_.statusPanels[7];
            if (paused_ && hint->text() == pausedHint_) hint->setText(text);
            pausedHint_ = text;
        },
        QT_TRANSLATE_NOOP("TForm1", "Clock paused: Ctrl+P goes on"));
    QCoreApplication::instance()->installEventFilter(this);
}

GameClock::~GameClock() = default;

void GameClock::setNextControl(const TimeControl& control) {
    next_ = control.valid() ? control : TimeControl{};
    writeControl(next_);
}

void GameClock::setTimeSource(Monotonic now) {
    now_ = std::move(now);
    anchor();
}

std::int32_t GameClock::countOf(Stone side) const {
    return side == Black ? form_.game.clock.blackTenths : form_.game.clock.whiteTenths;
}

SideTime GameClock::timeOf(Stone side) const {
    // The count holds the time of every move made, also of those after a stepped-back
    // position: all of them say what is left.
    return sideTime(control_, times_.endsOf(side, form_.game.lastStep), countOf(side));
}

std::optional<SgfTimeLeft> GameClock::timeLeftAfter(std::int32_t step) const {
    const MoveTimes::Entry* e = times_.at(step);
    if (!limited() || !e) return std::nullopt;
    return SgfTimeLeftOf(control_, sideTime(control_, times_.endsOf(e->side, step), e->tenths));
}

void GameClock::anchor() {
    anchor_ = now_();
    charged_ = 0;
}

// The timer runs exactly while a clock runs: with none running the program sleeps.
void GameClock::follow() {
    if (paused_ && form_.game.clock.running != 1) setPaused(false);
    const bool want = form_.game.clock.running == 1 && !paused_;
    if (want == wanted_) return;
    wanted_ = want;
    if (want) {
        anchor();
        form_.Timer1->start();
    } else {
        form_.Timer1->stop();
    }
}

void GameClock::hold(bool on) {
    if (on && holds_++ == 0) chargeElapsed();
    if (!on && holds_ > 0 && --holds_ == 0) anchor();
}

void GameClock::chargeElapsed() {
    if (holds_ > 0) {
        anchor();  // nothing passes while a question is on screen
        return;
    }
    if (wanted_) {
        const qint64 due = (now_() - anchor_) / kTenthMs;
        for (; charged_ < due; ++charged_) form_.game.clock.Tick();
    }
    if (!limited()) return;
    showClocks();
    const Stone mover = form_.game.toMove;
    if (timedOut_ || form_.game.playing != 1 || form_.game.clock.running != 1) return;
    if (mover != Black && mover != White) return;
    const SideTime time = timeOf(mover);
    if (time.outOfTime)
        endOnTime(mover);
    else if (wanted_)
        beepIfDue(mover, time);
}

void GameClock::showClocks() {
    if (!limited()) return;
    for (const Stone side : {Black, White}) {
        const SideTime time = timeOf(side);
        (side == Black ? black_ : white_).show(limitedClockText(control_, time), clockWarns(time));
    }
}

// One beep as each of the last five seconds begins, for the side whose clock runs.
void GameClock::beepIfDue(Stone side, const SideTime& time) {
    const int second = static_cast<int>((time.leftTenths + 9) / 10);
    if (side != beepedSide_ || second > kBeepSeconds) {
        beepedSide_ = side;
        beepedSecond_ = 0;
    }
    if (second > kBeepSeconds || second == beepedSecond_) return;
    beepedSecond_ = second;
    sound_.beep();
}

void GameClock::endOnTime(Stone side) {
    GO& game = form_.game;
    const QString name = side == White ? form_.WPlayerName->text() : form_.BPlayerName->text();
    form_.appendLog(
        QString::number(game.step + 1) + QStringLiteral("  ") + name + QStringLiteral("  ") +
        QCoreApplication::translate("TForm1", "Time", "the log's word for a loss on time"));
    game.playing = 0;
    game.clock.Stop();
    form_.gameStatus = Stop;
    form_.resultLines.clear();  // no count was made
    form_.announceResult(GameResult::onTime(other(side)));
    timedOut_ = true;
    form_.UpdateStatusBar();
    follow();
    showClocks();
    emit form_.gameChanged(GameChange::TimedOut);
}

namespace {
constexpr const char* kControlTm = "clock.tm";
constexpr const char* kControlOt = "clock.ot";
constexpr const char* kMoveTime = "clock.moveTime";  // "step side tenths"
constexpr const char* kPaused = "clock.paused";
constexpr const char* kHintBeforePause = "clock.hintBeforePause";
constexpr const char* kTimedOut = "clock.timedOut";
}  // namespace

void GameClock::capture(StateEntries& state) const {
    const SgfTimeProperties p = SgfTimeOf(control_);
    state.add(kControlTm, p.tm);
    state.add(kControlOt, p.ot);
    for (const MoveTimes::Entry& e : times_.entries())
        state.add(kMoveTime, std::to_string(e.step) + ' ' + std::to_string(int(e.side)) + ' ' +
                                 std::to_string(e.tenths));
    state.add(kPaused, paused_ ? "1" : "0");
    if (paused_) state.add(kHintBeforePause, hintBeforePause_.toStdString());
    state.add(kTimedOut, timedOut_ ? "1" : "0");
}

void GameClock::restore(const StateEntries& state) {
    // A state written before the clock kept its own entries: what the file rule gave.
    if (!state.has(kControlTm)) return;
    control_ = TimeControlFromSgf(state.value(kControlTm), state.value(kControlOt));
    times_.clear();
    for (const std::string& line : state.values(kMoveTime)) {
        long long step = 0, side = 0, tenths = 0;
        if (std::sscanf(line.c_str(), "%lld %lld %lld", &step, &side, &tenths) != 3) continue;
        if (step < 0 || step > INT32_MAX || (side != Black && side != White) || tenths < 0 ||
            tenths > INT32_MAX)
            continue;
        times_.record(std::int32_t(step), Stone(side), std::int32_t(tenths));
    }
    timedOut_ = state.value(kTimedOut) == "1";
    setPaused(false);
    if (state.value(kPaused) == "1" && form_.game.clock.running == 1) {
        setPaused(true);
        hintBeforePause_ = QString::fromStdString(state.value(kHintBeforePause));
    }
    beepedSecond_ = 0;
    black_.restore();
    white_.restore();
    anchor();
    follow();
    showClocks();
}

void GameClock::togglePause() {
    if (!paused_ && form_.game.clock.running != 1) {
        form_.PauseClock1->setChecked(false);
        return;
    }
    chargeElapsed();
    setPaused(!paused_);
    follow();
}

// The hint line says so while the clock is paused, and gets its text back after, unless
// something wrote there meanwhile.
void GameClock::setPaused(bool on) {
    QLabel* hint = form_.statusPanels[7];
    if (on && !paused_) {
        hintBeforePause_ = hint->text();
        hint->setText(pausedHint_);
    } else if (!on && paused_ && hint->text() == pausedHint_) {
        hint->setText(hintBeforePause_);
    }
    paused_ = on;
    form_.PauseClock1->setChecked(on);
}

// An SGF game that was left unfinished goes on with the time its file says each player
// had left after its last move (BL/WL, OB/OW), rather than with full clocks.
void GameClock::resumeTimesOfFile() {
    const SgfGame* tree = form_.gameTree ? form_.gameTree->game() : nullptr;
    if (!tree || form_.game.playing != 1) return;
    struct Resumed {
        Stone side;
        std::int32_t step, charged;
    };
    std::vector<Resumed> resumed;
    for (const Stone side : {Black, White}) {
        const auto left = SgfTimeLeftOnLine(*tree, side, form_.game.lastStep);
        if (!left) continue;
        if (const auto charged = ChargedForTimeLeft(control_, left->leftTenths, left->count))
            resumed.push_back({side, left->step, *charged});
    }
    std::sort(resumed.begin(), resumed.end(),
              [](const Resumed& a, const Resumed& b) { return a.step < b.step; });
    for (const Resumed& r : resumed) {
        (r.side == Black ? form_.game.clock.blackTenths : form_.game.clock.whiteTenths) = r.charged;
        times_.record(r.step, r.side, r.charged);
    }
}

void GameClock::chooseControl() {
    if (const std::optional<TimeControl> chosen = asker_(&form_, next_)) setNextControl(*chosen);
}

void GameClock::gameChanged(GameChange what) {
    GO& game = form_.game;
    switch (what) {
        case GameChange::Started:
        case GameChange::Opened:
            // A new game takes the next limit, and its file will name it. A file's game
            // takes the limit the file names when its clocks start from nothing, as an SGF
            // game's do; the counts of a process file say nothing of when each move ended,
            // which byo-yomi, Canadian and Fischer time need, so its game counts up.
            if (what == GameChange::Started) {
                control_ = next_;
                SetTimeControlOfInfo(form_.gameInfo, control_);
            } else {
                const bool fresh = game.clock.blackTenths == 0 && game.clock.whiteTenths == 0;
                control_ = fresh ? TimeControlOfInfo(form_.gameInfo) : TimeControl{};
            }
            times_.clear();
            if (what == GameChange::Opened && limited()) resumeTimesOfFile();
            timedOut_ = false;
            setPaused(false);
            beepedSecond_ = 0;
            black_.restore();
            white_.restore();
            anchor();
            break;
        case GameChange::Moved:
        case GameChange::Passed: {
            const Stone mover = other(game.toMove);
            times_.record(game.step, mover, countOf(mover));
            // The move's node in the game tree keeps the time its player had left.
            if (const auto left = timeLeftAfter(game.step)) {
                const bool black = mover == Black;
                form_.gameTree->setStepProperty(game.step, black ? "BL" : "WL", left->left);
                form_.gameTree->setStepProperty(game.step, black ? "OB" : "OW", left->count);
            }
            break;
        }
        default:
            break;
    }
    follow();
    showClocks();
}

bool GameClock::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            if (wanted_) chargeElapsed();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
