// Review Game on a whole 19-line game through GNU Go: the longest time the window's event
// loop was held up meanwhile (a timer ticking every 5 ms; the longest gap between its
// ticks, less the 5 ms), and the review's time per move. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bin/review_bench [--level=1] [--file=game.sgf]
// The game is by default a professional game of 250 moves from Debian's
// goban-original-games.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Application.h"
#include "GameReview.h"
#include "Unit1.h"

namespace {

std::string option(int argc, char** argv, const char* name, const std::string& fallback) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    // Settings of a run of its own, never the user's.
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_STATE_HOME", root + "/state");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PebblerApplication app(argc, argv);

    const int level = std::stoi(option(argc, argv, "level", "1"));
    const QString file =
        QString::fromStdString(option(argc, argv, "file", "/usr/share/goban/M-69-3.mgt"));
    const QString gnugo = QStringLiteral("/usr/games/gnugo");
    if (!QFileInfo(gnugo).isExecutable()) {
        std::fprintf(stderr, "GNU Go is not installed at %s\n", qPrintable(gnugo));
        return 1;
    }
    QSettings().setValue(QStringLiteral("engine/command"),
                         QStringLiteral("%1 --mode gtp --level %2").arg(gnugo).arg(level));

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!form.openGameFile(file)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    GameReview& review = *form.gameReview;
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
    QEventLoop loop;
    QObject::connect(&review, &GameReview::ended, &loop, &QEventLoop::quit);
    ticker.start(5);
    QElapsedTimer took;
    took.start();
    QTimer::singleShot(0, &review, &GameReview::start);
    loop.exec();
    const qint64 ms = took.elapsed();
    ticker.stop();

    std::size_t estimated = 0;
    for (const auto& e : review.estimates()) estimated += e.has_value();
    std::printf("review of %s: %d moves, 19 lines, GNU Go level %d\n",
                qPrintable(QFileInfo(file).fileName()), moves, level);
    std::printf("estimates: %zu\n", estimated);
    std::printf("review time: %lld ms, %.1f ms per move\n", static_cast<long long>(ms),
                moves > 0 ? double(ms) / moves : 0.0);
    std::printf("longest gap between 5 ms ticks: %.1f ms (event loop blocked at most %.1f ms; "
                "goal < 50 ms)\n",
                longest / 1e6, std::max<qint64>(0, longest - 5'000'000) / 1e6);
    return estimated == std::size_t(moves) ? 0 : 1;
}
