#include "ui/session/Autosave.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <algorithm>
#include <atomic>
#include <vector>

#include "ui/settings/LocalPath.h"
#include "ui/session/AutosaveScheduler.h"
#include "files/FolderLock.h"
#include "ui/session/RecentGames.h"
#include "ui/session/Salvage.h"
#include "ui/language/Translatable.h"
#include "model/GameDocument.h"
#include "model/GameModel.h"
#include "model/SessionSnapshot.h"
#include "ui/hint/StatusHint.h"
#include "ui/session/WindowState.h"

namespace {

constexpr const char* kInFileKey = "session.inFile";
constexpr const char* kChangedKey = "session.changed";
constexpr const char* kFileKey = "session.file";
constexpr const char* kGameInFileKey = "session.gameInFile";
constexpr const char* kFileStampKey = "session.fileStamp";
// A running clock is written about once a second of its time, not on every tick.

QString text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Sorts by the time it was given, oldest first, and never repeats.
QString freshName() {
    static std::atomic<unsigned> counter{0};
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

QString lockPath(const QString& folder) { return folder + QStringLiteral(".lock"); }

std::unique_ptr<FolderLock> lockFor(const QString& folder) {
    return std::make_unique<FolderLock>(localPath(lockPath(folder)));
}

// A folder that never had a snapshot written: nothing but files a killed write left.
bool holdsNothing(const QString& folder) {
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(names.begin(), names.end(),
                       [](const QString& n) { return n.endsWith(QLatin1String(".tmp")); });
}

}  // namespace

Autosave::Autosave(GameModel& model, const Parts& parts) : model_(model), parts_(parts) {
    parts_.window->installEventFilter(this);
    ownQuestions_ = std::make_unique<QtSessionQuestions>();
    questions_ = ownQuestions_.get();
    autosave_ = new AutosaveScheduler(model_, parts_.hint, this);
    autosave_->beforeWrite = [this] { keepLock(); };
    autosave_->annotate = [this](StateEntries& state) {
        const GameDocument& document = parts_.document;
        state.set(kInFileKey, document.changed() ? "0" : "1");
        state.set(kChangedKey, changed_ ? "1" : "0");
        state.set(kFileKey, document.path());
        if (document.stamp().exists)
            state.set(kFileStampKey, GameDocument::stampText(document.stamp()));
        if (const int index = parts_.gameInFile(); index >= 0)
            state.set(kGameInFileKey, std::to_string(index));
    };
    // The window's choices change only by the user's hand: a live part need not repeat them.
    autosave_->annotateWhole = [this](StateEntries& state) { PutWindowChoices(state, choices_); };

    parts_.gameMenu->addSeparator();
    recentGamesMenu = parts_.gameMenu->addMenu(QString());
    parts_.texts.title(recentGamesMenu, QT_TRANSLATE_NOOP("MainWindow", "&Recent Games"));
    recentGamesMenu->setObjectName(QStringLiteral("recentGamesMenu"));
    recentGamesMenu->menuAction()->setObjectName(QStringLiteral("recentGamesMenu"));
    actionQuit = new QAction(parts_.window);
    parts_.texts.text(actionQuit, QT_TRANSLATE_NOOP("MainWindow", "&Quit"));
    actionQuit->setObjectName(QStringLiteral("actionQuit"));
    actionQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    parts_.window->addAction(actionQuit);
    parts_.gameMenu->addSeparator();
    parts_.gameMenu->addAction(actionQuit);
    connect(actionQuit, &QAction::triggered, parts_.window, &QWidget::close);

    recent_ = new RecentGames(recentGamesMenu, this);
    recent_->setFolder(defaultFolder() + QStringLiteral("/recent"));
    connect(recent_, &RecentGames::gameChosen, this, &Autosave::restoreKept);
    connect(recent_, &RecentGames::fileChosen, this,
            [this](const QString& path) { parts_.openFile(path); });

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &Autosave::commitData,
                Qt::DirectConnection);
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

Autosave::~Autosave() = default;

QString Autosave::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as every XDG folder is.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/pebbler");
}

QString Autosave::sessionsFolder() const { return root_ + QStringLiteral("/sessions"); }

void Autosave::setQuestions(SessionQuestions* questions) {
    questions_ = questions ? questions : ownQuestions_.get();
}

