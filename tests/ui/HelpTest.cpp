// Help > Content: the help file through the desktop, or the program's own help window.
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "ui/help/HelpWindow.h"
#include "ui/language/Language.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Collects the URLs Qt would otherwise pass to the desktop. QDesktopServices finds the slot by its
// name, so this must be a QObject with Q_OBJECT, and a class declared in a .cpp needs the moc
// include at the end.
class HelpUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

QList<HelpWindow*> helpWindows(const MainWindow& form) {
    return form.findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// Stands in for the desktop on both questions F1 depends on: whether a viewer exists and whether a
// file can be opened.
class Help : public ShownForm {
protected:
    // The URL handler and the viewer check are global to the process. Left in place, they would
    // answer for later tests, and the handler's receiver is a member of this fixture.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        setHelpViewerCheck(nullptr);
    }
    // With takesFiles false this installs no handler but does not remove an earlier one either, so
    // a caller that changes from true to false must unset it in between.
    void desktop(bool hasViewer, bool takesFiles) {
        // Captured by value, because the check is called after this function has returned.
        setHelpViewerCheck([hasViewer](const QString&) { return hasViewer; });
        if (takesFiles) QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    }
    HelpUrls urls;
};

// With a viewer the desktop gets the help file and no window of ours opens; without one,
// or when the desktop cannot open files, F1 shows the pages in our own window, only once.
TEST_F(Help, F1GoesToTheDesktopOrToTheProgramsOwnWindow) {
    const struct {
        bool hasViewer, takesFiles, desktopShows;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        desktop(c.hasViewer, c.takesFiles);
        urls.urls.clear();
        for (int press = 0; press < 2; ++press) form->actionHelpContents->trigger();
        const QList<HelpWindow*> windows = helpWindows(*form);
        if (c.desktopShows) {
            EXPECT_EQ(urls.urls, QList<QUrl>({QUrl::fromLocalFile(MainWindow::helpFilePath()),
                                              QUrl::fromLocalFile(MainWindow::helpFilePath())}));
            EXPECT_TRUE(windows.isEmpty());
            continue;
        }
        EXPECT_TRUE(urls.urls.isEmpty()) << "viewer " << c.hasViewer;
        ASSERT_EQ(windows.size(), 1) << "viewer " << c.hasViewer;
        HelpWindow* w = windows.front();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->browser()->source(),
                  QUrl::fromLocalFile(QDir(helpPagesBeside(MainWindow::helpFilePath())).filePath("index.html")));
        EXPECT_TRUE(w->browser()->toPlainText().contains("Pebbler")) << w->browser()->toPlainText().toStdString();
        // The pages link to each other: following one stays in the window.
        w->browser()->setSource(QUrl(QStringLiteral("keys.html")));
        EXPECT_TRUE(w->browser()->toPlainText().contains("Ctrl+O"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(helpWindows(*form).isEmpty());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
}

// With a viewer, F1 once opened the English front page in every language: each language
// has a help file of its own that opens at its contents page.
TEST_F(Help, F1WithAViewerOpensTheHelpFileOfTheLanguage) {
    struct English {
        ~English() { Language::apply(QStringLiteral("en")); }
    } guard;
    desktop(true, true);
    const QFileInfo english(MainWindow::helpFilePath());
    for (const char* code : {"ja", "de", "zh_TW", "en"}) {
        Language::apply(QString::fromLatin1(code));
        urls.urls.clear();
        form->actionHelpContents->trigger();
        const QString expected = code == std::string("en")
                                     ? english.filePath()
                                     : english.dir().filePath(QStringLiteral("PebblerHelp_%1.chm").arg(code));
        ASSERT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
        EXPECT_EQ(urls.urls, QList<QUrl>({QUrl::fromLocalFile(expected)})) << code;
    }
    EXPECT_EQ(helpFileOf(QStringLiteral("/nowhere/PebblerHelp.chm"), QStringLiteral("ja")),
              QStringLiteral("/nowhere/PebblerHelp.chm"));
}

// The pages folder as installed: every page the help file is made of.
TEST(HelpPages, InstalledBesideTheHelpFile) {
    const QDir pages(helpPagesBeside(MainWindow::helpFilePath()));
    EXPECT_EQ(QFileInfo(pages.path()).absolutePath(), QFileInfo(MainWindow::helpFilePath()).absolutePath());
    for (const char* page : {"index.html", "newgame.html", "play.html", "undo.html", "endgame.html",
                             "clock.html", "files.html", "view.html", "keys.html", "pebbler.css",
                             "diagrams.html", "diagram.png", "library.html", "library.png"})
        EXPECT_TRUE(pages.exists(QString::fromLatin1(page))) << page;
    // A missing folder still gives a window that says where it looked.
    HelpWindow nowhere(QStringLiteral("/nonexistent/help"), nullptr);
    EXPECT_TRUE(nowhere.browser()->toPlainText().contains("/nonexistent/help"));
}

// Every link of every page, English and translated, leads to a page that is there, and to
// an anchor that page has; every page links back somewhere.
TEST(HelpPages, EveryLinkOfEveryPageResolves) {
    const QDir pages(helpPagesBeside(MainWindow::helpFilePath()));
    QDirIterator it(pages.path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    int pagesSeen = 0, linksSeen = 0;
    while (it.hasNext()) {
        const QString page = it.next();
        ++pagesSeen;
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        const std::string where = pages.relativeFilePath(page).toStdString();
        int links = 0;
        for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
            const QString target = m.captured(1);
            if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            ++links;
            const QString path = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString resolved =
                path.isEmpty() ? page : QFileInfo(QFileInfo(page).dir(), path).absoluteFilePath();
            EXPECT_TRUE(QFileInfo::exists(resolved)) << where << " links to a missing " << target.toStdString();
            if (anchor.isEmpty() || !QFileInfo::exists(resolved)) continue;
            QFile other(resolved);
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(other.readAll());
            EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
                        text.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                << where << " links to " << target.toStdString() << ", which has no such anchor";
        }
        EXPECT_GT(links, 0) << where << " links nowhere";
        linksSeen += links;
    }
    EXPECT_EQ(pagesSeen, 12 + 5 * 3);
    EXPECT_GT(linksSeen, 100);
}

// The help file's index has an entry for every command of the menus, by the command's name,
// that leads to a page there is: Edit Mode, Review Game, Score Graph, Game Tree and others
// had none.
TEST(HelpPages, TheIndexNamesEveryMenuCommand) {
    QFile file(QStringLiteral(PEBBLER_HELP_INDEX));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString index = QString::fromUtf8(file.readAll());
    const QRegularExpression entry(
        QStringLiteral("<param name=\"Name\" value=\"([^\"]*)\">\\s*<param name=\"Local\" value=\"([^\"]*)\">"));
    QStringList names;
    const QDir pages(helpPagesBeside(MainWindow::helpFilePath()));
    for (const QRegularExpressionMatch& m : entry.globalMatch(index)) {
        names << m.captured(1).toCaseFolded();
        EXPECT_TRUE(pages.exists(m.captured(2))) << m.captured(1).toStdString() << " leads to a missing "
                                                 << m.captured(2).toStdString();
    }
    ASSERT_GT(names.size(), 40);
    MainWindow form;
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        // The languages are named in their own words, and the recent games change.
        if (menu->objectName() == QLatin1String("languageMenu") ||
            menu->objectName() == QLatin1String("recentGamesMenu"))
            return;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString name = a->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
            const bool listed = std::any_of(names.begin(), names.end(), [&](const QString& n) {
                return n.startsWith(name.toCaseFolded());
            });
            EXPECT_TRUE(listed) << "no index entry for " << name.toStdString();
            if (a->menu()) check(a->menu());
        }
    };
    for (QAction* top : form.mainMenu->actions())
        if (top->menu()) check(top->menu());
}

