#include "tree/GameLine.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Node = GameTree::Node;

}  // namespace

std::vector<StepComment> CommentsOfLine(const SgfGame& game) {
    std::vector<StepComment> out;
    for (std::size_t s = 0; s < game.line.size(); ++s) {
        // A step without a node of its own (a pass put in between) has no comment.
        if (s > 0 && game.line[s] == game.line[s - 1]) continue;
        std::string text = game.tree.value(game.line[s], "C");
        std::string name = game.tree.value(game.line[s], "N");
        if (!text.empty() || !name.empty())
            out.push_back({static_cast<std::int32_t>(s), std::move(text), std::move(name)});
    }
    return out;
}

SgfMove MoveOf(const GameTree& tree, Node n, int size) {
    SgfMove m;
    for (const char* id : {"B", "W"}) {
        const int at = tree.find(n, id);
        if (at < 0) continue;
        m.colour = id[0] == 'B' ? Black : White;
        const std::string v = SgfPointValue(tree.value(n, id));
        if (v.size() == 2 && v[0] >= 'a' && v[1] >= 'a' && v[0] - 'a' < size && v[1] - 'a' < size &&
            !(v == "tt" && size <= 19)) {
            m.x = v[0] - 'a';
            m.y = v[1] - 'a';
        }
        break;
    }
    return m;
}

bool FollowSgfMove(SgfGame& game, const GO& record, bool asMainLine) {
    if (record.step < 1) return false;
    const auto before = static_cast<std::size_t>(record.step - 1);
    // Out of step with the record (it cannot be, short of a bug): hang the move from the
    // line's end rather than lose it, and leave the line shorter than the record, so that
    // saving writes the record as it stands; padding the line out to the record's step
    // would cost memory in proportion to a counter.
    const Node parent = before < game.line.size() ? game.line[before]
                        : game.line.empty()       ? GameTree::root()
                                                  : game.line.back();
    const Stone mover = record.opponent;
    const bool pass = record.lastX < 0;
    const std::string where =
        pass ? std::string() : std::string{char('a' + record.lastX), char('a' + record.lastY)};
    Node found = GameTree::kNoNode;
    for (Node c = game.tree.firstChild(parent);
         c != GameTree::kNoNode && found == GameTree::kNoNode; c = game.tree.nextSibling(c)) {
        const SgfMove m = MoveOf(game.tree, c, record.size);
        if (m.colour == mover && (pass ? m.x < 0 : m.x == record.lastX && m.y == record.lastY))
            found = c;
    }
    bool changed = false;
    if (found == GameTree::kNoNode) {
        found = game.tree.addChild(parent, asMainLine);
        game.tree.set(found, mover == Black ? "B" : "W", {where});
        changed = true;
    } else if (asMainLine && game.tree.firstChild(parent) != found) {
        game.tree.promote(found);
        changed = true;
    }
    game.line.resize(std::min(game.line.size(), before + 1), parent);
    game.line.push_back(found);
    return changed;
}

FileResult SwitchSgfLine(SgfGame& game, Node child, GO& record, Text* note) {
    GO played = record;
    played.whiteCaptured = played.blackCaptured = 0;  // the line's own captures
    std::vector<Node> line;
    std::int32_t shown = 0;
    if (FileResult r = PlaySgfLine(game.tree, child, played, line, {}, &shown, note); !r.ok)
        return r;
    while (played.step > shown) played.StepBack();
    played.clock.blackTenths = record.clock.blackTenths;
    played.clock.whiteTenths = record.clock.whiteTenths;
    record = std::move(played);
    game.line = std::move(line);
    return FileResult::success();
}

