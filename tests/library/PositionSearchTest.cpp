// The position search against a brute force written apart from it: every line of every
// game replayed through the game's own rules, the pattern tested at every node in every
// orientation and place. Both must find the same hits, moves and continuations.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "game/Game.h"
#include "library/GameLibrary.h"
#include "tests/library/LibraryTestSupport.h"
#include "library/PositionSearch.h"
#include "files/Sgf.h"
#include "files/SgfCollection.h"

using librarytest::ArchiveFiles;
using librarytest::kSanitized;
using librarytest::TempDir;

namespace {

using Grid = std::array<std::array<std::uint8_t, 19>, 19>;  // [x][y], as the record's board

// One game as the brute force sees it: the tree, and every node's board, parent and moves.
struct BruteGame {
    GameTree tree;
    int size = 19;
    std::vector<GameTree::Node> nodes;  // in preorder
    std::vector<int> parent;            // ordinal of the parent, -1 for the root
    std::vector<Grid> boards;
    std::vector<int> moves;
    std::vector<char> onMainLine;
    Stone winner = Empty;
    std::string date;
};

bool hasMove(const GameTree& t, GameTree::Node n) { return t.has(n, "B") || t.has(n, "W"); }

void Preorder(const GameTree& t, GameTree::Node n, int parent, BruteGame& g) {
    const int me = static_cast<int>(g.nodes.size());
    g.nodes.push_back(n);
    g.parent.push_back(parent);
    g.onMainLine.push_back(parent < 0 || (g.onMainLine[parent] && t.firstChild(g.nodes[parent]) == n));
    for (GameTree::Node c = t.firstChild(n); c != GameTree::kNoNode; c = t.nextSibling(c)) Preorder(t, c, me, g);
}

// A point as written, white space in it (a line break) left out.
bool OnBoard(const std::string& written, int size, int& x, int& y) {
    const std::string v = SgfPointValue(written);
    if (v.size() != 2) return false;
    x = v[0] - 'a';
    y = v[1] - 'a';
    return x >= 0 && y >= 0 && x < size && y < size;
}

// The line from the root to `leaf` played on a record by its rules, the board noted after
// each node; the end checked against the window's reader.
void ReplayLine(BruteGame& g, int leaf) {
    std::vector<int> path;
    for (int o = leaf; o >= 0; o = g.parent[o]) path.insert(path.begin(), o);
    GO record(g.size, 0);
    bool moved = false;
    int moves = 0;
    for (int o : path) {
        const GameTree::Node n = g.nodes[o];
        std::vector<SetupStone> stones;
        for (std::size_t i = 0; i < g.tree.propertyCount(n); ++i) {
            const std::string_view id = g.tree.id(n, i);
            if (id != "AB" && id != "AW" && id != "AE") continue;
            const Stone c = id == "AB" ? Black : id == "AW" ? White : Empty;
            for (const std::string& written : g.tree.values(n, i)) {
                const std::string v = SgfPointValue(written);
                const std::string a = v.substr(0, 2), b = v.size() == 5 ? v.substr(3, 2) : a;
                int x0, y0, x1, y1;
                ASSERT_TRUE(OnBoard(a, g.size, x0, y0) && OnBoard(b, g.size, x1, y1));
                for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
                        if (moved) stones.push_back({x, y, c});
                        else record.board[x][y] = c;
                    }
            }
        }
        if (!stones.empty()) record.SetUp(stones);
        if (hasMove(g.tree, n)) {
            const Stone c = g.tree.has(n, "B") ? Black : White;
            const std::string v = g.tree.value(n, c == Black ? "B" : "W");
            if (!record.playing) {
                record.playing = 1;
                record.passes = 1;
            }
            if (!moved && record.toMove != c) std::swap(record.toMove, record.opponent);
            if (record.toMove != c) record.Pass();
            if (!record.playing) record.playing = 1;
            int x, y;
            if (SgfPointValue(v).empty() || SgfPointValue(v) == "tt") record.Pass();
            else if (OnBoard(v, g.size, x, y)) record.PlayRecorded(x, y);
            moved = true;
            ++moves;
        }
        for (int x = 0; x < 19; ++x)
            for (int y = 0; y < 19; ++y) g.boards[o][x][y] = x < g.size && y < g.size ? record.board[x][y] : 0;
        g.moves[o] = moves;
    }
    GO read(19, 0);
    std::vector<GameTree::Node> line;
    ASSERT_TRUE(PlaySgfLine(g.tree, g.nodes[leaf], read, line).ok);
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) ASSERT_EQ(read.board[x][y], record.board[x][y]) << x << "," << y;
}

