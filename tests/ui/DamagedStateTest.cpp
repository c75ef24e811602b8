// A state folder that something else damaged: deleted while Pebbler runs, locks garbled or
// standing as folders, snapshots unreadable, Recent Games impossible to make. Every game
// that was in a window or on disk stays in a window or on disk, and the user is told where.
#include <QDirIterator>
#include <QRegularExpression>
#include <QLabel>
#include <QScrollBar>
#include <functional>
#include <map>

#include "files/FolderLock.h"
#include "ui/review/LogView.h"
#include "tests/ui/AutosaveTestSupport.h"

namespace {

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The hint line whole: a text too long for the panel is cut short there, whole in its tooltip.
QString hint(const SessionWindow& w) {
    const QString tip = w->statusPanels[7]->toolTip();
    return tip.isEmpty() ? w->statusPanels[7]->text() : tip;
}

// How many lines of the window's log are `line`.
qsizetype logCount(const SessionWindow& w, const QString& line) {
    return w->logLines().count(line);
}

// Every file under `folder` by its path inside it, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out[QDir(folder).relativeFilePath(p)] = contents(p);
    }
    return out;
}

// The move and pass lines of a log, which a log listed afresh gives again.
QStringList moveLines(const QStringList& log) {
    static const QRegularExpression kStepLine(QStringLiteral("^\\d+  .*  (Pass|[A-HJ-T]\\d{1,2})$"));
    QStringList out;
    for (const QString& line : log)
        if (kStepLine.match(line).hasMatch()) out << line;
    return out;
}

// A game left by a run that did not end cleanly, written at least twice so that both
// slots hold it: 1 B C3, 2 W D4, 3 B pass, 4 W E5, 5 B F6, then one step back.
struct LeftGame {
    QString folder;
    GO record{9, 0};
    QStringList log;
};

class DamagedState : public AutosaveTest {
protected:
    LeftGame leaveGame() {
        LeftGame g;
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3", "D4"});
        a->actionPass->trigger();
        a.settle();
        a.play({"E5", "F6"});
        a->actionStepBack->trigger();
        a.settle();
        // The moves and the step went to the journal: a whole snapshot fills the second slot.
        EXPECT_TRUE(a.autosave().autosave().saveNow().ok);
        g.folder = a.autosave().folder();
        g.record = a->game;
        g.log = a->logLines();
        return g;  // the window goes away without closing, as in a crash
    }
    QString damagedFolder(const LeftGame& g) const {
        return root() + "/damaged/" + QFileInfo(g.folder).fileName();
    }
};

void flipByte(const QString& path, qsizetype at) {
    QByteArray b = contents(path);
    ASSERT_GT(b.size(), at) << path.toStdString();
    b[at] = char(b[at] ^ 0x20);
    writeFile(path, b);
}

void cutTo(const QString& path, qsizetype length) {
    QByteArray b = contents(path);
    b.truncate(length);
    writeFile(path, b);
}

}  // namespace

// With window A running, the state folder is deleted and A plays on: its folder and its
// lock come back together, so window B offers nothing, and closing B leaves A's folder
// alone. A's game stays on disk as A plays it.
TEST_F(DamagedState, DeletedStateFolderWhileRunning) {
    SessionWindow a;
    a.autosave().start(root());
    a.newGame(9);
    a.play({"C3"});
    a.settle();
    ASSERT_TRUE(QDir(root()).removeRecursively());
    a.play({"D4"});
    a.settle();
    EXPECT_TRUE(QFileInfo(a.autosave().folder() + ".lock").isFile());
    {
        SessionWindow b;
        b.questions.restore = {true};
        b.autosave().start(root());
        EXPECT_TRUE(b.questions.asked.isEmpty()) << b.questions.asked.join('|').toStdString();
        EXPECT_NE(b.autosave().folder(), a.autosave().folder());
        b.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(b->close());
    }
    a.play({"E5"});
    a.settle();
    Snapshot onDisk;
    ASSERT_TRUE(ReadSnapshot(local(a.autosave().folder()), onDisk).ok);
    EXPECT_EQ(gameOf(onDisk), gameOf(CaptureWindow(*a.form)));
    EXPECT_TRUE(a.autosave().recent().games().isEmpty());
}

