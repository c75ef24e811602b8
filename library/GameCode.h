#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/GameTree.h"
#include "files/Text.h"

// A game tree as the library keeps it: every node of every line, in the tree's order
// (parent before child, first child first), reduced to what changes on the board, with
// the stones each move takes off already worked out. Replaying it needs no rules and no
// liberty search, so a search can run through every position of thousands of games.
//
// It is a list of 16-bit words. A word's top three bits say what it is; the low nine
// bits a point (y * 19 + x, or kNoPoint), bits 9-10 the stone a point gets and bits 11-12
// the stone it had:
//   kMoveNode   a node that begins with a stone played on the point;
//   kPlainNode  a node without a stone: a pass (the stone bits name who passed), set-up
//               stones only, or nothing at all;
//   kMove       a stone played after the set-up stones of the same node;
//   kChange     a point of the node changed: a set-up stone, or a stone taken off;
//   kUp         before a node that is not the first child of the one before it: the low
//               thirteen bits are how many nodes to go back up first.
namespace GameCode {

inline constexpr std::uint16_t kNoPoint = 511;
inline constexpr int kPoints = 19 * 19;
enum Kind : std::uint16_t { kMoveNode = 0, kPlainNode = 1, kMove = 2, kChange = 3, kUp = 4 };

inline Kind kindOf(std::uint16_t w) { return static_cast<Kind>(w >> 13); }
inline int pointOf(std::uint16_t w) { return w & 0x1FF; }
inline int newStone(std::uint16_t w) { return (w >> 9) & 3; }
inline int oldStone(std::uint16_t w) { return (w >> 11) & 3; }
inline int upCount(std::uint16_t w) { return w & 0x1FFF; }
inline bool startsNode(std::uint16_t w) { return (w >> 13) <= kPlainNode; }
inline std::uint16_t word(Kind k, int point, int stone, int old) {
    return static_cast<std::uint16_t>((k << 13) | (old << 11) | (stone << 9) | point);
}

}  // namespace GameCode

struct CodedGame {
    int size = 19;
    std::vector<std::uint16_t> words;
    std::uint32_t nodes = 0;  // nodes coded, the root included
    // What could not be coded, said once ("move 57 at line 80 is off the board; the
    // line stops there"); empty when nothing was dropped.
    Text note;
};

// The coded form of `tree`, every line of it, played as the window plays a record: a
// stone placed over whatever stands on its point, then the opponent's stones left without
// a liberty taken off, then the mover's own. A line stops at a node that cannot be played
// (a move off the board, a node with both colours), and `note` says so. A board of more
// than 19 or fewer than 1 lines is refused with the reason.
FileResult CodeGame(const GameTree& tree, CodedGame& out);

// The nodes of `tree` in the order CodeGame numbers them (parent before child, first child
// first): ordinal i of a search hit is nodesInOrder(tree)[i].
std::vector<GameTree::Node> NodesInCodeOrder(const GameTree& tree);
