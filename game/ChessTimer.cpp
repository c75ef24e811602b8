#include "ChessTimer.h"

#include <limits>

#include "Stone.h"

ChessTimer::ChessTimer() { Reset(); }

void ChessTimer::Reset() {
    side = Black;
    running = 0;
    blackTenths = 0;
    whiteTenths = 0;
}

void ChessTimer::Start() { running = 1; }

void ChessTimer::Stop() { running = 0; }

void ChessTimer::Switch() { side = (side == Black) ? White : Black; }

void ChessTimer::Tick() {
    if (running != 1) return;
    std::int32_t& tenths = (side == Black) ? blackTenths : whiteTenths;
    // A loaded count may already stand at the end of its range: it stays there.
    if (tenths < std::numeric_limits<std::int32_t>::max()) ++tenths;
}
