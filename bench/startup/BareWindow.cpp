// The yardstick for the program's start-up: a Qt Widgets window that draws no text.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(727, 548);
    window.show();
    return app.exec();
}
