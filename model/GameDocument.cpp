/*
 * Keeps track of which file the shown game belongs to and whether the game differs from what that
 * file holds. The shown game is compared live, its model revision against a remembered clean one,
 * while the file's other games rely on flags stored when they were left. Model changes arrive
 * through the subscription made in the constructor, and the commands then set the path, index and
 * disk stamp and tell the listeners. To switch games, leaveGame() must come before the model loads
 * the other game and showGame() after it.
 */
#include "model/GameDocument.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "model/GameModel.h"

namespace {

std::string lowerSuffix(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "v1.2/game" has no suffix, while
    // "v1.2/game.SGF" gives ".sgf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string suffix = path.substr(dot);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

GameDocument::GameDocument(GameModel& model) : model_(model) {
    clean_ = model_.contentRevision();
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) {
        if (change.has(GamePart::Begun)) {
            path_.clear();
            format_ = DocumentFormat::None;
            index_ = 0;
            changed_.assign(1, false);
            stamp_ = {};
            clean_ = model_.contentRevision();
            cleanKnown_ = true;
        } else if (change.has(GamePart::Opened)) {
            // The file is named by opened() or showGame(), which come next.
            clean_ = model_.contentRevision();
            cleanKnown_ = true;
        } else if (change.has(GamePart::Restored)) {
            // Changed until restored() says the file has it.
            cleanKnown_ = false;
        }
        // Told on every model change, even when no field here was touched, because an edit or an
        // undo moves the revision that shownChanged() compares.
        tell();
    });
}

bool GameDocument::shownChanged() const {
    return !cleanKnown_ || model_.contentRevision() != clean_;
}

bool GameDocument::gameChanged(std::size_t index) const {
    if (index == index_) return shownChanged();
    return index < changed_.size() && changed_[index];
}

bool GameDocument::changed() const {
    if (shownChanged()) return true;
    // The shown game's own flag is skipped: it dates from when that game was last left, and
    // shownChanged() has already answered for it.
    for (std::size_t i = 0; i < changed_.size(); ++i)
        if (i != index_ && changed_[i]) return true;
    return false;
}

std::string GameDocument::title() const {
    if (path_.empty()) return "Pebbler";
    return fileNameOf(path_) + "[*] - Pebbler";
}

bool GameDocument::changedOnDisk() const { return !path_.empty() && stamp_.changedAt(path_); }

void GameDocument::subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

void GameDocument::tell() {
    for (const Listener& l : listeners_) l();
}

void GameDocument::opened(const std::string& path, DocumentFormat format, std::size_t index,
                          std::size_t count) {
    path_ = path;
    format_ = format;
    count = std::max<std::size_t>(count, 1);
    // A count of 0 became 1 above, so count - 1 cannot wrap; index 5 of 3 games becomes 2.
    index_ = std::min(index, count - 1);
    changed_.assign(count, false);
    clean_ = model_.contentRevision();
    cleanKnown_ = true;
    stamp_ = DiskStamp::of(path);
    tell();
}

void GameDocument::saved(const std::string& path, DocumentFormat format) {
    // A process file holds the shown game alone.
    if (format != DocumentFormat::Sgf) {
        changed_.assign(1, false);
        index_ = 0;
    }
    path_ = path;
    format_ = format;
    std::fill(changed_.begin(), changed_.end(), false);
    clean_ = model_.contentRevision();
    cleanKnown_ = true;
    stamp_ = DiskStamp::of(path);
    tell();
}

void GameDocument::leaveGame() {
    // Reads the model's revision as it is now, so once another game is loaded the answer would be
    // about that one.
    if (index_ < changed_.size()) changed_[index_] = shownChanged();
}

void GameDocument::showGame(std::size_t index) {
    if (index >= changed_.size()) changed_.resize(index + 1, false);
    index_ = index;
    // The game as it was left: its revision now is its own, but the file lacks its changes.
    clean_ = model_.contentRevision();
    // A game left with changes has no clean revision, so it stays changed, even through undo,
    // until a save, an opening or a new game sets one.
    cleanKnown_ = !changed_[index];
    tell();
}

void GameDocument::restored(const std::string& path, DocumentFormat format, bool inFile,
                            std::size_t index, std::size_t count, const DiskStamp& kept) {
    path_ = path;
    format_ = path.empty() ? DocumentFormat::None : format;
    count = std::max<std::size_t>(count, 1);
    index_ = std::min(index, count - 1);
    changed_.assign(count, false);
    clean_ = model_.contentRevision();
    cleanKnown_ = inFile && !path.empty();
    // The earlier stamp is kept instead of reading the disk again, so that changedOnDisk() can
    // notice a write made in between.
    stamp_ = kept;
    tell();
}

void GameDocument::setGameCount(std::size_t count) {
    // The shown game keeps its slot even if the file shrank: with index 4 and a count of 2, five
    // slots remain. Flags of the slots that stay are preserved.
    changed_.resize(std::max<std::size_t>({count, 1, index_ + 1}), false);
    tell();
}

void GameDocument::acceptDisk() { stamp_ = DiskStamp::of(path_); }

DocumentFormat GameDocument::formatOfName(const std::string& path) {
    const std::string suffix = lowerSuffix(path);
    if (suffix == ".go") return DocumentFormat::Process;
    if (suffix == ".sgf") return DocumentFormat::Sgf;
    return DocumentFormat::None;
}

std::string GameDocument::stampText(const DiskStamp& stamp) {
    if (!stamp.exists) return {};
    std::ostringstream out;
    out << stamp.size << ' ' << stamp.modified << ' ' << stamp.hash;
    return out.str();
}

DiskStamp GameDocument::stampOfText(const std::string& text) {
    DiskStamp stamp;
    std::istringstream in(text);
    // Reads the fields in the order stampText() writes them; if one fails, a fresh stamp is
    // returned, not the half-filled one.
    if (!(in >> stamp.size >> stamp.modified >> stamp.hash)) return {};
    stamp.exists = true;
    return stamp;
}