void Autosave::start(const QString& stateFolder) {
    root_ = stateFolder;
    recent_->setFolder(root_ + QStringLiteral("/recent"));
    QDir().mkpath(sessionsFolder());
    started_ = true;

    // Every folder whose lock can be taken was left by a run that did not end cleanly.
    struct Left {
        QString folder;
        std::unique_ptr<FolderLock> lock;  // while the folder is in sessions/
        Snapshot snapshot;
        bool readable = false;  // the whole snapshot
        bool salvaged = false;  // what could be read of a damaged folder, kept in damaged/
        bool logLost = false;
    };
    std::vector<Left> left;
    QStringList damaged;
    const QStringList names =
        QDir(sessionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        Left l;
        l.folder = sessionsFolder() + QLatin1Char('/') + name;
        if (!QFileInfo(l.folder).isDir()) continue;  // moved away as another's lock
        l.lock = lockFor(l.folder);
        FolderLock::State state = l.lock->tryLock();
        // A folder where the lock should be is no lock: it is kept aside, and the lock made.
        if (state == FolderLock::State::Failed && QFileInfo(lockPath(l.folder)).isDir()) {
            damaged << moveToDamaged(lockPath(l.folder));
            state = l.lock->tryLock();
        }
        if (state != FolderLock::State::Taken) continue;  // another window's, still running
        l.readable = ReadSnapshot(localPath(l.folder), l.snapshot).ok;
        if (!l.readable) {
            if (holdsNothing(l.folder)) {
                QDir(l.folder).removeRecursively();
                continue;
            }
            // Never deleted: a later Pebbler, or a person, may read more of it.
            l.folder = moveToDamaged(l.folder);
            damaged << l.folder;
            l.lock.reset();
            std::optional<Salvaged> part = SalvageSnapshot(l.folder);
            if (!part) continue;
            l.snapshot = std::move(part->snapshot);
            l.logLost = part->logLost;
            l.salvaged = true;
        }
        left.push_back(std::move(l));
    }
    // Locks whose folder has gone (to Recent Games, or by hand) and whose owner has too.
    const QStringList locks = QDir(sessionsFolder()).entryList(
        {QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : locks) {
        const QString folder = sessionsFolder() + QLatin1Char('/') + name.chopped(5);
        if (QFileInfo::exists(folder)) continue;
        FolderLock orphan(localPath(lockPath(folder)));
        orphan.tryLock();  // and let go at once, which removes it
    }
    // The newest game is offered back; the others are kept in Recent Games.
    // The time is kept to the second; within one, the folder made later is the newer game.
    std::sort(left.begin(), left.end(), [](const Left& a, const Left& b) {
        const std::string& atA = a.snapshot.state.value(window_state::kSavedAt);
        const std::string& atB = b.snapshot.state.value(window_state::kSavedAt);
        if (atA != atB) return atA > atB;
        return QFileInfo(a.folder).fileName() > QFileInfo(b.folder).fileName();
    });
    bool restored = false;
    QStringList stayed;
    for (Left& l : left) {
        // A journal holds moves made after its snapshot, so a game whose snapshot had
        // nothing yet (a new game) has something once its journal has a record.
        const bool hadChanges =
            l.salvaged || (l.readable && (l.snapshot.state.value(kChangedKey) == "1" ||
                                          !l.snapshot.journal.empty()));
        if (hadChanges && !restored) {
            const QString question =
                tr("Restore the game from %1, step %2?")
                    .arg(savedAtText(text(l.snapshot.state.value(window_state::kSavedAt))),
                         text(l.snapshot.state.value(window_state::kStep, "0")));
            // No clock runs while the question is on the screen.
            model_.holdClock(true);
            const bool wanted = questions_->restoreGame(parts_.window, question);
            model_.holdClock(false);
            if (wanted && restore(l.folder, l.snapshot, l.logLost)) {
                // A salvaged game starts a folder of its own; the damaged one stays as it is.
                if (!l.salvaged) {
                    folder_ = l.folder;
                    lock_ = std::move(l.lock);
                }
                restored = true;
                continue;
            }
        }
        if (l.salvaged) continue;  // it stays in damaged/
        if (!hadChanges)
            QDir(l.folder).removeRecursively();
        else if (!recent_->keep(l.folder))
            stayed << l.folder;  // offered again at the next start
        l.lock->unlock();
    }
    if (!stayed.isEmpty())
        keptInPlace(stayed.size() == 1 ? stayed.first() : sessionsFolder(), true);
    // Once, whatever the game restored put into the log and the hint panel.
    if (!damaged.isEmpty())
        tell(tr("An autosaved game could not be read and was kept in %1")
                 .arg(QDir::toNativeSeparators(damaged.size() == 1
                                                   ? damaged.first()
                                                   : root_ + QStringLiteral("/damaged"))),
             true);
    if (folder_.isEmpty())
        openFolder();
    else
        autosave_->setFolder(folder_);
    if (restored) autosave_->schedule();
}

bool Autosave::restore(const QString& folder, const Snapshot& snapshot, bool) {
    // The model tells the window and every follower of the game taken back; the session
    // itself takes it below. A state without its log lists the game as an opened file.
    restoring_ = true;
    const FileResult r = restoreSnapshot(snapshot);
    restoring_ = false;
    if (!r.ok) {
        questions_->showMessage(
            parts_.window, tr("The game in %1 cannot be taken back: %2").arg(folder, translated(r.text)));
        return false;
    }
    changed_ = true;
    const bool inFile = snapshot.state.value(kInFileKey) == "1";
    const std::string file = snapshot.state.value(kFileKey);
    const std::string index = snapshot.state.value(kGameInFileKey);
    const bool ofSeveral = !file.empty() && !index.empty() && index.size() < 9 &&
                           std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t gameIndex = ofSeveral ? std::stoul(index) : 0;
    GameDocument& document = parts_.document;
    const std::string stamp = snapshot.state.value(kFileStampKey);
    document.restored(file, GameDocument::formatOfName(file), inFile, gameIndex,
                      ofSeveral ? gameIndex + 1 : 1, GameDocument::stampOfText(stamp));
    // A file written elsewhere since is not mixed with the game taken back: the game stays
    // one of its own, in no file, until the user saves it somewhere.
    if (!file.empty() && !stamp.empty() && document.changedOnDisk()) {
        document.restored({}, DocumentFormat::None, false, 0, 1, {});
        tell(tr("%1 changed on disk since the game was autosaved: the game taken back is kept "
                "apart from it")
                 .arg(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(file)))),
             true);
        return true;
    }
    if (ofSeveral) emit restoredGameOfFile(QFile::decodeName(QByteArray::fromStdString(file)),
                                           static_cast<int>(gameIndex));
    return true;
}