// Only A's lock deleted: B may take A's folder and its game, and then A goes on in a
// folder of its own at its next write, so each game is on disk once, in its own folder.
TEST_F(DamagedState, LockDeletedWhileRunningThenFolderTaken) {
    SessionWindow a;
    a.autosave().start(root());
    a.newGame(9);
    a.play({"C3"});
    a.settle();
    const QString first = a.autosave().folder();
    ASSERT_TRUE(QFile::remove(first + ".lock"));
    SessionWindow b;
    b.questions.restore = {true};
    b.autosave().start(root());
    ASSERT_EQ(b.questions.asked.size(), 1);
    EXPECT_EQ(b.autosave().folder(), first);
    b.play({"G7"});
    a.play({"D4"});
    a.settle();
    b.settle();
    EXPECT_NE(a.autosave().folder(), first);
    Snapshot inA, inB;
    ASSERT_TRUE(ReadSnapshot(local(a.autosave().folder()), inA).ok);
    ASSERT_TRUE(ReadSnapshot(local(first), inB).ok);
    EXPECT_EQ(gameOf(inA), gameOf(CaptureWindow(*a.form)));
    EXPECT_EQ(gameOf(inB), gameOf(CaptureWindow(*b.form)));
    EXPECT_EQ(inA.state.value("step"), "2");
    EXPECT_EQ(inB.state.value("step"), "2");
}

