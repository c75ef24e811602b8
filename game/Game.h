#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/PlayClock.h"
#include "game/StepIndex.h"
#include "game/Stone.h"

// The game record: the whole state of one game. Game rules never throw; a refused
// operation leaves every field but the scratch fields unchanged, and callers read the
// outcome from the fields.
class GO {
public:
    // Zero-filled record, clock reset, 361 empty histories, then NewGame(size, handicap).
    GO(std::int32_t size, std::int32_t handicap);

    Stone board[kBoardLines][kBoardLines];
    std::uint8_t marks[kBoardLines][kBoardLines];           // scratch of the liberty search
    std::int32_t groupLiberties[kBoardLines][kBoardLines];  // scratch of the liberty search
    std::uint8_t playing;
    std::int32_t libertyCount;  // scratch of the liberty search
    std::int32_t size;
    std::int32_t step;
    std::int32_t lastStep;
    std::int32_t passes;
    std::int32_t koWhiteX;
    std::int32_t koWhiteY;
    std::int32_t koBlackX;
    std::int32_t koBlackY;
    std::int32_t whiteCaptured;
    std::int32_t blackCaptured;
    std::int32_t whiteArea;
    std::int32_t blackArea;
    std::int32_t lastX;
    std::int32_t lastY;
    Stone toMove;
    Stone opponent;
    PlayClock clock;
    std::deque<Action> history[kBoardLines][kBoardLines];

    // Fresh game of 1..19 lines; handicap stones only on 19 lines; the handicap's parity
    // chooses the first player (odd: White). Keeps the capture totals.
    void NewGame(std::int32_t size, std::int32_t handicap);
    // Sets the fixed handicap points of the 19-line board to Black; no history, no counters.
    void PlaceHandicap(std::int32_t handicap);

    // Plays for toMove at an on-board point; refused silently when play has ended, the
    // point is occupied or the move is forbidden (the point then stays Empty).
    void PlayAt(std::int32_t x, std::int32_t y);
    // How a recorded move was played by PlayRecorded.
    enum class Recorded { Played, TakenPoint, Suicide, Refused };
    // Plays a move as a record has it, whatever the rules say: toMove's stone is placed
    // over whatever stands on (x, y), the opponent's groups left without a liberty come
    // off, then the mover's own (a suicide). Refused only when play has ended or the step
    // cannot be numbered. Undone and redone like any move.
    Recorded PlayRecorded(std::int32_t x, std::int32_t y);
    // A set-up step: each point of `stones` gets its stone (the last one named wins), as a
    // step of toMove's turn that steps back and forward like a move; no stone is taken
    // for want of liberties. Nothing happens for an empty list or once the step cannot be
    // numbered.
    void SetUp(const std::vector<SetupStone>& stones);
    // One pass for toMove; the second consecutive pass ends play and stops the clock.
    // Callers offer it only while playing is 1.
    void Pass();
    // True when toMove may not play on the empty point (x, y): suicide or ko retake.
    // When it answers false after placing its test stone, the stone stays on the point.
    bool IsForbidden(std::int32_t x, std::int32_t y);
    // Takes off every stone of colour c whose group has no liberty, with removal events,
    // and sets c's ko point when exactly one stone went.
    void CaptureDead(Stone c);
    // groupLiberties of every stone of colour c ← the liberties of its group.
    void EvaluateGroups(Stone c);
    // Clears marks, then adds to libertyCount the liberties of the group at (x, y) of
    // colour c (a stone there, or one that would stand on the empty point).
    void MeasureGroup(std::int32_t x, std::int32_t y, Stone c);
    // Marks (x, y) and floods its neighbours of colour c, counting unmarked empty points.
    void FloodLiberties(std::int32_t x, std::int32_t y, Stone c);
    // Drops from every history the events of step `step` and later.
    void TruncateHistory();

    // Undoes step `step`; nothing at step 0.
    void StepBack();
    // Redoes step `step` + 1; nothing at lastStep.
    void StepForward();
    // To be called after `history` was written other than by this class's operations (a
    // reader filling it in place, a test): stepping then reads the histories afresh.
    void HistoryRewritten();

    // Owner of an on-board point: a stone's own colour; for an empty point, the colour of
    // every stone that borders its empty region, or Empty (neutral) when both colours or
    // none border it.
    Stone TerritoryOwner(std::int32_t x, std::int32_t y) const;
    // Fills every empty point with its owner, all judged on the board before the fill,
    // then counts both areas.
    void CountArea();

private:
    // Sets every point with an event at step s as the step left it (forward) or found it;
    // `mover` made the step. False when no point has an event, that step being a pass.
    bool replayStep(std::int32_t s, bool forward, Stone mover);
    // Opens step + 1 for a move or a set-up step, dropping what was recorded after it.
    void beginStep();

    // Which points each step touched, so that a step costs what it changes and not the
    // length of the game. Not part of the record: a copy of the record rebuilds it.
    StepIndex stepIndex_;
};

// The newest placement event of a point's history (removals and set-up stones passed
// over), or nullptr when no stone was ever played there. The step numbers on the board
// and in the game text.
const Action* NewestPlacement(const std::deque<Action>& history);

// The stone a point holds just after event `a` of a step made by `mover`, and just
// before it.
Stone StoneAfter(const Action& a, Stone mover);
Stone StoneBefore(const Action& a, Stone mover);
