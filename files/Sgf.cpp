#include "files/Sgf.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "files/Charset.h"
#include "files/SgfTime.h"
#include "game/StartStones.h"

namespace {

using Node = GameTree::Node;

Stone other(Stone s) { return s == Black ? White : Black; }

// Who made step s, given who moved first: the players alternate, a pass being a step.
Stone moverOf(std::int32_t s, Stone first) { return s % 2 == 1 ? first : other(first); }

// ---- Writing

std::string point(int x, int y) { return {char('a' + x), char('a' + y)}; }

// The game info as written: a counted game without a result has the score. A game
// without a date is written without one; the day it is saved is not the day it was played.
GameInfo writtenInfo(const GO& record, const SgfWriteInfo& info) {
    GameInfo game = info;
    game.stepComments.clear();  // the nodes carry them
    if (info.counted && !game.result.decided())
        game.result = GameResult::byScore(record.blackArea, record.whiteArea, game.komi);
    return game;
}

// Properties that say a node carries the game info of its line.
bool isInfoProperty(std::string_view id) {
    static constexpr std::string_view kIds[] = {"PB", "PW", "BR", "WR", "KM", "DT", "EV", "RO",
                                                "PC", "RU", "RE", "GN", "GC", "ON", "SO", "US",
                                                "BT", "WT", "TM", "OT", "CP", "AN"};
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

std::vector<RootProperty> rootInfo(const GO& record, const SgfWriteInfo& info) {
    return GameInfoProperties(writtenInfo(record, info));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

constexpr int kSetupBase = kBoardLines * kBoardLines;

// Each placement of the record as (step, point), by step; a set-up stone's point is
// counted beyond the board's 361 points, by its stone: 361 · stone + point.
std::vector<std::pair<std::int32_t, int>> placementsByStep(const GO& record) {
    std::size_t count = 0;
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y) count += record.history[x][y].size();
    std::vector<std::pair<std::int32_t, int>> out;
    out.reserve(count);
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y)
            for (const Action& a : record.history[x][y])
                if (a.removed == 0 && a.step >= 1 && a.step <= record.lastStep)
                    out.push_back(
                        {a.step, (a.setup ? kSetupBase * (1 + a.stone) : 0) + x * kBoardLines + y});
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// ---- Reading

// A line break ("\r\n", "\n\r", "\n" or "\r") as one space, as SGF reads it in a simple
// text, and each other white space character as a space.
std::string oneLine(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if ((c == '\r' || c == '\n') && i + 1 < s.size() &&
            (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != c)
            ++i;
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return out;
}

std::string shown(const std::string& value, std::size_t most = 12) {
    std::string out;
    for (char c : oneLine(value.substr(0, most)))
        out += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    if (value.size() > most) out += "...";
    return out;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> smallNumber(const std::string& s) {
    if (s.empty() || s.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Plays a line of nodes into a record that already holds the new, empty board.
class Replay {
public:
    Replay(const GameTree& tree, GO& game) : tree_(tree), game_(game) {}

    FileResult node(Node n) {
        const std::size_t count = tree_.propertyCount(n);
        int b = -1, w = -1;
        setupStones_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view id = tree_.id(n, i);
            if (id == "AB" || id == "AW" || id == "AE") {
                if (FileResult r = setup(n, i); !r.ok) return r;
            } else if (id == "PL" && moves_ == 0) {
                if (FileResult r = player(n, i); !r.ok) return r;
            } else if (id == "B" && b < 0) {
                b = static_cast<int>(i);
            } else if (id == "W" && w < 0) {
                w = static_cast<int>(i);
            }
        }
        if (!setupStones_.empty()) {
            // Stones set up after the first move are a step of their own, taken back and
            // forward like a move; a move in the same node follows it.
            goOn();
            game_.SetUp(setupStones_);
            quickKnown_ = false;  // set-up stones may stand without a liberty
        }
        if (b >= 0 && w >= 0)
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "a node with both a Black and a White move at line %1"),
                     {line(n)}));
        if (b >= 0) return move(n, static_cast<std::size_t>(b), Black);
        if (w >= 0) return move(n, static_cast<std::size_t>(w), White);
        return FileResult::success();
    }

    // A game without moves still gets its player to move.
    void finish() {
        if (moves_ == 0 && chosenFirst_) setToMove(*chosenFirst_);
    }

private:
    Text line(Node n) const { return Text::number(tree_.line(n)); }

    Text size() const { return Text::number(game_.size); }

    FileResult setup(Node n, std::size_t i) {
        const std::string raw(tree_.rawId(n, i));
        const std::string_view id = tree_.id(n, i);
        const Stone colour = id == "AB" ? Black : id == "AW" ? White : Empty;
        for (const std::string& written : tree_.values(n, i)) {
            const std::string v = SgfPointValue(written);
            if (v.empty()) continue;
            // A point, or "ab:cd", the rectangle between two corners.
            const std::size_t colon = v.find(':');
            const std::string first = v.substr(0, colon);
            const std::string last = colon == std::string::npos ? first : v.substr(colon + 1);
            int x0, y0, x1, y1;
            if (!onBoard(first, x0, y0) || !onBoard(last, x1, y1))
                return FileResult::failure(
                    Text(QT_TRANSLATE_NOOP("Files", "%1[%2] at line %3: not a point of the %4-line board"),
                         {Text::literal(raw), Text::literal(shown(v)), line(n), size()}));
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
                    if (moves_ > 0)
                        setupStones_.push_back({x, y, colour});
                    else
                        game_.board[x][y] = colour;
                }
        }
        return FileResult::success();
    }

    FileResult player(Node n, std::size_t i) {
        const std::vector<std::string> values = tree_.values(n, i);
        const std::string v = values.empty() ? "" : trimmed(values.front());
        if (v == "B" || v == "b")
            chosenFirst_ = Black;
        else if (v == "W" || v == "w")
            chosenFirst_ = White;
        else
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "PL[%1] at line %2: not a colour"),
                     {Text::literal(shown(v)), line(n)}));
        return FileResult::success();
    }

    bool onBoard(const std::string& v, int& x, int& y) const {
        if (v.size() != 2 || v[0] < 'a' || v[0] > 'z' || v[1] < 'a' || v[1] > 'z') return false;
        x = v[0] - 'a';
        y = v[1] - 'a';
        return x < game_.size && y < game_.size;
    }

    void setToMove(Stone c) {
        if (game_.toMove == c) return;
        std::swap(game_.toMove, game_.opponent);
        game_.clock.Switch();
    }

    FileResult move(Node n, std::size_t i, Stone colour) {
        ++moves_;
        const std::vector<std::string> values = tree_.values(n, i);
        const std::string v = values.empty() ? std::string() : SgfPointValue(values.front());
        const auto named = [&] {
            return Text(QT_TRANSLATE_NOOP("Files", "move %1, %2[%3]"),
                        {Text::number(moves_), Text::literal(std::string(tree_.id(n, i))),
                         Text::literal(shown(v))});
        };
        // The move named, then what is wrong with it.
        const auto refused = [&](Text why) {
            return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "%1: %2"), {named(), std::move(why)}));
        };
        if (values.size() != 1)
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "%1 at line %2: a move takes exactly one point"),
                     {named(), line(n)}));
        // "tt" is the old way of writing a pass, from the days when boards had 19 lines.
        const bool pass = v.empty() || (v == "tt" && game_.size <= 19);
        int x = -1, y = -1;
        if (!pass && !onBoard(v, x, y)) {
            const bool isPoint = v.size() == 2 && isLetter(v[0]) && isLetter(v[1]);
            return refused(isPoint ? Text(QT_TRANSLATE_NOOP("Files", "off the %1-line board"), {size()})
                                   : Text(QT_TRANSLATE_NOOP("Files", "not a point")));
        }
        if (moves_ == 1) setToMove(chosenFirst_.value_or(colour));
        goOn();
        if (colour != game_.toMove) {
            // The format allows a player to move twice; Pebbler's players alternate, so
            // the other player passes in between.
            game_.Pass();
            goOn();
        }
        if (pass) {
            game_.Pass();
            return FileResult::success();
        }
        const bool taken = game_.board[x][y] != Empty;
        const std::int32_t before = game_.step;
        if (taken) return asRecorded(x, y);
        if (quick()) {
            if (quickPlay(x, y)) return FileResult::success();
            return asRecorded(x, y);
        }
        game_.PlayAt(x, y);
        if (game_.step != before) return FileResult::success();
        const bool ko = colour == Black ? (x == game_.koBlackX && y == game_.koBlackY)
                                        : (x == game_.koWhiteX && y == game_.koWhiteY);
        if (ko) {
            // A record is what was played. Ko rules differ between programs (Pebbler's ko
            // point outlives a pass, and stepping back leaves it as the last move played
            // left it), so a recorded retake is replayed as it stands.
            (colour == Black ? game_.koBlackX : game_.koWhiteX) = -1;
            (colour == Black ? game_.koBlackY : game_.koWhiteY) = -1;
            game_.PlayAt(x, y);
            if (game_.step != before) return FileResult::success();
        }
        return asRecorded(x, y);
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void goOn() {
        // Two passes in a row, and yet the game goes on: those passes did not end it.
        // Pebbler records this itself (stepping back over a move leaves the pass count
        // lower than the passes standing before it), as do players who resume play.
        // The next pass ends play again.
        if (game_.playing) return;
        game_.playing = 1;
        game_.passes = 1;
        game_.clock.Start();
    }

    // A move the rules refuse, played as recorded, and said once for the whole line.
    FileResult asRecorded(int x, int y) {
        const GO::Recorded how = game_.PlayRecorded(x, y);
        if (how == GO::Recorded::Refused)
            return FileResult::failure(
                Text(QT_TRANSLATE_NOOP("Files", "move %1: no step left to number it"),
                     {Text::number(moves_)}));
        if (how != GO::Recorded::Played) {
            if (irregular_ == 0)
                firstIrregular_ =
                    Text(how == GO::Recorded::TakenPoint
                             ? QT_TRANSLATE_NOOP("Files",
                                                 "move %1 is on a taken point; kept as recorded")
                             : QT_TRANSLATE_NOOP("Files", "move %1 is a suicide; kept as recorded"),
                         {Text::number(moves_)});
            ++irregular_;
        }
        return FileResult::success();
    }

