// The window's file commands: Save Process, Load Process and Save As Text; games in SGF,
// the board as a picture, and game files opened from outside the window.
#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QComboBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <optional>
#include <new>
#include <string_view>
#include <utility>

#include "ui/settings/LocalPath.h"
#include "ui/dialogs/FileChoices.h"
#include "ui/board/BoardPicture.h"
#include "ui/board/BoardWidget.h"
#include "files/FileName.h"
#include "ui/clock/GameClock.h"
#include "ui/review/GameTreePanel.h"
#include "ui/dialogs/GamesInFile.h"
#include "files/SgfCollection.h"
#include "ui/window/LoadProgress.h"
#include "ui/review/LogFormat.h"
#include "model/SessionSgf.h"
#include "files/GameText.h"
#include "files/ProcessFile.h"
#include "files/SafeWrite.h"
#include "ui/window/MainWindow.h"

namespace {

// The chosen name with the command's extension, as the file is really written or read.
QString derivedName(const QString& chosen, const char* extension) {
    return QFile::decodeName(
        QByteArray::fromStdString(withExtension(localPath(chosen), extension)));
}

enum class GameFileKind { Process, Sgf, Unknown };

GameFileKind kindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("go"), Qt::CaseInsensitive) == 0) return GameFileKind::Process;
    if (suffix.compare(QLatin1String("sgf"), Qt::CaseInsensitive) == 0) return GameFileKind::Sgf;
    return GameFileKind::Unknown;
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

// Twice the screen's 96 dots per inch, so that the picture prints at the board's size on
// screen.
constexpr int kPictureDotsPerMeter = 7559;

}  // namespace

void MainWindow::connectFileCommands() {
    connect(actionSave, &QAction::triggered, this, [this] { onSave(); });
    connect(actionLoad, &QAction::triggered, this, [this] { onLoad(); });
    connect(actionSaveText, &QAction::triggered, this, [this] { onSaveText(); });
    connect(actionSaveSgf, &QAction::triggered, this, [this] { onSaveSgf(); });
    connect(actionOpenSgf, &QAction::triggered, this, [this] { onOpenSgf(); });
    connect(actionSavePicture, &QAction::triggered, this, [this] { onSavePicture(); });
    connect(loadButton, &QToolButton::clicked, this, &MainWindow::onLoad);
    connect(saveButton, &QToolButton::clicked, this, &MainWindow::onSave);
    connect(saveTextButton, &QToolButton::clicked, this, &MainWindow::onSaveText);
}

