#pragma once

#include <QString>
#include <QStringList>

#include "GameLog.h"

struct GameCount;
class RowNumbering;

// The one formatter of the log: an entry as the log shows it, in the language shown, its
// points named as the rows are numbered now ("12  Black  D4", "13  White  Pass").
QString logLineText(const LogEntry& entry, const RowNumbering& rows, int boardSize);

// The count's block as the log shows it, which an SGF file keeps in its last comment.
QStringList resultBlockLines(const GameCount& count);
