// Records as other programs and archives write them: set-up stones in any node, moves the
// rules refuse, white space inside points, game info below the root, several games in one
// file.
#include <gtest/gtest.h>
#include "files/Charset.h"

#include "files/ProcessFile.h"
#include "files/SgfCollection.h"
#include "tests/sgf/SgfTestSupport.h"
#include "tree/GameLine.h"

using namespace sgftest;

namespace {

struct Played {
    GO record{19, 0};
    SgfReadInfo info;
    SgfGame game;
};

Played Read(const std::string& text) {
    Played p;
    const FileResult r = ParseSgf(text, p.record, p.info, p.game);
    EXPECT_TRUE(r.ok) << r.message;
    return p;
}

std::string DiagramAt(GO g, std::int32_t step) {
    while (g.step > step) g.StepBack();
    while (g.step < step) g.StepForward();
    return Diagram(g);
}

// Each record is read as written, said once where it breaks the rules; every step of it
// is taken back and made again; the process file and an SGF file written from the
// record alone give the same game back.
TEST(SgfRecords, ReadAsWrittenAndSteppedLikeMoves) {
    struct Case {
        const char* what;
        std::string text;
        std::int32_t lastStep;
        std::string end;       // the board after the last step
        std::int32_t earlier;  // a step to go back to, and the board there
        std::string before;
        std::string note;
    };
    const Case cases[] = {
        {"a move on a taken point", "(;SZ[5];B[cc];W[cc];B[dd])", 3,
         ". . . . .\n. . . . .\n. . O . .\n. . . X .\n. . . . .\n", 1,
         ". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .\n",
         "move 2 is on a taken point; kept as recorded"},
        {"a suicide, and a second move against the rules", "(;SZ[5]AB[ba][ab];W[aa];B[dd];W[dd])",
         3, ". X . . .\nX . . . .\n. . . . .\n. . . O .\n. . . . .\n", 0,
         ". X . . .\nX . . . .\n. . . . .\n. . . . .\n. . . . .\n",
         "move 1 is a suicide; kept as recorded (moves against the rules in all: 2)"},
        {"white space inside points", "(;SZ[5];B[c\r\nc];W[ dd];B[b b ])", 3,
         ". . . . .\n. X . . .\n. . X . .\n. . . O .\n. . . . .\n", 2,
         ". . . . .\n. . . . .\n. . X . .\n. . . O .\n. . . . .\n", ""},
        // The set-up is Black's turn by the count of steps; White passes before Black's move.
        {"stones set up after the first moves", "(;GM[1]SZ[5];B[cc];W[aa];AB[dd][ee]AW[bb];B[ad])",
         5, "O . . . .\n. O . . .\n. . X . .\nX . . X .\n. . . . X\n", 2,
         "O . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .\n", ""},
        {"a stone taken off and one set over another", "(;SZ[5];B[cc];W[dd];AE[cc]AB[dd];W[bb])", 4,
         ". . . . .\n. O . . .\n. . . . .\n. . . X .\n. . . . .\n", 2,
         ". . . . .\n. . . . .\n. . X . .\n. . . O .\n. . . . .\n", ""},
        {"a record ending in set-up stones", "(;SZ[5];B[cc];W[dd];AB[aa][bb]AB[cc])", 3,
         "X . . . .\n. X . . .\n. . X . .\n. . . O .\n. . . . .\n", 2,
         ". . . . .\n. . . . .\n. . X . .\n. . . O .\n. . . . .\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Played p = Read(c.text);
        EXPECT_EQ(p.info.note.english(), c.note);
        EXPECT_EQ(p.record.lastStep, c.lastStep);
        EXPECT_EQ(Diagram(p.record), c.end);
        EXPECT_EQ(DiagramAt(p.record, c.earlier), c.before);
        GO there = p.record;
        while (there.step > 0) there.StepBack();
        while (there.step < there.lastStep) there.StepForward();
        EXPECT_EQ(Diagram(there), c.end);

        GO loaded(19, 0);
        const std::vector<unsigned char> bytes = ProcessBytes(p.record);
        ASSERT_TRUE(LoadProcessBytes(loaded, bytes).ok);
        EXPECT_TRUE(SameGame(loaded, p.record));
        EXPECT_EQ(DiagramAt(loaded, c.earlier), c.before);

        SgfWriteInfo info;
        GO back(19, 0);
        SgfReadInfo backInfo;
        const std::string written = FormatSgf(p.record, info);
        ASSERT_TRUE(ParseSgf(written, back, backInfo).ok) << written;
        EXPECT_EQ(Diagram(back), c.end) << written;
        EXPECT_EQ(DiagramAt(back, c.earlier), c.before) << written;
    }
}

// An ordinary game keeps the process file of before, the history block of version 1; a
// set-up step needs the extended block.
TEST(SgfRecords, OnlyAnIrregularRecordChangesTheProcessFile) {
    const auto version = [](const GO& g) {
        const std::vector<unsigned char> bytes = ProcessBytes(g);
        EXPECT_EQ(bytes.size(), kImageSize);
        return bytes[2264 + 8];
    };
    EXPECT_EQ(version(Read("(;SZ[9];B[ee];W[cc];B[dd])").record), 1);
    EXPECT_EQ(version(Read("(;SZ[9];B[ee];W[cc];AB[dd])").record), 2);
}

// Game info in the first node below the root (one per variation) is read from there, is
// written back there, and nothing is added to the root.
TEST(SgfRecords, GameInfoStaysInItsNode) {
    const std::string text =
        "(;GM[1]FF[4]SZ[9]"
        "(;PB[Al]PW[Bo]KM[6.5]RE[B+R]DT[2020-01-02]EV[Cup];B[ee];W[cc])"
        "(;PB[Cy]PW[Di]KM[0.5];B[cc]))";
    Played p = Read(text);
    EXPECT_EQ(p.info.blackName, "Al");
    EXPECT_EQ(p.info.komi, Komi{13});
    EXPECT_EQ(p.info.result.text, "B+R");
    EXPECT_EQ(p.info.date, "2020-01-02");
    EXPECT_EQ(p.info.event, "Cup");

    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = p.info;
    const std::string same = FormatSgf(p.game, p.record, info);
    GameTree tree;
    ASSERT_TRUE(GameTree::Parse(same, tree).ok);
    EXPECT_FALSE(tree.has(GameTree::root(), "PB"));
    EXPECT_FALSE(tree.has(GameTree::root(), "KM"));
    EXPECT_EQ(same, tree.Format());

    info.komi = Komi{15};
    ASSERT_TRUE(GameTree::Parse(FormatSgf(p.game, p.record, info), tree).ok);
    const GameTree::Node first = tree.firstChild(GameTree::root());
    EXPECT_EQ(tree.value(first, "KM"), "7.5");
    EXPECT_EQ(tree.value(first, "PB"), "Al");
    EXPECT_FALSE(tree.has(GameTree::root(), "KM"));
    EXPECT_EQ(tree.value(tree.nextSibling(first), "KM"), "0.5");

    // The other variation's line has the other info node.
    const GameInfo other = SgfInfoOfLine(p.game.tree, p.game.tree.nextSibling(first));
    EXPECT_EQ(other.blackName, "Cy");
    EXPECT_EQ(other.komi, Komi{1});
}

// What a file lacks is not made up: no komi, no second name.
TEST(SgfRecords, NothingIsInvented) {
    Played p = Read("(;GM[1]FF[4]SZ[9]PB[Al];B[ee])");
    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = p.info;
    info.blackName = "Alan";  // one change, so that the info is written out
    const std::string text = FormatSgf(p.game, p.record, info);
    EXPECT_NE(text.find("PB[Alan]"), std::string::npos) << text;
    EXPECT_EQ(text.find("KM["), std::string::npos) << text;
    EXPECT_EQ(text.find("PW["), std::string::npos) << text;
    EXPECT_EQ(text.find("DT["), std::string::npos) << text;
}

std::string Shape(const GameTree& t) {
    // Every node's properties in the order of the text, the root's charset left out.
    std::string out;
    std::vector<GameTree::Node> stack{GameTree::root()};
    while (!stack.empty()) {
        const GameTree::Node n = stack.back();
        stack.pop_back();
        out += ';';
        for (const auto& [id, values] : t.properties(n)) {
            if (n == GameTree::root() && (id == "CA" || id == "FF")) continue;
            out += id;
            for (const std::string& v : values) out += "[" + v + "]";
        }
        std::vector<GameTree::Node> kids = t.children(n);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        out += "(" + std::to_string(kids.size()) + ")";
    }
    return out;
}

// Every game of a collection is listed, opened and written back; one that cannot be read
// is listed with its reason and written back as it was, and the others stay usable.
TEST(SgfCollections, EveryGameIsKept) {
    const std::string text =
        "(;GM[2]SZ[8]PB[Chess])\n"
        "(;GM[1]SZ[9]PB[One]PW[Uno]DT[2001-01-01]RE[W+2.5];B[ee];W[cc](;B[dd])(;B[gg]))\n"
        "(;GM[1]SZ[13]PB[Two];B[gg]5)\n"
        "(;GM[1]SZ[19]PB[Three];B[pd];W[pd])";
    SgfCollection c;
    ASSERT_TRUE(ParseSgfCollection(text, c).ok);
    ASSERT_EQ(c.games.size(), 4u);
    EXPECT_EQ(c.games[0].problem.english(), "GM[2]: not a game of Go");
    EXPECT_EQ(c.games[1].black, "One");
    EXPECT_EQ(c.games[1].white, "Uno");
    EXPECT_EQ(c.games[1].date, "2001-01-01");
    EXPECT_EQ(c.games[1].result, "W+2.5");
    EXPECT_EQ(c.games[1].moves, 3);
    EXPECT_EQ(c.games[2].problem.english(), "unexpected character '5' at line 3");
    EXPECT_TRUE(c.games[3].problem.empty());

    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    EXPECT_FALSE(PlayCollectionGame(c, 0, g, info, game).ok);
    EXPECT_FALSE(PlayCollectionGame(c, 2, g, info, game).ok);
    EXPECT_EQ(g.size, 19);
    ASSERT_TRUE(PlayCollectionGame(c, 3, g, info, game).ok);
    EXPECT_EQ(info.note.english(), "move 2 is on a taken point; kept as recorded");
    ASSERT_TRUE(PlayCollectionGame(c, 1, g, info, game).ok);
    EXPECT_EQ(g.size, 9);
    EXPECT_EQ(g.lastStep, 3);

    // The edited game in its place, the others as they were.
    SgfWriteInfo edited;
    static_cast<GameInfo&>(edited) = info;
    edited.event = "Cup";
    const std::string saved = FormatSgfCollection(c, 1, FormatSgf(game, g, edited));
    SgfCollection back;
    ASSERT_TRUE(ParseSgfCollection(saved, back).ok);
    ASSERT_EQ(back.games.size(), 4u);
    EXPECT_EQ(back.games[1].tree.value(GameTree::root(), "EV"), "Cup");
    EXPECT_EQ(back.games[2].text, c.games[2].text);
    for (std::size_t i : {0u, 3u})
        EXPECT_EQ(Shape(back.games[i].tree), Shape(c.games[i].tree)) << i;

    // Nothing edited: every game, node and property comes back.
    SgfCollection copy;
    ASSERT_TRUE(ParseSgfCollection(FormatSgfCollection(c), copy).ok);
    ASSERT_EQ(copy.games.size(), c.games.size());
    for (std::size_t i = 0; i < c.games.size(); ++i) {
        if (c.games[i].parsed)
            EXPECT_EQ(Shape(copy.games[i].tree), Shape(c.games[i].tree)) << i;
        else
            EXPECT_EQ(copy.games[i].text, c.games[i].text) << i;
    }
}

// A file of several games with a bad byte: the note is said with the first game opened
// and not again when another is; the whole file is written back as valid UTF-8.
TEST(SgfCollections, BadBytesAreNotedWithTheFirstGameOpened) {
    const std::string text = "(;CA[UTF-8]SZ[9]PB[Ann];B[ee])\n(;SZ[9]PB[Jos\xE9];B[cc])";
    SgfCollection c;
    ASSERT_TRUE(ParseSgfCollection(text, c).ok);
    ASSERT_EQ(c.games.size(), 2u);
    EXPECT_EQ(c.games[1].black, "Jos\u00E9");
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(PlayCollectionGame(c, 0, g, info, game).ok);
    EXPECT_EQ(info.note.english(),
              "PB at line 2 held bytes not valid UTF-8 (the charset CA names); each was read as "
              "the Latin-1 character of that byte");
    ASSERT_TRUE(PlayCollectionGame(c, 1, g, info, game).ok);
    EXPECT_TRUE(info.note.empty()) << info.note.english();
    EXPECT_TRUE(IsValidUtf8(FormatSgfCollection(c)));
}

// A file in which no game tree can be read, several of them or binary data that holds
// "(;" by chance (a picture named .sgf), is refused with one message; a single damaged
// game of text is listed, to be refused with its own reason when it is opened.
TEST(SgfCollections, FileHoldingNoGameIsRefusedWithOneMessage) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\rIHDR", 8) + "(;\x01\x02]" + std::string(3, '\0') + "(;K)";
    const struct {
        std::string text;
        std::string message;  // empty: listed as a game that cannot be read
    } cases[] = {
        {png, "not an SGF file: it holds binary data, and no game tree in it can be read ("},
        {"(;SZ[9]5)\n(;SZ[9];B[aa]X)\n(;SZ",
         "not an SGF file: none of its 3 game trees can be read (the first: unexpected "
         "character '5' at line 1)"},
        {"just some words", "not an SGF file: no game tree \"(;\" found"},
        {"(;FF[4]SZ[9];B[aa];W[bb", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SgfCollection read;
        read.games.resize(5);
        const FileResult r = ParseSgfCollection(c.text, read);
        if (c.message.empty()) {
            ASSERT_TRUE(r.ok) << r.message;
            ASSERT_EQ(read.games.size(), 1u);
            EXPECT_FALSE(read.games[0].problem.empty());
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message.substr(0, c.message.size()), c.message) << r.message;
            EXPECT_EQ(read.games.size(), 5u);  // untouched
        }
    }
}

}  // namespace

