// The index: what a scan reads, what it leaves alone, what a search by game info finds,
// and what is left after a damaged file or a kill in the middle of indexing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "library/GameLibrary.h"
#include "tests/library/LibraryTestSupport.h"
#include "files/SgfCollection.h"

using librarytest::ArchiveFiles;
using librarytest::ReadFile;
using librarytest::TempDir;
using librarytest::WriteFile;
namespace fs = std::filesystem;

namespace {

const char* kFirst =
    "(;GM[1]FF[4]SZ[19]PB[Honinbo Shusaku]PW[Gennan Inseki]DT[1846-09-11]EV[Castle game]"
    "RE[B+2]KM[0]C[the ear-reddening move];B[pd];W[dp];B[qp];W[dc])";
const char* kCollection =
    "(;GM[1]SZ[19]PB[Go Seigen]PW[Kitani Minoru]DT[1933-10-16]RE[W+R]KM[4.5];B[qd];W[dd];B[jj])"
    "(;GM[1]SZ[9]PB[Alice]PW[Bob O'Neil]DT[2024-01-02]RE[B+R]HA[2]AB[cc][gg];W[ee])"
    "(;GM[1]SZ[19];B[qd";  // cut off: read as far as it goes
const char* kNotAGame = "\x01\x02\x03 no game tree here";

struct Folder {
    TempDir dir;
    std::string games() const { return dir / "games"; }
    std::string index() const { return dir / "index"; }
    void write(const std::string& name, const std::string& text) const { WriteFile(games() + "/" + name, text); }
};

std::set<std::string> Blacks(const std::vector<LibraryEntry>& entries) {
    std::set<std::string> out;
    for (const LibraryEntry& e : entries) out.insert(e.black);
    return out;
}

}  // namespace

// Every game of every record under the folder, a broken game kept out with its reason,
// a file that is no record listed with its reason; other files left alone.
TEST(GameLibrary, IndexesEveryGameAndListsWhatItCannotRead) {
    Folder f;
    f.write("first.sgf", kFirst);
    f.write("deeper/collection.SGF", kCollection);
    f.write("broken.mgt", kNotAGame);
    f.write("notes.txt", "(;GM[1];B[aa])");
    GameLibrary library;
    ASSERT_TRUE(library.open(f.index()).ok);
    EXPECT_TRUE(library.note().empty());
    ASSERT_TRUE(library.addFolder(f.games()).ok);
    const ScanReport report = library.rescan();
    ASSERT_TRUE(report.result.ok) << report.result.message;
    EXPECT_EQ(report.added, 3);
    EXPECT_EQ(library.fileCount(), 3);
    EXPECT_GE(library.gameCount(), 3);
    const std::vector<UnreadableFile> bad = library.unreadable();
    ASSERT_FALSE(bad.empty());
    EXPECT_EQ(bad[0].path, fs::path(f.games() + "/broken.mgt").lexically_normal().string());
    EXPECT_FALSE(bad[0].reason.empty());
    const std::vector<LibraryEntry> all = library.find({});
    EXPECT_EQ(Blacks(all).count("Honinbo Shusaku"), 1u);
    EXPECT_EQ(Blacks(all).count("Alice"), 1u);
}

