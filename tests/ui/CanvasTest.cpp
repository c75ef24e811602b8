// The canvas translates GDI-style calls into pixels; these pin the translation.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/board/Canvas.h"

namespace {

const QColor kPaper(0xCEEAFF);

QImage paper(int w, int h, qreal ratio = 1.0) {
    QImage img(int(w * ratio), int(h * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(kPaper);
    return img;
}

bool is(const QImage& img, int x, int y, QColor c) { return img.pixelColor(x, y) == c; }

}  // namespace

// Rectangle(l, t, r, b) covers l..r-1 and t..b-1: outline in the pen, inside in the brush.
TEST(Canvas, RectangleExcludesRightAndBottomEdges) {
    QImage img = paper(20, 20);
    Canvas c;
    c.begin(&img);
    c.setPenColor(Qt::black);
    c.setBrushColor(Qt::white);
    c.Rectangle(2, 3, 10, 12);
    c.end();
    EXPECT_TRUE(is(img, 2, 3, Qt::black));
    EXPECT_TRUE(is(img, 9, 11, Qt::black));  // last pixel of the outline
    EXPECT_TRUE(is(img, 9, 5, Qt::black));
    EXPECT_TRUE(is(img, 10, 5, kPaper));  // the right edge itself is left out
    EXPECT_TRUE(is(img, 5, 12, kPaper));  // and the bottom one
    EXPECT_TRUE(is(img, 1, 5, kPaper));
    EXPECT_TRUE(is(img, 3, 4, Qt::white));   // first inside pixel
    EXPECT_TRUE(is(img, 8, 10, Qt::white));  // last inside pixel
}

// LineTo draws up to, not including, its end point, in any direction.
TEST(Canvas, LineToExcludesEndPoint) {
    QImage img = paper(20, 20);
    Canvas c;
    c.begin(&img);
    c.setPenColor(Qt::red);
    c.MoveTo(2, 5);
    c.LineTo(8, 5);  // 2..7
    c.LineTo(8, 1);  // 5..2 going up
    c.end();
    EXPECT_TRUE(is(img, 2, 5, Qt::red));
    EXPECT_TRUE(is(img, 7, 5, Qt::red));
    EXPECT_TRUE(is(img, 8, 5, Qt::red));  // start of the second line
    EXPECT_TRUE(is(img, 8, 2, Qt::red));
    EXPECT_TRUE(is(img, 8, 1, kPaper));
    EXPECT_TRUE(is(img, 1, 5, kPaper));
    EXPECT_TRUE(is(img, 9, 5, kPaper));
}

// An ellipse stays inside its box, right and bottom edges excluded, and fills its middle.
TEST(Canvas, EllipseStaysInsideBox) {
    QImage img = paper(60, 60);
    Canvas c;
    c.begin(&img);
    c.setPenColor(Qt::black);
    c.setBrushColor(Qt::black);
    c.Ellipse(18, 18, 51, 51);
    c.end();
    EXPECT_TRUE(is(img, 34, 30, Qt::black));
    EXPECT_LT(img.pixelColor(18, 34).lightness(), 128);  // reaches the box's left column
    EXPECT_LT(img.pixelColor(50, 34).lightness(), 128);  // and its right one
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(is(img, 17, i, kPaper)) << i;
        EXPECT_TRUE(is(img, 51, i, kPaper)) << i;
        EXPECT_TRUE(is(img, i, 17, kPaper)) << i;
        EXPECT_TRUE(is(img, i, 51, kPaper)) << i;
    }
    EXPECT_TRUE(is(img, 19, 19, kPaper));  // the box's corner lies outside the disc
}

// TextOut puts the text's top-left at (x, y) on a box of the brush colour as large as the
// text's width and height.
TEST(Canvas, TextOutIsOpaqueOnBrushColour) {
    QImage img = paper(100, 40);
    Canvas c;
    c.begin(&img);
    c.setBrushColor(Qt::white);
    c.setFontName(QStringLiteral("Courier New"));
    c.setFontHeight(17);
    c.setFontColor(Qt::black);
    const int w = c.TextWidth(QStringLiteral("12"));
    const int h = c.TextHeight(QStringLiteral("12"));
    c.TextOut(10, 5, QStringLiteral("12"));
    c.end();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_TRUE(is(img, 10, 5, Qt::white));
    EXPECT_TRUE(is(img, 10 + w - 1, 5 + h - 1, Qt::white));
    EXPECT_TRUE(is(img, 10 + w, 5, kPaper));
    EXPECT_TRUE(is(img, 10, 5 + h, kPaper));
    EXPECT_TRUE(is(img, 9, 5, kPaper));
    int dark = 0;
    for (int x = 10; x < 10 + w; ++x)
        for (int y = 5; y < 5 + h; ++y) dark += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10);  // the glyphs themselves are there
}

// Size is in points at 96 dots per inch, Height in pixels.
TEST(Canvas, FontSizeInPointsHeightInPixels) {
    EXPECT_EQ(Canvas::pointsToPixels(10), 13);
    EXPECT_EQ(Canvas::pointsToPixels(26), 35);
    QImage img = paper(10, 10);
    Canvas c;
    c.begin(&img);
    c.setFontSize(26);
    const int bySize = c.TextHeight(QStringLiteral("1"));
    c.setFontHeight(35);
    const int byHeight = c.TextHeight(QStringLiteral("1"));
    c.setFontSize(10);
    const int small = c.TextHeight(QStringLiteral("1"));
    c.end();
    EXPECT_EQ(bySize, byHeight);
    EXPECT_LT(small, bySize);
}

// The optional log records each call as written, with the colours then in force.
TEST(Canvas, LogsCallsWithState) {
    QImage img = paper(60, 60);
    std::vector<CanvasCall> log;
    Canvas c;
    c.setLog(&log);
    c.begin(&img);
    c.setPenColor(Qt::red);
    c.setBrushColor(Qt::black);
    c.Ellipse(18, 18, 51, 51);
    c.MoveTo(17, 17);
    c.LineTo(17, 52);
    c.setFontSize(10);
    c.TextOut(10, 26, QStringLiteral("1"));
    c.end();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].call, "Ellipse(18, 18, 51, 51)");
    EXPECT_EQ(log[0].pen, Qt::red);
    EXPECT_EQ(log[0].brush, Qt::black);
    EXPECT_EQ(log[1].call, "MoveTo(17, 17)");
    EXPECT_EQ(log[2].call, "LineTo(17, 52)");
    EXPECT_EQ(log[3].call, "TextOut(10, 26, \"1\")");
    EXPECT_EQ(log[3].fontSize, 10);
}

// At a pixel ratio of 2 the same calls cover twice the pixels in each direction.
TEST(Canvas, ScalesWithDevicePixelRatio) {
    QImage img = paper(20, 20, 2.0);
    Canvas c;
    c.begin(&img);
    c.setPenColor(Qt::black);
    c.setBrushColor(Qt::white);
    c.Rectangle(2, 2, 10, 10);
    c.end();
    EXPECT_TRUE(is(img, 4, 4, Qt::black));
    EXPECT_TRUE(is(img, 19, 19, Qt::black));
    EXPECT_TRUE(is(img, 20, 10, kPaper));
    EXPECT_TRUE(is(img, 6, 6, Qt::white));
}
