// The window's start-up in a process of its own, with the program's application object:
// nothing before the first paint reads an image file, so no image-format plugin is loaded;
// nothing before it plays a sound, so neither Qt Multimedia nor the Qt Network it brings
// is loaded, and the first sound loads them through the sound module; the style's
// deferred icons are the style's own icons.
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

#include "ui/window/Application.h"
#include "ui/sound/Sound.h"
#include "ui/window/StartupStyle.h"
#include "tests/ui/TestHome.h"
#include "ui/window/MainWindow.h"

namespace {

// The files mapped into this process whose paths contain `part`.
QStringList mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains(part)) found << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    found.removeDuplicates();
    return found;
}

// What start-up must not load: image plugins, and the audio libraries with the network
// library Qt Multimedia links.
QStringList loadedTooEarly() {
    return mapped("/imageformats/") + mapped("libQt6Multimedia") + mapped("libQt6Network") +
           mapped(kSoundModuleFile);
}

}  // namespace

TEST(Startup, WindowBuiltShownAndPaintedWithoutImagePluginsOrMultimedia) {
    ASSERT_TRUE(loadedTooEarly().isEmpty()) << loadedTooEarly().join(' ').toStdString();
    MainWindow form;
    form.clockTimer->stop();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPixmap painted = form.grab();
    EXPECT_FALSE(painted.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(loadedTooEarly().isEmpty()) << loadedTooEarly().join(' ').toStdString();
}

// The first sound loads the player from the module beside the program, and with it Qt
// Multimedia; silent here, where there is no audio device, but loaded all the same.
TEST(Startup, FirstSoundLoadsTheSoundModule) {
    MainWindow form;
    form.clockTimer->stop();
    ASSERT_TRUE(form.sound->enabled());
    ASSERT_TRUE(mapped("libQt6Multimedia").isEmpty());
    form.sound->beep();
    EXPECT_EQ(mapped(kSoundModuleFile),
              QStringList{QCoreApplication::applicationDirPath() + '/' + QLatin1String(kSoundModuleFile)});
    EXPECT_FALSE(mapped("libQt6Multimedia").isEmpty());
    form.sound->beep();  // the module is loaded once
    EXPECT_EQ(mapped(kSoundModuleFile).size(), 1);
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
