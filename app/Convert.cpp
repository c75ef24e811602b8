/*
 * Converts a game file into another format, with the extensions of the two names choosing the way.
 * convertGame checks both names before it touches a file, then reads the input into a playable
 * game, its info and, for SGF, the whole tree. A diagram goes to writeDiagram and returns; for the
 * other formats the game is first stepped to the wanted position and then written by the switch at
 * the end. An SGF file of several games going to SGF leaves early, written as a whole. Wrong
 * requests and failed files get different outcomes, so the caller can tell them apart.
 */
#include "app/Convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <string_view>

#include "tree/GameLine.h"
#include "ui/settings/LocalPath.h"
#include "ui/board/BoardPicture.h"
#include "files/GameFile.h"
#include "files/GameText.h"
#include "files/ProcessFile.h"
#include "files/SafeWrite.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"
#include "ui/language/Translatable.h"

namespace {

// The board panel of the window as it first opens.
constexpr int kPicturePanelWidth = 480;

// One list serves both ends. Text and Picture each stand for two kinds of output, plain or
// diagram, and convertGame decides which.
enum class Format { Process, Sgf, Text, Picture, Svg, Pdf, Unknown };

// `read`: a game to read, named as the window reads game files (.mgt, the name SGF
// archives of old games go by, is SGF too); a converted game is written only under the
// names the help lists.
Format formatOf(const QString& path, bool read) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (read) {
        // An unknown name falls through to the suffixes below, so a .txt given as input comes out
        // as Text and is refused by convertGame, which takes only Process and Sgf as input.
        switch (GameFileFormatOfName(localPath(path))) {
            case GameFileFormat::Process:
                return Format::Process;
            case GameFileFormat::Sgf:
                return Format::Sgf;
            case GameFileFormat::Unknown:
                break;
        }
    } else {
        if (suffix == QLatin1String("go")) return Format::Process;
        if (suffix == QLatin1String("sgf")) return Format::Sgf;
    }
    if (suffix == QLatin1String("txt")) return Format::Text;
    if (suffix == QLatin1String("png")) return Format::Picture;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    return Format::Unknown;
}

ConvertResult failedWith(const QString& message) { return {ConvertOutcome::Failed, message, {}}; }

ConvertResult failed(const FileResult& result) { return failedWith(translated(result.text)); }

ConvertResult badUsage(const QString& message) { return {ConvertOutcome::BadUsage, message, {}}; }

// What a process file of the tree's line leaves out, as the window asks before saving one;
// empty when it leaves out nothing.
QString leftOutOfProcessFile(const SgfGame& tree, const QString& out) {
    const SgfBeyondLine beyond = SgfBeyondTheLine(tree);
    if (beyond.nothing()) return {};
    // Counts of zero are left out: three variations with 12 nodes in all and two marks give
    // "variations: 3 (12 nodes), marks: 2" in English.
    QStringList parts;
    if (beyond.variations > 0)
        parts << QCoreApplication::translate("Convert", "variations: %1 (%2 nodes)")
                     .arg(beyond.variations)
                     .arg(beyond.variationNodes);
    if (beyond.marks > 0)
        parts << QCoreApplication::translate("Convert", "marks: %1").arg(beyond.marks);
    if (beyond.annotations > 0)
        parts << QCoreApplication::translate("Convert", "annotations: %1").arg(beyond.annotations);
    // Both values go into one arg() call, so a file name that itself contains "%2" is not filled
    // in.
    return QCoreApplication::translate("Convert",
                                       "%1 keeps the main line, comments and step names; left "
                                       "out: %2")
        .arg(QFileInfo(out).fileName(),
             parts.join(QCoreApplication::translate("Convert", ", ", "between the things left out")));
}

// A newline parts the notes, with no stray one when either is empty; the command line prints each
// line as its own message.
QString joinedNotes(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QLatin1Char('\n') + second;
}

}  // namespace

