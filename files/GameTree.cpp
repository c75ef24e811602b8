/*
 * Reads SGF text into a tree, lets it be edited, and writes it back. Nodes refer to each other by
 * index; a node's properties are one unbroken run in properties_, each entry holding the index of
 * its identifier and an offset into pool_, where the values lie with their lengths before them.
 * ParseCollection cuts a text into game trees, and parseAt gives each to a TreeParser, which takes
 * characters from a Scanner and fills the vectors directly. Edits append new entries and redirect
 * the node to them; Format walks the links to produce text.
 */
#include "files/GameTree.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isUpper(c) || (c >= 'a' && c <= 'z'); }
// Any control character counts as white space between tokens, as real files have them.
bool isSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

Text number(long long n) { return Text::number(n); }

// Control characters, the blank and bytes beyond ASCII come out as a number, so that a message
// stays readable: a line feed gives 0x0A.
std::string shownChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u > ' ' && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", u);
    return buf;
}

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02, and a count below 128 takes a single byte. getCount must mirror this exactly.
void putCount(std::string& out, std::size_t n) {
    while (n >= 0x80) {
        out += static_cast<char>(0x80 | (n & 0x7F));
        n >>= 7;
    }
    out += static_cast<char>(n);
}

// Leaves `pos` just after the count, where the data it describes begins. There is no check against
// the pool's end, so `pos` must be the start of something putCount wrote.
std::size_t getCount(const std::string& pool, std::size_t& pos) {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(pool[pos++]);
        n |= std::size_t{b & 0x7Fu} << shift;
        if (b < 0x80) return n;
    }
}

constexpr std::size_t kMostNodes = GameTree::kMostNodes;

}  // namespace

// The reverse of what TreeParser::value resolves: a]b becomes a\]b, and a backslash is doubled.
// Without it a bracket in a comment would end the value early.
std::string SgfEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------- the tree

GameTree::GameTree() {
    // The root exists from the start as node 0, so an empty tree can already be edited and
    // written. nodes_ and lineSteps_ run in parallel and must grow together.
    nodes_.push_back({kNoNode, kNoNode, kNoNode, kNoNode});
    lineSteps_.push_back(0);
}

std::vector<GameTree::Node> GameTree::children(Node n) const {
    std::vector<Node> out;
    for (Node c = firstChild(n); c != kNoNode; c = nextSibling(c)) out.push_back(c);
    return out;
}

// No count is stored: the run ends at the entry whose id carries the kLast bit. A node without
// properties has kNoNode for its start, because a run has at least one entry.
std::size_t GameTree::propertyCount(Node n) const {
    std::uint32_t p = nodes_[n].firstProperty;
    if (p == kNoNode) return 0;
    std::size_t count = 1;
    while (!(properties_[p].id & kLast)) ++p, ++count;
    return count;
}

// The kLast bit shares the field with the identifier's index and must be masked off before the
// lookup. `i` must be below propertyCount(n).
std::string_view GameTree::id(Node n, std::size_t i) const {
    return shortIds_[properties_[nodes_[n].firstProperty + i].id & ~kLast];
}

std::string_view GameTree::rawId(Node n, std::size_t i) const {
    return ids_[properties_[nodes_[n].firstProperty + i].id & ~kLast];
}

std::vector<std::string> GameTree::values(Node n, std::size_t i) const {
    // The pool holds the number of values, then a length and the bytes of each: "cc" and "dd" lie
    // there as 2, 2, cc, 2, dd. Lengths rather than end marks allow any byte within a value.
    std::size_t pos = properties_[nodes_[n].firstProperty + i].values;
    const std::size_t count = getCount(pool_, pos);
    std::vector<std::string> out;
    out.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t length = getCount(pool_, pos);
        out.emplace_back(pool_, pos, length);
        pos += length;
    }
    return out;
}

