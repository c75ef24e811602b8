#include "ui/window/WindowSnapshot.h"

#include "model/SessionSnapshot.h"
#include "ui/window/MainWindow.h"

Snapshot CaptureWindow(const MainWindow& form) { return CaptureSession(form.model()); }

FileResult RestoreWindow(MainWindow& form, const Snapshot& snapshot) {
    return RestoreSession(form.model(), snapshot);
}
