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
#include "game/StartStones.h"
#include "files/GameInfo.h"
#include "files/GameTree.h"

// Games in SGF (FF[4]), the format other Go programs read and write.

// The stones a record starts from, as the writer takes them.
using SgfBoard = StoneBoard;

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
// The same line from the root through `last` and no further, nothing said of the moves the
// rules refuse.
FileResult PlaySgfLineTo(const GameTree& tree, GameTree::Node last, GO& record,
                         std::vector<GameTree::Node>& line);

// ParseSgf on the contents of the file at `path`, reading no more than the size it had
// when opened; a file that cannot be read or is above kLargestSgfFile is refused with a
// message naming it. `cancelled` tells whether a refusal was the progress callback's.
FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info);
FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info, SgfGame& game,
                   const SgfProgress& progress = {}, bool* cancelled = nullptr);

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

// `info` written into the info node of the line ending at `last`, as a save writes it.
void PutSgfInfo(GameTree& tree, GameTree::Node last, const GameInfo& info);

// The root `root` of a tree written as UTF-8: CA[UTF-8], and FF[4] for an older format,
// which had no CA.
void SgfMarkWrittenAsUtf8(GameTree& tree, GameTree::Node root);

// A point's value as written with the white space in it (a line break, a space) left out.
std::string SgfPointValue(std::string_view value);

