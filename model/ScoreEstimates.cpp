/*
 * Turns engine score answers and SGF V values into numbers, and searches a line of such numbers
 * for its largest swings. Both parsers end in one strict reader of reals, so malformed text gives
 * nothing instead of a partial number. EstimatesOfLine fills a vector indexed by step, which the
 * turning point search and the averaging then read, skipping or refusing empty steps. No state is
 * kept between calls.
 */
#include "model/ScoreEstimates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view firstWord(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    text.remove_prefix(begin);
    return text.substr(0, text.find_first_of(" \t\r\n"));
}

// A real number as SGF writes one: an optional sign, digits, an optional '.' and digits.
std::optional<double> parseReal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const bool whole = i > digits;
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t after = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        fraction = i > after;
    }
    // The whole text must be used up, with a digit on at least one side of the point: "1e5",
    // "3.5x", "." and a lone sign all fail here.
    if (i != text.size() || !(whole || fraction)) return std::nullopt;
    const std::string number(text.substr(digits));
    double value = 0;
    // from_chars reads "7." and ".5" alike; it takes no sign, read above.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits alone can still be too large for a double; from_chars reports that as an error.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    (void)end;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseScoreAnswer(std::string_view answer) {
    const std::string_view word = firstWord(answer);
    if (word.empty()) return std::nullopt;
    if (word == "0" || word == "Jigo" || word == "jigo") return 0.0;
    if (word.size() > 2 && word[1] == '+') {
        const char side = word[0];
        if (side != 'B' && side != 'b' && side != 'W' && side != 'w') return std::nullopt;
        const std::optional<double> points = parseReal(word.substr(2));
        // parseReal takes a sign of its own, so "B+-3" would pass as -3 without this check.
        if (!points || word[2] == '+' || word[2] == '-') return std::nullopt;
        return side == 'B' || side == 'b' ? *points : -*points;
    }
    return parseReal(word);
}

std::string SgfValueText(double score) {
    const double tenths = std::round(score * 10);
    // A small negative score such as -0.04 rounds to minus zero, which equals 0 here and so is not
    // printed as "-0.0".
    if (tenths == 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
    std::string out(text);
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out;
}

std::optional<double> ParseSgfValue(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return std::nullopt;
    const auto end = text.find_last_not_of(" \t\r\n");
    return parseReal(text.substr(begin, end - begin + 1));
}

LineEstimates EstimatesOfLine(const SgfGame& game) {
    LineEstimates out(game.line.size());
    if (!game.tree.mentions("V")) return out;
    for (std::size_t step = 0; step < game.line.size(); ++step)
        if (game.tree.has(game.line[step], "V"))
            out[step] = ParseSgfValue(game.tree.value(game.line[step], "V"));
    return out;
}

bool HasEstimates(const LineEstimates& estimates) {
    return std::any_of(estimates.begin(), estimates.end(),
                       [](const std::optional<double>& e) { return e.has_value(); });
}

// Integer division: 39 steps give 1, 40 give 2, and 100 or more give 5; the lower bound covers 0
// to 19.
std::size_t TurningPointCount(std::size_t moves) {
    return std::clamp<std::size_t>(moves / 20, 1, 5);
}

std::vector<TurningPoint> TurningPoints(const LineEstimates& estimates, double least) {
    std::vector<TurningPoint> swings;
    std::size_t estimated = 0;
    std::optional<double> previous[2];  // the latest estimate of each parity of step
    for (std::size_t step = 0; step < estimates.size(); ++step) {
        if (!estimates[step]) continue;
        ++estimated;
        std::optional<double>& before = previous[step % 2];
        const double after = *estimates[step];
        // The second test matters when `least` is 0: unchanged estimates are still no swing.
        if (before && std::abs(after - *before) >= least && after != *before)
            swings.push_back({static_cast<std::int32_t>(step), *before, after});
        before = after;
    }
    std::stable_sort(swings.begin(), swings.end(), [](const TurningPoint& a, const TurningPoint& b) {
        return std::abs(a.swing()) > std::abs(b.swing());
    });
    const std::size_t count = TurningPointCount(estimated);
    std::vector<TurningPoint> out;
    for (const TurningPoint& t : swings) {
        if (out.size() == count) break;
        // Swings come largest first, so the larger of two neighbours wins. With 40 estimated steps
        // and swings of 6 at step 10, 5 at 11 and 3 at 20, steps 10 and 20 are taken.
        const bool beside = std::any_of(out.begin(), out.end(), [&t](const TurningPoint& o) {
            return std::abs(o.step - t.step) <= 1;
        });
        if (!beside) out.push_back(t);
    }
    std::sort(out.begin(), out.end(),
              [](const TurningPoint& a, const TurningPoint& b) { return a.step < b.step; });
    return out;
}

std::optional<double> EvenedEstimate(const LineEstimates& estimates, std::size_t step) {
    // Step 0 is refused before `step - 1` is used, which would wrap around as an unsigned index.
    if (step < 1 || step >= estimates.size() || !estimates[step] || !estimates[step - 1])
        return std::nullopt;
    return (*estimates[step] + *estimates[step - 1]) / 2;
}