namespace {

// The stones each point got at steps 1 to lastStep, and whether set up rather than played,
// in the order they came: what a record's moves and set-up steps put on the board.
bool samePlacements(const GO& a, const GO& b) {
    if (a.size != b.size || a.lastStep != b.lastStep) return false;
    const auto placed = [](const GO& g, const Action& e) {
        return e.removed == 0 && e.step >= 1 && e.step <= g.lastStep;
    };
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y) {
            const std::deque<Action>& ha = a.history[x][y];
            const std::deque<Action>& hb = b.history[x][y];
            auto i = ha.begin(), j = hb.begin();
            for (;;) {
                while (i != ha.end() && !placed(a, *i)) ++i;
                while (j != hb.end() && !placed(b, *j)) ++j;
                if (i == ha.end() || j == hb.end()) {
                    if (i != ha.end() || j != hb.end()) return false;
                    break;
                }
                if (i->step != j->step || (i->setup != 0) != (j->setup != 0) ||
                    (i->setup != 0 && i->stone != j->stone))
                    return false;
                ++i;
                ++j;
            }
        }
    return true;
}

}  // namespace

bool SgfLineHoldsRecord(const SgfGame& game, const GO& record, const SgfBoard& start) {
    const GameTree& tree = game.tree;
    if (record.lastStep < 0 || game.line.size() != static_cast<std::size_t>(record.lastStep) + 1)
        return false;
    for (Node n : game.line)
        if (n >= tree.nodeCount()) return false;
    std::size_t depth = 0;
    for (Node n = game.line.back(); n != GameTree::kNoNode; n = tree.parent(n))
        if (++depth > tree.nodeCount()) return false;  // a loop: no tree

    GO played(kBoardLines, 0);
    std::vector<Node> steps;
    if (!PlaySgfLineTo(tree, game.line.back(), played, steps).ok || played.size != record.size ||
        steps != game.line || played.lastStep != record.lastStep ||
        FirstPlayer(played) != FirstPlayer(record) || !samePlacements(played, record))
        return false;
    const SgfBoard setup = StonesAtStart(played);
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y)
            if (setup[x][y] != start[x][y]) return false;
    return true;
}

namespace {

constexpr std::string_view kMarkIds[] = {"TR", "SQ", "CR", "MA", "LB",
                                         "AR", "LN", "SL", "DD", "VW"};
constexpr std::string_view kAnnotationIds[] = {"GB", "GW", "DM", "UC", "HO",
                                               "V",  "BM", "DO", "IT", "TE"};

bool oneOf(std::string_view id, const std::string_view (&ids)[10]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

bool SgfHoldsMoreThanALine(const SgfGame& game) {
    const GameTree& t = game.tree;
    for (Node n = 0; n < t.nodeCount(); ++n) {
        if (t.firstChild(n) != GameTree::kNoNode &&
            t.nextSibling(t.firstChild(n)) != GameTree::kNoNode)
            return true;
        for (std::size_t i = 0; i < t.propertyCount(n); ++i)
            if (oneOf(t.id(n, i), kMarkIds) || oneOf(t.id(n, i), kAnnotationIds)) return true;
    }
    return false;
}

SgfBeyondLine SgfBeyondTheLine(const SgfGame& game) {
    const GameTree& t = game.tree;
    SgfBeyondLine beyond;
    std::vector<bool> onLine(t.nodeCount(), false);
    for (Node n : game.line)
        if (n < t.nodeCount()) onLine[n] = true;
    for (Node n = 0; n < t.nodeCount(); ++n) {
        if (!onLine[n]) {
            ++beyond.variationNodes;
            continue;
        }
        // A variation starts at each child beside the one the line goes on with.
        for (Node c = t.firstChild(n); c != GameTree::kNoNode; c = t.nextSibling(c))
            if (!onLine[c]) ++beyond.variations;
        for (std::size_t i = 0; i < t.propertyCount(n); ++i) {
            if (oneOf(t.id(n, i), kMarkIds))
                beyond.marks += std::max<std::size_t>(1, t.values(n, i).size());
            else if (oneOf(t.id(n, i), kAnnotationIds))
                ++beyond.annotations;
        }
    }
    return beyond;
}

RecordEnd EndOfRecord(const GO& record, const GameResult& result) {
    // Play ends at two passes in a row; the result of such a record is the count's.
    if (record.playing == 0) return RecordEnd::Passed;
    return result.decided() ? RecordEnd::Decided : RecordEnd::Open;
}
