/*
 * Reads the user's engine list from the settings, writes it back, and names engines that have no
 * name of their own. An entry sits under its position counted from 1, next to a count and three
 * indexes counted from 0. Loading ends in settle, which leaves a list with at least one entry and
 * indexes inside it, as the unchecked lookups forSide and forAnalysis need.
 */
#include "ui/computer/EngineList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "ui/computer/GtpEngine.h"
#include "gtp/GtpLevel.h"
#include "ui/settings/Settings.h"

namespace {

const QString kCommandKey = QStringLiteral("engine/command");
const QString kGroup = QStringLiteral("engines");

}  // namespace

void EngineChoice::settle() {
    if (engines.isEmpty())
        engines.append({nameFor(GtpEngine::defaultCommandLine()), GtpEngine::defaultCommandLine()});
    // Taken after the append above, so it is at least 0 and the clamp has a valid range. With two
    // engines, an index of 5 becomes 1 and one of -3 becomes 0.
    const int last = int(engines.size()) - 1;
    for (int* i : {&black, &white, &analysis}) *i = std::clamp(*i, 0, last);
}

EngineChoice EngineChoice::load() {
    EngineChoice choice;
    const Settings s(kGroup);
    const int count = s.value(QStringLiteral("count"), 0).toInt();
    for (int i = 0; i < count; ++i) {
        const QString at = QString::number(i + 1) + QLatin1Char('/');
        const QString command = s.value(at + QStringLiteral("command")).toString();
        QString name = s.value(at + QStringLiteral("name")).toString();
        if (name.trimmed().isEmpty()) name = nameFor(command);
        choice.engines.append({name, command});
    }
    // No stored list: the single command becomes entry 0, and the three indexes keep their default
    // 0, so it serves every role.
    if (choice.engines.isEmpty()) {
        const QString command =
            Settings().value(kCommandKey, GtpEngine::defaultCommandLine()).toString();
        choice.engines.append({nameFor(command), command});
        choice.settle();
        return choice;
    }
    choice.black = s.value(QStringLiteral("black"), 0).toInt();
    choice.white = s.value(QStringLiteral("white"), 0).toInt();
    choice.analysis = s.value(QStringLiteral("analysis"), 0).toInt();
    choice.settle();
    return choice;
}

void EngineChoice::save() const {
    Settings s(kGroup);
    // load reads no further than this count, so it must match the entries written below.
    s.setValue(QStringLiteral("count"), int(engines.size()));
    for (qsizetype i = 0; i < engines.size(); ++i) {
        const QString at = QString::number(i + 1) + QLatin1Char('/');
        s.setValue(at + QStringLiteral("name"), engines[i].name);
        s.setValue(at + QStringLiteral("command"), engines[i].commandLine);
    }
    s.setValue(QStringLiteral("black"), black);
    s.setValue(QStringLiteral("white"), white);
    s.setValue(QStringLiteral("analysis"), analysis);
    // What reads one engine's command (Review Game, an older Pebbler) gets the one that
    // estimates the score.
    if (!engines.isEmpty()) Settings().setValue(kCommandKey, forAnalysis().commandLine);
}

QString EngineChoice::nameFor(const QString& commandLine) {
    const std::string line = commandLine.toStdString();
    if (IsGnuGoCommand(line)) {
        const std::optional<int> level = GnuGoLevel(line);
        return level ? QCoreApplication::translate("EngineDialog", "GNU Go, level %1").arg(*level)
                     : QStringLiteral("GNU Go");
    }
    // Splitting honours quotes, so a program path with spaces stays one word: "/opt/my engine/bot"
    // gtp is named bot.
    const QStringList words = QProcess::splitCommand(commandLine);
    return words.isEmpty() ? QCoreApplication::translate("EngineDialog", "Engine")
                           : QFileInfo(words.first()).fileName();
}