ConvertResult convertGame(const ConvertRequest& request) {
    const Format in = formatOf(request.in, true), out = formatOf(request.out, false);
    if (in != Format::Process && in != Format::Sgf)
        return badUsage(QCoreApplication::translate("Convert", "%1: a game to convert is a .go or an .sgf file")
                            .arg(request.in));
    if (out == Format::Unknown)
        return badUsage(QCoreApplication::translate("Convert", "%1: the converted game is written as .go, .sgf, .txt, "
                                                               ".png, .svg or .pdf")
                            .arg(request.out));
    // .svg and .pdf are diagrams whatever was asked; .txt and .png become one only when diagram
    // options came along. The check after this catches such options given for a .go or .sgf.
    const bool diagram = out == Format::Svg || out == Format::Pdf ||
                         (request.diagram && (out == Format::Text || out == Format::Picture));
    if (request.diagram && !diagram)
        return badUsage(QCoreApplication::translate("Convert", "%1: a diagram is written as .svg, .pdf, .txt or .png")
                            .arg(request.out));

    GO game(19, 0);
    QString note;
    // The game info (names, komi, result...) goes along into the formats that keep it.
    GameInfo info;
    FileResult read;
    SgfGame tree;  // an SGF file's whole tree, variations and comments, for an SGF copy
    GameFileContents contents;
    read = ReadGameFile(localPath(request.in), contents);
    if (!read.ok) return failed(read);
    if (contents.format == GameFileFormat::Process) {
        game = std::move(contents.record);
        if (contents.info) info = *contents.info;
    } else {
        SgfCollection& collection = contents.games;
        const std::size_t games = collection.games.size();
        // Numbers from 1 become indexes from 0, so game 3 is index 2, and no number means the
        // first. A collection without games is refused by the test below too, since 0 >= 0.
        const std::size_t chosen = request.game ? static_cast<std::size_t>(*request.game) - 1 : 0;
        // The file is fine; what was asked of it is not, as with a step it does not have.
        if (chosen >= games)
            return badUsage(
                games == 1 ? QCoreApplication::translate("Convert", "%1 holds one game: there is no game %2")
                                 .arg(QFileInfo(request.in).fileName())
                                 .arg(chosen + 1)
                           : QCoreApplication::translate("Convert", "%1 holds %2 games: there is no game %3")
                                 .arg(QFileInfo(request.in).fileName())
                                 .arg(games)
                                 .arg(chosen + 1));
        // This comes after the range check, so a game number the file lacks is still refused. No
        // note is returned, because no game is left behind.
        if (games > 1 && out == Format::Sgf && !diagram) {
            // Every game goes along, each as it was read.
            const FileResult written =
                WriteFileSafely(localPath(request.out), FormatSgfCollection(collection));
            if (!written.ok) return failed(written);
            return {};
        }
        SgfReadInfo fromSgf;
        read = PlayCollectionGame(collection, chosen, game, fromSgf, tree);
        if (!read.ok)
            return failed(FileResult::failure(AboutFile(localPath(request.in), read.text)));
        info = fromSgf;
        // Said when the first was taken by default; a game asked for by number was chosen.
        if (games > 1 && !request.game)
            note = QCoreApplication::translate("Convert",
                                               "%1 holds %2 games; game %3 is converted "
                                               "(--game N chooses another)")
                       .arg(QFileInfo(request.in).fileName())
                       .arg(games)
                       .arg(chosen + 1);
        if (!fromSgf.note.empty()) {
            const QString odd =
                QFileInfo(request.in).fileName() + QStringLiteral(": ") + translated(fromSgf.note);
            note = joinedNotes(note, odd);
        }
    }
    if (!read.ok) return failed(read);

    if (diagram) {
        const DiagramFormat format = out == Format::Svg   ? DiagramFormat::Svg
                                     : out == Format::Pdf ? DiagramFormat::Pdf
                                     : out == Format::Text ? DiagramFormat::Text
                                                           : DiagramFormat::Picture;
        QString message;
        bool usage = false;
        // A process file has no tree, hence the null. An .svg or .pdf may come without options and
        // then gets the defaults. On failure `usage` tells a wrong request from other failures.
        if (!writeDiagram(game, in == Format::Sgf ? &tree : nullptr, info,
                          request.diagram.value_or(DiagramOptions{}), format,
                          localPath(request.out), message, usage))
            return usage ? badUsage(QFileInfo(request.in).fileName() + QStringLiteral(": ") + message)
                         : failedWith(message);
        ConvertResult done;
        if (!request.quiet) done.note = note;
        return done;
    }

    if (request.step) {
        // Steps 0 to lastStep are accepted, so with lastStep 120 step 121 is refused. The walk
        // below goes either way, so it does not matter where reading left the game.
        const int step = *request.step;
        if (step < 0 || step > game.lastStep)
            // The file is fine; what was asked of it is not.
            return badUsage(QCoreApplication::translate("Convert", "%1 has steps 0 to %2: there is no step %3")
                        .arg(QFileInfo(request.in).fileName())
                        .arg(game.lastStep)
                        .arg(step));
        while (game.step > step) game.StepBack();
        while (game.step < step) game.StepForward();
    } else if (out == Format::Picture) {
        while (game.step < game.lastStep) game.StepForward();
    }

    const std::string path = localPath(request.out);
    FileResult written;
    switch (out) {
        case Format::Process:
            // The comments are taken from the tree's line. What else the tree holds is named in
            // the note as left out; a process file written to another needs neither step.
            if (in == Format::Sgf) {
                info.stepComments = CommentsOfLine(tree);
                note = joinedNotes(note, leftOutOfProcessFile(tree, request.out));
            }
            written = SaveProcess(game, info, path);
            break;
        case Format::Sgf: {
            // The info fills just the GameInfo base of `sgf`, so the starting stones are set
            // separately. An SGF source hands its tree to the writer as well, which a process file
            // cannot.
            SgfWriteInfo sgf;
            static_cast<GameInfo&>(sgf) = info;
            sgf.setup = StonesAtStart(game);
            written = in == Format::Sgf ? WriteSgf(tree, game, sgf, path) : WriteSgf(game, sgf, path);
            break;
        }
        case Format::Text:
            written = WriteGameText(game, path);
            break;
        case Format::Picture: {
            // The marks of the shown step, as the window draws them.
            SgfMarkup markup;
            // tree.line is indexed by step. A process file, or a step past the end of that line,
            // leaves the markup empty.
            const auto at = static_cast<std::size_t>(game.step);
            if (in == Format::Sgf && at < tree.line.size())
                markup = MarkupOf(tree.tree, tree.line[at], game.size);
            written = writePicture(
                boardPictureOf(game, kPicturePanelWidth, request.numbers, &markup), path);
            break;
        }
        // Diagrams have returned above and unknown names were refused at the top, so these cases
        // are not reached; naming them keeps the switch complete.
        case Format::Svg:
        case Format::Pdf:
        case Format::Unknown:
            break;
    }
    if (!written.ok) return failed(written);
    ConvertResult done;
    if (!request.quiet) done.note = note;
    return done;
}
