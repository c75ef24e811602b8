/*
 * Turns SGF root properties into game info and back. GameInfoFromProperties and GameInfoProperties
 * both go by the table kKnown, which ties an identifier to its field, while komi and result have
 * parsers of their own. What a parser cannot read is kept as text beside the parsed value, so it
 * can be written back. Komi and margins are whole numbers of half points throughout, which keeps
 * comparison and arithmetic exact.
 */
#include "files/GameInfo.h"

#include <algorithm>
#include <array>

namespace {

// The result is a view into the caller's characters and lives no longer than they do. Once a first
// non-blank is found a last one exists too, so only the first search needs a check.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Folds the letters A to Z only, whatever the locale; other bytes must match exactly.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Half points as text: 7 is "3.5", -1 is "-0.5", 8 is "4".
std::string halvesText(std::int64_t halves) {
    // The sign is written apart from the number: the whole part of -1 halves is 0 and could not
    // carry it.
    const bool negative = halves < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude no int64
    // can hold.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(halves) : std::uint64_t(halves);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / 2);
    if (magnitude % 2) out += ".5";
    return out;
}

// A non-negative number of half points written with an optional fraction of .0 or .5
// ("3", "3.5", "3.50", "3,5", ".5"); nullopt for anything else or above `limit` halves.
std::optional<std::int64_t> parseHalves(std::string_view s, std::int64_t limit) {
    // Without a point the whole text is the whole part, as substr accepts npos for a length. A
    // point needs a digit after it but none before it: ".5" passes, "3." does not.
    const std::size_t point = s.find_first_of(".,");
    const std::string_view whole = s.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::int64_t halves = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        // Builds the count of halves directly, each digit counting double: "13" goes 2, then 20 +
        // 6 = 26. Testing the limit after each digit stops a long number before it can overflow.
        halves = halves * 10 + 2 * (c - '0');
        if (halves > limit) return std::nullopt;
    }
    bool half = false;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9') return std::nullopt;
        // A 5 counts only as the first digit of the fraction, and zeros may stand anywhere: "3.50"
        // gives 7 halves, "3.05" is refused.
        if (i == 0 && c == '5')
            half = true;
        else if (c != '0')
            return std::nullopt;
    }
    halves += half ? 1 : 0;
    // The extra half can pass the limit by itself: with a limit of 1998 halves, "999" fits and
    // "999.5" makes 1999.
    if (halves > limit) return std::nullopt;
    return halves;
}

// The properties of the game info that have fields of their own, in the order written.
struct Known {
    const char* id;
    std::string GameInfo::*text;  // nullptr for KM and RE
};

// The order here is the order of writing. A row with nullptr needs a branch of its own:
// GameInfoProperties takes such a row for RE when it is not KM, and GameInfoFromProperties does
// the same.
const std::array<Known, 12> kKnown = {{
    {"PB", &GameInfo::blackName},
    {"BR", &GameInfo::blackRank},
    {"PW", &GameInfo::whiteName},
    {"WR", &GameInfo::whiteRank},
    {"DT", &GameInfo::date},
    {"KM", nullptr},
    {"EV", &GameInfo::event},
    {"RO", &GameInfo::round},
    {"PC", &GameInfo::place},
    {"RU", &GameInfo::rules},
    {"GC", &GameInfo::comment},
    {"RE", nullptr},
}};

// Written from the record (size, setup, first player, the file's own format), or held by
// the node they stand in (moves, comments, annotations, markup).
constexpr std::array<std::string_view, 43> kRecordProperties = {
    "FF", "GM", "CA", "AP", "SZ", "HA", "AB", "AW", "AE", "PL", "B",  "W",  "KO", "MN", "C",
    "N",  "DM", "GB", "GW", "HO", "UC", "V",  "BM", "DO", "IT", "TE", "AR", "CR", "DD", "LB",
    "LN", "MA", "SL", "SQ", "TR", "VW", "FG", "TB", "TW", "BL", "WL", "OB", "OW",
};

}  // namespace

std::string Komi::text() const { return halvesText(halves); }

