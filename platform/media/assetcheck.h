// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a player's replacement pictures and sounds, on the file's bytes alone, so that a damaged or
// hostile file is refused before anything trusts what it says. A refused file gives a short Japanese reason.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace platform {

// Larger files are refused unread: every picture and sound of the game is far smaller.
constexpr qint64 MaxAssetFileBytes = 32 * 1024 * 1024;
// Sound data beyond this (about a minute and a half of 44.1 kHz 16-bit stereo) is refused: the game's
// sounds are short effects, and the player loads the whole sound into memory.
constexpr qint64 MaxWavDataBytes = 16 * 1024 * 1024;

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples begin
    qint64 dataBytes = 0;  // what the file really holds, whole frames only
    bool repaired = false; // the header claimed another data size than the file holds
};

// A WAV file of uncompressed PCM samples. Returns an empty text when the sound is usable, with info filled.
QString checkWav(const QByteArray& bytes, WavInfo* info);
// The same sound as a plain WAV whose sizes are exactly what it holds.
QByteArray rebuildWav(const QByteArray& bytes, const WavInfo& info);

struct PictureCheck {
    QImage image;    // null when refused
    QString problem; // empty when usable
};
// A picture that must have the size of the one it replaces. Its size is read from the header first, so a
// picture of another size is never decoded.
PictureCheck checkPicture(const QByteArray& bytes, const QSize& expected);

} // namespace platform
