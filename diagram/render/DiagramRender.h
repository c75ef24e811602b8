#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "diagram/Diagram.h"
#include "files/FileResult.h"

class QPagedPaintDevice;
class QPainter;

// Diagrams drawn for paper and screens: black and white only, lines that print cleanly,
// numbers sized to their stone for one, two and three digits, and under the board the
// caption, the players, the notes and the stones taken. The same drawing makes the SVG,
// the PDF, the PNG, the preview and the printed pages.

struct DiagramLook {
    bool coordinates = false;  // column letters above, row numbers (from the bottom) beside
};

// The size of `diagram` drawn with a `cell` between neighbouring lines, its texts included.
QSizeF DiagramExtent(const Diagram& diagram, const DiagramLook& look, double cell);
// Draws `diagram` with its top-left corner at `at` and `cell` between its lines, on a
// painter that is active; what is drawn fills DiagramExtent.
void PaintDiagram(QPainter& painter, const Diagram& diagram, const DiagramLook& look, QPointF at,
                  double cell);

// Where a point's centre lies in a drawing made by PaintDiagram at (0, 0) with `cell`.
QPointF DiagramPointCentre(const Diagram& diagram, const DiagramLook& look, double cell, int x,
                           int y);

// Cell of an SVG drawing, in its units (pixels at 96 DPI: 5 mm).
inline constexpr double kSvgCell = 19;

// The diagram as an SVG document.
QByteArray DiagramSvg(const Diagram& diagram, const DiagramLook& look);
// The diagram as a picture on white, with 5 mm between lines at `dpi` dots per inch.
QImage DiagramImage(const Diagram& diagram, const DiagramLook& look, int dpi);

enum class Paper { A4, Letter };
struct PageLayout {
    Paper paper = Paper::A4;
    int perPage = 2;  // diagrams on a page: 1, 2, 4 or 6 (in two columns from 4)
};
// The PDF's margins on every side, and its dots per inch.
inline constexpr double kPdfMarginMm = 15;
inline constexpr int kPdfDpi = 600;

// Where each diagram goes on pages of `pageSize` (the printable part, in pixels of `dpi`):
// its page (from 0), its top-left corner there and its cell, one for all.
struct PlacedDiagram {
    int page = 0;
    QPointF at;
    double cell = 0;
};
std::vector<PlacedDiagram> PlaceDiagrams(QSizeF pageSize, double dpi,
                                         const std::vector<Diagram>& diagrams,
                                         const DiagramLook& look, int perPage,
                                         const QStringList& heading);

// The diagrams on pages of `device` (a PDF writer, a printer), `layout.perPage` to a page
// in reading order, `heading` (the game's info) at the top of the first page. The
// device's page size is set from the layout only by DiagramsPdf; a printer keeps its own.
void PaintDiagramPages(QPagedPaintDevice& device, const std::vector<Diagram>& diagrams,
                       const DiagramLook& look, int perPage, const QStringList& heading);
// The part of a PDF page that is drawn on, in pixels of kPdfDpi.
QSizeF PdfPageArea(Paper paper);
// Page `pageIndex` (from 0) of those DiagramsPdf writes, as a picture of the whole sheet
// at `dpi`: what the PDF shows there.
QImage DiagramPageImage(const std::vector<Diagram>& diagrams, const DiagramLook& look,
                        const PageLayout& layout, const QStringList& heading, int pageIndex,
                        int dpi);
// Page `pageIndex` of pages `page` large (the drawn part, at the diagrams' places
// `placed`) on `painter`.
void PaintDiagramPage(QPainter& painter, QSizeF page, const std::vector<Diagram>& diagrams,
                      const std::vector<PlacedDiagram>& placed, const DiagramLook& look,
                      const QStringList& heading, int pageIndex);
// The pages as a PDF document.
QByteArray DiagramsPdf(const std::vector<Diagram>& diagrams, const DiagramLook& look,
                       const PageLayout& layout, const QStringList& heading);

// A sentence of the diagram's, in the current language.
QString DiagramText(const Text& text);
// The game info's lines for the top of the first page, in the current language.
QStringList DiagramHeading(const GameInfo& info);

// Bytes written to `path` through the safe write.
FileResult WriteDiagramFile(const std::string& path, const QByteArray& bytes);
// `image` as PNG written to `path` through the safe write.
FileResult WriteDiagramImage(const std::string& path, const QImage& image);