namespace {

// Step names go through the process file with the comments, as SGF's N; a game without
// names keeps the info block of before.
TEST(SgfRecords, ProcessFileKeepsStepNames) {
    const Played p = Read("(;SZ[9];B[ee]N[Opening]C[hi];W[cc]N[Reply])");
    GameInfo info = p.info;
    info.stepComments = CommentsOfLine(p.game);
    ASSERT_EQ(info.stepComments.size(), 2u);
    GO loaded(19, 0);
    std::optional<GameInfo> back;
    const std::vector<unsigned char> bytes = ProcessBytes(p.record, &info);
    ASSERT_TRUE(LoadProcessBytes(loaded, bytes, &back).ok);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->stepComments, info.stepComments);

    SgfWriteInfo written;
    static_cast<GameInfo&>(written) = *back;
    SgfGame game;
    ASSERT_TRUE(SgfGameOfRecord(loaded, written, game).ok);
    EXPECT_EQ(game.tree.value(game.line[1], "N"), "Opening");
    EXPECT_EQ(game.tree.value(game.line[1], "C"), "hi");
    EXPECT_EQ(game.tree.value(game.line[2], "N"), "Reply");

    // Only comments: the block's version stays 2.
    GameInfo plain = p.info;
    plain.stepComments = {{1, "hi", ""}};
    const std::vector<unsigned char> old = ProcessBytes(p.record, &plain);
    const std::size_t tag =
        std::string_view(reinterpret_cast<const char*>(old.data()), old.size()).find("PEBBLINF");
    ASSERT_NE(tag, std::string_view::npos);
    EXPECT_EQ(old[tag + 8], 2);
    const std::size_t named =
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())
            .find("PEBBLINF");
    EXPECT_EQ(bytes[named + 8], 3);
}

}  // namespace

