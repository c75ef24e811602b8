/*
 * Asks for a step in a modal number box, with the set-up kept in a function that works without
 * running the dialog.
 */
#include "ui/review/GoToStepDialog.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <algorithm>

void configureStepDialog(QInputDialog& dialog, std::int32_t current, std::int32_t last) {
    // Keeps the range valid, as std::clamp below needs 0 <= last.
    last = std::max(last, 0);
    dialog.setWindowTitle(QCoreApplication::translate("StepDialog", "Go to Step"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setLabelText(QCoreApplication::translate("StepDialog", "Step (0 to %1):").arg(last));
    dialog.setIntRange(0, last);
    dialog.setIntStep(1);
    // Set after the range; a current of 250 with last 200 starts at 200.
    dialog.setIntValue(std::clamp(current, 0, last));
}

std::optional<std::int32_t> QtStepDialog::askStep(QWidget* parent, std::int32_t current,
                                                  std::int32_t last) {
    QInputDialog dialog(parent);
    configureStepDialog(dialog, current, last);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}