std::optional<Komi> Komi::parse(std::string_view text) {
    std::string_view s = trimmed(text);
    // One sign is taken off here because parseHalves accepts none; "+-3" therefore fails, and so
    // does a blank between sign and number.
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const auto halves = parseHalves(s, 2 * std::int64_t{kMaxPoints});
    if (!halves) return std::nullopt;
    // The cast loses nothing, as the limit keeps the magnitude within 1998.
    return Komi{static_cast<std::int32_t>(negative ? -*halves : *halves)};
}

GameResult GameResult::byScore(std::int32_t blackArea, std::int32_t whiteArea, Komi komi) {
    GameResult r;
    r.kind = Kind::Score;
    // Doubling the area brings it to the unit of the komi. With areas of 185 and 176 and a komi of
    // 13 halves the lead is 2 * 9 - 13 = 5, which gives "B+2.5"; with 15 points between them in
    // White's favour it would be -43, "W+21.5".
    const std::int64_t lead = 2 * (std::int64_t{blackArea} - whiteArea) - komi.halves;
    r.winner = lead > 0 ? Black : lead < 0 ? White : Empty;
    r.marginHalves = lead < 0 ? -lead : lead;
    r.text = r.winner == Empty ? "0"
                               : std::string(r.winner == Black ? "B+" : "W+") +
                                     halvesText(r.marginHalves);
    return r;
}

// `winner` must be one of the two players: any value but Black is written as White's win.
GameResult GameResult::byResignation(Stone winner) {
    GameResult r;
    r.kind = Kind::Resignation;
    r.winner = winner;
    r.text = winner == Black ? "B+R" : "W+R";
    return r;
}

GameResult GameResult::onTime(Stone winner) {
    GameResult r;
    r.kind = Kind::Time;
    r.winner = winner;
    r.text = winner == Black ? "B+T" : "W+T";
    return r;
}

GameResult GameResult::fromSgf(std::string_view text) {
    GameResult r;
    r.text = std::string(text);
    const std::string_view s = trimmed(text);
    // Blanks alone also give a fresh result, so the kept text is dropped along with them.
    if (s.empty()) return GameResult{};
    if (s == "0" || sameLetters(s, "Draw") || sameLetters(s, "Jigo")) {
        r.kind = Kind::Score;
        return r;
    }
    if (sameLetters(s, "Void")) {
        r.kind = Kind::Void;
        return r;
    }
    // Set before the checks, so that each early return below leaves a text of unknown meaning with
    // no winner. The winner is filled in last, once the reason is understood.
    r.kind = Kind::Unknown;
    if (s.size() < 2 || s[1] != '+') return r;
    const char colour = s[0];
    if (colour != 'B' && colour != 'b' && colour != 'W' && colour != 'w') return r;
    const Stone winner = colour == 'B' || colour == 'b' ? Black : White;
    // Blanks around the reason are allowed: "b+ 3.5" gives Black a margin of 7 halves. A margin of
    // 0 with a winner named, as in "B+0", contradicts itself and stays Unknown.
    const std::string_view reason = trimmed(s.substr(2));
    if (reason.empty())
        r.kind = Kind::Win;
    else if (sameLetters(reason, "R") || sameLetters(reason, "Resign"))
        r.kind = Kind::Resignation;
    else if (sameLetters(reason, "T") || sameLetters(reason, "Time"))
        r.kind = Kind::Time;
    else if (sameLetters(reason, "F") || sameLetters(reason, "Forfeit"))
        r.kind = Kind::Forfeit;
    else if (const auto margin = parseHalves(reason, std::int64_t{1} << 40); margin && *margin > 0) {
        r.kind = Kind::Score;
        r.marginHalves = *margin;
    } else
        return r;
    r.winner = winner;
    return r;
}

