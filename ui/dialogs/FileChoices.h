#pragma once

#include <QDate>
#include <QString>

#include "ui/dialogs/FileDialogs.h"

class QComboBox;

// What the file commands offer in their dialogs and remember between runs.

// A name for a saved game made from the players' names and the date, safe in any folder
// on any system: "Black-White-2026-12-22.sgf". `extension` includes its dot. Characters
// that file systems or shells treat specially become "_"; an empty name is the colour.
QString suggestedFileName(const QString& black, const QString& white, QDate date,
                          const QString& extension);

// The named filter a dialog shows for one of the commands' patterns:
// "*.sgf" -> "SGF game records (*.sgf)". Any other pattern is shown as it is.
QString namedFilter(const QString& pattern);

// The extension a pattern asks for, without its dot: "*.go" -> "go".
QString patternExtension(const QString& pattern);

// `dialog` opening in the folder last used, with `suggestion` as its file name (none for
// an empty one).
FileDialogSetting startingPoint(const FileDialogSetting& dialog, const QString& suggestion = {});

// Keeps the folder of a chosen file (in the settings) for the next dialog, in this run or
// a later one.
void rememberFolderOf(const QString& chosenPath);

// Shows a game of `size` lines in the Board Size list (adding that size when the list
// lacks it) and handicap 0 in the Handicap list, so that the next new game is like it.
void showGameInLists(QComboBox* sizes, QComboBox* handicaps, int size);
