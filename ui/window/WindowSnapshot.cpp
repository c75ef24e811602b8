/*
 * Hands the form's model to the session capture and restore, adding no window state.
 */
#include "WindowSnapshot.h"

#include "SessionSnapshot.h"
#include "Unit1.h"

Snapshot CaptureWindow(const TForm1& form) { return CaptureSession(form.model()); }

FileResult RestoreWindow(TForm1& form, const Snapshot& snapshot) {
    return RestoreSession(form.model(), snapshot);
}