namespace {

// A line break in a simple text is one space, in a name and in a message quoting a value.
TEST(SgfRecords, LineBreaksOfSimpleTextAreOneSpace) {
    EXPECT_EQ(Read("(;SZ[9]PB[Ann\r\nLee]PW[Bo\n\rb];B[ee])").info.blackName, "Ann Lee");
    EXPECT_EQ(Read("(;SZ[9]PW[Bo\n\rb];B[ee])").info.whiteName, "Bo b");
    GO g(19, 0);
    SgfReadInfo info;
    const FileResult r = ParseSgf("(;GM[2\r\n3]SZ[9])", g, info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "GM[2 3]: not a game of Go");
}

}  // namespace

namespace {

// A file of an older format gets CA[UTF-8] when written, and so FF[4], which has CA; a
// collection's games alike.
TEST(SgfRecords, OlderFormatIsWrittenAsFf4) {
    Played p = Read("(;FF[3]GM[1]SZ[9]PB[Al];B[ee])");
    SgfWriteInfo info;
    static_cast<GameInfo&>(info) = p.info;
    const std::string text = FormatSgf(p.game, p.record, info);
    EXPECT_EQ(text.rfind("(;FF[4]GM[1]SZ[9]PB[Al]CA[UTF-8]", 0), 0u) << text;
    SgfCollection c;
    ASSERT_TRUE(ParseSgfCollection("(;FF[3]SZ[9])(;FF[4]SZ[9]CA[Latin1])", c).ok);
    EXPECT_EQ(FormatSgfCollection(c), "(;FF[4]SZ[9]CA[UTF-8])\n(;FF[4]SZ[9]CA[UTF-8])\n");
}

}  // namespace