// Compares by capitals, so "AB" also finds a property spelt "AddBlack"; of several the first
// counts.
int GameTree::find(Node n, std::string_view wanted) const {
    const std::size_t count = propertyCount(n);
    for (std::size_t i = 0; i < count; ++i)
        if (id(n, i) == wanted) return static_cast<int>(i);
    return -1;
}

// An absent property and one with an empty value both give an empty string; use find to tell them
// apart.
std::string GameTree::value(Node n, std::string_view wanted) const {
    const int i = find(n, wanted);
    if (i < 0) return {};
    std::vector<std::string> v = values(n, static_cast<std::size_t>(i));
    return v.empty() ? std::string() : std::move(v.front());
}

// Looks at the table of identifiers and not at the nodes, which makes it quick on a large tree.
// The table keeps an identifier after its last property is removed, so only false is conclusive.
bool GameTree::mentions(std::string_view wanted) const {
    return std::find(shortIds_.begin(), shortIds_.end(), wanted) != shortIds_.end();
}

std::string GameTree::shortId(std::string_view spelt) {
    std::string capitals;
    for (char c : spelt)
        if (isUpper(c)) capitals += c;
    return capitals;
}

std::uint32_t GameTree::idIndex(std::string_view wanted) {
    // Looked up, not searched: a file may spell hundreds of thousands of identifiers.
    const auto [it, added] =
        idLookup_.try_emplace(std::string(wanted), static_cast<std::uint32_t>(ids_.size()));
    if (!added) return it->second;
    ids_.emplace_back(wanted);
    shortIds_.push_back(shortId(wanted));
    return static_cast<std::uint32_t>(ids_.size() - 1);
}

// Appends only, so the offsets handed out earlier stay valid. The layout must match what `values`
// and Format decode.
std::uint32_t GameTree::addValues(const std::vector<std::string>& values) {
    const auto offset = static_cast<std::uint32_t>(pool_.size());
    putCount(pool_, values.size());
    for (const std::string& v : values) {
        putCount(pool_, v.size());
        pool_ += v;
    }
    return offset;
}

std::vector<GameTree::Property> GameTree::propertiesOf(Node n) const {
    const std::size_t count = propertyCount(n);
    std::vector<Property> out;
    for (std::size_t i = 0; i < count; ++i) {
        Property p = properties_[nodes_[n].firstProperty + i];
        // The copies carry no end mark: their order or number may change before setProperties
        // marks the new last entry.
        p.id &= ~kLast;
        out.push_back(p);
    }
    return out;
}

// The node's old entries stay behind unused: edits are few, and the pool is never
// rewritten while values may be read.
void GameTree::setProperties(Node n, const std::vector<Property>& props) {
    if (props.empty()) {
        nodes_[n].firstProperty = kNoNode;
        return;
    }
    // The new run lies at the end of properties_, which is what lets `add` extend it in place. A
    // node emptied above leaves grown_ as it was, so `add` checks firstProperty too.
    grown_ = n;
    nodes_[n].firstProperty = static_cast<std::uint32_t>(properties_.size());
    for (std::size_t i = 0; i < props.size(); ++i) {
        Property p = props[i];
        if (i + 1 == props.size()) p.id |= kLast;
        properties_.push_back(p);
    }
}

void GameTree::set(Node n, std::string_view wanted, const std::vector<std::string>& values) {
    std::vector<Property> props = propertiesOf(n);
    // An empty list is stored as one empty value, since SGF has no property without brackets: it
    // is written as "[]".
    const std::uint32_t offset = addValues(values.empty() ? std::vector<std::string>{""} : values);
    const auto it = std::find_if(props.begin(), props.end(),
                                 [&](const Property& p) { return shortIds_[p.id] == wanted; });
    // Only the first property of that name is changed; it keeps its place and spelling and just
    // points at the new values.
    if (it != props.end())
        it->values = offset;
    else
        props.push_back({idIndex(wanted), offset});
    setProperties(n, props);
}

