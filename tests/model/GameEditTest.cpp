/*
 * Drives edits on a small Go board and checks what they leave behind, from set-up stones, marks
 * and labels to comments, game info and variations. The editor acts on the model it was built
 * with, and the model reports each change to its subscribers and hands an Edit to a second set of
 * them. The fixture collects both streams, so a test can compare what was told with what changed
 * and pass a collected Edit back to undo or redo. Both lists only grow, so a test that counts per
 * action clears them first. Results are compared as text: the board, the shown node's properties,
 * or the whole game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/GameEdit.h"
#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"
#include "model/SessionSgf.h"
#include "tree/GameLine.h"

namespace {

// A session on a 5-line board, its edits and what it tells.
struct Editing : ::testing::Test {
    // Must stay above the editor: members are initialised in declaration order, and the editor is
    // built from this model.
    GameModel game;
    GameEditor editor{game};
    std::vector<GameChange> told;
    std::vector<Edit> edits;

    // The clock reads a constant 0, so no result depends on real time. Subscribing comes after
    // newGame, so nothing told while this first game starts reaches the lists.
    void SetUp() override {
        game.setTimeSource([] { return 0; });
        game.newGame(5, 0, Komi{}, "2026-12-24");
        game.subscribe([this](const ModelChange& change) {
            const GameChange what = change.what;
            // Clock charges are dropped because the tests compare this list exactly, and a charge
            // is no part of what an edit tells.
            if (what != GameChange::ClockCharged) told.push_back(what);
        });
        // Stores a copy, so an Edit can be undone long after the callback has returned.
        game.subscribeEdits([this](const Edit& e) { edits.push_back(e); });
    }
    // Colours alternate by the rules of play, so only the point is given. A failed ASSERT here
    // leaves this helper, not the calling test, which runs on with the failure recorded.
    void play(const std::string& point) {
        const Point p = pointAt(point);
        ASSERT_TRUE(game.clickPoint(p.x, p.y)) << point;
    }
    bool click(EditTool tool, const std::string& point) {
        const Point p = pointAt(point);
        return editor.click(tool, p.x, p.y);
    }
    // The order of the points matters: a drag from A1 to C3 is written aa:cc, the start first. An
    // arrow the other way is a different arrow.
    bool drag(EditTool tool, const std::string& from, const std::string& to) {
        const Point a = pointAt(from), b = pointAt(to);
        return editor.drag(tool, a.x, a.y, b.x, b.y);
    }
    const GameTree& tree() const { return game.tree()->tree; }
    // The shown node's properties as SGF, those of the game info left out.
    std::string shownNodeText() const {
        // A new game's root carries these, so without the filter an untouched root would not read
        // as the bare ";" the cases expect.
        static const std::vector<std::string> info = {"FF", "GM", "SZ", "CA", "AP", "KM",
                                                      "PB", "PW", "DT", "RU", "PL"};
        const GameTree::Node n = game.shownNode();
        std::string out = ";";
        // Properties and their values come out in the order the tree holds them, so the expected
        // strings fix that order too. Values are held unescaped, hence SgfEscaped on the way out.
        for (const auto& [id, values] : tree().properties(n)) {
            if (std::find(info.begin(), info.end(), id) != info.end()) continue;
            out += id;
            for (const std::string& v : values) out += "[" + SgfEscaped(v) + "]";
        }
        return out;
    }
    // Everything an edit may change, to compare the game before and after.
    std::string state() const {
        std::string out = tree().Format() + "\nstep " + std::to_string(game.record().step) +
                          " of " + std::to_string(game.record().lastStep) +
                          boardText(game.record()) + "\nblack " + game.info().blackName +
                          ", komi " + std::to_string(game.info().komi.halves) + "\nline";
        // Node numbers are compared as well as the tree's text, so an undo has to bring back the
        // same nodes on the line and not just ones that look alike. Later undos and redos can then
        // still find the nodes they refer to.
        for (GameTree::Node n : game.tree()->line) out += " " + std::to_string(n);
        return out;
    }
};

using T = EditTool;

}  // namespace

// Each tool click on the board drawn as text, and the node it leaves.
TEST_F(Editing, ToolClicksToggleWhatTheNodeHolds) {
    struct Click {
        T tool;
        const char* point;
        const char* to = nullptr;  // the end of an arrow or a line
    };
    // `node` is the text of the node shown after the last click and `step` the record's step
    // there. A set-up after a move goes into a new node, which is why the step can exceed the
    // number of moves.
    struct Case {
        const char* what;
        std::vector<const char*> moves;
        std::vector<Click> clicks;
        Rows board;
        const char* node;
        std::int32_t step;
    };
    const Case cases[] = {
        {"black stones at the start",
         {},
         {{T::Black, "A1"}, {T::Black, "C3"}},
         {"X . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";AB[aa][cc]",
         0},
        {"a second click takes it off",
         {},
         {{T::Black, "A1"}, {T::Black, "C3"}, {T::Black, "A1"}},
         {". . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";AB[cc]",
         0},
        {"white over black",
         {},
         {{T::Black, "B2"}, {T::White, "B2"}},
         {". . . . .", ". O . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";AW[bb]",
         0},
        {"empty on a set-up stone takes it off, on nothing does nothing",
         {},
         {{T::White, "B2"}, {T::Empty, "B2"}, {T::Empty, "B2"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";",
         0},
        {"after a move: a set-up node of its own",
         {"C3"},
         {{T::White, "D4"}, {T::Empty, "C3"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . O .", ". . . . ."},
         ";AW[dd]AE[cc]",
         2},
        {"emptying a played stone again puts it back",
         {"C3"},
         {{T::Empty, "C3"}, {T::Empty, "C3"}},
         {". . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";",
         1},
        {"white set up over a played black stone, then black again: the set-up goes",
         {"C3"},
         {{T::White, "C3"}, {T::Black, "C3"}},
         {". . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";",
         1},
        {"a black stone on a played black stone takes it off",
         {"C3"},
         {{T::Black, "C3"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";AE[cc]",
         2},
        {"a mark of another kind replaces the one there",
         {"C3"},
         {{T::Triangle, "C3"}, {T::Square, "C3"}, {T::Circle, "A1"}, {T::Cross, "E5"}},
         {". . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";B[cc]SQ[cc]CR[aa]MA[ee]",
         1},
        {"marks toggle",
         {},
         {{T::Triangle, "A1"}, {T::Triangle, "B1"}, {T::Triangle, "A1"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";TR[ba]",
         0},
        {"letters: the next free one",
         {},
         {{T::Letter, "A1"},
          {T::Letter, "B1"},
          {T::Letter, "C1"},
          {T::Letter, "B1"},
          {T::Letter, "D1"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";LB[aa:A][ca:C][da:B]",
         0},
        {"numbers, and a mark replacing a label",
         {},
         {{T::Number, "A1"}, {T::Number, "B1"}, {T::Triangle, "A1"}, {T::Number, "C1"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";LB[ba:2][ca:1]TR[aa]",
         0},
        {"dimmed points toggle",
         {"C3"},
         {{T::Dim, "A1"}, {T::Dim, "B1"}, {T::Dim, "A1"}},
         {". . . . .", ". . . . .", ". . X . .", ". . . . .", ". . . . ."},
         ";B[cc]DD[ba]",
         1},
        {"arrows have a direction, lines none",
         {},
         {{T::Arrow, "A1", "C3"},
          {T::Arrow, "C3", "A1"},
          {T::Arrow, "A1", "C3"},
          {T::Line, "A1", "E5"},
          {T::Line, "E5", "A1"},
          {T::Line, "B2", "B4"}},
         {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
         ";AR[cc:aa]LN[bb:bd]",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so each starts from a new game; otherwise stones and marks
        // of the last case would remain.
        game.newGame(5, 0, Komi{}, "2026-12-24");
        for (const char* m : c.moves) play(m);
        for (const Click& k : c.clicks) {
            // Cleared for each click, which also discards what newGame, the moves and earlier
            // clicks told.
            told.clear();
            edits.clear();
            // The returned flag decides what is expected below: a click that reports no change,
            // such as Empty on an empty point, must tell nothing and hand on no edit.
            const bool changed = k.to ? drag(k.tool, k.point, k.to) : click(k.tool, k.point);
            // Each change is told once and handed on to be undone; nothing else is.
            EXPECT_EQ(told, changed ? std::vector<GameChange>{GameChange::Marked}
                                    : std::vector<GameChange>{})
                << k.point;
            EXPECT_EQ(edits.size(), changed ? 1u : 0u) << k.point;
        }
        EXPECT_EQ(boardText(game.record()), rowsText(c.board));
        EXPECT_EQ(shownNodeText(), c.node);
        EXPECT_EQ(game.record().step, c.step);
        // The record is the tree's line, as it would be read from the file.
        EXPECT_TRUE(SgfLineHoldsRecord(*game.tree(), game.record(), game.startStones()));
    }
}

// A set-up stone changes the game after it: play goes on from the position set up, and a
// set-up node in the middle of the line is kept on the line.
TEST_F(Editing, SetUpInTheLineIsPlayedThrough) {
    // Black takes E5 and White A1, so after the set-up at the start it is again Black's turn at
    // step 2.
    play("E5");
    play("A1");
    // A black stone set up at B1 before the moves leaves White's A1 one liberty.
    game.stepTo(0);
    ASSERT_TRUE(click(T::Black, "B1"));
    // At the start the stone joins the root instead of a new node, so the shown step stays 0 and
    // the line keeps its two moves.
    EXPECT_EQ(game.record().step, 0);
    EXPECT_EQ(game.record().lastStep, 2);
    game.stepTo(2);
    EXPECT_EQ(boardText(game.record()),
              rowsText({"O X . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . X"}));
    // A1 touches only B1 and A2. With the set-up stone on B1, this move fills the last liberty,
    // which shows that play honours the set-up.
    play("A2");  // takes White's A1
    EXPECT_EQ(boardText(game.record()),
              rowsText({". X . . .", "X . . . .", ". . . . .", ". . . . .", ". . . . X"}));
    // The sum is used so that the check holds whichever colour's counter records the one stone
    // taken.
    EXPECT_EQ(game.record().blackCaptured + game.record().whiteCaptured, 1);
}

// Annotations of the shown node: a judgement of the move replaces another, needs a move,
// and toggles; those of the position and the hotspot likewise.
TEST_F(Editing, AnnotationsToggleAndReplaceTheirKind) {
    EXPECT_FALSE(editor.annotate("TE", "1"));  // the root holds no move
    // GB judges the position and not a move, so the root accepts it where TE was refused.
    EXPECT_TRUE(editor.annotate("GB", "2"));
    EXPECT_EQ(shownNodeText(), ";GB[2]");
    play("C3");
    // The steps build on each other, each starting from the node the last one left. TE, BM, IT and
    // DM then UC show replacement: BM drops TE, and UC drops DM. HO belongs to neither group, so
    // it stands beside UC and goes by itself on the second call. A value of 3 for TE and the
    // unknown XX are refused and leave the node as it was.
    const struct {
        const char* id;
        const char* value;
        bool changes;
        const char* node;
    } steps[] = {
        {"TE", "1", true, ";B[cc]TE[1]"},  {"TE", "2", true, ";B[cc]TE[2]"},
        {"BM", "1", true, ";B[cc]BM[1]"},  {"IT", "", true, ";B[cc]IT[]"},
        {"IT", "", true, ";B[cc]"},        {"DM", "1", true, ";B[cc]DM[1]"},
        {"UC", "2", true, ";B[cc]UC[2]"},  {"HO", "1", true, ";B[cc]UC[2]HO[1]"},
        {"HO", "1", true, ";B[cc]UC[2]"},  {"TE", "3", false, ";B[cc]UC[2]"},
        {"XX", "1", false, ";B[cc]UC[2]"},
    };
    for (const auto& s : steps) {
        told.clear();
        EXPECT_EQ(editor.annotate(s.id, s.value), s.changes) << s.id << s.value;
        EXPECT_EQ(shownNodeText(), s.node) << s.id << s.value;
        EXPECT_EQ(told.size(), s.changes ? 1u : 0u) << s.id;
    }
}

// Labels are one short line, and what the format escapes comes back whole.
TEST_F(Editing, LabelsAreShortLinesThatRoundTrip) {
    // The newline becomes a space, and the leading blanks go before the length is counted: "two
    // line" is exactly eight characters and stays whole.
    EXPECT_EQ(GameEditor::labelText("  two\nline  "), "two line");
    // The cut comes before the blanks at the end are dropped. The first eight characters are
    // "seven" and three spaces, which leaves "seven"; squeezing the spaces first would have given
    // "seven ei".
    EXPECT_EQ(GameEditor::labelText("seven   eight"), "seven");
    EXPECT_EQ(GameEditor::labelText("abcdefghijk"), "abcdefgh");
    // Eight characters, not eight bytes: "日本語" stays whole.
    EXPECT_EQ(GameEditor::labelText("日本語の碁盤と石です"), "日本語の碁盤と石");
    // Blank text comes out empty, which is what makes setLabel below remove the label.
    EXPECT_EQ(GameEditor::labelText(" \t\n"), "");
    // The lowest free label is taken, so a gap is filled before D is passed. With A to Z all used,
    // it goes on with two letters.
    EXPECT_EQ(GameEditor::nextLabel({"A", "B", "D"}, true), "C");
    std::vector<std::string> all;
    for (char c = 'A'; c <= 'Z'; ++c) all.push_back(std::string(1, c));
    EXPECT_EQ(GameEditor::nextLabel(all, true), "AA");
    // Labels of the other kind are ignored: "A" does not count when numbers are asked for.
    EXPECT_EQ(GameEditor::nextLabel({"1", "2", "A"}, false), "3");

    const Point p = pointAt("C3");
    // Eight characters counting the newline, so nothing is cut. It holds the two characters SGF
    // escapes, ] and \, and a colon, which also separates the point from the label and is written
    // as it is.
    ASSERT_TRUE(editor.setLabel(p.x, p.y, "a]b\\c:\ne"));
    EXPECT_EQ(shownNodeText(), ";LB[cc:a\\]b\\\\c: e]");
    const std::string sgf = SessionSgfText(game, SgfWriteInfo{});
    EXPECT_NE(sgf.find("LB[cc:a\\]b\\\\c: e]"), std::string::npos) << sgf;
    // Made with 19 lines though the text describes a 5-line game; the parser is given this record
    // to fill.
    GO record(19, 0);
    SgfReadInfo info;
    SgfGame read;
    ASSERT_TRUE(ParseSgf(sgf, record, info, read).ok);
    EXPECT_EQ(read.tree.value(GameTree::root(), "LB"), "cc:a]b\\c: e");
    // An empty label takes it off.
    ASSERT_TRUE(editor.setLabel(p.x, p.y, " "));
    EXPECT_EQ(shownNodeText(), ";");
}

// Every kind of edit saved as SGF and read back gives the same tree, line and board.
TEST_F(Editing, EditsRoundTripThroughSgf) {
    // Both stones are set up at the root, before any move, so they share one node and Black still
    // moves first at C3.
    ASSERT_TRUE(click(T::Black, "B2"));
    ASSERT_TRUE(click(T::White, "D4"));
    play("C3");
    ASSERT_TRUE(click(T::Triangle, "B2"));
    ASSERT_TRUE(click(T::Letter, "A5"));
    ASSERT_TRUE(drag(T::Arrow, "A1", "E5"));
    ASSERT_TRUE(drag(T::Line, "A2", "E2"));
    ASSERT_TRUE(click(T::Dim, "E1"));
    ASSERT_TRUE(editor.annotate("TE", "2"));
    ASSERT_TRUE(editor.annotate("HO", "1"));
    game.editShownProperty("C", "B is better");
    ASSERT_TRUE(click(T::White, "E5"));  // a set-up node after the move
    const std::string sgf = SessionSgfText(game, SgfWriteInfo{});
    GO record(19, 0);
    SgfReadInfo info;
    SgfGame read;
    ASSERT_TRUE(ParseSgf(sgf, record, info, read).ok) << sgf;
    // Comparing the trees' text covers properties and variations. The line is compared by length
    // only, the board by its final position.
    EXPECT_EQ(read.tree.Format(), tree().Format());
    EXPECT_EQ(read.line.size(), game.tree()->line.size());
    EXPECT_EQ(boardText(record), boardText(game.record()));
    EXPECT_NE(sgf.find("AB[bb]AW[dd]"), std::string::npos) << sgf;
    // The properties stand in the order of the edits above, so moving one of those calls changes
    // this string.
    EXPECT_NE(sgf.find(";B[cc]TR[bb]LB[ae:A]AR[aa:ee]LN[ab:eb]DD[ea]TE[2]HO[1]C[B is better]"),
              std::string::npos)
        << sgf;
    EXPECT_NE(sgf.find(";AW[ee]"), std::string::npos) << sgf;
}

// Every kind of edit is undone to the game it found and done again to the game it made,
// each telling once what it told.
TEST_F(Editing, EachKindOfEditIsUndoneAndRedone) {
    // `prepare` brings the game to the state the edit needs and is not measured; `edit` makes the
    // one change under test, and `change` is what it must tell, on undo and redo as well.
    struct Case {
        const char* what;
        std::function<void(Editing&)> prepare;
        std::function<bool(Editing&)> edit;
        GameChange change;
    };
    // A move after stepping back becomes the first variation, so C3's children end as E5, B2, D4,
    // with E5 shown.
    const auto variations = [](Editing& e) {
        e.play("C3");
        e.play("D4");
        e.game.stepTo(1);
        e.play("B2");
        e.game.stepTo(1);
        e.play("E5");  // three variations after C3, the last played first
    };
    // The root's first child is C3, and index 1 below it is B2, which is not on the shown line. It
    // needs `variations` to have run, or there is no such child.
    const auto secondChild = [](Editing& e) {
        return e.tree().children(e.tree().firstChild(GameTree::root()))[1];
    };
    const Case cases[] = {
        {"set-up at the start", [](Editing&) {}, [](Editing& e) { return e.click(T::Black, "C3"); },
         GameChange::Marked},
        {"set-up after a move", [](Editing& e) { e.play("C3"); },
         [](Editing& e) { return e.click(T::White, "B2"); }, GameChange::Marked},
        {"set-up inside the line",
         [](Editing& e) {
             // The stone is placed here so that the edit under test, the same click again, takes
             // it off with two moves following.
             e.click(T::Black, "A1");
             e.play("C3");
             e.play("D4");
             e.game.stepTo(0);
         },
         [](Editing& e) { return e.click(T::Black, "A1"); }, GameChange::Marked},
        {"a set-up node after a move inside the line",
         [](Editing& e) {
             e.play("C3");
             e.play("D4");
             // Showing C3 with D4 still after it makes the edit insert its node between two moves
             // instead of at the end.
             e.game.stepTo(1);
         },
         [](Editing& e) { return e.click(T::White, "A1"); }, GameChange::Marked},
        {"a mark", [](Editing& e) { e.play("C3"); },
         [](Editing& e) { return e.click(T::Circle, "C3"); }, GameChange::Marked},
        {"a mark replacing a label", [](Editing& e) { e.click(T::Letter, "C3"); },
         [](Editing& e) { return e.click(T::Square, "C3"); }, GameChange::Marked},
        {"a line", [](Editing&) {}, [](Editing& e) { return e.drag(T::Line, "A1", "C3"); },
         GameChange::Marked},
        {"an annotation", [](Editing& e) { e.play("C3"); },
         [](Editing& e) { return e.editor.annotate("BM", "2"); }, GameChange::Marked},
        {"a comment", [](Editing& e) { e.play("C3"); },
         [](Editing& e) {
             // The lambda answers true by itself, so it is the count of edits below that proves a
             // change was made.
             e.game.editShownProperty("C", "sente");
             return true;
         },
         GameChange::Annotated},
        {"a step's name", [](Editing& e) { e.play("C3"); },
         [](Editing& e) {
             e.game.editShownProperty("N", "joseki");
             return true;
         },
         GameChange::Annotated},
        {"the game info", [](Editing&) {},
         [](Editing& e) {
             // The info is copied, changed in two fields and handed back whole, so one edit has to
             // restore both the name and the komi.
             GameInfo info = e.game.info();
             info.blackName = "Honinbo";
             info.komi = Komi{13};
             e.game.editInfo(info);
             return true;
         },
         GameChange::InfoEdited},
        {"deleting a variation off the line", variations,
         [=](Editing& e) { return e.game.deleteVariation(secondChild(e)); },
         GameChange::TreeShaped},
        {"deleting the shown variation", variations,
         [](Editing& e) { return e.game.deleteVariation(e.game.shownNode()); },
         GameChange::TreeShaped},
        {"making the main line", variations,
         [](Editing& e) {
             // The children are copied before the tree changes. Index 2 is D4, the last variation,
             // so making it the main line changes both the order and the line.
             const auto c = e.tree().children(e.tree().firstChild(GameTree::root()));
             return e.game.makeMainLine(c[2]);
         },
         GameChange::TreeShaped},
        {"moving a variation down", variations,
         [=](Editing& e) { return e.game.moveVariation(secondChild(e), false); },
         GameChange::TreeShaped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.newGame(5, 0, Komi{}, "2026-12-24");
        c.prepare(*this);
        const std::string before = state();
        // Drops what `prepare` produced, so that exactly one edit and one notice are left to
        // check.
        edits.clear();
        told.clear();
        ASSERT_TRUE(c.edit(*this));
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(told, std::vector<GameChange>{c.change});
        const std::string after = state();
        // Without a visible difference the undo checks below would pass even if undo did nothing.
        ASSERT_NE(after, before);
        // A copy, because a reference into the list would dangle if undo or redo wrongly added an
        // edit and the vector grew.
        const Edit edit = edits.front();
        // Two rounds with the same Edit show that undoing and redoing do not use it up.
        for (int round = 0; round < 2; ++round) {
            told.clear();
            ASSERT_TRUE(editor.undo(edit));
            EXPECT_EQ(state(), before) << "undone, round " << round;
            EXPECT_EQ(told, std::vector<GameChange>{c.change});
            // Equal text alone would not show that the record still follows from the tree's line,
            // so that is checked after each direction.
            EXPECT_TRUE(SgfLineHoldsRecord(*game.tree(), game.record(), game.startStones()));
            told.clear();
            ASSERT_TRUE(editor.redo(edit));
            EXPECT_EQ(state(), after) << "redone, round " << round;
            EXPECT_EQ(told, std::vector<GameChange>{c.change});
            EXPECT_TRUE(SgfLineHoldsRecord(*game.tree(), game.record(), game.startStones()));
        }
        // Undoing and redoing are no edits of their own.
        EXPECT_EQ(edits.size(), 1u);
    }
}

// Several edits undone in turn give back each game between them, down to the first.
TEST_F(Editing, EditsUndoneInTurn) {
    // A move is left after the start, so the set-up stones below are edited with play following
    // them.
    play("D4");
    game.stepTo(0);
    // Seeded with the untouched game, so states[i] is the game before edit i and four edits give
    // five states.
    std::vector<std::string> states{state()};
    const std::function<bool()> steps[] = {
        [&] { return click(T::Black, "C3"); },
        [&] { return click(T::Triangle, "C3"); },
        [&] { return click(T::White, "B2"); },
        [&] { return click(T::Letter, "B2"); },
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(step());
        states.push_back(state());
    }
    ASSERT_EQ(edits.size(), 4u);
    // Runs from the last edit to the first, since each undo expects the game its edit made. The
    // test comes before the decrement, so the unsigned index takes 3, 2, 1, 0 and stops without
    // wrapping.
    for (std::size_t i = edits.size(); i-- > 0;) {
        ASSERT_TRUE(editor.undo(edits[i]));
        EXPECT_EQ(state(), states[i]) << i;
    }
}

// Edit mode holds play: the board's clicks, a pass, End and a resignation change nothing,
// and the edits still land; play goes on where it was once it is left.
TEST_F(Editing, EditModeHoldsPlay) {
    play("C3");
    game.setEditing(true);
    // Setting the mode it already has must tell nothing, so the count below stays at one.
    game.setEditing(true);
    // Counted instead of compared whole, because the list also holds what the move before told.
    EXPECT_EQ(std::count(told.begin(), told.end(), GameChange::EditingChanged), 1);
    // The point is A1, empty and legal for White, so only edit mode can refuse it; the same click
    // succeeds once the mode is off.
    EXPECT_FALSE(game.clickPoint(0, 0));
    EXPECT_FALSE(game.pass());
    EXPECT_FALSE(game.end());
    EXPECT_FALSE(game.resign());
    // Neither End nor the resignation may have finished the game, and the refused click and pass
    // added no step.
    EXPECT_EQ(game.status(), Play);
    EXPECT_EQ(game.record().step, 1);
    EXPECT_TRUE(click(T::Triangle, "D4"));
    game.setEditing(false);
    EXPECT_TRUE(game.clickPoint(0, 0));
    // White's held move lands as step 2 and the turn passes to Black, so the mark made in edit
    // mode cost no turn.
    EXPECT_EQ(game.record().step, 2);
    EXPECT_EQ(game.record().toMove, Black);
}
