#include "library/PositionSearch.h"

#include <algorithm>
#include <map>
#include <thread>
#include <tuple>

using namespace GameCode;

void SearchGame::markStones() {
    everBlack.fill(0);
    everWhite.fill(0);
    oneLine = true;
    std::uint32_t nodes = 0;
    for (std::uint16_t w : words) {
        const Kind k = kindOf(w);
        if (k == kUp) oneLine = false;
        if (startsNode(w)) ++nodes;
        if (k == kUp || k == kPlainNode) continue;
        const int p = pointOf(w);
        if (newStone(w) == Black) everBlack[p / 64] |= 1ull << (p % 64);
        else if (newStone(w) == White) everWhite[p / 64] |= 1ull << (p % 64);
    }
    emptiedLater.clear();
    if (!oneLine || nodes <= kCheckpoint) return;
    // Checkpoint c falls after node (c + 1) * kCheckpoint - 1; walked from the end.
    emptiedLater.resize((nodes - 1) / kCheckpoint);
    std::array<std::uint64_t, 6> later{};
    std::uint32_t node = nodes;
    for (std::size_t i = words.size(); i-- > 0;) {
        const std::uint16_t w = words[i];
        if (kindOf(w) != kPlainNode && newStone(w) == Empty) later[pointOf(w) / 64] |= 1ull << (pointOf(w) % 64);
        if (!startsNode(w)) continue;
        --node;  // the words of `node` are all seen
        if (node % kCheckpoint == 0 && node > 0 && node / kCheckpoint - 1 < emptiedLater.size())
            emptiedLater[node / kCheckpoint - 1] = later;
    }
}

namespace {

// One variant at one place, its cells as points of the board.
struct Placement {
    std::uint32_t first, last;  // its cells in Plan::cells
    std::uint32_t variant;
    int x, y;
    std::array<std::uint64_t, 6> black{}, white{}, empty{};
};

struct PlanCell {
    std::uint16_t point;
    std::uint8_t stone;
};

// Everything about the pattern worked out once before the games are run through.
struct Plan {
    const BoardPattern* pattern = nullptr;
    std::vector<PatternVariant> variants;
    std::vector<Placement> placements;
    std::vector<PlanCell> cells;
    // For point p and stone s, triggers[triggerStart[p * 3 + s]] up to the next start
    // lists the placements expecting s at p: only they can start to match when p turns to s.
    std::vector<std::uint32_t> triggerStart;
    std::vector<std::uint32_t> triggers;
    bool emptyBoardMatches = false;
    int emptyBoardFirst = -1;
    bool prefilter = true;
    // Whether a game of one line is given up once no place can match any more; not
    // worth it for a pattern that may stand anywhere (thousands of places).
    bool giveUp = true;

    // Whether every place needs empty some point that `taken` holds and no later node
    // empties.
    bool allDead(const std::array<std::uint64_t, 6>& taken, const std::array<std::uint64_t, 6>& emptied) const {
        for (const Placement& pl : placements) {
            bool dead = false;
            for (int i = 0; i < 6 && !dead; ++i) dead = (pl.empty[i] & taken[i] & ~emptied[i]) != 0;
            if (!dead) return false;
        }
        return true;
    }

