#pragma once

#include <QImage>
#include <string>

#include "FileResult.h"
#include "Game.h"

// The board of `game` as it stands, drawn as the window draws it on a board panel
// `panelWidth` pixels wide (narrowed to whole cells), at twice that size.
QImage boardPictureOf(const GO& game, int panelWidth, bool numbers);

// `picture` as PNG at `path`, written safely.
FileResult writePicture(const QImage& picture, const std::string& path);
