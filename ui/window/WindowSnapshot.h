#pragma once

#include "AutosaveWriter.h"
#include "FileResult.h"

class TForm1;

// The window's whole game as an autosave keeps it: its model's (see SessionSnapshot.h).
Snapshot CaptureWindow(const TForm1& form);

// Puts a captured game back into the window's model exactly as it was captured; the
// window shows it. A snapshot whose process file is refused leaves the game as it was;
// the result says why.
FileResult RestoreWindow(TForm1& form, const Snapshot& snapshot);
