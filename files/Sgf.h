#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "FileResult.h"
#include "Game.h"
#include "GameInfo.h"

// Games in SGF (FF[4]), the format other Go programs read and write.

// Stones of a board, indexed [x][y] like GO::board.
using SgfBoard = std::array<std::array<Stone, kBoardLines>, kBoardLines>;

// What a saved game needs beyond the record: its game info, whose properties the root
// carries (an empty date is written as today's local date, "YYYY-MM-DD"), and:
struct SgfWriteInfo : GameInfo {
    // True once the game has been counted: resultLines (the log's result block) become
    // the comment of the last node, and RE, unless the info has a result, is the score
    // of blackArea and whiteArea with the komi.
    bool counted = false;
    std::vector<std::string> resultLines;
    // The stones that stood before the first move, as StonesAtStart gave them when the
    // game began (new game, opened SGF, loaded process file). Stones set or taken off
    // outside play (Kill and Fill, the count) leave no trace in the record, so without
    // this the points that play never touched are taken from the board as it stands now.
    std::optional<SgfBoard> setup;
};

// What a read game carries beyond the record: the game info of its root, and the names
// (PB, PW) on one line, wherever on the main line they stand; empty when the file names
// nobody.
struct SgfReadInfo : GameInfo {};

// The board at step 0: every point play touched as its first event says it was, every
// other point as it stands on the board now. The same as stepping a copy back to step 0.
SgfBoard StonesAtStart(const GO& record);

// The whole record, step 1 to lastStep whatever step is shown, as one SGF game tree.
std::string FormatSgf(const GO& record, const SgfWriteInfo& info);

// FormatSgf written to `path` safely: on failure the old file is untouched and the
// message says why.
FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path);

// Plays the first game of `text` (its first variation at every branch) into `record`:
// a new game of its size, its setup stones, its first player, then every move through
// PlayAt and Pass. A refused text leaves `record` and `info` exactly as they were, and
// the message names the problem ("move 57, W[dd]: not a legal move here").
FileResult ParseSgf(const std::string& text, GO& record, SgfReadInfo& info);

// ParseSgf on the contents of the file at `path`; a file that cannot be read is refused
// with a message naming it.
FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info);
