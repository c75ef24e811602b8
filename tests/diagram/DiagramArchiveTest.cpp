// Every range of 50 moves of the 596 professional games of Debian's goban-original-games,
// against a listing made by replaying the game on a board of the test's own: each move of
// the range is numbered on the board or listed under it, in the way the listing says, and
// none twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "diagram/Diagram.h"
#include "files/SgfCollection.h"
#include "files/SgfMarkup.h"
#include "tree/GameLine.h"

namespace {

constexpr int kRange = 50;

DiagramRequest rangeOf(int from, int to) {
    DiagramRequest r;
    r.from = from;
    r.to = to;
    return r;
}

// A board that knows captures and nothing else: the replay the diagram is checked against.
struct Board {
    int size = 19;
    std::array<std::array<Stone, kBoardLines>, kBoardLines> at{};

    bool liberty(int x, int y, Stone c, std::vector<std::pair<int, int>>& group) const {
        std::array<std::array<bool, kBoardLines>, kBoardLines> seen{};
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[x][y] = true;
        bool free = false;
        while (!todo.empty()) {
            const auto [px, py] = todo.back();
            todo.pop_back();
            group.emplace_back(px, py);
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int i = 0; i < 4; ++i) {
                const int nx = px + dx[i], ny = py + dy[i];
                if (nx < 0 || ny < 0 || nx >= size || ny >= size || seen[nx][ny]) continue;
                if (at[nx][ny] == Empty) free = true;
                if (at[nx][ny] != c) continue;
                seen[nx][ny] = true;
                todo.emplace_back(nx, ny);
            }
        }
        return free;
    }
    void takeIfDead(int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size || at[x][y] == Empty) return;
        std::vector<std::pair<int, int>> group;
        if (liberty(x, y, at[x][y], group)) return;
        for (const auto& [gx, gy] : group) at[gx][gy] = Empty;
    }
    void play(Stone c, int x, int y) {
        at[x][y] = c;
        const Stone other = c == Black ? White : Black;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
            const int nx = x + dx[i], ny = y + dy[i];
            if (nx >= 0 && ny >= 0 && nx < size && ny < size && at[nx][ny] == other)
                takeIfDead(nx, ny);
        }
        takeIfDead(x, y);
    }
};

struct Move {
    Stone colour = Empty;  // Empty: a set-up step
    int x = -1, y = -1;    // x -1: a pass
};

void setUp(const GameTree& tree, GameTree::Node n, Board& board) {
    for (const auto& [id, colour] : {std::pair{"AB", Black}, {"AW", White}, {"AE", Empty}}) {
        const int at = tree.find(n, id);
        if (at < 0) continue;
        for (const std::string& v : tree.values(n, static_cast<std::size_t>(at)))
            ForEachSgfPoint(SgfPointValue(v), board.size,
                            [&, c = colour](int x, int y) { board.at[x][y] = c; });
    }
}

bool hasSetUp(const GameTree& tree, GameTree::Node n) {
    return tree.has(n, "AB") || tree.has(n, "AW") || tree.has(n, "AE");
}

struct Expected {
    DiagramNote::Kind kind;
    std::int32_t number, under;
    int x, y;
    Stone colour;
};

std::string describe(const DiagramNote& n) {
    return "kind " + std::to_string(int(n.kind)) + " number " + std::to_string(n.number) +
           " under " + std::to_string(n.under) + " at " + std::to_string(n.x) + "," +
           std::to_string(n.y) + " colour " + std::to_string(int(n.colour));
}

// One range of one game: the diagram against the replay's listing.
void checkRange(const GO& record, const SgfGame& game, const std::vector<Move>& moves,
                Board board, int from, int to, const std::string& where) {
    SCOPED_TRACE(where + " moves " + std::to_string(from) + "-" + std::to_string(to));
    Diagram d;
    const FileResult made = MakeDiagram(record, &game, {}, rangeOf(from, to), d);
    ASSERT_TRUE(made.ok) << made.message;
    struct Shown {
        Stone stone = Empty;
        std::int32_t number = 0;
    };
    std::array<std::array<Shown, kBoardLines>, kBoardLines> shown{};
    for (int x = 0; x < board.size; ++x)
        for (int y = 0; y < board.size; ++y) shown[x][y].stone = board.at[x][y];
    std::vector<DiagramNote> listing;
    for (int s = from; s <= to; ++s) {
        const Move& m = moves[static_cast<std::size_t>(s - 1)];
        const std::int32_t n = s - from + 1;
        DiagramNote note;
        note.number = n;
        note.step = s;
        note.colour = m.colour;
        if (m.colour == Empty) {
            note.kind = DiagramNote::Kind::SetUp;
            listing.push_back(note);
        } else if (m.x < 0) {
            note.kind = DiagramNote::Kind::Pass;
            listing.push_back(note);
        } else if (Shown& p = shown[m.x][m.y]; p.stone == Empty) {
            p = {m.colour, n};
        } else {
            note.kind = p.number ? DiagramNote::Kind::OnNumber : DiagramNote::Kind::OnStone;
            note.under = p.number;
            note.x = m.x;
            note.y = m.y;
            listing.push_back(note);
        }
    }
    int numbered = 0;
    for (int x = 0; x < board.size; ++x)
        for (int y = 0; y < board.size; ++y) {
            EXPECT_EQ(d.point[x][y].stone, shown[x][y].stone) << x << "," << y;
            EXPECT_EQ(d.point[x][y].number, shown[x][y].number) << x << "," << y;
            if (d.point[x][y].number) ++numbered;
        }
    ASSERT_EQ(d.notes.size(), listing.size());
    for (std::size_t i = 0; i < listing.size(); ++i)
        EXPECT_EQ(describe(d.notes[i]), describe(listing[i]));
    // Every move once: numbered on the board or listed, never both.
    EXPECT_EQ(numbered + static_cast<int>(d.notes.size()), to - from + 1);
}

