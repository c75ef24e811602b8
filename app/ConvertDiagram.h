#pragma once

#include <QString>
#include <optional>

#include "diagram/render/DiagramRender.h"
#include "files/Sgf.h"

// What --convert makes of a range of moves: the diagram's choices on the command line.
struct DiagramChoices {
    std::optional<int> from, to;  // none: the first move, the last
    QString region;               // empty: the whole board
    std::optional<int> moves;     // moves a diagram in a PDF (default 50)
    bool byMove = false;          // numbered by the moves' own numbers
    bool coordinates = false;
    bool marks = true;
    Paper paper = Paper::A4;
    int perPage = 2;
    int dpi = 300;  // PNG
};

enum class DiagramFormat { Svg, Pdf, Text, Picture };

// Writes the diagram of `choices`'s range of `record` to `path` (through the safe write):
// one diagram as SVG or PNG, diagrams of `moves` each on pages as PDF, the wikis' ten-move
// diagrams as text. `game` gives the marks, when there is one. False with the message in
// `message` and nothing written; `badUsage` tells a range or region the game cannot have
// from a file that could not be written.
bool writeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                  const DiagramChoices& choices, DiagramFormat format, const std::string& path,
                  QString& message, bool& badUsage);
