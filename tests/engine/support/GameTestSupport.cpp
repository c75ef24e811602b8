/*
 * Builds positions, renders and compares games, and makes repeatable random games for the engine
 * tests. Positions and expected boards are written as rows of X, O and other marks; setPosition()
 * puts them on a board, while boardText() and rowsText() bring both sides of a comparison into one
 * text form. observableDifference() and checkConsistency() return an empty string when all is well
 * and otherwise list every problem found, so a test can compare with "" and show the rest.
 * seededGame() plays on a game of its own and hands back only the clicks.
 */
#include "GameTestSupport.h"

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

// True when every neighbour on the board has colour c. Diagonals are not looked at, and the point
// itself is not tested, so the caller checks that it is empty.
bool eyeOf(const GO& g, int x, int y, Stone c) {
    const int dx[] = {-1, 1, 0, 0};
    const int dy[] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        // The edge counts as closed: a corner needs two stones of the colour, a side point three.
        if (nx < 0 || ny < 0 || nx >= g.size || ny >= g.size) continue;
        if (g.board[nx][ny] != c) return false;
    }
    return true;
}

}  // namespace

Point pointAt(const std::string& name) {
    const char letter = name.at(0);
    // Columns skip the letter I, so letters after it move down by one: H is 7 and J is 9 - 1 = 8.
    // "D4" gives x = 3, y = 3. Letters must be capitals, and a name without a number makes stoi
    // throw.
    const int x = letter - 'A' - (letter > 'I' ? 1 : 0);
    return Point{x, std::stoi(name.substr(1)) - 1};
}

// The number of rows sets the board size, and the first row is y = 0. Stones are written straight
// to the board without being played, so they leave no events in the histories.
void setPosition(GO& g, Rows rows, Stone toMove) {
    const int size = static_cast<int>(rows.size());
    g.NewGame(size, 0);
    int y = 0;
    for (const std::string& row : rows) {
        std::vector<std::string> t = tokens(row);
        for (int x = 0; x < size && x < static_cast<int>(t.size()); ++x)
            g.board[x][y] = t[x] == "X" ? Black : t[x] == "O" ? White : Empty;
        ++y;
    }
    // The two players and the clock change together, because checkConsistency() wants them
    // opposite and the clock on the side to move.
    if (toMove != g.toMove) {
        std::swap(g.toMove, g.opponent);
        g.clock.Switch();
    }
}

std::string boardText(const GO& g) {
    std::string out;
    for (int y = 0; y < g.size; ++y) {
        // A line break before each row, not after, puts the board on lines of its own in a failure
        // message; rowsText() does the same so that the texts can be equal.
        out += '\n';
        for (int x = 0; x < g.size; ++x) {
            if (x) out += ' ';
            out += cellChar(g.board[x][y]);
        }
    }
    return out;
}

// Splitting and joining again evens out the spacing, so rows may be aligned freely in a test.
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

std::string observableDifference(const GO& a, const GO& b) {
    std::ostringstream out;
    auto field = [&](const char* name, long long va, long long vb) {
        if (va != vb) out << name << ": " << va << " vs " << vb << "; ";
    };
    field("playing", a.playing, b.playing);
    field("size", a.size, b.size);
    field("step", a.step, b.step);
    field("lastStep", a.lastStep, b.lastStep);
    field("passes", a.passes, b.passes);
    field("koWhiteX", a.koWhiteX, b.koWhiteX);
    field("koWhiteY", a.koWhiteY, b.koWhiteY);
    field("koBlackX", a.koBlackX, b.koBlackX);
    field("koBlackY", a.koBlackY, b.koBlackY);
    field("whiteCaptured", a.whiteCaptured, b.whiteCaptured);
    field("blackCaptured", a.blackCaptured, b.blackCaptured);
    field("whiteArea", a.whiteArea, b.whiteArea);
    field("blackArea", a.blackArea, b.blackArea);
    field("lastX", a.lastX, b.lastX);
    field("lastY", a.lastY, b.lastY);
    field("toMove", a.toMove, b.toMove);
    field("opponent", a.opponent, b.opponent);
    field("clock.running", a.clock.running, b.clock.running);
    field("clock.blackTenths", a.clock.blackTenths, b.clock.blackTenths);
    field("clock.whiteTenths", a.clock.whiteTenths, b.clock.whiteTenths);
    field("clock.side", a.clock.side, b.clock.side);
    // Runs over the full array and not just the size in play, so stones or events left outside a
    // smaller board show up as well.
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            if (a.board[x][y] != b.board[x][y])
                out << "board[" << x << "][" << y << "]: " << int(a.board[x][y]) << " vs "
                    << int(b.board[x][y]) << "; ";
            const std::deque<Action>& ha = a.history[x][y];
            const std::deque<Action>& hb = b.history[x][y];
            // Unequal lengths end the comparison before any index is used; the loop also stops at
            // the first event that differs.
            bool same = ha.size() == hb.size();
            for (std::size_t i = 0; same && i < ha.size(); ++i)
                same = ha[i].step == hb[i].step && ha[i].removed == hb[i].removed;
            if (!same)
                out << "history[" << x << "][" << y << "]: " << ha.size() << " vs " << hb.size()
                    << " events; ";
        }
    return out.str();
}

