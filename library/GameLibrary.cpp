/*
 * Keeps an SQLite index of the game records under a list of folders and answers searches from it.
 * After open has succeeded, rescan compares the disk with the files table and hands new or altered
 * files to indexFile, which stores one row per game with its details and coded words. find filters
 * those rows by their details, while loadGames returns the coded words for searches over
 * positions. The folder list is a text file beside the database, so it survives when open sets an
 * unusable index aside and starts another.
 */
#include "library/GameLibrary.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "library/GameCode.h"
#include "files/SafeWrite.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseName = "library.sqlite";
constexpr const char* kFoldersName = "library-folders.txt";

// A prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
    // Finalising a null statement does nothing, so a failed prepare needs no path of its own. A
    // copy would finalise the same handle twice, hence the deleted copies below.
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    // Parameters are numbered from 1, while the column readers below count from 0.
    Statement& bind(int i, std::int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Statement& bind(int i, double v) {
        sqlite3_bind_double(s_, i, v);
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary such as firstDate's result
    // may be passed.
    Statement& bind(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int i, const void* data, std::size_t bytes) {
        sqlite3_bind_blob(s_, i, data, static_cast<int>(bytes), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return sqlite3_step(s_); }
    // For statements run once per row: the reset is needed before values can be bound again, and
    // clearing the bindings keeps one row's values out of the next.
    bool run() {
        const int r = sqlite3_step(s_);
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        return r == SQLITE_DONE || r == SQLITE_ROW;
    }
    void reset() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    std::int64_t integer(int c) const { return sqlite3_column_int64(s_, c); }
    // A NULL column reads as an empty string. The text is fetched before its length because
    // fetching may convert the value and so change the byte count.
    std::string text(int c) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s_, c))) : std::string();
    }
    // The pointer belongs to SQLite and holds only until the statement is stepped, reset or
    // finalised; the caller has to copy the bytes first.
    const void* blob(int c, std::size_t& bytes) const {
        const void* b = sqlite3_column_blob(s_, c);
        bytes = static_cast<std::size_t>(sqlite3_column_bytes(s_, c));
        return b;
    }

private:
    sqlite3_stmt* s_ = nullptr;
    bool ok_ = false;
};

bool isRecord(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".sgf" || ext == ".mgt";
}

// The first date DT names, as "YYYY", "YYYY-MM" or "YYYY-MM-DD", so that dates compare
// as text: "1941-03-04,05" and "1941/03/04" give "1941-03-04"; empty when no year of four
// digits can be read.
std::string firstDate(const std::string& dt) {
    std::size_t i = 0;
    const auto digits = [&](std::size_t at) {
        std::size_t n = 0;
        while (at + n < dt.size() && std::isdigit(static_cast<unsigned char>(dt[at + n]))) ++n;
        return n;
    };
    // Looks for a run of exactly four digits. The check of the preceding character keeps the tail
    // of a longer run from passing as a year: in "19410304" the last four digits follow a digit,
    // so no date is found.
    while (i < dt.size() && !(digits(i) == 4 && (i == 0 || !std::isdigit(static_cast<unsigned char>(dt[i - 1])))))
        ++i;
    if (i >= dt.size()) return {};
    std::string out = dt.substr(i, 4);
    i += 4;
    // Month first, then day; the first part that cannot be read ends the date but keeps what came
    // before. "1941-3-4" becomes "1941-03-04", and "1941-13" stays "1941" because 13 is above 12.
    for (int part = 0; part < 2; ++part) {
        if (i + 1 >= dt.size() || (dt[i] != '-' && dt[i] != '/' && dt[i] != '.')) break;
        const std::size_t n = digits(i + 1);
        if (n < 1 || n > 2) break;
        const int v = std::stoi(dt.substr(i + 1, n));
        if (v < 1 || v > (part == 0 ? 12 : 31)) break;
        out += '-';
        // Without the zero, month 10 would sort before month 9 as text.
        if (v < 10) out += '0';
        out += std::to_string(v);
        i += 1 + n;
    }
    return out;
}

GameTree::Node mainLineEnd(const GameTree& tree) {
    GameTree::Node n = GameTree::root();
    while (tree.firstChild(n) != GameTree::kNoNode) n = tree.firstChild(n);
    return n;
}

