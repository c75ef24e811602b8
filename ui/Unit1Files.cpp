// The window's file commands: Save Process, Load Process and Save As Text.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

#include "FileName.h"
#include "GameText.h"
#include "ProcessFile.h"
#include "Unit1.h"

namespace {

// The file functions take a std::string, so the path is turned into the bytes the file system uses
// for names.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The chosen name with the command's extension, as the file is really written or read.
QString derivedName(const QString& chosen, const char* extension) {
    // The extension is applied to the encoded bytes, and the result is decoded again for the
    // existence check and the question.
    return QFile::decodeName(
        QByteArray::fromStdString(withExtension(localPath(chosen), extension)));
}

}  // namespace

void TForm1::connectFileCommands() {
    // The window is the context object of each connection, so the connections end with it and no
    // lambda runs on a destroyed window.
    connect(Save1, &QAction::triggered, this, [this] { Save1Click(Save1); });
    connect(Load1, &QAction::triggered, this, [this] { Load1Click(Load1); });
    connect(SaveAsTXT1, &QAction::triggered, this, [this] { SaveAsTXT1Click(SaveAsTXT1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(SpeedButton8); });
}

// Null brings back the window's own dialogs. The pointer is only borrowed: the caller must keep
// its object alive while the window may use it.
void TForm1::setFileDialogs(FileDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

// True means the file may be written: either nothing exists under that name, or the user agreed to
// replace it.
bool TForm1::confirmReplace(const QString& path) {
    // The derived name may differ from the one the dialog showed, so the question is ours.
    return !QFileInfo::exists(path) || dialogs_->confirmOverwrite(this, path);
}

// The name is derived before the question, so the file asked about is the one written. An empty
// choice, as from a cancelled dialog, or a refusal ends the command without a message.
void TForm1::Save1Click(QObject*) {
    const QString chosen = dialogs_->getSaveFileName(this, SaveDialog1);
    if (chosen.isEmpty()) return;
    const QString path = derivedName(chosen, ".go");
    if (!confirmReplace(path)) return;
    const FileResult result = SaveProcess(game, localPath(path));
    if (!result.ok) dialogs_->showMessage(this, QString::fromStdString(result.message));
}

void TForm1::Load1Click(QObject*) {
    const QString chosen = dialogs_->getOpenFileName(this, OpenDialog1);
    if (chosen.isEmpty()) return;
    openGameFile(derivedName(chosen, ".go"));
}

// Takes the path as it is, with no extension added; Load1Click derives it first. On failure the
// message is shown and the view is neither reset nor redrawn; the result tells the caller which
// happened.
bool TForm1::openGameFile(const QString& path) {
    const FileResult result = LoadProcess(game, localPath(path));
    if (!result.ok) {
        dialogs_->showMessage(this, QString::fromStdString(result.message));
        return false;
    }
    ResetView();
    RedrawBoard();
    return true;
}

// Takes the same steps as Save1Click, with its own dialog setting, the .txt extension and the text
// writer.
void TForm1::SaveAsTXT1Click(QObject*) {
    const QString chosen = dialogs_->getSaveFileName(this, SaveDialog2);
    if (chosen.isEmpty()) return;
    const QString path = derivedName(chosen, ".txt");
    if (!confirmReplace(path)) return;
    const FileResult result = WriteGameText(game, localPath(path));
    if (!result.ok) dialogs_->showMessage(this, QString::fromStdString(result.message));
}
