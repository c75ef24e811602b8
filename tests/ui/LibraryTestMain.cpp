// The entry of the test programs of single ui/ libraries: an application object of Qt's
// own, no window of Pebbler's, settings and saved state in folders of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "tests/ui/TestHome.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!useHome(home)) return 1;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
