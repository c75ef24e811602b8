#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/GameDocument.h"
#include "model/GameEdit.h"
#include "model/GameModel.h"
#include "model/SessionSgf.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

// A finished professional-like record: four moves, White won by resignation.
constexpr const char* kFinished = "(;GM[1]FF[4]SZ[9]PB[Go Seigen]PW[Honinbo Shusai]RE[W+R]"
                                  ";B[cc];W[gg];B[cg];W[gc])";

// A model, the document that follows it and the edits it hands on.
struct Document : ::testing::Test {
    GameModel game;
    GameDocument document{game};
    GameEditor editor{game};
    std::vector<Edit> edits;

    void SetUp() override {
        game.setTimeSource([] { return 0; });
        game.subscribeEdits([this](const Edit& e) { edits.push_back(e); });
        game.newGame(9, 0, Komi{}, "2027-01-03");
    }
    // Opens `sgf` as the file's game; the file named.
    void open(const std::string& sgf) {
        show(sgf);
        document.opened("/nowhere/game.sgf", DocumentFormat::Sgf);
    }
    // Shows `sgf` as Games in This File shows another game of the file.
    void show(const std::string& sgf) {
        GO record(9, 0);
        SgfReadInfo info;
        SgfGame tree;
        ASSERT_TRUE(ParseSgf(sgf, record, info, tree).ok) << sgf;
        OpenedGame opened{record, info, true, true, {}, tree, {}};
        game.openGame(std::move(opened));
    }
    bool play(const std::string& point) {
        const Point p = pointAt(point);
        return game.clickPoint(p.x, p.y);
    }
    // What a save writes.
    std::string saved() const {
        SgfWriteInfo info;
        static_cast<GameInfo&>(info) = game.info();
        info.setup = game.startStones();
        return SessionSgfText(game, info);
    }
};

std::string label(const GameTree& t, GameTree::Node n) {
    for (const char* colour : {"B", "W"})
        if (t.has(n, colour)) {
            const std::string v = t.value(n, colour);
            return std::string(colour) + " " + (v.empty() || v == "tt" ? "pass" : v);
        }
    return "setup";
}

// The tree's moves from `n` on, a variation in brackets, the main line first:
// " B cc W gg (B cg W gc) (B ce)".
std::string shape(const GameTree& t, GameTree::Node n = GameTree::root()) {
    std::string out;
    for (;;) {
        std::vector<GameTree::Node> kids;
        for (GameTree::Node c = t.firstChild(n); c != GameTree::kNoNode; c = t.nextSibling(c))
            kids.push_back(c);
        if (kids.empty()) return out;
        if (kids.size() == 1) {
            out += " " + label(t, kids[0]);
            n = kids[0];
            continue;
        }
        for (GameTree::Node k : kids) out += " (" + label(t, k) + shape(t, k) + ")";
        return out;
    }
}

}  // namespace

