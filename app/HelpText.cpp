/*
 * Measures, wraps and tabulates text by terminal columns instead of by character count.
 * WrappedLines cuts each paragraph into units and packs them greedily into lines, and HelpRows
 * sets those lines beside the names. Both measure with DisplayWidth, so wrapping and padding agree
 * on how wide a character is. WidestNames gives the width HelpRows wants as `namesWidth`; tables
 * printed by separate calls line up when given the same one.
 */
#include "app/HelpText.h"

#include <QChar>
#include <QStringList>
#include <algorithm>

namespace {

// The East Asian wide and full-width blocks: the characters a terminal gives two columns.
bool wide(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
        {0x30000, 0x3FFFD}};
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

int columns(char32_t c) {
    // The zero-width categories are tested first because some combining marks, such as U+3099, lie
    // inside the blocks of kWide and would count as two.
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            return 0;
        default:
            return wide(c) ? 2 : 1;
    }
}

// Marks a line may not begin with, and marks it may not end with.
bool closing(char32_t c) {
    static const std::u32string kClosing = U"、。，．）」』】〕〉》：；！？ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ),.:;!?";
    return kClosing.find(c) != std::u32string::npos;
}

bool opening(char32_t c) {
    static const std::u32string kOpening = U"（「『【〔〈《(";
    return kOpening.find(c) != std::u32string::npos;
}

// Korean is written with spaces between its words, which its lines break at, as English.
bool hangul(char32_t c) {
    // Most of these ranges also lie in kWide, so without this test Korean words would be cut
    // between syllables.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7A3);
}

// A character of a language written without spaces, whose lines break between characters.
bool breaksAnywhere(char32_t c) { return wide(c) && !hangul(c); }

struct Unit {
    QString text;
    bool spaceBefore = false;
};

// The text in the pieces a line may break between.
std::vector<Unit> units(const QString& text) {
    std::vector<Unit> out;
    Unit current;
    bool space = false;
    char32_t previous = 0;
    const auto finish = [&] {
        if (!current.text.isEmpty()) out.push_back(current);
        current = Unit();
    };
    for (const char32_t c : text.toUcs4()) {
        if (c == U' ' || c == U'\t') {
            finish();
            // Spaces that open a paragraph are dropped, and a run of them later counts as one.
            space = !out.empty();
            continue;
        }
        // "ab 漢字。" gives "ab", then "漢" with a space before it, then "字。": the full stop is a
        // closing mark and stays with its character.
        const bool breakable = !current.text.isEmpty() && (breaksAnywhere(previous) || breaksAnywhere(c)) &&
                               !closing(c) && !opening(previous);
        if (current.text.isEmpty() || breakable) {
            finish();
            current.spaceBefore = space;
        }
        current.text += QString::fromUcs4(&c, 1);
        space = false;
        previous = c;
    }
    finish();
    return out;
}

}  // namespace

int DisplayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) width += columns(c);
    return width;
}

std::vector<QString> WrappedLines(const QString& text, int width) {
    std::vector<QString> lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const Unit& u : units(paragraph)) {
            const QString longer =
                line.isEmpty() ? u.text : line + (u.spaceBefore ? QStringLiteral(" ") : QString()) + u.text;
            // An empty line takes its unit whatever the width, so an overlong word leaves no blank
            // line above it.
            if (!line.isEmpty() && DisplayWidth(longer) > width) {
                lines.push_back(line);
                line = u.text;
            } else {
                line = longer;
            }
        }
        // Pushed even when empty: a blank paragraph keeps its line, and HelpRows can count on
        // lines.front().
        lines.push_back(line);
    }
    return lines;
}

int WidestNames(const std::vector<HelpRow>& rows) {
    int widest = 0;
    for (const HelpRow& r : rows) widest = std::max(widest, DisplayWidth(r.names));
    return widest;
}

QString HelpRows(const std::vector<HelpRow>& rows, int namesWidth, int lineWidth) {
    const QString indent = QStringLiteral("  ");
    const int column = indent.size() + namesWidth + 2;
    // With `namesWidth` 10 the descriptions start after 14 columns and have 65 of 79; below 20
    // they run past `lineWidth` instead of shrinking further.
    const int descriptionWidth = std::max(20, lineWidth - column);
    QString out;
    for (const HelpRow& r : rows) {
        const std::vector<QString> lines = WrappedLines(r.description, descriptionWidth);
        const QString names = indent + r.names;
        // Names wider than `namesWidth` still get one space after them, which pushes only their
        // first line out of the column.
        out += names + QString(std::max(1, column - DisplayWidth(names)), QLatin1Char(' ')) +
               lines.front() + QLatin1Char('\n');
        for (std::size_t i = 1; i < lines.size(); ++i)
            out += QString(column, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    }
    return out;
}
