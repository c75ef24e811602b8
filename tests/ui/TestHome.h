#pragma once

// Test programs keep settings and saved state in folders of their own, never the user's:
// HOME and the XDG folders all below one temporary folder.
#include <QByteArray>
#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

inline constexpr const char* kXdgFolders[] = {"XDG_CONFIG_HOME", "XDG_STATE_HOME",
                                              "XDG_DATA_HOME", "XDG_CACHE_HOME"};

// Points this process's HOME at `home` and each XDG folder at a folder made below it.
inline bool useHome(const QTemporaryDir& home) {
    if (!home.isValid()) return false;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    for (const char* name : kXdgFolders) {
        const QByteArray dir = root + "/" + QByteArray(name).toLower();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        qputenv(name, dir);
    }
    return true;
}

// The same folders for a child process.
inline void useHome(QProcessEnvironment& env, const QString& home) {
    env.insert(QStringLiteral("HOME"), home);
    for (const char* name : kXdgFolders)
        env.insert(QString::fromLatin1(name), home + '/' + QString::fromLatin1(name).toLower());
}
