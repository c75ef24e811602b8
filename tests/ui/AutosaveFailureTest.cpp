// AutosaveScheduler where the disk says no: full, read-only, gone, or never there. Play goes on,
// the failure shows once in the status bar, and a later try succeeds once the disk allows.
//
// The tests run as root, which write permissions do not stop, so the read-only folder is
// a read-only bind mount and the full disk a small tmpfs: both refuse root too. Mounting
// needs CAP_SYS_ADMIN; without it those two tests are skipped and say so.
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QLabel>
#include <QSignalSpy>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "tests/ui/AutosaveTestSupport.h"

namespace {

// A mount over `folder` for the life of the object.
class Mount {
public:
    // A tmpfs of `bytes` at `folder`.
    static std::unique_ptr<Mount> tmpfs(const QString& folder, int bytes, std::string& error) {
        const QByteArray f = QFile::encodeName(folder);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", f.constData(), "tmpfs", 0, options.c_str()) != 0) {
            error = std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<Mount>(new Mount(f));
    }
    // `folder` bound onto itself, to be made read-only and writable again.
    static std::unique_ptr<Mount> bind(const QString& folder, std::string& error) {
        const QByteArray f = QFile::encodeName(folder);
        if (::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr) != 0) {
            error = std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<Mount>(new Mount(f));
    }
    bool setReadOnly(bool readOnly) {
        // A remount must repeat the flags the mount already has (a container locks them).
        struct statvfs st {};
        if (::statvfs(folder_.constData(), &st) != 0) return false;
        unsigned long flags = MS_BIND | MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        for (auto [has, flag] :
             {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
              std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
              std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}})
            if (st.f_flag & has) flags |= flag;
        if (::mount(nullptr, folder_.constData(), nullptr, flags, nullptr) == 0) return true;
        ADD_FAILURE() << "remount: " << std::strerror(errno) << " flags " << flags;
        return false;
    }
    ~Mount() { ::umount2(folder_.constData(), MNT_DETACH); }

private:
    explicit Mount(QByteArray folder) : folder_(std::move(folder)) {}
    QByteArray folder_;
};

// The hint line's whole text: a long failure shows its start in the panel, all of it in
// the tooltip.
QString hint(const SessionWindow& w) { return w->hint().shownText(); }

Snapshot onDisk(const SessionWindow& w) {
    Snapshot s;
    const FileResult r = ReadSnapshot(QFile::encodeName(w.autosave().folder()).toStdString(), s);
    EXPECT_TRUE(r.ok) << r.message;
    return s;
}

// Waits for the next write report; its success.
bool nextWrite(QSignalSpy& spy) {
    const qsizetype before = spy.size();
    if (!QTest::qWaitFor([&] { return spy.size() > before; }, 3000)) return false;
    return spy.last().at(1).toBool();
}

}  // namespace

// Read-only: moves go on, the message shows once and stays while retries fail, and the
// first write after the folder is writable again puts the hint back and the game on disk.
// (The window's own folder is made read-only: a mount with a file open for writing, as
// the lock beside it is, cannot be.)
TEST_F(AutosaveTest, ReadOnlyStateFolderNeverBlocksPlay) {
    SessionWindow w;
    w.autosave().start(root());
    QSignalSpy spy(&w.autosave().autosave(), &AutosaveScheduler::written);
    w.newGame(9);
    w.play({"C3"});
    ASSERT_TRUE(nextWrite(spy));
    const QString help = hint(w);

    std::string error;
    auto mount = Mount::bind(w.autosave().folder(), error);
    if (!mount) GTEST_SKIP() << "cannot bind-mount the state folder: " << error;
    ASSERT_TRUE(mount->setReadOnly(true));
    w.play({"D4"});
    EXPECT_FALSE(nextWrite(spy));
    const QString shown = hint(w);
    EXPECT_TRUE(shown.startsWith("Autosave failed: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Read-only file system")) << shown.toStdString();
    // The panel says first what failed, within its width, and its tooltip says all.
    const QLabel* panel = w->statusPanels[7];
    EXPECT_TRUE(panel->text().startsWith("Autosave failed")) << panel->text().toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->width());
    EXPECT_EQ(panel->toolTip(), shown);
    EXPECT_TRUE(w.autosave().autosave().failing());
    // Play goes on; the retry comes by itself and fails again without a new message.
    w.play({"E5"});
    EXPECT_EQ(w->game.step, 3);
    EXPECT_FALSE(nextWrite(spy));
    EXPECT_FALSE(nextWrite(spy));
    EXPECT_EQ(hint(w), shown);
    EXPECT_EQ(onDisk(w).state.value("step"), "1");  // the last whole snapshot

    ASSERT_TRUE(mount->setReadOnly(false));
    EXPECT_TRUE(nextWrite(spy));  // no change needed: the retry writes
    EXPECT_EQ(hint(w), help);
    EXPECT_FALSE(w.autosave().autosave().failing());
    EXPECT_EQ(gameOf(onDisk(w)), gameOf(CaptureWindow(*w.form)));
}