public:
    // What was played against the rules, in one sentence; empty when nothing was.
    Text note() const {
        if (irregular_ <= 1) return firstIrregular_;
        return Text(QT_TRANSLATE_NOOP("Files", "%1 (moves against the rules in all: %2)"),
                    {firstIrregular_, Text::number(irregular_)});
    }

private:
    // ---- The quick replay
    // PlayAt evaluates every group of the board for each move; a replay from a position
    // where every group has a liberty needs only the groups next to the move, since only
    // they can lose their last one. quickPlay leaves the record as PlayAt does (board,
    // histories, counters, ko points, clock side), but for the liberty search's scratch
    // fields and the ko test: a recorded retake is played as recorded anyway.

    // Whether the quick replay may be used: decided at the first move, once the setup is
    // known.
    bool quick() {
        if (!quickKnown_) {
            quickKnown_ = true;
            quick_ = everyGroupBreathes();
        }
        return quick_;
    }

    bool everyGroupBreathes() {
        ++stamp_;
        for (int x = 0; x < game_.size; ++x)
            for (int y = 0; y < game_.size; ++y)
                if (game_.board[x][y] != Empty && seen_[x][y] != stamp_ && flood(x, y) == 0)
                    return false;
        return true;
    }

    // Stamps the group at (x, y) into seen_ and group_, and answers its liberty count
    // (0, or 1 meaning "some").
    int flood(int x, int y) {
        const Stone c = game_.board[x][y];
        int count = 0, liberties = 0;
        group_[count++] = {x, y};
        seen_[x][y] = stamp_;
        groupSize_ = 0;
        for (int i = 0; i < count; ++i) {
            const int gx = group_[i].x, gy = group_[i].y;
            const int nx[4] = {gx - 1, gx + 1, gx, gx}, ny[4] = {gy, gy, gy - 1, gy + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= game_.size || ny[k] >= game_.size) continue;
                const Stone s = game_.board[nx[k]][ny[k]];
                if (s == Empty) {
                    liberties = 1;
                } else if (s == c && seen_[nx[k]][ny[k]] != stamp_) {
                    seen_[nx[k]][ny[k]] = stamp_;
                    group_[count++] = {nx[k], ny[k]};
                }
            }
        }
        groupSize_ = count;
        return liberties;
    }

    // Whether the group at (x, y) has a liberty; stops at the first one found.
    bool breathes(int x, int y) {
        const Stone c = game_.board[x][y];
        ++stamp_;
        int count = 0;
        group_[count++] = {x, y};
        seen_[x][y] = stamp_;
        while (count > 0) {
            const Point p = group_[--count];
            const int nx[4] = {p.x - 1, p.x + 1, p.x, p.x}, ny[4] = {p.y, p.y, p.y - 1, p.y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= game_.size || ny[k] >= game_.size) continue;
                const Stone s = game_.board[nx[k]][ny[k]];
                if (s == Empty) return true;
                if (s == c && seen_[nx[k]][ny[k]] != stamp_) {
                    seen_[nx[k]][ny[k]] = stamp_;
                    group_[count++] = {nx[k], ny[k]};
                }
            }
        }
        return false;
    }

    bool quickPlay(int x, int y) {
        GO& g = game_;
        const Stone me = g.toMove, them = g.opponent;
        g.board[x][y] = me;
        int dead = 0;
        int lastDeadX = -1, lastDeadY = -1;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= g.size || ny[k] >= g.size) continue;
            if (g.board[nx[k]][ny[k]] != them) continue;
            bool counted = false;  // a group already taken through another side
            for (int i = 0; i < dead && !counted; ++i)
                counted = captured_[i].x == nx[k] && captured_[i].y == ny[k];
            if (counted || breathes(nx[k], ny[k])) continue;
            ++stamp_;
            flood(nx[k], ny[k]);
            for (int i = 0; i < groupSize_; ++i) captured_[dead++] = group_[i];
        }
        // Played on the mover's own ko point with no liberty of its own: the retake that
        // PlayAt refuses; the replay clears that ko point to play it, as a retry would.
        std::int32_t& myKoX = me == Black ? g.koBlackX : g.koWhiteX;
        std::int32_t& myKoY = me == Black ? g.koBlackY : g.koWhiteY;
        const bool onKo = x == myKoX && y == myKoY;
        if (dead == 0 || (dead == 1 && onKo)) {
            if (!breathes(x, y)) {
                if (dead == 0) {
                    g.board[x][y] = Empty;
                    return false;
                }
                myKoX = myKoY = -1;
            }
        }
        g.passes = 0;
        ++g.step;
        if (g.lastStep >= g.step) g.TruncateHistory();
        g.lastStep = g.step;
        g.history[x][y].push_back(Action{g.step, 0});
        g.lastX = x;
        g.lastY = y;
        std::int32_t& captures = them == Black ? g.blackCaptured : g.whiteCaptured;
        for (int i = 0; i < dead; ++i) {
            const Point p = captured_[i];
            g.board[p.x][p.y] = Empty;
            g.history[p.x][p.y].push_back(Action{g.step, 1});
            lastDeadX = p.x;
            lastDeadY = p.y;
            if (captures < std::numeric_limits<std::int32_t>::max()) ++captures;
        }
        std::int32_t& koX = them == Black ? g.koBlackX : g.koWhiteX;
        std::int32_t& koY = them == Black ? g.koBlackY : g.koWhiteY;
        koX = dead == 1 ? lastDeadX : -1;
        koY = dead == 1 ? lastDeadY : -1;
        std::swap(g.toMove, g.opponent);
        g.clock.Switch();
        return true;
    }

    const GameTree& tree_;
    GO& game_;
    int moves_ = 0;
    std::vector<SetupStone> setupStones_;  // of the node being played, after the first move
    Text firstIrregular_;
    int irregular_ = 0;
    std::optional<Stone> chosenFirst_;
    bool quickKnown_ = false, quick_ = false;
    std::uint32_t stamp_ = 0;
    std::uint32_t seen_[kBoardLines][kBoardLines] = {};
    Point group_[kBoardLines * kBoardLines];
    Point captured_[kBoardLines * kBoardLines];
    int groupSize_ = 0;
};

