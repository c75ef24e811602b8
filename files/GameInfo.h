#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Stone.h"
#include "files/Text.h"

// What a game is beyond its stones: who played, under what komi and rules, when and
// where, and how it ended. Games in SGF carry it as properties of their root node, the
// process file in a block of its own.

// Komi in half points, so that every komi Go uses is exact: 13 is 6.5, -1 is -0.5.
struct Komi {
    std::int32_t halves = 0;

    // Largest komi either way, in points: beyond any area a board of 19 lines can hold.
    static constexpr std::int32_t kMaxPoints = 999;

    friend bool operator==(Komi, Komi) = default;
    double points() const { return halves / 2.0; }
    // "6.5", "-0.5", "0", "7".
    std::string text() const;
    // A komi written as SGF and people write it ("6.5", "+6.50", "-3", "7.0", "6,5"):
    // nullopt when it is no multiple of 0.5 or lies beyond kMaxPoints.
    static std::optional<Komi> parse(std::string_view text);
};

// How a game ended, as a winner line and as the value of SGF RE.
struct GameResult {
    enum class Kind : std::uint8_t {
        None,         // no result yet
        Score,        // counted: `winner` by `marginHalves`; no winner is jigo
        Resignation,  // the other player resigned
        Time,         // the other player ran out of time
        Forfeit,      // the other player forfeited
        Win,          // a win with no reason given ("B+")
        Void,         // no result ("Void")
        Unknown,      // some other text ("?"), kept as it was
    };
    Kind kind = Kind::None;
    Stone winner = Empty;
    std::int64_t marginHalves = 0;
    std::string text;  // the SGF value: "B+3.5", "W+R", "0", or as a file wrote it

    // The count: Black's area less White's area less komi.
    static GameResult byScore(std::int32_t blackArea, std::int32_t whiteArea, Komi komi);
    // `winner` wins because the other player resigned, or ran out of time.
    static GameResult byResignation(Stone winner);
    static GameResult onTime(Stone winner);
    // The meaning of an RE value; the value itself is kept to be written back as it was.
    // An empty value is no result.
    static GameResult fromSgf(std::string_view text);

    bool decided() const { return kind != Kind::None; }
    // "Black wins by 3.5", "White wins by resignation", "White wins on time", "Jigo";
    // empty when there is no result.
    std::string winnerLine() const;
    // The same line, to be shown in the reader's language.
    Text winnerText() const;

    friend bool operator==(const GameResult&, const GameResult&) = default;
};

// One property of a root node: its identifier and its values, escapes resolved.
struct RootProperty {
    std::string id;
    std::vector<std::string> values;

    friend bool operator==(const RootProperty&, const RootProperty&) = default;
};

// A comment on one step of the game and the step's name, as the process file keeps them
// (an SGF file keeps them in its nodes, as C and N).
struct StepComment {
    std::int32_t step = 0;
    std::string text;
    std::string name;

    friend bool operator==(const StepComment&, const StepComment&) = default;
};

struct GameInfo {
    std::string blackName;  // PB
    std::string whiteName;  // PW
    std::string blackRank;  // BR
    std::string whiteRank;  // WR
    Komi komi;              // KM
    std::string date;       // DT, "YYYY-MM-DD" and the other forms SGF allows
    std::string event;      // EV
    std::string round;      // RO
    std::string place;      // PC
    std::string rules;      // RU
    std::string comment;    // GC, the comment on the whole game
    GameResult result;      // RE
    // Every other root property a file gave, in its order, to be written back.
    std::vector<RootProperty> others;
    // KM as a file wrote it when Komi::text would write it otherwise ("6.50", "?"),
    // written back as long as the komi keeps its value (one that cannot be read counts
    // as 0).
    std::string komiAsRead;
    // Whether KM is written when the komi is 0: a file gave it, or someone chose it. A
    // file without KM is not given one.
    bool komiGiven = false;
    // The comments of the steps, by step; carried by the process file's info block and
    // no part of the root's properties.
    std::vector<StepComment> stepComments;

    friend bool operator==(const GameInfo&, const GameInfo&) = default;
};

// The root properties of `info`: PB, BR, PW, WR, DT, KM, EV, RO, PC, RU, GC, RE, each
// left out when empty (KM when 0 and not given), then the others in their order.
std::vector<RootProperty> GameInfoProperties(const GameInfo& info);

// The game info of a root node's properties, given in file order. Properties that the
// game record itself or a node holds (board size, setup stones, moves, comments,
// markup, the file's format and charset) are not game info and are left out; of a
// property given twice the first counts. A komi or result that cannot be read is kept
// as written (the komi then counts as 0).
GameInfo GameInfoFromProperties(const std::vector<RootProperty>& properties);

// True when the property `id` belongs to the game record or a node, not to the game info.
bool IsRecordProperty(std::string_view id);