// The desktop's answer, asked of xdg-mime over a desktop of the test's own: a registered
// viewer counts only when its program is installed.
TEST(HelpViewer, RegisteredViewerWithItsProgram) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath("data/applications");
    QDir(root.path()).mkpath("config");
    QDir(root.path()).mkpath("system");
    const QStringList names = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                               "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                               "GNOME_DESKTOP_SESSION_ID"};
    QMap<QString, QByteArray> saved;
    for (const QString& n : names) saved[n] = qgetenv(n.toLatin1());
    for (const QString& n : names) qunsetenv(n.toLatin1());
    qputenv("XDG_DATA_HOME", (root.path() + "/data").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (root.path() + "/system").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (root.path() + "/system").toLocal8Bit());

    auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    const QString chm = MainWindow::helpFilePath();
    EXPECT_FALSE(desktopHasViewerFor(chm)) << "nothing registered";

    write(root.path() + "/config/mimeapps.list",
          "[Default Applications]\napplication/vnd.ms-htmlhelp=chmview.desktop\n");
    const QString entry = root.path() + "/data/applications/chmview.desktop";
    write(entry, "[Desktop Entry]\nType=Application\nName=CHM view\nExec=/nonexistent/chmview %f\n"
                 "MimeType=application/vnd.ms-htmlhelp;\n");
    EXPECT_FALSE(desktopHasViewerFor(chm)) << "registered, but its program is missing";

    write(entry, "[Desktop Entry]\nType=Application\nName=CHM view\nExec=sh -c true %f\n"
                 "MimeType=application/vnd.ms-htmlhelp;\n");
    EXPECT_TRUE(desktopHasViewerFor(chm));

    for (const QString& n : names)
        if (saved[n].isNull()) qunsetenv(n.toLatin1()); else qputenv(n.toLatin1(), saved[n]);
}

#include "HelpTest.moc"