// A state folder read-only from the start: no folder, no lock, and still play goes on
// with the failure shown, and the window closes.
TEST_F(AutosaveTest, ReadOnlyFromTheStart) {
    QDir().mkpath(root());
    std::string error;
    auto mount = Mount::bind(root(), error);
    if (!mount) GTEST_SKIP() << "cannot bind-mount the state folder: " << error;
    ASSERT_TRUE(mount->setReadOnly(true));
    SessionWindow w;
    w.autosave().start(root());
    QSignalSpy spy(&w.autosave().autosave(), &AutosaveScheduler::written);
    w.newGame(9);
    w.play({"C3", "D4"});
    EXPECT_FALSE(nextWrite(spy));
    EXPECT_TRUE(hint(w).contains("Read-only file system")) << hint(w).toStdString();
    EXPECT_EQ(w->game.step, 2);
    w.questions.close = {SessionQuestions::CloseAnswer::DontSave};
    EXPECT_TRUE(w->close());
}

// A full disk fails the write with its reason and keeps the snapshot before; once there
// is room the retry writes the game as it now stands.
TEST_F(AutosaveTest, FullDiskKeepsTheLastSnapshotAndRetries) {
    QDir().mkpath(root());
    std::string error;
    auto mount = Mount::tmpfs(root(), 256 * 1024, error);
    if (!mount) GTEST_SKIP() << "cannot mount a tmpfs: " << error;
    SessionWindow w;
    w.autosave().start(root());
    QSignalSpy spy(&w.autosave().autosave(), &AutosaveScheduler::written);
    w.newGame(19);
    w.play({"C3", "D4"});
    ASSERT_TRUE(nextWrite(spy));
    const Snapshot before = onDisk(w);

    const std::string filler = QFile::encodeName(root() + "/filler").toStdString();
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size())) out.flush();
    }
    w.play({"E5"});
    EXPECT_FALSE(nextWrite(spy));
    EXPECT_TRUE(hint(w).contains("No space left on device")) << hint(w).toStdString();
    EXPECT_EQ(onDisk(w), before);
    // No temporary file is left to fill the disk further.
    EXPECT_EQ(QDir(w.autosave().folder()).entryList(QDir::Files),
              QStringList({"game-a.go", "state-a.pbst"}));

    std::remove(filler.c_str());
    EXPECT_TRUE(nextWrite(spy));
    EXPECT_EQ(onDisk(w).state.value("step"), "3");
}

// A state folder removed while Pebbler runs is made again at the next write; one that
// cannot be made at all (a file stands in its way) only shows the failure.
TEST_F(AutosaveTest, MissingStateFolderIsMadeAgainOrReported) {
    {
        SessionWindow w;
        w.autosave().start(root());
        QSignalSpy spy(&w.autosave().autosave(), &AutosaveScheduler::written);
        w.newGame(9);
        w.play({"C3"});
        ASSERT_TRUE(nextWrite(spy));
        ASSERT_TRUE(QDir(root()).removeRecursively());
        w.play({"D4"});
        EXPECT_TRUE(nextWrite(spy));
        EXPECT_EQ(onDisk(w).state.value("step"), "2");
    }
    writeFile(path("blocked"), "a file, not a folder");
    SessionWindow w;
    w.autosave().start(path("blocked") + "/pebbler");
    QSignalSpy spy(&w.autosave().autosave(), &AutosaveScheduler::written);
    w.newGame(9);
    w.play({"C3", "D4"});
    EXPECT_FALSE(nextWrite(spy));
    EXPECT_TRUE(hint(w).startsWith("Autosave failed: ")) << hint(w).toStdString();
    EXPECT_EQ(w->game.step, 2);
    w.questions.close = {SessionQuestions::CloseAnswer::DontSave};
    EXPECT_TRUE(w->close());  // closing is not held up either
}
