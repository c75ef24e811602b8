#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/GameInfo.h"
#include "game/Stone.h"

// One line of the message log as the game wrote it: what happened, not its words. The
// window's formatter turns it into text in the language shown, so a line never has to be
// read back to know its step.
struct LogEntry {
    enum class Kind : std::uint8_t {
        Heading,       // "Message", the log's first line
        Rule,          // the dashes under the heading
        Separator,     // a new game begins
        Move,          // `step`, `side` at (`x`, `y`), by `name`
        Pass,          // `step`, `side`, by `name`
        Resign,        // `step` (the one that would have been played), `side` resigns
        TimeOut,       // `step`, `side` ran out of time
        ResultHeader,  // the count's block: its first line
        Area,          // `name` and `value`, the points counted for `side`; by territory
                       // also its `territory` and `prisoners`
        ResultFooter,  // the count's block: its last line
        Winner,        // `result`'s winner line
        Continued,     // play continues at `step`
        NotListed,     // an opened game's steps `step` to `value` are not listed
        Note,          // `text`, as written by whoever added it (the engine's lines)
        SetUp,         // `step` set stones up (AB/AW/AE after the first move)
        Doubtful,      // `value` points of the count an engine does not give that side,
                       // named in `text` as SGF points ("sc ib"): a defensive move may be due
    };
    Kind kind = Kind::Note;
    std::int32_t step = 0;
    std::int32_t value = 0;
    Stone side = Empty;
    int x = -1;
    int y = -1;
    std::int32_t territory = -1;  // -1: counted by area
    std::int32_t prisoners = -1;
    std::string name;
    GameResult result;
    std::string text;
    // Both sides had `name` when the line was made: the line adds the side's colour.
    bool namesAlike = false;

    // True for the lines that go to a step of the game they belong to.
    bool isStepLine() const {
        return kind == Kind::Move || kind == Kind::Pass || kind == Kind::SetUp;
    }
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// The log: appended to by the game's commands; a new line of play (a move at a
// stepped-back position, a chosen variation) rewrites the lines after the point where the
// lines part. `rewrittenFrom` says where the last rewrite began, so a view that showed
// the old lines redraws only from there.
class GameLog {
public:
    const std::vector<LogEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    const LogEntry& operator[](std::size_t i) const { return entries_[i]; }
    // Counts the rewrites; a view that saw the same number needs only the lines added.
    std::uint64_t rewrites() const { return rewrites_; }
    std::size_t rewrittenFrom() const { return rewrittenFrom_; }
    // The index of the newest separator: the lines after it are the current game's.
    std::size_t sectionStart() const { return section_; }

    void append(LogEntry e);
    // Drops the current game's step lines from step `step` on, with every line after the
    // first of them.
    void dropFromStep(std::int32_t step);
    // Replaces every line (a game taken back from its autosave).
    void replace(std::vector<LogEntry> entries);

private:
    void findSection();

    std::vector<LogEntry> entries_;
    std::uint64_t rewrites_ = 0;
    std::size_t rewrittenFrom_ = 0;
    std::size_t section_ = 0;
};