// The eight orientations of an n-line board, written out.
void Orient(int s, int n, int x, int y, int& tx, int& ty) {
    const int m = n - 1;
    const int table[8][2] = {{x, y}, {m - x, y}, {x, m - y}, {m - x, m - y},
                             {y, x}, {m - y, x}, {y, m - x}, {m - y, m - x}};
    tx = table[s][0];
    ty = table[s][1];
}

struct Match {
    int swap, s, dx, dy;
    int x0, y0, x1, y1;  // the matched rectangle on the board
};

std::uint8_t Swapped(std::uint8_t c) { return c == Black ? std::uint8_t{White} : c == White ? std::uint8_t{Black} : c; }

// The pattern in one orientation and colouring: its cells turned, and the shifts that
// put it at each place it may stand.
struct Orientation {
    int swap, s, minx, miny, w, h;
    std::vector<std::tuple<int, int, std::uint8_t>> cells;
    std::vector<std::pair<int, int>> shifts;
};

std::vector<Orientation> Orientations(const BoardPattern& p, const PatternOptions& o) {
    std::vector<Orientation> out;
    const int n = p.boardSize;
    for (int swap = 0; swap <= (o.swapColours ? 1 : 0); ++swap)
        for (int s = 0; s < (o.symmetries ? 8 : 1); ++s) {
            Orientation r{swap, s, 0, 0, 0, 0, {}, {}};
            int ax, ay, bx, by;
            Orient(s, n, p.left, p.top, ax, ay);
            Orient(s, n, p.left + p.width - 1, p.top + p.height - 1, bx, by);
            r.minx = std::min(ax, bx);
            r.miny = std::min(ay, by);
            r.w = std::abs(ax - bx) + 1;
            r.h = std::abs(ay - by) + 1;
            for (int y = p.top; y < p.top + p.height; ++y)
                for (int x = p.left; x < p.left + p.width; ++x) {
                    std::uint8_t want = p.at(x, y);
                    if (want == BoardPattern::kAny) continue;
                    int tx, ty;
                    Orient(s, n, x, y, tx, ty);
                    r.cells.emplace_back(tx, ty, swap ? Swapped(want) : want);
                }
            if (o.anywhere) {
                for (int py = 0; py + r.h <= n; ++py)
                    for (int px = 0; px + r.w <= n; ++px) r.shifts.emplace_back(px - r.minx, py - r.miny);
            } else {
                r.shifts.emplace_back(0, 0);
            }
            out.push_back(std::move(r));
        }
    return out;
}

std::optional<Match> FirstMatch(const Grid& b, const std::vector<Orientation>& orientations) {
    for (const Orientation& r : orientations)
        for (auto [dx, dy] : r.shifts) {
            bool ok = true;
            for (const auto& [tx, ty, want] : r.cells)
                if (b[tx + dx][ty + dy] != want) {
                    ok = false;
                    break;
                }
            if (ok)
                return Match{r.swap, r.s, dx, dy, r.minx + dx, r.miny + dy, r.minx + dx + r.w - 1, r.miny + dy + r.h - 1};
        }
    return std::nullopt;
}

