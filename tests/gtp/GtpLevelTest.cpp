// GNU Go's level read from and set on a command line as a user writes it.
#include <gtest/gtest.h>

#include "gtp/GtpLevel.h"

// The level is found in either spelling and replaced where it stands; a line without one
// gets it appended; nothing else of the line changes (quotes, other options).
TEST(GnuGoLevel, ReadAndSetOnTheCommandLine) {
    struct Case {
        std::string line;
        std::optional<int> level;
        std::string withThree;
    } cases[] = {
        {"/usr/games/gnugo --mode gtp --level 10", 10, "/usr/games/gnugo --mode gtp --level 3"},
        {"gnugo --level=7 --mode gtp", 7, "gnugo --level=3 --mode gtp"},
        {"gnugo --mode gtp", std::nullopt, "gnugo --mode gtp --level 3"},
        {"gnugo --mode gtp  ", std::nullopt, "gnugo --mode gtp --level 3"},
        {"gnugo --mode gtp --level", std::nullopt, "gnugo --mode gtp --level 3"},
        {"gnugo --level x --mode gtp", std::nullopt, "gnugo --level 3 --mode gtp"},
        // An option that only ends in "level" is not the level.
        {"gnugo --mode gtp --no-level 4", std::nullopt, "gnugo --mode gtp --no-level 4 --level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GnuGoLevel(c.line), c.level);
        EXPECT_EQ(WithGnuGoLevel(c.line, 3), c.withThree);
        EXPECT_EQ(GnuGoLevel(WithGnuGoLevel(c.line, 3)), 3);
    }
}

// Only GNU Go is offered a level: by the program's own name, wherever it lies.
TEST(GnuGoLevel, OnlyForGnuGo) {
    EXPECT_TRUE(IsGnuGoCommand("/usr/games/gnugo --mode gtp"));
    EXPECT_TRUE(IsGnuGoCommand("  gnugo"));
    EXPECT_TRUE(IsGnuGoCommand("\"/opt/go/gnugo-3.8\" --mode gtp"));
    EXPECT_FALSE(IsGnuGoCommand("/usr/bin/katago gtp --level 3"));
    EXPECT_FALSE(IsGnuGoCommand("bash fake.sh gnugo"));
    EXPECT_FALSE(IsGnuGoCommand(""));
}
