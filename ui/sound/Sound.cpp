#include "ui/sound/Sound.h"

#include <QCoreApplication>
#include <QLibrary>
#include <algorithm>

#include "ui/settings/Settings.h"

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

// The player, from the sound module below the program's folder, loaded the first time a
// sound is asked for, so that a window that never plays one never loads Qt Multimedia.
// Without the module it stays silent and says so once.
class Sound::DesktopOutput {
public:
    void play(SoundEvent event) {
        if (!loaded_) load();
        if (player_) player_->play(event);
    }

private:
    void load() {
        loaded_ = true;
        QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QLatin1String(kSoundModuleFile));
        using Entry = SoundPlayer* (*)();
        const auto entry = reinterpret_cast<Entry>(module.resolve(kSoundPlayerEntry));
        if (!entry) {
            qWarning("Pebbler plays no sounds: %s", qPrintable(module.errorString()));
            return;
        }
        // The module stays loaded to the end of the process: QLibrary unloads only when asked.
        player_.reset(entry());
    }

    bool loaded_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

Sound::Sound(QObject* parent) : QObject(parent) {
    enabled_ = Settings().value(kSoundKey, true).toBool();
}

Sound::~Sound() = default;

void Sound::setEnabled(bool on) {
    enabled_ = on;
    Settings().setValue(kSoundKey, on);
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
