#include "BoardView.h"

#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString kCoordinateFont = QStringLiteral("Courier New");

}  // namespace

int StrToInt(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a valid integer value");
    return n;
}

QString ColumnLetter(int x) { return QString(QChar(char16_t(u'A' + (x < 8 ? x : x + 1)))); }

bool MapPoint(int panelWidth, int lines, int X, int Y, int& x, int& y) {
    const int d = cellSizeFor(panelWidth, lines);
    if (d <= 0 || X < 0 || Y < 0) return false;
    const int h = d / 2;
    x = (X - h) / d;
    y = (Y - h) / d;
    return x >= 0 && x < lines && y >= 0 && y < lines;
}

BoardPainter::BoardPainter(const GO& game, Canvas& canvas, int panelWidth, int panelHeight,
                           int cellSize, int starRadius)
    : game_(game),
      canvas_(canvas),
      width_(panelWidth),
      height_(panelHeight),
      c_(cellSize),
      r_(starRadius) {}

void BoardPainter::DrawGrid() {
    const int n = game_.size;
    const int c = c_;
    canvas_.setPenColor(clBlack);
    canvas_.setBrushColor(kBoardColor);
    canvas_.Rectangle(0, 0, width_, height_);
    canvas_.setPenWidth(1);
    for (int i = 1; i <= n; ++i) {
        canvas_.setFontName(kCoordinateFont);
        canvas_.setFontColor(clBlue);
        canvas_.setFontSize(29 - n);
        const QString number = IntToStr(rowsFromBottom_ ? n + 1 - i : i);
        const int rowY = int((i - 0.25) * c);
        canvas_.TextOut(int(c * 0.3), rowY, number);
        canvas_.TextOut(int((n + 0.25) * c), rowY, number);
        const QString letter = ColumnLetter(i - 1);
        canvas_.TextOut(i * c, int(c * 0.25), letter);
        canvas_.TextOut(i * c, int((n + 0.2) * c), letter);
        canvas_.MoveTo(i * c, c);
        canvas_.LineTo(i * c, n * c);
        canvas_.MoveTo(c, i * c);
        canvas_.LineTo(n * c, i * c);
    }
    if (n == 19) {
        static constexpr int kStarLines[] = {4, 10, 16};
        for (int b : kStarLines)
            for (int a : kStarLines) DrawStarPoint(a, b);
    }
}

void BoardPainter::DrawStarPoint(int a, int b) {
    canvas_.setPenColor(clBlack);
    canvas_.setBrushColor(clBlack);
    canvas_.Ellipse(a * c_ - r_, b * c_ - r_, a * c_ + r_, b * c_ + r_);
}

void BoardPainter::DrawStone(int x, int y) {
    const Stone s = game_.board[x][y];
    if (s == Empty) return;
    const int d = width_ / (game_.size + 1);
    canvas_.setPenColor(clBlack);
    canvas_.setBrushColor(s == Black ? clBlack : clWhite);
    canvas_.Ellipse(int((x + 0.5) * d + 1), int((y + 0.5) * d + 1), int((x + 1.5) * d - 1),
                    int((y + 1.5) * d - 1));
    if (x == game_.lastX && y == game_.lastY) {
        canvas_.setPenColor(clRed);
        canvas_.setBrushColor(clRed);
        const int x0 = int((x + 0.5) * d), x1 = int((x + 1.5) * d);
        const int y0 = int((y + 0.5) * d), y1 = int((y + 1.5) * d);
        canvas_.MoveTo(x0, y0);
        canvas_.LineTo(x0, y1);
        canvas_.LineTo(x1, y1);
        canvas_.LineTo(x1, y0);
        canvas_.LineTo(x0, y0);
    }
}

void BoardPainter::DrawNumbers() {
    const int n = game_.size;
    const int c = c_;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Action* placed = NewestPlacement(game_.history[x][y]);
            if (!placed) continue;
            const bool black = game_.board[x][y] == Black;
            canvas_.setBrushColor(black ? clBlack : clWhite);
            canvas_.setFontName(kCoordinateFont);
            canvas_.setFontColor(black ? clWhite : clBlack);
            canvas_.setFontHeight(int(c * 0.5));
            const QString s = IntToStr(placed->step);
            const int h = canvas_.TextHeight(s);
            const int w = canvas_.TextWidth(s);
            canvas_.TextOut(int((x + 1) * c - w * 0.5), int((y + 1) * c - h * 0.5), s);
        }
}