void GameTree::add(Node n, std::string_view wanted, const std::vector<std::string>& values) {
    // A node being built property by property holds the last entries: it grows in place,
    // so a root of many properties costs its length and not the square of it.
    if (n == grown_ && nodes_[n].firstProperty != kNoNode) {
        const std::uint32_t id = idIndex(wanted);
        const std::uint32_t offset =
            addValues(values.empty() ? std::vector<std::string>{""} : values);
        // The end mark moves from the old last entry to the new one. Left on both, the run would
        // seem to end before the new property.
        properties_.back().id &= ~kLast;
        properties_.push_back({id | kLast, offset});
        return;
    }
    std::vector<Property> props = propertiesOf(n);
    props.push_back(
        {idIndex(wanted), addValues(values.empty() ? std::vector<std::string>{""} : values)});
    setProperties(n, props);
}

void GameTree::remove(Node n, std::string_view wanted) {
    if (find(n, wanted) < 0) return;
    std::vector<Property> props = propertiesOf(n);
    // Drops each property whose capitals match, where `set` changes only the first.
    std::erase_if(props, [&](const Property& p) { return shortIds_[p.id] == wanted; });
    setProperties(n, props);
}

GameTree::Node GameTree::addChild(Node parent, bool first) {
    const auto n = static_cast<Node>(nodes_.size());
    nodes_.push_back({parent, kNoNode, kNoNode, kNoNode});
    lineSteps_.push_back(0);
    // Taken after the push_back above, which may move the nodes and would leave an earlier
    // reference dangling.
    Node& head = nodes_[parent].firstChild;
    if (first || head == kNoNode) {
        nodes_[n].nextSibling = head;
        head = n;
    } else {
        // Appending walks the whole list of siblings, as a node does not record its last child.
        Node last = head;
        while (nodes_[last].nextSibling != kNoNode) last = nodes_[last].nextSibling;
        nodes_[last].nextSibling = n;
    }
    return n;
}

// Makes n the main line by putting it before its siblings, whose order among themselves stays: a,
// b, c with c promoted becomes c, a, b. n must stand among its parent's children, as the search
// for its predecessor has no other end.
void GameTree::promote(Node n) {
    const Node p = parent(n);
    if (p == kNoNode || nodes_[p].firstChild == n) return;
    Node before = nodes_[p].firstChild;
    while (nodes_[before].nextSibling != n) before = nodes_[before].nextSibling;
    nodes_[before].nextSibling = nodes_[n].nextSibling;
    nodes_[n].nextSibling = nodes_[p].firstChild;
    nodes_[p].firstChild = n;
}

bool GameTree::moveChild(Node n, bool earlier) {
    const Node p = parent(n);
    if (p == kNoNode) return false;
    if (!earlier) {
        const Node next = nodes_[n].nextSibling;
        // Moving n later is the same swap as moving its next sibling earlier, so one piece of
        // relinking serves both ways. A node already at the end it is moving towards gives false
        // and nothing changes.
        return next != kNoNode && moveChild(next, true);
    }
    if (nodes_[p].firstChild == n) return false;
    // link -> before -> n -> after becomes link -> n -> before -> after.
    Node* link = &nodes_[p].firstChild;
    while (nodes_[*link].nextSibling != n) link = &nodes_[*link].nextSibling;
    const Node before = *link;
    nodes_[before].nextSibling = nodes_[n].nextSibling;
    nodes_[n].nextSibling = before;
    *link = n;
    return true;
}

// Takes n out of its parent's list but leaves its parent and its own children in place, so that
// `attach` can put the whole branch back. For a node already out, the walk ends at kNoNode and
// nothing changes.
void GameTree::detach(Node n) {
    const Node p = parent(n);
    if (p == kNoNode) return;
    Node* link = &nodes_[p].firstChild;
    while (*link != kNoNode && *link != n) link = &nodes_[*link].nextSibling;
    if (*link == n) *link = nodes_[n].nextSibling;
    nodes_[n].nextSibling = kNoNode;
}

