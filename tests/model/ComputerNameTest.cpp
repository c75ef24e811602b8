// A side the computer plays carries its engine's name, and the side's own name comes back
// when the computer leaves it, unless the user gave it another meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameModel.h"
#include "model/SessionSnapshot.h"

namespace {

struct Names : ::testing::Test {
    GameModel game;
    std::vector<GameChange> told;

    void SetUp() override {
        game.setTimeSource([] { return std::int64_t{0}; });
        game.newGame(9, 0, Komi{}, "2026-12-25");
        game.setName(Black, "Alice");
        game.setName(White, "Bob");
        game.subscribe([this](const ModelChange& change) { told.push_back(change.what); });
    }
    std::string black() const { return game.info().blackName; }
    std::string white() const { return game.info().whiteName; }
};

}  // namespace

// The engine's name is the side's name in the info (what PB/PW are written from) and
// told as a name edited, which the name boxes follow; leaving gives the name back.
TEST_F(Names, EngineNameStandsWhileTheComputerPlays) {
    game.setComputerName(White, "GNU Go 3.8");
    EXPECT_EQ(white(), "GNU Go 3.8");
    EXPECT_EQ(game.shownName(White), "GNU Go 3.8");
    EXPECT_EQ(black(), "Alice");
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::NamesEdited});

    // Another engine for the side, then the same again: the name before the first stays.
    game.setComputerName(White, "Fake 1.0");
    game.setComputerName(White, "Fake 1.0");
    EXPECT_EQ(told.size(), 2u);
    // A new game keeps the names, the engine's too, while the computer plays on.
    game.newGame(9, 0, Komi{}, "2026-12-25");
    EXPECT_EQ(white(), "Fake 1.0");

    game.setComputerName(White, "");
    EXPECT_EQ(white(), "Bob");
    EXPECT_EQ(game.shownName(White), "Bob");
    game.setComputerName(White, "");  // already gone: nothing
    EXPECT_EQ(white(), "Bob");
}

// A name typed while the computer plays is the user's choice: it stays when the computer
// leaves, and the next engine's name gives way to it again when that one leaves.
TEST_F(Names, TypedNameIsNotLost) {
    game.setComputerName(Black, "GNU Go 3.8");
    game.setName(Black, "Carol");
    game.setComputerName(Black, "");
    EXPECT_EQ(black(), "Carol");

    game.setComputerName(Black, "GNU Go 3.8");
    EXPECT_EQ(black(), "GNU Go 3.8");
    game.setComputerName(Black, "");
    EXPECT_EQ(black(), "Carol");

    // Both sides, the same engine: each side keeps its own name to come back to.
    game.setComputerName(Black, "GNU Go 3.8");
    game.setComputerName(White, "GNU Go 3.8");
    game.setComputerName(White, "");
    game.setComputerName(Black, "");
    EXPECT_EQ(black(), "Carol");
    EXPECT_EQ(white(), "Bob");
}

// Two engines of one program, both "GNU Go 3.8": each line of play and of the count says
// that both sides had that name, so the log can tell them apart by colour (it read
// "41  GNU Go 3.8  J4"); a side whose name differs says nothing, and the autosave keeps it.
TEST_F(Names, LinesOfSidesWithOneNameSayIt) {
    game.setComputerName(Black, "GNU Go 3.8");
    game.setComputerName(White, "GNU Go 3.8");
    ASSERT_TRUE(game.clickPoint(2, 2));
    ASSERT_TRUE(game.pass());
    game.setComputerName(White, "");  // Bob again
    ASSERT_TRUE(game.clickPoint(6, 6));
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(game.pass());
    game.setComputerName(White, "GNU Go 3.8");
    while (game.status() != Stop) ASSERT_TRUE(game.end());
    std::vector<std::pair<std::string, bool>> lines;
    for (const LogEntry& e : game.log().entries())
        if (e.kind == LogEntry::Kind::Move || e.kind == LogEntry::Kind::Pass ||
            e.kind == LogEntry::Kind::Area)
            lines.emplace_back(e.name, e.namesAlike);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, bool>>{{"GNU Go 3.8", true},
                                                                {"GNU Go 3.8", true},
                                                                {"GNU Go 3.8", false},
                                                                {"Bob", false},
                                                                {"GNU Go 3.8", false},
                                                                {"GNU Go 3.8", true},
                                                                {"GNU Go 3.8", true}}));
    ASSERT_TRUE(game.count());
    EXPECT_EQ(game.count()->blackName, game.count()->whiteName);

    GameModel back;
    ASSERT_TRUE(RestoreSession(back, CaptureSession(game)).ok);
    EXPECT_EQ(back.log().entries(), game.log().entries());
}
