#include "tests/game/support/ReferenceGame.h"

#include <set>
#include <utility>
#include <vector>

// Everything here is worked out afresh from the board: a group is found by a flood from
// one of its stones each time it is asked for, as sets of points, with the edges tested
// point by point. Nothing is kept from one question to the next, so no shortcut of GO's
// (its framed board, its one flood per group, its early answer) is shared.

namespace {

using Spot = std::pair<int, int>;
using Spots = std::set<Spot>;

std::vector<Spot> neighbours(const GO& g, Spot p) {
    std::vector<Spot> out;
    const auto [x, y] = p;
    if (x > 0) out.push_back({x - 1, y});
    if (x < g.size - 1) out.push_back({x + 1, y});
    if (y > 0) out.push_back({x, y - 1});
    if (y < g.size - 1) out.push_back({x, y + 1});
    return out;
}

// The points joined to `start` by steps between neighbours that each land on a point
// `joins` accepts; `start` itself belongs whatever it holds.
template <class Joins>
Spots reach(const GO& g, Spot start, Joins joins) {
    Spots found{start};
    std::vector<Spot> open{start};
    while (!open.empty()) {
        const Spot p = open.back();
        open.pop_back();
        for (const Spot& n : neighbours(g, p))
            if (joins(n) && found.insert(n).second) open.push_back(n);
    }
    return found;
}

// The empty points next to some point of `region`, other than the region's own.
template <class Counts>
Spots emptyNeighbours(const GO& g, const Spots& region, Counts counts) {
    Spots out;
    for (const Spot& p : region)
        for (const Spot& n : neighbours(g, p))
            if (g.board[n.first][n.second] == Empty && !region.count(n) && counts(n)) out.insert(n);
    return out;
}

// The stones of the board's group holding the stone at p.
Spots groupOf(const GO& g, Spot p) {
    const Stone colour = g.board[p.first][p.second];
    return reach(g, p, [&](Spot n) { return g.board[n.first][n.second] == colour; });
}

std::size_t libertiesOf(const GO& g, const Spots& group) {
    return emptyNeighbours(g, group, [](Spot) { return true; }).size();
}

// Every stone of colour c in a group without a liberty.
Spots deadStones(const GO& g, Stone c) {
    Spots dead;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            if (g.board[x][y] != c || dead.count({x, y})) continue;
            const Spots group = groupOf(g, {x, y});
            if (libertiesOf(g, group) == 0) dead.insert(group.begin(), group.end());
        }
    return dead;
}

}  // namespace

void ReferenceGame::FloodLiberties(std::int32_t x, std::int32_t y, Stone c) {
    // The flood walks from (x, y) over unmarked stones of c; the unmarked empty points
    // beside what it walked are counted. All of it is marked, the start first.
    auto unmarked = [this](Spot n) { return marks[n.first][n.second] == 0; };
    const Spots walked = reach(*this, {x, y}, [&](Spot n) {
        return c != Empty && board[n.first][n.second] == c && unmarked(n);
    });
    const Spots counted = emptyNeighbours(*this, walked, unmarked);
    for (const Spot& p : walked) marks[p.first][p.second] = 1;
    for (const Spot& p : counted) marks[p.first][p.second] = 1;
    libertyCount += static_cast<std::int32_t>(counted.size());
}

void ReferenceGame::MeasureGroup(std::int32_t x, std::int32_t y, Stone c) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) marks[i][j] = 0;
    FloodLiberties(x, y, c);
}

void ReferenceGame::EvaluateGroups(Stone c) {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (board[x][y] == c)
                groupLiberties[x][y] = static_cast<std::int32_t>(libertiesOf(*this, groupOf(*this, {x, y})));
}

bool ReferenceGame::IsForbidden(std::int32_t x, std::int32_t y) {
    // The stone is tried on the point. With a liberty of its group's own it is allowed
    // and taken off again. Without one it must take stones, and not only the one stone
    // that just took the mover's stone on this very point (the ko).
    board[x][y] = toMove;
    if (libertiesOf(*this, groupOf(*this, {x, y})) != 0) {
        board[x][y] = Empty;
        return false;
    }
    const std::size_t taken = deadStones(*this, opponent).size();
    const Spot ko = toMove == Black ? Spot{koBlackX, koBlackY} : Spot{koWhiteX, koWhiteY};
    if (taken == 0 || (taken == 1 && ko == Spot{x, y})) {
        board[x][y] = Empty;
        return true;
    }
    return false;
}

void ReferenceGame::CaptureDead(Stone c) {
    const Spots dead = deadStones(*this, c);
    for (const auto& [x, y] : dead) {
        board[x][y] = Empty;
        history[x][y].push_back(Action{step, 1});
    }
    (c == Black ? blackCaptured : whiteCaptured) += static_cast<std::int32_t>(dead.size());
    // A lone stone taken leaves its point as c's ko point, until c is captured from again.
    const Spot ko = dead.size() == 1 ? *dead.begin() : Spot{-1, -1};
    (c == Black ? koBlackX : koWhiteX) = ko.first;
    (c == Black ? koBlackY : koWhiteY) = ko.second;
}

void ReferenceGame::TruncateHistory() {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            std::deque<Action>& h = history[x][y];
            std::deque<Action> kept;
            for (const Action& a : h)
                if (a.step < step) kept.push_back(a);
            h = std::move(kept);
        }
}

void ReferenceGame::PlayAt(std::int32_t x, std::int32_t y) {
    if (playing == 0 || board[x][y] != Empty || IsForbidden(x, y)) return;
    passes = 0;
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
    board[x][y] = toMove;
    history[x][y].push_back(Action{step, 0});
    lastX = x;
    lastY = y;
    CaptureDead(opponent);
    std::swap(toMove, opponent);
    clock.Switch();
}

void ReferenceGame::Pass() {
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
    // Passes stepped back over are cut off with the rest of the line: counted from 0.
    if (passes < 0) passes = 0;
    ++passes;
    std::swap(toMove, opponent);
    clock.Switch();
    lastX = lastY = -1;
    if (passes >= 2) {
        playing = 0;
        clock.Stop();
    }
}

namespace {

// The step's events found by looking through every history of the board from its newest
// end; the points set to `placed` or `removed` by the event's kind. False for a pass.
bool scanStep(ReferenceGame& g, std::int32_t s, Stone placed, Stone removed) {
    bool found = false;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y)
            for (auto it = g.history[x][y].rbegin(); it != g.history[x][y].rend(); ++it)
                if (it->step == s) {
                    found = true;
                    g.board[x][y] = it->removed == 0 ? placed : removed;
                    break;
                }
    return found;
}

}  // namespace

void ReferenceGame::StepBack() {
    if (step < 1) return;
    --step;
    std::swap(toMove, opponent);
    clock.Switch();
    if (!scanStep(*this, step + 1, Empty, opponent)) --passes;
}

void ReferenceGame::StepForward() {
    if (step >= lastStep) return;
    ++step;
    std::swap(toMove, opponent);
    clock.Switch();
    if (!scanStep(*this, step, opponent, Empty)) ++passes;
}
