/*
 * Turns rows of text into Go positions and back, flattens a game record into numbers for
 * comparison, checks its invariants and generates moves to replay. One tokenizer serves both text
 * directions, so a board set from full square rows prints the same as those rows. Comparison works
 * on snapshots: the fields with a fixed place come first and the histories of varying length last,
 * so the first unequal index can be turned back into a field name. The move generators hand out
 * coordinates only; the triple-ko moves fit just the position set up for them, played in order
 * from i = 0.
 */
#include "tests/game/support/GameTestSupport.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>

namespace {

char cellChar(Stone s) { return s == Black ? 'X' : s == White ? 'O' : '.'; }

std::vector<std::string> tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Tests the four direct neighbours only: points off the board are skipped, so a corner needs two
// stones of c and an edge point three. Diagonals are not looked at, and (x, y) itself is not
// tested, so the caller passes empty points.
bool eyeOf(const GO& g, int x, int y, Stone c) {
    const int dx[] = {-1, 1, 0, 0};
    const int dy[] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= g.size || ny >= g.size) continue;
        if (g.board[nx][ny] != c) return false;
    }
    return true;
}

}  // namespace

Point pointAt(const std::string& name) {
    const char letter = name.at(0);
    const int x = letter - 'A' - (letter > 'I' ? 1 : 0);
    return Point{x, std::stoi(name.substr(1)) - 1};
}

void setPosition(GO& g, Rows rows, Stone toMove) {
    const int size = static_cast<int>(rows.size());
    g.NewGame(size, 0);
    int y = 0;
    for (const std::string& row : rows) {
        std::vector<std::string> t = tokens(row);
        // A short row leaves the rest of its line as NewGame set it, and tokens beyond the board's
        // size are ignored.
        for (int x = 0; x < size && x < static_cast<int>(t.size()); ++x)
            g.board[x][y] = t[x] == "X" ? Black : t[x] == "O" ? White : Empty;
        ++y;
    }
    // Players and clock change together, since checkConsistency expects the clock's side to equal
    // toMove.
    if (toMove != g.toMove) {
        std::swap(g.toMove, g.opponent);
        g.clock.Switch();
    }
}

std::string boardText(const GO& g) {
    std::string out;
    for (int y = 0; y < g.size; ++y) {
        out += '\n';
        for (int x = 0; x < g.size; ++x) {
            if (x) out += ' ';
            out += cellChar(g.board[x][y]);
        }
    }
    return out;
}

std::string rowsText(Rows rows) {
    std::string out;
    for (const std::string& row : rows) {
        out += '\n';
        std::vector<std::string> t = tokens(row);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i) out += ' ';
            out += t[i];
        }
    }
    return out;
}

namespace {

// clang-format off
const char* const kScalarNames[] = {
    "playing", "size", "step", "lastStep", "passes",
    "koWhiteX", "koWhiteY", "koBlackX", "koBlackY",
    "whiteCaptured", "blackCaptured", "whiteArea", "blackArea",
    "lastX", "lastY", "toMove", "opponent",
    "clock.running", "clock.blackTenths", "clock.whiteTenths", "clock.side"};
// clang-format on
constexpr std::size_t kScalars = std::size(kScalarNames);
// Counts the whole kBoardLines square, not just the part inside g.size, to match what take()
// writes; difference() finds the start of the histories from it.
constexpr std::size_t kCells = kBoardLines * kBoardLines;

}  // namespace

