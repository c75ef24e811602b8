#pragma once

#include <cstdint>

// Two-sided game clock counting tenths of a second. It keeps no time of its own:
// the window calls Tick every 100 ms.
class PlayClock {
public:
    PlayClock();
    virtual ~PlayClock() = default;

    std::uint8_t running;
    std::int32_t blackTenths;
    std::int32_t whiteTenths;
    std::int32_t side;  // Stone code of the side being charged; only ever compared with Black

    // Stopped, both counts 0, side Black.
    void Reset();
    // Counts from the next Tick on.
    void Start();
    // Ticks change nothing until the next Start.
    void Stop();
    // Black becomes White; any other value becomes Black. Works whether running or not.
    void Switch();
    // While running, one tenth to Black when side is Black, else to White; a count at
    // the end of its range stays there.
    void Tick();
};
