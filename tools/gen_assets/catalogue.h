// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture and sound the game ships, by file name, with the code that makes it.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct PictureAsset {
    QString name;
    std::function<QImage()> make;
};

struct SoundAsset {
    QString name;
    std::function<std::vector<int16_t>()> make; // mono samples at kSampleRate
};

inline constexpr int kSampleRate = 22050;

using Pictures = std::vector<PictureAsset>;

void addTilePictures(Pictures& out);
void addHeroPictures(Pictures& out);
void addYokaiPictures(Pictures& out);
void addEffectPictures(Pictures& out);
void addItemPictures(Pictures& out);
void addScreenPictures(Pictures& out);
void addKeyPictures(Pictures& out);

Pictures allPictures();
std::vector<SoundAsset> allSounds();

} // namespace art
