#pragma once

#include <functional>
#include <string>

#include "diagram/Diagram.h"

// The diagram text of the Go wikis, which other programs read too: a title line
// ("$$B Moves 1-10"; W when White plays first, c with the board's size for coordinates,
// m and the first move's number after move 1), a row "$$ | . X O 1 . |" for each line,
// the board's edges as "|" and "+---+", and the notes on the line after. A wiki diagram
// numbers at most ten moves (0 stands for 10).

inline constexpr int kWikiMoves = 10;

// Renders a template of the diagram's texts: the English one itself, or a translation.
using Translate = std::function<std::string(const char*)>;

// `diagram` as wiki text. Numbers above kWikiMoves are written as the stones they are,
// unnumbered; a diagram from WikiDiagrams never has them.
std::string WikiDiagram(const Diagram& diagram, bool coordinates, const Translate& translate);

// The diagrams of `request`'s range as wiki text, kWikiMoves moves each, numbered from 1
// whatever the request says: one block after another with a blank line between, the
// players first. A request MakeDiagram refuses is refused with its message and nothing.
FileResult WikiDiagrams(const GO& record, const SgfGame* game, const GameInfo& info,
                        const DiagramRequest& request, bool coordinates,
                        const Translate& translate, std::string& text);
