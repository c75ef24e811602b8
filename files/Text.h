#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Marks an English template for translation where Qt is not included; the same no-op Qt
// defines, so the translation tools find the templates written here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A sentence for a person, kept so that it can be shown in any language: an English
// template with %1..%9 for its arguments, each argument a Text again or a literal (a
// file name, a number, the system's own words) that stays as it is. Templates are marked
// QT_TRANSLATE_NOOP("Files", "...") where they are written.
class Text {
public:
    Text() = default;
    // `source` must live as long as the program: a marked string literal.
    Text(const char* source, std::vector<Text> args) : source_(source), args_(std::move(args)) {}
    explicit Text(const char* source) : source_(source) {}
    // Words that are not translated.
    static Text literal(std::string words) {
        Text t;
        t.literal_ = std::move(words);
        return t;
    }
    static Text number(long long n) { return literal(std::to_string(n)); }

    bool empty() const { return !source_ && literal_.empty(); }
    const char* source() const { return source_; }

    // The sentence with each template passed through `translate` (which gets the English
    // template and gives the one to fill) and the arguments put in.
    std::string render(const std::function<std::string(const char*)>& translate) const;
    std::string english() const;

private:
    const char* source_ = nullptr;
    std::string literal_;
    std::vector<Text> args_;
};

// "PATH: what is wrong with it".
inline Text AboutFile(const std::string& path, Text why) {
    return Text(QT_TRANSLATE_NOOP("Files", "%1: %2"), {Text::literal(path), std::move(why)});
}
