// The window's file commands, carried out by GameFiles; the board as a picture.
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include "ui/dialogs/GamesInFile.h"
#include "ui/board/BoardPicture.h"
#include "ui/files/GameFiles.h"
#include "ui/window/MainWindow.h"

// Makes the GameFiles helper and connects the file commands to it. The form's actions, speed
// buttons, name boxes, game menu and the status bar must exist before this runs, since hint_ is
// dereferenced and the controls are used as signal senders here.
void MainWindow::connectFileCommands() {
    files = new GameFiles({this, *model_, *document_, gameMenu, *hint_, statusPanels[7], texts_,
                              [this] { return boardPicture(); },
                              [this](const QString& text) { showNote(text); },
                              {blackNameEdit, whiteNameEdit}});
    gamesInFile = files->gamesInFile;
    connect(files, &GameFiles::aboutToReplaceGame, this, &MainWindow::aboutToReplaceGame);
    // gamesInFile listens to the window's signal and not to that of GameFiles, so it also hears a
    // replacement the window announces itself. GameFiles reaches it through the relay one line up.
    connect(this, &MainWindow::aboutToReplaceGame, gamesInFile, &GamesInFile::aboutToReplace);
    connect(files, &GameFiles::fileUsed, this, &MainWindow::fileUsed);
    connect(actionSave, &QAction::triggered, files, &GameFiles::save);
    connect(actionLoad, &QAction::triggered, files, &GameFiles::load);
    connect(actionSaveText, &QAction::triggered, files, &GameFiles::saveText);
    connect(actionSaveSgf, &QAction::triggered, files, &GameFiles::saveSgf);
    connect(actionOpenSgf, &QAction::triggered, files, &GameFiles::openSgf);
    connect(actionSavePicture, &QAction::triggered, files, &GameFiles::savePicture);
    connect(loadButton, &QToolButton::clicked, files, &GameFiles::load);
    connect(saveButton, &QToolButton::clicked, files, &GameFiles::save);
    connect(saveTextButton, &QToolButton::clicked, files, &GameFiles::saveText);
    document_->subscribe([this] { showDocumentTitle(); });
}

void MainWindow::showDocumentTitle() {
    // The document's title is a byte string; decodeName reads it in the encoding of file names, so
    // a name with accented letters shows as it does on disk.
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(document_->title())));
    // A game with no file is not marked, however many moves it has: the path is empty, so the flag
    // is false. Qt draws the mark where the title holds "[*]".
    setWindowModified(!document_->path().empty() && document_->changed());
}

// The forwarding methods from here on need connectFileCommands to have run, as files is null until
// then; gameFileIn is static and needs no window.
void MainWindow::onSave() { files->save(); }
void MainWindow::onSaveAsProcess() { files->saveAsProcess(); }
void MainWindow::onLoad() { files->load(); }
void MainWindow::onSaveText() { files->saveText(); }
void MainWindow::onSaveSgf() { files->saveSgf(); }
void MainWindow::onOpenSgf() { files->openSgf(); }
void MainWindow::onSavePicture() { files->savePicture(); }
bool MainWindow::openGameFile(const QString& path) { return files->openGameFile(path); }
bool MainWindow::openFromCommandLine(const QStringList& paths) { return files->openFromCommandLine(paths); }
void MainWindow::switchGameInFile() { files->switchGameInFile(); }
void MainWindow::keepGamesOfFile(const QString& path, int index) { files->keepGamesOfFile(path, index); }
bool MainWindow::settleFileChangedOnDisk(bool saving) { return files->settleFileChangedOnDisk(saving); }
std::string MainWindow::sgfTextOfGame() const { return files->sgfTextOfGame(); }
SgfWriteInfo MainWindow::sgfWriteInfo() const { return files->sgfWriteInfo(); }
FileDialogs& MainWindow::fileDialogs() { return files->dialogs(); }
void MainWindow::setFileDialogs(FileDialogs* dialogs) { files->setDialogs(dialogs); }
QString MainWindow::gameFileIn(const QMimeData* mime) { return GameFiles::gameFileIn(mime); }

QImage MainWindow::boardPicture() {
    QImage picture = boardPictureImage(boardPanel->size());
    // A null image cannot be painted on, so it is returned as it is; callers must check for it.
    if (!picture.isNull()) board->render(picture);
    return picture;
}
