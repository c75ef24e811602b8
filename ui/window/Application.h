#pragma once

#include <QApplication>
#include <QString>
#include <functional>

// The program's application object. An exception thrown by any event handler is shown in a
// message box instead of ending the program.
class PebblerApplication : public QApplication {
    Q_OBJECT
public:
    PebblerApplication(int& argc, char** argv);
    // The names the settings are kept under; set before any application object exists
    // where settings are read before the window's.
    static void setNames();

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an exception's message (empty for a thrown value that is not an exception).
    static void showException(const QString& message);
    // Replaces how showException shows a message; an empty function puts back the message
    // box. Tests use it so that nothing waits for an answer.
    static void setExceptionHook(std::function<void(const QString&)> hook);
};
