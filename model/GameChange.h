#pragma once

#include <cstdint>

#include "model/GameStatus.h"

// A part of the game that a command of the model can change. A follower acts on the parts
// it shows and lets the others pass.
enum class GamePart : std::uint32_t {
    Board = 1u << 0,       // the board as drawn: its stones, or the mark of the shown move
    Step = 1u << 1,        // the step shown and the player to move
    Played = 1u << 2,      // a move or a pass was made, and is shown
    Line = 1u << 3,        // the record holds another line of the tree
    TreeShape = 1u << 4,   // nodes of the tree were added, taken out or put in another order
    Properties = 1u << 5,  // properties of nodes: comments, step names, times, estimates
    Markup = 1u << 6,      // set-up stones, marks, labels or annotations edited by hand
    Info = 1u << 7,        // the game info: komi, rules, result and the rest
    Names = 1u << 8,       // the name a side is shown with
    Status = 1u << 9,      // the game status, whether play goes on, the count
    Count = 1u << 10,      // the count was made
    Clock = 1u << 11,      // the clock's state: the side it runs for, its pause, its limit
    ClockTime = 1u << 12,  // the running clock passed a whole second
    Log = 1u << 13,        // the log
    Editing = 1u << 14,    // edit mode was turned on or off
    // Another game is shown; each comes with every part above but Played and Count.
    Begun = 1u << 15,     // by New, or as the window starts
    Opened = 1u << 16,    // from a file
    Restored = 1u << 17,  // from its autosave
};

// A set of parts.
class GameParts {
public:
    constexpr GameParts() = default;
    constexpr GameParts(GamePart part) : bits_(static_cast<std::uint32_t>(part)) {}

    constexpr bool has(GamePart part) const { return (bits_ & static_cast<std::uint32_t>(part)) != 0; }
    // True when at least one of `parts` is in the set.
    constexpr bool any(GameParts parts) const { return (bits_ & parts.bits_) != 0; }
    // True when the set holds nothing beyond `parts`.
    constexpr bool within(GameParts parts) const { return (bits_ & ~parts.bits_) == 0; }
    constexpr bool empty() const { return bits_ == 0; }

    constexpr GameParts operator|(GameParts other) const { return fromBits(bits_ | other.bits_); }
    constexpr GameParts& operator|=(GameParts other) { bits_ |= other.bits_; return *this; }
    constexpr bool operator==(const GameParts&) const = default;

private:
    static constexpr GameParts fromBits(std::uint32_t bits) {
        GameParts p;
        p.bits_ = bits;
        return p;
    }
    std::uint32_t bits_ = 0;
};

constexpr GameParts operator|(GamePart a, GamePart b) { return GameParts(a) | GameParts(b); }

// Another game was shown, by New, Open or its autosave.
inline constexpr GameParts kGameReplaced = GamePart::Begun | GamePart::Opened | GamePart::Restored;

// What the tree's panes show: the shown step's node and its line, the tree's shape and
// properties, edit mode, the game's status.
inline constexpr GameParts kTreeParts = GamePart::Board | GamePart::Step | GamePart::Played |
                                        GamePart::Status | GamePart::Line | GamePart::TreeShape |
                                        GamePart::Properties | GamePart::Markup |
                                        GamePart::Editing | kGameReplaced;

// What one command of the model did: the command, told for the record, and the parts of
// the game it changed, which is what a follower acts on.
struct ModelChange {
    GameChange what = GameChange::Stepped;
    GameParts parts;

    bool has(GamePart part) const { return parts.has(part); }
    bool any(GameParts wanted) const { return parts.any(wanted); }
    bool replaced() const { return parts.any(kGameReplaced); }
    // Only the shown step moved along the line the game has: nothing was made, chosen or
    // replaced.
    bool walked() const {
        return parts.has(GamePart::Step) &&
               parts.within(GamePart::Board | GamePart::Step | GamePart::Clock);
    }
    // Another line of the tree is shown, as it was: a variation chosen, no tree shaped or
    // edited for it.
    bool lineChosen() const {
        return parts.has(GamePart::Line) &&
               !parts.any(GamePart::TreeShape | GamePart::Markup | kGameReplaced);
    }
};

// The parts the command `what` changes, whatever else a particular one adds.
GameParts PartsOf(GameChange what);
