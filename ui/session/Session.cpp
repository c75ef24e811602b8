#include "Session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <algorithm>
#include <atomic>
#include <vector>

#include "Autosave.h"
#include "GameClock.h"
#include "GameTreePanel.h"
#include "RecentGames.h"
#include "Translatable.h"
#include "Unit1.h"
#include "WindowState.h"

namespace {

constexpr const char* kInFileKey = "session.inFile";
constexpr const char* kChangedKey = "session.changed";
// A running clock is written about once a second of its time, not on every tick.
constexpr std::int64_t kClockKeptTenths = 10;

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Sorts by the time it was given, oldest first, and never repeats.
QString freshName() {
    static std::atomic<unsigned> counter{0};
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// Lock files are never refreshed, so only a dead owner may make one stale, never its age.
std::unique_ptr<QLockFile> lockFor(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

Session::Session(TForm1& form) : form_(form) {
    form_.installEventFilter(this);
    ownQuestions_ = std::make_unique<QtSessionQuestions>();
    questions_ = ownQuestions_.get();
    autosave_ = new Autosave(form_, this);
    autosave_->annotate = [this](StateEntries& state) {
        state.set(kInFileKey, inFile_ ? "1" : "0");
        state.set(kChangedKey, changed_ ? "1" : "0");
    };

    form_.Game1->addSeparator();
    RecentGames1 = form_.Game1->addMenu(QString());
    form_.texts().title(RecentGames1, QT_TRANSLATE_NOOP("TForm1", "&Recent Games"));
    RecentGames1->setObjectName(QStringLiteral("RecentGames1"));
    RecentGames1->menuAction()->setObjectName(QStringLiteral("RecentGames1"));
    Quit1 = new QAction(&form_);
    form_.texts().text(Quit1, QT_TRANSLATE_NOOP("TForm1", "&Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    form_.addAction(Quit1);
    form_.Game1->addSeparator();
    form_.Game1->addAction(Quit1);
    connect(Quit1, &QAction::triggered, &form_, &QWidget::close);

    recent_ = new RecentGames(RecentGames1, this);
    recent_->setFolder(defaultFolder() + QStringLiteral("/recent"));
    connect(recent_, &RecentGames::gameChosen, this, &Session::restoreKept);
    connect(recent_, &RecentGames::fileChosen, &form_,
            [this](const QString& path) { form_.openGameFile(path); });

    connect(&form_, &TForm1::gameChanged, this, &Session::gameChanged);
    connect(&form_, &TForm1::aboutToReplaceGame, this, &Session::aboutToReplace);
    connect(&form_, &TForm1::fileUsed, this, &Session::fileUsed);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &Session::commitData,
                Qt::DirectConnection);
}

Session::~Session() = default;

QString Session::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as every XDG folder is.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/pebbler");
}

QString Session::sessionsFolder() const { return root_ + QStringLiteral("/sessions"); }

void Session::setQuestions(SessionQuestions* questions) {
    questions_ = questions ? questions : ownQuestions_.get();
}

void Session::start(const QString& stateFolder) {
    root_ = stateFolder;
    recent_->setFolder(root_ + QStringLiteral("/recent"));
    QDir().mkpath(sessionsFolder());
    started_ = true;

    // Every folder whose lock can be taken was left by a run that did not end cleanly.
    struct Left {
        QString folder;
        std::unique_ptr<QLockFile> lock;
        Snapshot snapshot;
        bool readable = false;
    };
    std::vector<Left> left;
    const QStringList names =
        QDir(sessionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        Left l;
        l.folder = sessionsFolder() + QLatin1Char('/') + name;
        l.lock = lockFor(l.folder);
        if (!l.lock->tryLock(0)) continue;  // another window's, still running
        l.readable = ReadSnapshot(localPath(l.folder), l.snapshot).ok;
        left.push_back(std::move(l));
    }
    // The newest game is offered back; the others are kept in Recent Games.
    std::stable_sort(left.begin(), left.end(), [](const Left& a, const Left& b) {
        return a.snapshot.state.value(window_state::kSavedAt) >
               b.snapshot.state.value(window_state::kSavedAt);
    });
    bool restored = false;
    for (Left& l : left) {
        const bool hadChanges = l.readable && l.snapshot.state.value(kChangedKey) == "1";
        if (hadChanges && !restored) {
            const QString question =
                tr("Restore the game from %1, step %2?")
                    .arg(savedAtText(text(l.snapshot.state.value(window_state::kSavedAt))),
                         text(l.snapshot.state.value(window_state::kStep, "0")));
            form_.gameClock->hold(true);
            const bool wanted = questions_->restoreGame(&form_, question);
            form_.gameClock->hold(false);
            if (wanted && restore(l.folder, l.snapshot)) {
                folder_ = l.folder;
                lock_ = std::move(l.lock);
                restored = true;
                continue;
            }
        }
        if (!hadChanges || !recent_->keep(l.folder)) QDir(l.folder).removeRecursively();
        l.lock->unlock();
    }
    // The view options and the names are kept with the game, though changing them is no
    // change of the game itself.
    for (QAction* option : form_.View1->actions())
        if (option->isCheckable())
            connect(option, &QAction::toggled, autosave_, &Autosave::schedule,
                    Qt::UniqueConnection);
    for (QLineEdit* name : {form_.BPlayerName, form_.WPlayerName})
        connect(name, &QLineEdit::textChanged, autosave_, &Autosave::schedule,
                Qt::UniqueConnection);
    connect(form_.PauseClock1, &QAction::toggled, autosave_, &Autosave::schedule,
            Qt::UniqueConnection);
    if (form_.gameTree)
        connect(form_.gameTree, &GameTreePanel::edited, this, &Session::annotated,
                Qt::UniqueConnection);
    if (restored) {
        autosave_->setFolder(folder_);
        autosave_->schedule();
    } else {
        openFolder();
    }
}

bool Session::restore(const QString& folder, const Snapshot& snapshot) {
    if (const FileResult r = RestoreWindow(form_, snapshot); !r.ok) {
        questions_->showMessage(
            &form_, tr("The game in %1 cannot be taken back: %2").arg(folder, translated(r.text)));
        return false;
    }
    changed_ = true;
    inFile_ = snapshot.state.value(kInFileKey) == "1";
    // Whatever follows the game (a tree, an engine) learns of the new one.
    restoring_ = true;
    emit form_.gameChanged(GameChange::Opened);
    // Those followers treat it as an opened file, whose clock counts up unless it starts
    // from nothing; the snapshot's clock stands.
    if (form_.gameClock) form_.gameClock->restore(snapshot.state);
    restoring_ = false;
    return true;
}

void Session::openFolder() {
    folder_ = sessionsFolder() + QLatin1Char('/') + freshName();
    lock_ = lockFor(folder_);
    // Without a folder or a lock, play goes on: the autosave reports what fails.
    if (QDir().mkpath(folder_)) lock_->tryLock(0);
    autosave_->setFolder(folder_);
}

void Session::closeFolder() {
    autosave_->cancel();
    autosave_->setFolder(QString());
    if (folder_.isEmpty()) return;
    if (!changed_ || !recent_->keep(folder_)) QDir(folder_).removeRecursively();
    if (lock_) lock_->unlock();
    lock_.reset();
    folder_.clear();
}

void Session::gameChanged(GameChange what) {
    if (restoring_) return;
    const bool begun = what == GameChange::Started || what == GameChange::Opened;
    if (started_) {
        if (folder_.isEmpty()) {
            openFolder();  // play went on after finish()
        } else if (begun && changed_) {
            closeFolder();  // the game replaced goes to Recent Games
            openFolder();
        }
    }
    // Any other change, those added later included, is a change of the game.
    changed_ = !begun;
    // Walking through the game makes no move that a file lacks.
    if (what != GameChange::Stepped) inFile_ = begun;
    if (started_) autosave_->schedule();
}

void Session::annotated() {
    // A typed comment or name is part of the game: a file saved before lacks it.
    changed_ = true;
    inFile_ = false;
    if (started_) autosave_->schedule();
}

void Session::aboutToReplace() {
    // The replaced game's last changes may still wait for the timer.
    if (started_ && changed_ && !folder_.isEmpty()) autosave_->saveNow();
}

void Session::fileUsed(const QString& path) {
    recent_->noteFile(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("go") || suffix == QLatin1String("sgf")) {
        inFile_ = true;
        if (started_) autosave_->schedule();
    }
}

void Session::clockCharged() {
    // No command changes the clock's count, yet a crash must not give the player to move
    // the time thought since the last move.
    if (!started_ || !changed_ || folder_.isEmpty() || form_.game.clock.running != 1) return;
    if (autosave_->failing()) return;  // its own retry comes soon enough
    const std::int64_t counted =
        std::int64_t{form_.game.clock.blackTenths} + form_.game.clock.whiteTenths;
    if (counted >= clockKept_ && counted - clockKept_ < kClockKeptTenths) return;
    clockKept_ = counted;
    autosave_->schedule();
}

bool Session::needsSaving() const { return !inFile_ && form_.game.lastStep > 0; }

bool Session::askToSave() {
    if (!needsSaving()) return true;
    switch (questions_->saveBeforeClosing(&form_, tr("Save the game before closing?"))) {
        case SessionQuestions::CloseAnswer::Cancel:
            return false;
        case SessionQuestions::CloseAnswer::DontSave:
            return true;
        case SessionQuestions::CloseAnswer::Save:
            form_.Save1Click(form_.Save1);
            return !needsSaving();  // a cancelled or failed save keeps the window open
    }
    return false;
}

bool Session::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return false;
}

bool Session::mayClose() {
    if (!askToSave()) return false;
    finish();
    return true;
}

void Session::finish() {
    if (!started_ || folder_.isEmpty()) return;
    if (changed_) autosave_->saveNow();
    closeFolder();
}

void Session::commitData(QSessionManager& manager) {
    // Leave to ask is only requested when there is something to ask.
    const bool mayAsk = needsSaving() && manager.allowsInteraction();
    const bool go = logout(mayAsk);
    if (mayAsk) manager.release();
    if (!go) manager.cancel();
}

bool Session::logout(bool mayAsk) {
    if (needsSaving() && !mayAsk) {
        if (started_ && !folder_.isEmpty()) autosave_->saveNow();
        return true;
    }
    return mayClose();
}

bool Session::restoreKept(const QString& folder) {
    Snapshot snapshot;
    if (const FileResult r = ReadSnapshot(localPath(folder), snapshot); !r.ok) {
        questions_->showMessage(&form_,
                                tr("The game cannot be taken back: %1").arg(translated(r.text)));
        return false;
    }
    aboutToReplace();
    const bool hadChanges = changed_;
    if (!restore(folder, snapshot)) return false;
    if (started_) {
        if (hadChanges) {
            // The folder still holds the game replaced: it goes to Recent Games in its turn.
            closeFolder();
            openFolder();
        } else if (folder_.isEmpty()) {
            openFolder();
        }
        // Once the game is in this window's folder the kept copy is no longer needed.
        if (autosave_->saveNow().ok) recent_->forget(folder);
    }
    return true;
}
