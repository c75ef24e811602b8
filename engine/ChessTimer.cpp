/*
 * Counts elapsed tenths separately for two sides: a tick while running adds one to the current
 * side, and switching sides leaves both totals alone.
 */
#include "ChessTimer.h"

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
    if (side == Black)
        ++blackTenths;
    else
        ++whiteTenths;
}
