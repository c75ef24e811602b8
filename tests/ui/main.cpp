#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/window/Application.h"
#include "tests/ui/TestHome.h"

// An exception thrown by a menu command's handler unwinds through QAction::activate, in a
// Qt library built without exception cleanup, so the QPointer guard it holds on the action
// is never released: 16 bytes of its reference count, allocated in QtCore. The pattern is
// a function name, matched only when the leak's stack is symbolized (llvm-symbolizer, which
// scripts/setup.sh installs with the test packages).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// The window's tests need an application object; they always run without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/pebbler-ui-tests";
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    // Settings and saved state go to folders of this run's own, never the user's.
    QTemporaryDir home;
    if (!useHome(home)) return 1;
    PebblerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