// The records of Debian's goban-original-games, in order; none when it is not installed.
std::vector<std::filesystem::path> archiveFiles() {
    const std::filesystem::path archive = "/usr/share/goban";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(archive))
        for (const auto& entry : std::filesystem::directory_iterator(archive))
            if (entry.path().extension() == ".sgf" || entry.path().extension() == ".mgt")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DiagramArchive, EveryFiftyMovesOfTheProfessionalGames) {
    const std::vector<std::filesystem::path> files = archiveFiles();
    if (files.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    std::size_t games = 0, ranges = 0, notes = 0;
    for (const auto& file : files) {
        SgfCollection collection;
        const FileResult read = ReadSgfCollection(file.string(), collection);
        ASSERT_TRUE(read.ok) << read.message;
        for (std::size_t g = 0; g < collection.games.size(); ++g) {
            const std::string where = file.filename().string() + " game " + std::to_string(g + 1);
            GO record(19, 0);
            SgfReadInfo info;
            SgfGame game;
            const FileResult played = PlayCollectionGame(collection, g, record, info, game);
            ASSERT_TRUE(played.ok) << where << ": " << played.message;
            ++games;

            // The replay: the main line's moves, the stones set up before the first.
            Board start;
            start.size = record.size;
            std::vector<Move> moves;
            for (GameTree::Node n = GameTree::root(); n != GameTree::kNoNode;
                 n = game.tree.firstChild(n)) {
                const SgfMove m = MoveOf(game.tree, n, record.size);
                if (m.colour != Empty) {
                    // The same side twice: the record has the other side pass between.
                    if (!moves.empty() && moves.back().colour == m.colour)
                        moves.push_back({m.colour == Black ? White : Black, -1, -1});
                    moves.push_back({m.colour, m.x, m.y});
                } else if (hasSetUp(game.tree, n)) {
                    if (moves.empty()) setUp(game.tree, n, start);
                    else moves.push_back({});
                }
            }
            ASSERT_EQ(static_cast<std::int32_t>(moves.size()), record.lastStep) << where;

            Board board = start;
            for (int from = 1; from <= record.lastStep; from += kRange) {
                const int to = std::min(record.lastStep, from + kRange - 1);
                checkRange(record, game, moves, board, from, to, where);
                ++ranges;
                for (int s = from; s <= to; ++s) {
                    const Move& m = moves[static_cast<std::size_t>(s - 1)];
                    if (m.colour != Empty && m.x >= 0) board.play(m.colour, m.x, m.y);
                }
                if (HasFailure()) return;
            }
            Diagram whole;
            ASSERT_TRUE(MakeDiagram(record, &game, {}, rangeOf(1, record.lastStep), whole).ok);
            notes += whole.notes.size();
        }
    }
    std::printf("%zu games, %zu ranges of %d moves, %zu notes in the games' whole diagrams\n",
                games, ranges, kRange, notes);
    EXPECT_EQ(games, 596u);
    EXPECT_GT(ranges, games * 3);
    // Professional games have kos and stones played where others were taken.
    EXPECT_GT(notes, games);
}

// The professional records as sgf2dg (Debian's) draws them, 50 moves a diagram numbered
// by move, its notes ("182, 188 at 170", "185 at #" for a marked stone) set against ours
// for the same ranges. sgf2dg lists no passes (nor does it number them), and where a file
// has one side play twice it numbers on, while the record has the other side pass between:
// the moves are matched by their place in the file.
// sgf2dg was run as: sgf2dg -converter ASCII -ic -il -im -iv -o OUT FILE (its 50 moves a
// diagram, breaking a diagram early where its marks would clash).
TEST(DiagramArchive, AgreesWithSgf2dgOnWhichMovesGoUnderTheBoard) {
    const std::vector<std::filesystem::path> files = archiveFiles();
    if (files.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    ASSERT_EQ(std::system("command -v sgf2dg >/dev/null"), 0) << "sgf2dg is needed (scripts/setup.sh test)";
    std::string folder = (std::filesystem::temp_directory_path() / "pebbler-sgf2dg-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string out = folder + "/out";
    std::size_t diagrams = 0, notes = 0, passes = 0, ontoStones = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string command = "sgf2dg -converter ASCII -ic -il -im -iv -o '" + out + "' '" +
                                    file.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream drawn(out + ".ascii");
        ASSERT_TRUE(drawn.good());

        SgfCollection collection;
        ASSERT_TRUE(ReadSgfCollection(file.string(), collection).ok);
        GO record(19, 0);
        SgfReadInfo info;
        SgfGame game;
        ASSERT_TRUE(PlayCollectionGame(collection, 0, record, info, game).ok);
        // The step of each of the file's moves, from 1.
        std::vector<std::int32_t> stepOf{0};
        Stone last = Empty;
        std::int32_t step = 0;
        for (GameTree::Node n = GameTree::root(); n != GameTree::kNoNode;
             n = game.tree.firstChild(n)) {
            const SgfMove m = MoveOf(game.tree, n, record.size);
            if (m.colour == Empty) continue;
            step += m.colour == last ? 2 : 1;
            last = m.colour;
            if (m.x >= 0) stepOf.push_back(step);
            else stepOf.push_back(-step);  // a pass: sgf2dg gives it no number of its own
        }

        // sgf2dg's diagrams and the moves it lists under each.
        struct Drawn {
            int from, to;
            std::set<int> listed;
        };
        std::vector<Drawn> drawnDiagrams;
        const std::regex heading(R"(^Diagram \d+: (\d+)-(\d+))"), note(R"(^(\d+(?:, \d+)*) at )");
        for (std::string line; std::getline(drawn, line);) {
            std::smatch m;
            if (std::regex_search(line, m, heading)) {
                drawnDiagrams.push_back({std::stoi(m[1]), std::stoi(m[2]), {}});
            } else if (!drawnDiagrams.empty() && std::regex_search(line, m, note)) {
                std::istringstream numbers(m[1].str());
                for (std::string n; std::getline(numbers, n, ',');) drawnDiagrams.back().listed.insert(std::stoi(n));
            }
        }
        ASSERT_FALSE(drawnDiagrams.empty());
        for (const Drawn& theirs : drawnDiagrams) {
            SCOPED_TRACE("moves " + std::to_string(theirs.from) + "-" + std::to_string(theirs.to));
            ASSERT_LT(std::size_t(theirs.to), stepOf.size());
            DiagramRequest request = rangeOf(std::abs(stepOf[std::size_t(theirs.from)]),
                                             std::abs(stepOf[std::size_t(theirs.to)]));
            request.numbering = Numbering::ByMove;
            Diagram d;
            ASSERT_TRUE(MakeDiagram(record, &game, info, request, d).ok);
            std::set<int> ours;
            for (const DiagramNote& n : d.notes) {
                if (n.kind == DiagramNote::Kind::Pass) {
                    ++passes;
                    continue;
                }
                const auto at = std::find(stepOf.begin(), stepOf.end(), n.step);
                ASSERT_NE(at, stepOf.end()) << "step " << n.step;
                ours.insert(int(at - stepOf.begin()));
            }
            // A move a record plays onto a stone (M-77-1 has White play three times, the
            // third onto Black's stone) is listed by us and left out by sgf2dg, which
            // cannot put a stone on a stone; the two agree on every other move.
            for (auto it = ours.begin(); it != ours.end();) {
                if (theirs.listed.count(*it)) {
                    ++it;
                    continue;
                }
                const std::int32_t s = stepOf[std::size_t(*it)];
                GO before = record;
                while (before.step > s - 1) before.StepBack();
                while (before.step < s - 1) before.StepForward();
                const auto note = std::find_if(d.notes.begin(), d.notes.end(),
                                               [&](const DiagramNote& n) { return n.step == s; });
                if (before.board[note->x][note->y] != Empty) {
                    ++ontoStones;
                    it = ours.erase(it);
                } else {
                    ++it;
                }
            }
            EXPECT_EQ(ours, theirs.listed);
            ++diagrams;
            notes += ours.size();
        }
    }
    std::filesystem::remove_all(folder);
    std::printf("%zu diagrams of sgf2dg, %zu moves listed under them by both; by Pebbler only "
                "%zu passes and %zu moves onto a stone\n",
                diagrams, notes, passes, ontoStones);
    EXPECT_GT(notes, files.size());
}

}  // namespace
