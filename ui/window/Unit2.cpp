/*
 * Builds a fixed-size About dialog and paints its picture in code instead of loading an image. The
 * constructor places the labels and button at fixed positions as children that the dialog deletes.
 * It gets the picture from stonePicture, which uses no dialog state, and a click reaches close()
 * through Button1Click.
 */
#include "Unit2.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

#include "BoardView.h"
#include "Fonts.h"

namespace {

constexpr int kDialogWidth = 295, kDialogHeight = 102;
constexpr int kPictureSize = 30;

}  // namespace

TAboutDialog::TAboutDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Pebbler"));
    setFixedSize(kDialogWidth, kDialogHeight);
    setFont(sansFont(11));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 16, kPictureSize, kPictureSize);
    Image1->setPixmap(stonePicture(kPictureSize, devicePixelRatioF()));

    Label1 = new QLabel(tr("Pebbler Version 1.0 "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(72, 16);
    Label1->adjustSize();

    Label2 = new QLabel(tr("By the Pebbler team"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(73, 37);
    Label2->adjustSize();

    Button1 = new QPushButton(tr("COOL!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(192, 24, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TAboutDialog::Button1Click(QObject*) { close(); }

QPixmap TAboutDialog::stonePicture(int size, qreal ratio) {
    // The pixmap holds size times ratio device pixels, so size 30 at ratio 2 gives 60 x 60.
    // Setting the ratio before the painter opens keeps drawing coordinates at 30.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(toQColor(kBoardColor));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / qreal(kPictureSize), size / qreal(kPictureSize));  // drawn on a 30 x 30 grid
    p.setPen(QPen(Qt::black, 1));
    const qreal mid = kPictureSize / 2.0;
    p.drawLine(QPointF(0, mid), QPointF(kPictureSize, mid));
    p.drawLine(QPointF(mid, 0), QPointF(mid, kPictureSize));
    auto stone = [&](QPointF centre, qreal r, QColor light, QColor dark) {
        // The highlight sits up and left of the centre. For r = 8.5 the gradient ends at 11.05,
        // and the lower right rim beyond that stays fully dark.
        QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.setPen(QPen(Qt::black, 0.8));
        p.drawEllipse(centre, r, r);
    };
    stone(QPointF(mid - 4, mid - 4), 8.5, QColor(110, 110, 110), Qt::black);
    // Drawn last to overlap the black stone: centres (11, 11) and (20, 20) lie closer than two
    // radii.
    stone(QPointF(mid + 5, mid + 5), 8.5, Qt::white, QColor(190, 190, 190));
    return pm;
}
