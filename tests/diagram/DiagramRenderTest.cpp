// Diagrams of professional games drawn as SVG and PDF, rendered by programs other than
// Qt (rsvg-convert, pdftoppm) and looked at: every point of the region shows the stone
// the diagram lists, of its colour, with its number, and nothing where it lists none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

#include "diagram/WikiDiagram.h"
#include "diagram/render/DiagramRender.h"
#include "files/SgfCollection.h"

namespace {

// A point off the picture reads as 255, plain white paper, so sampling past an edge counts as
// blank and never reads a pixel out of range.
int luminance(const QImage& image, QPointF at) {
    const int x = int(at.x()), y = int(at.y());
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 255;
    return qGray(image.pixel(x, y));
}

// A glyph's ink, its bounding box scaled to a fixed grid, so that numbers drawn by
// different programs at different sizes can be compared.
using Shape = std::vector<bool>;
constexpr int kShapeRows = 16, kShapeColumns = 24;

// Width and height are stretched separately to the 16 by 24 grid, so size and position drop out
// and only the form is left. No ink gives a blank grid of the same length, which likeness can
// still compare.
Shape shapeOf(const std::vector<QPoint>& ink) {
    Shape shape(kShapeRows * kShapeColumns, false);
    if (ink.empty()) return shape;
    int left = ink[0].x(), right = left, top = ink[0].y(), bottom = top;
    for (const QPoint& p : ink) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    for (const QPoint& p : ink) {
        // The + 1 counts both end pixels: with ink 20 pixels high the last row is 19 * 16 / 20 =
        // 15, still inside the grid. It also keeps the divisor at 1 when the ink is a single pixel
        // high.
        const int r = (p.y() - top) * kShapeRows / (bottom - top + 1);
        const int c = (p.x() - left) * kShapeColumns / (right - left + 1);
        shape[std::size_t(r * kShapeColumns + c)] = true;
    }
    return shape;
}

// The share of grid cells that agree, blank cells included. Both shapes must have the same length,
// above zero, as the ones from shapeOf do.
double likeness(const Shape& a, const Shape& b) {
    int same = 0;
    for (std::size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
    return double(same) / double(a.size());
}

// The number as the test draws it itself, large, in the diagram's font.
Shape referenceShape(std::int32_t number) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read below.
        QPainter p(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(120);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    }
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink.emplace_back(x, y);
    return shapeOf(ink);
}

// Unclear is never an expected value in lookAt, so a doubtful point fails the test instead of
// passing as the nearest guess.
enum class Seen { Empty, Black, White, Unclear };

// What the picture shows at a point whose centre is `c`, `cell` pixels from its neighbours:
// inside a stone away from its number (the diagonals), and along a white stone's outline.
Seen stoneAt(const QImage& image, QPointF c, double cell, std::string* why = nullptr) {
    int inside = 0;
    // An offset of 0.26 cell along both axes lies about 0.37 cell from the centre: within the
    // stone's outline, which is looked for from 0.40 on, and off the horizontal and vertical board
    // lines.
    for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
        inside += luminance(image, c + d * 0.26 * cell);
    inside /= 4;
    if (why) {
        *why = "inside " + std::to_string(inside) + " at " + std::to_string(c.x()) + "," + std::to_string(c.y()) + ":";
        for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
            *why += " " + std::to_string(luminance(image, c + d * 0.26 * cell));
    }
    if (inside < 90) return Seen::Black;
    if (inside < 170) return Seen::Unclear;
    // A white stone and an empty point are both bright at the diagonals, so only the ring around
    // them tells them apart.
    int outlined = 0;
    for (int i = 0; i < 8; ++i) {
        // The angles 22.5, 67.5 and so on fall between the board lines, which would look like a
        // dark outline on an empty point if they were sampled at 0 or 90 degrees.
        const double angle = (22.5 + 45 * i) * M_PI / 180;
        int darkest = 255;
        // The darkest pixel over a band of radii finds a thin outline even if it is drawn slightly
        // further in or out. At 0.51 cell the sample is still about 0.56 cell from the next
        // point's centre.
        for (double r = 0.40; r <= 0.51; r += 0.01)
            darkest = std::min(darkest, luminance(image, c + QPointF(std::cos(angle), std::sin(angle)) * r * cell));
        outlined += darkest < 110;
    }
    if (why) *why = "inside " + std::to_string(inside) + ", outline dark at " + std::to_string(outlined) + " of 8";
    // One direction of the eight may disagree either way; 2 to 6 dark ones settle nothing.
    if (outlined >= 7) return Seen::White;
    if (outlined <= 1) return Seen::Empty;
    return Seen::Unclear;
}

// The ink of the number on a stone: what stands out from the stone inside it.
std::vector<QPoint> inkOn(const QImage& image, QPointF c, double cell, Stone stone) {
    std::vector<QPoint> ink;
    // The radius ends short of 0.40 cell, where stoneAt starts looking for the outline, so that a
    // white stone's edge is not taken for ink.
    const double r = 0.38 * cell;
    for (int y = int(c.y() - r); y <= int(c.y() + r); ++y)
        for (int x = int(c.x() - r); x <= int(c.x() + r); ++x) {
            if (std::hypot(x - c.x(), y - c.y()) > r) continue;
            const int l = luminance(image, QPointF(x, y));
            // Numbers are light on black stones and dark on white ones. Greys in between, such as
            // smoothed edges, are dropped.
            if (stone == Black ? l > 150 : l < 110) ink.emplace_back(x, y);
        }
    return ink;
}

// Counts what was really compared, so that the test can tell at its end that the checks did not
// pass for lack of anything to look at.
struct Checked {
    int stones = 0, numbers = 0;
};

// Every point of the diagram's region in `image`, the point (x, y) centred at `centre(x, y)`.
template <typename Centre>
Checked lookAt(const QImage& image, const Diagram& d, double cell, Centre centre,
               const std::string& what) {
    SCOPED_TRACE(what);
    // Each number is drawn once before the comparison, since every numbered stone is held against
    // all of them. A number of 0 means that the point has none.
    std::map<std::int32_t, Shape> references;
    for (int x = d.region.left; x <= d.region.right; ++x)
        for (int y = d.region.top; y <= d.region.bottom; ++y)
            if (d.point[x][y].number) references[d.point[x][y].number] = referenceShape(d.point[x][y].number);
    Checked checked;
    for (int x = d.region.left; x <= d.region.right; ++x)
        for (int y = d.region.top; y <= d.region.bottom; ++y) {
            const DiagramPoint& p = d.point[x][y];
            const QPointF c = centre(x, y);
            const Seen expected = p.stone == Black ? Seen::Black : p.stone == White ? Seen::White : Seen::Empty;
            std::string why;
            const Seen seen = stoneAt(image, c, cell, &why);
            EXPECT_EQ(int(seen), int(expected)) << DiagramPointName(x, y, d.size) << ": " << why;
            // The ink thresholds depend on the stone's colour, so a number is looked for only
            // where the expected stone was seen.
            if (p.stone == Empty || seen != expected) continue;
            ++checked.stones;
            const std::vector<QPoint> ink = inkOn(image, c, cell, p.stone);
            if (!p.number) {
                // A plain stone carries no number (nor a mark or label here: they are off).
                EXPECT_LT(ink.size(), 3u) << DiagramPointName(x, y, d.size);
                continue;
            }
            // Ten pixels or fewer are too little to compare; shapeOf would stretch even a speck
            // over the grid.
            if (ink.size() <= 10u) {
                ADD_FAILURE() << "no number on " << DiagramPointName(x, y, d.size);
                continue;
            }
            // The number looks more like itself than like any other of the diagram's.
            const Shape shape = shapeOf(ink);
            const double own = likeness(shape, references[p.number]);
            std::int32_t closest = p.number;
            double best = own;
            // The search starts from the stone's own number and needs a strictly better likeness
            // to leave it, so a tie goes to the expected number.
            for (const auto& [n, reference] : references)
                if (n != p.number && likeness(shape, reference) > best)
                    closest = n, best = likeness(shape, reference);
            EXPECT_EQ(closest, p.number) << DiagramPointName(x, y, d.size) << " likeness " << own
                                         << " against " << best;
            // Being the closest is not enough, as a blot could be closest to the right number too.
            // Above 0.65 means at least 250 of the 384 cells agree.
            EXPECT_GT(own, 0.65) << DiagramPointName(x, y, d.size);
            ++checked.numbers;
        }
    return checked;
}

// Gives an empty string on success, otherwise the program's name and its error output, so the
// caller's comparison with QString() prints the reason. A program that cannot start or takes over
// 60 seconds counts as failed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

struct Record {
    GO record{19, 0};
    SgfReadInfo info;
    SgfGame game;
};

// Uses EXPECT because gtest's ASSERT macros cannot leave a function that returns a value. A failed
// read still returns a record, which the caller checks for length.
Record readRecord(const std::string& path) {
    Record r;
    SgfCollection collection;
    EXPECT_TRUE(ReadSgfCollection(path, collection).ok) << path;
    EXPECT_TRUE(PlayCollectionGame(collection, 0, r.record, r.info, r.game).ok) << path;
    return r;
}

// The corner where most of moves 1-30 were played.
DiagramRegion busiestCorner(const Record& r) {
    DiagramRegion best;
    // Starting below zero lets the first corner win even with no numbered point in it. Later
    // corners must have strictly more, so a tie keeps the earlier one.
    int most = -1;
    for (const RegionShape corner : {RegionShape::TopLeft, RegionShape::TopRight,
                                     RegionShape::BottomLeft, RegionShape::BottomRight}) {
        const DiagramRegion region = RegionOf(corner, r.record.size);
        DiagramRequest request;
        request.from = 1;
        request.to = 30;
        request.region = region;
        Diagram d;
        EXPECT_TRUE(MakeDiagram(r.record, &r.game, r.info, request, d).ok);
        // Counts numbered points, not moves: a move listed under the board because its point was
        // taken adds nothing here.
        int inside = 0;
        for (int x = region.left; x <= region.right; ++x)
            for (int y = region.top; y <= region.bottom; ++y) inside += d.point[x][y].number != 0;
        if (inside > most) most = inside, best = region;
    }
    return best;
}

// Three professional games: moves 1-50, 51-100 and a corner of 1-30, each as SVG (rendered
// by rsvg-convert), all three on the pages of a PDF (rendered by pdftoppm), and as text.
TEST(DiagramRender, ProfessionalGamesAsSvgPdfAndText) {
    const QStringList records = {QStringLiteral("/usr/share/goban/Hon-45-1.sgf"),
                                 QStringLiteral("/usr/share/goban/M-64-1.mgt"),
                                 QStringLiteral("/usr/share/goban/T-21-1.mgt")};
    for (const QString& path : records)
        if (!QFile::exists(path)) GTEST_SKIP() << "goban-original-games is not installed";
    // Missing game records skip the test, but a missing renderer fails it.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        << "rsvg-convert (librsvg2-bin) is needed";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        << "pdftoppm (poppler-utils) is needed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Checked total;
    for (const QString& path : records) {
        const Record r = readRecord(path.toStdString());
        // The second range runs to move 100, so a shorter game could not supply it.
        ASSERT_GE(r.record.lastStep, 100) << path.toStdString();
        const DiagramLook look{true};
        std::vector<Diagram> diagrams;
        for (const auto& [from, to, corner] :
             {std::tuple{1, 50, false}, {51, 100, false}, {1, 30, true}}) {
            DiagramRequest request;
            request.from = from;
            request.to = to;
            // Marks would leave ink on plain stones, where lookAt accepts fewer than 3 pixels.
            request.marks = false;
            if (corner) request.region = busiestCorner(r);
            Diagram d;
            ASSERT_TRUE(MakeDiagram(r.record, &r.game, r.info, request, d).ok);
            diagrams.push_back(d);
            const std::string what = QFileInfo(path).fileName().toStdString() + " " +
                                     std::to_string(from) + "-" + std::to_string(to);

            const QString svg = dir.filePath(QStringLiteral("d.svg")), png = dir.filePath(QStringLiteral("d.png"));
            ASSERT_TRUE(WriteDiagramFile(svg.toStdString(), DiagramSvg(d, look)).ok);
            // The picture is enlarged three times, so the cell size and the centres given to
            // lookAt are multiplied by the same factor.
            constexpr double kZoom = 3;
            ASSERT_EQ(run(QStringLiteral("rsvg-convert"),
                          {QStringLiteral("-z"), QString::number(kZoom), svg, QStringLiteral("-o"), png}),
                      QString());
            const QImage rendered(png);
            ASSERT_FALSE(rendered.isNull());
            const Checked c = lookAt(rendered, d, kSvgCell * kZoom, [&](int x, int y) {
                return DiagramPointCentre(d, look, kSvgCell, x, y) * kZoom;
            }, what + " as SVG");
            total.stones += c.stones, total.numbers += c.numbers;

            std::string text;
            ASSERT_TRUE(WikiDiagrams(r.record, &r.game, r.info, request, true,
                                     [](const char* s) { return std::string(s); }, text).ok);
            // The heading names the colour that plays first, then c for coordinates and the board
            // size.
            EXPECT_NE(text.find("$$Bc19"), std::string::npos) << text;
        }

        const QString pdf = dir.filePath(QStringLiteral("d.pdf"));
        const PageLayout layout{Paper::A4, 2};
        const QStringList heading = DiagramHeading(r.info);
        ASSERT_TRUE(WriteDiagramFile(pdf.toStdString(), DiagramsPdf(diagrams, look, layout, heading)).ok);
        constexpr int kDpi = 300;
        ASSERT_EQ(run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi),
                                                   QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))}),
                  QString());
        // Must get the same paper, diagrams, look, count per page and heading as DiagramsPdf
        // above, or the centres worked out from it would miss the drawn stones.
        const std::vector<PlacedDiagram> placed =
            PlaceDiagrams(PdfPageArea(Paper::A4), kPdfDpi, diagrams, look, layout.perPage, heading);
        ASSERT_EQ(placed.size(), diagrams.size());
        // Turns layout units, kPdfDpi to the inch, into pixels of the rendered page. The margin is
        // first brought from millimetres to layout units through 25.4 mm to the inch.
        const double scale = double(kDpi) / kPdfDpi;
        const double margin = kPdfMarginMm / 25.4 * kPdfDpi;
        for (std::size_t i = 0; i < diagrams.size(); ++i) {
            // placed counts pages from 0 and pdftoppm from 1. The plain number fits its file names
            // only below ten pages, as it pads with zeros beyond that.
            const QImage page(dir.filePath(QStringLiteral("page-%1.png").arg(placed[i].page + 1)));
            ASSERT_FALSE(page.isNull()) << "page " << placed[i].page + 1;
            const Diagram& d = diagrams[i];
            const Checked c = lookAt(page, d, placed[i].cell * scale, [&](int x, int y) {
                // The placement is relative to the printable area, so the margin is added before
                // scaling to the page picture.
                return (QPointF(margin, margin) + placed[i].at +
                        DiagramPointCentre(d, look, placed[i].cell, x, y)) * scale;
            }, QFileInfo(path).fileName().toStdString() + " diagram " + std::to_string(i + 1) + " as PDF");
            total.stones += c.stones, total.numbers += c.numbers;
        }
    }
    std::printf("%d stones and %d numbers seen as the diagrams list them\n", total.stones, total.numbers);
    // Two formats, three games and over 100 numbers a game on average: moves 1-100 give at most
    // 100, and the corner diagram makes up for moves without a number of their own.
    EXPECT_GT(total.numbers, 2 * 3 * 100);
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is made, which picks its platform then. Offscreen
    // lets fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