    bool matches(std::uint32_t i, const std::uint8_t* board) const {
        const Placement& pl = placements[i];
        for (std::uint32_t c = pl.first; c < pl.last; ++c)
            if (board[cells[c].point] != cells[c].stone) return false;
        return true;
    }
};

Plan makePlan(const BoardPattern& pattern, const PatternOptions& options) {
    Plan plan;
    plan.pattern = &pattern;
    plan.variants = VariantsOf(pattern, options);
    std::vector<std::vector<std::uint32_t>> triggers(kPoints * 3);
    std::array<std::uint8_t, kPoints> empty{};
    for (std::uint32_t v = 0; v < plan.variants.size(); ++v) {
        const PatternVariant& var = plan.variants[v];
        for (auto [ax, ay] : var.places) {
            Placement pl;
            pl.first = static_cast<std::uint32_t>(plan.cells.size());
            pl.variant = v;
            pl.x = ax;
            pl.y = ay;
            const auto index = static_cast<std::uint32_t>(plan.placements.size());
            for (const PatternVariant::Cell& c : var.cells) {
                const int p = (ay + c.dy) * 19 + (ax + c.dx);
                plan.cells.push_back({static_cast<std::uint16_t>(p), c.stone});
                triggers[p * 3 + c.stone].push_back(index);
                if (c.stone == Black) pl.black[p / 64] |= 1ull << (p % 64);
                if (c.stone == White) pl.white[p / 64] |= 1ull << (p % 64);
                if (c.stone == Empty) pl.empty[p / 64] |= 1ull << (p % 64);
            }
            pl.last = static_cast<std::uint32_t>(plan.cells.size());
            plan.placements.push_back(pl);
            if (plan.emptyBoardFirst < 0 && plan.matches(index, empty.data())) {
                plan.emptyBoardMatches = true;
                plan.emptyBoardFirst = static_cast<int>(index);
            }
        }
    }
    for (const auto& t : triggers) {
        plan.triggerStart.push_back(static_cast<std::uint32_t>(plan.triggers.size()));
        plan.triggers.insert(plan.triggers.end(), t.begin(), t.end());
    }
    plan.triggerStart.push_back(static_cast<std::uint32_t>(plan.triggers.size()));
    // Checking every place against the game's stones costs more than it saves once the
    // pattern may stand anywhere.
    plan.prefilter = !options.anywhere;
    plan.giveUp = !options.anywhere;
    return plan;
}

bool mayMatch(const Plan& plan, const SearchGame& g) {
    if (!plan.prefilter || plan.emptyBoardMatches) return true;
    for (const Placement& pl : plan.placements) {
        bool ok = true;
        for (int i = 0; i < 6 && ok; ++i)
            ok = (pl.black[i] & ~g.everBlack[i]) == 0 && (pl.white[i] & ~g.everWhite[i]) == 0;
        if (ok) return true;
    }
    return false;
}

// The next move on the line after the node whose words end before `from`, in or beside
// placement `pl`, put into the hit.
void findNext(const Plan& plan, const SearchGame& g, std::size_t from, std::uint32_t pl, PositionHit& hit) {
    const Placement& place = plan.placements[pl];
    const PatternVariant& v = plan.variants[place.variant];
    const int x0 = place.x - 1, y0 = place.y - 1, x1 = place.x + v.width, y1 = place.y + v.height;
    for (std::size_t j = from; j < g.words.size(); ++j) {
        const std::uint16_t w = g.words[j];
        const Kind k = kindOf(w);
        if (k == kUp) return;  // the line ended
        if (k != kMoveNode && k != kMove) continue;
        const int p = pointOf(w), x = p % 19, y = p / 19;
        if (x < x0 || x > x1 || y < y0 || y > y1) continue;
        int px, py;
        if (!PointOnPattern(*plan.pattern, v, {place.x, place.y}, x, y, px, py)) return;
        hit.hasNext = true;
        hit.nextX = static_cast<std::int8_t>(px);
        hit.nextY = static_cast<std::int8_t>(py);
        const Stone c = static_cast<Stone>(newStone(w));
        hit.nextColour = v.swapped ? (c == Black ? White : Black) : c;
        return;
    }
}

// What searching a game needs besides the board, kept from game to game by each worker.
struct Scratch {
    struct Applied {
        std::uint32_t first, end, moves;
    };
    std::vector<Applied> path;
    std::vector<std::uint32_t> triggered;
};

// Words that go on the node before them: a stone played after set-up stones, a change.
inline bool continuesNode(std::uint16_t w) {
    const Kind k = kindOf(w);
    return k == kMove || k == kChange;
}

// A game's board as its words are applied, with what the changes of the node at hand
// could have made match.
struct Replay {
    const Plan& plan;
    const std::uint16_t* words;
    std::size_t size;
    std::vector<std::uint32_t>& triggered;
    std::array<std::uint8_t, kPoints> board{};
    std::array<std::uint64_t, 6> taken{};  // the points that hold a stone
    bool changed = false;                  // the node at hand changed the board

