#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QTextBrowser;

// The help pages in a window of the program's own, for when the desktop cannot show the
// help file: the same HTML pages the help file is compiled from, installed beside it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows `pagesFolder`/index.html, or in a translated language the contents page of
    // its folder (`pagesFolder`/ja/index.html), and turns to that of a language chosen
    // later; a folder without pages says where they were looked for.
    HelpWindow(const QString& pagesFolder, QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showStart();

    QTextBrowser* browser_;
    QString pagesFolder_;
};

// Help > Content. The help file goes to the desktop when a viewer for it is installed and
// the desktop takes it; otherwise (no viewer, no opener, the viewer's program missing) the
// pages are shown in a HelpWindow of `owner`, one at a time. True when the desktop took it.
bool showHelp(QWidget* owner, const QString& helpFile, const QString& pagesFolder);

// The help file of `language` beside `helpFile`: PebblerHelp_ja.chm beside PebblerHelp.chm,
// which opens at that language's contents page; `helpFile` itself in English or where the
// translation has none.
QString helpFileOf(const QString& helpFile, const QString& language);

// The folder of the help's pages, "help" beside the help file.
QString helpPagesBeside(const QString& helpFile);

// Whether an installed application is registered for the help file's type and its
// program is there. The desktop is asked through xdg-mime; without xdg-mime the desktop's
// opener is left to decide.
bool desktopHasViewerFor(const QString& path);

// Replaces desktopHasViewerFor in showHelp; an empty function puts it back. Tests use it.
void setHelpViewerCheck(std::function<bool(const QString& path)> check);
