#pragma once

#include <QString>
#include <QVariant>

// The program's settings (~/.config/pebbler/Pebbler.conf), in place of a QSettings of its
// own at each use: one QSettings serves the whole process, made on first use after the
// application's names are set, so that the file is read once and every later read comes
// from memory. A Settings is as cheap as a QString; like a QSettings it writes its changes
// to the file when it goes out of scope.
class Settings {
public:
    // The keys at the top, or those under `group` ("timeControl" reads "timeControl/...").
    explicit Settings(QString group = QString());
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The value kept under `key`, or `fallback` when there is none.
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    // Keeps `value` under `key`, seen at once by every Settings and QSettings of the process.
    void setValue(const QString& key, const QVariant& value);

private:
    QString key(const QString& name) const;

    QString prefix_;
    bool changed_ = false;
};
