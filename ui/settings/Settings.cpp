#include "ui/settings/Settings.h"

#include <QSettings>

namespace {

// Made by the first Settings, after the names the file is kept under were set; lasts as
// long as the process, so the file is parsed once. Every QSettings of the process shares
// what this one holds (Qt keeps one copy of a settings file per process), so a test's own
// QSettings sees and changes the same keys.
QSettings& shared() {
    static QSettings settings;
    return settings;
}

}  // namespace

Settings::Settings(QString group) : prefix_(group.isEmpty() ? group : group + QLatin1Char('/')) {}

Settings::~Settings() {
    if (changed_) shared().sync();
}

QString Settings::key(const QString& name) const { return prefix_ + name; }

QVariant Settings::value(const QString& key, const QVariant& fallback) const {
    return shared().value(this->key(key), fallback);
}

void Settings::setValue(const QString& key, const QVariant& value) {
    shared().setValue(this->key(key), value);
    changed_ = true;
}
