#include "ui/files/GameFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <new>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "files/FileName.h"
#include "files/GameFile.h"
#include "files/GameText.h"
#include "files/ProcessFile.h"
#include "files/SafeWrite.h"
#include "model/GameModel.h"
#include "model/SessionSgf.h"
#include "tree/GameLine.h"
#include "ui/board/BoardPicture.h"
#include "ui/dialogs/FileChoices.h"
#include "ui/dialogs/GamesInFile.h"
#include "ui/files/LoadProgress.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"
#include "ui/review/LogFormat.h"
#include "ui/settings/LocalPath.h"

namespace {

QString decoded(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The chosen name with the command's extension, as the file is really written or read.
QString derivedName(const QString& chosen, const char* extension) {
    return decoded(withExtension(localPath(chosen), extension));
}

// The message in the reader's language.
QString messageOf(const FileResult& result) { return translated(result.text); }

// What a save command says when memory runs out, by the extension it writes.
const char* savingWhat(std::string_view extension) {
    if (extension == ".sgf") return QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the game as SGF");
    if (extension == ".txt") return QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the game as text");
    if (extension == ".png") return QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the board picture");
    return QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the game");
}

// Runs the reading or writing of a file command. Running out of memory there becomes a
// sentence like any other failure (`doing` is its template, %1 the file); the game is as
// it was, since the readers build the new game aside and the writers only read it.
FileResult withinMemory(const QString& path, const char* doing,
                        const std::function<FileResult()>& command) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        return FileResult::failure(Text(doing, {Text::literal(localPath(path))}));
    }
}

// An SGF game read becomes the one to open: its tree, its info, what was odd in it.
void adoptSgf(OpenedGame& opened, SgfGame&& tree, const SgfReadInfo& info) {
    opened.info = info;
    opened.tree = std::move(tree);
    opened.comments.clear();
    // A file that names nobody shows the default names in the boxes, and none in the game
    // info: a name the file lacks is not written into it.
    opened.emptyNamesKeepCurrent = true;
    opened.emptyNamesStayEmpty = true;
    opened.note = info.note;
}

}  // namespace

GameFiles::GameFiles(const Parts& parts) : QObject(parts.window), parts_(parts) {
    ownDialogs_ = std::make_unique<QtFileDialogs>();
    dialogs_ = ownDialogs_.get();
    gamesInFile = new GamesInFile(parts_.window, parts_.gameMenu, parts_.texts);
    connect(gamesInFile, &GamesInFile::switchWanted, this, &GameFiles::switchGameInFile);
    parts_.model.subscribe([this](const ModelChange& change) {
        if (change.any(GamePart::Begun | GamePart::Opened)) gamesInFile->gameBegun();
    });
    parts_.window->setAcceptDrops(true);  // a game file dropped anywhere on the window opens
    parts_.window->installEventFilter(this);
    for (QWidget* target : parts_.dropTargets) target->installEventFilter(this);
}

GameFiles::~GameFiles() = default;