// Gathers the general comment and the C text of the nodes in all variations, not just the main
// line, separated by newlines. find's comment words are looked up in this one string.
std::string commentsOf(const GameTree& tree, const GameInfo& info) {
    std::string all = info.comment;
    for (GameTree::Node n = 0; n < tree.nodeCount(); ++n) {
        const std::string c = tree.value(n, "C");
        if (c.empty()) continue;
        if (!all.empty()) all += '\n';
        all += c;
    }
    return all;
}

// The counterpart of SQL's lower() in find: both sides of a comparison have to be folded.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::string DefaultLibraryFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as every XDG folder is.
    if (data && data[0] == '/') return (fs::path(data) / "pebbler").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "/") / ".local/share/pebbler").string();
}

GameLibrary::~GameLibrary() {
    if (db_) sqlite3_close(db_);
}

std::string GameLibrary::databasePath() const { return (fs::path(folder_) / kDatabaseName).string(); }

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// database call, a ROLLBACK included.
Text GameLibrary::failure(const char* what) const {
    return Text(QT_TRANSLATE_NOOP("Files", "the library's index %1: %2 (%3)"),
                {Text::literal(databasePath()), Text(what), Text::literal(db_ ? sqlite3_errmsg(db_) : "")});
}

FileResult GameLibrary::exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return FileResult::success();
    // SQLite allocated the message, so it is copied here before being freed.
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "the library's index %1: %2"),
                                    {Text::literal(databasePath()), Text::literal(why)}));
}

FileResult GameLibrary::open(const std::string& folder) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    note_ = Text();
    folder_ = folder;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return FileResult::failure(AboutFile(folder_, Text::literal(ec.message())));
    if (FileResult r = openFile(); r.ok) return r;
    // Damaged or of another version: the index holds nothing the records do not, so it is
    // set aside (for whoever wants to look at it) and built again.
    if (db_) sqlite3_close(db_);
    // The connection is closed before the rename below, since it would otherwise still hold the
    // file being moved.
    db_ = nullptr;
    // Takes the first free name, ".damaged", then ".damaged-2", ".damaged-3" and so on, so an
    // index set aside earlier is not overwritten.
    std::string aside = databasePath() + ".damaged";
    for (int i = 2; fs::exists(aside); ++i) aside = databasePath() + ".damaged-" + std::to_string(i);
    fs::rename(databasePath(), aside, ec);
    if (ec) return FileResult::failure(AboutFile(databasePath(), Text::literal(ec.message())));
    // The write-ahead log and its shared memory belong to the old file; left here, they would lie
    // beside a new database of the same name. They are often absent, so errors are ignored.
    for (const char* side : {"-wal", "-shm"}) fs::remove(databasePath() + side, ec);
    note_ = Text(QT_TRANSLATE_NOOP("Files", "The library's index could not be read; it was moved to %1 and is built again."),
                 {Text::literal(aside)});
    return openFile();
}

FileResult GameLibrary::openFile() {
    // SQLite normally hands back a connection even when opening fails. It stays in db_ so that
    // failure() can read the message, and open or the destructor closes it.
    if (sqlite3_open_v2(databasePath().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "cannot be opened")));
    // Waits up to five seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    // A kill at any moment leaves the index as it was after the last whole file; a power
    // failure may lose the last few files, which the next rescan indexes again.
    if (FileResult r = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;"); !r.ok)
        return r;
    // Stays -1 when there is a meta table without a schema row, or when other tables exist but no
    // meta; both then fail the version test, and nothing is created in such a file.
    int version = -1;
    {
        Statement q(db_, "SELECT value FROM meta WHERE key = 'schema'");
        if (q.ok() && q.step() == SQLITE_ROW) version = static_cast<int>(q.integer(0));
        else if (!q.ok()) {
            // No meta table: a new file, or one that is no index.
            Statement tables(db_, "SELECT count(*) FROM sqlite_master");
            if (!tables.ok() || tables.step() != SQLITE_ROW)
                return FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "is damaged")));
            if (tables.integer(0) == 0) return makeSchema();
        }
    }
    if (version != kSchemaVersion)
        return FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "is of another version")));
    // quick_check answers with the single row "ok" for a sound file and with descriptions of the
    // trouble otherwise, so the first row decides.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok() || check.step() != SQLITE_ROW || check.text(0) != "ok")
        return FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "is damaged")));
    return FileResult::success();
}

