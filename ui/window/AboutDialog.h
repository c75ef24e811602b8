#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About dialog: the program's name and version, a credit line and a button that
// closes it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner = nullptr);

    QLabel* pictureLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* copyrightLabel = nullptr;
    QPushButton* okButton = nullptr;

    // "COOL!": closes the dialog, ending its modal loop.
    void onOk();

    // The dialog's little picture, `size` pixels square: a black and a white stone on a
    // piece of board. It is also the window icon.
    static QPixmap stonePicture(int size, qreal ratio);
};
