#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "diagram/Diagram.h"
#include "diagram/render/DiagramRender.h"

// What goes into a diagram file, as the command line and the export dialog choose it.
struct DiagramChoices {
    std::optional<int> from, to;  // none: the first move, the last
    std::optional<DiagramRegion> region;  // none: the whole board
    int moves = 50;               // moves a diagram of a PDF
    bool byMove = false;          // numbered by the moves' own numbers
    bool coordinates = false;
    bool marks = true;
    Paper paper = Paper::A4;
    int perPage = 2;
    int dpi = 300;  // PNG
};

enum class DiagramFormat { Svg, Pdf, Text, Picture };

// The finest PNG made: a whole board of 19 lines at 1200 dots per inch is some 4,700
// pixels square, 90 MB while it is drawn.
inline constexpr int kMostDiagramDpi = 1200;

// The format a file name's extension names (.svg, .pdf, .txt, .png), or none.
std::optional<DiagramFormat> DiagramFormatOf(const QString& path);

// The diagrams of `choices`: one of the whole range, or for a PDF one each `moves` moves
// of it. A range or region the game cannot have is refused with MakeDiagram's message.
FileResult DiagramsOf(const GO& record, const SgfGame* game, const GameInfo& info,
                      const DiagramChoices& choices, DiagramFormat format,
                      std::vector<Diagram>& diagrams);

// The bytes of the file `format` holds for `choices`; refused as DiagramsOf refuses.
FileResult DiagramFileBytes(const GO& record, const SgfGame* game, const GameInfo& info,
                            const DiagramChoices& choices, DiagramFormat format,
                            QByteArray& bytes);
