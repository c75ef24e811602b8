#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One recorded drawing call with the pen, brush and font in force when it was made.
struct CanvasCall {
    std::string call;  // e.g. "Ellipse(18, 18, 51, 51)", "TextOut(10, 26, \"1\")"
    QColor pen;
    QColor brush;
    QColor fontColor;
    std::string fontName;
    int fontSize = 0;    // points, 0 when the font was given by height
    int fontHeight = 0;  // pixels, 0 when the font was given by size
};

// Drawing with the rules of the Windows GDI on a QImage, in logical pixels: Rectangle and
// Ellipse exclude their right and bottom edges, LineTo excludes its end point, TextOut puts
// the text's top-left corner at (x, y) and fills the box behind it with the brush colour.
// The image's device pixel ratio scales everything, so the same calls draw a sharp picture
// at any density. Fonts, metrics and antialiased shapes are cached between pictures, so
// keep one Canvas per surface and call begin() for every picture.
class Canvas {
public:
    Canvas();

    // Starts a picture on `target` (which must outlive end()); logical size = image size
    // divided by its device pixel ratio.
    void begin(QImage* target);
    // Finishes the picture.
    void end();
    bool active() const { return painter_.isActive(); }

    // While set, every drawing call is appended to `log`; nullptr stops recording.
    void setLog(std::vector<CanvasCall>* log) { log_ = log; }

    void setPenColor(QColor c);
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void setBrushColor(QColor c);
    void setFontName(const QString& name);
    // Font size in points (at 96 dots per inch, as the board was laid out).
    void setFontSize(int points);
    // Font height in pixels.
    void setFontHeight(int pixels);
    void setFontColor(QColor c);
    // TextOut fills the box behind the text (true, as the GDI does) or leaves what is
    // under it, for text on a shaded stone.
    void setTextOpaque(bool opaque) { textOpaque_ = opaque; }

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // The same box as Ellipse, as a stone lit from the upper left: the brush colour with
    // a highlight and a darker rim. Each size and colour is drawn once and reused.
    void ShadedEllipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    // The pixel size a font of `points` points gets.
    static int pointsToPixels(int points);

private:
    struct FontEntry {
        QFont font;
        QFontMetrics metrics;
        int id;
    };
    struct SpriteKey {
        QString text;  // empty for an ellipse
        int a, b;      // font id and 0 for text; width and height for an ellipse
        QColor fg, bg;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const;
    };

    const FontEntry& font();
    const QImage& ellipseSprite(int w, int h, bool shaded);
    const QImage& textSprite(const QString& text);
    void record(std::string call);
    void fillPixels(int x, int y, int w, int h, const QColor& c);

    QPainter painter_;
    qreal ratio_ = 1.0;
    std::vector<CanvasCall>* log_ = nullptr;

    QColor pen_ = Qt::black, brush_ = Qt::white, fontColor_ = Qt::black;
    QColor penQ_, brushQ_, fontQ_;
    int penWidth_ = 1;
    bool textOpaque_ = true;
    QString fontName_ = QStringLiteral("Courier New");
    int fontSize_ = 10, fontHeight_ = 0;
    const FontEntry* currentFont_ = nullptr;
    QPoint pos_;

    std::unordered_map<std::string, FontEntry> fonts_;
    std::unordered_map<SpriteKey, QImage, SpriteKeyHash> sprites_;
    std::unordered_map<SpriteKey, int, SpriteKeyHash> widths_;
    qreal spritesRatio_ = 0;
};
