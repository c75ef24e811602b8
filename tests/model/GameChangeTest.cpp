#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

using P = GamePart;

// A model on a small board, its time standing still, with C3 G7 C7 G3 played, stepped
// back to step 2 and E5 played: a variation beside the first line. Every change is kept.
struct Changes : ::testing::Test {
    GameModel game;
    std::vector<ModelChange> told;

    void SetUp() override {
        game.setTimeSource([] { return 0; });
        game.newGame(9, 0, Komi{}, "2026-12-24");
        for (const char* p : {"C3", "G7", "C7", "G3"}) ASSERT_TRUE(play(p));
        ASSERT_TRUE(game.stepTo(2));
        ASSERT_TRUE(play("E5"));
        game.subscribe([this](const ModelChange& change) { told.push_back(change); });
    }
    bool play(const std::string& point) {
        const Point p = pointAt(point);
        return game.clickPoint(p.x, p.y);
    }
    // Step 2 shown, where the lines part, and what that told forgotten.
    bool atStepTwo() {
        const bool ok = game.record().step == 2 || game.stepTo(2);
        told.clear();
        return ok;
    }
    // The child of the shown node that is not on the line shown.
    GameTree::Node otherChild() const {
        const GameTree& tree = game.tree()->tree;
        const auto step = static_cast<std::size_t>(game.record().step);
        for (GameTree::Node c : tree.children(game.shownNode()))
            if (step + 1 >= game.tree()->line.size() || c != game.tree()->line[step + 1]) return c;
        return GameTree::kNoNode;
    }
};

}  // namespace

// What each command tells is what the followers act on: the window redraws on Board, the
// sound plays on Played with Board, the autosave keeps a walk (walked, lineChosen) as no
// change of the file, the tree's panes look at Properties alone as typed text. A wrong
// part here is a follower doing the wrong thing.
TEST_F(Changes, EachCommandTellsThePartsItChanged) {
    struct Case {
        const char* what;
        std::function<bool(Changes&)> command;
        GameChange kind;
        GameParts has;      // all of these
        GameParts hasNot;   // none of these
        bool walked, lineChosen, replaced;
    };
    const Case cases[] = {
        {"a move", [](Changes& c) { return c.play("D4"); }, GameChange::Moved,
         P::Board | P::Step | P::Played | P::TreeShape | P::Log, P::Line | P::Names, false, false,
         false},
        // A pass leaves the board as drawn: no Board, so no redraw and no stone's sound.
        {"a pass", [](Changes& c) { return c.game.pass(); }, GameChange::Passed,
         P::Step | P::Played | P::TreeShape | P::Log, P::Board | P::Line, false, false, false},
        {"a step back", [](Changes& c) { return c.game.stepBy(-1); }, GameChange::Stepped,
         P::Board | P::Step, P::Played | P::Log | P::TreeShape, true, false, false},
        {"the other line", [](Changes& c) { return c.atStepTwo() && c.game.chooseVariation(c.otherChild()); },
         GameChange::LineChosen, P::Line | P::Board | P::Step | P::Log, P::Played | P::TreeShape,
         false, true, false},
        {"a comment", [](Changes& c) { c.game.editShownProperty("C", "good"); return true; },
         GameChange::Annotated, P::Properties, P::Board | P::Step | P::Markup, false, false, false},
        {"a name", [](Changes& c) { c.game.setName(Black, "Ann"); return true; },
         GameChange::NamesEdited, P::Names, P::Info | P::Board | P::Log, false, false, false},
        {"a note", [](Changes& c) { c.game.addNote("engine said so"); return true; },
         GameChange::Noted, P::Log, P::Board | P::Step | P::Names, false, false, false},
        {"edit mode", [](Changes& c) { c.game.setEditing(true); return true; },
         GameChange::EditingChanged, P::Editing, P::Board | P::Step, false, false, false},
        {"edit mode left", [](Changes& c) { c.game.setEditing(false); return true; },
         GameChange::EditingChanged, P::Editing, P::Board | P::Step, false, false, false},
        {"a variation off the line deleted",
         [](Changes& c) { return c.atStepTwo() && c.game.deleteVariation(c.otherChild()); },
         GameChange::TreeShaped,
         P::TreeShape, P::Line | P::Board | P::Step, false, false, false},
        {"End", [](Changes& c) { return c.game.end(); }, GameChange::StatusChanged, P::Status,
         P::Board | P::Step | P::Played, false, false, false},
        {"a new game", [](Changes& c) { c.game.newGame(9, 0, Komi{}, "2026-12-25"); return true; },
         GameChange::Started, P::Begun | P::Board | P::Names | P::TreeShape | P::Log,
         P::Opened | P::Restored | P::Played, false, false, true},
    };
    for (const Case& c : cases) {
        told.clear();
        ASSERT_TRUE(c.command(*this)) << c.what;
        ASSERT_EQ(told.size(), 1u) << c.what;
        const ModelChange& change = told[0];
        EXPECT_EQ(change.what, c.kind) << c.what;
        EXPECT_EQ(change.parts, change.parts | c.has) << c.what;
        EXPECT_FALSE(change.any(c.hasNot)) << c.what;
        EXPECT_EQ(change.walked(), c.walked) << c.what;
        EXPECT_EQ(change.lineChosen(), c.lineChosen) << c.what;
        EXPECT_EQ(change.replaced(), c.replaced) << c.what;
    }
}