std::string checkConsistency(const GO& g) {
    std::ostringstream out;
    if (g.step < 0 || g.step > g.lastStep)
        out << "step " << g.step << " outside 0.." << g.lastStep << "; ";
    if (!((g.toMove == Black && g.opponent == White) || (g.toMove == White && g.opponent == Black)))
        out << "players " << int(g.toMove) << "/" << int(g.opponent) << "; ";
    if (g.clock.side != g.toMove) out << "clock side " << g.clock.side << " not toMove; ";
    // Indexed by step, with slot 0 unused since events begin at step 1.
    std::vector<int> placements(g.lastStep + 1, 0);
    std::vector<int> removals(g.lastStep + 1, 0);
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            std::int32_t previous = 0;
            for (const Action& a : g.history[x][y]) {
                if (a.step < 1 || a.step > g.lastStep) {
                    out << "event step " << a.step << " at " << x << "," << y << "; ";
                    // A step out of range is reported and then skipped, as it would index past the
                    // counters.
                    continue;
                }
                // Steps at one point must strictly rise: a stone placed at 5 and taken at 9 is
                // fine, two events at step 5 are not.
                if (a.step <= previous)
                    out << "steps not increasing at " << x << "," << y << "; ";
                if (a.removed > 1) out << "removed " << int(a.removed) << " at " << x << "," << y << "; ";
                previous = a.step;
                ++(a.removed ? removals : placements)[a.step];
            }
        }
    for (int s = 1; s <= g.lastStep; ++s) {
        // A step may place one stone at most but remove many. One with neither is accepted, as a
        // pass leaves no event; stones removed with none placed are not.
        if (placements[s] > 1) out << placements[s] << " placements at step " << s << "; ";
        if (removals[s] > 0 && placements[s] == 0) out << "removals without a move at step " << s << "; ";
    }
    return out.str();
}

// The list holds refused clicks too, while only those that advance the step count towards `moves`.
// mt19937 gives the same numbers everywhere, and plain remainders avoid the library's
// distributions, whose results vary between implementations.
std::vector<Click> seededGame(std::uint32_t seed, int moves) {
    std::mt19937 rng(seed);
    GO g(19, 0);
    std::vector<Click> clicks;
    int played = 0;
    while (played < moves) {
        const std::int32_t* koX = g.toMove == Black ? &g.koBlackX : &g.koWhiteX;
        const std::int32_t* koY = g.toMove == Black ? &g.koBlackY : &g.koWhiteY;
        // About every second time, the side to move first tries its recorded ko point, so that
        // refusals there get exercised. The test for >= 0 must come first, as it guards the board
        // index. If refused, an ordinary move follows below.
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
                if (g.board[x][y] == Empty && !eyeOf(g, x, y, g.toMove)) candidates.push_back({x, y});
        bool moved = false;
        while (!candidates.empty() && !moved) {
            std::size_t i = rng() % candidates.size();
            Click c = candidates[i];
            // The last candidate fills the gap, so each point is tried once at most and removal
            // needs no shifting.
            candidates[i] = candidates.back();
            candidates.pop_back();
            const int before = g.step;
            clicks.push_back(c);
            g.PlayAt(c.x, c.y);
            moved = g.step != before;
        }
        // Every candidate was refused or there were none, so the game ends with fewer moves than
        // asked.
        if (!moved) break;
        ++played;
    }
    // These two lie off the board and are added to the list without being played on g.
    clicks.push_back({-1, -1});
    clicks.push_back({-1, -1});
    return clicks;
}
