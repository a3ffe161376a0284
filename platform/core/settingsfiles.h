// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings file, and the state file of what the game remembers on its own.

#include <QSettings>
#include <QString>

namespace platform {

// The game's settings file (media/playersettings.h reads and writes its values).
QSettings gameSettingsFile();

// What the game remembers on its own, apart from the player's settings so that it never rewrites them:
// $XDG_STATE_HOME/kuronemu/state.conf (~/.local/state/kuronemu/state.conf).
QString gameStateFilePath();
QSettings gameStateFile();

// The settings file's key of the language.
inline constexpr const char* LanguageKey = "ui/language";
// The state file's key for the language of the last --lang after the last Save.
inline constexpr const char* CommandLineLanguageKey = "commandline/language";

// The largest display scale the settings may ask for.
constexpr int MaxDisplayScale = 8;

} // namespace platform
