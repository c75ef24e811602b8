#pragma once

#include "ui/board/Canvas.h"

// The colours a board is drawn in. Classic is the board as it has always been drawn; the
// others keep every element and only change its colours (and Wood shades its stones).
struct BoardTheme {
    enum Id { Classic = 0, Wood = 1, Dark = 2 };
    static constexpr int kCount = 3;

    Id id;
    const char* name;  // the View > Board item, for QT_TRANSLATE_NOOP("MainWindow", ...)
    const char* key;   // as the settings keep it
    QColor board, outline, grid, star, label;
    QColor blackStone, blackPen, whiteStone, whitePen;
    bool shadedStones;  // stones drawn with light and shadow (one sprite per size)
    QColor marker;      // the last move's square
    QColor numberOnBlack, numberOnWhite;
};

// The theme `id`; an unknown id gives Classic.
const BoardTheme& boardTheme(int id);
// The theme the settings name by its key; Classic for an unknown one.
const BoardTheme& boardThemeByKey(const QString& key);
