#pragma once

#include <QImage>
#include <string>

#include "files/FileResult.h"
#include "game/Game.h"
#include "files/SgfMarkup.h"

// The board of `game` as it stands, drawn as the window draws it on a board panel
// `panelWidth` pixels wide (narrowed to whole cells), at twice that size, with the marks
// of the shown step when there are any.
QImage boardPictureOf(const GO& game, int panelWidth, bool numbers,
                      const SgfMarkup* markup = nullptr);

// An image for a picture of a board `size` pixels big as shown: twice that, at ratio 2 and
// twice the screen's 96 dots per inch, so that it prints at the size it has on screen.
QImage boardPictureImage(QSize size);
// `picture` as PNG at `path`, written safely.
FileResult writePicture(const QImage& picture, const std::string& path);
