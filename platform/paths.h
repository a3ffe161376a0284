#pragma once
// Where the game finds its files. The stage, score and hint files live in the data folder: the working
// directory when it holds the stage files, else the per-user data folder, which gets a copy of the
// shipped stage files on first start. Pictures and sounds are looked up in the data folder first (a
// player's own file replaces ours), then in the shipped asset folder.

#include "surface.h"

#include <QString>

namespace platform {

QString dataDir();
void setDataDir(const QString& dir);
QString dataFile(const QString& name); // dataDir()/name

QString assetDir();
void setAssetDir(const QString& dir);
QString findAsset(const QString& name); // empty when found nowhere

// Chooses the data folder at program start as described above. Returns a message for the player when the
// per-user folder cannot be prepared (the game then runs on the shipped folder), else an empty text.
QString chooseDataDir(const QStringList& stageFiles);

// A picture of the asset folder. A missing or unreadable file, or one of another size than the game
// expects, gives a black surface of the expected size.
Surface loadPicture(const QString& name, int width, int height);
Surface loadPicture(const QString& name); // any size; missing gives a null surface

} // namespace platform
