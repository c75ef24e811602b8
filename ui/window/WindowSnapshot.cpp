/*
 * Joins the model's session and the autosave's choices into one snapshot, hands restoring to the
 * autosave object, and sets the window's lists and view options from given choices.
 */
#include "ui/window/WindowSnapshot.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "model/SessionSnapshot.h"
#include "ui/session/Autosave.h"
#include "ui/window/MainWindow.h"

Snapshot CaptureWindow(const MainWindow& form) {
    Snapshot snapshot = CaptureSession(form.model());
    PutWindowChoices(snapshot.state, form.autosave().choices());
    return snapshot;
}

FileResult RestoreWindow(MainWindow& form, const Snapshot& snapshot) {
    return form.autosave().restoreSnapshot(snapshot);
}

void ShowWindowChoices(MainWindow& form, const WindowChoices& choices) {
    form.sizeCombo->setCurrentIndex(choices.sizeIndex);
    form.handicapCombo->setCurrentIndex(choices.handicapIndex);
    // Triggering flips a checkable action, so one already in the wanted state is left alone; a
    // name that matches no action is passed over.
    for (const auto& [name, on] : choices.viewOptions)
        for (QAction* a : form.viewMenu->actions())
            if (a->isCheckable() && a->objectName().toStdString() == name && a->isChecked() != on)
                a->trigger();
}
