#pragma once

#include <QString>
#include <QStringList>

#include "model/GameLog.h"

struct GameCount;
class RowNumbering;

// The one formatter of the log: an entry as the log shows it, in the language shown, its
// points named as the rows are numbered now ("12  Black  D4", "13  White  Pass").
QString logLineText(const LogEntry& entry, const RowNumbering& rows, int boardSize);

// A Doubtful entry's words, for the log and the hint line: "4 points may need a defensive
// move: T3, B9, H16, A6".
QString doubtfulText(const LogEntry& entry, const RowNumbering& rows, int boardSize);

class GameModel;
// The annotations of a move or pass line's step of the game shown ("  !?"), as the tree's
// node of that step holds them; empty for any other line and for a step without any.
QString logNoteText(const GameModel& model, std::size_t index);

// The count's block as the log shows it, which an SGF file keeps in its last comment.
QStringList resultBlockLines(const GameCount& count);