FileResult boardSize(const GameTree& tree, int& size) {
    size = 19;  // the format's default for Go
    const int at = tree.find(GameTree::root(), "SZ");
    if (at < 0) return FileResult::success();
    const std::vector<std::string> values = tree.values(GameTree::root(), static_cast<std::size_t>(at));
    if (values.empty()) return FileResult::success();
    const std::string v = trimmed(values.front());
    const std::size_t colon = v.find(':');
    const auto columns = smallNumber(trimmed(v.substr(0, colon)));
    const auto rows =
        colon == std::string::npos ? columns : smallNumber(trimmed(v.substr(colon + 1)));
    const auto refused = [&](const char* why) {
        return FileResult::failure(Text(why, {Text::literal(shown(v))}));
    };
    if (!columns || !rows || *columns < 1 || *rows < 1)
        return refused(QT_TRANSLATE_NOOP("Files", "SZ[%1]: not a board size"));
    if (*columns != *rows) return refused(QT_TRANSLATE_NOOP("Files", "SZ[%1]: only square boards are supported"));
    if (*columns > kBoardLines)
        return refused(QT_TRANSLATE_NOOP("Files", "SZ[%1]: boards above 19 lines are not supported"));
    size = *columns;
    return FileResult::success();
}

// A name is one line of text in its box.
std::string nameOf(const std::string& raw) { return oneLine(trimmed(raw)); }