std::vector<PositionHit> BruteForce(const std::vector<BruteGame>& games, const BoardPattern& p,
                                    const PatternOptions& o) {
    std::vector<PositionHit> hits;
    const std::vector<Orientation> orientations = Orientations(p, o);
    for (std::size_t gi = 0; gi < games.size(); ++gi) {
        const BruteGame& g = games[gi];
        if (g.size != p.boardSize) continue;
        std::vector<char> covered(g.nodes.size(), 0);  // a node at or above it matched
        for (std::size_t o2 = 0; o2 < g.nodes.size(); ++o2) {
            if (g.parent[o2] >= 0 && covered[g.parent[o2]]) {
                covered[o2] = 1;
                continue;
            }
            const std::optional<Match> m = FirstMatch(g.boards[o2], orientations);
            if (!m) continue;
            covered[o2] = 1;
            PositionHit hit;
            hit.game = static_cast<std::uint32_t>(gi);
            hit.node = static_cast<std::uint32_t>(o2);
            hit.move = static_cast<std::uint32_t>(g.moves[o2]);
            for (GameTree::Node n = g.tree.firstChild(g.nodes[o2]); n != GameTree::kNoNode; n = g.tree.firstChild(n)) {
                if (!hasMove(g.tree, n)) continue;
                const Stone c = g.tree.has(n, "B") ? Black : White;
                int x, y;
                if (!OnBoard(g.tree.value(n, c == Black ? "B" : "W"), g.size, x, y)) continue;
                if (x < m->x0 - 1 || x > m->x1 + 1 || y < m->y0 - 1 || y > m->y1 + 1) continue;
                const int ux = x - m->dx, uy = y - m->dy;
                if (ux >= 0 && uy >= 0 && ux < g.size && uy < g.size) {
                    for (int ox = 0; ox < g.size; ++ox)
                        for (int oy = 0; oy < g.size; ++oy) {
                            int tx, ty;
                            Orient(m->s, g.size, ox, oy, tx, ty);
                            if (tx == ux && ty == uy) {
                                hit.hasNext = true;
                                hit.nextX = static_cast<std::int8_t>(ox);
                                hit.nextY = static_cast<std::int8_t>(oy);
                            }
                        }
                    hit.nextColour = m->swap ? static_cast<Stone>(Swapped(c)) : c;
                }
                break;
            }
            hits.push_back(hit);
        }
    }
    return hits;
}

std::string Describe(const PositionHit& h) {
    std::ostringstream out;
    out << "game " << h.game << " node " << h.node << " move " << h.move;
    if (h.hasNext) out << " next " << int(h.nextX) << "," << int(h.nextY) << " " << int(h.nextColour);
    return out.str();
}

std::string Describe(const BoardPattern& p, const PatternOptions& o) {
    std::ostringstream out;
    out << "pattern at " << p.left << "," << p.top << " " << p.width << "x" << p.height << (o.symmetries ? " sym" : "")
        << (o.swapColours ? " swap" : "") << (o.anywhere ? " anywhere" : "") << "\n";
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) out << ".OX*"[p.cells[y * p.width + x]];
        out << "\n";
    }
    return out.str();
}

// The moves of the main line of the first game of `path`, as written ("B[pd]").
std::vector<std::string> MainLineMoves(const std::string& path) {
    SgfCollection c;
    std::vector<std::string> out;
    if (!ReadSgfCollection(path, c).ok || c.games.empty()) return out;
    const GameTree& t = c.games.front().tree;
    for (GameTree::Node n = t.firstChild(GameTree::root()); n != GameTree::kNoNode; n = t.firstChild(n)) {
        if (t.has(n, "B")) out.push_back("B[" + SgfPointValue(t.value(n, "B")) + "]");
        else if (t.has(n, "W")) out.push_back("W[" + SgfPointValue(t.value(n, "W")) + "]");
    }
    return out;
}