void GameTree::attach(Node n, std::size_t index) {
    const Node p = parent(n);
    if (p == kNoNode) return;
    detach(n);  // never twice among the children
    Node* link = &nodes_[p].firstChild;
    // The index counts the children without n, and one past the end appends. With children a, b,
    // c, attaching a at 2 first leaves b, c and then gives b, c, a.
    for (; *link != kNoNode && index > 0; --index) link = &nodes_[*link].nextSibling;
    nodes_[n].nextSibling = *link;
    *link = n;
}

// Asked before detach, this is the index with which attach restores the old place. The root gives
// 0.
std::size_t GameTree::childIndex(Node n) const {
    const Node p = parent(n);
    std::size_t index = 0;
    if (p == kNoNode) return index;
    for (Node c = nodes_[p].firstChild; c != kNoNode && c != n; c = nodes_[c].nextSibling) ++index;
    return index;
}

// Each node stores only how many lines it lies below the node read before it, so the line is the
// sum over the nodes up to n. That keeps nodes small but makes each call cost n steps; it suits
// messages, not loops over the tree. Nodes made by addChild add 0.
int GameTree::line(Node n) const {
    std::uint64_t line = 1;
    for (Node k = 0; k <= n && k < lineSteps_.size(); ++k) {
        if (lineSteps_[k] != 255) {
            line += lineSteps_[k];
            continue;
        }
        // 255 is no distance but a sign that the real one is in longLines_: a gap of 300 lines is
        // stored as 255 there and as {n, 300} here. The binary search relies on the parser adding
        // these pairs in rising node order.
        const auto it = std::lower_bound(longLines_.begin(), longLines_.end(),
                                         std::pair<Node, std::uint32_t>{k, 0});
        if (it != longLines_.end() && it->first == k) line += it->second;
    }
    return static_cast<int>(std::min<std::uint64_t>(line, 0x7FFFFFFF));
}

// ---------------------------------------------------------------- writing

GameTree::Properties GameTree::properties(Node n) const {
    Properties out;
    const std::size_t count = propertyCount(n);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(std::string(id(n, i).empty() ? rawId(n, i) : id(n, i)), values(n, i));
    return out;
}

std::string GameTree::Format(const std::vector<std::pair<Node, Properties>>& replaced) const {
    std::string out;
    // Only an estimate to avoid repeated growth; escapes and replaced properties may need more.
    out.reserve(pool_.size() + 4 * nodes_.size() + 3 * properties_.size() + 16);
    const auto props = [&](Node n) {
        out += ';';
        // The first entry for a node replaces its properties entirely, and an empty list leaves a
        // bare ";". The list is searched for each node written, so it should stay short.
        for (const auto& [node, given] : replaced) {
            if (node != n) continue;
            for (const auto& [name, values] : given) {
                out += name;
                for (const std::string& v : values) out.append(1, '[').append(SgfEscaped(v)).append(1, ']');
                if (values.empty()) out += "[]";
            }
            return;
        }
        const std::size_t count = propertyCount(n);
        for (std::size_t i = 0; i < count; ++i) {
            // An identifier without capitals has no short form: it stays as spelt.
            out += id(n, i).empty() ? rawId(n, i) : id(n, i);
            std::size_t pos = properties_[nodes_[n].firstProperty + i].values;
            const std::size_t values = getCount(pool_, pos);
            for (std::size_t k = 0; k < values; ++k) {
                const std::size_t length = getCount(pool_, pos);
                out += '[';
                out += SgfEscaped(std::string_view(pool_).substr(pos, length));
                out += ']';
                pos += length;
            }
            if (values == 0) out += "[]";
        }
    };
    out += '(';
    props(root());
    // Iterative, as a line of a million moves is a chain a million nodes deep. `pending`
    // holds, for each open set of variations, the next one to write.
    std::vector<Node> pending;
    Node n = root();
    for (;;) {
        // Goes down the first children. An only child continues the sequence on a new line; a
        // child with siblings opens a parenthesis, and its next sibling is put aside until this
        // branch is done. For a root a with children b and c the text is "(;a", "(;b)" and "(;c))"
        // on three lines.
        const Node c = firstChild(n);
        if (c != kNoNode) {
            if (nextSibling(c) == kNoNode) {
                out += '\n';
            } else {
                out += "\n(";
                pending.push_back(nextSibling(c));
            }
            props(c);
            n = c;
            continue;
        }
        out += ')';
        bool more = false;
        while (!pending.empty()) {
            const Node s = pending.back();
            pending.pop_back();
            // kNoNode means that the set of variations is finished, so this parenthesis closes the
            // sequence they hang from. In the example the second ")" after c comes from here.
            if (s == kNoNode) {
                out += ')';
                continue;
            }
            out += "\n(";
            // Pushed even when there is no further sibling: the kNoNode is what later closes the
            // enclosing sequence.
            pending.push_back(nextSibling(s));
            props(s);
            n = s;
            more = true;
            break;
        }
        if (!more) break;
    }
    out += '\n';
    return out;
}

