/*
 * Answers a family already asked for from a static table, and otherwise searches the installed
 * fonts once and keeps the result.
 */
#include "ui/board/FontFamily.h"

#include <QFontDatabase>
#include <QHash>

namespace {

struct StandIn {
    const char* family;
    const char* standIn;
};

const StandIn kStandIns[] = {
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
};

}  // namespace

QString installedFamily(const QString& family) {
    static QHash<QString, QString> answered;  // fonts are made on the window's thread only
    // The table's keys are case-sensitive though the matching below is not, so "arial" and "Arial"
    // are worked out separately.
    if (const auto it = answered.constFind(family); it != answered.constEnd()) return *it;
    const QStringList installed = QFontDatabase::families();
    QString answer = family;
    if (!installed.contains(family, Qt::CaseInsensitive))
        for (const StandIn& s : kStandIns)
            if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0 &&
                installed.contains(QLatin1String(s.standIn), Qt::CaseInsensitive))
                answer = QLatin1String(s.standIn);
    // A font installed later does not change a stored answer.
    answered.insert(family, answer);
    return answer;
}
