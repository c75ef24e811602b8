#include "ui/window/FrameFit.h"

#include <QEvent>
#include <QWidget>

FrameFit::FrameFit(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer) {
    window.installEventFilter(this);
}

void FrameFit::fit() {
    if (fitted_ || !window_.isVisible()) return;
    const QSize frame = window_.frameGeometry().size() - window_.size();
    // A frame may have a title bar and no side borders: either extent counts.
    if (frame.width() <= 0 && frame.height() <= 0) return;
    fitted_ = true;
    window_.removeEventFilter(this);
    window_.resize(outer_ - frame);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event) {
    // The show itself is the window's to handle first (it calls fit()); a move comes after
    // the window has taken it.
    if (watched == &window_ && event->type() == QEvent::Move) fit();
    return false;
}