// ---- Charsets

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The value of CA in the root of the raw bytes, found by walking the root's properties.
// CA's value is plain ASCII in any charset that keeps SGF's syntax readable. `unsure` is
// set when a backslash follows a byte above ASCII: it may be the second byte of a
// character rather than an escape.
std::optional<std::string> rawCharset(std::string_view bytes, bool& unsure) {
    std::size_t i = bytes.find("(;");
    if (i == std::string_view::npos) return std::nullopt;
    i += 2;
    std::string id;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == ';' || c == '(' || c == ')') return std::nullopt;  // the root has ended
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (!id.empty() && id.back() == ']') id.clear();
            if (c >= 'A' && c <= 'Z') id += c;
            ++i;
            continue;
        }
        if (c != '[') {
            ++i;
            continue;
        }
        std::string value;
        for (++i; i < bytes.size() && bytes[i] != ']'; ++i) {
            if (bytes[i] == '\\' && i + 1 < bytes.size()) {
                if (static_cast<unsigned char>(bytes[i - 1]) >= 0x80) unsure = true;
                ++i;
            }
            value += bytes[i];
        }
        ++i;
        if (id == "CA" || id == "CA]") return trimmed(value);
        id += ']';  // further values of the same property keep its identifier
    }
    return std::nullopt;
}

// The charset the raw bytes name. In Shift_JIS, Big5 and GBK the second byte of a
// character can be that of the backslash, which the walk takes for an escape and so runs
// past the end of the value; when the walk found no CA after such a byte, the first
// "CA[" holding a charset's name is taken.
std::optional<std::string> namedCharset(std::string_view bytes) {
    bool unsure = false;
    if (std::optional<std::string> ca = rawCharset(bytes, unsure)) return ca;
    if (!unsure) return std::nullopt;
    const auto nameChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.' || c == ':' || c == ' ';
    };
    for (std::size_t at = bytes.find("CA["); at != std::string_view::npos;
         at = bytes.find("CA[", at + 1)) {
        if (at > 0 && bytes[at - 1] >= 'A' && bytes[at - 1] <= 'Z') continue;  // as in "XCA["
        const std::size_t close = bytes.find(']', at + 3);
        if (close == std::string_view::npos) break;
        const std::string_view name = bytes.substr(at + 3, close - at - 3);
        if (!name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), nameChar))
            return trimmed(std::string(name));
    }
    return std::nullopt;
}

