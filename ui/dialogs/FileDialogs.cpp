/*
 * Asks the user for file paths and decisions through modal Qt dialogs. Opening and saving share
 * one path: makeDialog sets up a dialog from a FileDialogSetting, and chosenIn runs it, takes the
 * chosen path and destroys it. An empty path means that the user cancelled. Three of the questions
 * also have base class versions that show nothing and give a fixed answer, which holds for an
 * implementation that does not override them.
 */
#include "ui/dialogs/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "ui/dialogs/FileChoices.h"
#include "ui/dialogs/GamesInFile.h"

// The caller must delete the returned dialog or leave it to the parent. The filter also supplies
// the suffix: with "*.sgf" a typed "game" comes back as "game.sgf", while a pattern that does not
// begin with "*." adds none.
QFileDialog* QtFileDialogs::makeDialog(QWidget* parent, const FileDialogSetting& dialog,
                                       bool save) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(dialog.name);
    d->setNameFilter(namedFilter(dialog.filter));
    d->setDefaultSuffix(patternExtension(dialog.filter));
    if (save) {
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        // The command derives the real name from the chosen one and asks itself before it
        // replaces that file, so the dialog must not ask about the chosen name.
        d->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
    }
    // An empty folder or suggestion leaves that setting to Qt.
    if (!dialog.folder.isEmpty()) d->setDirectory(dialog.folder);
    if (!dialog.suggestion.isEmpty()) d->selectFile(dialog.suggestion);
    return d;
}

namespace {

QString chosenIn(QFileDialog* dialog) {
    // The dialog has a parent, which would otherwise keep it until the parent itself goes.
    // Deleting it here also takes it off the parent's list, so it is not deleted twice.
    const std::unique_ptr<QFileDialog> owned(dialog);
    if (owned->exec() != QDialog::Accepted) return QString();
    // value(0) gives an empty string when the list is empty, where indexing would not be allowed.
    return owned->selectedFiles().value(0);
}

}  // namespace

QString QtFileDialogs::getSaveFileName(QWidget* parent, const FileDialogSetting& dialog) {
    return chosenIn(makeDialog(parent, dialog, true));
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const FileDialogSetting& dialog) {
    return chosenIn(makeDialog(parent, dialog, false));
}

// Does not look whether the file exists; the caller asks only when it does. No is the default, so
// a hasty Enter replaces nothing.
bool QtFileDialogs::confirmOverwrite(QWidget* parent, const QString& path) {
    const auto answer =
        QMessageBox::question(parent, QStringLiteral("Pebbler"),
                              tr("%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(path).fileName()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void QtFileDialogs::showMessage(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Pebbler"), text);
}

// Picks the first game, whatever the current one is.
int FileDialogs::chooseGame(QWidget*, const SgfCollection&, std::size_t) { return 0; }

// Counts the question as answered with yes.
bool FileDialogs::confirm(QWidget*, const QString&) { return true; }

// Cancel is the answer that neither reloads nor overwrites.
FileDialogs::ChangedOnDisk FileDialogs::askChangedOnDisk(QWidget*, const QString&) {
    return ChangedOnDisk::Cancel;
}

int QtFileDialogs::chooseGame(QWidget* parent, const SgfCollection& games, std::size_t current) {
    return GameListDialog::choose(parent, games, current);
}

bool QtFileDialogs::confirm(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QStringLiteral("Pebbler"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Two buttons share the accept role, so the role cannot tell them apart; the answer is found by
// comparing the clicked button with the pointers kept here.
FileDialogs::ChangedOnDisk QtFileDialogs::askChangedOnDisk(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pebbler"),
                    tr("%1 changed on disk since it was opened").arg(QFileInfo(path).fileName()),
                    QMessageBox::NoButton, parent);
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(tr("&Save as another file"), QMessageBox::AcceptRole);
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // Enter picks the choice that keeps both versions, and Escape or closing the box cancels.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload) return ChangedOnDisk::Reload;
    if (box.clickedButton() == saveAs) return ChangedOnDisk::SaveAs;
    if (box.clickedButton() == overwrite) return ChangedOnDisk::Overwrite;
    return ChangedOnDisk::Cancel;
}