// Games with variations, which the archive lacks: the main line of one record with, at a
// few of its moves, the later moves of other records hung on as variations (one with a
// variation of its own), so that lines part and meet positions the others reach.
void WriteTrees(const std::vector<std::string>& archive, const std::string& folder) {
    std::mt19937 rng(3636);
    const int trees = kSanitized ? 8 : 40;
    const auto line = [](const std::vector<std::string>& moves, std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to && i < moves.size(); ++i) text += ";" + moves[i];
        return text;
    };
    for (int t = 0; t < trees; ++t) {
        const std::vector<std::string> main = MainLineMoves(archive[rng() % archive.size()]);
        const std::vector<std::string> other = MainLineMoves(archive[rng() % archive.size()]);
        const std::vector<std::string> third = MainLineMoves(archive[rng() % archive.size()]);
        if (main.size() < 60 || other.size() < 60 || third.size() < 60) continue;
        const std::size_t a = 2 + rng() % 20, b = a + 5 + rng() % 30;
        const std::size_t c = a + 1 + rng() % 10;
        std::string sgf = "(;GM[1]FF[4]SZ[19]PB[Tree " + std::to_string(t) + "]RE[" + (t % 2 ? "B+R" : "W+2.5") +
                          "]DT[19" + std::to_string(60 + t) + "-01-01]" + line(main, 0, a);
        // At a: the main line, or the other game's moves from there (with a variation of
        // the third's at c).
        sgf += "(" + line(main, a, b) + "(" + line(main, b, main.size()) + ")(" + line(third, b, b + 25) + "))";
        sgf += "(" + line(other, a, c) + "(" + line(other, c, c + 40) + ")(" + line(third, c, c + 15) + "))";
        sgf += ")";
        librarytest::WriteFile(folder + "/tree-" + std::to_string(t) + ".sgf", sgf);
    }
}

// The archive indexed once into a library, and replayed once by the brute force.
class Archive : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::vector<std::string> files = ArchiveFiles();
        if (files.empty()) return;
        dir_ = std::make_unique<TempDir>();
        GameLibrary library;
        ASSERT_TRUE(library.open(*dir_ / "index").ok);
        // A copy of the archive, so that the sanitizer build can take a sample of it.
        std::filesystem::create_directories(*dir_ / "games");
        for (std::size_t f = 0; f < files.size(); f += kSanitized ? 3 : 1)
            std::filesystem::copy_file(files[f], *dir_ / ("games/" + std::filesystem::path(files[f]).filename().string()));
        WriteTrees(files, *dir_ / "games");
        ASSERT_TRUE(library.addFolder(*dir_ / "games").ok);
        ASSERT_TRUE(library.rescan().result.ok);
        std::vector<LibraryEntry> entries;
        games_ = library.loadGames(&entries);
        for (const LibraryEntry& e : entries) {
            SgfCollection c;
            ASSERT_TRUE(ReadSgfCollection(e.path, c).ok);
            SCOPED_TRACE(e.path);
            BruteGame g;
            g.tree = c.games[static_cast<std::size_t>(e.gameIndex)].tree;
            g.size = e.size;
            g.winner = e.winner;
            g.date = e.date;
            Preorder(g.tree, GameTree::root(), -1, g);
            g.boards.resize(g.nodes.size());
            g.moves.resize(g.nodes.size());
            for (std::size_t o = 0; o < g.nodes.size(); ++o)
                if (g.tree.firstChild(g.nodes[o]) == GameTree::kNoNode) ReplayLine(g, static_cast<int>(o));
            brute_.push_back(std::move(g));
        }
    }
    static void TearDownTestSuite() {
        games_.clear();
        brute_.clear();
        dir_.reset();
    }
    void SetUp() override {
        if (brute_.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    }

    // Library and brute force agree on `p`; the number of hits. `offMain` counts those on
    // a variation.
    static std::size_t ExpectSame(const BoardPattern& p, const PatternOptions& o, std::size_t* offMain = nullptr) {
        const PositionResult r = SearchPosition(games_, p, o, 2);
        const std::vector<PositionHit> want = BruteForce(brute_, p, o);
        std::vector<std::string> a, b;
        for (const PositionHit& h : r.hits) a.push_back(Describe(h));
        for (const PositionHit& h : want) b.push_back(Describe(h));
        EXPECT_EQ(a, b) << Describe(p, o);
        if (offMain)
            for (const PositionHit& h : want) *offMain += !brute_[h.game].onMainLine[h.node];
        // The continuations, counted again from the brute force's hits.
        std::map<std::tuple<int, int, int>, std::array<int, 3>> counts;
        for (const PositionHit& h : want) {
            if (!h.hasNext) continue;
            auto& c = counts[{h.nextColour, h.nextX, h.nextY}];
            ++c[0];
            c[1] += brute_[h.game].winner == Black;
            c[2] += brute_[h.game].winner == White;
        }
        std::map<std::tuple<int, int, int>, std::array<int, 3>> got;
        for (std::size_t i = 0; i < r.continuations.size(); ++i) {
            const Continuation& c = r.continuations[i];
            got[{c.colour, c.x, c.y}] = {c.count, c.blackWins, c.whiteWins};
            if (i > 0) {
                EXPECT_GE(r.continuations[i - 1].count, c.count);
            }
        }
        EXPECT_EQ(got, counts) << Describe(p, o);
        return want.size();
    }

    static inline std::unique_ptr<TempDir> dir_;
    static inline std::vector<SearchGame> games_;
    static inline std::vector<BruteGame> brute_;
};

