// Sentences kept as templates with their arguments: filled in English, and filled the same
// way after a translation that reorders or repeats the arguments.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "files/FileResult.h"
#include "files/ProcessFile.h"
#include "files/Text.h"

namespace {

std::string english(const Text& t) { return t.english(); }

}  // namespace

TEST(Text, FillsArgumentsInEnglishAndInATranslation) {
    const Text inner("%1 bytes, expected %2", {Text::number(812), Text::number(25368)});
    const Text outer("%1: %2", {Text::literal("game.go"), inner});
    EXPECT_EQ(english(outer), "game.go: 812 bytes, expected 25368");

    // A translation may put the arguments in another order; literals are never looked up.
    const std::map<std::string, std::string> german = {
        {"%1: %2", "%1 — %2"},
        {"%1 bytes, expected %2", "erwartet %2, gelesen %1 (%1)"},
        {"game.go", "must not be used"},
    };
    const std::string shown = outer.render([&](const char* source) {
        const auto found = german.find(source);
        return found == german.end() ? std::string(source) : found->second;
    });
    EXPECT_EQ(shown, "game.go — erwartet 25368, gelesen 812 (812)");
}

TEST(Text, KeepsPercentSignsThatAreNoArguments) {
    struct Case {
        Text text;
        const char* expected;
    } cases[] = {
        {Text("100% of %1", {Text::literal("it")}), "100% of it"},
        {Text("%2 is missing", {Text::literal("one")}), "%2 is missing"},
        {Text("ends in %"), "ends in %"},
        {Text("%1", {Text::literal("%2 stays")}), "%2 stays"},
        {Text(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(english(c.text), c.expected) << c.expected;
}

// A file message keeps its parts, so that the window can show it in another language.
TEST(Text, AFileMessageIsItsEnglishSentence) {
    GO record(19, 0);
    const std::vector<unsigned char> bytes(812, 0);
    const FileResult result = LoadProcessBytes(record, bytes, nullptr);
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.message, "not a Pebbler process file: too short: 812 bytes, expected 25368");
    EXPECT_EQ(result.text.english(), result.message);
    ASSERT_NE(result.text.source(), nullptr);
    EXPECT_STREQ(result.text.source(), "not a Pebbler process file: %1");
    EXPECT_EQ(FileResult::failure(std::string("as it is")).text.render(
                  [](const char*) { return std::string("translated"); }),
              "as it is");
}
