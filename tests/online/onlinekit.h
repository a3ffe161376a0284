// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the online tests share: the player's online settings for the length of a test, and recordings and
// packs made from the game's own files.

#include "platform/media/playersettings.h"

#include <QByteArray>
#include <QString>

namespace onlinetest {

// Sets the server's address and the consent to send for as long as it lives; the settings before come
// back after. The module is looked for in the build folder.
class OnlineSettings {
public:
    OnlineSettings(const QString& server, bool sendRuns);
    ~OnlineSettings();

private:
    platform::PlayerSettings before_;
};

// A recording of the golden games, as its file holds it.
QByteArray goldenRecording(const QString& name);
// A pack of the shipped stage 1 put into the given slot (a main slot fails the import's checks).
QByteArray packInSlot(const QString& mapPath, const QString& rosterPath, int slot, const QString& title);

} // namespace onlinetest