    // Applies the node whose words begin at `i`, counting its move (or pass) into
    // `moves`; gives where its words end.
    std::size_t apply(std::size_t i, std::uint32_t& moves) {
        triggered.clear();
        changed = false;
        const std::uint32_t* starts = plan.triggerStart.data();
        const std::uint32_t* triggers = plan.triggers.data();
        do {
            const std::uint16_t u = words[i];
            if (kindOf(u) == kPlainNode) {
                moves += newStone(u) != Empty;  // a pass
            } else {
                moves += kindOf(u) != kChange;
                const int p = pointOf(u), s = newStone(u);
                board[p] = static_cast<std::uint8_t>(s);
                if (s == Empty) taken[p / 64] &= ~(1ull << (p % 64));
                else taken[p / 64] |= 1ull << (p % 64);
                changed = true;
                const std::uint32_t t0 = starts[p * 3 + s], t1 = starts[p * 3 + s + 1];
                if (t0 != t1) triggered.insert(triggered.end(), triggers + t0, triggers + t1);
            }
            ++i;
        } while (i < size && continuesNode(words[i]));
        return i;
    }

    // Puts back the board as it was before the words [first, end).
    void undo(std::uint32_t first, std::uint32_t end) {
        for (std::uint32_t j = end; j-- > first;) {
            const std::uint16_t u = words[j];
            if (kindOf(u) != kPlainNode) board[pointOf(u)] = static_cast<std::uint8_t>(oldStone(u));
        }
    }

    // The first placement that matches after the node applied last, or -1. Only those its
    // changes touched can, its parent matching none; the root has no parent, so there
    // every place counts.
    int firstMatch(bool root) const {
        int match = -1;
        if (root) {
            if (!changed) return plan.emptyBoardFirst;
            for (std::uint32_t pl = 0; pl < plan.placements.size() && match < 0; ++pl)
                if (plan.matches(pl, board.data())) match = static_cast<int>(pl);
            return match;
        }
        for (std::uint32_t pl : triggered)
            if ((match < 0 || pl < static_cast<std::uint32_t>(match)) && plan.matches(pl, board.data()))
                match = static_cast<int>(pl);
        return match;
    }
};

// A hit at node `node` of game `index`, whose words end before `end`, by placement `match`.
PositionHit hitAt(const Plan& plan, const SearchGame& g, std::uint32_t index, std::uint32_t node,
                  std::uint32_t moves, std::size_t end, int match) {
    PositionHit hit;
    hit.game = index;
    hit.node = node;
    hit.move = moves;
    findNext(plan, g, end, static_cast<std::uint32_t>(match), hit);
    return hit;
}

// searchGame for a game of one line: nothing to go back up, and the first hit ends the
// game, as does a checkpoint after which no place can match any more.
void searchLine(const Plan& plan, const SearchGame& g, std::uint32_t index, std::vector<PositionHit>& hits,
                Scratch& scratch) {
    Replay r{plan, g.words.data(), g.words.size(), scratch.triggered};
    const bool giveUp = plan.giveUp && !g.emptiedLater.empty();
    std::uint32_t moves = 0;
    for (std::size_t i = 0, node = 0; i < r.size; ++node) {
        i = r.apply(i, moves);
        if (const int match = r.firstMatch(node == 0); match >= 0) {
            hits.push_back(hitAt(plan, g, index, static_cast<std::uint32_t>(node), moves, i, match));
            return;
        }
        if (giveUp && (node + 1) % SearchGame::kCheckpoint == 0) {
            const std::size_t c = (node + 1) / SearchGame::kCheckpoint - 1;
            if (c < g.emptiedLater.size() && plan.allDead(r.taken, g.emptiedLater[c])) return;
        }
    }
}

// Every hit of a game with variations: its nodes in order, going back up the path where
// a variation begins, the nodes below a hit passed over.
void searchGame(const Plan& plan, const SearchGame& g, std::uint32_t index, std::vector<PositionHit>& hits,
                Scratch& scratch) {
    Replay r{plan, g.words.data(), g.words.size(), scratch.triggered};
    auto& path = scratch.path;
    path.clear();
    std::size_t skipped = 0;   // nodes below a hit on the path, not applied
    std::size_t hitDepth = 0;  // path size at the hit whose nodes are skipped, or 0
    std::uint32_t ordinal = 0;
    std::size_t i = 0;
    while (i < r.size) {
        if (const std::uint16_t w = r.words[i]; kindOf(w) == kUp) {
            std::size_t up = static_cast<std::size_t>(upCount(w));
            const std::size_t fromSkipped = std::min(up, skipped);
            skipped -= fromSkipped;
            up -= fromSkipped;
            for (; up > 0 && !path.empty(); --up) {
                r.undo(path.back().first, path.back().end);
                path.pop_back();
            }
            if (path.size() < hitDepth) hitDepth = 0;
            ++i;
            continue;
        }
        const std::uint32_t node = ordinal++;
        const std::size_t first = i;
        if (hitDepth != 0) {
            ++skipped;
            for (++i; i < r.size && continuesNode(r.words[i]); ++i) {
            }
            continue;
        }
        std::uint32_t moves = path.empty() ? 0 : path.back().moves;
        i = r.apply(i, moves);
        path.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(i), moves});
        if (const int match = r.firstMatch(node == 0); match >= 0) {
            hits.push_back(hitAt(plan, g, index, node, moves, i, match));
            hitDepth = path.size();
        }
    }
}

}  // namespace

