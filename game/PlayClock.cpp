#include "game/PlayClock.h"

#include <limits>

#include "game/Stone.h"

PlayClock::PlayClock() { Reset(); }

void PlayClock::Reset() {
    side = Black;
    running = 0;
    blackTenths = 0;
    whiteTenths = 0;
}

void PlayClock::Start() { running = 1; }

void PlayClock::Stop() { running = 0; }

void PlayClock::Switch() { side = (side == Black) ? White : Black; }

void PlayClock::Tick() {
    if (running != 1) return;
    std::int32_t& tenths = (side == Black) ? blackTenths : whiteTenths;
    // A loaded count may already stand at the end of its range: it stays there.
    if (tenths < std::numeric_limits<std::int32_t>::max()) ++tenths;
}
