/*
 * Draws GDI-style calls through one QPainter, which begin() opens on the target image and end()
 * closes. The setters only store state, and the drawing calls read it when they run. Rectangles
 * and straight lines are filled directly as whole pixels, while ellipses and texts are rendered
 * once into cached sprites and then copied. font() resolves the current font for everything that
 * draws or measures text.
 */
#include "ui/board/Canvas.h"

#include <QHashFunctions>
#include <QRadialGradient>
#include <cmath>
#include <utility>

#include "ui/board/FontFamily.h"

namespace {

// A picture cache that outgrows this is dropped and refilled: resizing the window again
// and again must not keep every old size's sprites.
constexpr std::size_t kMaxSprites = 4096;

std::string quoted(const QString& s) {
    std::string r(1, '"');
    r += s.toStdString();
    r += '"';
    return r;
}

std::string box(const char* op, int l, int t, int r, int b) {
    return std::string(op) + "(" + std::to_string(l) + ", " + std::to_string(t) + ", " +
           std::to_string(r) + ", " + std::to_string(b) + ")";
}

std::string at(const char* op, int x, int y) {
    return std::string(op) + "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

// Only speed depends on this hash, because the defaulted == compares every field and keeps
// colliding keys apart.
std::size_t Canvas::SpriteKeyHash::operator()(const SpriteKey& k) const {
    std::size_t h = qHash(k.text);
    h = h * 31 + std::size_t(k.a);
    h = h * 31 + std::size_t(k.b);
    h = h * 31 + k.fg.rgba();
    h = h * 31 + k.bg.rgba();
    return h;
}

// The painting colours copy pen_, brush_ and fontColor_, so the header must go on declaring those
// three first.
Canvas::Canvas() : penQ_(pen_), brushQ_(brush_), fontQ_(fontColor_) {}

// 10 points give 13.33 and so 13 pixels; 12 points give exactly 16.
int Canvas::pointsToPixels(int points) {
    // As the GDI does it at 96 dots per inch: MulDiv(points, 96, 72), rounded.
    return int(std::lround(points * 96.0 / 72.0));
}

void Canvas::begin(QImage* target) {
    ratio_ = target->devicePixelRatio();
    // Sprites hold device pixels, so a new ratio makes every one the wrong size. Text widths are
    // in logical pixels and stay.
    if (ratio_ != spritesRatio_) {
        sprites_.clear();
        spritesRatio_ = ratio_;
    }
    painter_.begin(target);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    pos_ = QPoint(0, 0);
}

void Canvas::end() {
    if (painter_.isActive()) painter_.end();
}

// Needs log_ set, which each caller tests first. Callers record before any early return, so the
// log shows empty boxes and texts too.
void Canvas::record(std::string call) {
    CanvasCall c;
    c.call = std::move(call);
    c.pen = pen_;
    c.brush = brush_;
    c.fontColor = fontColor_;
    c.fontName = fontName_.toStdString();
    c.fontSize = fontHeight_ == 0 ? fontSize_ : 0;
    c.fontHeight = fontHeight_;
    log_->push_back(std::move(c));
}

void Canvas::setPenColor(QColor c) {
    if (c == pen_) return;
    // pen_ goes into the log and the sprite keys while penQ_ paints, so both must change together.
    pen_ = c;
    penQ_ = c;
}

void Canvas::setBrushColor(QColor c) {
    if (c == brush_) return;
    brush_ = c;
    brushQ_ = c;
}

void Canvas::setFontColor(QColor c) {
    if (c == fontColor_) return;
    fontColor_ = c;
    fontQ_ = c;
}

void Canvas::setFontName(const QString& name) {
    if (name == fontName_) return;
    fontName_ = name;
    currentFont_ = nullptr;
}

void Canvas::setFontSize(int points) {
    // The same size must still pass when it replaces a height: setFontHeight(20), then
    // setFontSize(10), goes back to 13 pixels.
    if (fontHeight_ == 0 && fontSize_ == points) return;
    fontSize_ = points;
    fontHeight_ = 0;
    currentFont_ = nullptr;
}

void Canvas::setFontHeight(int pixels) {
    if (fontHeight_ == pixels) return;
    fontHeight_ = pixels;
    currentFont_ = nullptr;
}

// Setters clear currentFont_, and the next text call looks the font up again here. Entries are
// never removed and an unordered_map keeps its elements in place as it grows, so pointers to them
// and their ids stay good.
const Canvas::FontEntry& Canvas::font() {
    if (currentFont_) return *currentFont_;
    const int px = fontHeight_ != 0 ? fontHeight_ : pointsToPixels(fontSize_);
    const std::string key = fontName_.toStdString() + "/" + std::to_string(px);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont f(installedFamily(fontName_));
        f.setPixelSize(px > 0 ? px : 1);
        f.setStyleHint(QFont::TypeWriter);
        it = fonts_.emplace(key, FontEntry{f, QFontMetrics(f), int(fonts_.size())}).first;
    }
    currentFont_ = &it->second;
    return *currentFont_;
}

void Canvas::fillPixels(int x, int y, int w, int h, const QColor& c) {
    if (w > 0 && h > 0) painter_.fillRect(QRect(x, y, w, h), c);
}

void Canvas::Rectangle(int l, int t, int r, int b) {
    if (log_) record(box("Rectangle", l, t, r, b));
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return;
    const int p = penWidth_;
    // Outline inside the box, interior in the brush colour, each pixel painted once.
    fillPixels(l, t, w, std::min(p, h), penQ_);
    fillPixels(l, b - p, w, std::min(p, h), penQ_);
    // The sides leave out the rows filled above. For Rectangle(0, 0, 10, 6) with pen 1 they cover
    // rows 1 to 4, and the interior is 8 by 4 from (1, 1).
    fillPixels(l, t + p, std::min(p, w), h - 2 * p, penQ_);
    fillPixels(r - p, t + p, std::min(p, w), h - 2 * p, penQ_);
    fillPixels(l + p, t + p, w - 2 * p, h - 2 * p, brushQ_);
}

const QImage& Canvas::ellipseSprite(int w, int h, bool shaded) {
    SpriteKey key{shaded ? QStringLiteral("shaded") : QString(), w, h, pen_, brush_};
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    // Clearing ends every reference handed out before, so callers draw a sprite at once and do not
    // keep it.
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    QImage img(int(std::ceil(w * ratio_)), int(std::ceil(h * ratio_)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio_);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(penQ_, penWidth_));
    // The pen's centre runs half a pen inside the box, so nothing falls outside it.
    const qreal inset = penWidth_ / 2.0;
    // With w 33 and pen 1 the box runs from 0.5 to 32.5, and the stroke reaches exactly 0 and 33.
    const QRectF box(inset, inset, w - penWidth_, h - penWidth_);
    if (shaded) {
        // Light from the upper left: a highlight a third of the way in, the rim darker.
        QRadialGradient light(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                              std::max(box.width(), box.height()) * 0.75);
        const bool dark = brushQ_.lightness() < 128;
        light.setColorAt(0, dark ? brushQ_.lighter(400) : QColor(Qt::white));
        light.setColorAt(0.45, brushQ_);
        light.setColorAt(1, dark ? brushQ_.darker(150) : brushQ_.darker(135));
        p.setBrush(light);
    } else {
        p.setBrush(brushQ_);
    }
    p.drawEllipse(box);
    // The painter must let go of the image before it is moved into the cache.
    p.end();
    return sprites_.emplace(key, std::move(img)).first->second;
}

void Canvas::Ellipse(int l, int t, int r, int b) {
    if (log_) record(box("Ellipse", l, t, r, b));
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return;
    painter_.drawImage(QPoint(l, t), ellipseSprite(w, h, false));
}

void Canvas::ShadedEllipse(int l, int t, int r, int b) {
    if (log_) record(box("ShadedEllipse", l, t, r, b));
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return;
    painter_.drawImage(QPoint(l, t), ellipseSprite(w, h, true));
}

void Canvas::MoveTo(int x, int y) {
    if (log_) record(at("MoveTo", x, y));
    pos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
    if (log_) record(at("LineTo", x, y));
    const QPoint from = pos_;
    // Set before any drawing, so the next LineTo goes on from here even when this one has no
    // length and paints nothing.
    pos_ = QPoint(x, y);
    const int p = penWidth_;
    // The GDI leaves the end point out; a straight line is a run of whole pixels.
    if (from.y() == y) {
        // From x 10 to 14 this fills 10 to 13; from 14 back to 10 it fills 11 to 14. A pen of 3
        // begins one row above y, and a pen of 2 has its extra row below.
        if (x > from.x())
            fillPixels(from.x(), y - (p - 1) / 2, x - from.x(), p, penQ_);
        else if (x < from.x())
            fillPixels(x + 1, y - (p - 1) / 2, from.x() - x, p, penQ_);
    } else if (from.x() == x) {
        if (y > from.y())
            fillPixels(x - (p - 1) / 2, from.y(), p, y - from.y(), penQ_);
        else
            fillPixels(x - (p - 1) / 2, y + 1, p, from.y() - y, penQ_);
    } else {
        painter_.setPen(QPen(penQ_, p));
        painter_.drawLine(from, pos_);
    }
}

const QImage& Canvas::textSprite(const QString& text) {
    const FontEntry& f = font();
    // An opaque text has the brush colour in its key; a transparent one leaves it out and serves
    // every brush. The 0 or 1 keeps the two kinds apart.
    SpriteKey key{text, f.id, textOpaque_ ? 0 : 1, fontColor_, textOpaque_ ? brush_ : QColor()};
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    const int w = TextWidth(text), h = f.metrics.height();
    // Opaque like the text box it is, so drawing it is a plain copy; a transparent one
    // is blended.
    QImage img(int(std::ceil(w * ratio_)), int(std::ceil(h * ratio_)),
               textOpaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio_);
    img.fill(textOpaque_ ? brushQ_ : QColor(Qt::transparent));
    QPainter p(&img);
    p.setFont(f.font);
    p.setPen(fontQ_);
    // drawText takes the baseline, so the ascent puts the top of the text at 0.
    p.drawText(QPoint(0, f.metrics.ascent()), text);
    p.end();
    return sprites_.emplace(key, std::move(img)).first->second;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (log_)
        record("TextOut(" + std::to_string(x) + ", " + std::to_string(y) + ", " + quoted(text) +
               ")");
    if (text.isEmpty()) return;
    painter_.drawImage(QPoint(x, y), textSprite(text));
}

int Canvas::TextWidth(const QString& text) {
    const FontEntry& f = font();
    // Shaping a text is the dearest thing on the board; the same few texts come back in
    // every picture.
    const SpriteKey key{text, f.id, 0, QColor(), QColor()};
    // Widths ignore colour and opacity, so one entry serves every sprite of this text and font.
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    if (widths_.size() >= kMaxSprites) widths_.clear();
    const int w = f.metrics.horizontalAdvance(text);
    widths_.emplace(key, w);
    return w;
}

int Canvas::TextHeight(const QString&) { return font().metrics.height(); }
