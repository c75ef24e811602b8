#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include "files/Sgf.h"

// A progress dialog for a file that takes long to read: shown once the read has taken
// `delayMs`, kept up to date while the read goes on, and its Cancel button stops it.
class LoadProgress {
public:
    LoadProgress(QWidget* parent, const QString& label);
    ~LoadProgress();
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    // For the reader: false once the user cancelled.
    SgfProgress callback();

    // Half a second: shorter loads show nothing.
    static inline int delayMs = 500;

private:
    bool update(double done);

    QWidget* parent_;
    QString label_;
    QElapsedTimer timer_;
    QPointer<QProgressDialog> dialog_;
};
