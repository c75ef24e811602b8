#include "library/GameCode.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "files/Sgf.h"
#include "game/Stone.h"

using namespace GameCode;
using Node = GameTree::Node;

namespace {

int sizeOf(const GameTree& tree) {
    const std::string sz = tree.value(GameTree::root(), "SZ");
    if (sz.empty()) return 19;
    // "19" or the rectangular "19:19"; a board that is not square is no Go board here.
    const std::size_t colon = sz.find(':');
    const std::string first = sz.substr(0, colon);
    if (colon != std::string::npos && sz.substr(colon + 1) != first) return -1;
    if (first.empty() || first.size() > 3) return -1;
    int n = 0;
    for (char c : first) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The board of one line as the coder walks down it, with the liberty search the rules need.
class CodingBoard {
public:
    explicit CodingBoard(int size) : size_(size) { cells_.fill(Empty); }

    int size() const { return size_; }
    Stone at(int p) const { return cells_[p]; }
    void set(int p, Stone s) { cells_[p] = s; }

    // Whether the point written `v` ("cd") is on the board, and which it is.
    bool point(std::string_view v, int& p) const {
        if (v.size() != 2 || v[0] < 'a' || v[0] > 'z' || v[1] < 'a' || v[1] > 'z') return false;
        const int x = v[0] - 'a', y = v[1] - 'a';
        if (x >= size_ || y >= size_) return false;
        p = y * 19 + x;
        return true;
    }

    // Every stone of colour c whose group has no liberty, appended to `dead`.
    void breathless(Stone c, std::vector<int>& dead) {
        ++stamp_;
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const int p = y * 19 + x;
                if (cells_[p] == c && seen_[p] != stamp_) groupIfDead(p, dead);
            }
    }
    // The group at p (of its colour) appended to `dead` when it has no liberty; the caller
    // has moved stamp_ on for this search.
    void groupIfDead(int p, std::vector<int>& dead) {
        const Stone c = cells_[p];
        const std::size_t first = dead.size();
        bool breathes = false;
        std::size_t i = first;
        dead.push_back(p);
        seen_[p] = stamp_;
        for (; i < dead.size(); ++i) {
            const int q = dead[i];
            const int x = q % 19, y = q / 19;
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= size_ || ny[k] >= size_) continue;
                const int r = ny[k] * 19 + nx[k];
                if (cells_[r] == Empty) breathes = true;
                else if (cells_[r] == c && seen_[r] != stamp_) {
                    seen_[r] = stamp_;
                    dead.push_back(r);
                }
            }
        }
        if (breathes) dead.resize(first);
    }
    // Dead groups of colour c next to p (a stone just placed there).
    void deadNeighbours(int p, Stone c, std::vector<int>& dead) {
        ++stamp_;
        const int x = p % 19, y = p / 19;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= size_ || ny[k] >= size_) continue;
            const int r = ny[k] * 19 + nx[k];
            if (cells_[r] == c && seen_[r] != stamp_) groupIfDead(r, dead);
        }
    }
    void deadGroupAt(int p, std::vector<int>& dead) {
        ++stamp_;
        groupIfDead(p, dead);
    }

private:
    int size_;
    std::array<Stone, kPoints> cells_;
    std::array<std::uint32_t, kPoints> seen_{};
    std::uint32_t stamp_ = 0;
};

class Coder {
public:
    Coder(const GameTree& tree, CodedGame& out) : tree_(tree), out_(out), board_(out.size) {}

    void run() {
        // Preorder with an explicit stack: records of a million moves would overflow the
        // call stack.
        struct Frame {
            Node node;
            std::size_t firstWord;  // where the node's words begin
            std::size_t endWord;    // and end
            bool breathless;        // some group stood without a liberty after set-up stones
            bool played;            // the line could be played down to here
        };
        std::vector<Frame> path;
        Node n = GameTree::root();
        int pendingUp = 0;
        for (;;) {
            if (pendingUp > 0) {
                out_.words.push_back(word(kUp, 0, 0, 0) | static_cast<std::uint16_t>(pendingUp));
                pendingUp = 0;
            }
            const bool parentPlayed = path.empty() || path.back().played;
            const bool parentBreathless = !path.empty() && path.back().breathless;
            Frame f{n, out_.words.size(), 0, parentBreathless, parentPlayed};
            if (parentPlayed)
                f.played = codeNode(n, f.breathless);
            else
                out_.words.push_back(word(kPlainNode, kNoPoint, Empty, Empty));
            f.endWord = out_.words.size();
            ++out_.nodes;
            path.push_back(f);
            if (tree_.firstChild(n) != GameTree::kNoNode) {
                n = tree_.firstChild(n);
                continue;
            }
            // Back up to the nearest node with a next sibling, undoing the board.
            int up = 0;
            Node next = GameTree::kNoNode;
            while (!path.empty()) {
                const Frame top = path.back();
                path.pop_back();
                undo(top.firstWord, top.endWord);
                ++up;
                if (tree_.nextSibling(top.node) != GameTree::kNoNode) {
                    next = tree_.nextSibling(top.node);
                    break;
                }
            }
            if (next == GameTree::kNoNode) break;
            // The sibling hangs from the node now on top, so the last node popped was its
            // sibling: going up `up` nodes leaves the parent on top.
            pendingUp = up;
            while (pendingUp > 0x1FFF) {
                out_.words.push_back(word(kUp, 0, 0, 0) | 0x1FFF);
                pendingUp -= 0x1FFF;
            }
            n = next;
        }
    }

private:
    void note(const char* english, Node n) {
        if (!out_.note.empty()) return;
        out_.note = Text(english, {Text::number(tree_.line(n))});
    }

