/*
 * Builds the window's fonts at pixel heights, so that text fits controls laid out in pixels.
 */
#include "ui/window/Fonts.h"

#include <QApplication>

#include "ui/board/FontFamily.h"

QFont sansFont(int pixels, bool bold) {
    QFont f = QApplication::font();
    // The application's own family comes second, for characters the first one lacks.
    f.setFamilies({installedFamily(QStringLiteral("Arial")), f.family()});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont courierFont(int pixels, bool bold) {
    QFont f(installedFamily(QStringLiteral("Courier New")));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
