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

#include "FileChoices.h"
#include "BoardPicture.h"
#include "FileName.h"
#include "GameClock.h"
#include "GameTreePanel.h"
#include "GamesInFile.h"
#include "SgfCollection.h"
#include "LoadProgress.h"
#include "LogView.h"
#include "GameText.h"
#include "ProcessFile.h"
#include "SafeWrite.h"
#include "Unit1.h"

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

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

void TForm1::connectFileCommands() {
    connect(Save1, &QAction::triggered, this, [this] { Save1Click(Save1); });
    connect(Load1, &QAction::triggered, this, [this] { Load1Click(Load1); });
    connect(SaveAsTXT1, &QAction::triggered, this, [this] { SaveAsTXT1Click(SaveAsTXT1); });
    connect(SaveAsSGF1, &QAction::triggered, this, [this] { SaveAsSGF1Click(SaveAsSGF1); });
    connect(OpenSGF1, &QAction::triggered, this, [this] { OpenSGF1Click(OpenSGF1); });
    connect(SavePicture1, &QAction::triggered, this, [this] { SavePicture1Click(SavePicture1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(SpeedButton8); });
}

void TForm1::setFileDialogs(FileDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

void TForm1::saveThrough(const FileDialogSetting& dialog, const char* extension,
                         const std::function<FileResult(const std::string& path)>& write) {
    const QString suggestion = suggestedFileName(BPlayerName->text(), WPlayerName->text(),
                                                 QDate::currentDate(), QString::fromLatin1(extension));
    const QString chosen = dialogs_->getSaveFileName(this, startingPoint(dialog, suggestion));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    const QString path = derivedName(chosen, extension);
    // The derived name may differ from the one the dialog showed, so the question is ours.
    if (QFileInfo::exists(path) && !dialogs_->confirmOverwrite(this, path)) return;
    const FileResult result =
        withinMemory(path, savingWhat(extension), [&] { return write(localPath(path)); });
    if (!result.ok)
        dialogs_->showMessage(this, messageOf(result));
    else
        emit fileUsed(path);
}

void TForm1::Save1Click(QObject*) {
    // The process file holds one line of play: say what it leaves out before it does.
    const SgfGame* tree = gameTree->game();
    if (tree && SgfHoldsMoreThanALine(*tree) &&
        !dialogs_->confirm(this, tr("The process file keeps the main line, comments and step "
                                    "names, not variations, marks or annotations. Save anyway?")))
        return;
    GameInfo info = gameInfo;
    info.stepComments = gameTree->commentsByStep();
    saveThrough(SaveDialog1, ".go",
                [&](const std::string& path) { return SaveProcess(game, info, path); });
}

void TForm1::Load1Click(QObject*) {
    const QString chosen = dialogs_->getOpenFileName(this, startingPoint(OpenDialog1));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    openGameFile(derivedName(chosen, ".go"));
}

FileResult TForm1::loadProcessFile(const QString& path) {
    std::optional<GameInfo> info;
    const FileResult result = LoadProcess(game, localPath(path), info);
    if (!result.ok) return result;
    GameInfo given = info.value_or(GameInfo{});
    gameTree->adoptComments(std::move(given.stepComments));
    // A file without game info keeps the names the players typed, and has no komi.
    adoptGameInfo(given, !info);
    return result;
}

FileResult TForm1::openSgfFile(const QString& path) {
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
            // A file of several games: the player chooses one from their list.
            gameClock->hold(true);
            const int answer = dialogs_->chooseGame(this, games, 0);
            gameClock->hold(false);
            if (answer < 0) return FileResult::failure(std::string());
            chosen = static_cast<std::size_t>(answer);
        }
        if (result.ok) {
            GO played = game;
            // A file of one game gives its tree away rather than hold it twice.
            result = PlayCollectionGame(games, chosen, played, info, tree, games.games.size() == 1,
                                        progress.callback());
            if (!result.ok) result = FileResult::failure(AboutFile(localPath(path), result.text));
            if (result.ok) game = std::move(played);
        }
    }
    if (cancelled) return FileResult::failure(std::string());
    if (!result.ok) return result;
    adoptSgfGame(std::move(tree), info);
    if (games.games.size() > 1) gamesInFile->adopt(std::move(games), chosen, path);
    return result;
}

void TForm1::adoptSgfGame(SgfGame&& tree, const SgfReadInfo& info) {
    gameTree->adopt(std::move(tree));
    adoptSgfInfo(info);
    openedNote_ = info.note;
}

void TForm1::adoptSgfInfo(const GameInfo& info) {
    // A file that names nobody leaves the names the players typed in their boxes, but
    // not in the game info: a name the file lacks is not written into it.
    adoptGameInfo(info, true);
    if (info.blackName.empty()) gameInfo.blackName.clear();
    if (info.whiteName.empty()) gameInfo.whiteName.clear();
}

