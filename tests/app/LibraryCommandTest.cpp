// pebbler --library: a folder added and indexed, a position found, with the exit codes
// --convert has (0 done, 1 failed, 2 wrong usage).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the pebbler program as a child process and checks its exit code and its text on both output
// streams. Each test writes SGF files into a temporary folder, passes their paths to the program
// and gets the result back as one value. The index lies in that same folder, so it lasts from one
// run to the next within a test: a folder must be added before a position can be found. Each test
// has its own fixture, hence its own folder and index.
struct Ran {
    // Stays -1 when the program did not end normally, which matches none of the exit codes
    // expected below.
    int status = -1;
    QString out, err;
};

class LibraryCommand : public ::testing::Test {
protected:
    // The program without a display, its index and settings in folders of the test's own.
    Ran pebbler(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // What the caller's session sets here could bring in a display or another language; the
        // checks compare English text.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PEBBLER_PROGRAM), arguments);
        Ran run;
        // False also when the program could not be started. After a crash or 30 seconds the output
        // is dropped, and the kill is waited for so that no running process is left to the
        // destructor.
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
            p.kill();
            p.waitForFinished();
            return run;
        }
        run.status = p.exitCode();
        run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(p.readAllStandardError());
        return run;
    }
    QString write(const QString& name, const QByteArray& sgf) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        // Closed, and so flushed, on return: the program run next reads the whole file.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sgf);
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

// The 4-4 point of the upper left corner: two games go on with White's F3; a third, played
// in the upper right corner, is found mirrored and goes on with what is C6 seen from the left.
TEST_F(LibraryCommand, FindsAPositionAndWhatCameNext) {
    // Both SGF letters count from the upper left, as do the program's points here: dd is D4, fc is
    // F3, pp is P16.
    write("games/a.sgf", "(;GM[1]SZ[19]PB[Ann]RE[B+R]DT[1990-05-01];B[dd];W[fc];B[pp])");
    write("games/b.sgf", "(;GM[1]SZ[19]PB[Bob]RE[W+3.5]DT[1985];B[dd];W[fc])");
    write("games/deeper/c.sgf", "(;GM[1]SZ[19]PB[Cid]RE[W+R];B[pd];W[qf])");
    write("games/broken.sgf", "no game here");
    const QString query = write("query.sgf", "(;GM[1]SZ[19];B[dd];W[pp])");

    const Ran add = pebbler({"--library", "add", dir.filePath("games")});
    ASSERT_EQ(add.status, 0) << add.err.toStdString();
    // The count includes broken.sgf, which is named on the error stream without making the run
    // fail.
    EXPECT_TRUE(add.out.contains("4 files indexed")) << add.out.toStdString();
    EXPECT_TRUE(add.err.contains("broken.sgf")) << add.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("data/pebbler/library.sqlite")));

    // Step 1 stops the query at Black's D4, before White's P16.
    const Ran find = pebbler({"--library", "find", query, "--step", "1", "--region", "A1:G7"});
    ASSERT_EQ(find.status, 0) << find.err.toStdString();
    const QString out = find.out;
    EXPECT_TRUE(out.contains(QRegularExpression("a\\.sgf\\tgame 1\\tmove 1\\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("c\\.sgf\\tgame 1\\tmove 1\\n"))) << out.toStdString();
    // One hit a game: Black's P16 at move 3 of a.sgf is a lone 4-4 stone too, yet adds no fourth.
    EXPECT_TRUE(out.contains("hits: 3")) << out.toStdString();
    EXPECT_TRUE(out.contains("A\tWhite F3\tgames: 2\tBlack wins: 50%\tWhite wins: 50%\t1985 - 1990-05-01"))
        << out.toStdString();
    // Mirrored left to right, column x becomes 20 - x: pd (16,4) falls on D4 and qf (17,6) on C6.
    EXPECT_TRUE(out.contains("B\tWhite C6\tgames: 1\tBlack wins: 0%\tWhite wins: 100%")) << out.toStdString();

    // The whole board after White's P16 is in no game.
    const Ran whole = pebbler({"--library", "find", query});
    // Finding nothing is still success.
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    EXPECT_TRUE(whole.out.contains("hits: 0")) << whole.out.toStdString();

    // A lone stone anywhere: every game holds one.
    const Ran anywhere = pebbler({"--library", "find", query, "--step", "1", "--region", "C3:E5", "--anywhere"});
    ASSERT_EQ(anywhere.status, 0) << anywhere.err.toStdString();
    EXPECT_TRUE(anywhere.out.contains("hits: 3")) << anywhere.out.toStdString();
}

TEST_F(LibraryCommand, ExitCodes) {
    const QString query = write("query.sgf", "(;GM[1]SZ[19];B[dd];W[pp])");
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
    };
    // Status 1 is for a path that does not exist, 2 for arguments that cannot be used. The latter
    // cases name existing paths, so a missing file cannot be the cause; step 3 is one past the
    // query's two moves.
    const Case cases[] = {
        {"no such folder", {"--library", "add", dir.filePath("none")}, 1},
        {"no such game", {"--library", "find", dir.filePath("none.sgf")}, 1},
        {"a step the game lacks", {"--library", "find", query, "--step", "3"}, 2},
        {"a region off the board", {"--library", "find", query, "--region", "A1:Z30"}, 2},
        {"a region of one corner", {"--library", "find", query, "--region", "A1"}, 2},
        {"neither add nor find", {"--library", "list", query}, 2},
        {"two folders", {"--library", "add", dir.path(), dir.path()}, 2},
        {"--region without --library", {"--region", "A1:C3", query}, 2},
        {"--step with add", {"--library", "add", dir.path(), "--step", "1"}, 2},
        {"with --convert", {"--library", "find", query, "--convert", query, query}, 2},
    };
    for (const Case& c : cases) {
        const Ran r = pebbler(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("pebbler: ")) << c.name << ": " << r.err.toStdString();
    }
}
