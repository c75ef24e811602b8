#include "files/SgfCollection.h"

#include <algorithm>
#include <new>
#include <utility>

#include "files/InputFile.h"
#include "files/SafeWrite.h"

namespace {

using Node = GameTree::Node;

std::string trimmedValue(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A game that cannot be opened says why; reading its moves is left to opening it.
Text problemOf(const GameTree& tree) {
    // A root without GM, or with an empty one, counts as Go. In any other value control characters
    // become spaces and only the first 12 bytes are quoted, which keeps the message short and on
    // one line.
    const Node root = GameTree::root();
    std::string gm = trimmedValue(tree.value(root, "GM"));
    if (gm.empty() || gm == "1") return {};
    for (char& c : gm)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return Text(QT_TRANSLATE_NOOP("Files", "GM[%1]: not a game of Go"),
                {Text::literal(gm.substr(0, 12))});
}

// Bytes below the space that no text holds, white space aside (a form feed, or the ^Z
// that ended old DOS files, is still text).
bool holdsBinaryData(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v' &&
               u != 0x1A;
    });
}

}  // namespace

void SummariseSgfGame(const GameTree& t, SgfCollectionGame& g) {
    Node last = GameTree::root();
    g.moves = 0;
    for (Node n = last; n != GameTree::kNoNode; n = t.firstChild(n)) {
        last = n;
        if (t.has(n, "B") || t.has(n, "W")) ++g.moves;
    }
    const GameInfo info = SgfInfoOfLine(t, last);
    g.name = trimmedValue(t.value(SgfInfoNode(t, last), "GN"));
    g.black = info.blackName;
    g.white = info.whiteName;
    g.date = info.date;
    g.result = info.result.text;
    // SZ[19] or SZ[19:19]; anything else read as the file's readers take it, 19 by default.
    const std::string size = trimmedValue(t.value(GameTree::root(), "SZ"));
    int lines = 0;
    for (char c : size) {
        if (c < '0' || c > '9' || lines > 52) break;
        lines = lines * 10 + (c - '0');
    }
    g.size = lines > 0 ? lines : 19;
}

FileResult ParseSgfCollection(std::string_view bytes, SgfCollection& out) {
    std::string text;
    Text note;
    if (FileResult r = DecodeSgf(bytes, text, &note); !r.ok) return r;
    std::vector<GameTree::Piece> pieces = GameTree::ParseCollection(text);
    if (pieces.empty())
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "not an SGF file: no game tree \"(;\" found")));
    if (std::none_of(pieces.begin(), pieces.end(),
                     [](const GameTree::Piece& p) { return p.result.ok; })) {
        // A picture or an archive named .sgf has "(;" in it by chance: it is no collection
        // of broken games, and one message says so. A single damaged game of text is
        // opened as a game, whose reading says what is wrong with it.
        const Text first = pieces.front().result.text;
        if (holdsBinaryData(text))
            return FileResult::failure(Text(
                QT_TRANSLATE_NOOP("Files", "not an SGF file: it holds binary data, and no game "
                                           "tree in it can be read (%1)"),
                {first}));
        if (pieces.size() > 1)
            return FileResult::failure(Text(
                QT_TRANSLATE_NOOP("Files", "not an SGF file: none of its %1 game trees can be "
                                           "read (the first: %2)"),
                {Text::number(static_cast<long long>(pieces.size())), first}));
    }
    SgfCollection read;
    read.games.reserve(pieces.size());
    for (GameTree::Piece& p : pieces) {
        SgfCollectionGame g;
        if (!p.result.ok) {
            g.text = std::string(p.text);
            // A NUL byte says nothing in a text, and written out it would make the file
            // look like UTF-16 to the next reader.
            std::replace(g.text.begin(), g.text.end(), '\0', ' ');
            g.problem = p.result.text;
        } else {
            g.parsed = true;
            g.tree = std::move(p.tree);
            g.problem = problemOf(g.tree);
            SummariseSgfGame(g.tree, g);
        }
        read.games.push_back(std::move(g));
    }
    read.note = std::move(note);
    out = std::move(read);
    return FileResult::success();
}

