// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio half of the sound layer lives in a module of its own (kuronemu-sound.so), opened after the
// first window has painted: the multimedia libraries it needs are then loaded only by a game that plays
// sounds, never by a recording check or a stage pack command. The program and the module share nothing
// but this interface and Qt, so the module calls nothing of the program's.

#include <QString>

namespace platform {

class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    // Plays the WAV at path from its start at level (0..1), cutting off the one playing. With noStop, a
    // request while a sound plays is dropped.
    virtual void play(const QString& path, bool noStop, float level) = 0;
    // How loud every sound is from now on, also one already playing; 0 stops the one playing.
    virtual void setLevel(float level) = 0;
};

// The module's one entry point: a new player, owned by the caller.
using MakeEffectPlayer = EffectPlayer* (*)();
inline constexpr const char* MakeEffectPlayerSymbol = "kuronemu_make_effect_player";
inline constexpr const char* SoundModuleFileName = "kuronemu-sound.so";

// Where the module is: beside the program (a build folder), where `cmake --install` puts it relative to
// the program, else (only in a build configured with KURONEMU_BUILD_TREE_FALLBACK) the build tree's copy.
// Empty when none exists.
QString soundModuleFile();
// Looks only in dir from now on (tests and tools point it at the build folder); empty goes back to the
// program's own lookup.
void setSoundModuleDir(const QString& dir);
// Opens the module now, if it is not open yet (the first sound would otherwise open it).
void prepareSound();

} // namespace platform
