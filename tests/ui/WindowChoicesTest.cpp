// The window's choices as an autosave keeps them beside the game.
#include <gtest/gtest.h>

#include "ui/session/WindowChoices.h"

// What is written comes back; a state kept before the items got their present names has
// its options under the former ones (view.Numbers1), which come back under the present
// names; a name never renamed stays as it is; a state without choices gives the first
// places and no options.
TEST(WindowChoices, ComeBackAndFormerNamesTakeThePresentOnes) {
    WindowChoices choices;
    choices.sizeIndex = 6;
    choices.handicapIndex = 2;
    EXPECT_TRUE(choices.setViewOption("actionNumbers", true));
    EXPECT_FALSE(choices.setViewOption("actionNumbers", true));
    EXPECT_TRUE(choices.setViewOption("actionSound", false));
    StateEntries state;
    state.add("step", "3");
    PutWindowChoices(state, choices);
    EXPECT_EQ(WindowChoicesOf(state), choices);
    PutWindowChoices(state, choices);  // written again: replaced, not doubled
    EXPECT_EQ(WindowChoicesOf(state), choices);

    StateEntries old;
    old.add("list.size", "4");
    old.add("view.Numbers1", "1");
    old.add("view.semitransparent1", "0");
    old.add("view.BoardTheme_wood", "1");
    const WindowChoices back = WindowChoicesOf(old);
    EXPECT_EQ(back.sizeIndex, 4);
    EXPECT_EQ(back.handicapIndex, 0);
    using Options = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(back.viewOptions, (Options{{"actionNumbers", true},
                                         {"actionSemitransparent", false},
                                         {"BoardTheme_wood", true}}));
    EXPECT_EQ(WindowChoicesOf(StateEntries{}), WindowChoices{});
}