// The property whose value holds byte `offset`, found by going back to the '[' that
// opened it and the identifier before its values: "PB at line 3".
Text propertyAt(std::string_view bytes, std::size_t offset) {
    std::size_t open = bytes.rfind('[', offset);
    while (open != std::string_view::npos) {
        std::size_t k = open;
        while (k > 0 && static_cast<unsigned char>(bytes[k - 1]) <= ' ') --k;
        if (k > 0 && bytes[k - 1] == ']') {  // another value of the same property
            open = k > 1 ? bytes.rfind('[', k - 2) : std::string_view::npos;
            continue;
        }
        std::size_t idStart = k;
        while (idStart > 0 && ((bytes[idStart - 1] >= 'A' && bytes[idStart - 1] <= 'Z') ||
                               (bytes[idStart - 1] >= 'a' && bytes[idStart - 1] <= 'z')))
            --idStart;
        if (idStart == k) break;
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(idStart), '\n');
        return Text(QT_TRANSLATE_NOOP("Files", "%1 at line %2"),
                    {Text::literal(std::string(bytes.substr(idStart, k - idStart))), Text::number(line)});
    }
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n');
    return Text(QT_TRANSLATE_NOOP("Files", "the text at line %1"), {Text::number(line)});
}

}  // namespace

namespace {

// The properties that held the mended bytes at `offsets` of `body`, each named once, the
// first few of them: "C at line 1, PB at line 3 and 2 other places".
Text mendedPlaces(std::string_view body, const std::vector<std::size_t>& offsets) {
    constexpr std::size_t kNamed = 3;
    std::vector<Text> named;
    std::vector<std::string> seen;
    std::size_t others = 0;
    for (std::size_t offset : offsets) {
        Text where = propertyAt(body, offset);
        std::string english = where.english();
        if (std::find(seen.begin(), seen.end(), english) != seen.end()) continue;
        seen.push_back(std::move(english));
        if (named.size() < kNamed)
            named.push_back(std::move(where));
        else
            ++others;
    }
    Text list = named.front();
    for (std::size_t i = 1; i < named.size(); ++i)
        list = Text(QT_TRANSLATE_NOOP("Files", "%1, %2"), {std::move(list), named[i]});
    if (others > 0)
        list = Text(QT_TRANSLATE_NOOP("Files", "%1 and %2 other places"),
                    {std::move(list), Text::number(static_cast<long long>(others))});
    return list;
}

// The text of `bytes`: a view of them when they are UTF-8 already, else converted into
// `storage`. Bytes not valid in the charset cost a character each, and `note` (when given)
// says which properties held them.
FileResult decode(std::string_view bytes, std::string& storage, std::string_view& text,
                  Text* note = nullptr) {
    std::string charset;
    std::string_view body = bytes;
    bool fromCa = false;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
        charset = "UTF-8";
    } else if (body.substr(0, 2) == "\xFF\xFE" || body.substr(0, 2) == "\xFE\xFF") {
        charset = "UTF-16";  // iconv reads the mark and drops it
    } else if (body.size() >= 2 && body[0] != '\0' && body[1] == '\0') {
        charset = "UTF-16LE";
    } else if (body.size() >= 2 && body[0] == '\0' && body[1] != '\0') {
        charset = "UTF-16BE";
    } else if (std::optional<std::string> ca = namedCharset(body); ca && !ca->empty()) {
        charset = *ca;
        fromCa = true;
    } else {
        charset = IsValidUtf8(body) ? "UTF-8" : "ISO-8859-1";
    }
    if (upperAscii(charset) == "UTF-8" || upperAscii(charset) == "UTF8") {
        if (IsValidUtf8(body)) {
            text = body;
            return FileResult::success();
        }
    }
    Decoded d = ToUtf8Mended(body, charset);
    if (!d.ok)
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "CA[%1]: a charset this system cannot convert"),
                 {Text::literal(shown(charset, 40))}));
    if (d.mended > 0 && note) {
        // Name the property in the raw bytes; UTF-16 offsets are not ASCII positions.
        const bool ascii = upperAscii(charset).rfind("UTF-16", 0) != 0 &&
                           upperAscii(charset).rfind("UTF-32", 0) != 0;
        Text where = ascii && !d.mendedAt.empty() ? mendedPlaces(body, d.mendedAt)
                                                  : Text(QT_TRANSLATE_NOOP("Files", "the text"));
        Text named = Text::literal(shown(charset, 40));
        if (fromCa)
            named = Text(QT_TRANSLATE_NOOP("Files", "%1 (the charset CA names)"), {std::move(named)});
        *note = Text(MendedCharsetAs(charset) == MendedAs::Latin1
                         ? QT_TRANSLATE_NOOP("Files", "%1 held bytes not valid %2; each was read as "
                                                      "the Latin-1 character of that byte")
                         : QT_TRANSLATE_NOOP("Files", "%1 held bytes not valid %2; each was read as "
                                                      "the replacement character U+FFFD"),
                     {std::move(where), std::move(named)});
    }
    storage = std::move(d.text);
    text = storage;
    return FileResult::success();
}

}  // namespace

FileResult DecodeSgf(std::string_view bytes, std::string& text, Text* note) {
    std::string storage;
    std::string_view view;
    if (FileResult r = decode(bytes, storage, view, note); !r.ok) return r;
    text = storage.empty() ? std::string(view) : std::move(storage);
    return FileResult::success();
}

