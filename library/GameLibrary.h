#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileResult.h"
#include "library/PositionSearch.h"
#include "game/Stone.h"
#include "files/Text.h"

struct sqlite3;

// Where the library keeps its index: $XDG_DATA_HOME/pebbler, or ~/.local/share/pebbler
// when that is not set to an absolute path.
std::string DefaultLibraryFolder();

// A game of the library, as a list of games shows it.
struct LibraryEntry {
    std::int64_t id = 0;
    std::string path;     // of its file
    int gameIndex = 0;    // its place in the file, from 0
    std::string black, white, date, event, result;
    int moves = 0;        // of its main line
    int size = 19;
    Stone winner = Empty;
};

// A file the library could not read, and why.
struct UnreadableFile {
    std::string path;
    std::string reason;
};

// What a search by game info asks for; empty fields ask nothing. Texts match any part,
// whatever the case.
struct GameQuery {
    std::string player;         // Black or White
    std::string black, white;
    std::string event;
    std::string dateFrom, dateTo;  // compared with the date's start: "1990" to "1995-06"
    Stone winner = Empty;
    enum class How { Any, Resignation, Points } how = How::Any;
    std::optional<double> komi;
    std::optional<int> handicap;
    std::optional<int> size;
    std::string comment;  // every word of it in the game's comments
};

// What a scan did.
struct ScanReport {
    int added = 0, changed = 0, removed = 0, unchanged = 0, unreadable = 0;
    std::int64_t games = 0;  // games indexed by this scan
    bool cancelled = false;
    FileResult result;  // a failure of the index itself (a full disk), not of a file
};

// The library of games: the folders it looks in, and an SQLite index of every game of
// every .sgf and .mgt file under them, kept in a folder of its own (by default
// $XDG_DATA_HOME/pebbler). The records are only read. Each file is indexed in one
// transaction, so a process killed while indexing loses at most that file; values from
// files reach the database only as bound parameters. One object is one connection: use
// one per thread.
class GameLibrary {
public:
    static constexpr int kSchemaVersion = 1;

    GameLibrary() = default;
    ~GameLibrary();
    GameLibrary(const GameLibrary&) = delete;
    GameLibrary& operator=(const GameLibrary&) = delete;

    // Opens the index in `folder`, making both when missing. A file there that is no
    // index of this version, or is damaged, is moved aside (to "library.sqlite.damaged",
    // then ".damaged-2" and on) and an empty index made; note() then says so, once.
    FileResult open(const std::string& folder);
    bool isOpen() const { return db_ != nullptr; }
    // What opening found odd, for the user to be told once; empty when nothing was.
    const Text& note() const { return note_; }
    std::string databasePath() const;

    // The folders searched for records, as added.
    std::vector<std::string> folders() const;
    // Adds a folder (kept in "library-folders.txt" beside the index, written safely);
    // its files are indexed by the next rescan.
    FileResult addFolder(const std::string& path);
    // Takes a folder off the list; its files leave the index at the next rescan.
    FileResult removeFolder(const std::string& path);

    // Called after each file with the files done and found; false cancels the scan
    // before the next file.
    using Progress = std::function<bool(std::size_t done, std::size_t total, const std::string& path)>;
    // Brings the index up to the folders: new files and those whose size or time of
    // change differ are (re)indexed, removed ones dropped, the others left alone.
    ScanReport rescan(const Progress& progress = {});

    // Files that could not be read at the last scan, with their reasons.
    std::vector<UnreadableFile> unreadable() const;
    // Files indexed, games in the index.
    std::int64_t fileCount() const;
    std::int64_t gameCount() const;

    // The games that answer `query`, in the index's order.
    std::vector<LibraryEntry> find(const GameQuery& query) const;
    // Every game ready for a position search, in the index's order; `entries`, when
    // given, gets the same games' entries in the same order.
    std::vector<SearchGame> loadGames(std::vector<LibraryEntry>* entries = nullptr) const;

private:
    FileResult openFile();
    FileResult makeSchema();
    FileResult indexFile(const std::string& path, std::int64_t size, std::int64_t mtime,
                         std::int64_t existingId, std::int64_t& games);
    FileResult exec(const char* sql) const;
    FileResult writeFolders(const std::vector<std::string>& list);
    Text failure(const char* what) const;

    std::string folder_;
    sqlite3* db_ = nullptr;
    Text note_;
};