SgfWriteInfo TForm1::sgfWriteInfo() const {
    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = gameInfo;
    info.counted = gameStatus == Stop;
    if (info.counted)
        for (const QString& line : resultLines) info.resultLines.push_back(line.toStdString());
    info.setup = startStones;
    return info;
}

std::string TForm1::sgfTextOfGame() { return gameTree->text(sgfWriteInfo()); }

bool TForm1::openGameFile(const QString& path) {
    emit aboutToReplaceGame();
    const FileResult result =
        withinMemory(path, QT_TRANSLATE_NOOP("Files", "%1: not enough memory to open the game"), [&] { return readGameFile(path); });
    if (!result.ok) {
        gamesInFile->replacementFailed();
        // A cancelled read has nothing to say: the user asked for it.
        if (!result.message.empty()) dialogs_->showMessage(this, messageOf(result));
        return false;
    }
    showOpenedGame(path);
    return true;
}

void TForm1::showOpenedGame(const QString& path) {
    showGameInLists(ComboBox1, ComboBox2, game.size);
    ResetView();
    const RecordEnd end = EndOfRecord(game, gameInfo.result);
    if (end != RecordEnd::Open) {
        // A finished record stays finished: no clock runs to decide it again.
        game.playing = 0;
        game.clock.Stop();
    }
    // A game that ended is shown ended, as two passes in play leave it; one with a result
    // (a resignation, a time-out, a count) as its end left it.
    if (end == RecordEnd::Passed) {
        gameStatus = Pause;
        UpdateStatusBar();
    } else if (end == RecordEnd::Decided) {
        gameStatus = Stop;
        resultLines.clear();
        UpdateStatusBar();
    }
    logView->listGame();
    if (end != RecordEnd::Open && gameInfo.result.decided()) announceResult(gameInfo.result);
    if (!openedNote_.empty()) {
        const QString note = translated(openedNote_);
        appendLog(note);
        statusPanels[7]->setText(note);
        openedNote_ = Text();
    }
    RedrawBoard();
    emit fileUsed(path);
    emit gameChanged(GameChange::Opened);
}

FileResult TForm1::readGameFile(const QString& path) {
    FileResult result;
    switch (kindOf(path)) {
        case GameFileKind::Process:
            result = loadProcessFile(path);
            break;
        case GameFileKind::Sgf:
            result = openSgfFile(path);
            break;
        case GameFileKind::Unknown: {
            // The process file's fixed image is checked field by field, so a text file is
            // never taken for one; whatever it refuses is given to the SGF reader.
            const FileResult asProcess = loadProcessFile(path);
            if (asProcess.ok) break;
            const FileResult asSgf = openSgfFile(path);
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

bool TForm1::openFromCommandLine(const QStringList& files) {
    if (files.isEmpty()) return true;
    QString path = files.front();
    // A desktop may hand over a URL in place of a path.
    if (path.startsWith(QLatin1String("file:"))) path = QUrl(path).toLocalFile();
    return openGameFile(path);
}

QString TForm1::gameFileIn(const QMimeData* mime) {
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
QString TForm1::acceptGameFileDrop(QDropEvent* event) {
    const QString path = gameFileIn(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return QString();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { acceptGameFileDrop(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) { acceptGameFileDrop(event); }

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = acceptGameFileDrop(event);
    if (path.isEmpty()) return;
    // Opened once the drop is over, so that a message about the file does not hold up
    // the program the file came from.
    QTimer::singleShot(0, this, [this, path] { openGameFile(path); });
}

void TForm1::SaveAsSGF1Click(QObject*) {
    const SgfWriteInfo info = sgfWriteInfo();
    saveThrough(SaveDialog3, ".sgf", [&](const std::string& path) {
        // A file of several games is written whole, this game in its place.
        if (gamesInFile->several())
            return WriteFileSafely(path, gamesInFile->text(gameTree->text(info)));
        return gameTree->write(info, path);
    });
}

void TForm1::OpenSGF1Click(QObject*) {
    const QString chosen = dialogs_->getOpenFileName(this, startingPoint(OpenDialog2));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    // Files from elsewhere are often named ".SGF": that one is opened as it is chosen.
    const bool sgfNamed = kindOf(chosen) == GameFileKind::Sgf;
    openGameFile(sgfNamed ? chosen : derivedName(chosen, ".sgf"));
}

QImage TForm1::boardPicture() {
    QImage picture((QSizeF(Panel1->size()) * 2.0).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(2.0);
    picture.setDotsPerMeterX(kPictureDotsPerMeter);
    picture.setDotsPerMeterY(kPictureDotsPerMeter);
    if (!picture.isNull()) renderBoard(picture);
    return picture;
}

void TForm1::SavePicture1Click(QObject*) {
    saveThrough(SaveDialog4, ".png",
                [this](const std::string& path) { return writePicture(boardPicture(), path); });
}

void TForm1::SaveAsTXT1Click(QObject*) {
    saveThrough(SaveDialog2, ".txt",
                [this](const std::string& path) { return WriteGameText(game, path); });
}
