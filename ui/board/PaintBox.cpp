/*
 * Passes each paint, mouse, leave and wheel event on to the matching std::function, with mouse
 * positions rounded to whole pixels; without a handler nothing is called, except that the wheel
 * goes to QWidget.
 */
#include "ui/board/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // The whole box is painted from the picture every time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (onPaint) onPaint(p);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (onMouseDown) onMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (onMouseMove) onMouseMove(event->modifiers(), pos.x(), pos.y());
}

void PaintBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onMouseLeave) onMouseLeave();
}

void PaintBox::wheelEvent(QWheelEvent* event) {
    if (!onWheel) {
        // The base class ignores the event, so a parent widget can still scroll with it.
        QWidget::wheelEvent(event);
        return;
    }
    onWheel(event->angleDelta().y());
    event->accept();
}
