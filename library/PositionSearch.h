#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "library/GameCode.h"
#include "library/Pattern.h"
#include "game/Stone.h"

// The games a position search runs through, held in memory as the index stores them.
struct SearchGame {
    std::int64_t id = 0;  // the game's number in the index
    int size = 19;
    std::vector<std::uint16_t> words;  // CodedGame::words
    Stone winner = Empty;              // Black or White when the result names one
    std::string date;                  // the first date of DT, as written
    // Points that ever held a Black or a White stone on any line: a pattern whose stones
    // are not among them cannot match, so most games are passed over unreplayed.
    std::array<std::uint64_t, 6> everBlack{}, everWhite{};
    // For a game of one line: after every kCheckpoint nodes, the points that some later
    // node empties. A point taken now and not among them stays taken to the end, so a
    // search can stop once each place it tries needs one of those points empty.
    static constexpr std::uint32_t kCheckpoint = 32;
    std::vector<std::array<std::uint64_t, 6>> emptiedLater;
    bool oneLine = true;

    // Fills everBlack, everWhite, oneLine and emptiedLater from the words.
    void markStones();
};

// A place where the pattern first appears on a line of a game: no node above it on the
// line shows it. Nodes below a hit are not hits.
struct PositionHit {
    std::uint32_t game = 0;  // index into the searched games
    std::uint32_t node = 0;  // ordinal of the node in NodesInCodeOrder
    std::uint32_t move = 0;  // moves (passes included) on the line down to that node
    // The next move on the line (first children from the hit) played in or beside the
    // pattern's rectangle, as a point of the pattern's board the way the pattern was drawn
    // and in the pattern's colours; none when the line ends first, or when that point
    // falls off the board.
    bool hasNext = false;
    std::int8_t nextX = -1, nextY = -1;
    Stone nextColour = Empty;
};

// One continuation: how often it followed a hit, who won those games, and when they were
// played. Games with no winner count in neither share.
struct Continuation {
    int x = -1, y = -1;
    Stone colour = Empty;
    int count = 0;
    int blackWins = 0, whiteWins = 0;
    std::string firstDate, lastDate;  // empty when no game gave a date
};

struct PositionResult {
    std::vector<PositionHit> hits;             // by game, then node
    std::vector<Continuation> continuations;   // most frequent first (A, B, ...)
    bool cancelled = false;
};

// Finds `pattern` in `games` (those of its board size), on `threads` worker threads (at
// least one), stopping early with `cancelled` set once `cancel` turns true. `only`, when
// given, is one flag per game: the games to search.
PositionResult SearchPosition(const std::vector<SearchGame>& games, const BoardPattern& pattern,
                              const PatternOptions& options, int threads = 1,
                              const std::atomic<bool>* cancel = nullptr,
                              const std::vector<char>* only = nullptr);

// The continuations of `hits`, most frequent first; ties by colour (Black first), then
// row and column.
std::vector<Continuation> ContinuationsOf(const std::vector<SearchGame>& games,
                                          const std::vector<PositionHit>& hits);

// The hits that went on with `next`'s move, and their continuations (that move alone).
PositionResult NarrowTo(const std::vector<SearchGame>& games, const PositionResult& result,
                        const Continuation& next);
