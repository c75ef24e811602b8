// The yardstick for the program's start-up: the least a Qt Widgets window of the same kind
// does before its first paint. A menu bar with a few menus, a status bar with a few
// panels, and a 19-line grid lettered and numbered along its edges, all in the
// application's default font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QWidget>

namespace {

class Grid : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kLines = 19;
        QPainter p(this);
        p.fillRect(rect(), QColor(0xdc, 0xb3, 0x5c));
        const int cell = std::min(width(), height()) / (kLines + 1);
        const int origin = cell;
        for (int i = 0; i < kLines; ++i) {
            const int at = origin + i * cell;
            p.drawLine(origin, at, origin + (kLines - 1) * cell, at);
            p.drawLine(at, origin, at, origin + (kLines - 1) * cell);
            const QChar letter = QLatin1Char(static_cast<char>('A' + i + (i >= 8 ? 1 : 0)));
            p.drawText(QRect(at - cell / 2, 0, cell, cell), Qt::AlignCenter, letter);
            p.drawText(QRect(0, at - cell / 2, cell, cell), Qt::AlignCenter, QString::number(kLines - i));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    const char* const menus[][5] = {{"&Game", "&New", "&Open...", "&Save", "&Quit"},
                                    {"&Edit", "&Undo", "&Redo", "&Pass", "&Resign"},
                                    {"&View", "&Numbers", "&Sound", "&Log", "&Tree"},
                                    {"&Help", "&Contents", "&Keys", "&About", nullptr}};
    for (const auto& items : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(items[0]));
        for (int i = 1; i < 5 && items[i]; ++i) menu->addAction(QString::fromLatin1(items[i]));
    }
    for (const char* text : {"Black to move", "Step 0", "Captured 0 : 0", "00:00 00:00"})
        window.statusBar()->addWidget(new QLabel(QString::fromLatin1(text)));
    window.setCentralWidget(new Grid);
    window.resize(727, 548);
    window.show();
    return app.exec();
}
