/*
 * Turns a game and its clocks into GTP command lines and turns an engine's output back into moves
 * and replies. Commands for a position come from replaying the record where that gives the board
 * shown, and from the bare stones otherwise. GtpReplyReader takes bytes in pieces of any size:
 * feed gathers them into lines, takeLine gathers lines into answers, and next hands the answers
 * out in order. Once the output is judged garbage, the reader ignores further bytes until clear is
 * called.
 */
#include "gtp/GtpProtocol.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

char upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// The column of a GTP letter, I skipped; -1 for I or a non-letter.
int columnOf(char letter) {
    const char c = upper(letter);
    if (c < 'A' || c > 'Z' || c == 'I') return -1;
    return c - 'A' - (c > 'I' ? 1 : 0);
}

char letterOf(int x) { return char('A' + (x < 8 ? x : x + 1)); }

std::string play(Stone player, const std::string& where) {
    return "play " + GtpColour(player) + " " + where;
}

// The order matters: GTP leaves the contents of the board open after boardsize, so clear_board has
// to come after it.
std::vector<std::string> preamble(int size, double komi) {
    return {"boardsize " + std::to_string(size), "clear_board", "komi " + GtpNumber(komi)};
}

// Sends all black stones, then all white ones. GTP lets one colour play several times in a row, so
// no passes are needed between them.
void addStones(std::vector<std::string>& out, const BoardCells& cells, int size) {
    for (Stone colour : {Black, White})
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                if (cells[x][y] == colour) out.push_back(play(colour, GtpVertex(x, y, size)));
}

BoardCells cellsOf(const GO& game) {
    BoardCells cells{};
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) cells[x][y] = game.board[x][y];
    return cells;
}

}  // namespace

std::string GtpVertex(int x, int y, int size) {
    // Rows count from the bottom in GTP while y counts from the top: on 19 lines, x 3 and y 3 give
    // "D16".
    return std::string(1, letterOf(x)) + std::to_string(size - y);
}

std::optional<GtpMove> ParseGtpMove(std::string_view text, int size) {
    text = trimmed(text);
    if (sameWord(text, "pass")) return GtpMove{GtpMove::Pass};
    if (sameWord(text, "resign")) return GtpMove{GtpMove::Resign};
    // A letter and one or two digits. The limit also keeps row from overflowing in the loop below.
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const int x = columnOf(text[0]);
    int row = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        row = row * 10 + (c - '0');
    }
    if (x < 0 || x >= size || row < 1 || row > size) return std::nullopt;
    return GtpMove{GtpMove::Point, x, size - row};
}

std::optional<std::vector<Point>> ParseGtpVertexList(std::string_view text, int size) {
    std::vector<Point> points;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        const std::optional<GtpMove> m = ParseGtpMove(text.substr(i, end - i), size);
        // One bad word, or a pass or resign, rejects the whole list. Blank text is no failure: it
        // gives an empty list.
        if (!m || m->kind != GtpMove::Point) return std::nullopt;
        points.push_back(Point{m->x, m->y});
        i = end;
    }
    return points;
}

std::string GtpColour(Stone player) { return player == White ? "W" : "B"; }

std::string GtpNumber(double value) {
    char text[32];
    // "%g" drops trailing zeros, so 6.5 is sent as "6.5" and 7.0 as "7".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// ---------------------------------------------------------------- reading answers

void GtpReplyReader::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (garbage_) return;
        if (c == '\n') {
            // Added before takeLine runs, because takeLine sets the total back to 0 when the line
            // ends an answer.
            answerBytes_ += partial_.size();
            takeLine(std::move(partial_));
            partial_.clear();
        } else if (c == '\t') {
            partial_ += ' ';
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            partial_ += c;
        }
        // carriage returns and other control characters are dropped

        // An answer that never ends (an engine printing in a loop) would fill the memory
        // before any timeout: no real answer comes near this length.
        if (answerBytes_ + partial_.size() > kLongestAnswer) {
            garbage_ = true;
            // Keeps something to show: the first line of the unfinished answer, or the start of
            // the current line when no answer is open.
            garbageLine_ = lines_.empty() ? partial_.substr(0, 200) : lines_.front();
        }
    }
}