FileResult ReadSgfCollection(const std::string& path, SgfCollection& out,
                             const SgfProgress& progress, bool* cancelled) {
    if (cancelled) *cancelled = false;
    auto fail = [&](const Text& why) { return FileResult::failure(AboutFile(path, why)); };
    const auto stop = [&] {
        if (cancelled) *cancelled = true;
        return fail(Text(QT_TRANSLATE_NOOP("Files", "cancelled")));
    };
    InputFile file(path);
    if (file.isFolder()) return fail(Text(QT_TRANSLATE_NOOP("Files", "is a folder")));
    if (!file.problem().empty()) return fail(file.problem());
    if (file.size() > kLargestSgfFile)
        return fail(
            Text(QT_TRANSLATE_NOOP("Files", "is %1 MB; SGF files above %2 MB are not opened"),
                 {Text::number(static_cast<long long>(file.size() >> 20)),
                  Text::number(static_cast<long long>(kLargestSgfFile >> 20))}));
    try {
        std::vector<unsigned char> bytes;
        bool stopped = false;
        const auto reading = [&](double done) { return !progress || progress(0.2 * done); };
        if (Text why = file.readWhole(bytes, reading, stopped); !why.empty()) return fail(why);
        if (stopped) return stop();
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (FileResult r = ParseSgfCollection(text, out); !r.ok) return fail(r.text);
        if (progress && !progress(0.4)) return stop();
        return FileResult::success();
    } catch (const std::bad_alloc&) {
        return fail(Text(QT_TRANSLATE_NOOP("Files", "not enough memory to read the game")));
    }
}

FileResult PlayCollectionGame(SgfCollection& collection, std::size_t index, GO& record,
                              SgfReadInfo& info, SgfGame& game, bool take,
                              const SgfProgress& progress) {
    if (index >= collection.games.size())
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "there is no game %1 in this file of %2 games"),
                 {Text::number(static_cast<long long>(index + 1)),
                  Text::number(static_cast<long long>(collection.games.size()))}));
    SgfCollectionGame& g = collection.games[index];
    if (!g.problem.empty())
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "game %1: %2"),
                 {Text::number(static_cast<long long>(index + 1)), g.problem}));
    SgfGame read;
    if (take)
        std::swap(read.tree, g.tree);
    else
        read.tree = g.tree;
    // The reading took the first share of the work.
    const SgfProgress playing =
        !progress ? SgfProgress{} : [&](double done) { return progress(0.4 + 0.6 * done); };
    if (FileResult r = PlaySgfGame(read, record, info, playing); !r.ok) {
        if (take) std::swap(read.tree, g.tree);
        if (collection.games.size() == 1) return r;
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "game %1: %2"),
                                        {Text::number(static_cast<long long>(index + 1)), r.text}));
    }
    // Said once, with the first game opened; switching to another does not say it again.
    info.note = JoinedNotes(std::move(collection.note), std::move(info.note));
    collection.note = Text();
    game = std::move(read);
    return FileResult::success();
}

std::string FormatSgfCollection(const SgfCollection& collection, std::size_t edited,
                                const std::string& editedText) {
    std::string out;
    // The text of a game that could not be read may still name another charset in a way
    // no reader can be sure of: a byte order mark then says for certain that all is UTF-8.
    for (std::size_t i = 0; i < collection.games.size(); ++i)
        if (i != edited && !collection.games[i].parsed) {
            out = "\xEF\xBB\xBF";
            break;
        }
    for (std::size_t i = 0; i < collection.games.size(); ++i) {
        const SgfCollectionGame& g = collection.games[i];
        if (i == edited) {
            out += editedText;
        } else if (!g.parsed) {
            // A game left open runs to the end of the text, its line end included.
            out += g.text;
            // The added line end keeps the next game from starting on the same line.
            if (g.text.empty() || g.text.back() != '\n') out += '\n';
        } else {
            // Only the charset changes: the text is written as UTF-8.
            GameTree edit;
            // The root's properties are copied to a scratch tree and changed there, because the
            // collection is const. Format then writes the game with these in place of its own root
            // properties.
            for (const auto& [id, values] : g.tree.properties(GameTree::root()))
                edit.add(GameTree::root(), id, values);
            SgfMarkWrittenAsUtf8(edit, GameTree::root());
            out += g.tree.Format({{GameTree::root(), edit.properties(GameTree::root())}});
        }
    }
    return out;
}

std::string FormatSgfCollection(const SgfCollection& collection) {
    // An index one past the last game matches none, so no game is replaced.
    return FormatSgfCollection(collection, collection.games.size(), std::string());
}