FileResult GameLibrary::makeSchema() {
    // One transaction, so an interruption cannot leave half a schema. The number stored under
    // 'schema' is what openFile compares with kSchemaVersion; the two have to change together. The
    // index on games(file) spares a scan of the whole table when one file's games are deleted.
    return exec(
        "BEGIN;"
        "CREATE TABLE meta(key TEXT PRIMARY KEY, value);"
        "INSERT INTO meta VALUES('schema', 1);"
        "CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT UNIQUE NOT NULL, size INTEGER,"
        " mtime INTEGER, problem TEXT);"
        "CREATE TABLE games(id INTEGER PRIMARY KEY, file INTEGER NOT NULL REFERENCES files(id)"
        " ON DELETE CASCADE, game INTEGER, black TEXT, white TEXT, event TEXT, date TEXT,"
        " result TEXT, winner INTEGER, how INTEGER, komi REAL, handicap INTEGER, size INTEGER,"
        " moves INTEGER, comments TEXT, code BLOB);"
        "CREATE INDEX games_file ON games(file);"
        "COMMIT;");
}

// Reads the list afresh on each call. A missing file gives an empty list, which is the state
// before the first addFolder.
std::vector<std::string> GameLibrary::folders() const {
    std::vector<std::string> out;
    std::ifstream in(fs::path(folder_) / kFoldersName);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

FileResult GameLibrary::writeFolders(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& f : list) text += f + '\n';
    return WriteFileSafely((fs::path(folder_) / kFoldersName).string(), text);
}

FileResult GameLibrary::addFolder(const std::string& path) {
    std::error_code ec;
    // Stored absolute and normalised, so that the list does not depend on the current directory
    // and "/a/b/../c" is recognised as "/a/c".
    const std::string absolute = fs::absolute(path, ec).lexically_normal().string();
    if (!fs::is_directory(absolute, ec))
        return FileResult::failure(AboutFile(path, Text(QT_TRANSLATE_NOOP("Files", "not a folder"))));
    std::vector<std::string> list = folders();
    if (std::find(list.begin(), list.end(), absolute) != list.end()) return FileResult::success();
    list.push_back(absolute);
    return writeFolders(list);
}

// Compares the text exactly, so the path has to be written as folders() returns it. The index
// itself is untouched; the next rescan drops the files no longer reached.
FileResult GameLibrary::removeFolder(const std::string& path) {
    std::vector<std::string> list = folders();
    std::erase(list, path);
    return writeFolders(list);
}

// Each file is committed by itself, so after a failure or a cancellation the finished files stay
// indexed and the next call passes over them as unchanged.
ScanReport GameLibrary::rescan(const Progress& progress) {
    ScanReport report;
    if (!db_) {
        report.result = FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "is not open")));
        return report;
    }
    // What is on disk now.
    struct Found {
        std::int64_t size, mtime;
    };
    // Keyed by normalised path: a file reached through two overlapping folders is indexed once.
    std::map<std::string, Found> onDisk;
    for (const std::string& root : folders()) {
        std::error_code ec;
        // With ec given, an error ends the walk of this folder instead of throwing, and the next
        // folder is tried. The separate fe below keeps one bad entry from ending the walk.
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code fe;
            if (!it->is_regular_file(fe) || !isRecord(it->path())) continue;
            struct stat st {};
            if (::stat(it->path().c_str(), &st) != 0) continue;
            // Nanoseconds in one integer, so that two edits within a second still differ. A time
            // of 1,700,000,000 seconds becomes 1.7e18, well below the 64-bit limit of about
            // 9.2e18.
            const std::int64_t mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
            onDisk[it->path().lexically_normal().string()] = {static_cast<std::int64_t>(st.st_size), mtime};
        }
    }
    // What the index holds.
    struct Known {
        std::int64_t id, size, mtime;
    };
    std::map<std::string, Known> indexed;
    {
        // Read to the end and finalised before any row is changed, hence the block of its own.
        Statement q(db_, "SELECT id, path, size, mtime FROM files");
        while (q.ok() && q.step() == SQLITE_ROW) indexed[q.text(1)] = {q.integer(0), q.integer(2), q.integer(3)};
    }
    for (const auto& [path, known] : indexed) {
        if (onDisk.count(path)) continue;
        // The file's games go with it through ON DELETE CASCADE, which takes effect because
        // openFile turned foreign_keys on; SQLite keeps that setting per connection.
        Statement del(db_, "DELETE FROM files WHERE id = ?");
        del.bind(1, known.id);
        if (!del.run()) {
            report.result = FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "cannot be written")));
            return report;
        }
        ++report.removed;
    }
    std::size_t done = 0;
    for (const auto& [path, found] : onDisk) {
        const auto known = indexed.find(path);
        const bool fresh = known == indexed.end();
        // Equal size and time are taken to mean equal content, without opening the file.
        if (!fresh && known->second.size == found.size && known->second.mtime == found.mtime) {
            ++report.unchanged;
        } else {
            std::int64_t games = 0;
            // An id of 0 tells indexFile that the file is new; SQLite numbers these rows from 1,
            // so no indexed file has it.
            if (FileResult r = indexFile(path, found.size, found.mtime, fresh ? 0 : known->second.id, games); !r.ok) {
                report.result = r;
                return report;
            }
            report.games += games;
            ++(fresh ? report.added : report.changed);
        }
        ++done;
        if (progress && !progress(done, onDisk.size(), path)) {
            // Stopping at the last file is no cancellation: with 10 of 10 done nothing was left
            // out.
            report.cancelled = done < onDisk.size();
            break;
        }
    }
    // Counts over the whole index, files left unchanged in this run included.
    Statement bad(db_, "SELECT count(*) FROM files WHERE problem IS NOT NULL AND problem <> ''");
    if (bad.ok() && bad.step() == SQLITE_ROW) report.unreadable = static_cast<int>(bad.integer(0));
    return report;
}

