#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <exception>

#include "Application.h"
#include "Language.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv) {
    PebblerApplication app(argc, argv);
    Language::apply(Language::saved());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the running window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pebbler.Pebbler"));
    app.setWindowIcon(QIcon(TAboutDialog::stonePicture(64, 1.0)));

    // --help and --version answer and end here; an unknown option is refused the same way.
    QCommandLineParser options;
    options.setApplicationDescription(
        QCoreApplication::translate("main", "A board for the game of Go."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(
        QCoreApplication::translate("main", "file"),
        QCoreApplication::translate(
            "main", "A game to open: a Pebbler process file (.go) or an SGF file (.sgf)."),
        QCoreApplication::translate("main", "[file]"));
    options.process(app);

    try {
        TForm1 form;
        form.show();
        form.openFromCommandLine(options.positionalArguments());
        app.exec();
    } catch (const std::exception& e) {
        PebblerApplication::showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PebblerApplication::showException(QString());
    }
    return 0;
}
