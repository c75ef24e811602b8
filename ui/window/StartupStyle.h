#pragma once

#include <QProxyStyle>

// The desktop's style, with its standard icons (the menu bar's overflow arrow and the
// like) read from their image files only when one is first drawn, and Fusion's group box
// frame read as the PNG it is. Qt reads an image file by asking every image-format plugin
// it has whether it knows the format, loading each one: at start that is slow, for an
// icon that is usually never shown and a frame the built-in PNG reader can read.
class StartupStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style named `key` ("Fusion"), as QStyleFactory makes it.
    explicit StartupStyle(const QString& key = QString());

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