// Exploring a record adds to it and rewrites nothing: the main line stays first with the
// root's result, a try goes after the existing moves. The game at the board in play is the
// exception: a move after stepping back is its new main line, the old one kept.
TEST_F(Document, ExploringAddsVariationsAndKeepsTheMainLine) {
    struct Case {
        const char* what;
        const char* opened;  // nullptr: a new game
        std::function<void(Document&)> commands;
        const char* tree;
        const char* rootResult;  // in the saved text, or "" for none
        bool changed;
    };
    const auto play = [](std::vector<const char*> points) {
        return [points](Document& d) {
            for (const char* p : points) ASSERT_TRUE(d.play(p)) << p;
        };
    };
    const Case cases[] = {
        {"a move at step 2 of a finished record: a variation after the game", kFinished,
         [&](Document& d) {
             d.game.stepTo(2);
             ASSERT_TRUE(d.game.continueFromHere());
             play({"C5"})(d);
         },
         " B cc W gg (B cg W gc) (B ce)", "RE[W+R]", true},
        {"three moves there: one variation", kFinished,
         [&](Document& d) {
             d.game.stepTo(2);
             ASSERT_TRUE(d.game.continueFromHere());
             play({"C5", "E5", "E3"})(d);
         },
         " B cc W gg (B cg W gc) (B ce W ee B ec)", "RE[W+R]", true},
        {"the record's own next move follows it and changes nothing", kFinished,
         [&](Document& d) {
             d.game.stepTo(2);
             ASSERT_TRUE(d.game.continueFromHere());
             play({"C7"})(d);
         },
         " B cc W gg B cg W gc", "RE[W+R]", false},
        {"a second try goes after the first", kFinished,
         [&](Document& d) {
             d.game.stepTo(2);
             ASSERT_TRUE(d.game.continueFromHere());
             play({"C5"})(d);
             d.game.stepTo(2);
             play({"E5"})(d);
         },
         " B cc W gg (B cg W gc) (B ce) (B ee)", "RE[W+R]", true},
        {"a set-up stone on a move with a continuation: a variation after it", kFinished,
         [&](Document& d) {
             d.game.stepTo(2);
             ASSERT_TRUE(d.game.continueFromHere());
             const Point p = pointAt("E5");
             ASSERT_TRUE(d.editor.click(EditTool::Black, p.x, p.y));
         },
         " B cc W gg (B cg W gc) (setup)", "RE[W+R]", true},
        {"the game in play: a move after stepping back is the new main line", nullptr,
         [&](Document& d) {
             play({"C3", "G7", "C7"})(d);
             d.game.stepTo(1);
             play({"E5"})(d);
         },
         " B cc (W ee) (W gg B cg)", "", true},
        {"two passes, Continue from Here at the last step: the main line goes on", nullptr,
         [&](Document& d) {
             play({"C3", "G7"})(d);
             ASSERT_TRUE(d.game.pass());
             ASSERT_TRUE(d.game.pass());
             ASSERT_TRUE(d.game.continueFromHere());
             play({"C7"})(d);
         },
         " B cc W gg B pass W pass B cg", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.opened)
            open(c.opened);
        else {
            game.newGame(9, 0, Komi{}, "2027-01-03");
            document.saved("/nowhere/new.sgf", DocumentFormat::Sgf);  // clean from here
        }
        c.commands(*this);
        EXPECT_EQ(shape(game.tree()->tree), c.tree);
        const std::string text = saved();
        if (*c.rootResult)
            EXPECT_NE(text.find(c.rootResult), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("RE["), std::string::npos) << text;
        EXPECT_EQ(document.changed(), c.changed);
    }
}

// A count or resignation on a line that is not the main line is that line's: it is logged
// and shown, and the root's result stays the game's.
TEST_F(Document, ResultOnAVariationIsTheLines) {
    open(kFinished);
    EXPECT_EQ(game.result().text, "W+R");
    game.stepTo(2);
    ASSERT_TRUE(game.continueFromHere());
    EXPECT_FALSE(game.result().decided()) << "a line in play has no result yet";
    ASSERT_TRUE(play("C5"));
    ASSERT_TRUE(game.resign());  // White, to move, resigns
    EXPECT_EQ(game.result().text, "B+R");
    EXPECT_EQ(game.info().result.text, "W+R");
    EXPECT_EQ(game.log()[game.log().size() - 1].kind, LogEntry::Kind::Winner);
    EXPECT_NE(saved().find("RE[W+R]"), std::string::npos);
    game.stepTo(1);
    EXPECT_EQ(game.result().text, "B+R") << "stepping keeps the line shown";
}