void SgfMarkWrittenAsUtf8(GameTree& tree, GameTree::Node root) {
    tree.set(root, "CA", {"UTF-8"});
    // CA came with FF[4]: an older file that now names its charset says it is of FF[4].
    const std::string ff = trimmed(tree.value(root, "FF"));
    if (ff == "1" || ff == "2" || ff == "3") tree.set(root, "FF", {"4"});
}

std::string SgfPointValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (static_cast<unsigned char>(c) > ' ') out += c;
    return out;
}

namespace {

// The last node's comment with the count's result block after what it said. A game that
// was counted, saved, opened and counted again to the same result keeps one block.
std::string withResultBlock(const std::string& comment, const std::string& block) {
    if (comment.size() >= block.size() &&
        comment.compare(comment.size() - block.size(), block.size(), block) == 0)
        return comment;
    return (comment.empty() ? "" : comment + "\n\n") + block;
}

}  // namespace

std::optional<SgfPlayerTimeLeft> SgfTimeLeftOnLine(const SgfGame& game, Stone player,
                                                   std::int32_t upTo) {
    const char* left = player == Black ? "BL" : "WL";
    const char* count = player == Black ? "OB" : "OW";
    const std::size_t last =
        std::min(game.line.size(), static_cast<std::size_t>(std::max(upTo, 0)) + 1);
    for (std::size_t s = last; s-- > 1;) {
        const Node n = game.line[s];
        if (n >= game.tree.nodeCount() || !game.tree.has(n, left)) continue;
        const std::optional<std::int32_t> tenths = SgfTenths(game.tree.value(n, left));
        if (!tenths) return std::nullopt;
        SgfPlayerTimeLeft t;
        t.step = static_cast<std::int32_t>(s);
        t.leftTenths = *tenths;
        if (game.tree.has(n, count)) {
            const std::optional<int> c = smallNumber(trimmed(game.tree.value(n, count)));
            if (!c) return std::nullopt;
            t.count = *c;
        }
        return t;
    }
    return std::nullopt;
}

GameTree::Node SgfInfoNode(const GameTree& tree, GameTree::Node last) {
    std::vector<Node> path;
    for (Node n = last; n != GameTree::kNoNode && n < tree.nodeCount(); n = tree.parent(n)) {
        path.push_back(n);
        if (path.size() > tree.nodeCount()) return GameTree::root();  // a loop: no tree
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        for (std::size_t i = 0; i < tree.propertyCount(*it); ++i)
            if (isInfoProperty(tree.id(*it, i))) return *it;
    return GameTree::root();
}

GameInfo SgfInfoOfLine(const GameTree& tree, GameTree::Node last) {
    const Node at = SgfInfoNode(tree, last);
    std::optional<std::string> black, white;
    if (tree.has(at, "PB")) black = tree.value(at, "PB");
    if (tree.has(at, "PW")) white = tree.value(at, "PW");
    // Names the info node lacks may stand further down the line.
    for (Node n = at; n != GameTree::kNoNode && !(black && white); n = tree.firstChild(n)) {
        if (!black && tree.has(n, "PB")) black = tree.value(n, "PB");
        if (!white && tree.has(n, "PW")) white = tree.value(n, "PW");
    }
    std::vector<RootProperty> properties;
    for (auto& [id, values] : tree.properties(at)) properties.push_back({id, std::move(values)});
    GameInfo info = GameInfoFromProperties(properties);
    info.blackName = nameOf(black.value_or(""));
    info.whiteName = nameOf(white.value_or(""));
    return info;
}

FileResult SgfGameOfRecord(const GO& record, const SgfWriteInfo& info, SgfGame& game) {
    const std::vector<std::pair<std::int32_t, int>> placed = placementsByStep(record);
    if (record.lastStep < 0 || static_cast<std::uint64_t>(record.lastStep) >= GameTree::kMostNodes)
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "a game of %1 steps is more than an SGF file can hold "
                                            "here (%2 at most)"),
                 {Text::number(record.lastStep),
                  Text::number(static_cast<long long>(GameTree::kMostNodes - 1))}));
    const Stone first = FirstPlayer(record);
    SgfBoard start = StonesAtStart(record);
    if (info.setup)
        for (int x = 0; x < record.size; ++x)
            for (int y = 0; y < record.size; ++y)
                if (record.history[x][y].empty()) start[x][y] = (*info.setup)[x][y];

    std::vector<std::string> black, white;
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y) {
            if (start[x][y] == Black) black.push_back(point(x, y));
            if (start[x][y] == White) white.push_back(point(x, y));
        }

    SgfGame out;
    GameTree& t = out.tree;
    const Node root = GameTree::root();
    t.set(root, "FF", {"4"});
    t.set(root, "GM", {"1"});
    t.set(root, "CA", {"UTF-8"});
    t.set(root, "AP", {"Pebbler:1.0"});
    t.set(root, "SZ", {std::to_string(record.size)});
    for (const RootProperty& p : rootInfo(record, info)) t.add(root, p.id, p.values);
    // HA counts Black's stones given before play; a set-up position with White stones
    // is no handicap.
    if (!black.empty() && white.empty()) t.set(root, "HA", {std::to_string(black.size())});
    if (!black.empty()) t.set(root, "AB", black);
    if (!white.empty()) t.set(root, "AW", white);
    if (first == White) t.set(root, "PL", {"W"});

    out.line.reserve(static_cast<std::size_t>(record.lastStep) + 1);
    out.line.push_back(root);
    auto next = placed.begin();
    Node n = root;
    for (std::int32_t s = 1; s <= record.lastStep; ++s) {
        while (next != placed.end() && next->first < s) ++next;
        std::string where;
        std::vector<std::string> setUp[3];  // AE, AW, AB by the stone
        for (; next != placed.end() && next->first == s; ++next) {
            const int p = next->second % kSetupBase;
            if (next->second >= kSetupBase)
                setUp[next->second / kSetupBase - 1].push_back(
                    point(p / kBoardLines, p % kBoardLines));
            else
                where = point(p / kBoardLines, p % kBoardLines);
        }
        n = t.addChild(n, false);
        if (!setUp[0].empty() || !setUp[1].empty() || !setUp[2].empty()) {
            if (!setUp[2].empty()) t.set(n, "AB", setUp[2]);
            if (!setUp[1].empty()) t.set(n, "AW", setUp[1]);
            if (!setUp[0].empty()) t.set(n, "AE", setUp[0]);
        } else {
            t.set(n, moverOf(s, first) == Black ? "B" : "W", {where});
        }
        out.line.push_back(n);
    }
    for (const StepComment& c : info.stepComments) {
        if (c.step < 0 || c.step > record.lastStep) continue;
        if (!c.text.empty()) t.set(out.line[static_cast<std::size_t>(c.step)], "C", {c.text});
        if (!c.name.empty()) t.set(out.line[static_cast<std::size_t>(c.step)], "N", {c.name});
    }
    if (info.counted && !info.resultLines.empty())
        t.set(n, "C", {withResultBlock(t.value(n, "C"), joined(info.resultLines))});
    game = std::move(out);
    return FileResult::success();
}

