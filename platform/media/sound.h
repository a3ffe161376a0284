// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short WAV sounds on one channel: a new sound cuts off the one playing, except that a request with
// noStop is dropped while a sound plays. No audio device or a missing file means silence. A player's
// replacement WAV is played only when it passes checkWav (assetcheck.h); otherwise ours plays.

#include <QString>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName, bool noStop = false) = 0;
    // How loud every sound is from now on, also one already playing: 0 silent to 1 full.
    virtual void setLevel(float level) = 0;
};

Sound& sound();

// The file the player plays for name: the player's replacement when it passes checkWav, else ours (empty
// when neither exists). A replacement whose header claims more than the file holds is rebuilt with the true
// sizes into repairFolder, and that copy is played.
QString chooseSoundFile(const QString& name, const QString& repairFolder);
// Installs s (not owned); nullptr brings back the program's player.
void setSound(Sound* s);
// The player's volume (0-100 %) and mute. Both reach every sound at once, including the one playing.
void setSoundVolume(int percent);
int soundVolume();
void setSoundMuted(bool muted);
bool soundMuted();
// What the sound layer is given: 0 while muted, else the volume on a scale the ear hears as even steps.
float soundLevel();

// Lets go of every loaded sound; call before the application object goes (a sound asked for later
// loads again).
void releaseSounds();

} // namespace platform