// ---------------------------------------------------------------- reading

namespace {

// A cursor over the text that counts lines as it goes. peek and take need a character to be there,
// so callers ask atEnd first. It is small and copied freely to look ahead.
class Scanner {
public:
    explicit Scanner(std::string_view text, int line = 1) : text_(text), line_(line) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    int line() const { return line_; }

    // A line ends at "\n", "\r\n" or a lone "\r".
    char take() {
        const char c = text_[pos_++];
        // In "\r\n" the return is not counted, as the line feed after it will be.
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

}  // namespace

// Reads one game tree in a single pass, keeping the open parentheses on a stack of its own so that
// deep nesting cannot exhaust the call stack. It writes straight into the tree's vectors, and a
// failed run leaves them half filled; parseAt therefore gives it a tree that can be thrown away.
class TreeParser {
public:
    TreeParser(std::string_view text, GameTree& tree, int firstLine = 1)
        : in_(text, firstLine), tree_(tree), lastLine_(firstLine) {
        // Room for every node and property the text can hold, so that the vectors never
        // grow by doubling past what a large file needs.
        tree_.nodes_.reserve(std::min<std::size_t>(
            static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')), kMostNodes));
        tree_.lineSteps_.reserve(tree_.nodes_.capacity());
        tree_.properties_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '[')));
        tree_.pool_.reserve(text.size() / 2);
    }

    FileResult run() {
        if (!findFirstTree())
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "not an SGF file: no game tree \"(;\" found")));
        // The outermost level is the only one whose parent is kNoNode, by which newNode recognises
        // the root.
        levels_.push_back({in_.line(), false, GameTree::kNoNode, GameTree::kNoNode, GameTree::kNoNode});
        in_.take();  // the '(' whose ';' findFirstTree saw
        for (;;) {
            in_.skipSpace();
            if (in_.atEnd())
                return FileResult::failure(
                    Text(QT_TRANSLATE_NOOP("Files", "unexpected end of file: the game tree begun at "
                                                    "line %1 is not closed"),
                         {number(levels_.back().line)}));
            const char c = in_.peek();
            FileResult step;
            if (c == ';')
                step = node();
            else if (c == '(')
                step = openVariation();
            else if (c == ')') {
                in_.take();
                levels_.pop_back();
                // Success comes with the parenthesis that closes the first tree; text after it is
                // not looked at.
                if (levels_.empty()) return FileResult::success();
            } else
                return FileResult::failure(
                    Text(QT_TRANSLATE_NOOP("Files", "unexpected character %1 at line %2"),
                         {Text::literal(shownChar(c)), number(in_.line())}));
            if (!step.ok) return step;
        }
    }