std::string FormatSgf(const GO& record, const SgfWriteInfo& info) {
    SgfGame game;
    SgfGameOfRecord(record, info, game);
    return game.tree.Format();
}

namespace {

// Fills node `copy` of `edit` with the properties of the info node `infoAt` of the line
// ending at `last`, `written` in place of the game info it holds.
void fillInfoNode(const GameTree& tree, Node infoAt, Node last, const GameInfo& written,
                  GameTree& edit, Node copy) {
    const GameTree::Properties properties = tree.properties(infoAt);
    GameInfo asRead = SgfInfoOfLine(tree, last);
    asRead.stepComments.clear();
    if (asRead == written) {
        for (const auto& [id, values] : properties) edit.add(copy, id, values);
        return;
    }
    // The game info takes the place of the first of its properties in the node; names
    // given further down the line stay where they are when unchanged.
    std::vector<RootProperty> info = GameInfoProperties(written);
    for (const char* id : {"PB", "PW"}) {
        const bool inNode = tree.has(infoAt, id);
        const std::string& name = id[1] == 'B' ? written.blackName : written.whiteName;
        const std::string& was = id[1] == 'B' ? asRead.blackName : asRead.whiteName;
        if (!inNode && name == was)
            info.erase(std::remove_if(info.begin(), info.end(),
                                      [&](const RootProperty& p) { return p.id == id; }),
                       info.end());
    }
    bool placed = false;
    for (const auto& [id, values] : properties) {
        if (IsRecordProperty(id)) {
            edit.add(copy, id, values);
        } else if (!placed) {
            for (const RootProperty& p : info) edit.add(copy, p.id, p.values);
            placed = true;
        }
    }
    if (!placed)
        for (const RootProperty& p : info) edit.add(copy, p.id, p.values);
}

}  // namespace

void PutSgfInfo(GameTree& tree, GameTree::Node last, const GameInfo& info) {
    const Node at = SgfInfoNode(tree, last);
    GameInfo written = info;
    written.stepComments.clear();
    GameTree edit;
    fillInfoNode(tree, at, last, written, edit, GameTree::root());
    for (const auto& [id, values] : tree.properties(at)) tree.remove(at, id);
    for (const auto& [id, values] : edit.properties(GameTree::root())) tree.add(at, id, values);
}

std::string FormatSgf(const SgfGame& game, const GO& record, const SgfWriteInfo& info) {
    // The root and the line's last node are changed on a copy of their own.
    GameTree edit;
    const Node root = GameTree::root();
    const Node last = game.line.empty() ? root : game.line.back();
    // The game info goes back into the node it was read from: the line's info node.
    const Node infoAt = SgfInfoNode(game.tree, last);
    const Node infoCopy = infoAt == root ? root : edit.addChild(root, false);
    fillInfoNode(game.tree, infoAt, last, writtenInfo(record, info), edit, infoCopy);
    std::vector<std::pair<Node, GameTree::Properties>> replaced;
    if (infoAt != root)
        for (const auto& [id, values] : game.tree.properties(root)) edit.add(root, id, values);
    SgfMarkWrittenAsUtf8(edit, root);
    if (info.counted && !info.resultLines.empty()) {
        const bool own = last != root && last != infoAt;
        const Node copy = last == infoAt ? infoCopy : own ? edit.addChild(root, false) : root;
        if (own)
            for (const auto& [id, values] : game.tree.properties(last)) edit.add(copy, id, values);
        edit.set(copy, "C", {withResultBlock(edit.value(copy, "C"), joined(info.resultLines))});
        if (own) replaced.emplace_back(last, edit.properties(copy));
    }
    if (infoAt != root) replaced.emplace_back(infoAt, edit.properties(infoCopy));
    replaced.emplace_back(root, edit.properties(root));
    return game.tree.Format(replaced);
}