void GtpReplyReader::takeLine(std::string line) {
    if (garbage_) return;
    // No lines held means that no answer is open, so this line must be blank, a banner line or the
    // start of an answer.
    if (lines_.empty()) {
        if (trimmed(line).empty()) {  // blank lines between answers are harmless
            answerBytes_ = 0;
            return;
        }
        if (line[0] != '=' && line[0] != '?' && !answered_) {
            // Its bytes still count towards the longest answer: a banner that never
            // ends is garbage too.
            banner_.push_back(std::move(line));
            return;
        }
        // After the first answer, text that belongs to no answer means the stream can no longer be
        // matched to commands.
        if (line[0] != '=' && line[0] != '?') {
            garbage_ = true;
            garbageLine_ = std::move(line);
            return;
        }
        answered_ = true;
        lines_.push_back(std::move(line));
        return;
    }
    if (!trimmed(line).empty()) {
        lines_.push_back(std::move(line));
        return;
    }
    // The empty line ends the answer: "=[id] text" and the lines after it.
    const std::string& first = lines_.front();
    GtpReply reply;
    reply.success = first[0] == '=';
    // Skips the "=" or "?" and an optional id: "=12 Q4" becomes "Q4" once trimmed. A bare "="
    // gives an empty text.
    std::size_t i = 1;
    while (i < first.size() && first[i] >= '0' && first[i] <= '9') ++i;
    std::string text(first.substr(i));
    for (std::size_t k = 1; k < lines_.size(); ++k) text += "\n" + lines_[k];
    reply.text = std::string(trimmed(text));
    // `first` refers into lines_, so this must wait until the text has been built.
    lines_.clear();
    answerBytes_ = 0;
    ready_.push_back(std::move(reply));
}

std::optional<GtpReply> GtpReplyReader::next() {
    // Answers are taken by index rather than erased from the front; the vector is emptied once all
    // have been handed out.
    if (readyTaken_ == ready_.size()) {
        ready_.clear();
        readyTaken_ = 0;
        return std::nullopt;
    }
    return std::move(ready_[readyTaken_++]);
}

void GtpReplyReader::clear() { *this = GtpReplyReader(); }

// ---------------------------------------------------------------- the position

Stone PlayerToMoveAt(const GO& game, int position) {
    // Players alternate at each step, passes included, so an even distance from the current step
    // means the same player as now.
    return (game.step - position) % 2 == 0 ? game.toMove : game.opponent;
}

std::vector<std::string> GtpBoardCommands(const GO& game, double komi) {
    // Tells the stones only, not the order they were played in; GtpPositionCommands falls back on
    // this when the moves cannot be replayed.
    std::vector<std::string> out = preamble(game.size, komi);
    addStones(out, cellsOf(game), game.size);
    return out;
}

