// A side the computer plays carries its engine's name, and the side's own name comes back
// when the computer leaves it, unless the user gave it another meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameModel.h"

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
