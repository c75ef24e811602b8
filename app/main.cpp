#include <QString>
#include <exception>

#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    PebblerApplication app(argc, argv);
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
