#include "ui/dialogs/FileChoices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/settings/Settings.h"

namespace {

const QString kFolderKey = QStringLiteral("dialogs/folder");
constexpr int kLongestName = 40;

// Letters, digits and a few marks pass; everything else (separators, wildcards, quotes,
// blanks, control characters) becomes one "_" per run.
QString safePart(const QString& name, const QString& fallback) {
    QString out;
    bool replaced = false;
    for (const QChar c : name.trimmed()) {
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('+') ||
                          c == QLatin1Char('.') || c == QLatin1Char('-');
        if (keep) {
            out += c;
            replaced = false;
        } else if (!replaced) {
            out += QLatin1Char('_');
            replaced = true;
        }
    }
    // No leading dot (a hidden file) or dash (an option to a shell command), and no dots
    // that could be taken for the extension at the end.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front() == QLatin1Char('-') ||
                              out.front() == QLatin1Char('_')))
        out.remove(0, 1);
    out.truncate(kLongestName);
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back() == QLatin1Char('_')))
        out.chop(1);
    return out.isEmpty() ? fallback : out;
}

}  // namespace

QString suggestedFileName(const QString& black, const QString& white, QDate date,
                          const QString& extension) {
    // An empty name box counts as the default name, in the language shown.
    return safePart(black, QCoreApplication::translate("MainWindow", "Black", "default name")) +
           QLatin1Char('-') +
           safePart(white, QCoreApplication::translate("MainWindow", "White", "default name")) +
           QLatin1Char('-') +
           date.toString(Qt::ISODate) + extension;
}

QString namedFilter(const QString& pattern) {
    const QString extension = patternExtension(pattern);
    const auto named = [&](const char* name) {
        return QCoreApplication::translate("FileChoices", name).arg(pattern);
    };
    if (extension == QLatin1String("go")) return named(QT_TRANSLATE_NOOP("FileChoices", "Pebbler games (%1)"));
    if (extension == QLatin1String("sgf"))
        return named(QT_TRANSLATE_NOOP("FileChoices", "SGF game records (%1)"));
    if (extension == QLatin1String("txt")) return named(QT_TRANSLATE_NOOP("FileChoices", "Text (%1)"));
    if (extension == QLatin1String("png")) return named(QT_TRANSLATE_NOOP("FileChoices", "PNG pictures (%1)"));
    return pattern;
}

QString patternExtension(const QString& pattern) {
    return pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
}

FileDialogSetting startingPoint(const FileDialogSetting& dialog, const QString& suggestion) {
    FileDialogSetting start = dialog;
    start.suggestion = suggestion;
    const QString folder = Settings().value(kFolderKey).toString();
    // A folder removed since is no place to start.
    start.folder = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    return start;
}

void rememberFolderOf(const QString& chosenPath) {
    if (chosenPath.isEmpty()) return;
    Settings().setValue(kFolderKey, QFileInfo(chosenPath).absolutePath());
}

void showGameInLists(QComboBox* sizes, QComboBox* handicaps, int size) {
    const QString text = QString::number(size);
    int index = sizes->findText(text);
    if (index < 0) {
        // The list runs from the largest board down.
        index = 0;
        while (index < sizes->count() && sizes->itemText(index).toInt() > size) ++index;
        sizes->insertItem(index, text);
    }
    sizes->setCurrentIndex(index);
    handicaps->setCurrentIndex(handicaps->findText(QStringLiteral("0")));
}
