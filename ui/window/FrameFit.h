#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Makes a window's first outer bounds the given size once a window manager has framed it:
// where a frame is added, the client shrinks by it. An X11 window manager frames the window
// only after it is shown, and the move that reparenting causes is when the frame becomes
// known, so the window's shows and moves are watched until then.
class FrameFit : public QObject {
public:
    FrameFit(QWidget& window, QSize outer);

    // Fits the window if its frame is known by now; nothing once it has been fitted.
    void fit();
    bool fitted() const { return fitted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QSize outer_;
    bool fitted_ = false;
};
