/*
 * Turns the fractions a reader reports into a window-modal dialog, built at the first report that
 * comes after the delay, and passes a cancel back to the reader as false.
 */
#include "ui/files/LoadProgress.h"

#include <QCoreApplication>

LoadProgress::LoadProgress(QWidget* parent, const QString& label)
    : parent_(parent), label_(label) {
    timer_.start();
}

LoadProgress::~LoadProgress() { delete dialog_; }

SgfProgress LoadProgress::callback() {
    // The callback holds `this`, so this object must outlive the read.
    return [this](double done) { return update(done); };
}

bool LoadProgress::update(double done) {
    if (!dialog_) {
        if (timer_.elapsed() < delayMs) return true;
        dialog_ = new QProgressDialog(label_, QCoreApplication::translate("LoadProgress", "Cancel"),
                                      0, 1000, parent_);
        dialog_->setObjectName(QStringLiteral("LoadProgress"));
        dialog_->setWindowTitle(QStringLiteral("Pebbler"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    // A fraction of 0.25 becomes 250 of the 1000 steps.
    dialog_->setValue(static_cast<int>(done * 1000));
    QCoreApplication::processEvents();
    // Handling events can destroy the dialog along with its parent; the guarded pointer is then
    // null, which counts as a cancel.
    return dialog_ && !dialog_->wasCanceled();
}