    void change(int p, Stone s) {
        const Stone old = board_.at(p);
        if (old == s) return;
        out_.words.push_back(word(kChange, p, s, old));
        board_.set(p, s);
    }

    // Codes node n onto the board; false when it cannot be played (it is then coded as a
    // node that changes nothing, as is all below it).
    bool codeNode(Node n, bool& breathless) {
        const std::size_t start = out_.words.size();
        out_.words.push_back(word(kPlainNode, kNoPoint, Empty, Empty));
        const std::size_t count = tree_.propertyCount(n);
        int moveAt = -1;
        Stone mover = Empty;
        bool setUp = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view id = tree_.id(n, i);
            if (id == "AB" || id == "AW" || id == "AE") {
                const Stone colour = id == "AB" ? Black : id == "AW" ? White : Empty;
                for (const std::string& written : tree_.values(n, i)) {
                    const std::string v = SgfPointValue(written);
                    if (v.empty()) continue;
                    const std::size_t colon = v.find(':');
                    const std::string a = v.substr(0, colon);
                    const std::string b = colon == std::string::npos ? a : v.substr(colon + 1);
                    int p0, p1;
                    if (!board_.point(a, p0) || !board_.point(b, p1)) {
                        return refuse(start, n, QT_TRANSLATE_NOOP(
                            "Files", "a set-up stone at line %1 is off the board; the line stops there"));
                    }
                    for (int x = std::min(p0 % 19, p1 % 19); x <= std::max(p0 % 19, p1 % 19); ++x)
                        for (int y = std::min(p0 / 19, p1 / 19); y <= std::max(p0 / 19, p1 / 19); ++y)
                            change(y * 19 + x, colour);
                    setUp = true;
                }
            } else if ((id == "B" || id == "W") && moveAt < 0) {
                if (mover != Empty || tree_.has(n, id == "B" ? "W" : "B"))
                    return refuse(start, n, QT_TRANSLATE_NOOP(
                        "Files", "a node at line %1 holds moves of both colours; the line stops there"));
                mover = id == "B" ? Black : White;
                const std::vector<std::string> values = tree_.values(n, i);
                const std::string v = values.size() == 1 ? SgfPointValue(values.front()) : "?";
                if (v.empty() || (v == "tt" && board_.size() <= 19)) continue;  // a pass
                if (!board_.point(v, moveAt))
                    return refuse(start, n, QT_TRANSLATE_NOOP(
                        "Files", "the move at line %1 is not a point of the board; the line stops there"));
            }
        }
        if (setUp) {
            std::vector<int> dead;
            board_.breathless(Black, dead);
            board_.breathless(White, dead);
            breathless = !dead.empty();
        }
        if (moveAt < 0) {
            if (mover != Empty) out_.words[start] = word(kPlainNode, kNoPoint, mover, Empty);
            return true;
        }
        const Stone old = board_.at(moveAt);
        const std::uint16_t move = word(kMove, moveAt, mover, old);
        if (out_.words.size() == start + 1)
            out_.words[start] = word(kMoveNode, moveAt, mover, old);
        else
            out_.words.push_back(move);
        board_.set(moveAt, mover);
        const Stone other = mover == Black ? White : Black;
        dead_.clear();
        if (breathless) board_.breathless(other, dead_);
        else board_.deadNeighbours(moveAt, other, dead_);
        for (int p : dead_) change(p, Empty);
        dead_.clear();
        if (breathless) board_.breathless(mover, dead_);
        else board_.deadGroupAt(moveAt, dead_);
        for (int p : dead_) change(p, Empty);
        if (breathless) {
            // Once every group breathes again the quick way is good for the rest of the line.
            std::vector<int> left;
            board_.breathless(Black, left);
            board_.breathless(White, left);
            breathless = !left.empty();
        }
        return true;
    }

    bool refuse(std::size_t start, Node n, const char* why) {
        undo(start, out_.words.size());
        out_.words.resize(start);
        out_.words.push_back(word(kPlainNode, kNoPoint, Empty, Empty));
        note(why, n);
        return false;
    }

    // Puts the board back as it was before the words [first, end).
    void undo(std::size_t first, std::size_t end) {
        for (std::size_t i = end; i-- > first;) {
            const std::uint16_t w = out_.words[i];
            const Kind k = kindOf(w);
            if (k == kUp) continue;
            if (k == kPlainNode) continue;
            board_.set(pointOf(w), static_cast<Stone>(oldStone(w)));
        }
    }

    const GameTree& tree_;
    CodedGame& out_;
    CodingBoard board_;
    std::vector<int> dead_;
};

}  // namespace

FileResult CodeGame(const GameTree& tree, CodedGame& out) {
    out = CodedGame{};
    const int size = sizeOf(tree);
    if (size < 1 || size > 19)
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "a board of %1 lines is not searched"),
                                        {Text::literal(tree.value(GameTree::root(), "SZ"))}));
    out.size = size;
    Coder(tree, out).run();
    return FileResult::success();
}

std::vector<GameTree::Node> NodesInCodeOrder(const GameTree& tree) {
    std::vector<Node> order;
    order.reserve(tree.nodeCount());
    std::vector<Node> stack{GameTree::root()};
    while (!stack.empty()) {
        const Node n = stack.back();
        stack.pop_back();
        order.push_back(n);
        // Children pushed last to first, so the first is taken next.
        std::vector<Node> kids = tree.children(n);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return order;
}