// The scalars must stay in the order of kScalarNames, because difference() names a field by its
// index alone.
void ObservableFields::take(const GO& g) {
    // clang-format off
    values_.assign({g.playing, g.size, g.step, g.lastStep, g.passes,
                    g.koWhiteX, g.koWhiteY, g.koBlackX, g.koBlackY,
                    g.whiteCaptured, g.blackCaptured, g.whiteArea, g.blackArea,
                    g.lastX, g.lastY, g.toMove, g.opponent,
                    g.clock.running, g.clock.blackTenths, g.clock.whiteTenths, g.clock.side});
    // clang-format on
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) values_.push_back(g.board[x][y]);
    // Each history: a negative marker holding its length, then its events (all >= 2).
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            // The extra -1 keeps the marker of an empty history negative: no events give -1, three
            // give -4. An event at step 5 becomes 10 for a placement and 11 for a removal, so the
            // sign alone tells markers from events.
            values_.push_back(-static_cast<std::int64_t>(g.history[x][y].size()) - 1);
            for (const Action& a : g.history[x][y]) values_.push_back(a.step * 2 + a.removed);
        }
}

std::string ObservableFields::difference(const ObservableFields& other) const {
    const std::size_t n = std::min(values_.size(), other.values_.size());
    std::size_t i = 0;
    while (i < n && values_[i] == other.values_[i]) ++i;
    if (i == n && values_.size() == other.values_.size()) return "";
    std::ostringstream out;
    if (i < kScalars) {
        out << kScalarNames[i] << ": " << values_[i] << " vs " << other.values_[i];
    } else if (i < kScalars + kCells) {
        const std::size_t cell = i - kScalars;
        out << "board[" << cell / kBoardLines << "][" << cell % kBoardLines << "]: " << values_[i]
            << " vs " << other.values_[i];
    } else {
        // The search starts just past the first marker, so each negative value met moves on one
        // point, the one at i included. Three of them mean point 3, which is history[0][3]. As the
        // length stands before the events, histories of unequal length already differ at their
        // marker.
        std::size_t point = 0;
        for (std::size_t k = kScalars + kCells + 1; k <= i && k < n; ++k)
            if (values_[k] < 0) ++point;
        out << "history[" << point / kBoardLines << "][" << point % kBoardLines << "]";
    }
    return out.str();
}

std::string observableDifference(const GO& a, const GO& b) {
    ObservableFields fa, fb;
    fa.take(a);
    fb.take(b);
    return fa.difference(fb);
}

std::string checkConsistency(const GO& g) {
    std::ostringstream out;
    if (g.step < 0 || g.step > g.lastStep)
        out << "step " << g.step << " outside 0.." << g.lastStep << "; ";
    if (!((g.toMove == Black && g.opponent == White) || (g.toMove == White && g.opponent == Black)))
        out << "players " << int(g.toMove) << "/" << int(g.opponent) << "; ";
    if (g.clock.side != g.toMove) out << "clock side " << g.clock.side << " not toMove; ";
    // One slot more than lastStep, so that steps 1 to lastStep index directly.
    std::vector<int> placements(g.lastStep + 1, 0);
    std::vector<int> removals(g.lastStep + 1, 0);
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            std::int32_t previous = 0;
            for (const Action& a : g.history[x][y]) {
                if (a.step < 1 || a.step > g.lastStep) {
                    out << "event step " << a.step << " at " << x << "," << y << "; ";
                    // Skipping the event here keeps a step out of range from indexing the two
                    // count vectors below.
                    continue;
                }
                if (a.step <= previous) out << "steps not increasing at " << x << "," << y << "; ";
                if (a.removed > 1)
                    out << "removed " << int(a.removed) << " at " << x << "," << y << "; ";
                previous = a.step;
                ++(a.removed ? removals : placements)[a.step];
            }
        }
    for (int s = 1; s <= g.lastStep; ++s) {
        if (placements[s] > 1) out << placements[s] << " placements at step " << s << "; ";
        // A step with neither placement nor removal is accepted, because a pass leaves no event.
        if (removals[s] > 0 && placements[s] == 0)
            out << "removals without a move at step " << s << "; ";
    }
    return out.str();
}

