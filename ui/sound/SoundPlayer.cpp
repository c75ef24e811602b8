// The sound module: the three effects on Qt Multimedia.
#include "ui/sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <memory>

namespace {

// The effects are made with the player, that is with the first sound asked for; the WAV
// files are the program's own resources. Without an audio device it stays silent:
// nothing waits for a device, nothing is reported.
class DesktopPlayer : public SoundPlayer {
public:
    DesktopPlayer() {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        const char* files[] = {"qrc:/sounds/stone.wav", "qrc:/sounds/capture.wav",
                               "qrc:/sounds/beep.wav"};
        for (std::size_t i = 0; i < effects_.size(); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl(QString::fromLatin1(files[i])));
            effects_[i]->setVolume(0.8f);
        }
    }

    void play(SoundEvent event) override {
        if (QSoundEffect* effect = effects_[static_cast<std::size_t>(event)].get()) effect->play();
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* pebblerSoundPlayer() { return new DesktopPlayer; }
