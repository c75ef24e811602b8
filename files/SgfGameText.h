#pragma once

#include <cstddef>
#include <string>

#include "files/Sgf.h"

// A game tree and its line kept as text, for a state file: the tree as SGF text (written
// as it stands, with no game info of the window put in), and the line as the numbers its
// nodes have in that text's order, the root 0, a run of consecutive numbers written
// "first-last": "0-250 260-300" for a line that left the first variation at step 251.
struct SgfGameText {
    std::string tree;
    std::string line;
};

SgfGameText SgfGameAsText(const SgfGame& game);

// The game such texts give, its line `steps` nodes long. Text that does not parse, or a
// line that is not `steps` numbers of the tree's nodes, gives false and leaves `game` as it
// was.
// Whether the line is a line of the tree, and the record's, SgfLineHoldsRecord
// (tree/GameLine.h) says.
bool SgfGameOfText(const SgfGameText& text, std::size_t steps, SgfGame& game);
