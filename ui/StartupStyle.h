#pragma once

#include <QProxyStyle>

// The desktop's style, with its standard icons (the menu bar's overflow arrow and the
// like) read from their image files only when one is first drawn. Reading one at once
// loads every image-format plugin Qt has, which slows the window's start-up for an icon
// that is usually never shown.
class StartupStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style named `key` ("Fusion"), as QStyleFactory makes it.
    explicit StartupStyle(const QString& key = QString());

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
