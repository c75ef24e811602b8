#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/DiskStamp.h"
#include "files/FileResult.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"
#include "model/GameDocument.h"
#include "ui/dialogs/FileDialogs.h"

class GameModel;
class GamesInFile;
class QDropEvent;
class QLabel;
class QMenu;
class QMimeData;
class StatusHint;
class Translatable;
struct OpenedGame;

// The file commands: Save Process, Load Process and Save As Text; games in SGF, the board
// as a picture, the games of a file of several, and game files opened from the command
// line or dropped on the window. They read and write through the game's document: Save
// writes an SGF document back in place, a file changed on disk since it was opened is
// asked about before it is written over, and the title follows the document.
class GameFiles : public QObject {
    Q_OBJECT

public:
    // What the commands work in and with; the window keeps them all.
    struct Parts {
        QWidget* window;    // the dialogs' parent; dropped files open on it
        GameModel& model;
        GameDocument& document;
        QMenu* gameMenu;    // gets "Games in This File..."
        StatusHint& hint;
        QLabel* hintPanel;  // where "Saved as" shows, shortened to its width
        Translatable& texts;
        // The board as drawn on screen, for Save Picture.
        std::function<QImage()> boardPicture;
        // Says a text once: a line in the log and the hint line until the game changes.
        std::function<void(const QString&)> showNote;
        // Other widgets a game file may be dropped on (the name boxes take text).
        QList<QWidget*> dropTargets = {};
    };

    explicit GameFiles(const Parts& parts);
    ~GameFiles() override;

    // Save: an SGF document written back in place, every game of it, with no dialog; any
    // other game as a process file, through its dialog.
    void save();
    // Save as a process file, through its dialog, whatever the document's format.
    void saveAsProcess();
    void load();
    void saveText();
    void saveSgf();
    void openSgf();
    void savePicture();
    // Opens the game file `path` and shows it: a ".go" name is read as a process file, an
    // ".sgf" or ".mgt" name as SGF (either case), any other as whichever of the two it turns
    // out to be. A file that is refused leaves the game as it was, is reported to the user,
    // and gives false.
    bool openGameFile(const QString& path);
    // The same for game `index` (from 0) of a file of several, opened without asking.
    bool openGameFileAt(const QString& path, int index);
    // Opens the first of the files named on the command line (a path or a file: URL);
    // none leaves the window as it started. False when a named file was refused.
    bool openFromCommandLine(const QStringList& files);
    // Game > Games in This File...: another game of the file opened last.
    void switchGameInFile();
    // A game taken back from its autosave was game `index` of the file at `path`: the
    // file's other games are read again, so that saving writes them all.
    void keepGamesOfFile(const QString& path, int index);
    // The document's file changed on disk since it was opened or saved: the user says what
    // to do (read it again, save elsewhere, or write over it). True when a save over the
    // file may go ahead. `saving` is true before a save over it, false on activation, when
    // each change on disk is asked about once.
    bool settleFileChangedOnDisk(bool saving);

    // The game as its SGF file would hold it, and what goes with it there.
    std::string sgfTextOfGame() const;
    SgfWriteInfo sgfWriteInfo() const;
    // The game file a drag carries: the first local file named as a game file, or empty.
    static QString gameFileIn(const QMimeData* mime);

    FileDialogs& dialogs() { return *dialogs_; }
    // Replaces the dialogs the commands ask through; nullptr puts back the desktop's. Not
    // owned.
    void setDialogs(FileDialogs* dialogs);

    const FileDialogSetting saveProcessDialog{QStringLiteral("saveProcessDialog"), QStringLiteral("*.go")};
    const FileDialogSetting loadProcessDialog{QStringLiteral("loadProcessDialog"), QStringLiteral("*.go")};
    const FileDialogSetting saveTextDialog{QStringLiteral("saveTextDialog"), QStringLiteral("*.txt")};
    const FileDialogSetting saveSgfDialog{QStringLiteral("saveSgfDialog"), QStringLiteral("*.sgf")};
    const FileDialogSetting openSgfDialog{QStringLiteral("openSgfDialog"), QStringLiteral("*.sgf")};
    const FileDialogSetting savePictureDialog{QStringLiteral("savePictureDialog"), QStringLiteral("*.png")};

    // The other games of a file of several, and switching between them.
    GamesInFile* gamesInFile = nullptr;

signals:
    // Before Load or Open replace the game (the replacement may still be refused); the
    // window tells gamesInFile, with New's.
    void aboutToReplaceGame();
    // A file was saved or opened under `path`.
    void fileUsed(const QString& path);

protected:
    // Drags and drops of game files on the window and the drop targets.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A save command: the dialog (the document's name and folder, or a name from the
    // players), the name with `extension`, the question before replacing a file, then
    // `write` to that path; a failure is shown with its reason.
    void saveThrough(const FileDialogSetting& dialog, const char* extension,
                     const std::function<FileResult(const std::string& path)>& write);
    void saveSgfInPlace();
    void tellSaved(const QString& path);
    // The reader behind openGameFile; leaves the game as it was when it fails and fills
    // `opened` when it reads it.
    FileResult readGameFile(const QString& path, OpenedGame& opened);
    // Accepts the drag or drop as a copy when it carries a game file, and names that file;
    // ignores it and answers an empty name otherwise.
    QString acceptGameFileDrop(QDropEvent* event);

    Parts parts_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    FileDialogs* dialogs_ = nullptr;
    // The games of a file of several being opened, until the one chosen is shown.
    std::unique_ptr<SgfCollection> pendingGames_;
    std::size_t pendingIndex_ = 0;
    // The game of a file of several that openGameFileAt opens; none: the player chooses.
    std::optional<std::size_t> presetGame_;
    DocumentFormat readFormat_ = DocumentFormat::None;  // what the last read turned out to be
    DiskStamp askedStamp_;  // the file as it was when its change on disk was last asked about
};
