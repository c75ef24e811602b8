// The rules GNU Go is started with, and no rules argument for engines that take none.
#include <gtest/gtest.h>

#include "gtp/GtpRules.h"

TEST(GtpRules, GnuGoGetsTheGamesRules) {
    using Args = std::vector<std::string>;
    struct Case {
        const char* program;
        Args given;
        Rules rules;
        Args added;
    };
    const Case cases[] = {
        {"/usr/games/gnugo", {"--mode", "gtp"}, Rules::Chinese, {"--chinese-rules"}},
        {"/usr/games/gnugo", {"--mode", "gtp"}, Rules::Japanese, {"--japanese-rules"}},
        {"gnugo", {}, Rules::Korean, {"--japanese-rules"}},
        // The user's own choice on the command line stands.
        {"gnugo", {"--chinese-rules"}, Rules::Japanese, {}},
        {"/opt/katago/katago", {"gtp"}, Rules::Japanese, {}},
        {"/usr/games/not-gnugo", {}, Rules::Japanese, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtpRulesArguments(c.program, c.given, c.rules), c.added) << c.program;
}
