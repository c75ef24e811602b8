/*
 * Draws a small board with a region marked on it and turns mouse gestures into a new region. A
 * press stores its point, a move to a different point makes it a drag, and the release emits
 * regionChosen with the rectangle or, without a drag, the part clicked. The emitted region is not
 * stored here: the mark changes for good only when the owner calls show. Painting and hit testing
 * both use cell(), so the point picked is the one drawn under the pointer.
 */
#include "ui/diagram/RegionPicker.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

RegionPicker::RegionPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("regionPicker"));
    setMinimumSize(120, 120);
    setCursor(Qt::CrossCursor);
}

// Copies both arguments, so the caller's may be temporary. This overload hides QWidget::show() for
// calls made through a RegionPicker.
void RegionPicker::show(const Diagram& board, const DiagramRegion& region) {
    board_ = board;
    region_ = region;
    update();
}

// The shorter side decides, so the board stays square at the top left: 190 by 300 pixels with 19
// lines give 10 per cell.
double RegionPicker::cell() const { return std::min(width(), height()) / double(board_.size); }

// Lines run through the middle of their cells: with cells of 10, point (0, 0) lies at (5, 5).
QPointF RegionPicker::centre(int x, int y) const { return {(x + 0.5) * cell(), (y + 0.5) * cell()}; }

std::optional<QPoint> RegionPicker::pointAt(QPoint position) const {
    const int x = int(position.x() / cell()), y = int(position.y() / cell());
    if (position.x() < 0 || position.y() < 0 || x >= board_.size || y >= board_.size) return std::nullopt;
    return QPoint(x, y);
}

// On 19 lines the thirds are 0 to 6, 7 to 12 and 13 to 18, so a click at (15, 3) gives 2 and 0,
// the top right corner.
DiagramRegion RegionPicker::regionOfClick(int x, int y, int size) {
    // The board in thirds each way: corners, sides and the middle.
    const auto third = [size](int i) { return i * 3 < size ? 0 : i * 3 >= 2 * size ? 2 : 1; };
    // Indexed by column first and then row, so each line here is a vertical strip of the board
    // read from top to bottom.
    static const RegionShape kShapes[3][3] = {
        {RegionShape::TopLeft, RegionShape::Left, RegionShape::BottomLeft},
        {RegionShape::Top, RegionShape::Whole, RegionShape::Bottom},
        {RegionShape::TopRight, RegionShape::Right, RegionShape::BottomRight},
    };
    return RegionOf(kShapes[third(x)][third(y)], size);
}

void RegionPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = cell();
    const int n = board_.size;
    p.fillRect(QRectF(0, 0, n * c, n * c), Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    for (int i = 0; i < n; ++i) {
        p.drawLine(centre(i, 0), centre(i, n - 1));
        p.drawLine(centre(0, i), centre(n - 1, i));
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Stone s = board_.point[x][y].stone;
            if (s == Empty) continue;
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(s == Black ? Qt::black : Qt::white);
            p.drawEllipse(centre(x, y), c * 0.45, c * 0.45);
        }
    DiagramRegion r = region_;
    // While a drag is under way its rectangle replaces the region; min and max let it run in any
    // direction.
    if (pressed_ && dragged_)
        r = {std::min(pressed_->x(), dragged_->x()), std::min(pressed_->y(), dragged_->y()),
             std::max(pressed_->x(), dragged_->x()), std::max(pressed_->y(), dragged_->y())};
    p.setPen(QPen(QColor(0, 90, 200), 2));
    p.setBrush(QColor(0, 90, 200, 40));
    p.drawRect(QRectF(r.left * c, r.top * c, r.columns() * c, r.rows() * c));
}

void RegionPicker::mousePressEvent(QMouseEvent* event) {
    // A press off the board leaves this empty, and the move and release that follow are then
    // ignored.
    pressed_ = pointAt(event->position().toPoint());
    dragged_.reset();
}

void RegionPicker::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    // Leaving the board or returning to the pressed point keeps the last other point, so a drag
    // once begun does not turn back into a click.
    if (const auto at = pointAt(event->position().toPoint()); at && *at != *pressed_) {
        dragged_ = at;
        update();
    }
}

void RegionPicker::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed_) return;
    // Copied and cleared before the signal, so that slots run by it find no drag under way.
    const QPoint a = *pressed_;
    const std::optional<QPoint> b = dragged_;
    pressed_.reset();
    dragged_.reset();
    if (b)
        emit regionChosen({std::min(a.x(), b->x()), std::min(a.y(), b->y()), std::max(a.x(), b->x()),
                           std::max(a.y(), b->y())});
    else
        emit regionChosen(regionOfClick(a.x(), a.y(), board_.size));
    update();
}
