#pragma once

#include <QImage>
#include <QObject>
#include <QWidget>
#include <functional>

class QMouseEvent;
class QWheelEvent;

// The off-screen picture of the board: never shown, it only holds the image all drawing
// goes to.
class OffscreenImage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QImage picture;
};

// A widget that hands its paint and mouse events to the window's handlers.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;
    // A press, or a double click's second press.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseUp;
    std::function<void(Qt::KeyboardModifiers, int, int)> onMouseMove;
    // The mouse left the widget.
    std::function<void()> onMouseLeave;
    // The wheel's vertical turn in eighths of a degree (120 a notch, up positive).
    std::function<void(int)> onWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
