/*
 * Turns the program's arguments into one request and carries out the requests that end without a
 * window. readCommandLine declares the options, parses them and returns a CommandLine whose action
 * says which other fields count; the first rule broken turns it into BadUsage with a message. A
 * request for the window also asks displayFor whether the environment offers a display.
 * runWithoutWindow then prints the text, or builds the Qt application the job needs, and gives the
 * exit status. Parsing has to come first, because the action decides which application object is
 * built, if one is.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "app/HelpText.h"

#include "ui/language/Language.h"

namespace {

const QString kVersion = QStringLiteral("1.0");

// Writes the text in the locale's encoding and ends it with a newline unless it has one, so "a"
// and "a\n" print alike and an empty text prints a blank line. The flush hands the text over at
// once instead of leaving it in the stream's buffer.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', stream);
    std::fflush(stream);
}

// The options QGuiApplication and QApplication take from the command line themselves.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "qwindowicon", "title", "name", "display", "style", "stylesheet",
    "session", "dialogs", "fn", "font", "bg", "background", "fg",
    "foreground", "btn", "button", "visual"};
// These take no value. Declared with one, "-reverse game.sgf" would swallow the file name as its
// value.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The help in Qt's layout, counted in display columns, in our own words throughout (Qt's
// translations lack some of its lines in some languages and word them otherwise in others).
QString helpText(const QList<QCommandLineOption>& options, const HelpRow& argument,
                 const QString& syntax) {
    std::vector<HelpRow> rows;
    for (const QCommandLineOption& o : options) {
        if (o.flags() & QCommandLineOption::HiddenFromHelp) continue;
        QStringList names;
        // One letter takes one dash and longer names take two, so h and help are shown as "-h,
        // --help"; with a value name the row reads like "--step <N>".
        for (const QString& name : o.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty()) shown += QStringLiteral(" <") + o.valueName() + QLatin1Char('>');
        rows.push_back({shown, o.description()});
    }
    // Options and arguments are separate lists, but both are laid out to the wider of the two, so
    // their descriptions can share a column.
    const int widest = std::max(WidestNames(rows), WidestNames({argument}));
    QString text = CommandLine::tr("Usage: %1")
                       .arg(QStringLiteral("pebbler ") + CommandLine::tr("[options]") +
                            QLatin1Char(' ') + syntax) +
                   QLatin1Char('\n');
    text += CommandLine::tr("A board for the game of Go.") + QStringLiteral("\n\n");
    text += CommandLine::tr("Options:") + QLatin1Char('\n');
    text += HelpRows(rows, widest);
    text += QLatin1Char('\n') + CommandLine::tr("Arguments:") + QLatin1Char('\n');
    text += HelpRows({argument}, widest);
    return text;
}

// Each line of a note after the program's name, as a message of its own.
void printNote(const QString& note) {
    // Empty lines are dropped, so "a\n\nb" gives two messages and no bare prefix.
    for (const QString& line : note.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        print(stderr, QStringLiteral("pebbler: ") + line);
}

}  // namespace

// The checks run in a fixed order: parse errors, help, version, library, window, conversion. The
// branches before the conversion return their own result, so later code relies on the earlier ones
// not having applied: below the library branch, for example, --library is known to be absent.
CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are commonly written with one dash. Without this mode -platform would be
    // read as a bundle of one-letter options, -p, -l and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Displays help on commandline options."));
    const QCommandLineOption helpAll(QStringLiteral("help-all"),
                                     CommandLine::tr("Displays help including Qt specific options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Displays version information."));
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        CommandLine::tr("Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, "
                        "or a diagram as .svg or .pdf) and end, without a window."));
    const QCommandLineOption step(
        QStringLiteral("step"),
        CommandLine::tr("With --convert: the step to show (default: the last, for a picture)."),
        CommandLine::tr("N"));
    const QCommandLineOption numbers(
        QStringLiteral("numbers"), CommandLine::tr("With --convert: step numbers in a picture."));
    const QCommandLineOption game(
        QStringLiteral("game"),
        CommandLine::tr("With --convert: the game of a file of several to convert into .go, "
                        ".txt or .png (default: the first)."),
        CommandLine::tr("N"));
    // A diagram of a range of moves.
    const QCommandLineOption from(
        QStringLiteral("from"),
        CommandLine::tr("With --convert: a diagram from move N (default: 1) into .svg, .pdf, "
                        ".txt (the Go wikis' text) or .png."),
        CommandLine::tr("N"));
    const QCommandLineOption to(
        QStringLiteral("to"), CommandLine::tr("With --convert: the diagram's last move (default: the last)."),
        CommandLine::tr("N"));
    const QCommandLineOption region(
        QStringLiteral("region"),
        CommandLine::tr("With --convert: the part of the board a diagram shows: whole, top-left, "
                        "top-right, bottom-left, bottom-right, top, bottom, left, right, or two "
                        "corners as C3:H8. With --library find: the part of the board searched, "
                        "two corners (default: the whole board)."),
        CommandLine::tr("R"));
    const QCommandLineOption moves(
        QStringLiteral("moves"),
        CommandLine::tr("With --convert: moves in each diagram of a .pdf (default: 50)."),
        CommandLine::tr("N"));
    const QCommandLineOption byMove(
        QStringLiteral("by-move"),
        CommandLine::tr("With --convert: number a diagram's stones by their moves, not from 1."));
    const QCommandLineOption coordinates(
        QStringLiteral("coordinates"), CommandLine::tr("With --convert: coordinates around a diagram."));
    const QCommandLineOption noMarks(
        QStringLiteral("no-marks"),
        CommandLine::tr("With --convert: leave the record's marks and labels off a diagram."));
    const QCommandLineOption paper(
        QStringLiteral("paper"), CommandLine::tr("With --convert: a4 (default) or letter pages of a .pdf."),
        CommandLine::tr("SIZE"));
    const QCommandLineOption perPage(
        QStringLiteral("per-page"),
        CommandLine::tr("With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6."),
        CommandLine::tr("N"));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"),
        CommandLine::tr("With --convert: dots per inch of a diagram as .png (default: 300)."),
        CommandLine::tr("N"));
    const QCommandLineOption quiet(
        QStringLiteral("quiet"),
        CommandLine::tr("With --convert: say nothing but errors (not what a .go file leaves "
                        "out, nor that the file holds several games)."));
    const QCommandLineOption library(
        QStringLiteral("library"),
        CommandLine::tr("The library of games, without a window: 'add DIR' adds a folder and indexes "
                        "its games; 'find FILE.sgf --step N [--region C3:G7] [--anywhere]' prints the "
                        "games that reach that board and what came next."),
        CommandLine::tr("add|find"));
    const QCommandLineOption anywhere(
        QStringLiteral("anywhere"),
        CommandLine::tr("With --library find: the region anywhere on the board."));
    const QList<QCommandLineOption> shown = {help,   helpAll, version, convert, step,        numbers,
                                             game,   quiet,   from,    to,      region,      moves,
                                             byMove, coordinates, noMarks, paper, perPage, dpi,
                                             library, anywhere};
    // This list is also what helpText shows, in this order. Qt's options are added to the parser
    // alone, so they are accepted but stay out of the help.
    parser.addOptions(shown);
    // Qt's options have to be declared, or parse() would reject them as unknown. The value name
    // makes the parser take the next argument with them: otherwise "-platform xcb" would leave xcb
    // behind as a file to open.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    const HelpRow file{CommandLine::tr("file"),
                       CommandLine::tr("A game to open: a Pebbler process file (.go) or an SGF "
                                       "file (.sgf). With --convert: IN OUT.")};
    const QString syntax = CommandLine::tr("[file | --convert IN OUT]");
    parser.addPositionalArgument(file.names, file.description, syntax);

    CommandLine line;
    // Overwrites the action and text of the shared result and returns a copy. Fields filled in
    // before the complaint stay as they are, so a caller must look at the action first.
    auto bad = [&](const QString& why) {
        line.action = CommandLine::Action::BadUsage;
        line.text = CommandLine::tr("pebbler: %1\nTry 'pebbler --help'.").arg(why);
        return line;
    };
    // parse() reports a mistake and returns, where process() would print it and end the program
    // itself. An unknown option therefore wins over a --help given beside it.
    if (!parser.parse(arguments)) return bad(parser.errorText());
    // Help comes before version and before the checks on combinations, so --help beside an
    // incomplete --convert still shows the help.
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        line.action = CommandLine::Action::Help;
        // The usage line names the program as its users call it, not by the path it was
        // started with.
        line.text = helpText(shown, file, syntax);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        line.text = QStringLiteral("Pebbler %1").arg(kVersion);
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(library)) {
        if (parser.isSet(convert)) return bad(CommandLine::tr("--library and --convert go apart"));
        // Options that mean something only to a conversion are refused, not ignored. --step and
        // --region are absent from this list because find uses them too.
        for (const QCommandLineOption* o : {&numbers, &game, &quiet, &from, &to, &moves, &byMove, &coordinates,
                                            &noMarks, &paper, &perPage, &dpi})
            if (parser.isSet(*o))
                return bad(CommandLine::tr("--%1 goes with --convert").arg(o->names().constFirst()));
        const QString what = parser.value(library);
        if (what == QLatin1String("add")) {
            if (files.size() != 1) return bad(CommandLine::tr("--library add takes one folder"));
            if (parser.isSet(step) || parser.isSet(region) || parser.isSet(anywhere))
                return bad(CommandLine::tr("--step, --region and --anywhere go with --library find"));
            line.library.what = LibraryRequest::What::Add;
        } else if (what == QLatin1String("find")) {
            if (files.size() != 1) return bad(CommandLine::tr("--library find takes one game file"));
            line.library.what = LibraryRequest::What::Find;
            line.library.region = parser.value(region);
            line.library.anywhere = parser.isSet(anywhere);
            if (parser.isSet(step)) {
                bool ok = false;
                // toInt clears ok for text, for an empty value and for a number too large for an
                // int, so those are refused along with negatives; 0 is accepted. Without --step
                // the request keeps its default.
                const int n = parser.value(step).toInt(&ok);
                if (!ok || n < 0)
                    return bad(CommandLine::tr("--step wants a step number, not '%1'").arg(parser.value(step)));
                line.library.step = n;
            }
        } else {
            return bad(CommandLine::tr("--library wants add or find, not '%1'").arg(what));
        }
        line.action = CommandLine::Action::Library;
        line.library.path = files.front();
        return line;
    }
    if (parser.isSet(anywhere)) return bad(CommandLine::tr("--anywhere goes with --library find"));
    // No action is set in this branch unless a display is missing, because `line` starts out as
    // Window.
    if (!parser.isSet(convert)) {
        if (parser.isSet(step) || parser.isSet(numbers))
            return bad(CommandLine::tr("--step and --numbers go with --convert"));
        if (parser.isSet(quiet)) return bad(CommandLine::tr("--quiet goes with --convert"));
        if (parser.isSet(game)) return bad(CommandLine::tr("--game goes with --convert"));
        for (const QCommandLineOption* o : {&from, &to, &region, &moves, &byMove, &coordinates,
                                            &noMarks, &paper, &perPage, &dpi})
            if (parser.isSet(*o))
                return bad(CommandLine::tr("--%1 goes with --convert").arg(o->names().constFirst()));
        if (files.size() > 1) return bad(CommandLine::tr("the window opens one game at a time"));
        line.files = files;
        // Said before Qt would abort on it.
        const QString platform = parser.isSet(QStringLiteral("platform"))
                                     ? parser.value(QStringLiteral("platform"))
                                     : QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
        if (!displayFor(platform)) {
            line.action = CommandLine::Action::NoDisplay;
            line.text = CommandLine::tr(
                "pebbler: no display to open a window on (use --convert without one)");
        }
        return line;
    }
    if (files.size() != 2) return bad(CommandLine::tr("--convert takes two files: IN OUT"));
    line.action = CommandLine::Action::Convert;
    line.convert.in = files[0];
    line.convert.out = files[1];
    line.convert.numbers = parser.isSet(numbers);
    line.convert.quiet = parser.isSet(quiet);
    // The step is set only when given, so convertGame can tell "no step asked" from step 0.
    // Whether the game has that many steps is known only once it is read, and is checked there.
    if (parser.isSet(step)) {
        bool ok = false;
        const int n = parser.value(step).toInt(&ok);
        if (!ok || n < 0)
            return bad(CommandLine::tr("--step wants a step number, not '%1'").arg(parser.value(step)));
        line.convert.step = n;
    }
    if (parser.isSet(game)) {
        bool ok = false;
        const int n = parser.value(game).toInt(&ok);
        // Games count from 1; convertGame takes one off for its index, so --game 2 picks index 1.
        if (!ok || n < 1)
            return bad(CommandLine::tr("--game wants a game number from 1, not '%1'")
                           .arg(parser.value(game)));
        line.convert.game = n;
    }
    // Raised by any of the diagram options, even one that repeats a default. It decides between
    // two kinds of .png: OUT.png alone is a picture of the board, while OUT.png with --dpi 300 is
    // a diagram.
    bool diagram = false;
    DiagramOptions options;
    DiagramChoices& choices = options.choices;
    // A whole number of at least `least` for a diagram's option, or a complaint.
    const auto numberOf = [&](const QCommandLineOption& o, int least, std::optional<int>& into) {
        // An absent option counts as success and leaves `into` empty, so false means that a value
        // was given and is wrong.
        if (!parser.isSet(o)) return true;
        diagram = true;
        bool ok = false;
        const int n = parser.value(o).toInt(&ok);
        if (!ok || n < least) return false;
        into = n;
        return true;
    };
    std::optional<int> pages, dots, perDiagram;
    // The first tuple fixes the type that the other braces convert to. The least value serves both
    // the test and the message: --dpi 20 gives "--dpi wants a number from 30, not '20'". The first
    // bad option in this order is the one reported.
    for (const auto& [option, least, into] :
         {std::tuple{&from, 1, &choices.from}, {&to, 1, &choices.to}, {&moves, 1, &perDiagram},
          {&perPage, 1, &pages}, {&dpi, 30, &dots}})
        if (!numberOf(*option, least, *into))
            return bad(CommandLine::tr("--%1 wants a number from %2, not '%3'")
                           .arg(option->names().constFirst())
                           .arg(least)
                           .arg(parser.value(*option)));
    if (pages) {
        if (*pages != 1 && *pages != 2 && *pages != 4 && *pages != 6)
            return bad(CommandLine::tr("--per-page wants 1, 2, 4 or 6, not '%1'").arg(*pages));
        choices.perPage = *pages;
    }
    if (dots) {
        if (*dots > kMostDiagramDpi)
            return bad(CommandLine::tr("--dpi wants at most %1, not '%2'").arg(kMostDiagramDpi).arg(*dots));
        choices.dpi = *dots;
    }
    if (perDiagram) choices.moves = *perDiagram;
    if (parser.isSet(region)) {
        diagram = true;
        options.region = parser.value(region);
    }
    if (parser.isSet(paper)) {
        diagram = true;
        // Case does not matter, so "A4" and "Letter" pass; the complaint quotes the value as it
        // was typed.
        const QString size = parser.value(paper).toLower();
        if (size != QLatin1String("a4") && size != QLatin1String("letter"))
            return bad(CommandLine::tr("--paper wants a4 or letter, not '%1'").arg(parser.value(paper)));
        choices.paper = size == QLatin1String("letter") ? Paper::Letter : Paper::A4;
    }
    for (const QCommandLineOption* flag : {&byMove, &coordinates, &noMarks})
        if (parser.isSet(*flag)) diagram = true;
    choices.byMove = parser.isSet(byMove);
    choices.coordinates = parser.isSet(coordinates);
    choices.marks = !parser.isSet(noMarks);
    if (diagram) line.convert.diagram = options;
    return line;
}

bool displayFor(const QString& platforms) {
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    // No name leaves the choice to Qt, so either display will do.
    if (platforms.trimmed().isEmpty()) return x11 || wayland;
    // The entries are alternatives, and one that can work is enough. With only DISPLAY set,
    // "wayland;xcb" passes over wayland and succeeds on xcb, while "wayland" alone gives false.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "xcb:option=value" names its options after a colon.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (x11) return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland) return true;
        } else {
            return true;  // offscreen, minimal, vnc, the framebuffer: none needed
        }
    }
    return false;
}

// argc is a reference because Qt's application objects hold on to it and shorten it as they take
// their own options out, so it has to outlive them. Only the conversion and the library build such
// an object, and it lives until its case returns.
int runWithoutWindow(const CommandLine& line, int& argc, char** argv) {
    switch (line.action) {
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            print(stdout, line.text);
            return 0;
        case CommandLine::Action::BadUsage:
            print(stderr, line.text);
            return 2;
        case CommandLine::Action::NoDisplay:
            print(stderr, line.text);
            return 1;
        case CommandLine::Action::Convert: {
            // Drawing text needs a GUI application; the off-screen platform needs no
            // display, so a conversion runs the same over ssh as on the desktop.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            Language::apply(Language::saved());
            const ConvertResult result = convertGame(line.convert);
            if (!result.note.isEmpty()) printNote(result.note);
            if (result.outcome == ConvertOutcome::Done) return 0;
            print(stderr, QStringLiteral("pebbler: ") + result.message);
            return result.outcome == ConvertOutcome::BadUsage ? 2 : 1;
        }
        case CommandLine::Action::Library: {
            // A core application loads no window platform, so none has to be chosen here as it is
            // for a conversion.
            QCoreApplication app(argc, argv);
            Language::apply(Language::saved());
            const LibraryCommandResult result = runLibraryCommand(line.library);
            if (!result.note.isEmpty()) printNote(result.note);
            if (result.outcome == ConvertOutcome::Done) {
                // Results go to stdout without the program's name, apart from the notes on stderr,
                // so they can be piped on. The empty case is skipped because print would turn it
                // into a blank line.
                if (!result.output.isEmpty()) print(stdout, result.output);
                return 0;
            }
            print(stderr, QStringLiteral("pebbler: ") + result.message);
            return result.outcome == ConvertOutcome::BadUsage ? 2 : 1;
        }
        // A request for a window is not carried out here: nothing is done and 0 is returned, so
        // the caller has to tell it apart by its action.
        case CommandLine::Action::Window:
            break;
    }
    return 0;
}
