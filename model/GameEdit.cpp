#include "model/GameEdit.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "model/GameModel.h"
#include "files/Sgf.h"
#include "files/SgfMarkup.h"
#include "tree/GameLine.h"

namespace {

using Node = GameTree::Node;
using Properties = GameTree::Properties;
using Spot = std::pair<int, int>;

// The copy keeps the order and the raw spelling of each id, so that writing it back through
// putProperties does not respell properties the edit never touched.
GameTree::Properties spelt(const GameTree& tree, Node n) {
    Properties out;
    const std::size_t count = tree.propertyCount(n);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(std::string(tree.rawId(n, i)), tree.values(n, i));
    return out;
}

// Compares the short form of the stored id, so a property kept under a longer spelling is still
// found. Only the first match is returned.
Properties::iterator findId(Properties& props, const std::string& id) {
    return std::find_if(props.begin(), props.end(),
                        [&](const auto& p) { return GameTree::shortId(p.first) == id; });
}

// The pointer leads into `props` and goes stale once put adds or erases a property, so callers
// copy the list before changing it. Null means the property is absent, which is not the same as
// present with an empty value.
const std::vector<std::string>* valuesOf(const Properties& props, const std::string& id) {
    for (const auto& p : props)
        if (GameTree::shortId(p.first) == id) return &p.second;
    return nullptr;
}

// Column first, both counted from 0: (2, 3) gives "cd". The letters a to z cover 0 to 25.
std::string pointText(int x, int y) { return {char('a' + x), char('a' + y)}; }

// The points of a list of points ("ab", or "ab:cd" for a rectangle), in order; values
// that name no point are kept aside in `odd`, so that an edit drops nothing.
std::vector<Spot> pointsOf(const std::vector<std::string>* values, int size,
                           std::vector<std::string>* odd = nullptr) {
    std::vector<Spot> out;
    if (!values) return out;
    for (const std::string& written : *values) {
        const std::string v = SgfPointValue(written);
        // An empty value is not kept in `odd`: it is how put spells an empty list, and carrying it
        // along would leave a blank entry beside real points.
        if (!ForEachSgfPoint(v, size, [&](int x, int y) { out.emplace_back(x, y); }) && odd &&
            !v.empty())
            odd->push_back(written);
    }
    return out;
}

// Property `id` of `props` set to `values` where it stands (or added last); taken off when
// there are none, or kept as `id`[] when `keepEmpty`.
void put(Properties& props, const std::string& id, std::vector<std::string> values,
         bool keepEmpty = false) {
    auto it = findId(props, id);
    if (values.empty() && !keepEmpty) {
        if (it != props.end()) props.erase(it);
        return;
    }
    // An empty list is spelt with one empty value, so a property kept without points still needs
    // an entry here.
    if (values.empty()) values.push_back("");
    if (it != props.end())
        it->second = std::move(values);
    else
        props.emplace_back(id, std::move(values));
}

// `points` written as a list, the values that named no point kept after them.
void putPoints(Properties& props, const std::string& id, const std::vector<Spot>& points,
               const std::vector<std::string>& odd, bool keepEmpty = false) {
    std::vector<std::string> values;
    // A rectangle read by pointsOf comes back as its single points: "aa:bb" is written as four
    // values.
    for (auto [x, y] : points) values.push_back(pointText(x, y));
    values.insert(values.end(), odd.begin(), odd.end());
    put(props, id, std::move(values), keepEmpty);
}

// `p` taken out of list property `id`; true when it was there.
bool takePoint(Properties& props, const std::string& id, Spot p, int size) {
    std::vector<std::string> odd;
    std::vector<Spot> points = pointsOf(valuesOf(props, id), size, &odd);
    // Each copy of the point goes, so a point listed twice is off after one call. When it was not
    // listed the property is not rewritten, and its rectangles stay as spelt.
    const auto end = std::remove(points.begin(), points.end(), p);
    if (end == points.end()) return false;
    points.erase(end, points.end());
    putPoints(props, id, points, odd);
    return true;
}

// A point already covered, even by a rectangle, leaves the property as it was written.
void addPoint(Properties& props, const std::string& id, Spot p, int size) {
    std::vector<std::string> odd;
    std::vector<Spot> points = pointsOf(valuesOf(props, id), size, &odd);
    if (std::find(points.begin(), points.end(), p) != points.end()) return;
    points.push_back(p);
    putPoints(props, id, points, odd);
}

// The order of the first four must follow EditTool from Triangle to Cross, because click indexes
// this array by the difference from Triangle. SL has no tool there and is listed for clearMarks.
const char* const kShapes[] = {"TR", "SQ", "CR", "MA", "SL"};

// The label on `p` taken off; true when there was one.
bool takeLabel(Properties& props, Spot p) {
    auto it = findId(props, "LB");
    if (it == props.end()) return false;
    const std::string at = pointText(p.first, p.second) + ":";
    std::vector<std::string>& values = it->second;
    // Only the part before the first colon is compared, so "cd:A" matches point "cd" whatever its
    // text. A value without a colon is compared whole.
    const auto end = std::remove_if(values.begin(), values.end(), [&](const std::string& v) {
        return SgfPointValue(v.substr(0, v.find(':'))) + ":" == at;
    });
    if (end == values.end()) return false;
    values.erase(end, values.end());
    if (values.empty()) props.erase(it);
    return true;
}

// Every mark on `p` taken off: SGF allows one on a point.
void clearMarks(Properties& props, Spot p, int size) {
    for (const char* id : kShapes) takePoint(props, id, p, size);
    takeLabel(props, p);
}

// The text runs from after the first colon, so a label holding a colon of its own stays whole.
// Values without a colon have no text and are passed over.
std::vector<std::string> labelsOf(const Properties& props) {
    std::vector<std::string> out;
    if (const auto* values = valuesOf(props, "LB"))
        for (const std::string& v : *values)
            if (const std::size_t colon = v.find(':'); colon != std::string::npos)
                out.push_back(v.substr(colon + 1));
    return out;
}

// Compares the lists as written, so another order or spelling of the same points counts as a
// change too. That costs a replay, whereas a missed change would leave the board out of step with
// the node.
bool setUpChanged(const Properties& a, const Properties& b) {
    for (const char* id : {"AB", "AW", "AE"}) {
        const auto* va = valuesOf(a, id);
        const auto* vb = valuesOf(b, id);
        if ((va == nullptr) != (vb == nullptr) || (va && *va != *vb)) return true;
    }
    return false;
}

// Whether `n` is in the tree: each node up to the root among its parent's children.
bool attached(const GameTree& tree, Node n) {
    // A detached node can still name its parent, so following parent links alone proves nothing.
    // Each step is confirmed from the parent's side, by looking for the node among the children.
    if (n >= tree.nodeCount()) return false;
    for (Node k = n; tree.parent(k) != GameTree::kNoNode; k = tree.parent(k)) {
        bool found = false;
        for (Node c = tree.firstChild(tree.parent(k)); c != GameTree::kNoNode && !found;
             c = tree.nextSibling(c))
            found = c == k;
        if (!found) return false;
    }
    return true;
}

// The stone (x, y) held before the shown step of `record` was made: its events of that
// step undone, newest first, as stepping back undoes them.
Stone stoneBeforeStep(const GO& record, int x, int y) {
    Stone stone = record.board[x][y];
    const std::deque<Action>& history = record.history[x][y];
    for (auto it = history.rbegin(); it != history.rend() && it->step >= record.step; ++it)
        if (it->step == record.step) stone = StoneBefore(*it, record.opponent);
    return stone;
}

bool hasMove(const GameTree& tree, Node n, int size) {
    return MoveOf(tree, n, size).colour != Empty;
}

}  // namespace

