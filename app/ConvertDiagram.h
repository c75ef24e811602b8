#pragma once

#include <QString>

#include "diagram/render/DiagramFile.h"

// What --convert makes of a range of moves: the diagram's choices on the command line,
// the region as written there.
struct DiagramOptions {
    DiagramChoices choices;
    QString region;  // empty: the whole board
};

// Writes the diagram of `options`'s range of `record` to `path` (through the safe write):
// one diagram as SVG or PNG, diagrams of `moves` each on pages as PDF, the wikis' ten-move
// diagrams as text. `game` gives the marks, when there is one. False with the message in
// `message` and nothing written; `badUsage` tells a range or region the game cannot have
// from a file that could not be written.
bool writeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                  const DiagramOptions& options, DiagramFormat format, const std::string& path,
                  QString& message, bool& badUsage);
