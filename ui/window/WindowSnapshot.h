#pragma once

#include "files/AutosaveWriter.h"
#include "files/FileResult.h"
#include "ui/session/WindowChoices.h"

class MainWindow;

// The window's whole game as an autosave keeps it: its model's (see SessionSnapshot.h),
// and beside it the window's choices.
Snapshot CaptureWindow(const MainWindow& form);

// Puts a captured game back into the window's model exactly as it was captured, with the
// choices it was kept with; the window shows both. A snapshot whose process file is
// refused leaves the game as it was; the result says why.
FileResult RestoreWindow(MainWindow& form, const Snapshot& snapshot);

// The new-game lists and the view options as `choices` has them, through the items
// themselves, so that each option's own handler applies it.
void ShowWindowChoices(MainWindow& form, const WindowChoices& choices);
