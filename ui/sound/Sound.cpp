#include "Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <array>

namespace {

const QString kSoundKey = QStringLiteral("view/sound");

bool hasEventAt(const std::deque<Action>& history, std::int32_t step, std::uint8_t removed) {
    auto it = std::lower_bound(history.begin(), history.end(), step,
                               [](const Action& a, std::int32_t s) { return a.step < s; });
    for (; it != history.end() && it->step == step; ++it)
        if (it->removed == removed) return true;
    return false;
}

}  // namespace

std::optional<SoundEvent> soundOfStep(const GO& game) {
    if (game.step <= 0) return std::nullopt;
    bool placed = false;
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y) {
            if (hasEventAt(game.history[x][y], game.step, 1)) return SoundEvent::Capture;
            placed = placed || hasEventAt(game.history[x][y], game.step, 0);
        }
    if (placed) return SoundEvent::Stone;
    return std::nullopt;
}

// The three effects, made the first time a sound is asked for, so that a window that
// never plays one never touches the audio system. Without an audio device it stays
// silent: nothing waits for a device, nothing is reported.
class Sound::DesktopOutput {
public:
    void play(SoundEvent event) {
        if (!loaded_) load();
        if (QSoundEffect* effect = effects_[static_cast<std::size_t>(event)].get()) effect->play();
    }

private:
    void load() {
        loaded_ = true;
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        const char* files[] = {"qrc:/sounds/stone.wav", "qrc:/sounds/capture.wav",
                               "qrc:/sounds/beep.wav"};
        for (std::size_t i = 0; i < effects_.size(); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl(QString::fromLatin1(files[i])));
            effects_[i]->setVolume(0.8f);
        }
    }

    bool loaded_ = false;
    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
};

Sound::Sound(QObject* parent) : QObject(parent) {
    enabled_ = QSettings().value(kSoundKey, true).toBool();
}

Sound::~Sound() = default;

void Sound::setEnabled(bool on) {
    enabled_ = on;
    QSettings().setValue(kSoundKey, on);
}

void Sound::setOutput(Output output) { output_ = std::move(output); }

void Sound::steppedForward(const GO& game) {
    if (!enabled_) return;
    if (const auto event = soundOfStep(game)) play(*event);
}

void Sound::play(SoundEvent event) {
    if (!enabled_) return;
    if (output_) {
        output_(event);
        return;
    }
    if (!desktop_) desktop_ = std::make_unique<DesktopOutput>();
    desktop_->play(event);
}
