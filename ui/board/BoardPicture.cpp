/*
 * Renders a game's board into an image without a window, and writes such an image out as PNG with
 * any failure reported in the FileResult.
 */
#include "ui/board/BoardPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <string_view>

#include "ui/board/BoardView.h"
#include "ui/board/Canvas.h"
#include "files/SafeWrite.h"
#include "files/Text.h"

namespace {

// Twice the screen's 96 dots per inch.
constexpr int kPictureDotsPerMeter = 7559;

}  // namespace

QImage boardPictureImage(QSize size) {
    QImage picture(size * 2, QImage::Format_RGB32);
    // The ratio lets a painter work in shown pixels: a board of 400 is drawn at 0 .. 399 and fills
    // 800 by 800.
    picture.setDevicePixelRatio(2.0);
    picture.setDotsPerMeterX(kPictureDotsPerMeter);
    picture.setDotsPerMeterY(kPictureDotsPerMeter);
    return picture;
}

QImage boardPictureOf(const GO& game, int panelWidth, bool numbers, const SgfMarkup* markup) {
    const BoardGeometry geometry = BoardGeometryFor(panelWidth, game.size);
    const int side = geometry.side;
    QImage picture = boardPictureImage(QSize(side, side));
    // An image of no size, or one too large to allocate, is null; writePicture turns that into a
    // failure.
    if (picture.isNull()) return picture;
    Canvas canvas;
    canvas.begin(&picture);
    BoardPainter(game, canvas, side, side, geometry).drawBoard(numbers, markup);
    canvas.end();
    return picture;
}

FileResult writePicture(const QImage& picture, const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG is made in memory first, so a picture that cannot be encoded fails before the file
    // at path is touched.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "%1: the board picture could not be made"),
                 {Text::literal(path)}));
    return WriteFileSafely(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