void MainWindow::setFileDialogs(FileDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

void MainWindow::saveThrough(const FileDialogSetting& dialog, const char* extension,
                         const std::function<FileResult(const std::string& path)>& write) {
    const QString suggestion = suggestedFileName(blackNameEdit->text(), whiteNameEdit->text(),
                                                 QDate::currentDate(), QString::fromLatin1(extension));
    const QString chosen = dialogs_->getSaveFileName(this, startingPoint(dialog, suggestion));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    const QString path = derivedName(chosen, extension);
    // The derived name may differ from the one the dialog showed, so the question is ours.
    if (QFileInfo::exists(path) && !dialogs_->confirmOverwrite(this, path)) return;
    const FileResult result =
        withinMemory(path, savingWhat(extension), [&] { return write(localPath(path)); });
    if (!result.ok) {
        dialogs_->showMessage(this, messageOf(result));
        return;
    }
    // Said until the game changes, the name shortened in its middle to the panel's width.
    const QString name = QFileInfo(path).fileName();
    hint_->show(StatusHint::Source::Saved, [this, name] {
        const QLabel* panel = statusPanels[7];
        return panel->fontMetrics().elidedText(tr("Saved as %1").arg(name), Qt::ElideMiddle,
                                               panel->contentsRect().width());
    });
    emit fileUsed(path);
}

void MainWindow::onSave() {
    // The process file holds one line of play: say what it leaves out before it does.
    const SgfGame* tree = gameTree->game();
    if (tree && SgfHoldsMoreThanALine(*tree) &&
        !dialogs_->confirm(this, tr("The process file keeps the main line, comments and step "
                                    "names, not variations, marks or annotations. Save anyway?")))
        return;
    GameInfo info = gameInfo;
    if (const SgfGame* tree = model_->tree()) info.stepComments = CommentsOfLine(*tree);
    saveThrough(saveProcessDialog, ".go",
                [&](const std::string& path) { return SaveProcess(game, info, path); });
}

void MainWindow::onLoad() {
    const QString chosen = dialogs_->getOpenFileName(this, startingPoint(loadProcessDialog));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    openGameFile(derivedName(chosen, ".go"));
}

FileResult MainWindow::loadProcessFile(const QString& path, OpenedGame& opened) {
    std::optional<GameInfo> info;
    GO record(19, 0);
    const FileResult result = LoadProcess(record, localPath(path), info);
    if (!result.ok) return result;
    opened.record = std::move(record);
    opened.info = info.value_or(GameInfo{});
    opened.comments = std::move(opened.info.stepComments);
    opened.tree.reset();
    // A file without game info keeps the names the players typed, and has no komi.
    opened.emptyNamesKeepCurrent = !info;
    return result;
}

FileResult MainWindow::openSgfFile(const QString& path, OpenedGame& opened) {
    SgfReadInfo info;
    SgfGame tree;
    bool cancelled = false;
    FileResult result;
    SgfCollection games;
    std::size_t chosen = 0;
    {
        LoadProgress progress(this, tr("Reading %1...").arg(QFileInfo(path).fileName()));
        result = ReadSgfCollection(localPath(path), games, progress.callback(), &cancelled);
        if (result.ok && games.games.size() > 1) {
            // A file of several games: the player chooses one from their list, no clock
            // running meanwhile.
            model_->holdClock(true);
            const int answer = dialogs_->chooseGame(this, games, 0);
            model_->holdClock(false);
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
    pendingGames_.reset();
    if (games.games.size() > 1) {
        pendingGames_ = std::make_unique<SgfCollection>(std::move(games));
        pendingIndex_ = chosen;
    }
    return result;
}

void MainWindow::adoptSgf(OpenedGame& opened, SgfGame&& tree, const SgfReadInfo& info) {
    opened.info = info;
    opened.tree = std::move(tree);
    opened.comments.clear();
    // A file that names nobody leaves the names the players typed in their boxes, but not
    // in the game info: a name the file lacks is not written into it.
    opened.emptyNamesKeepCurrent = true;
    opened.emptyNamesStayEmpty = true;
    opened.note = info.note;
}

SgfWriteInfo MainWindow::sgfWriteInfo() const {
    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = gameInfo;
    info.counted = gameStatus == Stop;
    if (info.counted && model_->count())
        for (const QString& line : resultBlockLines(*model_->count()))
            info.resultLines.push_back(line.toStdString());
    info.setup = model_->startStones();
    return info;
}

std::string MainWindow::sgfTextOfGame() const { return SessionSgfText(*model_, sgfWriteInfo()); }

void MainWindow::switchGameInFile() {
    if (!gamesInFile->several()) return;
    SgfCollection& games = gamesInFile->games();
    const int chosen = dialogs_->chooseGame(this, games, gamesInFile->index());
    if (chosen < 0 || static_cast<std::size_t>(chosen) == gamesInFile->index()) return;
    const std::string shown = sgfTextOfGame();
    GO record(19, 0);
    SgfReadInfo info;
    SgfGame game;
    const FileResult r = PlayCollectionGame(games, static_cast<std::size_t>(chosen), record, info, game);
    if (!r.ok) {
        dialogs_->showMessage(this, translated(r.text));
        return;
    }
    gamesInFile->setSwitching(true);
    emit aboutToReplaceGame();
    gamesInFile->setSwitching(false);
    // The game shown goes back into its place as it now stands, edits and all.
    gamesInFile->switched(static_cast<std::size_t>(chosen), shown);
    OpenedGame opened;
    opened.record = std::move(record);
    adoptSgf(opened, std::move(game), info);
    const QString path = gamesInFile->path();
    const Text note = opened.note;
    model_->openGame(std::move(opened));
    if (!note.empty()) showNote(translated(note));
    emit fileUsed(path);
}

void MainWindow::keepGamesOfFile(const QString& path, int index) {
    SgfCollection games;
    if (!ReadSgfCollection(localPath(path), games).ok) return;  // gone or changed: one game
    if (games.games.size() < 2 || index < 0 || static_cast<std::size_t>(index) >= games.games.size())
        return;
    gamesInFile->adopt(std::move(games), static_cast<std::size_t>(index), path);
}

bool MainWindow::openGameFile(const QString& path) {
    emit aboutToReplaceGame();
    OpenedGame opened;
    const FileResult result =
        withinMemory(path, QT_TRANSLATE_NOOP("Files", "%1: not enough memory to open the game"),
                     [&] { return readGameFile(path, opened); });
    if (!result.ok) {
        gamesInFile->replacementFailed();
        // A cancelled read has nothing to say: the user asked for it.
        if (!result.message.empty()) dialogs_->showMessage(this, messageOf(result));
        return false;
    }
    const Text note = opened.note;
    std::unique_ptr<SgfCollection> games = std::move(pendingGames_);
    model_->openGame(std::move(opened));
    if (games) gamesInFile->adopt(std::move(*games), pendingIndex_, path);
    // What was odd in the file, said once the game is shown.
    if (!note.empty()) showNote(translated(note));
    emit fileUsed(path);
    return true;
}

FileResult MainWindow::readGameFile(const QString& path, OpenedGame& opened) {
    FileResult result;
    switch (kindOf(path)) {
        case GameFileKind::Process:
            result = loadProcessFile(path, opened);
            break;
        case GameFileKind::Sgf:
            result = openSgfFile(path, opened);
            break;
        case GameFileKind::Unknown: {
            // The process file's fixed image is checked field by field, so a text file is
            // never taken for one; whatever it refuses is given to the SGF reader.
            const FileResult asProcess = loadProcessFile(path, opened);
            if (asProcess.ok) break;
            const FileResult asSgf = openSgfFile(path, opened);
            if (asSgf.ok) break;
            if (asSgf.message.empty()) {
                result = asSgf;
                break;
            }
            result = FileResult::failure(Text(
                QT_TRANSLATE_NOOP("Files",
                                  "%1 is neither a Pebbler process file (.go) nor an SGF game "
                                  "(.sgf).\n\nAs a process file: %2\nAs SGF: %3"),
                {Text::literal(QFileInfo(path).fileName().toStdString()), asProcess.text,
                 asSgf.text}));
            break;
        }
    }
    return result;
}

bool MainWindow::openFromCommandLine(const QStringList& files) {
    if (files.isEmpty()) return true;
    QString path = files.front();
    // A desktop may hand over a URL in place of a path.
    if (path.startsWith(QLatin1String("file:"))) path = QUrl(path).toLocalFile();
    return openGameFile(path);
}

QString MainWindow::gameFileIn(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return QString();
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (kindOf(path) != GameFileKind::Unknown) return path;
    }
    return QString();
}

// A drop only ever copies: accepting the move a file manager may propose would let it
// delete the file it dragged.
QString MainWindow::acceptGameFileDrop(QDropEvent* event) {
    const QString path = gameFileIn(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return QString();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { acceptGameFileDrop(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) { acceptGameFileDrop(event); }

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = acceptGameFileDrop(event);
    if (path.isEmpty()) return;
    // Opened once the drop is over, so that a message about the file does not hold up
    // the program the file came from.
    QTimer::singleShot(0, this, [this, path] { openGameFile(path); });
}

void MainWindow::onSaveSgf() {
    const SgfWriteInfo info = sgfWriteInfo();
    saveThrough(saveSgfDialog, ".sgf", [&](const std::string& path) {
        // A file of several games is written whole, this game in its place.
        if (gamesInFile->several())
            return WriteFileSafely(path, gamesInFile->text(SessionSgfText(*model_, info)));
        return WriteSessionSgf(*model_, info, path);
    });
}

void MainWindow::onOpenSgf() {
    const QString chosen = dialogs_->getOpenFileName(this, startingPoint(openSgfDialog));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    // Files from elsewhere are often named ".SGF": that one is opened as it is chosen.
    const bool sgfNamed = kindOf(chosen) == GameFileKind::Sgf;
    openGameFile(sgfNamed ? chosen : derivedName(chosen, ".sgf"));
}

QImage MainWindow::boardPicture() {
    QImage picture((QSizeF(boardPanel->size()) * 2.0).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(2.0);
    picture.setDotsPerMeterX(kPictureDotsPerMeter);
    picture.setDotsPerMeterY(kPictureDotsPerMeter);
    if (!picture.isNull()) board->render(picture);
    return picture;
}

void MainWindow::onSavePicture() {
    saveThrough(savePictureDialog, ".png",
                [this](const std::string& path) { return writePicture(boardPicture(), path); });
}

void MainWindow::onSaveText() {
    saveThrough(saveTextDialog, ".txt",
                [this](const std::string& path) { return WriteGameText(game, path); });
}
