/*
 * Checks withExtension against a table of names, where only a dot after the last slash starts an
 * extension: dir.v2/game gains .go and keeps its folder.
 */
#include <gtest/gtest.h>

#include "files/FileName.h"

// The name each command writes or reads, from the name chosen in its dialog.
TEST(WithExtension, ReplacesTheLastComponentsExtensionOrAppends) {
    struct Case {
        const char* chosen;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"game", ".go", "game.go"},
        {"game.go", ".go", "game.go"},
        {"a.b.txt", ".go", "a.b.go"},
        {"x.txt", ".go", "x.go"},
        {"dir.v2/game", ".go", "dir.v2/game.go"},
        {"/home/u/dir.v2/game.old", ".go", "/home/u/dir.v2/game.go"},
        {"moves", ".txt", "moves.txt"},
        {"a.b.go", ".txt", "a.b.txt"},
        {"game.", ".go", "game.go"},
    };
    // Three rows expect game.go, so a failure also prints the chosen name.
    for (const Case& c : cases)
        EXPECT_EQ(withExtension(c.chosen, c.extension), c.expected) << c.chosen;
}
