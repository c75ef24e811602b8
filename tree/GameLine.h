#pragma once

#include <cstddef>
#include <vector>

#include "files/FileResult.h"
#include "files/GameInfo.h"
#include "files/GameTree.h"
#include "files/Sgf.h"
#include "game/Game.h"
#include "game/StartStones.h"

// The rules of a game tree and the record it holds: the line a record follows through the
// tree, moves that extend it, switching to another line, and what a line holds beyond its
// moves. The formats that read and write trees are in files/.

// After a move or pass just made in `record` (its step now its lastStep): the tree follows
// it from the node of the step before. With `asMainLine` a child holding the same move
// becomes the line's and its parent's first child, otherwise a new node does, the old
// continuation staying as a variation; without it the tree's order stays, and a new node
// goes after its parent's children, a variation of its own. The line ends at that node, as
// the record does. True when the tree changed (a node made or moved).
bool FollowSgfMove(SgfGame& game, const GO& record, bool asMainLine = true);

// Makes the line through `child` (a child of the node of the shown step) the record's:
// replayed from the start, the clock kept, and shown at the child's step. A line that
// cannot be played leaves game and record as they were.
FileResult SwitchSgfLine(SgfGame& game, GameTree::Node child, GO& record, Text* note = nullptr);

// The comments and names of the line's steps, by step, as the process file keeps them.
std::vector<StepComment> CommentsOfLine(const SgfGame& game);

// Whether the tree holds what a process file cannot: a variation, a mark on the board
// (TR, SQ, CR, MA, LB, AR, LN, SL, DD, VW) or an annotation of a position or move (GB,
// GW, DM, UC, HO, V, BM, DO, IT, TE).
bool SgfHoldsMoreThanALine(const SgfGame& game);

// What of the tree a process file of `game`'s line leaves out: the variations beside the
// line and their nodes, and on the line the marks (one a point or label) and the
// annotations (one a property). Nothing when all are 0.
struct SgfBeyondLine {
    std::size_t variations = 0, variationNodes = 0, marks = 0, annotations = 0;
    bool nothing() const { return variations == 0 && marks == 0 && annotations == 0; }
};
SgfBeyondLine SgfBeyondTheLine(const SgfGame& game);

// How a record read from a file ends: still open to play, ended by two passes, or
// decided by a result (a resignation, a time-out, a count) that its file gives.
enum class RecordEnd { Open, Passed, Decided };
RecordEnd EndOfRecord(const GO& record, const GameResult& result);

// The move a node holds: its colour (Empty when none) and point (x -1 for a pass).
struct SgfMove {
    Stone colour = Empty;
    int x = -1, y = -1;
};
SgfMove MoveOf(const GameTree& tree, GameTree::Node n, int size);

// Whether the line of `game` is the game `record` holds: the tree played from the root to
// the line's last node gives the line's nodes step by step, and the record's board size,
// first player, moves and passes to its lastStep, and stones at step 0 (`start`, as
// StonesAtStart gave them when the game began).
bool SgfLineHoldsRecord(const SgfGame& game, const GO& record, const SgfBoard& start);
