/*
 * Catches what event handlers throw and reports it. notify() wraps Qt's own delivery and hands the
 * message to showException(), which calls the hook if one is set and otherwise opens a modal
 * message box.
 */
#include "ui/window/Application.h"

#include <QMessageBox>
#include <QStyle>

#include "ui/window/StartupStyle.h"
#include <exception>

namespace {

std::function<void(const QString&)>& hook() {
    // Made on first use, so a hook can be set before the application object exists.
    static std::function<void(const QString&)> h;
    return h;
}

}  // namespace

void PebblerApplication::setNames() {
    setApplicationName(QStringLiteral("Pebbler"));
    // QSettings keeps its file at ~/.config/pebbler/Pebbler.conf.
    setOrganizationName(QStringLiteral("pebbler"));
}

PebblerApplication::PebblerApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setNames();
    // The style chosen (by -style, the environment or the platform), its icons deferred.
    setStyle(new StartupStyle(style()->name()));
}

bool PebblerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showException(QString());
    }
    // Reached only after an exception: the event is reported as not handled, and the event loop
    // goes on.
    return false;
}

void PebblerApplication::showException(const QString& message) {
    if (hook()) {
        hook()(message);
        return;
    }
    QMessageBox::critical(activeWindow(), QStringLiteral("Pebbler"), message);
}

void PebblerApplication::setExceptionHook(std::function<void(const QString&)> h) {
    hook() = std::move(h);
}
