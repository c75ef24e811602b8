// The whole game tree: kept through a read and a write, in every charset, and kept as
// text with its line; the size limits of the reader and the writer.
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "files/Charset.h"
#include "files/SgfGameText.h"
#include "files/SgfMarkup.h"
#include "tests/sgf/SgfTestSupport.h"
#include "tree/GameLine.h"

using namespace sgftest;

namespace {

// The tree as nested text, one node a line: "  B=[dd] C=[x]" indented by depth.
std::string Outline(const GameTree& t) {
    std::string out;
    std::vector<std::pair<GameTree::Node, int>> open{{GameTree::root(), 0}};
    while (!open.empty()) {
        const auto [n, depth] = open.back();
        open.pop_back();
        out += std::string(2 * depth, ' ');
        for (const auto& [id, values] : t.properties(n)) {
            out += id + "=";
            for (const std::string& v : values) out += "[" + v + "]";
            out += " ";
        }
        out += "\n";
        const std::vector<GameTree::Node> kids = t.children(n);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) open.push_back({*it, depth + 1});
    }
    return out;
}

GameTree Tree(std::string_view bytes) {
    GameTree t;
    const FileResult r = ParseSgfTree(bytes, t);
    EXPECT_TRUE(r.ok) << r.message;
    return t;
}

