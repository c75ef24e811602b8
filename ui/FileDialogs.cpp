#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

QString QtFileDialogs::getSaveFileName(QWidget* parent, const FileDialogSetting& dialog) {
    // The command derives the real name from the chosen one and asks itself before it
    // replaces that file, so the dialog must not ask about the chosen name.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), dialog.filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const FileDialogSetting& dialog) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), dialog.filter);
}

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
