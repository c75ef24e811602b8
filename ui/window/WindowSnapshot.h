#pragma once

#include "files/AutosaveWriter.h"
#include "files/FileResult.h"

class MainWindow;

// The window's whole game as an autosave keeps it: its model's (see SessionSnapshot.h).
Snapshot CaptureWindow(const MainWindow& form);

// Puts a captured game back into the window's model exactly as it was captured; the
// window shows it. A snapshot whose process file is refused leaves the game as it was;
// the result says why.
FileResult RestoreWindow(MainWindow& form, const Snapshot& snapshot);
