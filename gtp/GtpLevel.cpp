/*
 * Finds and rewrites the level option in an engine's command line without rebuilding the line.
 * levelNumber gives the place of the number as an offset and length in the original text;
 * GnuGoLevel reads that stretch and WithGnuGoLevel replaces just that stretch, so spacing and
 * other options stay as they were.
 */
#include "gtp/GtpLevel.h"

#include <cctype>
#include <utility>
#include <vector>

namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words of the line with where each begins.
std::vector<std::pair<std::size_t, std::string>> words(const std::string& line) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (std::size_t i = 0; i < line.size();) {
        if (space(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !space(line[end])) ++end;
        out.emplace_back(i, line.substr(i, end - i));
        i = end;
    }
    return out;
}

// Where the level's number stands (begin, length; length 0 where it is missing), or
// nullopt when the line has no --level.
std::optional<std::pair<std::size_t, std::size_t>> levelNumber(const std::string& line) {
    const auto w = words(line);
    static const std::string option = "--level";
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto& [at, word] = w[i];
        // rfind with position 0 is a prefix test. In "gnugo --level=8" the word begins at 6, so
        // the number begins at 6 + 7 + 1 = 14 and has length 1.
        if (word.rfind(option + "=", 0) == 0)
            return std::pair{at + option.size() + 1, word.size() - option.size() - 1};
        if (word != option) continue;
        // A next word that begins with "--" is another option, not the number. The result then
        // points just past "--level" with length 0, where a number can be inserted.
        if (i + 1 < w.size() && w[i + 1].second.rfind("--", 0) != 0)
            return std::pair{w[i + 1].first, w[i + 1].second.size()};
        return std::pair{at + option.size(), std::size_t{0}};
    }
    return std::nullopt;
}

std::string firstWord(const std::string& line) {
    const auto w = words(line);
    if (w.empty()) return {};
    std::string word = w.front().second;
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (word.size() >= 2 && (word.front() == '"' || word.front() == '\'') &&
        word.back() == word.front())
        word = word.substr(1, word.size() - 2);
    return word;
}

}  // namespace

bool IsGnuGoCommand(const std::string& commandLine) {
    const std::string program = firstWord(commandLine);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole word is the
    // name. The test below is for a prefix: "/usr/games/gnugo-3.8" passes too.
    const std::string name = program.substr(program.find_last_of('/') + 1);
    return name.rfind("gnugo", 0) == 0;
}

std::optional<int> GnuGoLevel(const std::string& commandLine) {
    const auto at = levelNumber(commandLine);
    // At most three characters, all digits, keeps std::stoi from throwing; a sign is no digit, so
    // "-5" gives nullopt.
    if (!at || at->second == 0 || at->second > 3) return std::nullopt;
    const std::string number = commandLine.substr(at->first, at->second);
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoi(number);
}

std::string WithGnuGoLevel(const std::string& commandLine, int level) {
    const std::string number = std::to_string(level);
    const auto at = levelNumber(commandLine);
    if (!at) {
        std::string line = commandLine;
        while (!line.empty() && space(line.back())) line.pop_back();
        return line + " --level " + number;
    }
    if (at->second == 0)  // "--level" with no number after it
        return commandLine.substr(0, at->first) + " " + number + commandLine.substr(at->first);
    return commandLine.substr(0, at->first) + number + commandLine.substr(at->first + at->second);
}