// ---------------------------------------------------------------- notes

std::string MoveNoteOf(const GameTree& tree, Node n) {
    if (n >= tree.nodeCount()) return {};
    const auto doubled = [&](const char* id) { return tree.value(n, id) == "2"; };
    // The order decides when a node carries several: TE hides BM, which hides IT, then DO. Only
    // the value "2" doubles a sign; another value, or none, counts as single.
    if (tree.has(n, "TE")) return doubled("TE") ? "!!" : "!";
    if (tree.has(n, "BM")) return doubled("BM") ? "??" : "?";
    if (tree.has(n, "IT")) return "!?";
    if (tree.has(n, "DO")) return "?!";
    return {};
}

std::string NoteOf(const GameTree& tree, Node n) {
    if (n >= tree.nodeCount()) return {};
    std::string out = MoveNoteOf(tree, n);
    const auto doubled = [&](const char* id) { return tree.value(n, id) == "2"; };
    // Each sign brings its own leading blank, and the first one is dropped at the end if no move
    // note stands before it. GB[2] with HO gives "B++ *"; with TE[1] as well, "! B++ *".
    if (tree.has(n, "GB")) out += doubled("GB") ? " B++" : " B+";
    if (tree.has(n, "GW")) out += doubled("GW") ? " W++" : " W+";
    if (tree.has(n, "DM")) out += " =";
    if (tree.has(n, "UC")) out += " ~";
    if (tree.has(n, "HO")) out += " *";
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

// ---------------------------------------------------------------- labels

std::string GameEditor::labelText(const std::string& typed) {
    std::string line;
    for (char c : typed) line += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    const auto first = line.find_first_not_of(' ');
    // Nothing but blanks yields an empty text, which setLabel takes as a request to clear the
    // point.
    if (first == std::string::npos) return {};
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    // Characters, not bytes: a UTF-8 sequence is kept whole.
    std::size_t end = 0, characters = 0;
    // Each pass takes one leading byte and the continuation bytes (10xxxxxx) behind it, so a
    // two-byte letter moves `end` by 2 and `characters` by 1.
    while (end < line.size() && characters < kLongestLabel) {
        ++end;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    line.resize(end);
    // Cut after a blank, the label ends with the word before it.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The first free label is given, so gaps are filled again: with A and C in use the next is B. The
// search ends because `used` is finite.
std::string GameEditor::nextLabel(const std::vector<std::string>& used, bool letters) {
    const auto free = [&](const std::string& s) {
        return std::find(used.begin(), used.end(), s) == used.end();
    };
    for (int i = 0;; ++i) {
        std::string s;
        // The letters are found from the last to the first. For i = 27, k % 26 is 1 and gives 'B',
        // then k becomes 27 / 26 - 1 = 0 and puts 'A' in front, then k is -1 and "AB" is done.
        if (letters) {
            // A .. Z, then AA .. ZZ, and so on.
            for (int k = i; k >= 0; k = k / 26 - 1) s.insert(s.begin(), char('A' + k % 26));
        } else {
            s = std::to_string(i + 1);
        }
        if (free(s)) return s;
    }
}

// ---------------------------------------------------------------- the commands

bool GameEditor::click(EditTool tool, int x, int y) {
    const GameModel& s = session_;
    const int size = s.record().size;
    if (x < 0 || y < 0 || x >= size || y >= size) return false;
    if (tool == EditTool::Black || tool == EditTool::White || tool == EditTool::Empty)
        return setUp(tool, x, y);
    const Node n = s.shownNode();
    if (n == GameTree::kNoNode || tool == EditTool::Arrow || tool == EditTool::Line) return false;
    const GameTree& tree = s.tree()->tree;
    Properties props = spelt(tree, n);
    const Spot p{x, y};
    switch (tool) {
        case EditTool::Triangle:
        case EditTool::Square:
        case EditTool::Circle:
        case EditTool::Cross: {
            const std::string id =
                kShapes[static_cast<int>(tool) - static_cast<int>(EditTool::Triangle)];
            if (!takePoint(props, id, p, size)) {
                clearMarks(props, p, size);
                addPoint(props, id, p, size);
            }
            break;
        }
        case EditTool::Letter:
        case EditTool::Number:
            if (!takeLabel(props, p)) {
                clearMarks(props, p, size);
                const std::string text = nextLabel(labelsOf(props), tool == EditTool::Letter);
                auto values =
                    valuesOf(props, "LB") ? *valuesOf(props, "LB") : std::vector<std::string>{};
                values.push_back(pointText(x, y) + ":" + text);
                put(props, "LB", std::move(values));
            }
            break;
        case EditTool::Dim: {
            // DD holds down the line until a node says otherwise: the node gets its own
            // only where it differs from what it inherits.
            std::vector<Spot> inherited;
            std::vector<std::string> odd;
            for (Node k = tree.parent(n); k != GameTree::kNoNode; k = tree.parent(k))
                if (const int at = tree.find(k, "DD"); at >= 0) {
                    const auto values = tree.values(k, static_cast<std::size_t>(at));
                    inherited = pointsOf(&values, size);
                    break;
                }
            const bool own = valuesOf(props, "DD") != nullptr;
            std::vector<Spot> dimmed =
                own ? pointsOf(valuesOf(props, "DD"), size, &odd) : inherited;
            if (const auto at = std::find(dimmed.begin(), dimmed.end(), p); at != dimmed.end())
                dimmed.erase(at);
            else
                dimmed.push_back(p);
            auto sorted = [](std::vector<Spot> v) {
                std::sort(v.begin(), v.end());
                return v;
            };
            if (odd.empty() && sorted(dimmed) == sorted(inherited))
                put(props, "DD", {});
            else
                putPoints(props, "DD", dimmed, odd, true);
            break;
        }
        default:
            return false;
    }
    Edit edit;
    return change(n, std::move(props), edit);
}

bool GameEditor::drag(EditTool tool, int x0, int y0, int x1, int y1) {
    const GameModel& s = session_;
    const int size = s.record().size;
    const Node n = s.shownNode();
    if (n == GameTree::kNoNode || (tool != EditTool::Arrow && tool != EditTool::Line)) return false;
    for (int v : {x0, y0, x1, y1})
        if (v < 0 || v >= size) return false;
    if (x0 == x1 && y0 == y1) return false;
    const std::string id = tool == EditTool::Arrow ? "AR" : "LN";
    Properties props = spelt(s.tree()->tree, n);
    std::vector<std::string> values =
        valuesOf(props, id) ? *valuesOf(props, id) : std::vector<std::string>{};
    const std::string ahead = pointText(x0, y0) + ":" + pointText(x1, y1);
    const std::string back = pointText(x1, y1) + ":" + pointText(x0, y0);
    // An arrow has a direction; a line is the same either way.
    const auto same = [&](const std::string& v) {
        const std::string w = SgfPointValue(v);
        return w == ahead || (id == "LN" && w == back);
    };
    const auto end = std::remove_if(values.begin(), values.end(), same);
    if (end != values.end())
        values.erase(end, values.end());
    else
        values.push_back(ahead);
    put(props, id, std::move(values));
    Edit edit;
    return change(n, std::move(props), edit);
}

bool GameEditor::setLabel(int x, int y, const std::string& typed) {
    const GameModel& s = session_;
    const int size = s.record().size;
    const Node n = s.shownNode();
    if (n == GameTree::kNoNode || x < 0 || y < 0 || x >= size || y >= size) return false;
    const std::string text = labelText(typed);
    Properties props = spelt(s.tree()->tree, n);
    clearMarks(props, {x, y}, size);
    if (!text.empty()) {
        auto values = valuesOf(props, "LB") ? *valuesOf(props, "LB") : std::vector<std::string>{};
        values.push_back(pointText(x, y) + ":" + text);
        put(props, "LB", std::move(values));
    }
    Edit edit;
    return change(n, std::move(props), edit);
}

bool GameEditor::annotate(const std::string& id, const std::string& value) {
    const GameModel& s = session_;
    const Node n = s.shownNode();
    if (n == GameTree::kNoNode) return false;
    static const std::vector<std::string> moves = {"TE", "BM", "DO", "IT"};
    static const std::vector<std::string> positions = {"GB", "GW", "DM", "UC"};
    const bool ofMove = std::find(moves.begin(), moves.end(), id) != moves.end();
    const bool ofPosition = std::find(positions.begin(), positions.end(), id) != positions.end();
    if (!ofMove && !ofPosition && id != "HO") return false;
    const bool valued = id != "DO" && id != "IT";
    if (valued && value != "1" && value != "2") return false;
    const GameTree& tree = s.tree()->tree;
    if (ofMove && !hasMove(tree, n, s.record().size)) return false;
    Properties props = spelt(tree, n);
    const auto* now = valuesOf(props, id);
    const bool same = now && (!valued || (!now->empty() && now->front() == value));
    for (const std::string& other : ofMove       ? moves
                                    : ofPosition ? positions
                                                 : std::vector<std::string>{id})
        put(props, other, {});
    if (!same) put(props, id, {valued ? value : std::string()}, true);
    Edit edit;
    return change(n, std::move(props), edit);
}

bool GameEditor::canSetUp() const { return session_.status() == Play; }

bool GameEditor::setUp(EditTool tool, int x, int y) {
    GameModel& s = session_;
    if (!canSetUp()) return false;
    const Node shown = s.shownNode();
    if (shown == GameTree::kNoNode) return false;
    const GameTree& tree = s.tree()->tree;
    const GO& record = s.record();
    const int size = record.size;
    const Spot p{x, y};
    const bool moveNode = hasMove(tree, shown, size);
    const Properties props = spelt(tree, shown);
    const bool ownSetUp =
        !moveNode && (valuesOf(props, "AB") || valuesOf(props, "AW") || valuesOf(props, "AE"));
    const Stone now = record.board[x][y];
    // The stone the point had before the node's own set-up.
    Stone before = now;
    if (!moveNode) {
        if (record.step == 0) {
            // Before the first move the set-up stones of every node down to here stand.
            std::vector<Node> path;
            for (Node k = tree.parent(shown); k != GameTree::kNoNode; k = tree.parent(k))
                path.push_back(k);
            before = Empty;
            for (auto k = path.rbegin(); k != path.rend(); ++k) {
                const Properties kp = spelt(tree, *k);
                for (auto [id, stone] :
                     {std::pair{"AE", Empty}, std::pair{"AB", Black}, std::pair{"AW", White}}) {
                    const auto points = pointsOf(valuesOf(kp, id), size);
                    if (std::find(points.begin(), points.end(), p) != points.end()) before = stone;
                }
            }
        } else if (ownSetUp) {
            // The node's set-up is a step of its own: the board before it is the step's.
            before = stoneBeforeStep(record, x, y);
        }
    }
    const Stone colour = tool == EditTool::Black ? Black : tool == EditTool::White ? White : Empty;
    Stone target;
    if (colour != Empty) {
        target = now == colour ? Empty : colour;
    } else if (now != Empty) {
        target = Empty;
    } else {
        // Empty on an empty point takes back the node's own emptying.
        const auto emptied = pointsOf(valuesOf(props, "AE"), size);
        if (moveNode || std::find(emptied.begin(), emptied.end(), p) == emptied.end()) return false;
        target = before;
    }
    if (target == now && !(colour == Empty && !moveNode)) return false;

    Edit edit;
    Node n = shown;
    if (moveNode) {
        // A move's node keeps its move: the stones go into a node after it, which the line
        // goes on through, as a move there would.
        // On a move with a continuation of a record explored, they go after the others, a
        // variation of their own; the game at the board goes on through them.
        n = s.addNode(shown, !s.exploring());
        EditPart added;
        added.kind = EditPart::Kind::Added;
        added.node = n;
        added.from = tree.childIndex(n);
        edit.parts.push_back(std::move(added));
    }
    Properties after = spelt(tree, n);
    for (const char* id : {"AB", "AW", "AE"}) takePoint(after, id, p, size);
    if (target != before)
        addPoint(after, target == Black ? "AB" : target == White ? "AW" : "AE", p, size);
    if (!change(n, std::move(after), edit)) {
        if (moveNode) s.applyEditPart(edit.parts.front(), false);
        return false;
    }
    return true;
}

bool GameEditor::change(Node n, Properties after, Edit& edit) {
    GameModel& s = session_;
    Properties before = spelt(s.tree()->tree, n);
    const bool added = !edit.empty();
    if (before == after && !added) return false;
    const bool setUp = setUpChanged(before, after) || added;
    EditPart part;
    part.kind = EditPart::Kind::Properties;
    part.node = n;
    part.before = before;
    part.after = after;
    s.applyEditPart(part, true);
    edit.parts.push_back(std::move(part));
    edit.change = GameChange::Marked;
    if (setUp) {
        const std::vector<Node>& line = s.tree()->line;
        edit.before = {line.empty() ? GameTree::root() : line.back(), s.record().step};
        // The revision moves on before the replay tells the change.
        edit.revisionBefore = s.contentRevision();
        s.reviseContent();
        edit.revisionAfter = s.contentRevision();
        if (!replay(n, GameChange::Marked, added ? GameParts(GamePart::TreeShape) : GameParts{})) {
            s.applyEditPart(edit.parts.back(), false);
            s.reviseContent(edit.revisionBefore);
            return false;
        }
        edit.after = {s.tree()->line.back(), s.record().step};
        s.journalEdit(std::move(edit));
        return true;
    }
    s.journalEdit(std::move(edit));
    s.announceEdit(GameChange::Marked);
    return true;
}

bool GameEditor::replay(Node show, GameChange what, GameParts extra) {
    GameModel& s = session_;
    const SgfGame* game = s.tree();
    if (!game || game->line.empty()) return false;
    // The line's end, or where the line leaves the tree when an undo took part of it; a
    // node off the line (one just made) takes the line through it.
    Node end = game->line.back();
    while (!attached(game->tree, end)) end = game->tree.parent(end);
    bool below = false;
    for (Node k = end; k != GameTree::kNoNode && !below; k = game->tree.parent(k))
        below = k == show;
    if (!below && attached(game->tree, show)) end = show;
    return s.replayLine(end, show, std::numeric_limits<std::int32_t>::max(), what, extra);
}

// ---------------------------------------------------------------- undo

bool GameEditor::undo(const Edit& edit) { return apply(edit, false); }

bool GameEditor::redo(const Edit& edit) { return apply(edit, true); }

bool GameEditor::replay(const Edit::Shown& shown, GameChange what, GameParts extra) {
    GameModel& s = session_;
    if (!s.tree() || !attached(s.tree()->tree, shown.end)) return false;
    return s.replayLine(shown.end, GameTree::kNoNode, shown.step, what, extra);
}

bool GameEditor::apply(const Edit& edit, bool forward) {
    GameModel& s = session_;
    if (!s.tree() || edit.empty()) return false;
    const GameTree& tree = s.tree()->tree;
    for (const EditPart& part : edit.parts)
        if (part.kind != EditPart::Kind::Info && part.node >= tree.nodeCount()) return false;
    struct Quiet {
        GameModel& model;
        explicit Quiet(GameModel& m) : model(m) { model.holdJournal(true); }
        ~Quiet() { model.holdJournal(false); }
    } quiet(s);
    const std::size_t count = edit.parts.size();
    GameParts shaped;
    for (std::size_t i = 0; i < count; ++i) {
        const EditPart& part = edit.parts[forward ? i : count - 1 - i];
        s.applyEditPart(part, forward);
        if (part.kind != EditPart::Kind::Properties && part.kind != EditPart::Kind::Info)
            shaped = GamePart::TreeShape;
    }
    // The count follows the rules and komi put back, as it followed them when edited.
    if (s.recountIfStale()) shaped |= GamePart::Board | GamePart::Count | GamePart::Log;
    // Back at the revision the edit was made from (undone) or at (done again); anything
    // else is a state never saved.
    const std::uint64_t from = forward ? edit.revisionBefore : edit.revisionAfter;
    const std::uint64_t to = forward ? edit.revisionAfter : edit.revisionBefore;
    if (s.contentRevision() == from && to != 0)
        s.reviseContent(to);
    else
        s.reviseContent();
    const Edit::Shown& shown = forward ? edit.after : edit.before;
    if (shown.end != GameTree::kNoNode) return replay(shown, edit.change, shaped);
    s.announceEdit(edit.change, shaped);
    return true;
}
