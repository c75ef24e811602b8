/*
 * Reads the main line of the first game tree in an SGF text into a flat list of nodes. Scanner
 * walks the characters and counts lines for the error messages; TreeParser applies the grammar on
 * top of it, with a stack of open parentheses in place of recursion, so deep nesting does not use
 * up the call stack. Side variations are checked just as strictly as the main line but are not
 * stored. Nodes are appended to the caller's vector as they are read, so a failure leaves the
 * earlier ones there.
 */
#include "SgfTree.h"

#include <cstdio>

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isUpper(c) || (c >= 'a' && c <= 'z'); }
// Any control character counts as white space between tokens, as real files have them.
bool isSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string at(int line) { return " at line " + std::to_string(line); }

// Control characters and bytes from 0x7F up are shown as hexadecimal, so a single byte of a longer
// UTF-8 character does not break the message.
std::string shownChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u > ' ' && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", u);
    return buf;
}

// Copying it is cheap and gives an independent position, which findFirstTree uses to look ahead.
// peek and take do not check the bounds, so callers test atEnd first.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    int line() const { return line_; }

    // A line ends at "\n", "\r\n" or a lone "\r".
    char take() {
        const char c = text_[pos_++];
        // In "\r\n" the '\r' is not counted and the '\n' is, which makes one line of the pair.
        if (c == '\n' || (c == '\r' && (atEnd() || peek() != '\n'))) ++line_;
        return c;
    }

    void skipSpace() {
        while (!atEnd() && isSpace(peek())) take();
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class TreeParser {
public:
    TreeParser(std::string_view text, std::vector<SgfNode>& nodes) : in_(text), nodes_(nodes) {}

    FileResult run() {
        if (!findFirstTree())
            return FileResult::failure("not an SGF file: no game tree \"(;\" found");
        // Each open '(' has one entry. The loop returns once the stack is empty, so back() is
        // valid wherever it is used.
        levels_.push_back({in_.line(), false});
        in_.take();  // the '(' whose ';' findFirstTree saw
        in_.skipSpace();
        for (;;) {
            in_.skipSpace();
            if (in_.atEnd())
                return FileResult::failure("unexpected end of file: the game tree begun" +
                                           at(levels_.back().line) + " is not closed");
            const char c = in_.peek();
            FileResult step;
            if (c == ';')
                step = node();
            else if (c == '(')
                step = openVariation();
            else if (c == ')') {
                in_.take();
                levels_.pop_back();
                // The first tree to close is the deepest one on the main line; all that
                // follows is another variation.
                mainLineEnded_ = true;
                // Text after the closing parenthesis of the first tree is not read, whether it is
                // another game or stray characters.
                if (levels_.empty()) return FileResult::success();
            } else
                return FileResult::failure("unexpected character " + shownChar(c) + at(in_.line()));
            if (!step.ok) return step;
        }
    }

private:
    // `line` is where the '(' stood, for the message about an unclosed tree; `hasVariation` bars
    // further nodes at that level.
    struct Level {
        int line;
        bool hasVariation;
    };

    // Leaves the scanner on the '(' of the first "(" [white space] ";" in the text.
    bool findFirstTree() {
        while (!in_.atEnd()) {
            if (in_.peek() != '(') {
                in_.take();
                continue;
            }
            // The real scanner moves on by one character only, so in "((;" the second '(' is still
            // found.
            Scanner ahead = in_;
            ahead.take();
            ahead.skipSpace();
            if (!ahead.atEnd() && ahead.peek() == ';') return true;
            in_.take();
        }
        return false;
    }

    FileResult openVariation() {
        const int line = in_.line();
        in_.take();
        in_.skipSpace();
        if (in_.atEnd() || in_.peek() != ';')
            return FileResult::failure("a variation without a node" + at(line));
        // Marks the parent, so it has to come before the push that makes the new level the last
        // one. The ';' is left for node() to take.
        levels_.back().hasVariation = true;
        levels_.push_back({line, false});
        return FileResult::success();
    }

    FileResult node() {
        // A game tree is its sequence of nodes, then its variations; nothing after them.
        if (levels_.back().hasVariation)
            return FileResult::failure("a node after a variation" + at(in_.line()));
        SgfNode n;
        n.line = in_.line();
        in_.take();
        for (;;) {
            in_.skipSpace();
            if (in_.atEnd() || !isLetter(in_.peek())) break;
            SgfProperty p;
            if (FileResult r = property(p); !r.ok) return r;
            if (!mainLineEnded_) n.properties.push_back(std::move(p));
        }
        // In "(;B[aa](;W[bb])(;W[cc]))" the first ')' ends the main line, so B[aa] and W[bb] are
        // stored and W[cc] is only checked. A node without properties is stored too.
        if (!mainLineEnded_) nodes_.push_back(std::move(n));
        return FileResult::success();
    }

    FileResult property(SgfProperty& p) {
        p.line = in_.line();
        // "AddBlack" gives the id "AB" and keeps the full spelling in rawId for messages. An
        // identifier without capitals gets an empty id.
        while (!in_.atEnd() && isLetter(in_.peek())) {
            const char c = in_.take();
            p.rawId += c;
            // Old files spell identifiers out ("AddBlack"); only the capitals count.
            if (isUpper(c)) p.id += c;
        }
        in_.skipSpace();
        if (in_.atEnd() || in_.peek() != '[')
            return FileResult::failure("property " + p.rawId + " without a value" + at(p.line));
        while (!in_.atEnd() && in_.peek() == '[') {
            std::string v;
            // The value is scanned even when it will not be stored, because a ')' or ';' inside it
            // must not be taken for structure.
            if (FileResult r = value(v); !r.ok) return r;
            if (!mainLineEnded_) p.values.push_back(std::move(v));
            in_.skipSpace();
        }
        return FileResult::success();
    }

    FileResult value(std::string& v) {
        const int line = in_.line();
        const auto unexpectedEnd = [line] {
            return FileResult::failure("unexpected end of file inside a property value" + at(line));
        };
        in_.take();  // '['
        for (;;) {
            if (in_.atEnd()) return unexpectedEnd();
            const char c = in_.take();
            // Only an unescaped ']' ends the value: "a\]b" is stored as "a]b", and an opening
            // bracket inside is plain text.
            if (c == ']') return FileResult::success();
            if (c != '\\') {
                v += c;
                continue;
            }
            if (in_.atEnd()) return unexpectedEnd();
            const char e = in_.take();
            if (e == '\n' || e == '\r') {
                // A soft line break: the escaped line end (with its pair, if any) is dropped.
                const char pair = e == '\n' ? '\r' : '\n';
                if (!in_.atEnd() && in_.peek() == pair) in_.take();
                continue;
            }
            v += e;
        }
    }

    Scanner in_;
    std::vector<SgfNode>& nodes_;
    std::vector<Level> levels_;
    // Set at the first ')' and not cleared again, as whatever follows belongs to side variations.
    bool mainLineEnded_ = false;
};

}  // namespace

FileResult ParseSgfMainLine(std::string_view text, std::vector<SgfNode>& nodes) {
    return TreeParser(text, nodes).run();
}