void Autosave::openFolder() {
    folder_ = sessionsFolder() + QLatin1Char('/') + freshName();
    lock_ = lockFor(folder_);
    // The lock first, so that no other window ever sees the folder without it. Without a
    // folder or a lock, play goes on: the autosave reports what fails.
    if (lock_->tryLock() == FolderLock::State::Taken) QDir().mkpath(folder_);
    autosave_->setFolder(folder_);
}

void Autosave::keepLock() {
    if (!lock_ || folder_.isEmpty()) return;
    if (lock_->keep() != FolderLock::State::Held) return;  // a failure shows in the write's
    // The folder's lock went missing and another window took the folder: that window
    // has the game as it was, and this one goes on with its own in a new folder.
    folder_ = sessionsFolder() + QLatin1Char('/') + freshName();
    lock_ = lockFor(folder_);
    lock_->tryLock();
    autosave_->setFolder(folder_);
}

void Autosave::closeFolder(bool windowCloses) {
    autosave_->cancel();
    autosave_->setFolder(QString());
    if (folder_.isEmpty()) return;
    // Deleted only when there was nothing to keep; a game that cannot be moved stays.
    if (!changed_)
        QDir(folder_).removeRecursively();
    else if (!recent_->keep(folder_))
        keptInPlace(folder_, !windowCloses);
    if (lock_) lock_->unlock();
    lock_.reset();
    folder_.clear();
}

QString Autosave::moveToDamaged(const QString& path) {
    const QString damaged = root_ + QStringLiteral("/damaged");
    const QString target = damaged + QLatin1Char('/') + QFileInfo(path).fileName();
    if (QDir().mkpath(damaged) && !QFileInfo::exists(target) && QDir().rename(path, target))
        return target;
    const QString fresh = damaged + QLatin1Char('/') + freshName();
    if (QDir().rename(path, fresh)) return fresh;
    return path;  // where it is, it is still kept
}

void Autosave::tell(const QString& message, bool logged) {
    // Said once: it holds the hint line until the game changes.
    parts_.hint.show(StatusHint::Source::SessionNote, [message] { return message; });
    if (logged) model_.addNote(message.toStdString());
}

void Autosave::keptInPlace(const QString& folder, bool logged) {
    tell(tr("A game could not be put in Recent Games and stays in %1")
             .arg(QDir::toNativeSeparators(folder)),
         logged);
}