// `utf8` in `charset`, through iconv.
std::string Encoded(const std::string& utf8, const char* charset) {
    iconv_t cd = iconv_open(charset, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << charset;
    std::string out(utf8.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char* o = out.data();
    EXPECT_NE(iconv(cd, &in, &inLeft, &o, &outLeft), static_cast<std::size_t>(-1)) << charset;
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// Hand-written trees: written and read again they give the same tree, and the text
// Pebbler writes no longer changes.
TEST(SgfTree, HandWrittenTreesComeBackWhole) {
    const char* cases[] = {
        "(;FF[4]GM[1]SZ[9];B[ee](;W[cc];B[gg](;W[cg])(;W[gc]C[deep]))(;W[dd]N[other]))",
        "(;SZ[9](;B[aa])(;B[bb])(;B[cc](;W[dd])(;W[ee];B[ff](;W[gg])(;W[hh]))))",
        "(;SZ[9]C[escapes: \\] and \\\\ and a soft\\\nbreak, and\na hard one]PB[A \\]B])",
        "(;SZ[9]XY[1][2]ZZ[]FG[257:x];B[aa]KO[]MN[7]XX[keep me])",
        "(;SZ[9];B[cc]TR[aa][bb]SQ[cd]CR[dd:ee]MA[ff]SL[gg]DD[hh]LB[ab:A][ba:12])",
        "(;SZ[9]AB[aa][bb]AW[cc]PL[W];W[dd];B[];W[ee];C[a node with no move];B[ff])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const GameTree first = Tree(text);
        const std::string written = first.Format();
        const GameTree back = Tree(written);
        EXPECT_EQ(Outline(back), Outline(first)) << written;
        EXPECT_EQ(back.Format(), written);
    }
    // Values as the file meant them.
    const GameTree t = Tree(cases[2]);
    EXPECT_EQ(t.value(GameTree::root(), "C"),
              "escapes: ] and \\ and a softbreak, and\na hard one");
    EXPECT_EQ(t.value(GameTree::root(), "PB"), "A ]B");
}

// Names in each charset read as the same text, and are written as UTF-8 with CA[UTF-8].
TEST(SgfTree, EveryCharsetIsReadAndWrittenAsUtf8) {
    struct Case {
        const char* charset;  // as CA names it; nullptr: no CA
        const char* iconvName;
        std::string name;     // UTF-8
        std::string prefix;   // bytes before the text (a byte order mark)
    };
    const Case cases[] = {
        {"Shift_JIS", "SHIFT_JIS", "本因坊秀策", ""},
        {"SJIS", "CP932", "本因坊秀策①", ""},  // as Windows writes it
        {"EUC-JP", "EUC-JP", "本因坊秀策", ""},
        {"ISO-2022-JP", "ISO-2022-JP", "本因坊秀策", ""},
        {"GB2312", "GB2312", "吴清源", ""},
        {"GBK", "GBK", "聶衛平", ""},
        {"GB18030", "GB18030", "吴清源", ""},
        {"Big5", "BIG5", "吳清源", ""},
        {"EUC-KR", "EUC-KR", "이창호", ""},
        // Labelled with the smaller charset, written with its Windows superset.
        {"GB2312", "GBK", "丂聶衛平", ""},
        {"EUC-KR", "CP949", "갂이창호", ""},
        {"KS_C_5601-1987", "CP949", "이창호", ""},
        {"Windows-1251", "WINDOWS-1251", "Сергей", ""},
        {"ISO-8859-2", "ISO-8859-2", "Łukasz Żółw", ""},
        {"macintosh", "MACINTOSH", "Jos\xc3\xa9 M\xc3\xbcller", ""},
        {"UTF-8", "UTF-8", "吴清源", ""},
        {nullptr, "UTF-8", "이창호", ""},
        {nullptr, "UTF-8", "吴清源", "\xEF\xBB\xBF"},
        {nullptr, "ISO-8859-1", "Jos\xc3\xa9", ""},  // not UTF-8: Latin-1
        {nullptr, "UTF-16LE", "本因坊秀策", "\xFF\xFE"},
        {nullptr, "UTF-16BE", "이창호", "\xFE\xFF"},
        {nullptr, "UTF-16LE", "吴清源", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.charset ? c.charset : "no CA") + " as " + c.iconvName);
        const std::string ca = c.charset ? std::string("CA[") + c.charset + "]" : "";
        // The escape and the tilde are ASCII in every charset a file names.
        const std::string utf8 = "(;FF[4]" + ca + "SZ[9]PB[" + c.name + "]PW[Ann];B[ee]C[" +
                                 c.name + " plays \\] ~]\n;W[cc])";
        const std::string bytes = c.prefix + Encoded(utf8, c.iconvName);
        GO g(19, 0);
        SgfReadInfo info;
        SgfGame game;
        const FileResult r = ParseSgf(bytes, g, info, game);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(info.blackName, c.name);
        EXPECT_EQ(g.step, 2);
        SgfWriteInfo out;
        static_cast<GameInfo&>(out) = info;
        const std::string written = FormatSgf(game, g, out);
        EXPECT_NE(written.find("CA[UTF-8]"), std::string::npos) << written;
        EXPECT_NE(written.find("C[" + c.name + " plays \\] ~]"), std::string::npos) << written;
        GameTree back = Tree(written);
        EXPECT_EQ(back.value(GameTree::root(), "PB"), c.name);
    }
}

// In Shift_JIS, Big5 and GBK the second byte of a character may be that of the backslash
// ("ソ" is 0x83 0x5C): CA is found after such text all the same.
TEST(SgfTree, CharsetNamedAfterTextHoldingTheBackslashByte) {
    const struct {
        const char* charset;
        const char* iconvName;
        std::string name;
    } cases[] = {
        {"Shift_JIS", "CP932", "第十期十段 ソ"},
        {"Big5", "BIG5", "許功蓋"},
        {"GBK", "GBK", "乗亅"},
        {"ISO-2022-JP", "ISO-2022-JP", "本因坊秀策"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string utf8 = std::string("(;FF[4]SZ[9]EV[") + c.name + "]PB[" + c.name +
                                 "]CA[" + c.charset + "]PW[Ann];B[ee]C[" + c.name + "])";
        GO g(19, 0);
        SgfReadInfo info;
        const FileResult r = ParseSgf(Encoded(utf8, c.iconvName), g, info);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(info.blackName, c.name);
        EXPECT_EQ(info.event, c.name);
        EXPECT_EQ(g.step, 1);
    }
    // Without such text a root without CA has none, whatever a comment says.
    GO g(19, 0);
    SgfReadInfo info;
    const FileResult r = ParseSgf("(;SZ[9]PB[吴清源];B[ee]C[CA[GB2312 names the charset])", g, info);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(info.blackName, "吴清源");
}

// A byte that is not text of the charset costs one character, not the game: it is read as
// its Latin-1 character (UTF-8, whose files often hold Latin-1 bytes) or as U+FFFD (a CJK
// charset), the game opens, the note names each property that held such bytes once, and
// the game is written back as valid UTF-8 that reads again without a note.
TEST(SgfTree, BadBytesCostOneCharacterAndAreNotedOnce) {
    const std::string latin1 = " held bytes not valid UTF-8 (the charset CA names); each was "
                               "read as the Latin-1 character of that byte";
    const struct {
        std::string text;
        const char* id;     // a property of the root or the first move
        std::string value;  // as read
        std::string note;
    } cases[] = {
        {"(;FF[4]GM[1]CA[UTF-8]SZ[19];B[pd]C[\xE9ice move];W[dd])", "C", "\u00E9ice move",
         "C at line 1" + latin1},
        {"(;CA[UTF-8]SZ[9]\nPB[Ann]PW[B\xff\xfe];B[aa])", "PW", "B\u00FF\u00FE",
         "PW at line 2" + latin1},
        // A lead byte cut off by the end of the value, and a lone continuation byte.
        {"(;CA[UTF-8]SZ[9]PB[Ren\xC3]GN[\x80]\n;B[aa]C[\xE9]\n;W[bb]C[x\xE9]\n;B[cc]N[\xFC]"
         "\n;W[dd]C[\xE9\xE9])",
         "PB", "Ren\u00C3",
         "PB at line 1, GN at line 1, C at line 2 and 3 other places" + latin1},
        {"(;CA[EUC-KR]SZ[9]\n;B[aa]C[ok]\n;W[bb]C[bad \xff\xff here])", nullptr, "",
         "C at line 3 held bytes not valid EUC-KR (the charset CA names); each was read as the "
         "replacement character U+FFFD"},
        {"(;CA[Shift_JIS]SZ[9]PB[\x82\xa0]GN[a][\x85\x40];B[aa])", "PB", "\u3042",
         "GN at line 1 held bytes not valid Shift_JIS (the charset CA names); each was read as "
         "the replacement character U+FFFD"},
        // The system's converter of a name for UTF-8 that is not read here passes on
        // bytes beyond Unicode, which are no UTF-8 to anyone reading the text written.
        {"(;CA[ISO-10646/UTF8/]SZ[9]PB[A\xF6\xBD\x90\xA5];B[aa])", "PB", "A\uFFFD\uFFFD\uFFFD\uFFFD",
         "the text held bytes not valid ISO-10646/UTF8/ (the charset CA names); each was read "
         "as the replacement character U+FFFD"},
        // Marked UTF-8 by a byte order mark rather than CA.
        {"\xEF\xBB\xBF(;SZ[9]PB[Jos\xE9];B[aa])", "PB", "Jos\u00E9",
         "PB at line 1 held bytes not valid UTF-8; each was read as the Latin-1 character of "
         "that byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GO g(19, 0);
        SgfReadInfo info;
        SgfGame game;
        const FileResult r = ParseSgf(c.text, g, info, game);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_GE(g.lastStep, 1);
        EXPECT_EQ(info.note.english(), c.note);
        const GameTree::Node first = game.tree.firstChild(GameTree::root());
        if (c.id) {
            const GameTree::Node at = game.tree.has(GameTree::root(), c.id) ? GameTree::root() : first;
            EXPECT_EQ(game.tree.value(at, c.id), c.value);
        }
        SgfWriteInfo out;
        static_cast<GameInfo&>(out) = info;
        const std::string written = FormatSgf(game, g, out);
        EXPECT_TRUE(IsValidUtf8(written)) << written;
        EXPECT_NE(written.find("CA[UTF-8]"), std::string::npos) << written;
        GO again(19, 0);
        SgfReadInfo back;
        SgfGame backGame;
        ASSERT_TRUE(ParseSgf(written, again, back, backGame).ok);
        EXPECT_TRUE(back.note.empty()) << back.note.english();
        EXPECT_EQ(backGame.tree.Format(), written);
    }
    // The EUC-KR comment keeps the good text around the two bad bytes.
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    ASSERT_TRUE(ParseSgf(cases[3].text, g, info, game).ok);
    EXPECT_EQ(game.tree.value(game.line[2], "C"), "bad \uFFFD\uFFFD here");
}

// A byte that cannot be read is noted with what else was odd in the game, in one note;
// a charset the system does not know is still refused, changing nothing.
TEST(SgfTree, BadBytesAreNotedWithTheGamesOtherOddities) {
    GO g(19, 0);
    SgfReadInfo info;
    ASSERT_TRUE(ParseSgf("(;CA[UTF-8]SZ[9]PB[\xE9];B[aa];W[aa])", g, info).ok);
    EXPECT_EQ(info.note.english(),
              "PB at line 1 held bytes not valid UTF-8 (the charset CA names); each was read as "
              "the Latin-1 character of that byte; move 2 is on a taken point; kept as recorded");

    GO record = RandomGame(5, 9, 0, 40);
    const GO before = record;
    SgfReadInfo unknown;
    const FileResult r = ParseSgf("(;CA[NO-SUCH-CHARSET]SZ[9])", record, unknown);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("CA[NO-SUCH-CHARSET]: a charset this system cannot convert"),
              std::string::npos)
        << r.message;
    EXPECT_TRUE(SameRecord(record, before));
}

// A tree kept as text for the autosave comes back as the same tree with the same line,
// numbered in the text's order whatever order play made its nodes in; the line holds the
// record it was kept with and no other.
TEST(SgfTree, TreeAndLineKeptAsTextComeBack) {
    GO g(19, 0);
    SgfReadInfo info;
    SgfGame game;
    // Black moves twice: a pass is put in between, a step without a node of its own.
    ASSERT_TRUE(ParseSgf("(;SZ[5]AB[ee];B[aa];W[bb]C[old];B[cc];B[dd]XX[kept])", g, info, game).ok);
    ASSERT_EQ(g.lastStep, 5);
    const SgfBoard start = StonesAtStart(g);
    while (g.step > 1) g.StepBack();
    ASSERT_TRUE(Play(g, "ab"));  // a new node, made last, comes first among the children
    FollowSgfMove(game, g);
    ASSERT_TRUE(Play(g, "ba"));
    FollowSgfMove(game, g);
    ASSERT_TRUE(SgfLineHoldsRecord(game, g, start));

    const SgfGameText text = SgfGameAsText(game);
    EXPECT_EQ(text.tree, game.tree.Format());
    EXPECT_EQ(text.line, "0-3");
    SgfGame back;
    ASSERT_TRUE(SgfGameOfText(text, 4, back));
    EXPECT_EQ(back.tree.Format(), text.tree);
    ASSERT_EQ(back.line.size(), 4u);
    EXPECT_EQ(back.tree.value(back.line[3], "B"), "ba");
    EXPECT_TRUE(SgfLineHoldsRecord(back, g, start));
    EXPECT_FALSE(SgfGameOfText(text, 5, back));  // not the record's length

    // The old line, switched to: its pass put in between repeats a node in the line.
    const std::vector<GameTree::Node> kids = game.tree.children(game.line[1]);
    ASSERT_EQ(kids.size(), 2u);
    ASSERT_TRUE(SwitchSgfLine(game, kids[1], g).ok);
    ASSERT_EQ(g.lastStep, 5);
    const SgfGameText old = SgfGameAsText(game);
    EXPECT_EQ(old.line, "0-1 4-5 5-6");
    ASSERT_TRUE(SgfGameOfText(old, 6, back));
    EXPECT_EQ(back.tree.value(back.line[5], "XX"), "kept");
    EXPECT_TRUE(SgfLineHoldsRecord(back, g, start));

    // Not the record's: another setup, another move, a line that is not a path.
    SgfBoard bare = start;
    bare[4][4] = Empty;
    EXPECT_FALSE(SgfLineHoldsRecord(back, g, bare));
    GO other = g;  // at step 2: B[cc], a pass, B[dd] replaced by three other steps
    ASSERT_EQ(other.step, 2);
    ASSERT_TRUE(Play(other, "ea eb ec"));
    ASSERT_EQ(other.lastStep, 5);
    EXPECT_FALSE(SgfLineHoldsRecord(back, other, start));
    EXPECT_FALSE(SgfGameOfText({old.tree, "0-1 4-5 5 2"}, 6, back) &&
                 SgfLineHoldsRecord(back, g, start));
}

// The marks of a node, DD staying in force down the line until DD[] clears it.
TEST(SgfTree, MarkupOfANode) {
    const GameTree t =
        Tree("(;SZ[5]DD[aa:ab];B[cc]TR[cc]SQ[dd]CR[ee]MA[ae]SL[ea]LB[bb:A][zz:off]"
             ";W[dd];DD[])");
    const GameTree::Node first = t.firstChild(GameTree::root());
    const SgfMarkup m = MarkupOf(t, first, 5);
    EXPECT_FALSE(m.empty);
    EXPECT_EQ(m.shape[2][2], SgfMarkup::Triangle);
    EXPECT_EQ(m.shape[3][3], SgfMarkup::Square);
    EXPECT_EQ(m.shape[4][4], SgfMarkup::Circle);
    EXPECT_EQ(m.shape[0][4], SgfMarkup::Cross);
    EXPECT_EQ(m.shape[4][0], SgfMarkup::Selected);
    ASSERT_EQ(m.labels.size(), 1u);  // zz is off the board
    EXPECT_EQ(m.labels[0].text, "A");
    EXPECT_TRUE(m.dimmed[0][0] && m.dimmed[0][1] && !m.dimmed[1][1]);
    const GameTree::Node second = t.firstChild(first);
    EXPECT_TRUE(MarkupOf(t, second, 5).dimmed[0][1]);
    EXPECT_EQ(MarkupOf(t, second, 5).shape[2][2], SgfMarkup::None);
    EXPECT_TRUE(MarkupOf(t, t.firstChild(second), 5).empty);
}

// Files above 64 MB are refused unread; a file that grows while it is read is read to
// the size it had when opened.
TEST(SgfTree, TheReaderStopsAtTheSizeSeenAtOpen) {
    TempDir dir;
    const std::string big = dir.path() + "/big.sgf";
    {
        std::ofstream(big) << "(;SZ[9])";
    }
    ASSERT_EQ(::truncate(big.c_str(), (64 << 20) + 1), 0);  // sparse: takes no room
    GO g(9, 0);
    SgfReadInfo info;
    FileResult r = ReadSgf(big, g, info);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("SGF files above 64 MB are not opened"), std::string::npos)
        << r.message;

    // The game is left open at the end of the file as it is when opened; once the first
    // part has been read, a writer adds its close and goes on adding games while the read
    // goes on. Read as it was when opened, the file is cut short.
    const std::string growing = dir.path() + "/growing.sgf";
    {
        std::ofstream(growing, std::ios::binary) << "(;SZ[9]C[" << std::string(3 << 20, 'x') << "]";
    }
    std::atomic<bool> started{false}, closed{false}, done{false};
    std::thread writer([&] {
        while (!started) std::this_thread::yield();
        std::ofstream out(growing, std::ios::binary | std::ios::app);
        out << ")" << std::flush;
        closed = true;
        while (!done) {
            out << "(;SZ[19];B[aa])" << std::flush;
            std::this_thread::yield();
        }
    });
    SgfGame game;
    r = ReadSgf(growing, g, info, game, [&](double) {
        started = true;
        while (!closed) std::this_thread::yield();
        return true;
    });
    done = true;
    writer.join();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("the game tree begun at line 1 is not closed"), std::string::npos)
        << r.message;
}

// The writer builds nothing from a step counter it cannot trust: a record that claims
// more steps than a tree may hold is refused with a message.
TEST(SgfTree, TheWriterRefusesAnAbsurdStepCount) {
    TempDir dir;
    GO g(9, 0);
    ASSERT_TRUE(Play(g, "aa bb"));
    g.lastStep = 2147483647;
    const FileResult r = WriteSgf(g, SgfWriteInfo{}, dir.path() + "/game.sgf");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("2147483647 steps is more than an SGF file can hold"),
              std::string::npos)
        << r.message;
}

}  // namespace
