#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/DiskStamp.h"
#include "model/GameModel.h"

// The file formats a game is kept in as a document.
enum class DocumentFormat : std::uint8_t { None, Process, Sgf };

// The game as a document: the file it came from or was last saved to, the file's format,
// which of the file's games is shown, and for each game of the file whether it has changes
// the file lacks. A game is changed exactly when what a save would write differs from what
// was opened or saved (the model's content revision): stepping, choosing a line to show,
// the window's panes and edit mode change nothing, and an edit undone back to the saved
// state is clean again. It also knows what the file was like on disk when it was opened or
// saved, so that a file changed elsewhere is noticed before it is written over.
class GameDocument {
public:
    using Listener = std::function<void()>;

    // Follows `model`'s changes from now on; the game shown is a new one, in no file.
    explicit GameDocument(GameModel& model);

    // --- reading
    // The file, empty for a game in none.
    const std::string& path() const { return path_; }
    DocumentFormat format() const { return format_; }
    // The shown game's place among the file's games (0 for a file of one).
    std::size_t gameIndex() const { return index_; }
    std::size_t gameCount() const { return changed_.size(); }
    // The shown game has changes its file lacks (a game in no file: any since it began).
    bool shownChanged() const;
    // Game `index` of the file has changes the file lacks.
    bool gameChanged(std::size_t index) const;
    // Some game of the document has changes its file lacks: the title's mark.
    bool changed() const;
    // The window's title: "game.sgf[*] - Pebbler" for a file (Qt puts the mark in place of
    // "[*]"), "Pebbler" for a game in no file.
    std::string title() const;
    // The file as it was on disk when opened or last saved.
    const DiskStamp& stamp() const { return stamp_; }
    // The file on disk is no longer the one opened or saved (another program, or another
    // window, wrote it). False for a game in no file.
    bool changedOnDisk() const;

    // --- following
    // `listener` is told whenever the file, the game shown or the changed state may have
    // changed.
    void subscribe(Listener listener);

    // --- commands
    // The shown game is game `index` of the `count` games of the file at `path`, as the file
    // holds it; the file's other games have no changes.
    void opened(const std::string& path, DocumentFormat format, std::size_t index = 0,
                std::size_t count = 1);
    // Every game of the document was written to `path` in `format`: none has changes now.
    void saved(const std::string& path, DocumentFormat format);
    // Another game of the same file is about to be shown: the one shown keeps its changes.
    void leaveGame();
    // Game `index` of the file is shown now, with the changes it had when it was left.
    void showGame(std::size_t index);
    // A game taken back after a crash: it came from `path` (empty: none) as game `index`
    // of `count`, had no changes the file lacks when `inFile`, and the file was as `kept`
    // says then (changedOnDisk() tells whether it still is).
    void restored(const std::string& path, DocumentFormat format, bool inFile,
                  std::size_t index, std::size_t count, const DiskStamp& kept);
    // The games' count of the file (after its games were read again).
    void setGameCount(std::size_t count);
    // The file as it is on disk now is taken as the one known (the user chose to write over
    // it, or to go on with it).
    void acceptDisk();

    // The format a file name stands for: ".go" a process file, ".sgf" SGF (either case).
    static DocumentFormat formatOfName(const std::string& path);
    // A stamp as a line of text, and back (for the autosave); a text that is no stamp gives
    // a stamp of no file.
    static std::string stampText(const DiskStamp& stamp);
    static DiskStamp stampOfText(const std::string& text);

private:
    void follow();
    void tell();

    GameModel& model_;
    std::string path_;
    DocumentFormat format_ = DocumentFormat::None;
    std::size_t index_ = 0;
    // Changes each game of the file has, the shown one's as it was when it was left.
    std::vector<bool> changed_{false};
    std::uint64_t clean_ = 0;  // the model's content revision the file holds
    bool cleanKnown_ = true;   // false: no revision of the shown game is in the file
    DiskStamp stamp_;
    std::vector<Listener> listeners_;
    GameModel::Subscription subscription_;
};
