#include "ui/board/BoardTheme.h"

#include <QCoreApplication>

namespace {

// Colours are 0x00BBGGRR.
const BoardTheme kThemes[BoardTheme::kCount] = {
    // The players' boxes keep the form's green, Black's name in the window's text colour.
    {BoardTheme::Classic, QT_TRANSLATE_NOOP("MainWindow", "&Classic"), "classic",
     /*board*/ QColor(0xCEEAFF), /*outline*/ Qt::black, /*grid*/ Qt::black, /*star*/ Qt::black,
     /*label*/ Qt::blue, /*black*/ Qt::black, Qt::black, /*white*/ Qt::white, Qt::black,
     /*shaded*/ false, /*numbers*/ Qt::white, Qt::black,
     /*mark*/ Qt::blue, /*label text*/ Qt::black,
     /*boxes*/ Qt::green, QColor(), Qt::green, Qt::white},
    // A light kaya colour with dark brown lines; labels in a brown that reads on it.
    {BoardTheme::Wood, QT_TRANSLATE_NOOP("MainWindow", "&Wood"), "wood",
     /*board*/ QColor(0xDCB35C), /*outline*/ QColor(0x5A3C1E), /*grid*/ QColor(0x50301E), /*star*/ QColor(0x50301E),
     /*label*/ QColor(0x6B3A1A), /*black*/ QColor(0x202020), QColor(0x101010), /*white*/ QColor(0xF4F4F4), QColor(0x707070),
     /*shaded*/ true, /*numbers*/ Qt::white, Qt::black,
     /*mark*/ QColor(0x0000C0), /*label text*/ Qt::black,
     /*boxes*/ QColor(0x3A2A1A), QColor(0xF4F4F4), QColor(0xF4E6C8), QColor(0x202020)},
    // Dark grey with light lines; the black stones get a light rim so they stand apart.
    {BoardTheme::Dark, QT_TRANSLATE_NOOP("MainWindow", "&Dark"), "dark",
     /*board*/ QColor(0x282A2E), /*outline*/ QColor(0x8A8A8A), /*grid*/ QColor(0x8A8A8A), /*star*/ QColor(0xB0B0B0),
     /*label*/ QColor(0x8CC8FF), /*black*/ QColor(0x101010), QColor(0xA0A0A0), /*white*/ QColor(0xDCDCDC), QColor(0x505050),
     /*shaded*/ false, /*numbers*/ Qt::white, Qt::black,
     /*mark*/ QColor(0xFFD54F), /*label text*/ Qt::white,
     /*boxes*/ QColor(0x101010), QColor(0xDCDCDC), QColor(0xDCDCDC), QColor(0x101010)},
};

}  // namespace

const BoardTheme& boardTheme(int id) {
    return id >= 0 && id < BoardTheme::kCount ? kThemes[id] : kThemes[0];
}

const BoardTheme& boardThemeByKey(const QString& key) {
    for (const BoardTheme& t : kThemes)
        if (key == QLatin1String(t.key)) return t;
    return kThemes[0];
}
