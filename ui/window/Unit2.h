#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About dialog: the program's name and version, a credit line and a button that
// closes it.
class TAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDialog(QWidget* owner = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    // "COOL!": closes the dialog, ending its modal loop.
    void Button1Click(QObject* Sender = nullptr);

    // The dialog's little picture, `size` pixels square: a black and a white stone on a
    // piece of board. It is also the window icon.
    static QPixmap stonePicture(int size, qreal ratio);
};