namespace {

// PlaySgfLine, going on past `through` by first variations when `onToTheEnd`.
FileResult playLine(const GameTree& tree, Node through, bool onToTheEnd, GO& record,
                    std::vector<Node>& line, const SgfProgress& progress,
                    std::int32_t* throughStep, Text* note) {
    int size = 0;
    if (FileResult r = boardSize(tree, size); !r.ok) return r;
    std::vector<Node> path;
    for (Node n = through; n != GameTree::kNoNode; n = tree.parent(n)) path.push_back(n);
    std::reverse(path.begin(), path.end());
    std::size_t length = path.size();
    if (onToTheEnd)
        for (Node n = tree.firstChild(through); n != GameTree::kNoNode; n = tree.firstChild(n))
            ++length;

    // Play into a copy so that a refused file leaves the record as it was.
    GO game = record;
    game.NewGame(size, 0);
    std::vector<Node> steps;
    steps.reserve(length + 1);
    steps.push_back(GameTree::root());
    Replay replay(tree, game);
    std::size_t done = 0;
    const auto play = [&](Node n) {
        const Node before = steps.back();
        if (FileResult r = replay.node(n); !r.ok) return r;
        while (steps.size() < static_cast<std::size_t>(game.step) + 1) steps.push_back(before);
        steps[static_cast<std::size_t>(game.step)] = n;
        if (progress && ++done % 8192 == 0 && !progress(double(done) / double(length)))
            return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "cancelled")));
        return FileResult::success();
    };
    for (Node n : path)
        if (FileResult r = play(n); !r.ok) return r;
    const std::int32_t reached = game.step;
    if (onToTheEnd)
        for (Node n = tree.firstChild(through); n != GameTree::kNoNode; n = tree.firstChild(n))
            if (FileResult r = play(n); !r.ok) return r;
    replay.finish();
    if (throughStep) *throughStep = reached;
    if (note) *note = replay.note();
    record = std::move(game);
    line = std::move(steps);
    return FileResult::success();
}

}  // namespace

FileResult PlaySgfLine(const GameTree& tree, Node through, GO& record, std::vector<Node>& line,
                       const SgfProgress& progress, std::int32_t* throughStep, Text* note) {
    return playLine(tree, through, true, record, line, progress, throughStep, note);
}

FileResult PlaySgfLineTo(const GameTree& tree, Node last, GO& record, std::vector<Node>& line) {
    return playLine(tree, last, false, record, line, {}, nullptr, nullptr);
}

FileResult ParseSgf(std::string_view bytes, GO& record, SgfReadInfo& info) {
    SgfGame ignored;
    return ParseSgf(bytes, record, info, ignored);
}

Text JoinedNotes(Text first, Text second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return Text(QT_TRANSLATE_NOOP("Files", "%1; %2"), {std::move(first), std::move(second)});
}

FileResult ParseSgfTree(std::string_view bytes, GameTree& tree, Text* note) {
    std::string storage;
    std::string_view text;
    if (FileResult r = decode(bytes, storage, text, note); !r.ok) return r;
    return GameTree::Parse(text, tree);
}

FileResult PlaySgfGame(SgfGame& read, GO& record, SgfReadInfo& info, const SgfProgress& progress) {
    const GameTree& tree = read.tree;
    const Node root = GameTree::root();
    if (const int gm = tree.find(root, "GM"); gm >= 0) {
        const std::vector<std::string> v = tree.values(root, static_cast<std::size_t>(gm));
        if (!v.empty() && trimmed(v.front()) != "1")
            return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "GM[%1]: not a game of Go"),
                                            {Text::literal(shown(v.front()))}));
    }
    GO played = record;
    std::vector<Node> line;
    Text note;
    if (FileResult r = PlaySgfLine(tree, root, played, line, progress, nullptr, &note); !r.ok)
        return r;

    static_cast<GameInfo&>(info) = SgfInfoOfLine(tree, line.empty() ? root : line.back());
    info.note = std::move(note);
    record = std::move(played);
    read.line = std::move(line);
    return FileResult::success();
}

FileResult ParseSgf(std::string_view bytes, GO& record, SgfReadInfo& info, SgfGame& game,
                    const SgfProgress& progress) {
    SgfGame read;
    Text decoded;
    if (FileResult r = ParseSgfTree(bytes, read.tree, &decoded); !r.ok) return r;
    if (FileResult r = PlaySgfGame(read, record, info, progress); !r.ok) return r;
    info.note = JoinedNotes(std::move(decoded), std::move(info.note));
    game = std::move(read);
    return FileResult::success();
}