PositionResult SearchPosition(const std::vector<SearchGame>& games, const BoardPattern& pattern,
                              const PatternOptions& options, int threads,
                              const std::atomic<bool>* cancel, const std::vector<char>* only) {
    PositionResult result;
    const Plan plan = makePlan(pattern, options);
    if (plan.placements.empty()) return result;
    constexpr std::size_t kChunk = 256;
    const std::size_t chunks = (games.size() + kChunk - 1) / kChunk;
    std::vector<std::vector<PositionHit>> found(chunks);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    auto work = [&] {
        Scratch scratch;
        for (;;) {
            const std::size_t c = next.fetch_add(1);
            if (c >= chunks) return;
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const std::size_t last = std::min(games.size(), (c + 1) * kChunk);
            for (std::size_t gi = c * kChunk; gi < last; ++gi) {
                const SearchGame& g = games[gi];
                if (g.size != pattern.boardSize || (only && !(*only)[gi]) || !mayMatch(plan, g)) continue;
                if (g.oneLine) searchLine(plan, g, static_cast<std::uint32_t>(gi), found[c], scratch);
                else searchGame(plan, g, static_cast<std::uint32_t>(gi), found[c], scratch);
            }
        }
    };
    const int workers = std::max(1, threads);
    if (workers == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < workers; ++t) pool.emplace_back(work);
        for (std::thread& t : pool) t.join();
    }
    result.cancelled = stopped;
    for (auto& part : found) result.hits.insert(result.hits.end(), part.begin(), part.end());
    result.continuations = ContinuationsOf(games, result.hits);
    return result;
}

std::vector<Continuation> ContinuationsOf(const std::vector<SearchGame>& games,
                                          const std::vector<PositionHit>& hits) {
    std::map<std::tuple<int, int, int>, Continuation> by;
    for (const PositionHit& h : hits) {
        if (!h.hasNext) continue;
        Continuation& c = by[{h.nextColour == Black ? 0 : 1, h.nextY, h.nextX}];
        c.x = h.nextX;
        c.y = h.nextY;
        c.colour = h.nextColour;
        ++c.count;
        const SearchGame& g = games[h.game];
        if (g.winner == Black) ++c.blackWins;
        if (g.winner == White) ++c.whiteWins;
        if (!g.date.empty()) {
            if (c.firstDate.empty() || g.date < c.firstDate) c.firstDate = g.date;
            if (c.lastDate.empty() || g.date > c.lastDate) c.lastDate = g.date;
        }
    }
    std::vector<Continuation> out;
    for (auto& [key, c] : by) out.push_back(c);
    // The map's order breaks ties; a stable sort keeps it.
    std::stable_sort(out.begin(), out.end(),
                     [](const Continuation& a, const Continuation& b) { return a.count > b.count; });
    return out;
}

PositionResult NarrowTo(const std::vector<SearchGame>& games, const PositionResult& result,
                        const Continuation& next) {
    PositionResult out;
    for (const PositionHit& h : result.hits)
        if (h.hasNext && h.nextX == next.x && h.nextY == next.y && h.nextColour == next.colour)
            out.hits.push_back(h);
    out.continuations = ContinuationsOf(games, out.hits);
    return out;
}
