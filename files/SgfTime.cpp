/*
 * Converts time limits and remaining times between the game's types and SGF text. Amounts are held
 * in tenths of a second, with SgfSeconds and SgfTenths as the two conversions the rest builds on.
 * Overtime is read by finding the system's name in the text, then taking numbers and separators
 * off the front of a view. The functions on GameInfo apply the same conversions to its stored root
 * properties.
 */
#include "files/SgfTime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Below the int32 maximum of 2,147,483,647, so the cast at the end of SgfTenths cannot overflow.
constexpr std::int64_t kMaxTenths = 2'000'000'000;

std::string lower(std::string_view s) {
    std::string out(s);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole number at the start of `s`, taken off it.
std::optional<std::int32_t> leadingNumber(std::string_view& s) {
    s = trim(s);
    std::int32_t n = 0;
    // from_chars skips no white space, hence the trim. It accepts a minus sign, so the result can
    // be negative; a number too large for int32 gives none.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (error != std::errc() || end == s.data()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return n;
}

// A real number of seconds at the start of `s`, taken off it, as tenths.
std::optional<std::int32_t> leadingSeconds(std::string_view& s) {
    s = trim(s);
    std::size_t n = 0;
    while (n < s.size() && (std::isdigit(static_cast<unsigned char>(s[n])) || s[n] == '.')) ++n;
    // For "30 byo-yomi" the scan stops at the space, n is 2 and the result is 300 tenths. With no
    // digits the text is empty, and SgfTenths gives none.
    const auto tenths = SgfTenths(s.substr(0, n));
    if (tenths) s.remove_prefix(n);
    return tenths;
}

// `c` must be lower case, as only the character from the text is lowered. White space before it is
// dropped even when it does not match.
bool takeChar(std::string_view& s, char c) {
    s = trim(s);
    if (s.empty() || std::tolower(static_cast<unsigned char>(s.front())) != c) return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

std::string SgfSeconds(std::int64_t tenths) {
    // A negative time is written as "0". Otherwise 295 gives "29.5" and 300 gives "30", without a
    // decimal.
    tenths = std::max<std::int64_t>(tenths, 0);
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
    return s;
}

std::optional<std::int32_t> SgfTenths(std::string_view seconds) {
    seconds = trim(seconds);
    if (seconds.empty() || seconds.size() > 32) return std::nullopt;
    std::string text(seconds);
    // strtod alone would also take "inf", "nan", hexadecimal and exponents, so the characters are
    // limited first.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+') return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "1.2.3" passes the character check but is refused here.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    const double tenths = std::round(value * 10);
    if (tenths > kMaxTenths) return std::nullopt;
    return static_cast<std::int32_t>(tenths);
}

SgfTimeProperties SgfTimeOf(const TimeControl& c) {
    SgfTimeProperties p;
    if (!c.limited()) return p;
    p.tm = SgfSeconds(c.mainTenths);
    switch (c.system) {
        case TimeSystem::ByoYomi:
            p.ot = std::to_string(c.periods) + "x" + SgfSeconds(c.periodTenths) + " byo-yomi";
            break;
        case TimeSystem::Canadian:
            // 25 moves in 6000 tenths become "25/600 Canadian".
            p.ot = std::to_string(c.periodMoves) + "/" + SgfSeconds(c.periodTenths) + " Canadian";
            break;
        case TimeSystem::Fischer:
            p.ot = "Fischer " + SgfSeconds(c.incrementTenths);
            if (c.capTenths > 0) p.ot += " cap " + SgfSeconds(c.capTenths);
            break;
        case TimeSystem::None:
        case TimeSystem::Absolute:
            break;
    }
    return p;
}

TimeControl TimeControlFromSgf(std::string_view tm, std::string_view ot) {
    const auto main = SgfTenths(tm);
    // Without a readable main time the overtime is not looked at.
    if (!main) return TimeControl{};
    ot = trim(ot);
    TimeControl c;
    if (ot.empty()) {
        c = TimeControl::absolute(*main);
    } else if (const std::string text = lower(ot); text.find("fischer") != std::string::npos) {
        // lower() changes bytes one for one, so a position found in `text` is valid in `ot`; 7 is
        // the length of "fischer".
        std::string_view rest = std::string_view(ot).substr(text.find("fischer") + 7);
        const auto increment = leadingSeconds(rest);
        std::int32_t cap = 0;
        rest = trim(rest);
        // rfind from position 0 tests the start only. "Fischer 10 cap 60" gives an increment of
        // 100 tenths and a cap of 600; a missing or unreadable cap stays 0, the value SgfTimeOf
        // leaves out.
        if (lower(rest).rfind("cap", 0) == 0) {
            rest.remove_prefix(3);
            cap = leadingSeconds(rest).value_or(0);
        }
        if (increment) c = TimeControl::fischer(*main, *increment, cap);
    } else if (text.find("byo") != std::string::npos) {
        std::string_view rest = ot;
        // "5x30 byo-yomi" is taken apart as 5, then 'x', then 300 tenths. If a piece is missing,
        // `c` keeps its default.
        const auto periods = leadingNumber(rest);
        if (periods && takeChar(rest, 'x'))
            if (const auto period = leadingSeconds(rest))
                c = TimeControl::byoYomi(*main, *periods, *period);
    } else if (text.find("canadian") != std::string::npos) {
        std::string_view rest = ot;
        const auto moves = leadingNumber(rest);
        if (moves && takeChar(rest, '/'))
            if (const auto block = leadingSeconds(rest))
                c = TimeControl::canadian(*main, *moves, *block);
    }
    // Each overtime branch ends here, so numbers that make no valid control give the default one.
    return c.valid() ? c : TimeControl{};
}

SgfTimeLeft SgfTimeLeftOf(const TimeControl& control, const SideTime& time) {
    SgfTimeLeft t;
    if (!control.limited()) return t;
    t.left = SgfSeconds(time.leftTenths);
    // The count is given in overtime only; during the main time, and under the other systems, it
    // stays empty.
    if (time.overtime && control.system == TimeSystem::ByoYomi)
        t.count = std::to_string(time.periodsLeft);
    else if (time.overtime && control.system == TimeSystem::Canadian)
        t.count = std::to_string(time.movesLeft);
    return t;
}

namespace {

// The first property with this id that has a value. The view points into `info` and must not
// outlive it or a change to its properties.
std::string_view firstValue(const GameInfo& info, std::string_view id) {
    for (const RootProperty& p : info.others)
        if (p.id == id && !p.values.empty()) return p.values.front();
    return {};
}

}  // namespace

TimeControl TimeControlOfInfo(const GameInfo& info) {
    return TimeControlFromSgf(firstValue(info, "TM"), firstValue(info, "OT"));
}

void SetTimeControlOfInfo(GameInfo& info, const TimeControl& control) {
    // Both go before either is added, so a change from byo-yomi to an absolute limit leaves no old
    // OT behind.
    std::erase_if(info.others, [](const RootProperty& p) { return p.id == "TM" || p.id == "OT"; });
    const SgfTimeProperties p = SgfTimeOf(control);
    if (!p.tm.empty()) info.others.push_back({"TM", {p.tm}});
    if (!p.ot.empty()) info.others.push_back({"OT", {p.ot}});
}
