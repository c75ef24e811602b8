// Review Game on a whole 19-line game through GNU Go, as a user would go through it: run and
// cancelled, run again to the end, saved and opened again, clicked through on the graph.
// For each, the longest time the window's event loop was held up (a timer ticking every
// 5 ms: the longest gap between its ticks); and the review's time per move. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bin/review_bench [--level=1] [--file=game.sgf]
// The game is by default a professional game of 250 moves from Debian's
// goban-original-games.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "ui/window/Application.h"
#include "bench/gtp/EngineBench.h"
#include "ui/analysis/GameReview.h"
#include "ui/analysis/ScoreGraph.h"
#include "ui/window/MainWindow.h"

int main(int argc, char** argv) {
    const bench::OwnHome home;
    PebblerApplication app(argc, argv);

    const int level = bench::option(argc, argv, "level", 1);
    const QString file =
        QString::fromStdString(bench::option(argc, argv, "file", "/usr/share/goban/M-69-3.mgt"));
    const QString gnugo = bench::gnuGo();
    if (gnugo.isEmpty()) return 1;
    QSettings().setValue(QStringLiteral("engine/command"),
                         QStringLiteral("%1 --mode gtp --level %2").arg(gnugo).arg(level));

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!form.openGameFile(file)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    const int moves = form.game.lastStep;

    // The loop as the program runs it, with a ticking timer that notes the longest gap.
    qint64 longest = 0, last = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0) longest = std::max(longest, now - last);
        last = now;
    });
    const auto phase = [&](const char* what, const std::function<void(QEventLoop&)>& begin) {
        longest = 0;
        last = -1;
        QEventLoop loop;
        ticker.start(5);
        QElapsedTimer took;
        took.start();
        QTimer::singleShot(0, &loop, [&] { begin(loop); });
        loop.exec();
        ticker.stop();
        std::printf("%-40s %8lld ms; longest gap between 5 ms ticks %5.1f ms\n", what,
                    static_cast<long long>(took.elapsed()), longest / 1e6);
        return took.elapsed();
    };
    const auto estimated = [&form] {
        std::size_t n = 0;
        for (const auto& e : form.gameReview->estimates()) n += e.has_value();
        return n;
    };
    std::printf("review of %s: %d moves, 19 lines, GNU Go level %d\n",
                qPrintable(QFileInfo(file).fileName()), moves, level);

    // Run, cancelled when a fifth of the moves are estimated.
    phase("review, cancelled at a fifth", [&](QEventLoop& loop) {
        GameReview& review = *form.gameReview;
        QObject::connect(&review, &GameReview::ended, &loop, &QEventLoop::quit);
        QObject::connect(review.progress, &QProgressBar::valueChanged, &review, [&review, moves](int v) {
            if (v >= moves / 5) review.cancel();
        });
        review.start();
    });
    form.gameReview->progress->disconnect(form.gameReview);
    std::printf("estimates kept after the cancel: %zu\n", estimated());

    // Run again, to the end.
    const qint64 ms = phase("review, whole", [&](QEventLoop& loop) {
        QObject::connect(form.gameReview, &GameReview::ended, &loop, &QEventLoop::quit);
        form.gameReview->start();
    });
    const std::size_t whole = estimated();
    std::printf("estimates: %zu; %.1f ms per move\n", whole, moves > 0 ? double(ms) / moves : 0.0);

    // Saved, opened again: the graph from V, without a review.
    const QString saved = home.filePath(QStringLiteral("reviewed.sgf"));
    phase("save and open again (one block)", [&](QEventLoop& loop) {
        QFile out(saved);
        if (out.open(QIODevice::WriteOnly)) out.write(QByteArray::fromStdString(form.sgfTextOfGame()));
        out.close();
        form.openGameFile(saved);
        loop.quit();
    });
    std::printf("estimates after opening: %zu, graph %s\n", estimated(),
                form.gameReview->pane->isVisible() ? "shown" : "not shown");

    // Clicked through: a click on each pixel column of the graph, one per round of the loop.
    int wrong = 0;
    phase("a click on every column of the graph", [&](QEventLoop& loop) {
        auto* graph = form.gameReview->graph;
        auto* x = new int(0);
        auto* next = new QTimer(&loop);
        QObject::connect(next, &QTimer::timeout, [=, &loop, &form, &wrong] {
            QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(*x, graph->height() / 2));
            wrong += form.game.step != graph->stepAt(*x);
            if (++*x >= graph->width()) {
                delete x;
                loop.quit();
            }
        });
        next->start(0);
    });
    std::printf("graph %d px wide; clicks that showed another step than the one under them: %d\n",
                form.gameReview->graph->width(), wrong);
    std::printf("goal: every gap < 50 ms\n");
    return whole == std::size_t(moves) ? 0 : 1;
}
