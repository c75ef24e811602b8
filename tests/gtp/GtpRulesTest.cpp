// The rules GNU Go is started with, known by its answer to name whatever its program is
// called, and no rules argument for engines that take none.
#include <gtest/gtest.h>

#include "gtp/GtpRules.h"

TEST(GtpRules, GnuGoGetsTheGamesRules) {
    using Args = std::vector<std::string>;
    struct Case {
        const char* name;
        Args given;
        Rules rules;
        Args added;
    };
    const Case cases[] = {
        {"GNU Go", {"--mode", "gtp"}, Rules::Chinese, {"--chinese-rules"}},
        {"GNU Go", {"--mode", "gtp"}, Rules::Japanese, {"--japanese-rules"}},
        {"GNU Go", {}, Rules::Korean, {"--japanese-rules"}},
        // The user's own choice on the command line stands.
        {"GNU Go", {"--chinese-rules"}, Rules::Japanese, {}},
        {"KataGo", {"gtp"}, Rules::Japanese, {}},
        // Not known yet, or a program merely called so.
        {"", {}, Rules::Japanese, {}},
        {"gnugo", {}, Rules::Japanese, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtpRulesArguments(c.name, c.given, c.rules), c.added) << c.name;
}
