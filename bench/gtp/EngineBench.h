#pragma once

// What the benches that run the window against GNU Go share: their options, a home of
// their own, and an event loop run as the program runs it.
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace bench {

// The value of `--name=value` on the command line, or `fallback`.
inline std::string option(int argc, char** argv, const char* name, const std::string& fallback) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    return fallback;
}

inline int option(int argc, char** argv, const char* name, int fallback) {
    return std::stoi(option(argc, argv, name, std::to_string(fallback)));
}

// Settings and state of a run of its own, never the user's; headless unless told otherwise.
// Set before the application is made.
class OwnHome {
public:
    OwnHome() {
        const QByteArray root = home_.path().toLocal8Bit();
        qputenv("HOME", root);
        qputenv("XDG_CONFIG_HOME", root + "/config");
        qputenv("XDG_STATE_HOME", root + "/state");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QString filePath(const QString& name) const { return home_.filePath(name); }

private:
    QTemporaryDir home_;
};

// GNU Go's program, or an empty string (said on stderr) when it is not installed.
inline QString gnuGo() {
    const QString gnugo = QStringLiteral("/usr/games/gnugo");
    if (QFileInfo(gnugo).isExecutable()) return gnugo;
    std::fprintf(stderr, "GNU Go is not installed at %s\n", qPrintable(gnugo));
    return {};
}

// Runs the event loop as the program does (QTest::qWait would sleep between its rounds and
// so block the loop itself) until `done` holds or `ms` milliseconds have passed, looking
// every `pollMs`.
inline bool waitUntil(const std::function<bool()>& done, qint64 ms, int pollMs = 5) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > ms) loop.quit();
    });
    poll.start(pollMs);
    loop.exec();
    return done();
}

}  // namespace bench
