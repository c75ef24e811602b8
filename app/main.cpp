#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <exception>

#include "ui/window/Application.h"
#include "app/CommandLine.h"
#include "ui/language/Language.h"
#include "ui/session/Autosave.h"
#include "ui/window/MainWindow.h"
#include "ui/window/AboutDialog.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line;
    // With nothing to read and a display to open on, there is nothing to answer in any
    // language: the window opens at once.
    if (argc > 1 || !displayFor(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")))) {
        // The command line speaks the language the window does; a core application, which
        // needs no display, carries the translations while it is read.
        PebblerApplication::setNames();
        QCoreApplication reading(argc, argv);
        Language::apply(Language::saved());
        line = readCommandLine(arguments);
    }
    if (line.action != CommandLine::Action::Window) return runWithoutWindow(line, argc, argv);

    PebblerApplication app(argc, argv);
    Language::apply(Language::saved());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the running window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pebbler.Pebbler"));

    try {
        MainWindow form;
        form.show();
        // A game the last run left behind is offered back before any file is opened.
        form.autosave().start();
        // The window is painted before a file given here is read, which may take a while.
        QCoreApplication::processEvents();
        // Drawn after the window's first paint, which does not show it; until then the desktop
        // shows the menu entry's icon for the window.
        app.setWindowIcon(QIcon(AboutDialog::stonePicture(64, 1.0)));
        const QStringList files = line.files;
        QTimer::singleShot(0, &form, [&form, files] { form.openFromCommandLine(files); });
        app.exec();
    } catch (const std::exception& e) {
        PebblerApplication::showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PebblerApplication::showException(QString());
    }
    return 0;
}
