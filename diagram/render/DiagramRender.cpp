/*
 * Draws diagrams with QPainter and packs them as SVG, PNG or PDF. Everything is laid out in units
 * of a hundred between two lines, and a scale of cell / kUnit takes it to the device, so
 * proportions and line breaks are the same at every size. DiagramExtent measures with the same
 * Frame and textsUnder that PaintDiagram draws with; a change to one has to hold for the other.
 * For pages, PlaceDiagrams first settles one cell size and each diagram's place, then
 * PaintDiagramPage draws a page from that list, for the PDF and the page image alike.
 */
#include "diagram/render/DiagramRender.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "files/SafeWrite.h"

namespace {

// The drawing is laid out with a hundred units between two lines, then scaled.
constexpr double kUnit = 100;
// A black stone reaches 49 units from its point, its radius of 47 and half its outline of 4, which
// leaves 11 units free at the edge.
constexpr double kMargin = 60;        // beyond the outer lines: half a stone and a little
constexpr double kCoordinates = 70;   // the strip of letters and numbers
// Has to stay below kMargin, or the open lines would run into the coordinates or off the drawing.
constexpr double kOpenEdge = 45;      // lines run on where the board goes on
constexpr double kTextGap = 25;       // between the board and the caption
// A region of 3 columns is only 320 units wide without coordinates; its texts still get 500 before
// they wrap.
constexpr double kLeastTextWidth = 500;
constexpr double kLine = 4, kEdgeLine = 8;
constexpr double kStoneRadius = 47;
constexpr double kStarRadius = 10;

QFont fontOf(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // A pixel size rather than a point size: it counts in the painter's own units, so text scales
    // with the board and does not depend on the device's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Each text under the board with its font.
struct TextLine {
    QString text;
    QFont font;
};

// The board's part of the layout, in units.
struct Frame {
    // Held by reference, so the diagram must outlive the Frame.
    const Diagram& d;
    double strip;  // the coordinates' strip, or 0

    // The outer lines lie columns() - 1 spaces apart: 19 columns without coordinates are 2 * 60 +
    // 18 * 100 = 1920 units.
    double boardWidth() const { return strip + 2 * kMargin + (d.region.columns() - 1) * kUnit; }
    double boardHeight() const { return strip + 2 * kMargin + (d.region.rows() - 1) * kUnit; }
    double textWidth() const { return std::max(boardWidth(), kLeastTextWidth); }
    // Counted from the region's own left line: with left 10 and no strip, column 12 is at 60 + 2 *
    // 100 = 260.
    double atX(int x) const { return strip + kMargin + (x - d.region.left) * kUnit; }
    double atY(int y) const { return strip + kMargin + (y - d.region.top) * kUnit; }
};

// The words of `text` in lines no wider than `width`; a word wider than that has a line
// of its own.
QStringList wrapped(const QString& text, const QFont& font, double width) {
    const QFontMetricsF m(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line is never closed here, so a first word that is too wide does not leave a
        // blank line above it.
        if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The caption comes first, in bold, then the players, the notes and the stones taken, each
// starting a new line and left out when empty. DiagramExtent and PaintDiagram must pass the same
// width, or the height reserved would not match the lines drawn.
std::vector<TextLine> textsUnder(const Diagram& d, double width) {
    std::vector<TextLine> lines;
    const auto add = [&](const QString& text, const QFont& font) {
        for (const QString& l : wrapped(text, font, width)) lines.push_back({l, font});
    };
    add(DiagramText(DiagramCaption(d)), fontOf(50, true));
    if (const Text players = DiagramPlayers(d); !players.empty())
        add(DiagramText(players), fontOf(40));
    // The notes are joined before they are wrapped, so they run on as one paragraph instead of
    // taking a line each.
    QStringList notes;
    for (const Text& note : DiagramNotesText(d)) notes << DiagramText(note);
    if (!notes.isEmpty()) add(notes.join(QStringLiteral(", ")), fontOf(40));
    if (const Text taken = DiagramTaken(d); !taken.empty()) add(DiagramText(taken), fontOf(40));
    return lines;
}

double textHeight(const std::vector<TextLine>& lines) {
    double h = 0;
    for (const TextLine& l : lines) h += QFontMetricsF(l.font).lineSpacing();
    return h;
}

// The number's font: as large as fits the stone, smaller for more digits, the widest
// clear of a white stone's outline.
QFont numberFont(std::int32_t number) {
    const QString text = QString::number(number);
    int pixels = text.size() <= 1 ? 60 : text.size() == 2 ? 52 : 40;
    QFont f = fontOf(pixels);
    // The limit is 74 units on a stone 94 across. The size goes down a pixel at a time and stops
    // at 20, even if the number is still wider than that.
    while (pixels > 20 && QFontMetricsF(f).horizontalAdvance(text) > 0.74 * kUnit)
        f.setPixelSize(--pixels);
    return f;
}

void drawGrid(QPainter& p, const Frame& f) {
    const DiagramRegion& r = f.d.region;
    const int last = f.d.size - 1;
    // A side on the board's edge ends at its outer line; a cut side runs 45 units further, to show
    // that the board goes on.
    const double top = f.atY(r.top) - (r.top == 0 ? 0 : kOpenEdge);
    const double bottom = f.atY(r.bottom) + (r.bottom == last ? 0 : kOpenEdge);
    const double left = f.atX(r.left) - (r.left == 0 ? 0 : kOpenEdge);
    const double right = f.atX(r.right) + (r.right == last ? 0 : kOpenEdge);
    QPen pen(Qt::black);
    // The square cap carries each line half its width past its end, which fills the outer corner
    // where two edge lines meet.
    pen.setCapStyle(Qt::SquareCap);
    for (int x = r.left; x <= r.right; ++x) {
        pen.setWidthF(x == 0 || x == last ? kEdgeLine : kLine);
        p.setPen(pen);
        p.drawLine(QPointF(f.atX(x), top), QPointF(f.atX(x), bottom));
    }
    for (int y = r.top; y <= r.bottom; ++y) {
        pen.setWidthF(y == 0 || y == last ? kEdgeLine : kLine);
        p.setPen(pen);
        p.drawLine(QPointF(left, f.atY(y)), QPointF(right, f.atY(y)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int x = r.left; x <= r.right; ++x)
        for (int y = r.top; y <= r.bottom; ++y)
            if (f.d.point[x][y].stone == Empty && IsStarPoint(x, y, f.d.size))
                p.drawEllipse(QPointF(f.atX(x), f.atY(y)), kStarRadius, kStarRadius);
}

void drawCoordinates(QPainter& p, const Frame& f) {
    const DiagramRegion& r = f.d.region;
    p.setFont(fontOf(40));
    p.setPen(Qt::black);
    for (int x = r.left; x <= r.right; ++x) {
        // The row given is of no account: the name is asked for at row 0, such as "Q19", and only
        // its letter is kept.
        const QString name = QString::fromStdString(DiagramPointName(x, 0, f.d.size)).left(1);
        p.drawText(QRectF(f.atX(x) - kUnit / 2, 0, kUnit, f.strip), Qt::AlignCenter, name);
    }
    // Rows are stored from the top but named from the bottom: on 19 lines y 0 is 19 and y 18 is 1.
    for (int y = r.top; y <= r.bottom; ++y)
        p.drawText(QRectF(0, f.atY(y) - kUnit / 2, f.strip, kUnit), Qt::AlignCenter,
                   QString::number(f.d.size - y));
}

// The sizes are in layout units around the centre `c` and keep each shape inside a stone's radius
// of 47, as the triangle's corners, about 30 units out, show.
void drawMark(QPainter& p, SgfMarkup::Shape shape, QPointF c, const QColor& colour) {
    QPen pen(colour);
    pen.setWidthF(7);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (shape) {
        case SgfMarkup::Triangle: {
            const QPointF corners[] = {c + QPointF(0, -30), c + QPointF(26, 16), c + QPointF(-26, 16)};
            p.drawPolygon(corners, 3);
            break;
        }
        case SgfMarkup::Square: p.drawRect(QRectF(c.x() - 22, c.y() - 22, 44, 44)); break;
        case SgfMarkup::Circle: p.drawEllipse(c, 24.0, 24.0); break;
        case SgfMarkup::Cross:
            p.drawLine(c + QPointF(-20, -20), c + QPointF(20, 20));
            p.drawLine(c + QPointF(-20, 20), c + QPointF(20, -20));
            break;
        case SgfMarkup::Selected:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRect(QRectF(c.x() - 15, c.y() - 15, 30, 30));
            break;
        case SgfMarkup::None: break;
    }
}

// Draws the stone, then just one thing on it: the number if there is one, otherwise the label,
// otherwise the mark. A numbered move therefore hides a label or mark on the same point.
void drawPoint(QPainter& p, const Frame& f, int x, int y) {
    const DiagramPoint& pt = f.d.point[x][y];
    const QPointF c(f.atX(x), f.atY(y));
    const QRectF cell(c.x() - kUnit / 2, c.y() - kUnit / 2, kUnit, kUnit);
    if (pt.stone != Empty) {
        QPen outline(Qt::black);
        outline.setWidthF(pt.stone == White ? 5 : 4);
        p.setPen(outline);
        p.setBrush(pt.stone == Black ? Qt::black : Qt::white);
        // The outline is drawn half inside and half outside the radius. The white stone's is
        // wider, so its radius is one less: 46 + 2.5 against 47 + 2 for black, nearly the same
        // size to the eye.
        const double r = pt.stone == White ? kStoneRadius - 1 : kStoneRadius;
        p.drawEllipse(c, r, r);
    }
    const QColor ink = pt.stone == Black ? Qt::white : Qt::black;
    if (pt.number != 0) {
        p.setPen(ink);
        p.setFont(numberFont(pt.number));
        p.drawText(cell, Qt::AlignCenter, QString::number(pt.number));
        return;
    }
    if (!pt.label.empty()) {
        // On an empty point a white disc clears the grid lines, and a star point if there is one,
        // from behind the label. This works only because the grid is drawn before the points.
        if (pt.stone == Empty) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, 36.0, 36.0);
        }
        const QString label = QString::fromStdString(pt.label);
        p.setPen(ink);
        p.setFont(fontOf(label.size() <= 1 ? 56 : 40));
        p.drawText(cell, Qt::AlignCenter, label);
        return;
    }
    drawMark(p, pt.mark, c, ink);
}

Frame frameOf(const Diagram& d, const DiagramLook& look) {
    return {d, look.coordinates ? kCoordinates : 0.0};
}

QString translatedFiles(const char* source) {
    return QCoreApplication::translate("Files", source);
}

}  // namespace

QString DiagramText(const Text& text) {
    return QString::fromStdString(
        text.render([](const char* source) { return translatedFiles(source).toStdString(); }));
}

QStringList DiagramHeading(const GameInfo& info) {
    QStringList lines;
    for (const Text& t : GameInfoLines(info)) lines << DiagramText(t);
    return lines;
}

// The texts are wrapped in layout units before scaling, so the extent grows in proportion to
// `cell`; PlaceDiagrams relies on this. A board 1920 units wide is 384 wide at a cell of 20.
QSizeF DiagramExtent(const Diagram& d, const DiagramLook& look, double cell) {
    const Frame f = frameOf(d, look);
    const double h = f.boardHeight() + kTextGap + textHeight(textsUnder(d, f.textWidth()));
    return QSizeF(f.textWidth(), h) * (cell / kUnit);
}

// Relative to the diagram's top left corner; add the `at` given to PaintDiagram for the place on
// the device.
QPointF DiagramPointCentre(const Diagram& d, const DiagramLook& look, double cell, int x, int y) {
    const Frame f = frameOf(d, look);
    return QPointF(f.atX(x), f.atY(y)) * (cell / kUnit);
}

void PaintDiagram(QPainter& p, const Diagram& d, const DiagramLook& look, QPointF at, double cell) {
    const Frame f = frameOf(d, look);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(at);
    p.scale(cell / kUnit, cell / kUnit);
    // The order matters: the grid goes first, as stones and the discs behind labels have to cover
    // its lines.
    drawGrid(p, f);
    if (look.coordinates) drawCoordinates(p, f);
    for (int x = d.region.left; x <= d.region.right; ++x)
        for (int y = d.region.top; y <= d.region.bottom; ++y) drawPoint(p, f, x, y);
    double y = f.boardHeight() + kTextGap;
    p.setPen(Qt::black);
    for (const TextLine& line : textsUnder(d, f.textWidth())) {
        const QFontMetricsF m(line.font);
        p.setFont(line.font);
        // drawText takes the baseline, while `y` is the top of the line, hence the ascent.
        p.drawText(QPointF(0, y + m.ascent()), line.text);
        y += m.lineSpacing();
    }
    p.restore();
}

QByteArray DiagramSvg(const Diagram& d, const DiagramLook& look) {
    const QSizeF extent = DiagramExtent(d, look, kSvgCell);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // The size is in whole pixels, rounded up so nothing is cut off, while the view box keeps the
    // exact extent.
    svg.setSize(QSize(int(std::ceil(extent.width())), int(std::ceil(extent.height()))));
    svg.setViewBox(QRectF(QPointF(0, 0), extent));
    svg.setTitle(DiagramText(DiagramCaption(d)));
    svg.setDescription(QStringLiteral("Pebbler"));
    svg.setResolution(96);
    QPainter p(&svg);
    p.fillRect(QRectF(QPointF(0, 0), extent), Qt::white);
    PaintDiagram(p, d, look, QPointF(0, 0), kSvgCell);
    // The painter must end before the buffer is read, since the generator writes the document out
    // only then.
    p.end();
    return buffer.data();
}

QImage DiagramImage(const Diagram& d, const DiagramLook& look, int dpi) {
    // Five millimetres between two lines: at 300 dots per inch, 300 * 5 / 25.4 is about 59 pixels.
    const double cell = dpi * 5 / 25.4;
    const QSizeF extent = DiagramExtent(d, look, cell);
    QImage image(int(std::ceil(extent.width())), int(std::ceil(extent.height())), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and PaintDiagram paints no background of its own.
    image.fill(Qt::white);
    // The resolution is stored in the picture so that it can be printed at its intended size: 300
    // dots per inch are 11811 per metre.
    const int perMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    QPainter p(&image);
    PaintDiagram(p, d, look, QPointF(0, 0), cell);
    return image;
}

namespace {

// Sized from the page's height, so the heading keeps its proportion at any resolution.
// PlaceDiagrams and PaintDiagramPage both take the font from here, which keeps the room reserved
// equal to the room used.
QFont headingFont(double pageHeight, bool title) {
    return title ? fontOf(std::max(8, int(pageHeight / 55)), true)
                 : fontOf(std::max(6, int(pageHeight / 70)));
}

}  // namespace

std::vector<PlacedDiagram> PlaceDiagrams(QSizeF page, double dpi,
                                         const std::vector<Diagram>& diagrams,
                                         const DiagramLook& look, int perPage,
                                         const QStringList& heading) {
    perPage = std::clamp(perPage, 1, 6);
    // Up to three diagrams stand in one column, four to six in two. The rows are rounded up: five
    // diagrams take (5 + 1) / 2 = 3 rows.
    const int columns = perPage >= 4 ? 2 : 1;
    const int rows = (perPage + columns - 1) / columns;
    const double gap = page.width() * 0.04;
    double headingHeight = 0;
    for (int i = 0; i < heading.size(); ++i)
        headingHeight += QFontMetricsF(headingFont(page.height(), i == 0)).lineSpacing();
    // The places on all pages start below this height, though the heading is printed on the first
    // page only, so a slot lies at the same spot on each.
    if (headingHeight > 0) headingHeight += gap;
    // One cell for every diagram, the largest with which each fits its place on a page
    // under the heading, and no larger than a book's.
    const double slotWidth = (page.width() - gap * (columns - 1)) / columns;
    const double slotHeight = (page.height() - headingHeight - gap * (rows - 1)) / rows;
    // Seven millimetres between two lines is the upper limit; the loop only makes it smaller.
    double cell = dpi * 7 / 25.4;
    for (const Diagram& d : diagrams) {
        // Measured at a cell of kUnit the extent is in plain layout units, so slot over extent is
        // the scale that fits. A diagram 1920 wide in a slot of 960 allows a cell of 50.
        const QSizeF e = DiagramExtent(d, look, kUnit);
        cell = std::min({cell, kUnit * slotWidth / e.width(), kUnit * slotHeight / e.height()});
    }
    std::vector<PlacedDiagram> placed;
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        // Slots fill from left to right, then downwards. With four a page, diagram 7 (counted from
        // 0) goes to page 1, slot 3: column 1, row 1.
        const int slot = int(i % std::size_t(perPage));
        const int column = slot % columns, row = slot / columns;
        placed.push_back({int(i / std::size_t(perPage)),
                          QPointF(column * (slotWidth + gap), headingHeight + row * (slotHeight + gap)),
                          cell});
    }
    return placed;
}

// `placed` runs parallel to `diagrams`, entry by entry, and must come from PlaceDiagrams with the
// same page size and heading, as the heading's fonts are worked out again here.
void PaintDiagramPage(QPainter& p, QSizeF page, const std::vector<Diagram>& diagrams,
                      const std::vector<PlacedDiagram>& placed, const DiagramLook& look,
                      const QStringList& heading, int pageIndex) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (pageIndex == 0) {
        double y = 0;
        for (int h = 0; h < heading.size(); ++h) {
            const QFont font = headingFont(page.height(), h == 0);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(0, y + QFontMetricsF(font).ascent()), heading[h]);
            y += QFontMetricsF(font).lineSpacing();
        }
    }
    for (std::size_t i = 0; i < diagrams.size() && i < placed.size(); ++i)
        if (placed[i].page == pageIndex) PaintDiagram(p, diagrams[i], look, placed[i].at, placed[i].cell);
    p.restore();
}

void PaintDiagramPages(QPagedPaintDevice& device, const std::vector<Diagram>& diagrams,
                       const DiagramLook& look, int perPage, const QStringList& heading) {
    // Without diagrams there is no last place to read the page count from, so nothing is painted,
    // not even the heading.
    if (diagrams.empty()) return;
    const QSizeF page(device.width(), device.height());
    const std::vector<PlacedDiagram> placed =
        PlaceDiagrams(page, device.logicalDpiX(), diagrams, look, perPage, heading);
    QPainter p(&device);
    // Page numbers rise along `placed`, so the last entry has the last page. The painter starts on
    // a page already there; newPage is needed only before the later ones.
    for (int i = 0; i <= placed.back().page; ++i) {
        if (i > 0) device.newPage();
        PaintDiagramPage(p, page, diagrams, placed, look, heading, i);
    }
}

// Shows a page as the PDF would have it: the layout is made at kPdfDpi on the PDF's own area and
// only the painter is scaled to `dpi`. Laying it out at `dpi` instead could round the heading's
// font sizes differently.
QImage DiagramPageImage(const std::vector<Diagram>& diagrams, const DiagramLook& look,
                        const PageLayout& layout, const QStringList& heading, int pageIndex,
                        int dpi) {
    const QSizeF area = PdfPageArea(layout.paper);
    const double scale = double(dpi) / kPdfDpi;
    const double margin = kPdfMarginMm / 25.4 * kPdfDpi;
    // The area leaves out the margins, so they are added on both sides to give the whole sheet.
    QImage image(int(std::ceil((area.width() + 2 * margin) * scale)),
                 int(std::ceil((area.height() + 2 * margin) * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<PlacedDiagram> placed =
        PlaceDiagrams(area, kPdfDpi, diagrams, look, layout.perPage, heading);
    QPainter p(&image);
    p.scale(scale, scale);
    // Comes after the scale, so the margin is counted in the PDF's dots, like the area.
    p.translate(margin, margin);
    PaintDiagramPage(p, area, diagrams, placed, look, heading, pageIndex);
    return image;
}

namespace {

// Shared by PdfPageArea and DiagramsPdf, so that the area measured is the area painted.
void setUpPdf(QPdfWriter& pdf, Paper paper) {
    pdf.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                       QPageLayout::Millimeter);
    pdf.setResolution(kPdfDpi);
}

}  // namespace

QSizeF PdfPageArea(Paper paper) {
    QBuffer nowhere;
    // This writer is never painted on; it serves only to ask Qt for the printable size in dots.
    QPdfWriter pdf(&nowhere);
    setUpPdf(pdf, paper);
    return QSizeF(pdf.width(), pdf.height());
}

QByteArray DiagramsPdf(const std::vector<Diagram>& diagrams, const DiagramLook& look,
                       const PageLayout& layout, const QStringList& heading) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        setUpPdf(pdf, layout.paper);
        pdf.setCreator(QStringLiteral("Pebbler"));
        if (!diagrams.empty()) pdf.setTitle(DiagramText(DiagramCaption(diagrams.front())));
        PaintDiagramPages(pdf, diagrams, look, layout.perPage, heading);
    }
    return buffer.data();
}

FileResult WriteDiagramFile(const std::string& path, const QByteArray& bytes) {
    // The length is passed along because PNG and PDF data can hold zero bytes, which would end a
    // plain C string early.
    return WriteFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

FileResult WriteDiagramImage(const std::string& path, const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return WriteDiagramFile(path, buffer.data());
}
