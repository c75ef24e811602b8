/*
 * Two lists feed one submenu and neither is cached. The kept games exist only as subfolders of
 * `folder_`, whose names carry their order, while the file paths live in the settings. fill()
 * reads both afresh each time the menu is about to show, so keep(), forget() and noteFile() need
 * not touch the menu. Choosing an item only emits a signal with its folder or path; restoring or
 * opening is left to the receiver. Until setFolder() has named a folder, keep() refuses and
 * games() is empty.
 */
#include "ui/session/RecentGames.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <atomic>

#include "ui/settings/LocalPath.h"
#include "files/AutosaveWriter.h"
#include "ui/settings/Settings.h"
#include "ui/session/WindowState.h"

namespace {

const QString kFilesKey = QStringLiteral("RecentFiles");

QString text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A menu item shows '&' only when it is doubled.
QString menuText(QString s) { return s.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Only the last suffix counts and the file is not opened: "a.SGF" passes, "a.sgf.bak" does not.
bool isGameFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("go"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("sgf"), Qt::CaseInsensitive) == 0;
}

// Names that sort by the time they were given, oldest first, and never repeat.
QString freshName() {
    // The time comes first, in fixed width and in UTC, so sorting the names as text sorts them by
    // time and no clock change for summer time upsets the order. The process id and the counter
    // tell apart names given within the same millisecond.
    static std::atomic<unsigned> counter{0};
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

QString describe(const StateEntries& state) {
    const QDateTime when =
        QDateTime::fromString(text(state.value(window_state::kSavedAt)), Qt::ISODate);
    // The game's length, not where it was being looked at; a state written before the
    // length was kept names only the step shown.
    const std::string length =
        state.value(window_state::kLength, state.value(window_state::kStep, "0"));
    const char* pattern = length == "1" ? QT_TRANSLATE_NOOP("RecentGames", "%1  %2 \u2013 %3, %4 step")
                                        : QT_TRANSLATE_NOOP("RecentGames", "%1  %2 \u2013 %3, %4 steps");
    // All four values go into one arg() call, which replaces the markers in a single pass; with
    // chained calls a player named "%3" would be taken for a marker. Because tr() gets a variable
    // here, the two patterns are marked for translation above, under the context this class's tr()
    // looks in.
    return RecentGames::tr(pattern).arg(when.toLocalTime().toString(savedAtFormat(false)),
                                        text(state.value(window_state::kBlackName)),
                                        text(state.value(window_state::kWhiteName)), text(length));
}

}  // namespace

// The first fill() runs while `folder_` is still empty, so it can list files but no kept games;
// those appear when the menu is next about to show.
RecentGames::RecentGames(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
    connect(menu_, &QMenu::aboutToShow, this, &RecentGames::fill);
    fill();
}

void RecentGames::setFolder(const QString& folder) { folder_ = folder; }

bool RecentGames::keep(const QString& snapshotFolder) {
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) return false;
    // The folder gets a new name as it moves, so it sorts as the newest whatever it was called
    // before.
    if (!QDir().rename(snapshotFolder, folder_ + QLatin1Char('/') + freshName())) return false;
    const QStringList names =
        QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    // The names come newest first, so index 10 is the eleventh newest: of 12 folders, those at 10
    // and 11 go. A deletion that fails does not change the result, since the game itself has been
    // moved by then.
    for (qsizetype i = kKept; i < names.size(); ++i)
        QDir(folder_ + QLatin1Char('/') + names[i]).removeRecursively();
    return true;
}

QList<RecentGames::Game> RecentGames::games() const {
    QList<Game> out;
    if (folder_.isEmpty()) return out;
    const QStringList names =
        QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        const QString path = folder_ + QLatin1Char('/') + name;
        Snapshot snapshot;
        if (!ReadSnapshot(localPath(path), snapshot).ok) continue;  // not one of ours
        out.append({path, describe(snapshot.state)});
        // Counted after the unreadable folders were skipped, so these take no place in the list.
        if (out.size() == kKept) break;
    }
    return out;
}

// Takes the full path as games() gives it; a bare name would be looked up in the working
// directory.
void RecentGames::forget(const QString& folder) { QDir(folder).removeRecursively(); }

QStringList RecentGames::files() const { return Settings().value(kFilesKey).toStringList(); }

void RecentGames::setFiles(const QStringList& files) { Settings().setValue(kFilesKey, files); }

void RecentGames::noteFile(const QString& path) {
    if (!isGameFile(path)) return;
    // An absolute path stays valid when the working directory changes, and lets the same file
    // match however it was named. Removing it before the prepend moves a known file up instead of
    // listing it twice: noting c in a, b, c gives c, a, b.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kKept) list.removeLast();
    setFiles(list);
}

void RecentGames::removeMissingFiles() {
    QStringList list = files();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QString& f) { return !QFileInfo::exists(f); }),
               list.end());
    setFiles(list);
}

// clear() deletes the actions the menu owns, so no pointer to an item may be kept from one fill to
// the next.
void RecentGames::fill() {
    menu_->clear();
    const QList<Game> kept = games();
    for (const Game& g : kept) {
        QAction* a = menu_->addAction(menuText(g.text));
        // The handler needs a copy of its own, as `kept` is gone once fill() returns.
        const QString folder = g.folder;
        connect(a, &QAction::triggered, this, [this, folder] { emit gameChosen(folder); });
    }
    const QStringList list = files();
    // The line is drawn only between two groups, never above or below a single one.
    if (!kept.isEmpty() && !list.isEmpty()) menu_->addSeparator();
    bool missing = false;
    for (const QString& path : list) {
        QAction* a = menu_->addAction(menuText(QDir::toNativeSeparators(path)));
        if (!QFileInfo::exists(path)) {
            a->setEnabled(false);  // greyed until it comes back or is removed
            missing = true;
        }
        connect(a, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    if (missing) {
        menu_->addSeparator();
        QAction* remove = menu_->addAction(tr("Remove &Missing Files"));
        remove->setObjectName(QStringLiteral("actionRemoveMissingFiles"));
        connect(remove, &QAction::triggered, this, [this] {
            removeMissingFiles();
            // Not at once: this very item would be deleted while it is being triggered.
            QMetaObject::invokeMethod(this, &RecentGames::fill, Qt::QueuedConnection);
        });
    }
    // Greyed files count as items, so this placeholder shows only when both lists are empty.
    if (menu_->isEmpty()) menu_->addAction(tr("(none)"))->setEnabled(false);
}
