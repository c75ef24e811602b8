/*
 * Builds a dialog of fixed size from controls placed by hand, and paints its picture in code. The
 * constructor makes the controls with the dialog as their parent, so Qt deletes them with it.
 * stonePicture() uses no dialog, so the picture can be had at another size or pixel ratio.
 */
#include "ui/window/AboutDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

#include "ui/board/BoardView.h"
#include "ui/window/Fonts.h"

namespace {

constexpr int kDialogWidth = 295, kDialogHeight = 102;
constexpr int kPictureSize = 30;

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Pebbler"));
    setFixedSize(kDialogWidth, kDialogHeight);
    setFont(sansFont(11));

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setGeometry(24, 16, kPictureSize, kPictureSize);
    pictureLabel->setPixmap(stonePicture(kPictureSize, devicePixelRatioF()));

    versionLabel = new QLabel(tr("Pebbler Version 1.0 "), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->move(72, 16);
    versionLabel->adjustSize();

    copyrightLabel = new QLabel(tr("By the Pebbler team"), this);
    copyrightLabel->setObjectName(QStringLiteral("copyrightLabel"));
    copyrightLabel->move(73, 37);
    copyrightLabel->adjustSize();

    okButton = new QPushButton(tr("COOL!"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(192, 24, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
}

void AboutDialog::onOk() { close(); }

QPixmap AboutDialog::stonePicture(int size, qreal ratio) {
    // The pixmap is made in device pixels but painted in logical ones: size 30 at ratio 2 gives 60
    // x 60 pixels, still addressed as 30 x 30.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(kBoardColor);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / qreal(kPictureSize), size / qreal(kPictureSize));  // drawn on a 30 x 30 grid
    p.setPen(QPen(Qt::black, 1));
    const qreal mid = kPictureSize / 2.0;
    p.drawLine(QPointF(0, mid), QPointF(kPictureSize, mid));
    p.drawLine(QPointF(mid, 0), QPointF(mid, kPictureSize));
    auto stone = [&](QPointF centre, qreal r, QColor light, QColor dark) {
        // The light centre sits up and left of the middle, so the stone looks round: for r = 8.5
        // it moves about 2.8 each way, and the dark colour is reached 11.05 from it.
        QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.setPen(QPen(Qt::black, 0.8));
        p.drawEllipse(centre, r, r);
    };
    stone(QPointF(mid - 4, mid - 4), 8.5, QColor(110, 110, 110), Qt::black);
    // Drawn second, so it covers part of the black stone.
    stone(QPointF(mid + 5, mid + 5), 8.5, Qt::white, QColor(190, 190, 190));
    return pm;
}