// A source board for a pattern: a node of some game, turned and maybe swapped, so that
// the game it came from matches only through an orientation.
Grid SourceBoard(const std::vector<BruteGame>& games, std::mt19937& rng, int maxNode) {
    const BruteGame& g = games[rng() % games.size()];
    // In a game with variations, as often a node anywhere in it: the variations come last.
    const bool tree = std::count(g.onMainLine.begin(), g.onMainLine.end(), 0) > 0;
    const int range = tree && rng() % 2 ? static_cast<int>(g.nodes.size()) : std::min<int>(maxNode, static_cast<int>(g.nodes.size()));
    const int o = static_cast<int>(rng() % static_cast<unsigned>(range));
    const int s = static_cast<int>(rng() % 8);
    const bool swap = rng() % 4 == 0;
    Grid out{};
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            int tx, ty;
            Orient(s, g.size, x, y, tx, ty);
            out[tx][ty] = swap ? Swapped(g.boards[o][x][y]) : g.boards[o][x][y];
        }
    return out;
}

}  // namespace

// The table's kinds of search, each on a few hundred random patterns taken from the
// games themselves (turned, swapped, with "any" points): the corner, the side, a few
// stones in the centre (fixed and anywhere), and the whole board.
TEST_F(Archive, RandomPatternsFindWhatTheBruteForceFinds) {
    std::mt19937 rng(36);
    const int patterns = kSanitized ? 40 : 300;
    std::size_t total = 0, withHits = 0, offMain = 0;
    int anywhere = 0;
    for (int i = 0; i < patterns; ++i) {
        const int kind = i % 5;  // corner, side, centre, whole board, centre anywhere
        const Grid board = SourceBoard(brute_, rng, kind == 3 ? 60 : 160);
        int x0 = 0, y0 = 0, w = 19, h = 19;
        PatternOptions o;
        o.symmetries = rng() % 5 != 0;
        o.swapColours = rng() % 3 == 0;
        if (kind == 0) {
            w = 4 + static_cast<int>(rng() % 5);
            h = 4 + static_cast<int>(rng() % 5);
            x0 = rng() % 2 ? 0 : 19 - w;
            y0 = rng() % 2 ? 0 : 19 - h;
        } else if (kind == 1) {
            w = 5 + static_cast<int>(rng() % 5);
            h = 3 + static_cast<int>(rng() % 3);
            x0 = 4 + static_cast<int>(rng() % (11 - w + 5));
            y0 = rng() % 2 ? 0 : 19 - h;
        } else if (kind == 2 || kind == 4) {
            w = 2 + static_cast<int>(rng() % 3);
            h = 2 + static_cast<int>(rng() % 3);
            x0 = 3 + static_cast<int>(rng() % (13 - w));
            y0 = 3 + static_cast<int>(rng() % (13 - h));
            // Few anywhere searches: the brute force tries every place of every node.
            o.anywhere = kind == 4 && anywhere < (kSanitized ? 2 : 12);
            anywhere += o.anywhere;
        }
        BoardPattern p = BoardPattern::of(board, 19, x0, y0, x0 + w - 1, y0 + h - 1);
        if (rng() % 3 == 0)
            for (auto& c : p.cells)
                if (rng() % 7 == 0) c = BoardPattern::kAny;
        const std::size_t hits = ExpectSame(p, o, &offMain);
        total += hits;
        withHits += hits > 0;
        if (HasFailure()) break;
    }
    // The patterns come from the games, so most are found; some in many games.
    EXPECT_GT(withHits, static_cast<std::size_t>(patterns / 2));
    EXPECT_GT(total, static_cast<std::size_t>(patterns));
    EXPECT_GT(offMain, 0u) << "no hit on a variation";
}

