#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <cstdint>
#include <memory>

#include "files/AutosaveWriter.h"
#include "model/GameStatus.h"
#include "ui/session/SessionQuestions.h"
#include "ui/session/WindowChoices.h"
#include "model/GameModel.h"

class AutosaveScheduler;
class QAction;
class QComboBox;
class FolderLock;
class QMenu;
class QSessionManager;
class RecentGames;
class GameDocument;
class QWidget;
class StatusHint;
class Translatable;

// Keeps every game of one window recoverable. Each running window autosaves into a
// folder of its own under the state folder, held by a lock, so that two windows never
// write over each other. A folder nobody holds is what a run left behind when it did not
// end cleanly: at start its game is offered back. A game replaced by New, Load or Open,
// or left by a clean exit, goes to Recent Games, or stays where it is when it cannot.
// A folder that cannot be read is never deleted: it goes to damaged/, and what can still
// be read of it is offered. Closing a game whose document has changes its file lacks (or a
// game with moves in no file) asks first.
class Autosave : public QObject {
    Q_OBJECT
public:
    // What the session takes from the window and shows there.
    struct Parts {
        QWidget* window;   // closes through Quit, asks before
        GameDocument& document;  // the game's file and whether it has changes the file lacks
        QMenu* gameMenu;   // gets Recent Games and Quit
        QAction* save;     // Save Process, for the close question's Save
        StatusHint& hint;
        Translatable& texts;
        std::function<bool(const QString& path)> openFile;  // as Open does
        // Which game of its file the game is, when the file holds several; -1 otherwise.
        std::function<int()> gameInFile = [] { return -1; };
    };

    // Appends "&Recent Games" and "&Quit" (Ctrl+Q) to the Game menu, and follows `model`
    // from now on. Nothing is written before start().
    Autosave(GameModel& model, const Parts& parts);
    ~Autosave() override;

protected:
    // The window's close (title bar, Quit, logout) asks first when the game is in no file.
    bool eventFilter(QObject* watched, QEvent* event) override;

public:

    // $XDG_STATE_HOME/pebbler, by default ~/.local/state/pebbler.
    static QString defaultFolder();

    // Offers back the newest game a run left behind in `stateFolder` (the others go to
    // Recent Games), then autosaves this window's game from now on.
    void start(const QString& stateFolder = defaultFolder());
    // Replaces the questions' seam; nullptr puts back the desktop's. Not owned.
    void setQuestions(SessionQuestions* questions);

    // True when the document has changes its file lacks, or the game has moves in no file.
    bool needsSaving() const;
    // Asks before closing when needed; true when the window may close, and then the game
    // is kept in Recent Games and the state marked clean.
    bool mayClose();
    // The clean end: the game's last state to Recent Games, this window's folder let go.
    // A change after it starts a new folder.
    void finish();
    // The desktop's logout: asks like closing when `mayAsk`, and then ends cleanly unless
    // the user cancels (false: the logout should stop). Without leave to ask, a game with
    // moves in no file is only autosaved, so that the next start offers it back.
    bool logout(bool mayAsk);
    // Takes back the kept game in `folder` (one of Recent Games'); false, with a message
    // and the game as it was, when it cannot be read.
    bool restoreKept(const QString& folder);

    AutosaveScheduler& autosave() { return *autosave_; }
    RecentGames& recent() { return *recent_; }
    // This window's autosave folder, empty before start() and after finish().
    QString folder() const { return folder_; }

    QMenu* recentGamesMenu = nullptr;
    QAction* actionQuit = nullptr;

    // Every change of the game (the model tells it); before New, Load or Open replace it; a
    // file saved or opened.
    void follow(const ModelChange& change);
    // The window's choices kept beside the game; a change is kept before long.
    const WindowChoices& choices() const { return choices_; }
    // Keeps the places of the new-game lists and the check items `view` has now, by their
    // names, as they change.
    void keepChoicesOf(QComboBox* sizes, QComboBox* handicaps, const QMenu* view);
    void setSizeChoice(int index);
    void setHandicapChoice(int index);
    void setViewOption(const std::string& name, bool on);
    // Puts `snapshot`'s game into the model, and the choices kept with it here, where the
    // window finds them as the model tells it of the game taken back. A snapshot that
    // cannot be read changes neither; the result says why.
    FileResult restoreSnapshot(const Snapshot& snapshot);
    void aboutToReplace();
    void fileUsed(const QString& path);

signals:
    // A game taken back was game `index` of the file at `path`, which held several: the
    // window keeps the file's other games again.
    void restoredGameOfFile(const QString& path, int index);

private:
    void annotated();
    void commitData(QSessionManager& manager);
    // Asks the close question when needed; false when the user cancelled.
    bool askToSave();
    void openFolder();
    // Lets go of this window's folder: kept in Recent Games when its game had changes.
    // `windowCloses`: the game's log goes with the window, so a game kept in place is told
    // in the hint line only (the next start tells it again, in the log too).
    void closeFolder(bool windowCloses = false);
    QString sessionsFolder() const;
    bool restore(const QString& folder, const Snapshot& snapshot, bool logLost = false);
    // Before each write: this window's lock is made again when it was deleted; when
    // another window holds it meanwhile, the game goes on in a fresh folder.
    void keepLock();
    // Moves `path` (a folder that cannot be read, or what stands where a lock should)
    // into damaged/; where it is now.
    QString moveToDamaged(const QString& path);
    // Says `text` in the status bar's hint panel, and in the log when `logged`.
    void tell(const QString& text, bool logged);
    // The game in `folder` could not go to Recent Games: it stays, and the user is told,
    // in the hint line and, when `logged`, in the log, where the whole sentence can be read.
    void keptInPlace(const QString& folder, bool logged);

    GameModel& model_;
    GameModel::Subscription subscription_;
    Parts parts_;
    WindowChoices choices_;
    std::unique_ptr<QtSessionQuestions> ownQuestions_;
    SessionQuestions* questions_ = nullptr;
    AutosaveScheduler* autosave_ = nullptr;
    RecentGames* recent_ = nullptr;
    QString root_;
    QString folder_;
    std::unique_ptr<FolderLock> lock_;
    bool started_ = false;
    bool changed_ = false;    // the game changed since it began or was opened
    bool restoring_ = false;  // our own Opened signal is going out
};
