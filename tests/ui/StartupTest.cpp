// The window's start-up in a process of its own, with the program's application object: nothing before the first paint reads
// an image file, so no image-format plugin is loaded; the style's deferred icons are the
// style's own icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <QImage>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "Application.h"
#include "StartupStyle.h"
#include "TestHome.h"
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

TEST(Startup, WindowBuiltShownAndPaintedWithoutImagePlugins) {
    ASSERT_TRUE(imagePluginsLoaded().isEmpty()) << imagePluginsLoaded().join(' ').toStdString();
    TForm1 form;
    form.Timer1->stop();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPixmap painted = form.grab();
    EXPECT_FALSE(painted.isNull());
    EXPECT_TRUE(imagePluginsLoaded().isEmpty()) << imagePluginsLoaded().join(' ').toStdString();
}

// Group boxes as Fusion draws them, with and without a title, checkable or not.
TEST(Startup, GroupBoxFramesAsFusionDrawsThem) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    StartupStyle startup(QStringLiteral("Fusion"));
    const struct {
        const char* title;
        bool checkable;
    } cases[] = {{"", false}, {"Black", false}, {"", true}, {"Handicap", true}};
    for (const auto& c : cases) {
        auto draw = [&](QStyle* style) {
            QGroupBox box(QString::fromLatin1(c.title));
            box.setCheckable(c.checkable);
            box.setStyle(style);
            box.resize(120, 80);
            return box.grab().toImage();
        };
        const QImage want = draw(fusion.get()), got = draw(&startup);
        ASSERT_FALSE(want.isNull());
        EXPECT_EQ(got, want) << "title '" << c.title << "' checkable " << c.checkable;
    }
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
    if (!useHome(home)) return 1;
    PebblerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
