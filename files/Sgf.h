#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileResult.h"
#include "game/Game.h"
#include "files/GameInfo.h"
#include "files/GameTree.h"

// Games in SGF (FF[4]), the format other Go programs read and write.

// Stones of a board, indexed [x][y] like GO::board.
using SgfBoard = std::array<std::array<Stone, kBoardLines>, kBoardLines>;

// What a saved game needs beyond the record: its game info, whose properties the root
// carries (an empty date is left out), and:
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
struct SgfReadInfo : GameInfo {
    // What was odd in the game, said once: "move 228 is on a taken point; kept as
    // recorded"; empty when nothing was.
    Text note;
};

// A game tree and the line of it that a record holds: line[s] is the last node of the
// line that stands at step s, from 0 (the root, or a node before the first move) to the
// record's lastStep.
struct SgfGame {
    GameTree tree;
    std::vector<GameTree::Node> line;
};

// Called now and then while a file is read with the share done so far (0 to 1); false
// cancels the read.
using SgfProgress = std::function<bool(double done)>;

// Files above this size are refused unread.
inline constexpr std::uint64_t kLargestSgfFile = 64ull << 20;

// The board at step 0: every point play touched as its first event says it was, every
// other point as it stands on the board now. The same as stepping a copy back to step 0.
SgfBoard StonesAtStart(const GO& record);

// The game tree Pebbler writes for the record: a root with the game's properties, then
// one node for each step from 1 to lastStep, the info's step comments on their steps. A
// record of more steps than a tree may have nodes is refused, so that a counter from a
// damaged file never sizes what is built.
FileResult SgfGameOfRecord(const GO& record, const SgfWriteInfo& info, SgfGame& game);

// The whole record, step 1 to lastStep whatever step is shown, as one SGF game tree. The
// record must pass SgfGameOfRecord's check (WriteSgf checks it).
std::string FormatSgf(const GO& record, const SgfWriteInfo& info);
// A whole tree as saved from the window: CA[UTF-8], the root's game info from `info`
// (the root left as it was when the info is what it says), and once counted the result
// block as the comment of the line's last node.
std::string FormatSgf(const SgfGame& game, const GO& record, const SgfWriteInfo& info);

// FormatSgf written to `path` safely: on failure the old file is untouched and the
// message says why.
FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path);
FileResult WriteSgf(const SgfGame& game, const GO& record, const SgfWriteInfo& info,
                    const std::string& path);

// The bytes of a file as UTF-8 text: a byte order mark (UTF-8, UTF-16) or UTF-16 without
// one, else the charset the root's CA names, else UTF-8 when the bytes are valid UTF-8
// and Latin-1 when not. A byte that is not text of its charset costs one character (as
// MendedCharsetAs says), not the text, and `note` (when given) gets one sentence naming
// the properties that held such bytes, left as it was when there were none. Refused
// only when the system cannot convert the charset at all.
FileResult DecodeSgf(std::string_view bytes, std::string& text, Text* note = nullptr);

// Two notes of what was odd in a file as one; either may be empty.
Text JoinedNotes(Text first, Text second);

// Plays the first game of `text` (its first variation at every branch) into `record`:
// a new game of its size, its setup stones, its first player, then every move through
// PlayAt and Pass, a recorded ko retake as it was played. A refused text leaves
// `record`, `info` and `game` exactly as they were, and the message names the problem
// ("move 57, W[dd]: not a legal move here").
FileResult ParseSgf(std::string_view bytes, GO& record, SgfReadInfo& info);
FileResult ParseSgf(std::string_view bytes, GO& record, SgfReadInfo& info, SgfGame& game,
                    const SgfProgress& progress = {});

// ParseSgf in two halves, so that a reader can let the file's bytes go before the play:
// the bytes decoded (`note` as DecodeSgf gives it) and parsed into a tree, then its first
// line played into `record` (setting game.line; on refusal `record`, `info` and `game`
// stay as they were).
FileResult ParseSgfTree(std::string_view bytes, GameTree& tree, Text* note = nullptr);
FileResult PlaySgfGame(SgfGame& game, GO& record, SgfReadInfo& info,
                       const SgfProgress& progress = {});

// Plays into `record` (a new game of the tree's size) the line of `tree` from the root through
// `through`, then on by first variations to its end, and gives its nodes by step and
// the step `through` stands at. A refused line leaves `record` and `line` as they were.
// Moves the rules refuse (on a taken point, a suicide) are played as recorded, and
// `note` (when given) gets one sentence saying so, empty when there were none.
FileResult PlaySgfLine(const GameTree& tree, GameTree::Node through, GO& record,
                       std::vector<GameTree::Node>& line, const SgfProgress& progress = {},
                       std::int32_t* throughStep = nullptr, Text* note = nullptr);

// ParseSgf on the contents of the file at `path`, reading no more than the size it had
// when opened; a file that cannot be read or is above kLargestSgfFile is refused with a
// message naming it. `cancelled` tells whether a refusal was the progress callback's.
FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info);
FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info, SgfGame& game,
                   const SgfProgress& progress = {}, bool* cancelled = nullptr);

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

// The node of the line ending at `last` that carries its game info: the first, from the
// root, with a property of the game info (names, komi, date, result...), else the root.
GameTree::Node SgfInfoNode(const GameTree& tree, GameTree::Node last);
// The game info of that node, with names the node lacks from further down the main line.
GameInfo SgfInfoOfLine(const GameTree& tree, GameTree::Node last);

// The time `player` had left after its last move on the line up to step `upTo`, as BL or
// WL (seconds) and OB or OW (periods, or moves still due) of that move's node say, and
// that move's step; none when no such node gives a time that can be read.
struct SgfPlayerTimeLeft {
    std::int32_t step = 0;
    std::int32_t leftTenths = 0;
    std::optional<std::int32_t> count;
};
std::optional<SgfPlayerTimeLeft> SgfTimeLeftOnLine(const SgfGame& game, Stone player,
                                                   std::int32_t upTo);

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

// `info` written into the info node of the line ending at `last`, as a save writes it.
void PutSgfInfo(GameTree& tree, GameTree::Node last, const GameInfo& info);

// The root `root` of a tree written as UTF-8: CA[UTF-8], and FF[4] for an older format,
// which had no CA.
void SgfMarkWrittenAsUtf8(GameTree& tree, GameTree::Node root);

// A point's value as written with the white space in it (a line break, a space) left out.
std::string SgfPointValue(std::string_view value);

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
