// A whole game under a real clock, 5 minutes of main time and byo-yomi, with the computer
// on both sides, each side its own GNU Go process told its own clock (time_settings once,
// time_left before each genmove): played to the end in real time, the window offscreen.
// Prints the moves, how the game ended, each side's time left, each side's longest and
// mean think (genmove sent to the move on the board) and the longest block of the event
// loop; fails when a side lost on time or the game did not end. Run headless:
//   build/bin/byoyomi_bench [--size=19] [--level=10] [--main=300] [--periods=5]
//                           [--period=30] [--white-level=10]
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/window/Application.h"
#include "bench/gtp/EngineBench.h"
#include "ui/computer/EngineControl.h"
#include "ui/clock/GameClock.h"
#include "model/GameModel.h"
#include "ui/computer/GtpEngine.h"
#include "ui/window/MainWindow.h"

namespace {

QString clockText(const SideTime& t) {
    const int s = t.leftTenths / 10;
    QString text = QStringLiteral("%1:%2.%3")
                       .arg(s / 60)
                       .arg(s % 60, 2, 10, QLatin1Char('0'))
                       .arg(t.leftTenths % 10);
    if (t.overtime) text += QStringLiteral(" of a period, %1 periods left").arg(t.periodsLeft);
    else text += QStringLiteral(" of main time");
    if (t.outOfTime) text += QStringLiteral(", OUT OF TIME");
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::OwnHome home;
    PebblerApplication app(argc, argv);

    const int size = bench::option(argc, argv, "size", 19);
    const int level = bench::option(argc, argv, "level", 10);
    const int whiteLevel = bench::option(argc, argv, "white-level", level);
    const int mainSeconds = bench::option(argc, argv, "main", 300);
    const int periods = bench::option(argc, argv, "periods", 5);
    const int periodSeconds = bench::option(argc, argv, "period", 30);
    const QString gnugo = bench::gnuGo();
    if (gnugo.isEmpty()) return 1;

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    GameModel& model = form.model();
    EngineControl& control = *form.engineControl;
    EngineChoice choice;
    for (int l : {level, whiteLevel})
        choice.engines.append({QStringLiteral("GNU Go %1").arg(l),
                               QStringLiteral("%1 --mode gtp --level %2").arg(gnugo).arg(l)});
    choice.black = 0;
    choice.white = 1;
    control.setEngines(choice);
    form.gameClock->setNextControl(
        TimeControl::byoYomi(mainSeconds * 10, periods, periodSeconds * 10));
    form.sizeCombo->setCurrentText(QString::number(size));
    form.actionNew->trigger();

    // Each think: from its genmove going out to the move on the board.
    QElapsedTimer wall;
    wall.start();
    qint64 asked[2] = {-1, -1}, longest[2] = {0, 0}, total[2] = {0, 0};
    int thinks[2] = {0, 0}, longestAt[2] = {0, 0};
    for (Stone side : {Black, White})
        QObject::connect(&control.engineFor(side), &GtpEngine::sent, [&, side](const QString& s) {
            if (s.startsWith(QStringLiteral("genmove"))) asked[side == White] = wall.elapsed();
        });
    model.subscribe([&](const ModelChange& change) {
        const GameChange what = change.what;
        if (!change.has(GamePart::Played) && what != GameChange::Resigned) return;
        const Stone mover = what == GameChange::Resigned ? model.record().toMove
                                                         : (model.record().toMove == Black ? White : Black);
        qint64& from = asked[mover == White];
        if (from < 0) return;
        const qint64 took = wall.elapsed() - from;
        from = -1;
        const int i = mover == White;
        total[i] += took;
        ++thinks[i];
        if (took > longest[i]) {
            longest[i] = took;
            longestAt[i] = model.record().step;
        }
    });

    // The event loop's longest block, by the gaps of a 1 ms timer.
    QElapsedTimer meterClock;
    meterClock.start();
    qint64 last = meterClock.nsecsElapsed(), longestGap = 0;
    QTimer meter;
    meter.setTimerType(Qt::PreciseTimer);
    QObject::connect(&meter, &QTimer::timeout, [&] {
        const qint64 now = meterClock.nsecsElapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
    });
    meter.start(1);

    control.actionComputerBlack->setChecked(true);
    control.actionComputerWhite->setChecked(true);
    const qint64 limitMs = 2LL * (mainSeconds + qint64(periods) * periodSeconds) * 1000 * 3;
    const bool ended = bench::waitUntil(
        [&] { return form.gameStatus != Play || !model.record().playing; }, limitMs);
    meter.stop();
    control.actionComputerBlack->setChecked(false);
    control.actionComputerWhite->setChecked(false);

    const QStringList log = form.logLines();
    const QStringList said = log.filter(QStringLiteral("Engine:"));
    std::printf("%d lines, byo-yomi %d:%02d + %d x %d s, GNU Go level %d (Black) and %d (White)\n",
                size, mainSeconds / 60, mainSeconds % 60, periods, periodSeconds, level, whiteLevel);
    std::printf("%d moves in %.1f s; %s; last lines: %s | %s\n", model.record().step,
                wall.elapsed() / 1000.0, ended ? "ended" : "DID NOT END",
                qPrintable(log.value(log.size() - 2)), qPrintable(log.value(log.size() - 1)));
    for (Stone side : {Black, White}) {
        const int i = side == White;
        std::printf("%s: %s; %d thinks, longest %.2f s (move %d), mean %.2f s\n",
                    side == Black ? "Black" : "White", qPrintable(clockText(model.timeOf(side))),
                    thinks[i], longest[i] / 1000.0, longestAt[i],
                    thinks[i] ? total[i] / 1000.0 / thinks[i] : 0.0);
    }
    std::printf("event loop: longest block %.1f ms\n", longestGap / 1e6);
    for (const QString& line : said) std::printf("  %s\n", qPrintable(line));
    const bool lostOnTime = model.timedOut();
    if (lostOnTime) std::printf("a side LOST ON TIME\n");
    return ended && !lostOnTime && said.isEmpty() ? 0 : 1;
}