FileResult GameLibrary::indexFile(const std::string& path, std::int64_t size, std::int64_t mtime,
                                  std::int64_t existingId, std::int64_t& games) {
    SgfCollection collection;
    const FileResult read = ReadSgfCollection(path, collection);
    // A file that cannot be read still gets its row, with the problem and no games. As its size
    // and time are stored too, it is not tried again until it changes.
    std::string problem = read.ok ? std::string() : read.message;
    // The file was parsed before this, so the write lock is not held during the reading. IMMEDIATE
    // takes that lock now, which puts any wait for another writer here and not midway.
    if (FileResult r = exec("BEGIN IMMEDIATE"); !r.ok) return r;
    // The message is built before the ROLLBACK, which would replace SQLite's error text.
    const auto fail = [&] {
        FileResult r = FileResult::failure(failure(QT_TRANSLATE_NOOP("Files", "cannot be written")));
        exec("ROLLBACK");
        return r;
    };
    std::int64_t fileId = existingId;
    // A known file keeps its row and id and only its games are replaced; they get new ids.
    if (existingId != 0) {
        Statement del(db_, "DELETE FROM games WHERE file = ?");
        if (!del.bind(1, existingId).run()) return fail();
    } else {
        Statement ins(db_, "INSERT INTO files(path) VALUES(?)");
        if (!ins.bind(1, path).run()) return fail();
        fileId = sqlite3_last_insert_rowid(db_);
    }
    Statement game(db_,
                   "INSERT INTO games(file, game, black, white, event, date, result, winner, how, komi,"
                   " handicap, size, moves, comments, code) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    if (!game.ok()) return fail();
    std::string oddities;
    const auto odd = [&](int index, const std::string& why) {
        // Said once for the file: the first game's reason and how many more there were.
        if (oddities.empty())
            oddities = collection.games.size() > 1 ? "game " + std::to_string(index + 1) + ": " + why : why;
    };
    int skipped = 0;
    for (std::size_t i = 0; i < collection.games.size() && read.ok; ++i) {
        const SgfCollectionGame& g = collection.games[i];
        if (!g.parsed || !g.problem.empty()) {
            odd(static_cast<int>(i), g.problem.english());
            ++skipped;
            continue;
        }
        CodedGame coded;
        // A refused board size costs only this game; the others in the file are still indexed. A
        // note further down is milder: the game is stored with the lines as far as they could be
        // coded.
        if (FileResult r = CodeGame(g.tree, coded); !r.ok) {
            odd(static_cast<int>(i), r.message);
            ++skipped;
            continue;
        }
        if (!coded.note.empty()) odd(static_cast<int>(i), coded.note.english());
        const GameInfo info = SgfInfoOfLine(g.tree, mainLineEnd(g.tree));
        const GameTree::Node infoNode = SgfInfoNode(g.tree, mainLineEnd(g.tree));
        const std::string ha = g.tree.value(infoNode, "HA");
        // A missing or non-numeric HA gives 0, so a search for handicap 0 finds games that name
        // none.
        const std::int64_t handicap = std::atoll(ha.c_str());
        // find uses the same numbers, 1 for resignation and 2 for a score. 0 covers every other
        // outcome, which neither choice selects.
        const int how = info.result.kind == GameResult::Kind::Resignation ? 1
                        : info.result.kind == GameResult::Kind::Score    ? 2
                                                                         : 0;
        const std::string comments = commentsOf(g.tree, info);
        // The numbers follow the column list of the INSERT above. i is the game's place in the
        // file with skipped games counted, so it still points at the right game when the file is
        // opened.
        game.bind(1, fileId).bind(2, static_cast<std::int64_t>(i)).bind(3, info.blackName).bind(4, info.whiteName);
        game.bind(5, info.event).bind(6, firstDate(info.date)).bind(7, info.result.text);
        game.bind(8, static_cast<std::int64_t>(info.result.winner)).bind(9, static_cast<std::int64_t>(how));
        game.bind(10, info.komi.points()).bind(11, handicap).bind(12, static_cast<std::int64_t>(coded.size));
        game.bind(13, g.moves).bind(14, comments);
        // Stored in the machine's own byte order, as loadGames copies the bytes straight back.
        game.bindBlob(15, coded.words.data(), coded.words.size() * sizeof(std::uint16_t));
        if (!game.run()) return fail();
        ++games;
    }
    if (problem.empty() && !oddities.empty()) {
        problem = oddities;
        // Added from two skipped games on: three give "(3 games not indexed)". Games stored with a
        // note are not in this count.
        if (skipped > 1) problem += " (" + std::to_string(skipped) + " games not indexed)";
    }
    // Size and time are written in the same transaction as the games, so a rollback leaves the old
    // values and the file is read again. They were taken before parsing, so a later edit shows up
    // at the next rescan.
    Statement upd(db_, "UPDATE files SET size = ?, mtime = ?, problem = ? WHERE id = ?");
    upd.bind(1, size).bind(2, mtime).bind(3, problem).bind(4, fileId);
    if (!upd.run()) return fail();
    return exec("COMMIT");
}

// Also lists files indexed in part, where only some games or lines were dropped.
std::vector<UnreadableFile> GameLibrary::unreadable() const {
    std::vector<UnreadableFile> out;
    Statement q(db_, "SELECT path, problem FROM files WHERE problem IS NOT NULL AND problem <> '' ORDER BY path");
    while (q.ok() && q.step() == SQLITE_ROW) out.push_back({q.text(0), q.text(1)});
    return out;
}

std::int64_t GameLibrary::fileCount() const {
    Statement q(db_, "SELECT count(*) FROM files");
    return q.ok() && q.step() == SQLITE_ROW ? q.integer(0) : 0;
}

std::int64_t GameLibrary::gameCount() const {
    Statement q(db_, "SELECT count(*) FROM games");
    return q.ok() && q.step() == SQLITE_ROW ? q.integer(0) : 0;
}

namespace {
// entryOf and loadGames read these columns by position, so a change of order or number has to be
// made there too. games.size is qualified because files has a size column as well.
constexpr const char* kEntryColumns =
    "games.id, files.path, games.game, black, white, date, event, result, moves, games.size, winner";

LibraryEntry entryOf(const Statement& q) {
    LibraryEntry e;
    e.id = q.integer(0);
    e.path = q.text(1);
    e.gameIndex = static_cast<int>(q.integer(2));
    e.black = q.text(3);
    e.white = q.text(4);
    e.date = q.text(5);
    e.event = q.text(6);
    e.result = q.text(7);
    e.moves = static_cast<int>(q.integer(8));
    e.size = static_cast<int>(q.integer(9));
    // The row holds the number behind the Stone value, so renumbering that enum would make stored
    // winners wrong.
    e.winner = static_cast<Stone>(q.integer(10));
    return e;
}
}  // namespace

// Criteria that are set are joined by AND; a query with none set returns every game.
std::vector<LibraryEntry> GameLibrary::find(const GameQuery& query) const {
    // The query is put together from fixed pieces; every value is bound.
    std::string sql = std::string("SELECT ") + kEntryColumns + " FROM games JOIN files ON files.id = games.file WHERE 1";
    // The statement cannot be prepared until its text is complete, so the values wait here. Their
    // order gives the parameter numbers: each clause must push exactly as many entries as it has
    // question marks. A player query takes 1 and 2, and an event after it takes 3.
    std::vector<std::function<void(Statement&, int)>> binds;
    const auto text = [&](const char* clause, const std::string& value, int uses = 1) {
        sql += clause;
        for (int i = 0; i < uses; ++i)
            binds.push_back([value](Statement& s, int at) { s.bind(at, value); });
    };
    // instr takes the value literally, where LIKE would treat % and _ as wildcards.
    if (!query.player.empty())
        text(" AND (instr(lower(black), ?) > 0 OR instr(lower(white), ?) > 0)", lowered(query.player), 2);
    if (!query.black.empty()) text(" AND instr(lower(black), ?) > 0", lowered(query.black));
    if (!query.white.empty()) text(" AND instr(lower(white), ?) > 0", lowered(query.white));
    if (!query.event.empty()) text(" AND instr(lower(event), ?) > 0", lowered(query.event));
    // Setting either bound leaves out undated games. Only as much of the date as the bound has is
    // compared, so "1941-03-04" meets a start of "1941-03"; a bare "1941" does not, being the
    // shorter text.
    if (!query.dateFrom.empty()) text(" AND date <> '' AND substr(date, 1, length(?)) >= ?", query.dateFrom, 2);
    // With an end of "1941", "1941-12-31" is cut to "1941" and kept; compared whole it would sort
    // after the bound.
    if (!query.dateTo.empty()) text(" AND date <> '' AND substr(date, 1, length(?)) <= ?", query.dateTo, 2);
    if (query.winner != Empty) {
        sql += " AND winner = ?";
        const auto w = static_cast<std::int64_t>(query.winner);
        binds.push_back([w](Statement& s, int at) { s.bind(at, w); });
    }
    if (query.how != GameQuery::How::Any) {
        sql += " AND how = ?";
        const std::int64_t h = query.how == GameQuery::How::Resignation ? 1 : 2;
        binds.push_back([h](Statement& s, int at) { s.bind(at, h); });
    }
    if (query.komi) {
        // Exact equality suits komi in halves or quarters, such as 6.5 or 3.75, which a double
        // holds exactly.
        sql += " AND komi = ?";
        const double k = *query.komi;
        binds.push_back([k](Statement& s, int at) { s.bind(at, k); });
    }
    if (query.handicap) {
        sql += " AND handicap = ?";
        const std::int64_t h = *query.handicap;
        binds.push_back([h](Statement& s, int at) { s.bind(at, h); });
    }
    if (query.size) {
        sql += " AND games.size = ?";
        const std::int64_t n = *query.size;
        binds.push_back([n](Statement& s, int at) { s.bind(at, n); });
    }
    // Each word must occur somewhere in the game's comments, in any order and also inside a longer
    // word; they need not share a node.
    std::istringstream words(query.comment);
    for (std::string w; words >> w;) text(" AND instr(lower(comments), ?) > 0", lowered(w));
    sql += " ORDER BY games.id";
    std::vector<LibraryEntry> out;
    Statement q(db_, sql.c_str());
    // A query that cannot be prepared gives the same empty list as one without matches.
    if (!q.ok()) return out;
    for (std::size_t i = 0; i < binds.size(); ++i) binds[i](q, static_cast<int>(i + 1));
    while (q.step() == SQLITE_ROW) out.push_back(entryOf(q));
    return out;
}

// When entries is given it is filled in step with the result, so the same position in both names
// the same game; null skips it.
std::vector<SearchGame> GameLibrary::loadGames(std::vector<LibraryEntry>* entries) const {
    std::vector<SearchGame> out;
    if (entries) entries->clear();
    // The shared list fills columns 0 to 10, which puts code at 11.
    const std::string sql = std::string("SELECT ") + kEntryColumns +
                            ", code FROM games JOIN files ON files.id = games.file ORDER BY games.id";
    Statement q(db_, sql.c_str());
    while (q.ok() && q.step() == SQLITE_ROW) {
        SearchGame g;
        g.id = q.integer(0);
        g.date = q.text(5);
        g.size = static_cast<int>(q.integer(9));
        g.winner = static_cast<Stone>(q.integer(10));
        std::size_t bytes = 0;
        const void* code = q.blob(11, bytes);
        // Two bytes to a word: a blob of 240 bytes gives 120 words.
        g.words.resize(bytes / sizeof(std::uint16_t));
        // An empty blob comes back as a null pointer, which memcpy must not be given. The copy has
        // to be made before the next step.
        if (bytes) std::memcpy(g.words.data(), code, g.words.size() * sizeof(std::uint16_t));
        g.markStones();
        out.push_back(std::move(g));
        // The statement is still on the same row, so the entry can be read after g was moved away.
        if (entries) entries->push_back(entryOf(q));
    }
    return out;
}
