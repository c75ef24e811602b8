// Every range of 50 moves of the 596 professional games of Debian's goban-original-games,
// against a listing made by replaying the game on a board of the test's own: each move of
// the range is numbered on the board or listed under it, in the way the listing says, and
// none twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "diagram/Diagram.h"
#include "files/SgfCollection.h"
#include "files/SgfMarkup.h"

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

TEST(DiagramArchive, EveryFiftyMovesOfTheProfessionalGames) {
    const std::filesystem::path archive = "/usr/share/goban";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(archive))
        for (const auto& entry : std::filesystem::directory_iterator(archive))
            if (entry.path().extension() == ".sgf" || entry.path().extension() == ".mgt")
                files.push_back(entry.path());
    if (files.empty()) GTEST_SKIP() << "goban-original-games is not installed";
    std::sort(files.begin(), files.end());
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

}  // namespace
