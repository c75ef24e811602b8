// The window's start-up in a process of its own, with the program's application object: nothing before the first paint reads
// an image file, so no image-format plugin is loaded; the style's deferred icons are the
// style's own icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "Application.h"
#include "StartupStyle.h"
#include "Unit1.h"

namespace {

QStringList imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) found << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    found.removeDuplicates();
    return found;
}

}  // namespace

TEST(Startup, WindowBuiltAndShownWithoutImagePlugins) {
    ASSERT_TRUE(imagePluginsLoaded().isEmpty()) << imagePluginsLoaded().join(' ').toStdString();
    TForm1 form;
    form.Timer1->stop();
    form.setAttribute(Qt::WA_DontShowOnScreen);  // shown, never painted
    form.show();
    EXPECT_TRUE(imagePluginsLoaded().isEmpty()) << imagePluginsLoaded().join(' ').toStdString();
}

TEST(Startup, DeferredIconsAreTheStylesIcons) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    StartupStyle startup;
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DialogOkButton,
                       QStyle::SP_FileIcon, QStyle::SP_ArrowBack}) {
        const QIcon want = plain->standardIcon(which);
        const QIcon got = startup.standardIcon(which);
        EXPECT_FALSE(got.isNull()) << which;
        EXPECT_EQ(got.availableSizes(), want.availableSizes()) << which;
        EXPECT_EQ(got.pixmap(16).toImage(), want.pixmap(16).toImage()) << which;
        EXPECT_EQ(got.pixmap(32, QIcon::Disabled).toImage(), want.pixmap(32, QIcon::Disabled).toImage())
            << which;
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    PebblerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
