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
    // Figures on a stone, and the last move's dot: each stone's contrasting colour.
    QColor numberOnBlack, numberOnWhite;
    // A record's marks, lines and arrows on the empty board, and the count's doubtful
    // points; its labels' text there. Both read at 4.5:1 or better on the board.
    QColor mark, labelText;
    // The players' boxes: ground and text, Black's and White's; a text colour that is not
    // valid is the window's own text colour.
    QColor blackBox, blackBoxText, whiteBox, whiteBoxText;
};

// The theme `id`; an unknown id gives Classic.
const BoardTheme& boardTheme(int id);
// The theme the settings name by its key; Classic for an unknown one.
const BoardTheme& boardThemeByKey(const QString& key);
