/*
 * Runs one library request and returns its text instead of printing it. Both kinds of request open
 * the index first; Add then registers a folder and rescans, while Find replays a game file to the
 * wanted step, cuts a pattern from its board and searches the indexed games for it. The first step
 * that fails ends the request through failed() or badUsage().
 */
#include "app/LibraryCommand.h"

#include <QCoreApplication>
#include <QStringList>
#include <thread>

#include "files/Sgf.h"
#include "library/GameLibrary.h"
#include "library/Pattern.h"
#include "library/PositionSearch.h"
#include "ui/language/Translatable.h"
#include "ui/settings/LocalPath.h"

namespace {

QString tr(const char* text) { return QCoreApplication::translate("LibraryCommand", text); }

// Output and note stay empty here, so a note gathered before the failure is not passed on.
LibraryCommandResult failed(const QString& message) { return {ConvertOutcome::Failed, {}, message, {}}; }
LibraryCommandResult badUsage(const QString& message) { return {ConvertOutcome::BadUsage, {}, message, {}}; }

// Each share is rounded by itself, so 1 and 7 of 8 give 13% and 88%, which add up to 101.
QString percent(int part, int whole) {
    return whole > 0 ? QString::number(qRound(100.0 * part / whole)) + QLatin1Char('%') : QStringLiteral("-");
}

QString colourName(Stone s) { return s == Black ? tr("Black") : tr("White"); }

}  // namespace

LibraryCommandResult runLibraryCommand(const LibraryRequest& request) {
    GameLibrary library;
    const std::string folder = request.folder.isEmpty() ? DefaultLibraryFolder() : request.folder.toStdString();
    if (const FileResult r = library.open(folder); !r.ok) return failed(translated(r.text));
    LibraryCommandResult out;
    if (!library.note().empty()) out.note = translated(library.note());

    if (request.what == LibraryRequest::What::Add) {
        if (const FileResult r = library.addFolder(localPath(request.path)); !r.ok) return failed(translated(r.text));
        const ScanReport scan = library.rescan();
        if (!scan.result.ok) return failed(translated(scan.result.text));
        // The first number is new plus changed files: 3 new and 2 changed give 5, with removed
        // ones left out.
        out.output = tr("%1 files indexed (%2 new, %3 changed, %4 removed), %5 games in the library")
                         .arg(scan.added + scan.changed)
                         .arg(scan.added)
                         .arg(scan.changed)
                         .arg(scan.removed)
                         .arg(library.gameCount());
        // Unreadable files do not fail the request; they are listed in the note, below whatever
        // opening the index put there.
        QStringList unread;
        for (const UnreadableFile& f : library.unreadable())
            unread << QStringLiteral("%1: %2").arg(QString::fromStdString(f.path), QString::fromStdString(f.reason));
        if (!unread.isEmpty()) {
            if (!out.note.isEmpty()) out.note += QLatin1Char('\n');
            out.note += tr("not read, or read in part:") + QLatin1Char('\n') + unread.join(QLatin1Char('\n'));
        }
        return out;
    }

    GO record(19, 0);
    SgfReadInfo info;
    if (const FileResult r = ReadSgf(localPath(request.path), record, info); !r.ok) return failed(translated(r.text));
    if (request.step > record.lastStep)
        return badUsage(tr("%1 has no step %2: its last is %3").arg(request.path).arg(request.step).arg(record.lastStep));
    // A negative step leaves the record where reading put it. The walk back must come before the
    // pattern is taken, which uses the board as it then stands.
    if (request.step >= 0)
        while (record.step > request.step) record.StepBack();
    // Corners count from 0 and are inclusive, so a whole 19-line board is 0 to 18.
    int x0 = 0, y0 = 0, x1 = record.size - 1, y1 = record.size - 1;
    if (!request.region.isEmpty() && !ParseRectangle(request.region.toStdString(), record.size, x0, y0, x1, y1))
        return badUsage(tr("--region wants two corners of the %1-line board, such as C3:G7, not '%2'")
                            .arg(record.size)
                            .arg(request.region));
    const BoardPattern pattern = BoardPattern::of(record.board, record.size, x0, y0, x1, y1);
    PatternOptions options;
    options.anywhere = request.anywhere;
    std::vector<LibraryEntry> entries;
    // The hits' `game` numbers index `entries` below, so it must stay in the order loadGames
    // filled it.
    const std::vector<SearchGame> games = library.loadGames(&entries);
    // hardware_concurrency() may return 0 when the count is unknown; the result is kept from 1 to
    // 8.
    const int threads = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    const PositionResult found = SearchPosition(games, pattern, options, threads);
    QStringList lines;
    for (const PositionHit& h : found.hits) {
        const LibraryEntry& e = entries[h.game];
        lines << tr("%1\tgame %2\tmove %3").arg(QString::fromStdString(e.path)).arg(e.gameIndex + 1).arg(h.move);
    }
    lines << tr("hits: %1").arg(found.hits.size());
    char letter = 'A';
    for (const Continuation& c : found.continuations) {
        // One date when first and last agree, a span when they differ, nothing when the first is
        // empty.
        const QString dates = c.firstDate.empty() ? QString()
                              : c.firstDate == c.lastDate
                                  ? QString::fromStdString(c.firstDate)
                                  : QString::fromStdString(c.firstDate) + QStringLiteral(" - ") +
                                        QString::fromStdString(c.lastDate);
        lines << tr("%1\t%2 %3\tgames: %4\tBlack wins: %5\tWhite wins: %6\t%7")
                     .arg(letter <= 'Z' ? QString(QLatin1Char(letter)) : QStringLiteral("-"))
                     .arg(colourName(c.colour), QString::fromStdString(PointName(c.x, c.y)))
                     .arg(c.count)
                     .arg(percent(c.blackWins, c.count), percent(c.whiteWins, c.count), dates);
        // The letter stops just past 'Z', so the 27th continuation and those after it show "-".
        if (letter <= 'Z') ++letter;
    }
    out.output = lines.join(QLatin1Char('\n'));
    return out;
}