private:
    struct Level {
        int line;
        bool hasVariation;
        GameTree::Node parent;        // the node the level's first node hangs from
        GameTree::Node tail;          // the level's last node so far
        GameTree::Node lastVariation; // the first node of the level's last variation
    };

    // Leaves the scanner on the '(' of the first "(" [white space] ";" in the text.
    bool findFirstTree() {
        while (!in_.atEnd()) {
            if (in_.peek() != '(') {
                in_.take();
                continue;
            }
            // Looks ahead with a copy, so the real scanner stays on the "(" and its line count is
            // right whether or not a ";" follows.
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
        // Requiring the ";" means that each level gets a node before it can open variations or
        // close, so the tail read below is always a real node.
        if (in_.atEnd() || in_.peek() != ';')
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "a variation without a node at line %1"), {number(line)}));
        // Marked before the push_back, while the enclosing level is still the last one.
        levels_.back().hasVariation = true;
        levels_.push_back({line, false, levels_.back().tail, GameTree::kNoNode, GameTree::kNoNode});
        return FileResult::success();
    }

    // Links the node under the level's last node or, when it opens a variation, under the node
    // that variation hangs from. Returns kNoNode when the tree is full. Runs before the ";" is
    // taken, so that the line recorded is that of the ";".
    GameTree::Node newNode() {
        Level& level = levels_.back();
        GameTree::Node n = 0;
        if (level.parent == GameTree::kNoNode && level.tail == GameTree::kNoNode) {
            n = GameTree::root();
        } else {
            if (tree_.nodes_.size() >= kMostNodes) return GameTree::kNoNode;
            n = static_cast<GameTree::Node>(tree_.nodes_.size());
            const GameTree::Node parent = level.tail != GameTree::kNoNode ? level.tail : level.parent;
            tree_.nodes_.push_back({parent, GameTree::kNoNode, GameTree::kNoNode, GameTree::kNoNode});
            tree_.lineSteps_.push_back(0);
            if (level.tail != GameTree::kNoNode) {
                tree_.nodes_[parent].firstChild = n;
            } else {
                // The first node of a variation follows its elder sibling.
                Level& outer = levels_[levels_.size() - 2];
                // Remembering the last variation spares a walk along the siblings, so a node with
                // very many variations still reads in linear time.
                if (outer.lastVariation == GameTree::kNoNode)
                    tree_.nodes_[parent].firstChild = n;
                else
                    tree_.nodes_[outer.lastVariation].nextSibling = n;
                outer.lastVariation = n;
            }
        }
        level.tail = n;
        const int lines = in_.line() - lastLine_;
        lastLine_ = in_.line();
        // 255 itself also goes to longLines_, because in the byte it serves as the sign to look
        // there.
        if (lines >= 255) {
            tree_.lineSteps_[n] = 255;
            tree_.longLines_.push_back({n, static_cast<std::uint32_t>(lines)});
        } else {
            tree_.lineSteps_[n] = static_cast<std::uint8_t>(lines);
        }
        return n;
    }

    FileResult node() {
        // A game tree is its sequence of nodes, then its variations; nothing after them.
        if (levels_.back().hasVariation)
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "a node after a variation at line %1"), {number(in_.line())}));
        const GameTree::Node n = newNode();
        if (n == GameTree::kNoNode)
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "more than %1 nodes: too large a game tree at line %2"),
                     {number(static_cast<long long>(kMostNodes)), number(in_.line())}));
        in_.take();
        // Properties are appended as they are read and nothing else is added meanwhile, so those
        // from `first` on are this node's unbroken run.
        const auto first = static_cast<std::uint32_t>(tree_.properties_.size());
        nodeValues_ = 0;
        for (;;) {
            in_.skipSpace();
            if (in_.atEnd() || !isLetter(in_.peek())) break;
            if (FileResult r = property(); !r.ok) return r;
            // A real node holds a few hundred values at most (a full board of set-up stones
            // and marks); the root's are copied into the game info as strings of their own.
            if (nodeValues_ > GameTree::kMostValuesInNode)
                return FileResult::failure(
                    Text(QT_TRANSLATE_NOOP("Files", "more than %1 values in one node at line %2"),
                         {number(static_cast<long long>(GameTree::kMostValuesInNode)),
                          number(in_.line())}));
        }
        // A node without properties keeps kNoNode; marking the last entry then would hit another
        // node's run.
        if (tree_.properties_.size() > first) {
            tree_.nodes_[n].firstProperty = first;
            tree_.properties_.back().id |= GameTree::kLast;
        }
        return FileResult::success();
    }

    // Reads an identifier and the bracketed values after it. Blanks may stand between them, but an
    // identifier with no "[" is an error.
    FileResult property() {
        const int line = in_.line();
        rawId_.clear();
        while (!in_.atEnd() && isLetter(in_.peek())) {
            const char c = in_.take();
            // Old files spell identifiers out ("AddBlack"); only the capitals count.
            rawId_ += c;
        }
        in_.skipSpace();
        if (in_.atEnd() || in_.peek() != '[')
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "property %1 without a value at line %2"),
                     {Text::literal(rawId_), number(line)}));
        values_.clear();
        std::size_t count = 0;
        const PointValue points = pointValueOf(rawId_);
        while (!in_.atEnd() && in_.peek() == '[') {
            if (FileResult r = value(points); !r.ok) return r;
            ++count;
            in_.skipSpace();
        }
        nodeValues_ += count;
        const auto offset = static_cast<std::uint32_t>(tree_.pool_.size());
        // The count goes before the values but is known only after the last of them, which is why
        // they are gathered in values_ first. The result has the layout addValues writes.
        putCount(tree_.pool_, count);
        tree_.pool_ += values_;
        // A lookup of the parser's own: idIndex builds a string on each call, while this finds a
        // repeated identifier without one.
        auto known = ids_.find(rawId_);
        if (known == ids_.end()) known = ids_.emplace(rawId_, tree_.idIndex(rawId_)).first;
        tree_.properties_.push_back({known->second, offset});
        return FileResult::success();
    }

    // How a property's values name points: not at all, as points or pairs of them
    // ("cc", "cc:dd"), or as a point with a text after it (LB, "cc:text").
    enum class PointValue { None, Points, Labelled };
    static PointValue pointValueOf(const std::string& rawId) {
        // The capitals are the identifier; at most two of them name a point property.
        char id[2] = {0, 0};
        std::size_t n = 0;
        for (char c : rawId) {
            if (c < 'A' || c > 'Z') continue;
            // A third capital rules out a point property: "AddBlack" gives AB and is one, while a
            // name with three capitals is left as it is.
            if (n == 2) return PointValue::None;
            id[n++] = c;
        }
        if (n == 1) return id[0] == 'B' || id[0] == 'W' ? PointValue::Points : PointValue::None;
        if (n != 2) return PointValue::None;
        static constexpr const char kPoints[][3] = {"AB", "AW", "AE", "TR", "SQ", "CR", "MA",
                                                    "SL", "DD", "TB", "TW", "VW", "AR", "LN"};
        for (const char* p : kPoints)
            if (id[0] == p[0] && id[1] == p[1]) return PointValue::Points;
        return id[0] == 'L' && id[1] == 'B' ? PointValue::Labelled : PointValue::None;
    }
    // A point written with blanks or line breaks inside ("[ cc]") is kept as the point, so
    // that it is written back as every reader expects it.
    static void dropBlanksOfPoints(std::string& value, PointValue points) {
        if (value.size() == 2 && value[0] > ' ' && value[1] > ' ') return;  // the usual "cc"
        // In a label only the part before the colon is a point, so "c c:a b" becomes "cc:a b" and
        // the text keeps its blank. A label without a colon is not touched.
        const std::size_t end = points == PointValue::Labelled ? value.find(':') : value.size();
        if (end == std::string::npos) return;
        const auto blank = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        };
        const auto stop = value.begin() + static_cast<std::ptrdiff_t>(end);
        value.erase(std::remove_if(value.begin(), stop, blank), stop);
    }

    // Appends the value, its length first, to values_.
    FileResult value(PointValue points) {
        // The line of the opening bracket, as an unclosed value runs to the end of the file and
        // the line there would help nobody.
        const int line = in_.line();
        const auto unexpectedEnd = [line] {
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "unexpected end of file inside a property value at line %1"),
                     {number(line)}));
        };
        in_.take();  // '['
        value_.clear();
        for (;;) {
            if (in_.atEnd()) return unexpectedEnd();
            const char c = in_.take();
            if (c == ']') break;
            if (c != '\\') {
                value_ += c;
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
            // The backslash is dropped and the character after it taken literally, so an escaped
            // "]" does not end the value.
            value_ += e;
        }
        if (points != PointValue::None) dropBlanksOfPoints(value_, points);
        putCount(values_, value_.size());
        values_ += value_;
        return FileResult::success();
    }

    Scanner in_;
    GameTree& tree_;
    std::vector<Level> levels_;
    int lastLine_;
    std::string rawId_, value_, values_;
    std::size_t nodeValues_ = 0;  // values of the node being read
    std::unordered_map<std::string, std::uint32_t> ids_;
};

