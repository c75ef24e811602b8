/*
 * Turns the time kept in a state into short text for a person, in a format the translation may
 * change.
 */
#include "ui/session/WindowState.h"

#include <QCoreApplication>
#include <QDateTime>



QString savedAtFormat(bool today) {
    // Formats in the language shown, as its readers write a date.
    return today ? QCoreApplication::translate("WindowState", "HH:mm", "time of a save today")
                 : QCoreApplication::translate("WindowState", "yyyy-MM-dd HH:mm",
                                               "date and time of a save");
}

QString savedAtText(const QString& savedAt) {
    const QDateTime when = QDateTime::fromString(savedAt, Qt::ISODate);
    if (!when.isValid()) return savedAt;
    // Converted before the date is compared, so that today means the reader's own day.
    const QDateTime local = when.toLocalTime();
    return local.toString(savedAtFormat(local.date() == QDate::currentDate()));
}