// Refused tries are recorded as clicks too, but only a change of step counts towards `moves`. The
// generator's sequence is fixed by the C++ standard and reduced with %, not with a library
// distribution, whose results may differ between implementations.
std::vector<Click> seededGame(std::uint32_t seed, int moves) {
    std::mt19937 rng(seed);
    GO g(19, 0);
    std::vector<Click> clicks;
    int played = 0;
    while (played < moves) {
        const std::int32_t* koX = g.toMove == Black ? &g.koBlackX : &g.koWhiteX;
        const std::int32_t* koY = g.toMove == Black ? &g.koBlackY : &g.koWhiteY;
        // The random draw comes last, so a number is used up only when a ko point is open.
        // Reordering the conditions would shift every later draw and change the game for a given
        // seed.
        if (*koX >= 0 && g.board[*koX][*koY] == Empty && rng() % 2 == 0) {
            const int before = g.step;
            clicks.push_back({*koX, *koY});
            g.PlayAt(*koX, *koY);
            if (g.step != before) {
                ++played;
                continue;
            }
        }
        std::vector<Click> candidates;
        for (int x = 0; x < 19; ++x)
            for (int y = 0; y < 19; ++y)
                if (g.board[x][y] == Empty && !eyeOf(g, x, y, g.toMove))
                    candidates.push_back({x, y});
        bool moved = false;
        while (!candidates.empty() && !moved) {
            std::size_t i = rng() % candidates.size();
            Click c = candidates[i];
            // The last candidate fills the gap, so no point is tried twice in a turn and the loop
            // ends: with five candidates and i = 1, the fifth moves to slot 1 and four remain.
            candidates[i] = candidates.back();
            candidates.pop_back();
            const int before = g.step;
            clicks.push_back(c);
            g.PlayAt(c.x, c.y);
            moved = g.step != before;
        }
        // With every candidate refused the game stops short of `moves`; the two passes still
        // follow.
        if (!moved) break;
        ++played;
    }
    clicks.push_back({-1, -1});
    clicks.push_back({-1, -1});
    return clicks;
}

namespace {

// A ko at origin (ox, oy): Black takes it at (ox + 2, oy + 1), White at (ox + 1, oy + 1).
struct KoShape {
    int ox, oy;
    Click blackTakes() const { return Click{ox + 2, oy + 1}; }
    Click whiteTakes() const { return Click{ox + 1, oy + 1}; }
};

// Each shape covers four columns and three rows from its origin, so the kos share no points or
// neighbours, and the last one reaches (17, 16), inside the 19 lines.
const KoShape kTripleKo[3] = {{2, 2}, {8, 8}, {14, 14}};

}  // namespace

void setTripleKo(GO& g) {
    g.NewGame(19, 0);
    for (const KoShape& k : kTripleKo) {
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 2}})
            g.board[k.ox + dx][k.oy + dy] = Black;
        for (auto [dx, dy] : {std::pair{2, 0}, std::pair{3, 1}, std::pair{2, 2}})
            g.board[k.ox + dx][k.oy + dy] = White;
    }
    // White holds the first two kos, Black the third.
    for (int i : {0, 1}) {
        // The holder's stone fills one of the two inner points and the other stays empty. For the
        // first ko White stands on (3, 3), and Black captures it by playing (4, 3).
        const Click c = kTripleKo[i].whiteTakes();
        g.board[c.x][c.y] = White;
    }
    const Click c = kTripleKo[2].blackTakes();
    g.board[c.x][c.y] = Black;
}

// Even i is Black and odd i White; the cycle length of six is even, so ko and colour repeat
// together. Move 0 is Black at (10, 9), and White retakes that ko at move 3 with (9, 9), after two
// captures elsewhere.
Click tripleKoClick(int i) {
    // Black takes the second, White the third, Black the first, White the second, ...
    static constexpr int kKoOfStep[6] = {1, 2, 0, 1, 2, 0};
    const KoShape& k = kTripleKo[kKoOfStep[i % 6]];
    return i % 2 == 0 ? k.blackTakes() : k.whiteTakes();
}
