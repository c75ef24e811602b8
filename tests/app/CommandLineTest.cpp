#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "game/Game.h"
#include "files/ProcessFile.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

namespace {

const QString kCorpus = QStringLiteral(PEBBLER_CORPUS);
const QString kNineLines = kCorpus + "/fuzz_sgf/valid_pebbler_9.sgf";
const QString kBroken = kCorpus + "/fuzz_sgf/broken_size_25.sgf";

struct Outcome {
    // Stays -1 when the program could not be started, crashed or ran too long, so such a run
    // matches neither 0, 1 nor 2 in the tests.
    int status = -1;
    QString out, err;
};

// The program as started over ssh: no display and no platform chosen; in `language` when
// given, as the desktop's, with no language chosen in its settings.
Outcome pebbler(const QStringList& arguments, const QString& language = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QTemporaryDir home;
    if (!language.isEmpty()) {
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("LANGUAGE", language);
        env.insert("LANG", language + ".UTF-8");
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PEBBLER_PROGRAM), arguments);
    Outcome run;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        run.err = QStringLiteral("did not end normally: ") + p.readAllStandardError();
        return run;
    }
    run.status = p.exitCode();
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

// The program's own lines of stderr, each with its line end; Qt's warnings left out.
std::string saidByPebbler(const QString& err) {
    std::string out;
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("pebbler: "))) out += line.toStdString() + "\n";
    return out;
}

// The 19 lines are only a starting value, which reading the record replaces: the nine-line corpus
// file comes back with size 9. A failed read is reported with EXPECT, since gtest's ASSERT macros
// return without a value and cannot stand in a function that returns a game.
GO readSgf(const QString& path, SgfReadInfo& info) {
    GO game(19, 0);
    const FileResult r = ReadSgf(QFile::encodeName(path).toStdString(), game, info);
    EXPECT_TRUE(r.ok) << r.message;
    return game;
}

bool sameBoards(const GO& a, const GO& b) {
    // Compared first, so that the loops below may use a's size as the bound for both boards.
    if (a.size != b.size) return false;
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y)
            if (a.board[x][y] != b.board[x][y]) return false;
    return true;
}

SgfCollection readCollection(const QString& path) {
    SgfCollection c;
    const FileResult r = ReadSgfCollection(QFile::encodeName(path).toStdString(), c);
    EXPECT_TRUE(r.ok) << r.message;
    return c;
}

// Every node's properties in the order of the text, the root's charset and format (written
// as UTF-8 of FF[4]) left out; "" when they are the same.
std::string treeDifference(const GameTree& a, const GameTree& b) {
    if (a.nodeCount() != b.nodeCount())
        return std::to_string(a.nodeCount()) + " nodes against " + std::to_string(b.nodeCount());
    // Pairs of nodes still to compare, one from each tree. A stack in place of recursion keeps a
    // long game, one level deep per move, from using up the call stack.
    std::vector<std::pair<GameTree::Node, GameTree::Node>> stack{
        {GameTree::root(), GameTree::root()}};
    while (!stack.empty()) {
        const auto [n, m] = stack.back();
        stack.pop_back();
        // Copies, so that dropping the root's entries below leaves the trees being compared as
        // they were.
        GameTree::Properties pa = a.properties(n), pb = b.properties(m);
        if (n == GameTree::root()) {
            const auto encoding = [](const auto& p) { return p.first == "CA" || p.first == "FF"; };
            std::erase_if(pa, encoding);
            std::erase_if(pb, encoding);
        }
        if (pa != pb) return "node at line " + std::to_string(a.line(n)) + " differs";
        // Children are paired by position, so the same variations in another order count as a
        // difference. The sizes must agree before the loop, which indexes kb by ka's count.
        const std::vector<GameTree::Node> ka = a.children(n), kb = b.children(m);
        if (ka.size() != kb.size())
            return "children at line " + std::to_string(a.line(n)) + " differ";
        // The last child is taken up first, so with several differences the one reported need not
        // be the first in the file. The line named is the one in tree a.
        for (std::size_t i = 0; i < ka.size(); ++i) stack.push_back({ka[i], kb[i]});
    }
    return "";
}

