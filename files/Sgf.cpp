#include "Sgf.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "SgfTree.h"

namespace {

Stone other(Stone s) { return s == Black ? White : Black; }

// Who made step s, given who moved first: the players alternate, a pass being a step.
Stone moverOf(std::int32_t s, Stone first) { return s % 2 == 1 ? first : other(first); }

// toMove changes sides on every step, forward or back, so its parity gives step 0's player.
Stone firstPlayer(const GO& record) {
    return record.step % 2 == 0 ? record.toMove : record.opponent;
}

// ---- Writing

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string point(int x, int y) { return {char('a' + x), char('a' + y)}; }

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

std::string rootLines(const GO& record, const SgfWriteInfo& info) {
    GameInfo game = info;
    if (game.date.empty()) game.date = today();
    if (info.counted && !game.result.decided())
        game.result = GameResult::byScore(record.blackArea, record.whiteArea, game.komi);
    std::string out;
    for (const RootProperty& p : GameInfoProperties(game)) {
        out += p.id;
        for (const std::string& v : p.values) out += "[" + escaped(v) + "]";
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// The point played at each step from 1 to lastStep, or -1 for a pass.
std::vector<int> movesByStep(const GO& record) {
    std::vector<int> moves(static_cast<std::size_t>(std::max(record.lastStep, 0)) + 1, -1);
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y)
            for (const Action& a : record.history[x][y])
                if (a.removed == 0 && a.step >= 1 && a.step <= record.lastStep && moves[a.step] < 0)
                    moves[a.step] = x * kBoardLines + y;
    return moves;
}

// ---- Reading

std::string shown(const std::string& value) {
    std::string out;
    for (char c : value.substr(0, 12)) out += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    if (value.size() > 12) out += "...";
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

std::string latin1ToUtf8(const std::string& s) {
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

bool namesLatin1(const std::string& charset) {
    std::string c;
    for (char ch : trimmed(charset))
        c += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    return c == "ISO-8859-1" || c == "ISO8859-1" || c == "LATIN1" || c == "LATIN-1";
}

const SgfProperty* find(const SgfNode& node, const char* id) {
    for (const SgfProperty& p : node.properties)
        if (p.id == id) return &p;
    return nullptr;
}

// Plays the main line of a game into a record that already holds the new, empty board.
class Replay {
public:
    // `ownRecord`: the file was written by Pebbler (see move()).
    Replay(GO& game, bool ownRecord) : game_(game), ownRecord_(ownRecord) {}

    FileResult node(const SgfNode& n) {
        for (const SgfProperty& p : n.properties) {
            if (p.id == "AB" || p.id == "AW" || p.id == "AE") {
                if (FileResult r = setup(p); !r.ok) return r;
            } else if (p.id == "PL" && moves_ == 0) {
                if (FileResult r = player(p); !r.ok) return r;
            } else if ((p.id == "PB" || p.id == "PW") && !p.values.empty()) {
                std::optional<std::string>& name = p.id == "PB" ? blackName : whiteName;
                if (!name) name = p.values.front();
            }
        }
        const SgfProperty* b = find(n, "B");
        const SgfProperty* w = find(n, "W");
        if (b && w)
            return FileResult::failure("a node with both a Black and a White move at line " +
                                       std::to_string(n.line));
        if (b) return move(*b, Black);
        if (w) return move(*w, White);
        return FileResult::success();
    }

    // A game without moves still gets its player to move.
    void finish() {
        if (moves_ == 0 && chosenFirst_) setToMove(*chosenFirst_);
    }

    std::optional<std::string> blackName, whiteName;

private:
    std::string where(const SgfProperty& p) const { return " at line " + std::to_string(p.line); }

    std::string boardName() const { return "the " + std::to_string(game_.size) + "-line board"; }

    FileResult setup(const SgfProperty& p) {
        if (moves_ > 0)
            return FileResult::failure(p.rawId + where(p) +
                                       ": stones set up after the first move are not supported");
        const Stone colour = p.id == "AB" ? Black : p.id == "AW" ? White : Empty;
        for (const std::string& v : p.values) {
            if (v.empty()) continue;
            // A point, or "ab:cd", the rectangle between two corners.
            const std::size_t colon = v.find(':');
            const std::string first = v.substr(0, colon);
            const std::string last = colon == std::string::npos ? first : v.substr(colon + 1);
            int x0, y0, x1, y1;
            if (!onBoard(first, x0, y0) || !onBoard(last, x1, y1))
                return FileResult::failure(p.rawId + "[" + shown(v) + "]" + where(p) +
                                           ": not a point of " + boardName());
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
                    game_.board[x][y] = colour;
        }
        return FileResult::success();
    }

    FileResult player(const SgfProperty& p) {
        const std::string v = p.values.empty() ? "" : trimmed(p.values.front());
        if (v == "B" || v == "b")
            chosenFirst_ = Black;
        else if (v == "W" || v == "w")
            chosenFirst_ = White;
        else
            return FileResult::failure("PL[" + shown(v) + "]" + where(p) + ": not a colour");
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

    FileResult move(const SgfProperty& p, Stone colour) {
        ++moves_;
        const std::string v = p.values.empty() ? std::string() : p.values.front();
        const std::string named =
            "move " + std::to_string(moves_) + ", " + p.id + "[" + shown(v) + "]";
        if (p.values.size() != 1)
            return FileResult::failure(named + where(p) + ": a move takes exactly one point");
        // "tt" is the old way of writing a pass, from the days when boards had 19 lines.
        const bool pass = v.empty() || (v == "tt" && game_.size <= 19);
        int x = -1, y = -1;
        if (!pass && !onBoard(v, x, y)) {
            const bool isPoint = v.size() == 2 && isLetter(v[0]) && isLetter(v[1]);
            return FileResult::failure(named + ": " +
                                       (isPoint ? "off " + boardName() : "not a point"));
        }
        if (moves_ == 1) setToMove(chosenFirst_.value_or(colour));
        if (!game_.playing) {
            // Two passes in a row, and yet the game goes on: those passes did not end it.
            // Pebbler records this itself (stepping back over a move leaves the pass count
            // lower than the passes standing before it), as do players who resume play.
            // The next pass ends play again.
            game_.playing = 1;
            game_.passes = 1;
            game_.clock.Start();
        }
        if (colour != game_.toMove) {
            // The format allows a player to move twice; Pebbler's players alternate, so
            // the other player passes in between, unless that pass would end play.
            if (game_.passes >= 1)
                return FileResult::failure(named + ": " + (colour == Black ? "Black" : "White") +
                                           " moves twice in a row right after a pass");
            game_.Pass();
        }
        if (pass) {
            game_.Pass();
            return FileResult::success();
        }
        const bool taken = game_.board[x][y] != Empty;
        const std::int32_t before = game_.step;
        game_.PlayAt(x, y);
        if (game_.step != before) return FileResult::success();
        const bool ko = colour == Black ? (x == game_.koBlackX && y == game_.koBlackY)
                                        : (x == game_.koWhiteX && y == game_.koWhiteY);
        if (ko && ownRecord_) {
            // Stepping back leaves the ko points as the last move actually played left
            // them, so Pebbler's own records hold retakes that were allowed there and that
            // a replay from the start sees as immediate: the record is what was played.
            (colour == Black ? game_.koBlackX : game_.koWhiteX) = -1;
            (colour == Black ? game_.koBlackY : game_.koWhiteY) = -1;
            game_.PlayAt(x, y);
            if (game_.step != before) return FileResult::success();
        }
        return FileResult::failure(named + ": not a legal move here (" +
                                   (taken ? "the point is taken"
                                    : ko  ? "it retakes the ko at once"
                                          : "it has no liberty") +
                                   ")");
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    GO& game_;
    bool ownRecord_;
    int moves_ = 0;
    std::optional<Stone> chosenFirst_;
};

FileResult boardSize(const SgfNode& root, int& size) {
    size = 19;  // the format's default for Go
    const SgfProperty* sz = find(root, "SZ");
    if (!sz || sz->values.empty()) return FileResult::success();
    const std::string v = trimmed(sz->values.front());
    const std::size_t colon = v.find(':');
    const auto columns = smallNumber(trimmed(v.substr(0, colon)));
    const auto rows =
        colon == std::string::npos ? columns : smallNumber(trimmed(v.substr(colon + 1)));
    const std::string named = "SZ[" + shown(v) + "]";
    if (!columns || !rows || *columns < 1 || *rows < 1)
        return FileResult::failure(named + ": not a board size");
    if (*columns != *rows) return FileResult::failure(named + ": only square boards are supported");
    if (*columns > kBoardLines)
        return FileResult::failure(named + ": boards above 19 lines are not supported");
    size = *columns;
    return FileResult::success();
}

}  // namespace

SgfBoard StonesAtStart(const GO& record) {
    SgfBoard start{};
    const Stone first = firstPlayer(record);
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y) {
            const std::deque<Action>& h = record.history[x][y];
            if (h.empty())
                start[x][y] = record.board[x][y];
            else if (h.front().removed == 0)
                start[x][y] = Empty;
            else
                start[x][y] = other(moverOf(h.front().step, first));  // the captured stone
        }
    return start;
}

std::string FormatSgf(const GO& record, const SgfWriteInfo& info) {
    const Stone first = firstPlayer(record);
    SgfBoard start = StonesAtStart(record);
    if (info.setup)
        for (int x = 0; x < record.size; ++x)
            for (int y = 0; y < record.size; ++y)
                if (record.history[x][y].empty()) start[x][y] = (*info.setup)[x][y];

    std::string black, white;
    int blackCount = 0;
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y) {
            if (start[x][y] == Black) {
                black.append(1, '[').append(point(x, y)).append(1, ']');
                ++blackCount;
            } else if (start[x][y] == White) {
                white.append(1, '[').append(point(x, y)).append(1, ']');
            }
        }

    std::string out = "(;FF[4]GM[1]CA[UTF-8]AP[Pebbler:1.0]SZ[" + std::to_string(record.size) + "]";
    out += rootLines(record, info);
    // HA counts Black's stones given before play; a set-up position with White stones
    // is no handicap.
    if (blackCount > 0 && white.empty()) out += "HA[" + std::to_string(blackCount) + "]";
    if (!black.empty()) out += "AB" + black;
    if (!white.empty()) out += "AW" + white;
    if (first == White) out += "PL[W]";

    const std::vector<int> moves = movesByStep(record);
    for (std::int32_t s = 1; s <= record.lastStep; ++s) {
        out += moverOf(s, first) == Black ? "\n;B[" : "\n;W[";
        if (moves[s] >= 0) out += point(moves[s] / kBoardLines, moves[s] % kBoardLines);
        out += "]";
    }
    if (info.counted && !info.resultLines.empty())
        out += "C[" + escaped(joined(info.resultLines)) + "]";
    out += ")\n";
    return out;
}

FileResult ParseSgf(const std::string& text, GO& record, SgfReadInfo& info) {
    std::vector<SgfNode> nodes;
    if (FileResult r = ParseSgfMainLine(text, nodes); !r.ok) return r;
    const SgfNode& root = nodes.front();
    if (const SgfProperty* gm = find(root, "GM");
        gm && !gm->values.empty() && trimmed(gm->values.front()) != "1")
        return FileResult::failure("GM[" + shown(gm->values.front()) + "]: not a game of Go");
    int size = 0;
    if (FileResult r = boardSize(root, size); !r.ok) return r;

    // Play into a copy so that a refused file leaves the record as it was.
    GO game = record;
    game.NewGame(size, 0);
    const SgfProperty* ap = find(root, "AP");
    const bool ownRecord =
        ap && !ap->values.empty() && trimmed(ap->values.front()).rfind("Pebbler:", 0) == 0;
    Replay replay(game, ownRecord);
    for (const SgfNode& n : nodes)
        if (FileResult r = replay.node(n); !r.ok) return r;
    replay.finish();

    const SgfProperty* ca = find(root, "CA");
    const bool latin1 = ca && !ca->values.empty() && namesLatin1(ca->values.front());
    const auto name = [latin1](const std::optional<std::string>& raw) {
        std::string s = trimmed(raw.value_or(""));
        for (char& c : s)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';  // names are one line of text
        return latin1 ? latin1ToUtf8(s) : s;
    };
    std::vector<RootProperty> properties;
    for (const SgfProperty& p : root.properties) {
        properties.push_back({p.id, p.values});
        if (latin1)
            for (std::string& v : properties.back().values) v = latin1ToUtf8(v);
    }
    GameInfo gameInfo = GameInfoFromProperties(properties);
    gameInfo.blackName = name(replay.blackName);
    gameInfo.whiteName = name(replay.whiteName);
    static_cast<GameInfo&>(info) = std::move(gameInfo);
    record = std::move(game);
    return FileResult::success();
}