std::vector<std::string> GtpPositionCommands(const GO& game, const BoardCells& start, double komi) {
    const int n = game.size;
    // The move of each step up to the shown one; a step with no placement was a pass.
    std::vector<Point> moveAt(std::size_t(game.step) + 1, Point{-1, -1});
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (const Action& a : game.history[x][y]) {
                // The histories can hold steps beyond the one shown, which would also index past
                // the end of moveAt.
                if (a.step < 1 || a.step > game.step) continue;
                // Set-up stones and moves played against the rules are no moves to replay:
                // the engine is given the board.
                if (!a.plain()) return GtpBoardCommands(game, komi);
                if (a.removed == 0) moveAt[std::size_t(a.step)] = Point{x, y};
            }

    // Replaying the moves on a record of our own shows whether they give the board shown.
    GO replay(n, 0);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) replay.board[x][y] = start[x][y];
    replay.toMove = PlayerToMoveAt(game, 0);
    replay.opponent = replay.toMove == Black ? White : Black;

    std::vector<std::string> out = preamble(n, komi);
    addStones(out, start, n);
    for (int s = 1; s <= game.step; ++s) {
        const Stone mover = replay.toMove;
        const Point p = moveAt[std::size_t(s)];
        if (p.x < 0) {
            replay.Pass();
            replay.playing = 1;  // play went on after two passes in this record
            out.push_back(play(mover, "pass"));
            continue;
        }
        replay.PlayAt(p.x, p.y);
        // If the mover's stone is not there after the move, the replay has parted from the record,
        // and the moves gathered so far are dropped for the plain board.
        if (replay.board[p.x][p.y] != mover) return GtpBoardCommands(game, komi);
        out.push_back(play(mover, GtpVertex(p.x, p.y, n)));
    }
    // Moves that all replay can still end in another board, for instance when stones were taken
    // off by hand, so every point is compared before the moves are trusted.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (replay.board[x][y] != game.board[x][y]) return GtpBoardCommands(game, komi);
    return out;
}

namespace {

// Whole seconds, rounded down: 59 tenths give "5". Negative values give "0".
std::string seconds(std::int32_t tenths) { return std::to_string(std::max(0, tenths) / 10); }

}  // namespace

std::vector<std::string> GtpTimeSettings(const TimeControl& c) {
    const std::string main = seconds(c.mainTenths), period = seconds(c.periodTenths);
    switch (c.system) {
        case TimeSystem::None:
            // In GTP a byo-yomi time above zero with zero stones means no time limit.
            return {"time_settings 0 1 0"};
        case TimeSystem::Absolute:
        case TimeSystem::Fischer:
            // The standard command has no field for an increment, so under Fischer only the
            // starting bank is told here; time_left reports the bank as it changes.
            return {"time_settings " + main + " 0 0"};
        case TimeSystem::ByoYomi:
            // Main 6000 and three periods of 300 give "byoyomi 600 30 3". The standard command has
            // no number of periods, so it describes a period as a block of one stone.
            return {"kgs-time_settings byoyomi " + main + " " + period + " " +
                        std::to_string(c.periods),
                    "time_settings " + main + " " + period + " 1"};
        case TimeSystem::Canadian:
            return {"kgs-time_settings canadian " + main + " " + period + " " +
                        std::to_string(c.periodMoves),
                    "time_settings " + main + " " + period + " " + std::to_string(c.periodMoves)};
    }
    return {};
}

std::optional<std::string> GtpTimeLeft(const TimeControl& c, Stone player, const SideTime& t) {
    if (!c.limited()) return std::nullopt;
    const bool periods = c.system == TimeSystem::ByoYomi || c.system == TimeSystem::Canadian;
    // One to nine tenths would round down to 0 and read as time run out, though the side can still
    // move.
    const bool lastSecond = !t.outOfTime && t.leftTenths > 0 && t.leftTenths < 10;
    std::int32_t tenths = t.leftTenths;
    bool overtime = t.overtime;
    int movesLeft = t.movesLeft;
    if (lastSecond && !overtime && periods) {
        // "0 0" reads as no time left at all: the engine is told the overtime it enters.
        tenths = c.periodTenths;
        overtime = true;
        movesLeft = c.periodMoves;
    }
    int stones = 0;
    if (overtime && c.system == TimeSystem::ByoYomi) stones = 1;
    // In time_left zero stones means main time, so overtime must name at least one.
    if (overtime && c.system == TimeSystem::Canadian) stones = std::max(1, movesLeft);
    // `tenths` is tested again because it may have become a whole period above: 7 tenths of main
    // time before periods of 300 are sent as "30 1", while 7 tenths under Absolute are sent as "1
    // 0".
    const std::string left = lastSecond && tenths < 10 ? "1" : seconds(tenths);
    return "time_left " + GtpColour(player) + " " + left + " " + std::to_string(stones);
}
