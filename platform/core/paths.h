// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its files. The stage, score and hint files live in the data folder: the working
// directory when it holds the stage files, else the per-user data folder, which gets a copy of the
// shipped stage files on first start. Pictures and sounds are looked up in the data folder first (a
// player's own file replaces ours), then in the shipped asset folder.

#include <QString>

namespace platform {

QString dataDir();
void setDataDir(const QString& dir);
QString dataFile(const QString& name); // dataDir()/name

QString assetDir();
void setAssetDir(const QString& dir);
// Where this build wrote its generated assets and its sound module (tests, benchmarks and tools read them
// from there). Defined in platform_testing, which the program never links: an installed game carries no
// path of the folder it was built in.
QString builtAssetDir();
QString builtModuleDir();
QString findAsset(const QString& name); // empty when found nowhere

// Chooses the data folder at program start: the working directory when it holds either stage file, else
// the per-user folder. Returns a message for the player when one stage file is missing from the working
// directory, or when the per-user folder cannot be prepared (the game then reads the shipped folder and
// saves nothing), else an empty text.
QString chooseDataDir(const QStringList& stageFiles);

// A player's own picture or sound of that name in the data folder (media/pictures.h checks it), empty
// when there is none.
QString replacementFile(const QString& name); // the player's file in the data folder, empty when none

} // namespace platform
