// The diagram as data and as the wikis' text: what is numbered, what goes under the board,
// and what a bad request gets.
#include <gtest/gtest.h>

#include <string>

#include "diagram/Diagram.h"
#include "diagram/WikiDiagram.h"

namespace {

struct Played {
    GO record{19, 0};
    SgfReadInfo info;
    SgfGame game;
};

Played read(const std::string& text) {
    Played p;
    const FileResult r = ParseSgf(text, p.record, p.info, p.game);
    EXPECT_TRUE(r.ok) << r.message;
    return p;
}

std::string english(const char* source) { return source; }

DiagramRequest range(std::int32_t from, std::int32_t to, Numbering numbering = Numbering::FromOne,
                     std::optional<DiagramRegion> region = {}) {
    DiagramRequest r;
    r.from = from;
    r.to = to;
    r.numbering = numbering;
    r.region = region;
    return r;
}

std::string wiki(const Played& p, DiagramRequest request, bool coordinates = false) {
    std::string text;
    const FileResult r =
        WikiDiagrams(p.record, &p.game, p.info, request, coordinates, english, text);
    EXPECT_TRUE(r.ok) << r.message;
    return text;
}

// A ko on 7 lines, taken by Black (1), taken back by White (4) on the point where White's
// stone stood before the diagram, taken again by Black (7) on the point of 1, then a pass.
const char* const kKoGame =
    "(;GM[1]FF[4]SZ[7]PB[Kuwahara]BR[6d]PW[Shusaku]"
    "AB[ba][ab][bc]AW[bb][ca][db][cc]"
    ";B[cb];W[ff];B[ee];W[bb];B[fe];W[ef];B[cb];W[]TR[ee]LB[gg:a])";

// The wiki's text of a whole range: the stones before it plain, every move numbered where
// the diagram has room, the others under it; marks and a label of the last node.
TEST(Diagram, KoFightAsWikiText) {
    const Played p = read(kKoGame);
    EXPECT_EQ(wiki(p, range(1, 8)),
              "Black: Kuwahara 6d, White: Shusaku\n"
              "\n"
              "$$B Moves 1-8\n"
              "$$ +---------------+\n"
              "$$ | . X O . . . . |\n"
              "$$ | X O 1 O . . . |\n"
              "$$ | . X O . . . . |\n"
              "$$ | . . . . . . . |\n"
              "$$ | . . . . 3 5 . |\n"
              "$$ | . . . . 6 2 . |\n"
              "$$ | . . . . . . a |\n"
              "$$ +---------------+\n"
              "4 at B6, 7 at 1, 8: pass\n");
}

// The same game as data: who played what, the notes by kind, the stones taken.
TEST(Diagram, NotesSayWhereEachMoveWent) {
    const Played p = read(kKoGame);
    Diagram d;
    ASSERT_TRUE(MakeDiagram(p.record, &p.game, p.info, range(1, 8), d).ok);
    EXPECT_EQ(d.firstColour, Black);
    EXPECT_EQ(d.point[2][1].stone, Black);
    EXPECT_EQ(d.point[2][1].number, 1);
    EXPECT_EQ(d.point[5][5].stone, White);
    EXPECT_EQ(d.point[5][5].number, 2);
    EXPECT_EQ(d.point[1][1].stone, White);  // taken at 1, still drawn: 4 was played on it
    EXPECT_EQ(d.point[1][1].number, 0);
    EXPECT_EQ(d.point[4][4].mark, SgfMarkup::Triangle);
    ASSERT_EQ(d.notes.size(), 3u);
    EXPECT_EQ(d.notes[0].kind, DiagramNote::Kind::OnStone);
    EXPECT_EQ(d.notes[0].colour, White);
    EXPECT_EQ(d.notes[1].kind, DiagramNote::Kind::OnNumber);
    EXPECT_EQ(d.notes[1].under, 1);
    EXPECT_EQ(d.notes[2].kind, DiagramNote::Kind::Pass);
    EXPECT_EQ(d.notes[2].colour, White);
    EXPECT_EQ(d.takenByBlack, 2);
    EXPECT_EQ(d.takenByWhite, 1);
    EXPECT_EQ(DiagramTaken(d).english(), "Taken: Black 2, White 1");
    EXPECT_EQ(DiagramPlayers(d).english(), "Black: Kuwahara 6d, White: Shusaku");

    // Without marks the record's triangle and label stay off.
    DiagramRequest bare = range(1, 8);
    bare.marks = false;
    ASSERT_TRUE(MakeDiagram(p.record, &p.game, p.info, bare, d).ok);
    EXPECT_EQ(d.point[4][4].mark, SgfMarkup::None);
    EXPECT_TRUE(d.point[6][6].label.empty());
}

// A range from the middle: the position before it plain (Black's 1 is now a plain stone
// that White took at 4), numbered by the moves' own numbers; the wiki still numbers 1-10
// and says where it starts with m.
TEST(Diagram, RangeFromTheMiddleNumberedByMove) {
    const Played p = read(kKoGame);
    DiagramRequest request = range(4, 7, Numbering::ByMove);
    Diagram d;
    ASSERT_TRUE(MakeDiagram(p.record, &p.game, p.info, request, d).ok);
    EXPECT_EQ(DiagramCaption(d).english(), "Moves 4-7");
    EXPECT_EQ(d.firstColour, White);
    EXPECT_EQ(d.point[1][1].number, 4);  // empty since 1 took it
    EXPECT_EQ(d.point[2][1].number, 0);
    ASSERT_EQ(d.notes.size(), 1u);
    EXPECT_EQ(DiagramNoteText(d, d.notes[0]).english(), "7 at C6");

    request.numbering = Numbering::FromOne;
    ASSERT_TRUE(MakeDiagram(p.record, &p.game, p.info, request, d).ok);
    EXPECT_EQ(DiagramCaption(d).english(), "Moves 4-7 (1-4)");
    EXPECT_EQ(d.point[1][1].number, 1);
    EXPECT_EQ(DiagramNoteText(d, d.notes[0]).english(), "4 at C6");

    const std::string text = wiki(p, range(4, 7), true);
    EXPECT_NE(text.find("$$Wc7m4 Moves 4-7 (1-4)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$$ | X 1 X O . . . |\n"), std::string::npos) << text;
}

// A corner: moves outside it are listed together, the rows end where the board goes on,
// the edges show where it ends.
TEST(Diagram, CornerListsTheMovesOutsideIt) {
    const Played p = read(kKoGame);
    DiagramRegion corner;
    Text problem;
    ASSERT_TRUE(ParseRegion("A7:C5", 7, corner, problem)) << problem.english();
    EXPECT_EQ(corner, (DiagramRegion{0, 0, 2, 2}));
    DiagramRequest request = range(1, 8);
    request.region = corner;
    Diagram d;
    ASSERT_TRUE(MakeDiagram(p.record, &p.game, p.info, request, d).ok);
    ASSERT_EQ(d.notes.size(), 7u);
    EXPECT_EQ(d.notes[0].kind, DiagramNote::Kind::Elsewhere);
    EXPECT_EQ(DiagramNoteText(d, d.notes[0]).english(), "2 elsewhere, at F2");
    EXPECT_EQ(wiki(p, request),
              "Black: Kuwahara 6d, White: Shusaku\n"
              "\n"
              "$$B Moves 1-8\n"
              "$$ +------\n"
              "$$ | . X O\n"
              "$$ | X O 1\n"
              "$$ | . X O\n"
              "4 at B6, 7 at 1, 8: pass, elsewhere: 2-3, 5-6\n");
}

// Moves played again and again on one place (a ko fought out) are listed together, in
// the order of the first of them; passes and the moves elsewhere stay apart.
TEST(Diagram, NotesOfOnePlaceGoTogether) {
    Diagram d;
    d.size = 19;
    using K = DiagramNote::Kind;
    d.notes = {{K::OnStone, 4, 4, White, 0, 15, 3},  {K::OnNumber, 7, 7, Black, 1, 2, 1},
               {K::Pass, 8, 8, White, 0, -1, -1},    {K::OnStone, 10, 10, White, 0, 15, 3},
               {K::Elsewhere, 11, 11, Black, 0, 0, 0}, {K::OnNumber, 13, 13, Black, 1, 2, 1},
               {K::OnStone, 16, 16, White, 0, 15, 4}};
    std::string text;
    for (const Text& t : DiagramNotesText(d)) text += t.english() + "; ";
    EXPECT_EQ(text, "4, 10 at Q16; 7, 13 at 1; 8: pass; 16 at Q15; elsewhere: 11; ");
}

// More than ten moves come out as several wiki diagrams, each numbered from 1 and
// starting from the position the one before left.
TEST(Diagram, WikiTextSplitsIntoTenMoveDiagrams) {
    std::string moves;
    const char* points[] = {"aa", "ii", "ab", "ih", "ac", "ig", "ad", "if", "ae",
                            "ie", "af", "id", "ag", "ic"};
    for (int i = 0; i < 14; ++i) moves += std::string(i % 2 ? ";W[" : ";B[") + points[i] + "]";
    const Played p = read("(;GM[1]SZ[9]" + moves + ")");
    const std::string text = wiki(p, range(1, 14));
    EXPECT_NE(text.find("$$B Moves 1-10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$$ | 1 . . . . . . . . |\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$$ | 9 . . . , . . . 0 |\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n$$Bm11 Moves 11-14 (1-4)\n"), std::string::npos) << text;
    // The second diagram starts from the first one's stones, plain.
    EXPECT_NE(text.find("$$ | X . , . . . , . 4 |\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$$ | 1 . . . . . . . O |\n"), std::string::npos) << text;
}

// A bad request is refused with its reason and leaves the diagram as it was.
TEST(Diagram, BadRequestsAreRefused) {
    const Played p = read(kKoGame);
    struct Case {
        DiagramRequest request;
        const char* message;
    };
    const Case cases[] = {
        {range(5, 4), "moves 5 to 4: there are no moves in that range"},
        {range(0, 4), "moves 0 to 4: the game has moves 1 to 8"},
        {range(3, 9), "moves 3 to 9: the game has moves 1 to 8"},
        {range(1, 8, Numbering::FromOne, DiagramRegion{0, 0, 1, 6}),
         "the region is 2 by 7 lines: a diagram shows at least 3 either way"},
        {range(1, 8, Numbering::FromOne, DiagramRegion{0, 0, 7, 6}),
         "the region lies off the board of 7 lines"},
    };
    for (const Case& c : cases) {
        Diagram d;
        d.from = 42;
        const FileResult r = MakeDiagram(p.record, &p.game, p.info, c.request, d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(d.from, 42);
        std::string text = "kept";
        EXPECT_FALSE(WikiDiagrams(p.record, &p.game, p.info, c.request, false, english, text).ok);
        EXPECT_EQ(text, "kept");
    }
}

// Regions by name and by corners, and the texts that name none.
TEST(Diagram, RegionsAsWritten) {
    struct Case {
        const char* text;
        int size;
        bool ok;
        DiagramRegion region;
        const char* problem;
    };
    const Case cases[] = {
        {"whole", 19, true, {0, 0, 18, 18}, ""},
        {"top-left", 19, true, {0, 0, 10, 10}, ""},
        {"Bottom-Right", 19, true, {8, 8, 18, 18}, ""},
        {"top", 9, true, {0, 0, 8, 5}, ""},
        {"right", 13, true, {5, 0, 12, 12}, ""},
        {"Q16:T19", 19, true, {15, 0, 18, 3}, ""},
        {"t19:q16", 19, true, {15, 0, 18, 3}, ""},
        {"J1:K3", 19, true, {8, 16, 9, 18},
         "the region is 2 by 3 lines: a diagram shows at least 3 either way"},
        {"A1:K20", 19, false, {}, ""},
        {"I3:K5", 19, false, {}, ""},
        {"middle", 19, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DiagramRegion r;
        Text problem;
        const bool ok = ParseRegion(c.text, c.size, r, problem);
        if (*c.problem) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(problem.english(), c.problem);
            continue;
        }
        EXPECT_EQ(ok, c.ok) << problem.english();
        if (ok) {
            EXPECT_EQ(r, c.region);
        } else {
            EXPECT_NE(problem.english().find("is no region"), std::string::npos);
        }
    }
    EXPECT_EQ(DiagramPointName(15, 3, 19), "Q16");
    EXPECT_EQ(DiagramPointName(8, 18, 19), "J1");
}

}  // namespace
