#include "ui/board/BoardTheme.h"

#include <QCoreApplication>

namespace {

// Colours are 0x00BBGGRR.
const BoardTheme kThemes[BoardTheme::kCount] = {
    {BoardTheme::Classic, QT_TRANSLATE_NOOP("MainWindow", "&Classic"), "classic",
     /*board*/ 0xFFEACE, /*outline*/ clBlack, /*grid*/ clBlack, /*star*/ clBlack,
     /*label*/ clBlue, /*black*/ clBlack, clBlack, /*white*/ clWhite, clBlack,
     /*shaded*/ false, /*marker*/ clRed, /*numbers*/ clWhite, clBlack},
    // A light kaya colour with dark brown lines; labels in a brown that reads on it.
    {BoardTheme::Wood, QT_TRANSLATE_NOOP("MainWindow", "&Wood"), "wood",
     /*board*/ 0x5CB3DC, /*outline*/ 0x1E3C5A, /*grid*/ 0x1E3050, /*star*/ 0x1E3050,
     /*label*/ 0x1A3A6B, /*black*/ 0x202020, 0x101010, /*white*/ 0xF4F4F4, 0x707070,
     /*shaded*/ true, /*marker*/ 0x0000D0, /*numbers*/ clWhite, clBlack},
    // Dark grey with light lines; the black stones get a light rim so they stand apart.
    {BoardTheme::Dark, QT_TRANSLATE_NOOP("MainWindow", "&Dark"), "dark",
     /*board*/ 0x2E2A28, /*outline*/ 0x8A8A8A, /*grid*/ 0x8A8A8A, /*star*/ 0xB0B0B0,
     /*label*/ 0xFFC88C, /*black*/ 0x101010, 0xA0A0A0, /*white*/ 0xDCDCDC, 0x505050,
     /*shaded*/ false, /*marker*/ 0x4040FF, /*numbers*/ clWhite, clBlack},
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