// The changed mark comes from one clean state: what a save writes. Walking, choosing a
// line, edit mode and the window's choices change nothing; an edit undone is clean again.
TEST_F(Document, ChangedExactlyWhenWhatASaveWritesDiffers) {
    open("(;GM[1]FF[4]SZ[9];B[cc];W[gg](;B[cg];W[gc])(;B[ee]))");
    struct Step {
        const char* what;
        std::function<void(Document&)> command;
        bool changed;
    };
    const Step steps[] = {
        {"stepping", [](Document& d) { d.game.stepTo(1); }, false},
        {"stepping to the end", [](Document& d) { d.game.stepTo(4); }, false},
        {"choosing the other variation",
         [](Document& d) {
             d.game.stepTo(2);
             const GameTree& t = d.game.tree()->tree;
             ASSERT_TRUE(d.game.chooseVariation(t.nextSibling(t.firstChild(d.game.shownNode()))));
         },
         false},
        {"edit mode on and off",
         [](Document& d) {
             d.game.setEditing(true);
             d.game.setEditing(false);
         },
         false},
        {"a comment", [](Document& d) { d.game.editShownProperty("C", "a try"); }, true},
        {"the comment undone", [](Document& d) { ASSERT_TRUE(d.editor.undo(d.edits.back())); }, false},
        {"done again", [](Document& d) { ASSERT_TRUE(d.editor.redo(d.edits.back())); }, true},
        {"undone again", [](Document& d) { ASSERT_TRUE(d.editor.undo(d.edits.back())); }, false},
        {"a mark", [](Document& d) {
             const Point p = pointAt("A1");
             ASSERT_TRUE(d.editor.click(EditTool::Triangle, p.x, p.y));
         },
         true},
        {"saved", [](Document& d) { d.document.saved("/nowhere/game.sgf", DocumentFormat::Sgf); }, false},
        {"the mark undone after the save: a state the file lacks",
         [](Document& d) { ASSERT_TRUE(d.editor.undo(d.edits.back())); }, true},
        {"and done again: the saved state", [](Document& d) { ASSERT_TRUE(d.editor.redo(d.edits.back())); }, false},
        {"a name typed", [](Document& d) { d.game.setName(White, "Kitani"); }, true},
    };
    for (const Step& s : steps) {
        s.command(*this);
        EXPECT_EQ(document.changed(), s.changed) << s.what;
    }
    EXPECT_EQ(document.title(), "game.sgf[*] - Pebbler");
    game.newGame(9, 0, Komi{}, "2027-01-03");
    EXPECT_EQ(document.title(), "Pebbler");
    EXPECT_EQ(document.format(), DocumentFormat::None);
    EXPECT_FALSE(document.changed());
}

// Each game of a file keeps its changes while another is shown, and the mark covers them all.
TEST_F(Document, EachGameOfAFileKeepsItsChanges) {
    open(kFinished);
    document.opened("/nowhere/three.sgf", DocumentFormat::Sgf, 0, 3);
    game.editShownProperty("C", "a comment in game 1");
    ASSERT_TRUE(document.changed());
    document.leaveGame();
    show("(;GM[1]FF[4]SZ[9];B[ee])");  // game 2
    document.showGame(1);
    EXPECT_FALSE(document.shownChanged());
    EXPECT_TRUE(document.gameChanged(0));
    EXPECT_TRUE(document.changed()) << "game 1's comment is in no file";
    document.leaveGame();
    show(kFinished);  // game 1 again, from the text kept with its comment
    document.showGame(0);
    EXPECT_TRUE(document.shownChanged());
    document.saved("/nowhere/three.sgf", DocumentFormat::Sgf);
    EXPECT_FALSE(document.changed());
    EXPECT_EQ(document.gameCount(), 3u);
}

// The document knows its file on disk: a file written elsewhere is noticed, one only
// touched or written with the same bytes is not; two documents on one file see each other.
TEST_F(Document, NoticesAFileChangedOnDisk) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pebbler-document-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "game.sgf").string();
    const auto write = [&](const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
    write(kFinished);
    open(kFinished);
    document.opened(path, DocumentFormat::Sgf);
    EXPECT_FALSE(document.changedOnDisk());
    write(kFinished);  // the same bytes again
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
    EXPECT_FALSE(document.changedOnDisk());

    GameModel other;
    GameDocument second(other);
    second.opened(path, DocumentFormat::Sgf);
    write(std::string(kFinished) + "\n(;GM[1]SZ[9];B[ee])");  // the other window saves a game more
    second.saved(path, DocumentFormat::Sgf);
    EXPECT_TRUE(document.changedOnDisk());
    EXPECT_FALSE(second.changedOnDisk());
    document.acceptDisk();
    EXPECT_FALSE(document.changedOnDisk());
    std::filesystem::remove(path);
    EXPECT_TRUE(document.changedOnDisk()) << "a file deleted is a change";

    // The stamp as the autosave keeps it.
    write("x");
    const DiskStamp stamp = DiskStamp::of(path);
    EXPECT_EQ(GameDocument::stampOfText(GameDocument::stampText(stamp)), stamp);
    EXPECT_FALSE(GameDocument::stampOfText("not a stamp").exists);
    std::filesystem::remove_all(folder);
}
