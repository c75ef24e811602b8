#pragma once

#include <QString>
#include <vector>

// The --help text laid out by display width, so that its columns line up on a terminal in
// every language: a character of Chinese, Japanese or Korean takes two columns there.

// The columns `text` takes on a terminal: two for a wide or full-width character, none for
// a combining mark, one for any other.
int DisplayWidth(const QString& text);

// `text` broken into lines of at most `width` columns: at spaces, and between the
// characters of a language written without them (never before a closing mark such as
// "。" or ")"). A word longer than the width stands alone on its line.
std::vector<QString> WrappedLines(const QString& text, int width);

struct HelpRow {
    QString names;        // "-h, --help", "--step <N>", "file"
    QString description;
};

// Each row as "  NAMES  DESCRIPTION", the descriptions starting in one column past the
// widest names and wrapped to end by column `lineWidth`, as Qt lays out its help but
// counted in display columns.
QString HelpRows(const std::vector<HelpRow>& rows, int namesWidth, int lineWidth = 79);
// The display width of the widest names of `rows`.
int WidestNames(const std::vector<HelpRow>& rows);
