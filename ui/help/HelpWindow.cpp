/*
 * Decides how help is shown: by the desktop's viewer or in a window of the program's own. showHelp
 * first asks whether a viewer is there, through the replaceable check or desktopHasViewerFor,
 * which goes from the file's type to the registered desktop entry and on to the program it starts.
 * Only then is the file handed to the desktop; a no at either step leads to a HelpWindow, which
 * picks its contents page by the current language.
 */
#include "ui/help/HelpWindow.h"

#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/language/Language.h"

namespace {

// Holds the replacement check for the whole run; while it is empty, showHelp uses
// desktopHasViewerFor.
std::function<bool(const QString&)>& viewerCheck() {
    static std::function<bool(const QString&)> check;
    return check;
}

// The program a desktop entry starts: its TryExec, else the first word of its Exec.
QString programOf(const QString& desktopFile) {
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QString exec, tryExec;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups of the entry, such as its actions, can have an Exec of their own, so
            // keys count only inside this group.
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.startsWith(QLatin1String("TryExec=")) && tryExec.isEmpty()) {
            tryExec = line.mid(8).trimmed();
        } else if (inEntry && line.startsWith(QLatin1String("Exec=")) && exec.isEmpty()) {
            exec = line.mid(5).trimmed();
        }
    }
    if (!tryExec.isEmpty()) return tryExec;
    // Splitting honours quotes, so a quoted program path with spaces stays one word: `viewer %f`
    // gives `viewer`. Without an Exec the list is empty and the result is an empty name.
    const QStringList words = QProcess::splitCommand(exec);
    return words.value(0);
}

// The help file's type is fixed; the desktop's own type database is asked for any other.
QString typeOf(const QString& path) {
    if (QFileInfo(path).suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("application/vnd.ms-htmlhelp");
    // Goes by the name alone, without reading the file. The default type means the name is
    // unknown, and the empty answer makes desktopHasViewerFor say no.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

bool programIsThere(const QString& program) {
    if (program.isEmpty()) return false;
    // An absolute path is tested as it stands; a bare name is looked for on the search path.
    if (QDir::isAbsolutePath(program)) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

HelpWindow::HelpWindow(const QString& pagesFolder, QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)), pagesFolder_(pagesFolder) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing destroys the window, so the next showHelp builds a new one that begins at the
    // contents page.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    showStart();
}

void HelpWindow::showStart() {
    setWindowTitle(tr("Pebbler Help"));
    const QDir folder(pagesFolder_);
    const QString index = folder.filePath(QStringLiteral("index.html"));
    if (!QFileInfo::exists(index)) {
        browser_->setPlainText(
            tr("The help pages were not found in %1.").arg(QDir::toNativeSeparators(pagesFolder_)));
        return;
    }
    // A translation has some pages of its own; its contents page leads to them and to the
    // English ones.
    const QString language = Language::current();
    const QString translated = folder.filePath(language + QStringLiteral("/index.html"));
    browser_->setSearchPaths({pagesFolder_});
    browser_->setSource(QUrl::fromLocalFile(
        language != QLatin1String("en") && QFileInfo::exists(translated) ? translated : index));
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The contents page of the new language replaces whatever page was being read.
    if (event->type() == QEvent::LanguageChange) showStart();
}

bool desktopHasViewerFor(const QString& path) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true;
    const QString type = typeOf(path);
    if (type.isEmpty()) return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    // This blocks the caller for up to three seconds. The second wait, after the kill, lets the
    // process end before `query` is destroyed.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return true;  // the desktop is slow to answer, not known to lack a viewer
    }
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (query.exitCode() != 0 || entry.isEmpty()) return false;
    // The answer is an entry's file name, such as `viewer.desktop`, and is looked up in the
    // application folders. An entry whose program has been removed counts as no viewer.
    const QString desktopFile =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return !desktopFile.isEmpty() && programIsThere(programOf(desktopFile));
}

void setHelpViewerCheck(std::function<bool(const QString& path)> check) {
    viewerCheck() = std::move(check);
}

bool showHelp(QWidget* owner, const QString& helpFile, const QString& pagesFolder) {
    const auto& check = viewerCheck();
    const bool viewer = check ? check(helpFile) : desktopHasViewerFor(helpFile);
    if (viewer && QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile))) return true;
    // A window still open under this owner is reused at the page it shows, and `pagesFolder` is
    // then not applied. Without an owner each call makes a new window.
    auto* window = owner ? owner->findChild<HelpWindow*>(QStringLiteral("HelpWindow")) : nullptr;
    if (!window) window = new HelpWindow(pagesFolder, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return false;
}

QString helpFileOf(const QString& helpFile, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en")) return helpFile;
    const QFileInfo english(helpFile);
    // Only the last suffix is split off: `a.b.chm` in `ja` gives `a.b_ja.chm`.
    const QString translated = english.dir().filePath(english.completeBaseName() + QLatin1Char('_') +
                                                      language + QLatin1Char('.') + english.suffix());
    return QFileInfo::exists(translated) ? translated : helpFile;
}

QString helpPagesBeside(const QString& helpFile) {
    // The folder may not exist; showStart tells the user when its index page is not there.
    return QFileInfo(helpFile).dir().filePath(QStringLiteral("help"));
}
