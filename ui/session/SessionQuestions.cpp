/*
 * Asks each question in a modal message box, so every call blocks until the user has answered.
 */
#include "ui/session/SessionQuestions.h"

#include <QMessageBox>
#include <QPushButton>

bool QtSessionQuestions::restoreGame(QWidget* parent, const QString& question) {
    // Enter takes the game back; Escape counts as No.
    return QMessageBox::question(parent, QStringLiteral("Pebbler"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

SessionQuestions::CloseAnswer QtSessionQuestions::saveBeforeClosing(QWidget* parent,
                                                                    const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pebbler"), question,
                    QMessageBox::NoButton, parent);
    // These buttons have texts of their own, so the answer is found by comparing pointers with
    // clickedButton(), while the box that owns them still exists.
    QPushButton* save = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(tr("Do&n't Save"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return CloseAnswer::Save;
    if (box.clickedButton() == dontSave) return CloseAnswer::DontSave;
    // Escape and closing the box end here too, so only an explicit click on Don't Save gives up
    // the moves.
    return CloseAnswer::Cancel;
}

void QtSessionQuestions::showMessage(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Pebbler"), text);
}
