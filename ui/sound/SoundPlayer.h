#pragma once

#include <cstdint>

// The board's sounds.
enum class SoundEvent : std::uint8_t {
    Stone,    // a stone set on the board
    Capture,  // a stone set that took stones off
    Beep,     // one of the clock's last seconds
};

// The desktop's audio, on Qt Multimedia, in a module of its own (kSoundModuleFile, below
// the program's folder) that the program loads with its first sound: the program does not link Qt
// Multimedia, which would load it, Qt Network and the audio system's libraries at start.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound of `event` on the default audio output; nothing without one.
    virtual void play(SoundEvent event) = 0;
};

// The module's path from the program's folder. In a folder of its own, not beside the
// program in lib/pebbler/, where a package would take it for a library of the system's.
inline constexpr const char* kSoundModuleFile = "modules/pebbler-sound.so";
// The module's one entry: `SoundPlayer* pebblerSoundPlayer()`, a new player the caller owns.
inline constexpr const char* kSoundPlayerEntry = "pebblerSoundPlayer";
