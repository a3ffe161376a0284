// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private settings file for a test, and the program's settings put back afterwards.

#include "platform/playersettings.h"
#include "platform/sound.h"

#include <QSettings>
#include <QTemporaryDir>

struct PrivateSettings {
    QTemporaryDir dir;
    PrivateSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        platform::applyPlayerSettings({});
    }
    ~PrivateSettings() { platform::applyPlayerSettings({}); }
    QString filePath() const { return platform::gameSettingsFile().fileName(); }
};