void BoardPainter::DrawMarkup(const SgfMarkup& markup) {
    const int n = game_.size;
    const int c = c_;
    constexpr TColor kDimmedBlack = 0x707070, kDimmedWhite = 0xC8C8C8;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Stone s = game_.board[x][y];
            if (markup.dimmed[x][y] && s != Empty) {
                const int d = width_ / (n + 1);
                canvas_.setPenColor(clBlack);
                canvas_.setBrushColor(s == Black ? kDimmedBlack : kDimmedWhite);
                canvas_.Ellipse(int((x + 0.5) * d + 1), int((y + 0.5) * d + 1),
                                int((x + 1.5) * d - 1), int((y + 1.5) * d - 1));
            }
            const SgfMarkup::Shape shape = markup.shape[x][y];
            if (shape == SgfMarkup::None) continue;
            // Marks stand out against what is under them.
            const TColor ink = s == Black ? clWhite : s == White ? clBlack : clBlue;
            const TColor under = s == Black ? clBlack : s == White ? clWhite : kBoardColor;
            const int cx = (x + 1) * c, cy = (y + 1) * c, r = std::max(2, c / 4);
            canvas_.setPenColor(ink);
            canvas_.setPenWidth(2);
            switch (shape) {
                case SgfMarkup::Triangle:
                    canvas_.MoveTo(cx, cy - r);
                    canvas_.LineTo(cx + r, cy + r * 3 / 4);
                    canvas_.LineTo(cx - r, cy + r * 3 / 4);
                    canvas_.LineTo(cx, cy - r);
                    break;
                case SgfMarkup::Square:
                    canvas_.MoveTo(cx - r, cy - r);
                    canvas_.LineTo(cx + r, cy - r);
                    canvas_.LineTo(cx + r, cy + r);
                    canvas_.LineTo(cx - r, cy + r);
                    canvas_.LineTo(cx - r, cy - r);
                    break;
                case SgfMarkup::Circle:
                    canvas_.setBrushColor(under);
                    canvas_.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
                    break;
                case SgfMarkup::Cross:
                    canvas_.MoveTo(cx - r, cy - r);
                    canvas_.LineTo(cx + r + 1, cy + r + 1);
                    canvas_.MoveTo(cx + r, cy - r);
                    canvas_.LineTo(cx - r - 1, cy + r + 1);
                    break;
                case SgfMarkup::Selected:
                    canvas_.setBrushColor(ink);
                    canvas_.Rectangle(cx - r / 2, cy - r / 2, cx + r / 2 + 1, cy + r / 2 + 1);
                    break;
                case SgfMarkup::None:
                    break;
            }
            canvas_.setPenWidth(1);
        }
    // Lines and arrows from point to point, an arrow's head two strokes at its end.
    canvas_.setPenColor(clBlue);
    canvas_.setPenWidth(2);
    for (const auto* segments : {&markup.lines, &markup.arrows})
        for (const SgfMarkup::Segment& s : *segments) {
            if (std::max({s.x0, s.y0, s.x1, s.y1}) >= n) continue;
            const double x0 = (s.x0 + 1) * c, y0 = (s.y0 + 1) * c, x1 = (s.x1 + 1) * c,
                         y1 = (s.y1 + 1) * c;
            canvas_.MoveTo(int(x0), int(y0));
            canvas_.LineTo(int(x1), int(y1));
            if (segments != &markup.arrows) continue;
            const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
            const double ux = dx / length, uy = dy / length, head = c * 0.35;
            for (const double side : {1.0, -1.0}) {
                canvas_.MoveTo(int(x1), int(y1));
                canvas_.LineTo(int(x1 - head * (ux - side * uy * 0.6)),
                               int(y1 - head * (uy + side * ux * 0.6)));
            }
        }
    canvas_.setPenWidth(1);
    for (const SgfMarkup::Label& label : markup.labels) {
        if (label.x >= n || label.y >= n) continue;
        const Stone s = game_.board[label.x][label.y];
        canvas_.setBrushColor(s == Black ? clBlack : s == White ? clWhite : kBoardColor);
        canvas_.setFontName(kCoordinateFont);
        canvas_.setFontColor(s == Black ? clWhite : clBlack);
        canvas_.setFontHeight(int(c * 0.5));
        const QString text = QString::fromStdString(label.text);
        const int h = canvas_.TextHeight(text);
        const int w = canvas_.TextWidth(text);
        canvas_.TextOut(int((label.x + 1) * c - w * 0.5), int((label.y + 1) * c - h * 0.5), text);
    }
}

void BoardPainter::DrawHint(int x, int y) {
    const int d = width_ / (game_.size + 1);
    canvas_.setPenColor(kHintColor);
    canvas_.setBrushColor(kHintColor);
    canvas_.Ellipse(int((x + 0.75) * d), int((y + 0.75) * d), int((x + 1.25) * d) + 1,
                    int((y + 1.25) * d) + 1);
}

void BoardPainter::drawBoard(bool numbers, const SgfMarkup* markup) {
    DrawGrid();
    for (int x = 0; x < game_.size; ++x)
        for (int y = 0; y < game_.size; ++y) DrawStone(x, y);
    if (numbers) DrawNumbers();
    if (markup && !markup->empty) DrawMarkup(*markup);
}
