#pragma once

// The Go Text Protocol as Pebbler speaks it to an engine: points as vertices, the engine's
// answers read from its output, and a game's position as the commands that set it up.
// Plain C++: the process that carries the text lives in the window's layer.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/TimeControl.h"

// The cells of a whole board, indexed [x][y].
using BoardCells = std::array<std::array<Stone, kBoardLines>, kBoardLines>;

// The vertex of point (x, y) on a board of `size` lines, e.g. "C7". GTP counts rows from
// the bottom, so Pebbler's row y is GTP row size - y; both skip the letter I.
std::string GtpVertex(int x, int y, int size);

// What a vertex answered by an engine names.
struct GtpMove {
    enum Kind { Point, Pass, Resign } kind = Pass;
    int x = -1, y = -1;  // the point, for Point
};
// Reads a vertex, "pass" or "resign", in either case; nothing for a text that is none of
// these or names a point off a board of `size` lines.
std::optional<GtpMove> ParseGtpMove(std::string_view text, int size);
// Reads a whitespace-separated list of vertices (final_status_list's answer); nothing
// when any word is not a point on the board.
std::optional<std::vector<Point>> ParseGtpVertexList(std::string_view text, int size);

// "B" or "W" for a player's colour.
std::string GtpColour(Stone player);

// A komi as GTP writes it: "0", "6.5", "-3".
std::string GtpNumber(double value);

// One answer of an engine: success ("=") or failure ("?"), with its text (without the
// mark, the id and the blank after them; lines joined by '\n').
struct GtpReply {
    bool success = false;
    std::string text;
};

// Splits an engine's output into answers. An answer starts with '=' or '?' and ends with
// an empty line; carriage returns are dropped and other control characters but tab and
// newline removed, as the protocol asks of a controller. Before the first answer an
// engine may print lines of its own (its name, loading a network): they are kept apart
// as banner lines. After it, anything else where an answer should start is garbage,
// after which the stream cannot be trusted.
class GtpReplyReader {
public:
    // Appends output bytes.
    void feed(std::string_view bytes);
    // The oldest complete answer not taken yet, if any.
    std::optional<GtpReply> next();
    // True once a line that starts no answer was seen; garbageLine() is that line.
    bool garbage() const { return garbage_; }
    const std::string& garbageLine() const { return garbageLine_; }
    // The lines before the first answer that start none, not taken yet; taking empties it.
    std::vector<std::string> takeBanner() { return std::exchange(banner_, {}); }
    // Forgets everything (a new engine process).
    void clear();

private:
    void takeLine(std::string line);

    static constexpr std::size_t kLongestAnswer = 1 << 20;
    std::string partial_;             // bytes after the last newline
    std::size_t answerBytes_ = 0;     // length of the lines of the answer being read
    std::vector<std::string> lines_;  // lines of the answer being read
    std::vector<GtpReply> ready_;
    std::size_t readyTaken_ = 0;
    bool garbage_ = false;
    std::string garbageLine_;
    bool answered_ = false;  // the first answer has begun
    std::vector<std::string> banner_;
};

// The commands that give an engine the position `game` shows, for `komi`: boardsize,
// clear_board, komi, the stones that stood before the first move (`start`, as plays),
// then the moves and passes up to the shown step. When those moves do not lead to the
// board as it stands (the end phase's hand edits, the count's fills, a move Pebbler's ko
// rule allowed after stepping back), the stones on the board are set up instead.
std::vector<std::string> GtpPositionCommands(const GO& game, const BoardCells& start, double komi);
// The same position always as set-up stones: the fallback when an engine refuses one of
// the moves (its ko rule differs from Pebbler's).
std::vector<std::string> GtpBoardCommands(const GO& game, double komi);

// The player who is to move at `position` (0 .. game.step) of the game's record.
Stone PlayerToMoveAt(const GO& game, int position);

// What tells an engine the game's clock at the start, in the order to try them: KGS's
// kgs-time_settings where the limit is byo-yomi or Canadian (an engine that does not know
// it refuses it), then GTP's time_settings, which has no byo-yomi and no increment: a
// byo-yomi period is a block of one stone, Fischer is its main time (time_left then
// tells the bank). No limit is "time_settings 0 1 0". Seconds are whole, rounded down.
std::vector<std::string> GtpTimeSettings(const TimeControl& control);
// time_left for `player` whose clock stands at `time` under `control`: the seconds left in
// the stage now counting, and the stones due in them (0 in main time or a bank; a
// byo-yomi period is due one stone). In the last second of a stage it says 1 second, or
// in the last second of main time before periods the overtime being entered, never 0
// while time is left. Nothing without a limit.
std::optional<std::string> GtpTimeLeft(const TimeControl& control, Stone player,
                                       const SideTime& time);
