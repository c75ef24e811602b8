/*
 * Saves a game as SGF text and reads one back. Both saving overloads end in writeText, which
 * builds the whole text in memory before the path is written. Reading goes in a fixed order:
 * checks on the opened file, the whole read, decoding and parsing into a tree, then playing that
 * tree into the record. The caller's game is replaced only once playing has succeeded.
 */
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "files/InputFile.h"
#include "files/SafeWrite.h"
#include "files/Sgf.h"

namespace {

// Takes a callable, not a finished string, so that running out of memory while formatting is
// caught here and becomes a refusal before anything is written.
FileResult writeText(const std::string& path, const std::function<std::string()>& format) {
    std::string text;
    try {
        text = format();
    } catch (const std::bad_alloc&) {
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the game as SGF"),
                 {Text::literal(path)}));
    }
    return WriteFileSafely(path, text);
}

}  // namespace

FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path) {
    SgfGame game;
    try {
        if (FileResult r = SgfGameOfRecord(record, info, game); !r.ok)
            return FileResult::failure(AboutFile(path, r.text));
    } catch (const std::bad_alloc&) {
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "%1: not enough memory to save the game as SGF"),
                 {Text::literal(path)}));
    }
    // The lambda holds the local `game` by reference, which works because writeText calls it
    // before returning.
    return writeText(path, [&] { return game.tree.Format(); });
}

FileResult WriteSgf(const SgfGame& game, const GO& record, const SgfWriteInfo& info,
                    const std::string& path) {
    return writeText(path, [&] { return FormatSgf(game, record, info); });
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info) {
    SgfGame ignored;
    return ReadSgf(path, record, info, ignored);
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info, SgfGame& game,
                   const SgfProgress& progress, bool* cancelled) {
    if (cancelled) *cancelled = false;
    auto fail = [&](const Text& why) { return FileResult::failure(AboutFile(path, why)); };
    const auto n = [](std::uint64_t v) { return Text::number(static_cast<long long>(v)); };
    InputFile file(path);
    if (file.isFolder()) return fail(Text(QT_TRANSLATE_NOOP("Files", "is a folder")));
    if (!file.problem().empty()) return fail(file.problem());
    if (file.size() > kLargestSgfFile)
        return fail(Text(QT_TRANSLATE_NOOP("Files", "is %1 MB; SGF files above %2 MB are not opened"),
                         {n(file.size() >> 20), n(kLargestSgfFile >> 20)}));

    bool stopped = false;
    // Reading is the first fifth of the work, parsing and playing the rest.
    const auto share = [&](double from, double width) -> SgfProgress {
        if (!progress) return {};
        // Maps a step's own 0 to 1 onto its part of the whole: under share(0.4, 0.6), half done
        // reports 0.4 + 0.6 * 0.5 = 0.7. `from` and `width` are copied because they end with the
        // call to share; once `stopped` is set, each later report answers false too.
        return [&, from, width](double done) {
            if (!progress(from + width * done)) stopped = true;
            return !stopped;
        };
    };
    try {
        std::vector<unsigned char> bytes;
        bool readingStopped = false;
        if (Text why = file.readWhole(bytes, share(0.0, 0.2), readingStopped); !why.empty())
            return fail(why);
        // The callback's flag is asked, so a stop requested at the last report of the read counts
        // as well.
        if (stopped) {
            if (cancelled) *cancelled = true;
            return fail(Text(QT_TRANSLATE_NOOP("Files", "cancelled")));
        }
        SgfGame read;
        // A view into `bytes`, which must stay unchanged until the parsing is over.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Text decoded;
        if (FileResult r = ParseSgfTree(text, read.tree, &decoded); !r.ok) return fail(r.text);
        // Parsing gets no callback, so its end is reported in one step: 0.2 + 0.2 * 1.0 = 0.4.
        const SgfProgress parsed = share(0.2, 0.2);
        if (parsed && !parsed(1.0)) {
            if (cancelled) *cancelled = true;
            return fail(Text(QT_TRANSLATE_NOOP("Files", "cancelled")));
        }
        // Swapping with an empty vector gives up the buffer, which clear() need not do, so the raw
        // file is not held while the game is played. `text` must not be used from here on.
        std::vector<unsigned char>().swap(bytes);
        const FileResult result = PlaySgfGame(read, record, info, share(0.4, 0.6));
        if (stopped && cancelled) *cancelled = true;
        if (!result.ok) return fail(result.text);
        // Joined after playing, since PlaySgfGame is handed `info` as well.
        info.note = JoinedNotes(std::move(decoded), std::move(info.note));
        game = std::move(read);
        return result;
    } catch (const std::bad_alloc&) {
        return fail(Text(QT_TRANSLATE_NOOP("Files", "not enough memory to read the game")));
    }
}