// Each sentence is marked whole for translation, one for each colour, because a language may not
// let the colour be slotted in. Only the margin and an unknown text go in as arguments.
Text GameResult::winnerText() const {
    const bool black = winner == Black;
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Score:
            if (winner == Empty) return Text(QT_TRANSLATE_NOOP("Files", "Jigo"));
            return Text(black ? QT_TRANSLATE_NOOP("Files", "Black wins by %1")
                              : QT_TRANSLATE_NOOP("Files", "White wins by %1"),
                        {Text::literal(halvesText(marginHalves))});
        case Kind::Resignation:
            return Text(black ? QT_TRANSLATE_NOOP("Files", "Black wins by resignation")
                              : QT_TRANSLATE_NOOP("Files", "White wins by resignation"));
        case Kind::Time:
            return Text(black ? QT_TRANSLATE_NOOP("Files", "Black wins on time")
                              : QT_TRANSLATE_NOOP("Files", "White wins on time"));
        case Kind::Forfeit:
            return Text(black ? QT_TRANSLATE_NOOP("Files", "Black wins by forfeit")
                              : QT_TRANSLATE_NOOP("Files", "White wins by forfeit"));
        case Kind::Win:
            return Text(black ? QT_TRANSLATE_NOOP("Files", "Black wins")
                              : QT_TRANSLATE_NOOP("Files", "White wins"));
        case Kind::Void:
            return Text(QT_TRANSLATE_NOOP("Files", "No result"));
        case Kind::Unknown:
            return Text(QT_TRANSLATE_NOOP("Files", "Result: %1"),
                        {Text::literal(std::string(trimmed(text)))});
    }
    // Reached only by a value outside the enumerators; with no default case in the switch, a
    // compiler can warn when a new Kind has no line above.
    return {};
}

std::string GameResult::winnerLine() const { return winnerText().english(); }

bool IsRecordProperty(std::string_view id) {
    return std::find(kRecordProperties.begin(), kRecordProperties.end(), id) !=
           kRecordProperties.end();
}

std::vector<RootProperty> GameInfoProperties(const GameInfo& info) {
    std::vector<RootProperty> out;
    for (const Known& k : kKnown) {
        std::string value;
        if (k.text) {
            value = info.*k.text;
        } else if (std::string_view(k.id) == "KM") {
            // The file's spelling is used as long as it still means the present komi. "6.50" was
            // read as 13 halves: while the komi is 13 it is written "6.50", and once set to 15 the
            // text becomes "7.5". An unreadable "?" counts as 0 and so survives until the komi is
            // no longer 0.
            const bool asRead =
                !info.komiAsRead.empty() && Komi::parse(info.komiAsRead).value_or(Komi{}) == info.komi;
            value = asRead ? info.komiAsRead : info.komi.text();
            // Clearing the value makes the test below leave KM out, so a file that never had one
            // does not gain "KM[0]".
            if (info.komi.halves == 0 && !info.komiGiven && !asRead) value.clear();
        } else {
            // The stored text is written and not rebuilt from kind and margin, so code that sets a
            // result must set its text as well.
            value = info.result.text;
        }
        if (!value.empty()) out.push_back({k.id, {std::move(value)}});
    }
    out.insert(out.end(), info.others.begin(), info.others.end());
    return out;
}

GameInfo GameInfoFromProperties(const std::vector<RootProperty>& properties) {
    GameInfo info;
    // These views point at the identifiers in kKnown, which last as long as the program.
    std::vector<std::string_view> seen;
    for (const RootProperty& p : properties) {
        // An identifier of small letters only ("komi[6.5]" in old files) has no name left,
        // and could not be written again.
        if (p.id.empty() || p.values.empty() || IsRecordProperty(p.id)) continue;
        const auto known = std::find_if(kKnown.begin(), kKnown.end(),
                                        [&](const Known& k) { return p.id == k.id; });
        // A property without a field is kept with all its values, and so are its repetitions; only
        // the known ones are held to their first appearance.
        if (known == kKnown.end()) {
            info.others.push_back(p);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), p.id) != seen.end()) continue;
        seen.push_back(known->id);
        // Only the first value of a known property is used, since each field holds a single one.
        const std::string value = p.values.empty() ? std::string() : p.values.front();
        if (known->text) {
            info.*known->text = value;
        } else if (p.id == "KM") {
            const std::optional<Komi> komi = Komi::parse(value);
            info.komi = komi.value_or(Komi{});
            // Set even when the value cannot be read, as the file did give a KM.
            info.komiGiven = true;
            // Only a komi written otherwise than Komi::text would write it needs keeping.
            if (!komi || komi->text() != value) info.komiAsRead = value;
        } else {
            info.result = GameResult::fromSgf(value);
        }
    }
    return info;
}
