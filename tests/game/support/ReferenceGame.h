#pragma once

#include <cstdint>

#include "game/Game.h"

// The rules of play read literally, kept as the yardstick for GO's faster evaluation:
// every question about a group is answered by a fresh flood over the board as it stands,
// never by GO's own search. It is a GO whose rule operations are replaced (hiding, not
// overriding: GO has no virtual operations), so a reference and a GO that saw the same
// clicks can be compared field by field. Stepping looks through every history for the
// step's events, as the slow yardstick for GO's index; the new game and the count are
// GO's own.
class ReferenceGame : public GO {
public:
    using GO::GO;

    void PlayAt(std::int32_t x, std::int32_t y);
    void Pass();
    bool IsForbidden(std::int32_t x, std::int32_t y);
    void CaptureDead(Stone c);
    void EvaluateGroups(Stone c);
    void MeasureGroup(std::int32_t x, std::int32_t y, Stone c);
    void FloodLiberties(std::int32_t x, std::int32_t y, Stone c);
    void TruncateHistory();
    void StepBack();
    void StepForward();
};