void Autosave::follow(const ModelChange& change) {
    using P = GamePart;
    if (restoring_) return;
    // Any change of these, those added later included, is a change of the game.
    const GameParts game = P::Board | P::Step | P::Played | P::Line | P::TreeShape | P::Markup |
                           P::Info | P::Status | P::Count | P::Editing | kGameReplaced;
    if (!change.any(game)) {
        if (change.has(P::Properties)) {
            annotated();
        } else if (change.any(P::Names | P::Log)) {
            // Kept with the game, though changing them is no change of the game itself.
            if (started_) autosave_->schedule();
        } else if (change.has(P::Clock)) {
            if (started_) autosave_->scheduleLive();
        } else if (change.has(P::ClockTime)) {
            // No command changes the clock's count, yet a crash must not give the player to
            // move the time thought since the last move: its live part is kept.
            if (started_ && changed_ && !folder_.isEmpty() && !autosave_->failing())
                autosave_->scheduleLive();
        }
        return;
    }
    const bool begun = change.any(P::Begun | P::Opened);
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
    if (!started_) return;
    if (change.walked())
        autosave_->scheduleLive();
    else if (change.what == GameChange::Moved || change.what == GameChange::Passed)
        autosave_->scheduleStep(change.what == GameChange::Passed);
    else
        autosave_->schedule();
}

void Autosave::keepChoicesOf(QComboBox* sizes, QComboBox* handicaps, const QMenu* view) {
    connect(sizes, &QComboBox::currentIndexChanged, this, &Autosave::setSizeChoice);
    connect(handicaps, &QComboBox::currentIndexChanged, this, &Autosave::setHandicapChoice);
    for (QAction* a : view->actions()) {
        if (!a->isCheckable() || a->objectName().isEmpty()) continue;
        setViewOption(a->objectName().toStdString(), a->isChecked());
        connect(a, &QAction::toggled, this,
                [this, a](bool on) { setViewOption(a->objectName().toStdString(), on); });
    }
}

void Autosave::setSizeChoice(int index) {
    if (index == choices_.sizeIndex) return;
    choices_.sizeIndex = index;
    // Kept with the game, though changing them is no change of the game itself.
    if (started_) autosave_->schedule();
}

void Autosave::setHandicapChoice(int index) {
    if (index == choices_.handicapIndex) return;
    choices_.handicapIndex = index;
    if (started_) autosave_->schedule();
}

void Autosave::setViewOption(const std::string& name, bool on) {
    if (choices_.setViewOption(name, on) && started_) autosave_->schedule();
}

FileResult Autosave::restoreSnapshot(const Snapshot& snapshot) {
    WindowChoices before = std::move(choices_);
    choices_ = WindowChoicesOf(snapshot.state);
    const FileResult r = RestoreSession(model_, snapshot);
    if (!r.ok) choices_ = std::move(before);
    return r;
}

void Autosave::annotated() {
    // A typed comment or name is part of the game.
    changed_ = true;
    if (started_) autosave_->schedule();
}

void Autosave::aboutToReplace() {
    // The replaced game's last changes may still wait for the timer.
    if (started_ && changed_ && !folder_.isEmpty()) autosave_->saveNow();
}

void Autosave::fileUsed(const QString& path) {
    recent_->noteFile(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The state names the game's file.
    if ((suffix == QLatin1String("go") || suffix == QLatin1String("sgf")) && started_)
        autosave_->schedule();
}

bool Autosave::needsSaving() const {
    const GameDocument& document = parts_.document;
    return document.changed() && (!document.path().empty() || model_.record().lastStep > 0);
}

bool Autosave::askToSave() {
    if (!needsSaving()) return true;
    switch (questions_->saveBeforeClosing(parts_.window, tr("Save the game before closing?"))) {
        case SessionQuestions::CloseAnswer::Cancel:
            return false;
        case SessionQuestions::CloseAnswer::DontSave:
            return true;
        case SessionQuestions::CloseAnswer::Save:
            parts_.save->trigger();  // as the menu item does
            return !needsSaving();  // a cancelled or failed save keeps the window open
    }
    return false;
}

bool Autosave::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.window && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return false;
}

bool Autosave::mayClose() {
    if (!askToSave()) return false;
    finish();
    return true;
}

void Autosave::finish() {
    if (!started_ || folder_.isEmpty()) return;
    if (changed_) autosave_->saveNow();
    closeFolder(true);
}

void Autosave::commitData(QSessionManager& manager) {
    // Leave to ask is only requested when there is something to ask.
    const bool mayAsk = needsSaving() && manager.allowsInteraction();
    const bool go = logout(mayAsk);
    if (mayAsk) manager.release();
    if (!go) manager.cancel();
}

bool Autosave::logout(bool mayAsk) {
    if (needsSaving() && !mayAsk) {
        if (started_ && !folder_.isEmpty()) autosave_->saveNow();
        return true;
    }
    return mayClose();
}

bool Autosave::restoreKept(const QString& folder) {
    Snapshot snapshot;
    if (const FileResult r = ReadSnapshot(localPath(folder), snapshot); !r.ok) {
        questions_->showMessage(parts_.window,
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
