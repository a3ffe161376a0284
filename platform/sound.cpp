#include "sound.h"

#include "paths.h"

#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace platform {

namespace {

class QtSound final : public Sound {
public:
    void play(const QString& fileName, bool noStop) override
    {
        if (noStop && current_ && current_->isPlaying())
            return;
        const QString path = findAsset(fileName);
        if (path.isEmpty())
            return;
        auto& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        if (current_ && current_ != effect.get())
            current_->stop();
        current_ = effect.get();
        current_->stop();
        current_->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

Sound* g_sound = nullptr;

QtSound& qtSound()
{
    static QtSound s; // made on first use, after the application object
    return s;
}

} // namespace

Sound& sound()
{
    return g_sound ? *g_sound : qtSound();
}

void setSound(Sound* s)
{
    g_sound = s;
}

} // namespace platform
