#include "Fonts.h"

#include <QApplication>

QFont sansFont(int pixels, bool bold) {
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), f.family()});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont courierFont(int pixels, bool bold) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