// Each field of a search by game info, alone and together; values with quotes and SQL in
// them are only ever values.
TEST(GameLibrary, SearchByGameInfo) {
    Folder f;
    f.write("first.sgf", kFirst);
    f.write("collection.sgf", kCollection);
    GameLibrary library;
    ASSERT_TRUE(library.open(f.index()).ok);
    ASSERT_TRUE(library.addFolder(f.games()).ok);
    ASSERT_TRUE(library.rescan().result.ok);
    struct Case {
        const char* name;
        GameQuery query;
        std::set<std::string> blacks;
    };
    const auto q = [](auto fill) {
        GameQuery g;
        fill(g);
        return g;
    };
    const Case cases[] = {
        {"either player", q([](GameQuery& g) { g.player = "kitani"; }), {"Go Seigen"}},
        {"either player as Black", q([](GameQuery& g) { g.player = "shusaku"; }), {"Honinbo Shusaku"}},
        {"White only", q([](GameQuery& g) { g.white = "go seigen"; }), {}},
        {"a quote in a name", q([](GameQuery& g) { g.white = "O'Neil"; }), {"Alice"}},
        {"SQL as a name", q([](GameQuery& g) { g.player = "x'); DROP TABLE games; --"; }), {}},
        {"event", q([](GameQuery& g) { g.event = "castle"; }), {"Honinbo Shusaku"}},
        {"date from a year", q([](GameQuery& g) { g.dateFrom = "1900"; }), {"Go Seigen", "Alice"}},
        {"date to a month", q([](GameQuery& g) { g.dateTo = "1933-10"; }), {"Go Seigen", "Honinbo Shusaku"}},
        {"date range", q([](GameQuery& g) { g.dateFrom = "1846-09-11"; g.dateTo = "1933-01"; }), {"Honinbo Shusaku"}},
        {"winner", q([](GameQuery& g) { g.winner = Black; }), {"Honinbo Shusaku", "Alice"}},
        {"by resignation", q([](GameQuery& g) { g.how = GameQuery::How::Resignation; }), {"Go Seigen", "Alice"}},
        {"by points", q([](GameQuery& g) { g.how = GameQuery::How::Points; }), {"Honinbo Shusaku"}},
        {"Black by resignation", q([](GameQuery& g) { g.winner = Black; g.how = GameQuery::How::Resignation; }), {"Alice"}},
        {"komi", q([](GameQuery& g) { g.komi = 4.5; }), {"Go Seigen"}},
        {"handicap", q([](GameQuery& g) { g.handicap = 2; }), {"Alice"}},
        {"board size", q([](GameQuery& g) { g.size = 9; }), {"Alice"}},
        {"words of a comment", q([](GameQuery& g) { g.comment = "EAR move"; }), {"Honinbo Shusaku"}},
        {"a word no comment has", q([](GameQuery& g) { g.comment = "ear tesuji"; }), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Blacks(library.find(c.query)), c.blacks) << c.name;
    EXPECT_GE(library.gameCount(), 3);  // the SQL stayed a value
}

// A rescan reads only what changed: a new file, one whose size or time changed, one
// removed; the records themselves are never written.
TEST(GameLibrary, RescanPicksUpOnlyWhatChanged) {
    Folder f;
    f.write("a.sgf", kFirst);
    f.write("b.sgf", kCollection);
    const auto stamp = [&](const std::string& name) {
        return std::pair(ReadFile(f.games() + "/" + name), fs::last_write_time(f.games() + "/" + name));
    };
    const auto before = stamp("a.sgf");
    GameLibrary library;
    ASSERT_TRUE(library.open(f.index()).ok);
    ASSERT_TRUE(library.addFolder(f.games()).ok);
    ScanReport r = library.rescan();
    EXPECT_EQ(r.added, 2);
    r = library.rescan();
    EXPECT_EQ(r.unchanged, 2);
    EXPECT_EQ(r.added + r.changed + r.removed, 0);
    EXPECT_EQ(r.games, 0);

    f.write("b.sgf", "(;GM[1]SZ[19]PB[Cho Chikun]PW[Kobayashi Koichi];B[pd])");
    f.write("c.sgf", "(;GM[1]SZ[19]PB[Takemiya Masaki];B[jj])");
    fs::remove(f.games() + "/a.sgf");
    r = library.rescan();
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(Blacks(library.find({})), (std::set<std::string>{"Cho Chikun", "Takemiya Masaki"}));

    // The same size, another time of change: read again.
    WriteFile(f.games() + "/a.sgf", before.first);
    r = library.rescan();
    EXPECT_EQ(r.added, 1);
    fs::last_write_time(f.games() + "/a.sgf", before.second + std::chrono::seconds(5));
    r = library.rescan();
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(stamp("a.sgf").first, before.first);

    // A folder taken off the list takes its files out at the next rescan.
    ASSERT_TRUE(library.removeFolder(library.folders().front()).ok);
    r = library.rescan();
    EXPECT_EQ(r.removed, 3);
    EXPECT_EQ(library.gameCount(), 0);
}

// A file that is no database, and a database damaged inside, are moved aside, said once,
// and the index built again from the folders, which are kept beside it.
TEST(GameLibrary, DamagedIndexIsMovedAsideAndBuiltAgain) {
    Folder f;
    f.write("a.sgf", kFirst);
    f.write("b.sgf", kCollection);
    {
        GameLibrary library;
        ASSERT_TRUE(library.open(f.index()).ok);
        ASSERT_TRUE(library.addFolder(f.games()).ok);
        ASSERT_TRUE(library.rescan().result.ok);
    }
    const std::string db = f.index() + "/library.sqlite";
    const std::int64_t games = [&] {
        GameLibrary l;
        EXPECT_TRUE(l.open(f.index()).ok);
        return l.gameCount();
    }();
    ASSERT_GT(games, 0);

    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    const Damage damages[] = {
        {"not a database", [&] { WriteFile(db, "this is not an SQLite file at all, only words\n"); }},
        {"pages overwritten", [&] {
             std::string bytes = ReadFile(db);
             ASSERT_GT(bytes.size(), 4096u);
             for (std::size_t i = 1024; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
             WriteFile(db, bytes);
         }},
    };
    int aside = 0;
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        {
            // The index checkpointed into its file, so that the damage hits the data.
            GameLibrary l;
            ASSERT_TRUE(l.open(f.index()).ok);
        }
        for (const char* side : {"-wal", "-shm"}) fs::remove(db + side);
        d.apply();
        GameLibrary library;
        const FileResult r = library.open(f.index());
        ASSERT_TRUE(r.ok) << r.message;
        ++aside;
        EXPECT_NE(library.note().english().find(".damaged"), std::string::npos) << library.note().english();
        EXPECT_TRUE(fs::exists(aside == 1 ? db + ".damaged" : db + ".damaged-2"));
        EXPECT_EQ(library.gameCount(), 0);
        ASSERT_TRUE(library.rescan().result.ok);
        EXPECT_EQ(library.gameCount(), games);
        GameLibrary again;
        ASSERT_TRUE(again.open(f.index()).ok);
        EXPECT_TRUE(again.note().empty());  // said once
    }
}

// A process killed while it indexes leaves an index that opens without complaint, holds
// every file it finished, each with all its games, and a rescan completes it.
TEST(GameLibrary, KillWhileIndexingLosesAtMostTheFileBeingIndexed) {
    const std::vector<std::string> archive = ArchiveFiles();
    if (archive.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    Folder f;
    const std::size_t files = librarytest::kSanitized ? 120 : 400;
    for (std::size_t i = 0; i < files; ++i)
        WriteFile(f.games() + "/" + std::to_string(i) + ".sgf", ReadFile(archive[i % archive.size()]));
    {
        GameLibrary library;
        ASSERT_TRUE(library.open(f.index()).ok);
        ASSERT_TRUE(library.addFolder(f.games()).ok);
    }
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        GameLibrary library;
        if (!library.open(f.index()).ok) ::_exit(2);
        library.rescan([&](std::size_t done, std::size_t, const std::string&) {
            const std::uint32_t n = static_cast<std::uint32_t>(done);
            if (::write(pipe[1], &n, sizeof n) != sizeof n) ::_exit(3);
            return true;
        });
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::uint32_t done = 0, n = 0;
    const std::uint32_t killAt = static_cast<std::uint32_t>(files / 3);
    while (done < killAt && ::read(pipe[0], &n, sizeof n) == sizeof n) done = n;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the indexer ended before it was killed";

    GameLibrary library;
    ASSERT_TRUE(library.open(f.index()).ok);
    EXPECT_TRUE(library.note().empty()) << library.note().english();
    const std::int64_t indexed = library.fileCount();
    EXPECT_GE(indexed, static_cast<std::int64_t>(done));
    EXPECT_LT(indexed, static_cast<std::int64_t>(files));
    // Each file in the index holds all its games.
    std::map<std::string, int> perFile;
    for (const LibraryEntry& e : library.find({})) ++perFile[e.path];
    EXPECT_EQ(static_cast<std::int64_t>(perFile.size()), indexed);
    for (const auto& [path, count] : perFile) {
        SgfCollection c;
        ASSERT_TRUE(ReadSgfCollection(path, c).ok);
        EXPECT_EQ(static_cast<std::size_t>(count), c.games.size()) << path;
    }
    const ScanReport rest = library.rescan();
    EXPECT_EQ(rest.unchanged, indexed);
    EXPECT_EQ(rest.added, static_cast<int>(files - static_cast<std::size_t>(indexed)));
    EXPECT_EQ(library.fileCount(), static_cast<std::int64_t>(files));
}

// Cancel stops a scan after the file at hand; what was done stays done.
TEST(GameLibrary, CancelledScanKeepsWhatItIndexed) {
    Folder f;
    for (int i = 0; i < 5; ++i) f.write(std::to_string(i) + ".sgf", kFirst);
    GameLibrary library;
    ASSERT_TRUE(library.open(f.index()).ok);
    ASSERT_TRUE(library.addFolder(f.games()).ok);
    const ScanReport r = library.rescan([](std::size_t done, std::size_t, const std::string&) { return done < 2; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(library.fileCount(), 2);
    EXPECT_EQ(library.rescan().added, 3);
}
