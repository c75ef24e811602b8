#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>
#include <functional>
#include <ostream>

// The stand-in engine in `mode` (see fake_gtp_engine.sh), logging what it receives to
// `log` when one is given, as a command line.
inline QString fakeEngine(const QString& mode, const QString& log = QString()) {
    QString line =
        QStringLiteral("bash \"%1\" %2").arg(QStringLiteral(PEBBLER_FAKE_GTP_ENGINE), mode);
    if (!log.isEmpty()) line += QStringLiteral(" \"%1\"").arg(log);
    return line;
}

// The lines a stand-in engine logged to `path` (what it received), empty ones left out.
inline QStringList logged(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Writes `bytes` into a new file at `path` that its owner may run; false when it could not.
inline bool writeProgram(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the event loop until `done` holds or `ms` milliseconds have passed; true if it held.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(2);
    }
    return true;
}

// Failed comparisons of texts show the texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
