/*
 * Builds a snapshot from whichever files of a damaged autosave folder can still be read one by
 * one. A state file is preferred, because its tree holds the moves: they are replayed into a
 * record, from which new process bytes are made. Only when that yields nothing is a process file
 * taken as it stands, and a state is derived from its record instead. State files are ranked by
 * their generation number, process files by their modification time.
 */
#include "ui/session/Salvage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <memory>
#include <new>

#include "ui/settings/LocalPath.h"
#include "files/InputFile.h"
#include "files/ProcessFile.h"
#include "files/Sgf.h"
#include "files/SgfGameText.h"
#include "files/StateFile.h"
#include "ui/session/WindowState.h"

using namespace snapshot_files;

namespace {

// The game tree's own keys in a state (GameTreePanel::capture writes them).
constexpr const char* kTreeKey = "tree";
constexpr const char* kLineKey = "tree.line";

QString inFolder(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// The number of nodes a line text ("0-250 260-300") names, or 0 when it is no such text
// or names more than `most`.
std::size_t lineLength(const std::string& line, std::size_t most) {
    // Both ends of a range count, so "0-250 260-300" gives 251 + 41 = 292, and a lone number
    // counts as one. An empty text gives 0, which the caller treats as unusable.
    std::size_t count = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end) {
        std::uint64_t first = 0, last = 0;
        std::from_chars_result read = std::from_chars(p, end, first);
        if (read.ec != std::errc()) return 0;
        p = read.ptr;
        last = first;
        if (p != end && *p == '-') {
            read = std::from_chars(p + 1, end, last);
            if (read.ec != std::errc() || last < first) return 0;
            p = read.ptr;
        }
        // Written as a subtraction so that huge numbers cannot overflow; `count` never exceeds
        // `most`. With `most` 10 and `count` 4, "0-5" still fits and makes 10, while "0-6" is
        // refused.
        if (last - first >= most - count) return 0;
        count += std::size_t(last - first + 1);
        // Exactly one space may part two ranges: from_chars skips no blanks, so a second one fails
        // on the next round.
        if (p != end && *p++ != ' ') return 0;
    }
    return count;
}

// The record the state's tree holds, shown at the state's step.
std::unique_ptr<GO> recordOfTree(const StateEntries& state) {
    const std::string& tree = state.value(kTreeKey);
    // Every node takes at least one byte of the text.
    const std::size_t steps = lineLength(state.value(kLineKey), tree.size() + 1);
    SgfGame game;
    if (steps == 0 || !SgfGameOfText({tree, state.value(kLineKey)}, steps, game)) return nullptr;
    auto record = std::make_unique<GO>(kBoardLines, 0);
    std::vector<GameTree::Node> line;
    if (!PlaySgfLine(game.tree, game.line.back(), *record, line).ok) return nullptr;
    // The record stands at the line's end after playing and is walked back from there. A step
    // beyond the end leaves it at the end; text that is no number reads as 0 and leads back to the
    // start.
    const long shown = std::atol(state.value(window_state::kStep, "0").c_str());
    while (record->step > 0 && record->step > shown) record->StepBack();
    return record;
}

std::optional<Salvaged> fromStates(const QString& folder) {
    std::optional<StateEntries> newest;
    std::uint64_t newestGeneration = 0;
    for (const char* name : kStateNames) {
        StateEntries state;
        if (!ReadStateFile(localPath(inFolder(folder, name)), state).ok || !state.has(kTreeKey))
            continue;
        const std::uint64_t generation =
            std::strtoull(state.value(kGenerationKey, "0").c_str(), nullptr, 10);
        // A state without a generation counts as 0 and is still taken when it is the first. On a
        // tie the file named earlier in kStateNames stays.
        if (newest && generation <= newestGeneration) continue;
        newest = std::move(state);
        newestGeneration = generation;
    }
    if (!newest) return std::nullopt;
    // Only the newest state is tried. If its tree cannot be played, the caller goes on to the
    // process files, not to an older state.
    const std::unique_ptr<GO> record = recordOfTree(*newest);
    if (!record) return std::nullopt;
    // Both entries belong to the state file as it was read, while the process bytes below are made
    // anew.
    newest->remove(kGenerationKey);
    newest->remove(kChecksumKey);
    Salvaged out;
    out.snapshot.process = ProcessBytes(*record);
    out.snapshot.state = std::move(*newest);
    return out;
}

std::optional<Salvaged> fromProcessFiles(const QString& folder) {
    std::optional<Salvaged> out;
    QDateTime newest;
    for (const char* name : kProcessNames) {
        const QString path = inFolder(folder, name);
        InputFile file(localPath(path));
        std::vector<unsigned char> bytes;
        if (!file.problem().empty() || !file.readToEnd(bytes).empty()) continue;
        auto record = std::make_unique<GO>(kBoardLines, 0);
        std::optional<GameInfo> info;
        if (!LoadProcessBytes(*record, bytes, &info).ok) continue;
        const QDateTime when = QFileInfo(path).lastModified();
        // Dates are compared only after a file has loaded, so a newer file that is broken cannot
        // displace an older one that works.
        if (out && when <= newest) continue;
        newest = when;
        Salvaged s;
        s.snapshot.process = std::move(bytes);
        s.snapshot.state = StateOfRecord(*record);
        // Qt's ISO text of a plain local time names no offset. Converting to a fixed offset first
        // adds it, as in "2026-12-22T14:32:00+01:00", so the moment stays clear in another time
        // zone.
        s.snapshot.state.set(
            window_state::kSavedAt,
            when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate).toStdString());
        // The names the boxes held, which the game info follows.
        if (info) {
            s.snapshot.state.set(window_state::kBlackName, info->blackName);
            s.snapshot.state.set(window_state::kWhiteName, info->whiteName);
        }
        s.logLost = true;
        out = std::move(s);
    }
    return out;
}

}  // namespace

std::optional<Salvaged> SalvageSnapshot(const QString& folder) {
    // Running out of memory in either attempt ends the search with nothing instead of passing the
    // exception to the caller.
    try {
        if (auto fromTree = fromStates(folder)) return fromTree;
        return fromProcessFiles(folder);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
