// How long the window's event loop is ever held up while the computer plays both sides of
// a whole game against itself through GNU Go, then marks the dead stones and the game is
// counted. A 1 ms timer measures the gaps between its firings; the longest gap is the
// longest block. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bin/gtp_bench [--size=9] [--level=10] [--games=1]
#include <QAction>
#include <QComboBox>
#include <QDir>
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
#include "ui/computer/GtpEngine.h"
#include "gtp/GtpProtocol.h"
#include "ui/window/MainWindow.h"

// Times whole games in the real window and checks them as it goes. The window and its engine
// control are built once. Then each game is started, both sides are given to the computer, and the
// loop runs until the status leaves `Play`. After that the boards are compared, the dead stones
// marked and the score counted. A 1 ms timer runs beside all this and adds its gaps to one list
// shared by all the games. The exit code joins the failures of the games with the longest gap.
int main(int argc, char** argv) {
    // Made before the application, so it is destroyed after it: the temporary directory outlives
    // the window that uses it.
    const bench::OwnHome home;
    PebblerApplication app(argc, argv);

    const int size = bench::option(argc, argv, "size", 9);
    const int level = bench::option(argc, argv, "level", 10);
    const int games = bench::option(argc, argv, "games", 1);
    const QString gnugo = bench::gnuGo();
    if (gnugo.isEmpty()) return 1;

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    EngineControl& control = *form.engineControl;
    control.setCommandLine(QStringLiteral("%1 --mode gtp --level %2").arg(gnugo).arg(level));

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    std::vector<qint64> gaps;
    QTimer meter;
    meter.setTimerType(Qt::PreciseTimer);
    QObject::connect(&meter, &QTimer::timeout, [&] {
        // A gap includes the timer's own interval, so a free loop gives about 1 ms. Ticks missed
        // during a block are not made up one by one, so a block of 30 ms shows as one gap of about
        // 30 ms.
        const qint64 now = clock.nsecsElapsed();
        gaps.push_back(now - last);
        last = now;
    });

    int failures = 0;
    for (int g = 0; g < games; ++g) {
        form.sizeCombo->setCurrentText(QString::number(size));
        form.actionNew->trigger();
        QElapsedTimer game;
        game.start();
        // The meter stands still between games. Without this reset the first gap of a game would
        // include the printing and set-up before it.
        last = clock.nsecsElapsed();
        meter.start(1);
        control.actionComputerBlack->setChecked(true);
        control.actionComputerWhite->setChecked(true);
        // Twenty minutes, 1,200,000 ms, for a whole game.
        const bool ended = bench::waitUntil([&] { return form.gameStatus != Play; }, 20 * 60 * 1000);
        control.actionComputerBlack->setChecked(false);
        control.actionComputerWhite->setChecked(false);
        const int steps = form.game.step;
        // Read before the boards are compared, so the printed time covers play alone.
        const qint64 playMs = game.elapsed();
        // The engine's own board, as it stands without a new position, must be Pebbler's.
        int differences = 0;
        bool listed = false;
        for (Stone colour : {Black, White})
            control.engineFor(White).send("list_stones " + GtpColour(colour), GtpEngine::Wait::Quick,
                                  [&, colour](const GtpResult& r) {
                                      const auto stones =
                                          ParseGtpVertexList(r.text.toStdString(), size);
                                      // Listed stones are looked up on Pebbler's board, and the
                                      // totals are compared to catch stones the engine lacks. With
                                      // 30 black stones here and 29 of them listed, no lookup
                                      // fails but |30 - 29| adds 1.
                                      int count = 0;
                                      for (int x = 0; x < size; ++x)
                                          for (int y = 0; y < size; ++y)
                                              count += form.game.board[x][y] == colour;
                                      if (!stones) {
                                          differences = -1;
                                      } else {
                                          for (const Point& p : *stones)
                                              differences += form.game.board[p.x][p.y] != colour;
                                          differences += std::abs(count - int(stones->size()));
                                      }
                                      // Black is asked first, so the reply for White ends the
                                      // wait.
                                      listed = colour == White;
                                  });
        bench::waitUntil([&] { return listed; }, 10000);
        // Adds one failure at most, however many points differ.
        failures += differences != 0;
        form.actionEnd->trigger();  // Kill
        control.onMarkDeadStones();
        // Marking goes on while the loop runs. It gets up to a minute to finish before the next
        // step of the ending is triggered.
        bench::waitUntil([&] { return !control.busy(); }, 60000);
        form.actionEnd->trigger();  // Fill
        form.actionEnd->trigger();  // count
        // The condition never holds, so this just runs the loop for about 20 ms. The meter can
        // then tick once more and record any block caused by the counting before it is stopped.
        bench::waitUntil([] { return false; }, 20);
        meter.stop();
        const QStringList log = form.logLines();
        const QStringList said = log.filter(QStringLiteral("Engine:"));
        // Each engine message in the log counts as a failure, and so does a game that ran out of
        // time.
        failures += said.size() + (ended ? 0 : 1);
        const QStringList areas = log.filter(QStringLiteral("__"));
        std::printf(
            "game %d: %d lines, level %d: %d steps in %.1f s%s, engine's board %s; %s; "
            "%s %s; %s\n",
            g + 1, size, level, steps, playMs / 1000.0, ended ? "" : " (did not end)",
            differences == 0 ? "the same" : "DIFFERENT",
            qPrintable(log.filter(QStringLiteral("Dead stones")).constLast()),
            qPrintable(areas.value(areas.size() - 2)), qPrintable(areas.value(areas.size() - 1)),
            qPrintable(log.value(log.size() - 1)));
        for (const QString& line : said) std::printf("  %s\n", qPrintable(line));
    }

    std::sort(gaps.begin(), gaps.end());
    auto ms = [](qint64 ns) { return ns / 1e6; };
    // The percentiles index the sorted list: with 1000 gaps, n * 99 / 100 is 990 and n * 999 /
    // 1000 is 999, the last. The index stays below n, but an empty list has to be turned away
    // first.
    const std::size_t n = gaps.size();
    if (n == 0) return 1;
    const auto over =
        std::count_if(gaps.begin(), gaps.end(), [](qint64 g) { return g > 16'000'000; });
    std::printf(
        "event loop, %zu gaps of a 1 ms timer: median %.2f ms, 99th percentile %.2f ms, "
        "99.9th %.2f ms, longest %.2f ms; %lld gaps over 16 ms\n",
        n, ms(gaps[n / 2]), ms(gaps[n * 99 / 100]), ms(gaps[n * 999 / 1000]), ms(gaps.back()),
        static_cast<long long>(over));
    // Gaps are in nanoseconds, so the limit is 50 ms.
    return failures == 0 && gaps.back() < 50'000'000 ? 0 : 1;
}