FileResult GameTree::Parse(std::string_view text, GameTree& tree) { return parseAt(text, 1, tree); }

FileResult GameTree::parseAt(std::string_view text, int firstLine, GameTree& tree) {
    GameTree parsed;
    parsed.nodes_.clear();
    parsed.lineSteps_.clear();
    parsed.nodes_.push_back({kNoNode, kNoNode, kNoNode, kNoNode});
    parsed.lineSteps_.push_back(0);
    FileResult r = TreeParser(text, parsed, firstLine).run();
    // The caller's tree is replaced only by a complete one; after a failure it still holds what it
    // held before.
    if (r.ok) tree = std::move(parsed);
    return r;
}

namespace {

// Where the game tree that opens at `begin` ends (just after its last ")"), found by its
// parentheses outside property values; the text's end when it is not closed.
std::size_t endOfTree(std::string_view text, std::size_t begin) {
    int depth = 0;
    bool inValue = false;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (inValue) {
            if (c == '\\')
                ++i;
            else if (c == ']')
                inValue = false;
        } else if (c == '[') {
            inValue = true;
        } else if (c == '(') {
            // Parentheses count only outside values, so a comment containing ":)" does not upset
            // the depth. `begin` must be at a "(", which brings the depth to 1 at once.
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The next "(" [white space] ";" at or after `from`, or npos.
std::size_t nextTree(std::string_view text, std::size_t from) {
    for (std::size_t i = text.find('(', from); i != std::string_view::npos;
         i = text.find('(', i + 1)) {
        std::size_t k = i + 1;
        while (k < text.size() && isSpace(text[k])) ++k;
        if (k < text.size() && text[k] == ';') return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<GameTree::Piece> GameTree::ParseCollection(std::string_view text) {
    std::vector<Piece> out;
    std::size_t at = nextTree(text, 0);
    int line = 1;
    std::size_t counted = 0;  // the lines before `counted` are in `line`
    while (at != std::string_view::npos) {
        // The end is found by parentheses alone, whatever the parser makes of the contents, so one
        // faulty game does not stop those after it from being read. A tree that is never closed
        // takes the rest of the text.
        const std::size_t end = endOfTree(text, at);
        // Goes on from where the last count stopped, so all the text is counted once at most
        // however many games it holds. The line lets errors in later games name their place in the
        // whole text.
        for (; counted < at; ++counted) {
            const char c = text[counted];
            const bool pairedReturn =
                c == '\r' && counted + 1 < text.size() && text[counted + 1] == '\n';
            if (c == '\n' || (c == '\r' && !pairedReturn)) ++line;
        }
        Piece piece;
        piece.text = text.substr(at, end - at);
        // A failed piece is still added, with its text and the reason, so the caller can report it
        // and keep the others.
        piece.result = parseAt(piece.text, line, piece.tree);
        out.push_back(std::move(piece));
        at = nextTree(text, end);
    }
    return out;
}