// The searches the benchmark times, checked here on the archive.
TEST_F(Archive, BenchmarkPatternsFindWhatTheBruteForceFinds) {
    struct Case {
        const char* name;
        int left, top;
        const char* rows;
        PatternOptions options;
    };
    const Case cases[] = {
        {"4-4 point in a 7x7 corner", 0, 0,
         "....... ....... ....... ...X... ....... ....... .......", {}},
        {"3-4 point and a low approach", 0, 0,
         "....... ....... ...X... ....... ..O.... ....... .......", {}},
        {"a side pattern", 6, 0, "....... ....... ...X... ....... .......", {}},
        {"centre stones anywhere", 8, 8, "X. .O", {true, false, true}},
        {"colours swapped, any points", 0, 0, "***** *.... *..O. *.... *....", {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardPattern p = BoardPattern::fromRows(19, c.left, c.top, c.rows);
        EXPECT_GT(ExpectSame(p, c.options), 0u);
    }
}

// The same hits on one thread as on several, and a search cancelled before it starts
// says so.
TEST_F(Archive, ThreadsChangeNothingAndCancelStops) {
    const BoardPattern p = BoardPattern::fromRows(19, 0, 0, "...... ...... ...X.. ...... ...... ......");
    const PositionResult one = SearchPosition(games_, p, {}, 1);
    const PositionResult four = SearchPosition(games_, p, {}, 4);
    ASSERT_EQ(one.hits.size(), four.hits.size());
    for (std::size_t i = 0; i < one.hits.size(); ++i) EXPECT_EQ(Describe(one.hits[i]), Describe(four.hits[i]));
    std::atomic<bool> cancel{true};
    const PositionResult stopped = SearchPosition(games_, p, {}, 2, &cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(stopped.hits.size(), one.hits.size());
}

// Narrowing to a continuation keeps exactly the hits that went on that way.
TEST_F(Archive, NarrowingKeepsTheGamesThatWentOnThatWay) {
    const BoardPattern p = BoardPattern::fromRows(19, 0, 0, "....... ....... ....... ...X... ....... ....... .......");
    const PositionResult all = SearchPosition(games_, p, {}, 2);
    ASSERT_GE(all.continuations.size(), 2u);
    const Continuation second = all.continuations[1];
    const PositionResult narrowed = NarrowTo(games_, all, second);
    EXPECT_EQ(narrowed.hits.size(), static_cast<std::size_t>(second.count));
    ASSERT_EQ(narrowed.continuations.size(), 1u);
    EXPECT_EQ(narrowed.continuations[0].count, second.count);
    EXPECT_EQ(narrowed.continuations[0].blackWins, second.blackWins);
    for (const PositionHit& h : narrowed.hits) {
        EXPECT_EQ(h.nextX, second.x);
        EXPECT_EQ(h.nextY, second.y);
    }
}