class Convert : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // A file of the folder holding `bytes`.
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Outcome version = pebbler({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    // trimmed() takes off the line end, leaving the whole output to be compared and not just
    // searched.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Pebbler 1.0"));

    for (const char* option : {"--help", "-h"}) {
        const Outcome help = pebbler({QString::fromLatin1(option)});
        EXPECT_EQ(help.status, 0) << option << help.err.toStdString();
        for (const char* word : {"Usage: pebbler", "--convert", "--step", "--numbers"})
            EXPECT_TRUE(help.out.contains(QString::fromLatin1(word))) << option << " lacks " << word;
    }
}

// Columns of `text` on a terminal, counted apart from the program's own counting: the
// Chinese, Japanese and Korean blocks its help uses take two.
int columnsOf(const QString& text) {
    int n = 0;
    for (const char32_t c : text.toUcs4())
        n += (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                     (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                     (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)
                 ? 2
                 : 1;
    return n;
}

// In every language the help's descriptions start in one column and end by column 79,
// counted as a terminal shows them, and the help and version options are described in
// our words, not Qt's (whose Chinese differs).
TEST(CommandLine, HelpColumnsLineUpInEveryLanguage) {
    const struct {
        const char* language;
        const char* helpLine;  // the -h, --help option's description
    } cases[] = {
        {"en_US", "Displays help on commandline options."},
        {"de_DE", "Zeigt Hilfe zu den Kommandozeilenoptionen an."},
        {"ja_JP", "コマンドラインオプションのヘルプを表示する。"},
        {"ko_KR", "명령행 옵션 도움말을 표시합니다."},
        {"zh_CN", "显示命令行选项的帮助。"},
        {"zh_TW", "顯示指令列選項的說明。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Outcome help = pebbler({"--help"}, QString::fromLatin1(c.language));
        ASSERT_EQ(help.status, 0) << help.err.toStdString();
        const QStringList lines = help.out.split('\n');
        ASSERT_GT(lines.size(), 12);
        EXPECT_TRUE(lines[0].contains("pebbler")) << lines[0].toStdString();
        int column = -1;
        int rows = 0;
        for (const QString& line : lines) {
            if (!line.startsWith("  ")) continue;
            EXPECT_LE(columnsOf(line), 79) << line.toStdString();
            // A row's names end at the first two spaces after them; a continued
            // description is indented to its column.
            const qsizetype gap = line.indexOf("  ", 2);
            const qsizetype start = line[2] == ' ' ? 0 : gap;
            ASSERT_GE(start, 0) << line.toStdString();
            qsizetype text = start;
            while (text < line.size() && line[text] == ' ') ++text;
            const int at = columnsOf(line.left(text));
            if (column < 0) column = at;
            EXPECT_EQ(at, column) << line.toStdString();
            ++rows;
        }
        EXPECT_GE(rows, 10);
        EXPECT_TRUE(help.out.contains("  -h, --help" + QString(column - 12, ' ') +
                                      QString::fromUtf8(c.helpLine)))
            << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--quiet")) << help.out.toStdString();
    }
}

// What the command line cannot do ends with a line on stderr and its status: 2 for wrong
// usage, 1 when there is nothing to open a window on (once Qt's abort, 134). A step
// beyond the game was once a failure of the file (1).
TEST(CommandLine, EachCaseExitsWithItsStatusAndSaysWhy) {
    const QString window = QStringLiteral("no display to open a window on (use --convert without one)");
    const struct {
        QStringList arguments;
        int status;
        QString said;
    } cases[] = {
        {{"--bogus"}, 2, "bogus"},
        {{"--convert", "game.sgf"}, 2, "two files"},
        {{"--convert", "a.sgf", "b.png", "c.png"}, 2, "two files"},
        {{"--convert", "a.sgf", "b.png", "--step", "x"}, 2, "--step"},
        {{"--convert", "a.sgf", "b.png", "--step", "-1"}, 2, "--step"},
        {{"--step", "3", "a.sgf"}, 2, "--convert"},
        {{"a.go", "b.go"}, 2, "one game"},
        {{"--convert", "game.txt", "game.sgf"}, 2, ".go or an .sgf"},
        {{"--convert", kNineLines, "game.bmp"}, 2, ".png"},
        {{"--convert", kNineLines, "z.png", "--step", "9999"}, 2, "there is no step 9999"},
        {{"--convert", kNineLines, "z.go", "--game", "2"}, 2, "holds one game: there is no game 2"},
        {{"--convert", kNineLines, "z.mgt"}, 2, ".go, .sgf, .txt, .png, .svg or .pdf"},
        {{"--quiet", kNineLines}, 2, "--convert"},
        {{kNineLines}, 1, window},
        {{}, 1, window},
        {{"-platform", "xcb", kNineLines}, 1, window},
        {{"-platform", "wayland;xcb"}, 1, window},
    };
    for (const auto& c : cases) {
        const Outcome run = pebbler(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    for (const char* name : {"z.png", "z.go", "z.mgt"}) EXPECT_FALSE(QFileInfo::exists(name)) << name;
}

// The comments of the steps go along too, as the process file keeps them.
TEST_F(Convert, GameInfoGoesThroughTheProcessFile) {
    QFile sgf(path("club.sgf"));
    ASSERT_TRUE(sgf.open(QIODevice::WriteOnly));
    // The doubled backslash is one in the file: SGF writes a closing bracket inside a value as \],
    // so the last comment reads "last ] word". The first comment belongs to the root, before any
    // move.
    sgf.write("(;GM[1]FF[4]SZ[9]PB[Ann]PW[Bob]KM[6.5]EV[Club night]DT[2026-12-20]RE[W+R]"
              "C[before play];B[cc]C[opening];W[gg];B[cg]C[last \\] word])");
    sgf.close();
    // The second run sees only club.go, so whatever is found in back.sgf must have been stored in
    // the process file.
    ASSERT_EQ(pebbler({"--convert", path("club.sgf"), path("club.go")}).status, 0);
    ASSERT_EQ(pebbler({"--convert", path("club.go"), path("back.sgf")}).status, 0);
    SgfReadInfo before, after;
    const GO a = readSgf(path("club.sgf"), before), b = readSgf(path("back.sgf"), after);
    EXPECT_TRUE(sameBoards(a, b));
    EXPECT_EQ(after.blackName, "Ann");
    EXPECT_EQ(after.whiteName, "Bob");
    EXPECT_EQ(after.komi, before.komi);
    EXPECT_EQ(after.event, "Club night");
    EXPECT_EQ(after.date, "2026-12-20");
    EXPECT_EQ(after.result.text, "W+R");
    QFile back(path("back.sgf"));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QByteArray text = back.readAll();
    // These look at the raw text, not the parsed game: each comment must sit at its own move, each
    // move begin a line, and the bracket be escaped again on writing.
    for (const char* piece : {"C[before play]", ";B[cc]C[opening]\n;W[gg]\n", ";B[cg]C[last \\] word]"})
        EXPECT_TRUE(text.contains(piece)) << piece << " in " << text.toStdString();
}

// An SGF copy keeps the whole tree: variations, comments and properties of any kind.
TEST_F(Convert, SgfToSgfKeepsTheWholeTree) {
    QFile sgf(path("lines.sgf"));
    ASSERT_TRUE(sgf.open(QIODevice::WriteOnly));
    // XX is not a property SGF defines, so it shows that unknown ones are carried over. The two
    // variations both answer B[cc], the first two moves long and the second one.
    sgf.write("(;GM[1]FF[4]SZ[9]PB[Ann];B[cc]C[first](;W[gg]TR[cc];B[cg])(;W[gc]XX[kept]))");
    sgf.close();
    ASSERT_EQ(pebbler({"--convert", path("lines.sgf"), path("copy.sgf")}).status, 0);
    QFile copy(path("copy.sgf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray text = copy.readAll();
    // The input was a single line; the writer starts a line for each node and each variation. The
    // match also fixes the order of the variations and of the properties within a node.
    EXPECT_TRUE(text.contains(";B[cc]C[first]\n(;W[gg]TR[cc]\n;B[cg])\n(;W[gc]XX[kept]))"))
        << text.toStdString();
}

TEST_F(Convert, SgfToProcessFileAndBackKeepsTheGameAndItsNames) {
    ASSERT_EQ(pebbler({"--convert", kNineLines, path("game.go")}).status, 0);
    ASSERT_EQ(pebbler({"--convert", path("game.go"), path("back.sgf")}).status, 0);
    // The capital extension must be taken as SGF too.
    ASSERT_EQ(pebbler({"--convert", kNineLines, path("copy.SGF")}).status, 0);

    SgfReadInfo original, back, copy;
    const GO a = readSgf(kNineLines, original);
    const GO b = readSgf(path("back.sgf"), back);
    const GO c = readSgf(path("copy.SGF"), copy);
    EXPECT_EQ(a.size, 9);
    EXPECT_EQ(b.lastStep, a.lastStep);
    EXPECT_TRUE(sameBoards(a, b));
    EXPECT_TRUE(sameBoards(a, c));
    EXPECT_EQ(copy.blackName, original.blackName);
    EXPECT_EQ(copy.whiteName, original.whiteName);

    // Loading game.go directly checks the process file by itself, apart from the way back to SGF.
    // It starts as a 19-line game, so the comparison holds only if loading also sets the size to
    // 9.
    GO loaded(19, 0);
    ASSERT_TRUE(LoadProcess(loaded, QFile::encodeName(path("game.go")).toStdString()).ok);
    EXPECT_TRUE(sameBoards(a, loaded));
}

TEST_F(Convert, PictureShowsTheAskedStepAndNumbers) {
    const QString last = path("last.png"), early = path("early.png"), numbered = path("n.png");
    ASSERT_EQ(pebbler({"--convert", kNineLines, last}).status, 0);
    ASSERT_EQ(pebbler({"--convert", kNineLines, early, "--step", "3"}).status, 0);
    ASSERT_EQ(pebbler({"--convert", kNineLines, numbered, "--numbers"}).status, 0);
    SgfReadInfo info;
    // Taken from the record, so the test asks for the true last step without a move count written
    // into it.
    const int lastStep = readSgf(kNineLines, info).lastStep;
    const Outcome explicitLast =
        pebbler({"--convert", kNineLines, path("l2.png"), "--step", QString::number(lastStep)});
    ASSERT_EQ(explicitLast.status, 0) << explicitLast.err.toStdString();

    const QImage a(last), b(early), c(numbered), d(path("l2.png"));
    // Two images that failed to load are both null and would compare equal, so a must be a real
    // picture before a == d means anything.
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.width(), a.height());
    EXPECT_GE(a.width(), 400);
    EXPECT_EQ(a, d) << "the default picture is the last step";
    EXPECT_NE(a, b) << "step 3 shows fewer stones";
    EXPECT_NE(a, c) << "numbers are drawn";
    // A picture that failed to load would also differ from a; the equal size rules that out for
    // the early step.
    EXPECT_EQ(a.size(), b.size());
}

TEST_F(Convert, RefusedFilesExitWithOneAndLeaveNothingBehind) {
    // An output file that exists beforehand: a refused conversion must leave its contents alone,
    // not just avoid making a new file.
    QFile old(path("kept.go"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    // The refusals come from different stages: a board size that is not accepted, an input that is
    // missing, and an output folder that does not exist. Each message must name the size or the
    // file concerned.
    const struct {
        QStringList arguments;
        QString out;
        const char* said;
    } cases[] = {
        {{"--convert", kBroken, path("x.png")}, path("x.png"), "SZ[25]"},
        {{"--convert", path("missing.sgf"), path("y.go")}, path("y.go"), "missing.sgf"},
        {{"--convert", kBroken, path("kept.go")}, path("kept.go"), "SZ[25]"},
        {{"--convert", kNineLines, path("no/such/folder/game.sgf")}, path("no/such/folder/game.sgf"),
         "game.sgf"},
    };
    for (const auto& c : cases) {
        const Outcome run = pebbler(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 1) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.said))) << what << ": " << run.err.toStdString();
        // kept.go was there before the run, so it is checked for its old bytes; the other outputs
        // must not exist at all.
        if (c.out.endsWith("kept.go")) {
            QFile f(c.out);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("old contents"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(c.out)) << what;
        }
    }
}

// A file of several games: all go into an SGF copy; the other formats take the one asked
// for and say on stderr that there were several.
TEST_F(Convert, CollectionsKeepEveryGame) {
    QFile sgf(path("three.sgf"));
    ASSERT_TRUE(sgf.open(QIODevice::WriteOnly));
    sgf.write(
        "(;GM[1]SZ[9]PB[One];B[ee];W[cc])(;GM[1]SZ[13]PB[Two];B[gg])(;GM[1]SZ[19]PB[Three];B[pd])");
    sgf.close();
    ASSERT_EQ(pebbler({"--convert", path("three.sgf"), path("copy.sgf")}).status, 0);
    const SgfCollection in = readCollection(path("three.sgf")),
                        out = readCollection(path("copy.sgf"));
    ASSERT_EQ(out.games.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(treeDifference(in.games[i].tree, out.games[i].tree), "");

    const Outcome first = pebbler({"--convert", path("three.sgf"), path("first.go")});
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.err.contains("three.sgf holds 3 games; game 1 is converted"))
        << first.err.toStdString();
    // A game asked for by number needs no word that there are others.
    const Outcome second = pebbler({"--convert", path("three.sgf"), path("second.go"), "--game", "2"});
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(saidByPebbler(second.err), "");
    GO game(19, 0);
    ASSERT_TRUE(LoadProcess(game, QFile::encodeName(path("second.go")).toStdString()).ok);
    EXPECT_EQ(game.size, 13);
    const Outcome none =
        pebbler({"--convert", path("three.sgf"), path("fourth.go"), "--game", "4"});
    EXPECT_EQ(none.status, 2);  // as a step the game does not have
    EXPECT_TRUE(none.err.contains("three.sgf holds 3 games: there is no game 4")) << none.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("fourth.go")));
}

// The 596 professional games of Debian's goban-original-games (SGF, most named .mgt) come
// back from --convert IN OUT.sgf with every game, node and property.
TEST_F(Convert, ArchiveOfProfessionalGamesComesBackWhole) {
    const QDir archive(QStringLiteral("/usr/share/goban"));
    const QStringList files = archive.entryList({QStringLiteral("*.mgt"), QStringLiteral("*.sgf")},
                                                QDir::Files, QDir::Name);
    // A missing folder gives an empty list too, so machines without the package skip the test
    // instead of failing it.
    if (files.isEmpty()) GTEST_SKIP() << "goban-original-games is not installed";
    std::size_t games = 0, nodes = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString in = archive.filePath(name);
        const Outcome run = pebbler({"--convert", in, path("copy.sgf")});
        // copy.sgf is written anew for every archive file. Going on after a failed run would
        // compare this input with the copy of the one before.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const SgfCollection a = readCollection(in), b = readCollection(path("copy.sgf"));
        ASSERT_EQ(a.games.size(), b.games.size());
        for (std::size_t i = 0; i < a.games.size(); ++i) {
            EXPECT_TRUE(a.games[i].problem.empty()) << a.games[i].problem.english();
            EXPECT_EQ(treeDifference(a.games[i].tree, b.games[i].tree), "") << "game " << i + 1;
            nodes += a.games[i].tree.nodeCount();
        }
        games += a.games.size();
    }
    EXPECT_EQ(games, 596u);
    // More than 59600 nodes, over 100 a game on average, so the trees compared held real games and
    // not just roots.
    EXPECT_GT(nodes, 596u * 100);
}

// The picture draws the shown step's marks, as the window does: a triangle, an arrow and a
// line each change it.
TEST_F(Convert, PictureDrawsTheMarks) {
    // Writes a two-move game with the marks appended to its last node, converts it and loads the
    // picture. The marks have to be on that node because a picture without --step shows the last
    // step. Reusing a name overwrites both files.
    const auto pictureOf = [&](const char* name, const QByteArray& marks) {
        QFile sgf(path(QString(name) + ".sgf"));
        EXPECT_TRUE(sgf.open(QIODevice::WriteOnly));
        sgf.write("(;GM[1]SZ[9];B[ee];W[cc]" + marks + ")");
        sgf.close();
        EXPECT_EQ(pebbler({"--convert", path(QString(name) + ".sgf"), path(QString(name) + ".png")})
                      .status,
                  0);
        return QImage(path(QString(name) + ".png"));
    };
    const QImage bare = pictureOf("bare", "");
    ASSERT_FALSE(bare.isNull());
    // On nine lines the points run from a to i, so the arrow goes from corner to corner, while the
    // triangle lies on the black stone at ee.
    for (const char* marks : {"TR[ee]", "AR[aa:ii]", "LN[ag:ga]"}) {
        const QImage marked = pictureOf("marked", marks);
        // With equal sizes, the difference in the next check can only come from what was drawn.
        EXPECT_EQ(marked.size(), bare.size()) << marks;
        EXPECT_NE(marked, bare) << marks;
    }
}

// A range of a professional game as diagrams: SVG, PDF pages of 50 moves, the wikis'
// text (ten moves a diagram), PNG; .txt without a range stays the game text.
TEST_F(Convert, DiagramsOfARange) {
    const QString game = QStringLiteral("/usr/share/goban/Hon-45-1.sgf");
    if (!QFile::exists(game)) GTEST_SKIP() << "goban-original-games is not installed";
    const auto read = [&](const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    struct Case {
        QStringList arguments;
        const char* out;
        QByteArray starts;
        QByteArray holds;
    };
    const Case cases[] = {
        {{"--from", "1", "--to", "50"}, "a.svg", "<?xml", "<title>Moves 1-50</title>"},
        {{"--from", "51", "--to", "100", "--by-move"}, "b.svg", "<?xml", ">100</text>"},
        {{"--to", "30", "--region", "top-right", "--coordinates"}, "c.svg", "<?xml", ">Q</text>"},
        {{"--moves", "50", "--per-page", "1", "--paper", "letter"}, "all.pdf", "%PDF-", "/Type /Page"},
        {{"--from", "51", "--to", "70"}, "d.txt", "Black: Hashimoto Utaro 7 dan, White: Iwamoto Kaoru 7 dan\n",
         "\n\n$$Bm61 Moves 61-70 (1-10)\n$$ +---"},
        {{"--from", "1", "--to", "30", "--dpi", "100"}, "e.png", "\x89PNG", ""},
        {{}, "grid.txt", "", "\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        QStringList arguments{"--convert", game, path(c.out)};
        arguments += c.arguments;
        const Outcome run = pebbler(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QByteArray bytes = read(c.out);
        EXPECT_TRUE(bytes.startsWith(c.starts)) << bytes.left(80).toStdString();
        EXPECT_TRUE(bytes.contains(c.holds)) << bytes.left(400).toStdString();
    }
    // Six diagrams of 50 moves make the 295 moves, one to a page.
    EXPECT_EQ(read("all.pdf").count("/Type /Page\n") + read("all.pdf").count("/Type /Page\r"), 6);
    EXPECT_FALSE(read("grid.txt").contains("$$"));
}

// A range or region the game cannot have, or a diagram of a format that has none, is
// refused with exit status 2; a file that cannot be written with 1; either way nothing is
// written, and a file already there keeps its bytes.
TEST_F(Convert, BadDiagramRequestsWriteNothing) {
    const QString game = QStringLiteral("/usr/share/goban/Hon-45-1.sgf");
    if (!QFile::exists(game)) GTEST_SKIP() << "goban-original-games is not installed";
    struct Case {
        QStringList arguments;
        const char* out;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--from", "290", "--to", "300"}, "a.svg", 2, "moves 290 to 300: the game has moves 1 to 295"},
        {{"--from", "60", "--to", "50"}, "a.pdf", 2, "moves 60 to 50: there are no moves in that range"},
        {{"--region", "A1:B2"}, "a.txt", 2, "the region is 2 by 2 lines: a diagram shows at least 3 either way"},
        {{"--region", "middle"}, "a.svg", 2, "middle is no region"},
        {{"--from", "1"}, "a.go", 2, "a diagram is written as .svg, .pdf, .txt or .png"},
        {{"--per-page", "3"}, "a.pdf", 2, "--per-page wants 1, 2, 4 or 6, not '3'"},
        {{"--from", "x"}, "a.svg", 2, "--from wants a number from 1, not 'x'"},
        {{"--dpi", "5000"}, "a.png", 2, "--dpi wants at most 1200, not '5000'"},
        {{}, "missing/a.svg", 1, "missing/a.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QStringList arguments{"--convert", game, path(c.out)};
        arguments += c.arguments;
        const Outcome run = pebbler(arguments);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(c.out)));
    }
    QFile kept(path("kept.svg"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("old");
    kept.close();
    EXPECT_EQ(pebbler({"--convert", game, path("kept.svg"), "--to", "999"}).status, 2);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    // The diagram's options go with --convert only.
    EXPECT_EQ(pebbler({"--region", "top"}).status, 2);
}

// A process file keeps the main line, comments and step names: converting to one says on
// stderr what it leaves out, as the window asks before saving one; --quiet says nothing.
// Either way the conversion is done.
TEST_F(Convert, ProcessFileSaysWhatItLeavesOut) {
    write("lines.sgf", "(;GM[1]FF[4]SZ[9]PB[Ann];B[cc]C[first]TR[cc][dd]GB[1]"
                       "(;W[gg]LB[ee:A];B[cg]BM[1](;W[aa])(;W[bb]))(;W[gc];B[hh]))");
    const struct {
        QStringList arguments;
        QString said;  // empty: nothing
    } cases[] = {
        {{"--convert", path("lines.sgf"), path("lines.go")},
         "pebbler: lines.go keeps the main line, comments and step names; left out: variations: "
         "2 (3 nodes), marks: 3, annotations: 2\n"},
        {{"--convert", path("lines.sgf"), path("quiet.go"), "--quiet"}, ""},
        {{"--convert", kNineLines, path("plain.go")}, ""},
        {{"--convert", path("lines.sgf"), path("copy.sgf")}, ""},
    };
    for (const auto& c : cases) {
        const Outcome run = pebbler(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        EXPECT_EQ(saidByPebbler(run.err), c.said.toStdString()) << what;
        EXPECT_TRUE(QFileInfo::exists(c.arguments[2])) << what;
    }
    GO game(19, 0);
    ASSERT_TRUE(LoadProcess(game, QFile::encodeName(path("lines.go")).toStdString()).ok);
    EXPECT_EQ(game.lastStep, 4);
}

// A file labelled UTF-8 that holds a Latin-1 byte converts, saying once which property
// held it, into a copy of valid UTF-8 with the character in its place.
TEST_F(Convert, BadByteCostsOneCharacter) {
    write("latin.sgf", "(;FF[4]GM[1]CA[UTF-8]SZ[19];B[pd]C[\xE9ice move];W[dd])");
    const Outcome run = pebbler({"--convert", path("latin.sgf"), path("copy.sgf")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(saidByPebbler(run.err), "pebbler: latin.sgf: C at line 1 held bytes not valid UTF-8 (the charset "
                       "CA names); each was read as the Latin-1 character of that byte\n");
    QFile copy(path("copy.sgf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray text = copy.readAll();
    EXPECT_TRUE(text.contains("CA[UTF-8]")) << text.toStdString();
    EXPECT_TRUE(text.contains("C[\xC3\xA9ice move]")) << text.toStdString();
    EXPECT_TRUE(text.isValidUtf8());
}