// A variation the shown line went through, deleted: the tree is shaped and another line
// shown, which is no walk and no variation chosen (a file saved before lacks it).
TEST_F(Changes, DeletingTheShownLineShapesTheTreeAndShowsAnother) {
    ASSERT_TRUE(game.stepTo(2));
    const GameTree::Node shownChild = game.tree()->line[3];
    told.clear();
    ASSERT_TRUE(game.deleteVariation(shownChild));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].what, GameChange::TreeShaped);
    EXPECT_TRUE(told[0].has(P::TreeShape) && told[0].has(P::Line) && told[0].has(P::Board));
    EXPECT_FALSE(told[0].walked());
    EXPECT_FALSE(told[0].lineChosen());
}

// The tree's revisions move with the parts told, once per command: the tree picture
// extends itself when a move raises the shape's revision by exactly one, and the
// autosave writes the tree's text again only when its revision moved.
TEST_F(Changes, RevisionsMoveOncePerCommandThatChangesTheTree) {
    struct Case {
        const char* what;
        std::function<void(Changes&)> command;
        std::uint64_t shape, tree;  // how far each revision moves
    };
    const Case cases[] = {
        {"a move", [](Changes& c) { c.play("D4"); }, 1, 1},
        {"a pass", [](Changes& c) { c.game.pass(); }, 1, 1},
        {"a step", [](Changes& c) { c.game.stepBy(-1); }, 0, 0},
        {"a comment", [](Changes& c) { c.game.editShownProperty("C", "x"); }, 0, 1},
        {"the line's estimates", [](Changes& c) { c.game.setLineProperty("V", {"1", "2"}); }, 0, 1},
        {"the other line", [](Changes& c) { c.game.chooseVariation(c.otherChild()); }, 0, 1},
        {"a name", [](Changes& c) { c.game.setName(White, "Bo"); }, 0, 0},
        {"a new game", [](Changes& c) { c.game.newGame(9, 0, Komi{}, "2026-12-25"); }, 1, 1},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "the other line") {
            ASSERT_TRUE(atStepTwo()) << c.what;
        }
        const std::uint64_t shape = game.treeShapeRevision(), tree = game.treeRevision();
        c.command(*this);
        EXPECT_EQ(game.treeShapeRevision() - shape, c.shape) << c.what;
        EXPECT_EQ(game.treeRevision() - tree, c.tree) << c.what;
    }
}

// A follower that goes hears nothing more, also when it goes while a change is being
// told (the ones after it still hear it, in order); a model that goes first leaves its
// subscriptions harmless.
TEST(ChangeSubscription, EndsWithItsHolderWhicheverGoesFirst) {
    GameModel game;
    std::vector<std::string> heard;
    std::optional<GameModel::Subscription> second;
    GameModel::Subscription first = game.subscribeWhile([&](const ModelChange&) {
        heard.push_back("first");
        second.reset();  // the second goes while the change is told
    });
    second = game.subscribeWhile([&](const ModelChange&) { heard.push_back("second"); });
    GameModel::Subscription third =
        game.subscribeWhile([&](const ModelChange&) { heard.push_back("third"); });
    game.addNote("one");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));

    heard.clear();
    { GameModel::Subscription gone = std::move(third); }
    game.addNote("two");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});

    auto model = std::make_unique<GameModel>();
    int told = 0;
    GameModel::Subscription outlives = model->subscribeWhile([&](const ModelChange&) { ++told; });
    model->addNote("three");
    model.reset();
    EXPECT_EQ(told, 1);
}