void GameFiles::setDialogs(FileDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

// ---------------------------------------------------------------- saving

void GameFiles::saveThrough(const FileDialogSetting& dialog, const char* extension,
                               const std::function<FileResult(const std::string& path)>& write) {
    GameDocument& document = parts_.document;
    FileDialogSetting setting;
    if (!document.path().empty()) {
        // The document's own name, in its own folder while there is one, in the command's
        // format.
        const QFileInfo own(decoded(document.path()));
        setting = startingPoint(dialog, own.completeBaseName() + QString::fromLatin1(extension));
        if (own.absoluteDir().exists()) setting.folder = own.absolutePath();
    } else {
        const GameModel& model = parts_.model;
        setting = startingPoint(dialog, suggestedFileName(QString::fromStdString(model.shownName(Black)),
                                                          QString::fromStdString(model.shownName(White)),
                                                          QDate::currentDate(),
                                                          QString::fromLatin1(extension)));
    }
    const QString chosen = dialogs_->getSaveFileName(parts_.window, setting);
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    const QString path = derivedName(chosen, extension);
    // The derived name may differ from the one the dialog showed, so the question is ours.
    if (QFileInfo::exists(path) && !dialogs_->confirmOverwrite(parts_.window, path)) return;
    // Over the document's own file, changed elsewhere since: the user says first.
    if (localPath(path) == document.path() && !settleFileChangedOnDisk(true)) return;
    const FileResult result =
        withinMemory(path, savingWhat(extension), [&] { return write(localPath(path)); });
    if (!result.ok) {
        dialogs_->showMessage(parts_.window, messageOf(result));
        return;
    }
    // A game's file becomes the document's; a text or a picture is no game's file.
    if (const DocumentFormat format = GameDocument::formatOfName(extension);
        format != DocumentFormat::None)
        document.saved(localPath(path), format);
    tellSaved(path);
    emit fileUsed(path);
}

void GameFiles::tellSaved(const QString& path) {
    // Said until the game changes, the name shortened in its middle to the panel's width.
    const QString name = QFileInfo(path).fileName();
    QLabel* panel = parts_.hintPanel;
    parts_.hint.show(StatusHint::Source::Saved, [panel, name] {
        return panel->fontMetrics().elidedText(QCoreApplication::translate("MainWindow", "Saved as %1").arg(name), Qt::ElideMiddle,
                                               panel->contentsRect().width());
    });
}

void GameFiles::saveSgfInPlace() {
    const QString path = decoded(parts_.document.path());
    if (!settleFileChangedOnDisk(true)) return;
    const SgfWriteInfo info = sgfWriteInfo();
    const FileResult result = withinMemory(path, savingWhat(".sgf"), [&] {
        // A file of several games is written whole, this game in its place.
        if (gamesInFile->several())
            return WriteFileSafely(localPath(path), gamesInFile->text(SessionSgfText(parts_.model, info)));
        return WriteSessionSgf(parts_.model, info, localPath(path));
    });
    if (!result.ok) {
        dialogs_->showMessage(parts_.window, messageOf(result));
        return;
    }
    parts_.document.saved(localPath(path), DocumentFormat::Sgf);
    tellSaved(path);
    emit fileUsed(path);
}

bool GameFiles::settleFileChangedOnDisk(bool saving) {
    GameDocument& document = parts_.document;
    if (!document.changedOnDisk()) return true;
    const DiskStamp now = DiskStamp::of(document.path());
    // On activation the same change is asked about once; a save always asks.
    if (!saving && now == askedStamp_) return true;
    askedStamp_ = now;
    const QString path = decoded(document.path());
    switch (dialogs_->askChangedOnDisk(parts_.window, path)) {
        case FileDialogs::ChangedOnDisk::Reload:
            openGameFile(path);
            return false;
        case FileDialogs::ChangedOnDisk::SaveAs:
            if (document.format() == DocumentFormat::Process)
                saveAsProcess();
            else
                saveSgf();
            return false;
        case FileDialogs::ChangedOnDisk::Overwrite:
            document.acceptDisk();
            return true;
        case FileDialogs::ChangedOnDisk::Cancel:
            return false;
    }
    return false;
}

void GameFiles::save() {
    // A game from an SGF file (or saved as one) goes back into it.
    if (parts_.document.format() == DocumentFormat::Sgf && !parts_.document.path().empty()) {
        saveSgfInPlace();
        return;
    }
    saveAsProcess();
}

void GameFiles::saveAsProcess() {
    const GameModel& model = parts_.model;
    // The process file holds one line of play: say what it leaves out before it does.
    const SgfGame* tree = model.tree();
    if (tree && SgfHoldsMoreThanALine(*tree) &&
        !dialogs_->confirm(parts_.window,
                           QCoreApplication::translate("MainWindow", "The process file keeps the main line, comments and step "
                                      "names, not variations, marks or annotations. Save anyway?")))
        return;
    GameInfo info = model.info();
    if (tree) info.stepComments = CommentsOfLine(*tree);
    saveThrough(saveProcessDialog, ".go",
                [&](const std::string& path) { return SaveProcess(model.record(), info, path); });
}

void GameFiles::saveSgf() {
    const SgfWriteInfo info = sgfWriteInfo();
    saveThrough(saveSgfDialog, ".sgf", [&](const std::string& path) {
        // A file of several games is written whole, this game in its place.
        if (gamesInFile->several())
            return WriteFileSafely(path, gamesInFile->text(SessionSgfText(parts_.model, info)));
        return WriteSessionSgf(parts_.model, info, path);
    });
}

void GameFiles::savePicture() {
    saveThrough(savePictureDialog, ".png",
                [this](const std::string& path) { return writePicture(parts_.boardPicture(), path); });
}

void GameFiles::saveText() {
    saveThrough(saveTextDialog, ".txt",
                [this](const std::string& path) { return WriteGameText(parts_.model.record(), path); });
}

SgfWriteInfo GameFiles::sgfWriteInfo() const {
    const GameModel& model = parts_.model;
    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = model.info();
    info.counted = model.status() == Stop;
    if (info.counted && model.count())
        for (const QString& line : resultBlockLines(*model.count()))
            info.resultLines.push_back(line.toStdString());
    info.setup = model.startStones();
    return info;
}

std::string GameFiles::sgfTextOfGame() const { return SessionSgfText(parts_.model, sgfWriteInfo()); }

// ---------------------------------------------------------------- opening

void GameFiles::load() {
    const QString chosen = dialogs_->getOpenFileName(parts_.window, startingPoint(loadProcessDialog));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    openGameFile(derivedName(chosen, ".go"));
}

void GameFiles::openSgf() {
    const QString chosen = dialogs_->getOpenFileName(parts_.window, startingPoint(openSgfDialog));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    // Files from elsewhere are often named ".SGF": that one is opened as it is chosen.
    const bool sgfNamed = GameFileFormatOfName(localPath(chosen)) == GameFileFormat::Sgf;
    openGameFile(sgfNamed ? chosen : derivedName(chosen, ".sgf"));
}

FileResult GameFiles::readGameFile(const QString& path, OpenedGame& opened) {
    GameModel& model = parts_.model;
    GameFileContents contents;
    bool cancelled = false;
    FileResult result;
    SgfReadInfo info;
    SgfGame tree;
    std::size_t chosen = 0;
    {
        LoadProgress progress(parts_.window, QCoreApplication::translate("MainWindow", "Reading %1...").arg(QFileInfo(path).fileName()));
        result = ReadGameFile(localPath(path), contents, progress.callback(), &cancelled);
        if (result.ok && contents.format == GameFileFormat::Process) {
            opened.record = std::move(contents.record);
            opened.info = contents.info.value_or(GameInfo{});
            opened.comments = std::move(opened.info.stepComments);
            opened.tree.reset();
            // A file without game info keeps the names the players typed, and has no komi.
            opened.emptyNamesKeepCurrent = !contents.info;
            readFormat_ = DocumentFormat::Process;
            pendingGames_.reset();
            return result;
        }
        SgfCollection& games = contents.games;
        if (result.ok && games.games.size() > 1 && presetGame_ && *presetGame_ < games.games.size()) {
            chosen = *presetGame_;
        } else if (result.ok && games.games.size() > 1) {
            // A file of several games: the player chooses one from their list, no clock
            // running meanwhile.
            model.holdClock(true);
            const int answer = dialogs_->chooseGame(parts_.window, games, 0);
            model.holdClock(false);
            if (answer < 0) return FileResult::failure(std::string());
            chosen = static_cast<std::size_t>(answer);
        }
        if (result.ok) {
            GO played(19, 0);
            // A file of one game gives its tree away rather than hold it twice.
            result = PlayCollectionGame(games, chosen, played, info, tree, games.games.size() == 1,
                                        progress.callback());
            if (!result.ok) result = FileResult::failure(AboutFile(localPath(path), result.text));
            if (result.ok) opened.record = std::move(played);
        }
    }
    if (cancelled) return FileResult::failure(std::string());
    if (!result.ok) return result;
    adoptSgf(opened, std::move(tree), info);
    readFormat_ = DocumentFormat::Sgf;
    pendingGames_.reset();
    if (contents.games.games.size() > 1) {
        pendingGames_ = std::make_unique<SgfCollection>(std::move(contents.games));
        pendingIndex_ = chosen;
    }
    return result;
}

bool GameFiles::openGameFile(const QString& path) {
    emit aboutToReplaceGame();
    OpenedGame opened;
    const FileResult result =
        withinMemory(path, QT_TRANSLATE_NOOP("Files", "%1: not enough memory to open the game"),
                     [&] { return readGameFile(path, opened); });
    if (!result.ok) {
        gamesInFile->replacementFailed();
        // A cancelled read has nothing to say: the user asked for it.
        if (!result.message.empty()) dialogs_->showMessage(parts_.window, messageOf(result));
        return false;
    }
    const Text note = opened.note;
    std::unique_ptr<SgfCollection> games = std::move(pendingGames_);
    parts_.model.openGame(std::move(opened));
    const std::size_t count = games ? games->games.size() : 1;
    if (games) gamesInFile->adopt(std::move(*games), pendingIndex_, path);
    parts_.document.opened(localPath(path), readFormat_, count > 1 ? pendingIndex_ : 0, count);
    // What was odd in the file, said once the game is shown.
    if (!note.empty()) parts_.showNote(translated(note));
    emit fileUsed(path);
    return true;
}

bool GameFiles::openGameFileAt(const QString& path, int index) {
    presetGame_ = static_cast<std::size_t>(std::max(0, index));
    const bool opened = openGameFile(path);
    presetGame_.reset();
    return opened;
}

bool GameFiles::openFromCommandLine(const QStringList& files) {
    if (files.isEmpty()) return true;
    QString path = files.front();
    // A desktop may hand over a URL in place of a path.
    if (path.startsWith(QLatin1String("file:"))) path = QUrl(path).toLocalFile();
    return openGameFile(path);
}

// ---------------------------------------------------------------- a file of several games

void GameFiles::switchGameInFile() {
    if (!gamesInFile->several()) return;
    GameModel& model = parts_.model;
    SgfCollection& games = gamesInFile->games();
    if (const SgfGame* shown = model.tree()) gamesInFile->noteShown(shown->tree);
    const int chosen = dialogs_->chooseGame(parts_.window, games, gamesInFile->index());
    if (chosen < 0 || static_cast<std::size_t>(chosen) == gamesInFile->index()) return;
    const std::string shown = sgfTextOfGame();
    GO record(19, 0);
    SgfReadInfo info;
    SgfGame game;
    const FileResult r = PlayCollectionGame(games, static_cast<std::size_t>(chosen), record, info, game);
    if (!r.ok) {
        dialogs_->showMessage(parts_.window, translated(r.text));
        return;
    }
    gamesInFile->setSwitching(true);
    emit aboutToReplaceGame();
    gamesInFile->setSwitching(false);
    parts_.document.leaveGame();
    // The game shown goes back into its place as it now stands, edits and all.
    gamesInFile->switched(static_cast<std::size_t>(chosen), shown);
    OpenedGame opened;
    opened.record = std::move(record);
    adoptSgf(opened, std::move(game), info);
    const QString path = gamesInFile->path();
    const Text note = opened.note;
    model.openGame(std::move(opened));
    parts_.document.showGame(static_cast<std::size_t>(chosen));
    if (!note.empty()) parts_.showNote(translated(note));
    emit fileUsed(path);
}

void GameFiles::keepGamesOfFile(const QString& path, int index) {
    SgfCollection games;
    if (!ReadSgfCollection(localPath(path), games).ok) return;  // gone or changed: one game
    if (games.games.size() < 2 || index < 0 || static_cast<std::size_t>(index) >= games.games.size())
        return;
    const std::size_t count = games.games.size();
    gamesInFile->adopt(std::move(games), static_cast<std::size_t>(index), path);
    parts_.document.setGameCount(count);
}

// ---------------------------------------------------------------- dropped files

QString GameFiles::gameFileIn(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return QString();
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (GameFileFormatOfName(localPath(path)) != GameFileFormat::Unknown) return path;
    }
    return QString();
}

// A drop only ever copies: accepting the move a file manager may propose would let it
// delete the file it dragged.
QString GameFiles::acceptGameFileDrop(QDropEvent* event) {
    const QString path = gameFileIn(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return QString();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

bool GameFiles::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drag = static_cast<QDropEvent*>(event);
    // The name boxes take dropped text, and file managers offer a file's path as text as
    // well: a game file dropped on them is the window's. Anything else they take as ever.
    if (watched != parts_.window && gameFileIn(drag->mimeData()).isEmpty()) return false;
    const QString path = acceptGameFileDrop(drag);
    if (type == QEvent::Drop && !path.isEmpty())
        // Opened once the drop is over, so that a message about the file does not hold up
        // the program the file came from.
        QTimer::singleShot(0, this, [this, path] { openGameFile(path); });
    return true;
}
