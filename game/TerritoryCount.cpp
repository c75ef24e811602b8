#include "game/TerritoryCount.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

Stone other(Stone s) { return s == Black ? White : s == White ? Black : Empty; }

std::string lowered(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The board as the count sees it, with the flood fills' bookkeeping.
class Board {
public:
    Board(const GO& game) : size_(game.size) {
        for (int x = 0; x < size_; ++x)
            for (int y = 0; y < size_; ++y) cell_[x][y] = game.board[x][y];
    }
    int size() const { return size_; }
    Stone at(Point p) const { return cell_[p.x][p.y]; }
    void set(Point p, Stone s) { cell_[p.x][p.y] = s; }

    template <typename F>
    void forNeighbours(Point p, F f) const {
        if (p.x > 0) f(Point{p.x - 1, p.y});
        if (p.x + 1 < size_) f(Point{p.x + 1, p.y});
        if (p.y > 0) f(Point{p.x, p.y - 1});
        if (p.y + 1 < size_) f(Point{p.x, p.y + 1});
    }

    // The points connected to `start` through points of the same value.
    std::vector<Point> block(Point start) const {
        const Stone s = at(start);
        std::vector<Point> points{start};
        bool seen[kBoardLines][kBoardLines] = {};
        seen[start.x][start.y] = true;
        for (std::size_t i = 0; i < points.size(); ++i)
            forNeighbours(points[i], [&](Point n) {
                if (!seen[n.x][n.y] && at(n) == s) {
                    seen[n.x][n.y] = true;
                    points.push_back(n);
                }
            });
        return points;
    }

    // The liberties of the chain through `start`, at most `limit` of them counted.
    int liberties(Point start, int limit) const {
        bool seen[kBoardLines][kBoardLines] = {};
        int count = 0;
        for (Point p : block(start))
            forNeighbours(p, [&](Point n) {
                if (at(n) == Empty && !seen[n.x][n.y]) {
                    seen[n.x][n.y] = true;
                    ++count;
                }
            });
        return std::min(count, limit);
    }

private:
    int size_;
    Stone cell_[kBoardLines][kBoardLines] = {};
};

// True when a stone of `c` on the empty point p would stand in atari without taking
// anything: the move neither side makes in a seki.
bool selfAtari(Board& b, Point p, Stone c) {
    bool captures = false;
    b.set(p, c);
    b.forNeighbours(p, [&](Point n) {
        if (b.at(n) == other(c) && b.liberties(n, 1) == 0) captures = true;
    });
    const bool atari = !captures && b.liberties(p, 2) <= 1;
    b.set(p, Empty);
    return atari;
}

}  // namespace

Rules RulesFromText(std::string_view text) {
    const std::string s = lowered(text);
    auto has = [&s](const char* word) { return s.find(word) != std::string::npos; };
    if (has("japan") || s == "jp" || s == "ja" || has("\xE6\x97\xA5\xE6\x9C\xAC"))  // 日本
        return Rules::Japanese;
    if (has("korea") || s == "ko" || s == "kr" || has("\xED\x95\x9C\xEA\xB5\xAD") ||  // 한국
        has("\xE9\x9F\x93\xE5\x9B\xBD") || has("\xE9\x9F\xA9\xE5\x9B\xBD"))  // 韓国, 韩国
        return Rules::Korean;
    return Rules::Chinese;
}

const char* RulesText(Rules rules) {
    switch (rules) {
        case Rules::Japanese: return "Japanese";
        case Rules::Korean: return "Korean";
        case Rules::Chinese: break;
    }
    return "Chinese";
}

StoneBoard PlayedBoard(const GO& game, const StoneBoard& start) {
    // toMove makes step + 1, and the players alternate from there both ways.
    auto mover = [&game](std::int32_t s) {
        return (game.step + 1 - s) % 2 == 0 ? game.toMove : game.opponent;
    };
    StoneBoard played{};
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y) {
            played[x][y] = start[x][y];
            for (const Action& a : game.history[x][y]) {
                if (a.step > game.step) break;
                played[x][y] = StoneAfter(a, mover(a.step));
            }
        }
    return played;
}

TerritoryCount CountTerritory(const GO& game, const StoneBoard& played) {
    TerritoryCount count;
    const int n = game.size;
    auto mover = [&game](std::int32_t s) {
        return (game.step + 1 - s) % 2 == 0 ? game.toMove : game.opponent;
    };
    // Captured in play: each removal up to the current step was the mover's capture.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (const Action& a : game.history[x][y]) {
                if (a.step > game.step) break;
                if (a.removed) ++(mover(a.step) == Black ? count.blackPrisoners : count.whitePrisoners);
            }
    // Taken off as dead: a stone of play's board that is gone, or was covered by the
    // other colour in Fill.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Stone was = played[x][y];
            if (was == Empty || game.board[x][y] == was) continue;
            ++(was == White ? count.blackDead : count.whiteDead);
        }
    count.blackPrisoners += count.blackDead;
    count.whitePrisoners += count.whiteDead;

    Board b(game);
    const Regions regions(game.board, n);
    // A region both colours border is seki when neither can play in it but into atari;
    // the chains around it live only by sharing it.
    bool seki[kBoardLines][kBoardLines] = {};
    for (const EmptyRegion& r : regions.all()) {
        if (!(r.black && r.white)) continue;
        bool shared = true;
        for (Point p : r.points) {
            for (Stone c : {Black, White}) {
                bool touches = false;
                b.forNeighbours(p, [&](Point q) { touches |= b.at(q) == c; });
                if (touches && !selfAtari(b, p, c)) shared = false;
            }
            if (!shared) break;
        }
        if (!shared) continue;
        for (Point p : r.points)
            b.forNeighbours(p, [&](Point q) {
                if (b.at(q) == Empty || seki[q.x][q.y]) return;
                for (Point s : b.block(q)) seki[s.x][s.y] = true;
            });
    }

    for (const EmptyRegion& r : regions.all()) {
        if (r.owner() == Empty) continue;
        bool inSeki = false;
        for (Point p : r.points)
            b.forNeighbours(p, [&](Point q) { inSeki |= b.at(q) != Empty && seki[q.x][q.y]; });
        const auto points = std::int32_t(r.points.size());
        if (inSeki) {
            count.sekiPoints += points;
            continue;
        }
        const Stone owner = r.owner();
        (owner == Black ? count.blackTerritory : count.whiteTerritory) += points;
        for (Point p : r.points) count.owner[p.x][p.y] = owner;
    }
    return count;
}
