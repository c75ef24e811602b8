#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "game/Game.h"
#include "ui/sound/SoundPlayer.h"

// The sound of the step the game stands at: Capture when it took stones off, Stone when it
// set one, none for a pass or step 0.
std::optional<SoundEvent> soundOfStep(const GO& game);

// Which sound goes with which event, and whether any is heard (View > Sound, remembered
// between runs). Sounds go to an output: the desktop's audio, whose module is loaded with
// the first sound and which is silent where there is no audio device or no module, or
// whatever a test puts in its place.
class Sound : public QObject {
public:
    using Output = std::function<void(SoundEvent)>;

    explicit Sound(QObject* parent = nullptr);
    ~Sound() override;

    bool enabled() const { return enabled_; }
    // Switches every sound on or off and remembers the choice.
    void setEnabled(bool on);
    // Sends the sounds to `output` from now on; an empty one puts back the desktop's.
    void setOutput(Output output);

    // After a stone was played: the sound of the step it made.
    void stonePlayed(const GO& game) { steppedForward(game); }
    // After the game stepped forward one step: the sound of that step, none for a pass.
    void steppedForward(const GO& game);
    // The clock's warning for one of the last seconds.
    void beep() { play(SoundEvent::Beep); }

private:
    void play(SoundEvent event);

    bool enabled_ = true;
    Output output_;
    class DesktopOutput;
    std::unique_ptr<DesktopOutput> desktop_;
};
