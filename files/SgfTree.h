#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FileResult.h"

// The syntax of SGF: a collection of game trees made of nodes, of properties, of values.
// The meaning of the properties is left to the reader of the game (Sgf.cpp).

struct SgfProperty {
    std::string id;                   // upper-case letters of the identifier ("AddBlack": "AB")
    std::string rawId;                // the identifier as written, for messages
    std::vector<std::string> values;  // escapes resolved, soft line breaks removed
    int line = 0;                     // line of the identifier, counted from 1
};

struct SgfNode {
    std::vector<SgfProperty> properties;
    int line = 0;
};

// The main line of the first game tree in `text`: its nodes from the root on, taking the
// first variation at every branch. Text before the first "(;" and after the end of that
// tree is not read. Malformed text is refused with a message naming the fault and its
// line; on success `nodes` holds at least the root.
FileResult ParseSgfMainLine(std::string_view text, std::vector<SgfNode>& nodes);
