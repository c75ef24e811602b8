/*
 * Turns one log entry into the line a reader sees, in the language in use when the call is made.
 * logLineText picks the wording by the entry's kind, and small helpers build what several kinds
 * share: the step prefix, the side's name and the area line. A note is read from the game tree and
 * not from the entry, so logNoteText is a separate call whose result the caller appends. Nothing
 * is remembered between calls, so asking again after a change of language or row numbering gives
 * the new text.
 */
#include "ui/review/LogFormat.h"

#include <QCoreApplication>

#include "ui/board/BoardView.h"
#include "model/GameModel.h"
#include "ui/board/RowNumbering.h"
#include "ui/language/Translatable.h"

namespace {

QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A side's name, with its colour where both sides have that name ("GNU Go 3.8 (White)").
QString sideName(const std::string& name, Stone side, bool namesAlike) {
    if (!namesAlike) return utf8(name);
    return QCoreApplication::translate("MainWindow", "%1 (%2)",
                                       "a player's name and colour, where both sides have that name")
        .arg(utf8(name), side == White ? QCoreApplication::translate("MainWindow", "White")
                                       : QCoreApplication::translate("MainWindow", "Black"));
}

QString stepLine(const LogEntry& e, const QString& what) {
    return QString::number(e.step) + QStringLiteral("  ") + sideName(e.name, e.side, e.namesAlike) +
           QStringLiteral("  ") + what;
}

const QString kRule = QStringLiteral("--------------------------");

QString resultHeader() {
    return QStringLiteral("----------") + QCoreApplication::translate("MainWindow", "Result:") + QStringLiteral("---------");
}

// A territory of -1 means the count has none to tell, and the bracket is left out; 0 is a real
// territory and is shown. The prisoners are looked at only when there is a territory, so a caller
// may pass them either way. "Black" with 45, 40 and 5 gives "Black__45  (territory 40, prisoners
// 5)".
QString areaLine(const QString& name, std::int32_t points, std::int32_t territory = -1,
                 std::int32_t prisoners = -1) {
    QString line = name + QStringLiteral("__") + QString::number(points);
    if (territory >= 0)
        line += QStringLiteral("  ") + QCoreApplication::translate("MainWindow", "(territory %1, prisoners %2)")
                                           .arg(territory)
                                           .arg(prisoners);
    return line;
}

}  // namespace

QString doubtfulText(const LogEntry& e, const RowNumbering& rows, int boardSize) {
    QStringList names;
    // The text holds two letters for each point and one character between points, hence the stride
    // of 3. "dd qc" gives columns and rows 3,3 and 16,2. Testing i + 1 keeps the second letter
    // inside the text and lets the last point do without a separator.
    for (std::size_t i = 0; i + 1 < e.text.size(); i += 3)
        names << rows.pointName(e.text[i] - 'a', e.text[i + 1] - 'a', boardSize);
    // An empty text gives no names and takes the plural below, with a count of 0.
    if (names.size() == 1)
        return QCoreApplication::translate("MainWindow", "1 point may need a defensive move: %1")
            .arg(names[0]);
    return QCoreApplication::translate("MainWindow", "%1 points may need a defensive move: %2")
        .arg(names.size())
        .arg(names.join(QStringLiteral(", ")));
}

QString logLineText(const LogEntry& e, const RowNumbering& rows, int boardSize) {
    using Kind = LogEntry::Kind;
    switch (e.kind) {
        case Kind::Heading:
            return QCoreApplication::translate("MainWindow", "Message");
        case Kind::Rule:
        case Kind::ResultFooter:
            return kRule;
        case Kind::Separator:
            return QStringLiteral("-----------------------");
        case Kind::Move:
            return stepLine(e, rows.pointName(e.x, e.y, boardSize));
        case Kind::Pass:
            return stepLine(e, QCoreApplication::translate("MainWindow", "Pass"));
        case Kind::Resign:
            return stepLine(e, QCoreApplication::translate("MainWindow", "Resign"));
        case Kind::TimeOut:
            return stepLine(e, QCoreApplication::translate("MainWindow", "Time", "the log's word for a loss on time"));
        case Kind::ResultHeader:
            return resultHeader();
        case Kind::Area:
            return areaLine(sideName(e.name, e.side, e.namesAlike), e.value, e.territory, e.prisoners);
        case Kind::Winner:
            return translated(e.result.winnerText());
        case Kind::Continued:
            return QCoreApplication::translate("MainWindow", "Play continues at step %1").arg(QString::number(e.step));
        case Kind::NotListed:
            // Here value is the last step of the gap, not a number of points: step 5 with value 90
            // reads "(steps 5 to 90 not listed)".
            return QCoreApplication::translate("MainWindow", "(steps %1 to %2 not listed)").arg(e.step).arg(e.value);
        case Kind::Note:
            return utf8(e.text);
        case Kind::SetUp:
            return QString::number(e.step) + QStringLiteral("  ") +
                   QCoreApplication::translate("MainWindow", "Stones set up");
        case Kind::Doubtful:
            return doubtfulText(e, rows, boardSize);
    }
    return QString();
}

QString logNoteText(const GameModel& model, std::size_t index) {
    const GameLog& log = model.log();
    const SgfGame* game = model.tree();
    // Entries up to and including sectionStart() are not the current game's, so their step numbers
    // must not be looked up in its tree.
    if (!game || index <= log.sectionStart() || index >= log.size()) return QString();
    const LogEntry& e = log[index];
    // line[n] is the node of step n, so step 12 needs a line of at least 13 nodes. The test for a
    // step below 1 comes before the cast, which would turn a negative step into a huge index.
    if ((e.kind != LogEntry::Kind::Move && e.kind != LogEntry::Kind::Pass) || e.step < 1 ||
        static_cast<std::size_t>(e.step) >= game->line.size())
        return QString();
    const std::string note = NoteOf(game->tree, game->line[static_cast<std::size_t>(e.step)]);
    return note.empty() ? QString() : QStringLiteral("  ") + utf8(note);
}

QStringList resultBlockLines(const GameCount& count) {
    const bool t = count.byTerritory;
    // Compared once for both lines, so that either both names carry their colour or neither does.
    const bool alike = count.blackName == count.whiteName;
    return {resultHeader(),
            areaLine(sideName(count.blackName, Black, alike), count.blackArea,
                     t ? count.blackTerritory : -1, count.blackPrisoners),
            areaLine(sideName(count.whiteName, White, alike), count.whiteArea,
                     t ? count.whiteTerritory : -1, count.whitePrisoners),
            kRule};
}
