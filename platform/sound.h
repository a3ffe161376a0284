#pragma once
// Short WAV sounds on one channel: a new sound cuts off the one playing, except that a request with
// noStop is dropped while a sound plays. No audio device or a missing file means silence.

#include <QString>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName, bool noStop = false) = 0;
};

Sound& sound();
// Installs s (not owned); nullptr brings back the program's player.
void setSound(Sound* s);

} // namespace platform
