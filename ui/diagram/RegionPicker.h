#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "diagram/Diagram.h"

// A small picture of the whole board on which a diagram's region is chosen: a click in a
// corner's or a side's part picks that corner or side (the middle the whole board), a
// drag from one point to another picks the rectangle between them.
class RegionPicker : public QWidget {
    Q_OBJECT
public:
    explicit RegionPicker(QWidget* parent = nullptr);

    // The board shown, with its stones as `board` has them (its region is ignored), and the
    // region marked on it.
    void show(const Diagram& board, const DiagramRegion& region);
    // The point under a position of the widget, or none off the board.
    std::optional<QPoint> pointAt(QPoint position) const;
    // The region a click at (x, y) of a board of `size` lines picks: a corner, a side, or
    // the whole board.
    static DiagramRegion regionOfClick(int x, int y, int size);

    QSize sizeHint() const override { return {180, 180}; }

signals:
    void regionChosen(DiagramRegion region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double cell() const;
    QPointF centre(int x, int y) const;

    Diagram board_;
    DiagramRegion region_;
    std::optional<QPoint> pressed_, dragged_;
};
