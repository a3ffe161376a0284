// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings in the desktop's settings file (~/.config/kuronemu/kuronemu.conf): keys, pad
// buttons, volume, mute, language and the online server. A bad value (an unknown key, a key used twice, a number out of range,
// garbage) falls back to its default and is named once; reading never writes the file, and only the
// settings window's Save does, so a file the player edited by hand stays as it is until then.

#include "platform/media/bindings.h"

#include "platform/core/settingsfiles.h"

#include <QSettings>
#include <QStringList>

namespace platform {

struct PlayerSettings {
    KeyBindings keys = KeyBindings::defaults();
    PadButtons pad;
    int volume = 100;
    bool muted = false;
    QString language = QStringLiteral("ja"); // the language of the next start; the running one is language.h's
    QString serverAddress;  // the online server, as the player wrote it; empty for none
    bool sendRuns = false;  // finished games go to the server only when the player said so
    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// A server's address longer than this is no address.
constexpr int MaxServerAddressChars = 300;

struct ReadSettings {
    PlayerSettings settings;
    QStringList problems; // one line per bad value, for the player to read
};

// The file's key of an action ("keys/up") and of a pad role ("pad/fire").
QString settingsKey(Action a);
QString settingsKey(PadRole r);

ReadSettings readPlayerSettings(const QSettings& file);
void writePlayerSettings(QSettings& file, const PlayerSettings& p);

// What the program uses now, and making it so: bindings, pad buttons, volume and mute at once.
PlayerSettings currentPlayerSettings();
void applyPlayerSettings(const PlayerSettings& p);
// At start: reads the file, applies it, and names its bad values once on standard error.
void applyPlayerSettingsAtStart();

} // namespace platform
