// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: one QSoundEffect per file, one sound at a time.
#include "platform/media/soundmodule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

class QtEffectPlayer final : public platform::EffectPlayer {
public:
    void play(const QString& path, bool noStop, float level) override
    {
        if (noStop && current_ && current_->isPlaying())
            return;
        // Without an audio device the game is silent; effects made anew for every sound would only each
        // say so again on the error output. A device plugged in later is heard from the next sound.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        auto& effect = effects_[path];
        // An effect that failed once (the device went away) stays silent for good, and one stopped and
        // started again at once while it plays may never sound again: a new one for the same file plays,
        // from the sample the first one loaded.
        if (effect && (effect->status() == QSoundEffect::Error || effect->isPlaying())) {
            if (current_ == effect.get())
                current_ = nullptr;
            effect->stop();
            effect.reset();
        }
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->setVolume(level);
        if (current_ && current_ != effect.get())
            current_->stop();
        current_ = effect.get();
        current_->stop();
        current_->play();
    }

    void setLevel(float level) override
    {
        for (auto& [path, effect] : effects_)
            effect->setVolume(level);
        if (level <= 0 && current_)
            current_->stop();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::EffectPlayer* kuronemu_make_effect_player()
{
    return new QtEffectPlayer;
}
