#include <QIcon>
#include <QString>
#include <exception>

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv) {
    PebblerApplication app(argc, argv);
    app.setWindowIcon(QIcon(TAboutDialog::stonePicture(64, 1.0)));
    try {
        TForm1 form;
        form.show();
        app.exec();
    } catch (const std::exception& e) {
        PebblerApplication::showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PebblerApplication::showException(QString());
    }
    return 0;
}