// A lock holding garbage is stale once nobody holds it, and a folder standing where the
// lock belongs is kept aside in damaged/ with what is in it: the game is offered in both.
// A lock that a live process holds is never taken, whatever it says.
TEST_F(DamagedState, GarbageLocksAndLockFolders) {
    struct Case {
        const char* what;
        std::function<void(const QString& lock)> spoil;
        bool movedAside;
    } cases[] = {
        {"garbage", [](const QString& lock) { writeFile(lock, QByteArray("\x01\xfe\n\nzz", 6)); },
         false},
        {"a folder",
         [](const QString& lock) {
             ASSERT_TRUE(QDir().mkpath(lock));
             writeFile(lock + "/note.txt", "kept");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(root()).removeRecursively() || !QFileInfo::exists(root()));
        const LeftGame left = leaveGame();
        const QString lock = left.folder + ".lock";
        c.spoil(lock);
        {
            // While this process holds it (another window, or a Pebbler still running).
            FolderLock held(local(lock));
            if (!c.movedAside) {
                ASSERT_EQ(held.tryLock(), FolderLock::State::Taken);
                SessionWindow w;
                w.autosave().start(root());
                EXPECT_TRUE(w.questions.asked.isEmpty());
                EXPECT_TRUE(QFileInfo(left.folder).isDir());
                writeFile(lock, QByteArray("\x01\xfe\n\nzz", 6));
            }
        }
        SessionWindow w;
        w.questions.restore = {true};
        w.autosave().start(root());
        ASSERT_EQ(w.questions.asked.size(), 1);
        EXPECT_EQ(differences(w->game, left.record), "");
        EXPECT_EQ(w->game.step, left.record.step);
        EXPECT_EQ(w.autosave().folder(), left.folder);
        if (c.movedAside) {
            const QString aside = root() + "/damaged/" + QFileInfo(lock).fileName();
            EXPECT_EQ(contents(aside + "/note.txt"), "kept");
            const QString told = "An autosaved game could not be read and was kept in " + aside;
            EXPECT_EQ(hint(w), told);
            EXPECT_EQ(logCount(w, told), 1);
        }
        w.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(w->close());
    }
}

// Both slots unreadable in each way a disk or another version makes them: the folder goes
// whole into damaged/, the start says so once in the hint panel and the log, and what can
// still be read is offered: the tree and log of a sound state file, else the newer process
// file with its log listed afresh. Nothing is offered when nothing can be read.
TEST_F(DamagedState, BothSlotsUnreadable) {
    constexpr qsizetype kHistoryVersion = 2264 + 8;
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> spoil;
        bool offered;
        bool logKept;  // else listed afresh from the record
    } cases[] = {
        {"a flipped byte in each game file",
         [](const QString& f) {
             for (const char* n : {"game-a.go", "game-b.go"}) flipByte(f + "/" + n, 40);
         },
         true, true},
        {"each game file cut short",
         [](const QString& f) {
             for (const char* n : {"game-a.go", "game-b.go"}) cutTo(f + "/" + n, 2000);
         },
         true, true},
        {"game files of a newer version",
         [](const QString& f) {
             for (const char* n : {"game-a.go", "game-b.go"}) {
                 QByteArray b = contents(f + "/" + n);
                 b[kHistoryVersion] = 2;
                 writeFile(f + "/" + n, b);
             }
         },
         true, true},
        {"a flipped byte in each state file",
         [](const QString& f) {
             for (const char* n : {"state-a.pbst", "state-b.pbst"}) flipByte(f + "/" + n, 30);
         },
         true, false},
        {"state files of a newer version",
         [](const QString& f) {
             for (const char* n : {"state-a.pbst", "state-b.pbst"}) {
                 QByteArray b = contents(f + "/" + n);
                 b[8] = 2;
                 writeFile(f + "/" + n, b);
             }
         },
         true, false},
        {"every file cut short",
         [](const QString& f) {
             for (const char* n : {"game-a.go", "game-b.go", "state-a.pbst", "state-b.pbst"})
                 cutTo(f + "/" + n, 10);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(root()).removeRecursively() || !QFileInfo::exists(root()));
        const LeftGame left = leaveGame();
        c.spoil(left.folder);
        // The newer process file, when only the process files can be read, is game-b.
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto& [name, age] : {std::pair("game-a.go", 60), std::pair("game-b.go", 30)}) {
            QFile f(left.folder + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        }
        const auto spoiled = filesUnder(left.folder);

        SessionWindow w;
        w.questions.restore = {true};
        w.autosave().start(root());
        const QString kept = damagedFolder(left);
        EXPECT_EQ(filesUnder(kept), spoiled);  // whole, as it was
        EXPECT_FALSE(QFileInfo::exists(left.folder));
        const QString told = "An autosaved game could not be read and was kept in " + kept;
        EXPECT_EQ(hint(w), told);
        EXPECT_EQ(logCount(w, told), 1);
        EXPECT_EQ(w.questions.asked.size(), c.offered ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(differences(w->game, left.record), "");
            EXPECT_EQ(w->game.step, left.record.step);
            EXPECT_EQ(w->game.lastStep, left.record.lastStep);
            QStringList log = w->logLines();
            log.removeAll(told);
            if (c.logKept)
                EXPECT_EQ(log, left.log);
            else
                EXPECT_EQ(moveLines(log), moveLines(left.log));
            // The game goes on in a folder of its own, and the damaged one stays as it was.
            w.play({"J9"});
            w.settle();
            EXPECT_TRUE(w.autosave().folder().startsWith(root() + "/sessions/"));
            Snapshot onDisk;
            ASSERT_TRUE(ReadSnapshot(local(w.autosave().folder()), onDisk).ok);
            EXPECT_EQ(gameOf(onDisk), gameOf(CaptureWindow(*w.form)));
            EXPECT_EQ(filesUnder(kept), spoiled);
        }
        w.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(w->close());
        // Not offered again, and not said again.
        SessionWindow next;
        next.autosave().start(root());
        EXPECT_TRUE(next.questions.asked.isEmpty());
        EXPECT_EQ(logCount(next, told), 0);
        EXPECT_EQ(filesUnder(kept), spoiled);
    }
}

// A file where recent/ should be: the game replaced by New, the game left by closing and
// the games a start does not take back all stay in their folders, which the status bar
// names; the next start offers the newest of them again.
TEST_F(DamagedState, RecentGamesCannotBeMade) {
    ASSERT_TRUE(QDir().mkpath(root()));
    writeFile(root() + "/recent", "a file, not a folder");
    QString first, second;
    {
        SessionWindow a;
        a.autosave().start(root());
        a.newGame(9);
        a.play({"C3"});
        a.settle();
        first = a.autosave().folder();
        a.newGame(13);
        const QString told = "A game could not be put in Recent Games and stays in " + first;
        EXPECT_EQ(hint(a), told);
        // The whole sentence in the log too, where the hint line's cut does not reach.
        EXPECT_EQ(logCount(a, told), 1);
        a.play({"D4", "E5"});
        a.settle();
        second = a.autosave().folder();
        a.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(a->close());
        EXPECT_EQ(hint(a), "A game could not be put in Recent Games and stays in " + second);
    }
    for (const auto& [folder, step] : {std::pair(first, "1"), std::pair(second, "2")}) {
        Snapshot s;
        ASSERT_TRUE(ReadSnapshot(local(folder), s).ok) << folder.toStdString();
        EXPECT_EQ(s.state.value("step"), step);
    }
    {
        SessionWindow b;  // declines both, newest first: both stay
        b.autosave().start(root());
        ASSERT_EQ(b.questions.asked.size(), 2);
        EXPECT_TRUE(b.questions.asked[0].endsWith(", step 2?"))
            << b.questions.asked.join("|").toStdString();
        EXPECT_TRUE(b.questions.asked[1].endsWith(", step 1?"))
            << b.questions.asked[1].toStdString();
        const QString told =
            "A game could not be put in Recent Games and stays in " + root() + "/sessions";
        EXPECT_EQ(hint(b), told);
        EXPECT_EQ(logCount(b, told), 1);
        EXPECT_TRUE(QFileInfo(first).isDir());
        EXPECT_TRUE(QFileInfo(second).isDir());
        b.questions.close = {SessionQuestions::CloseAnswer::DontSave};
        EXPECT_TRUE(b->close());
    }
    QFile::remove(root() + "/recent");
    writeFile(root() + "/sessions/gone.lock", "garbage");  // its folder long gone
    SessionWindow c;  // Recent Games can be made again: both go there
    c.autosave().start(root());
    EXPECT_EQ(c.autosave().recent().games().size(), 2);
    const QString own = QFileInfo(c.autosave().folder()).fileName();
    EXPECT_EQ(sessionFolders(), QStringList{own});
    EXPECT_EQ(QDir(root() + "/sessions").entryList({"*.lock"}, QDir::Files),
              QStringList{own + ".lock"});
}
