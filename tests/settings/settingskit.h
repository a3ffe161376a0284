// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private settings file for a test, and the program's settings put back afterwards.

#include "platform/media/playersettings.h"
#include "platform/media/sound.h"

#include <QSettings>
#include <QTemporaryDir>

struct PrivateSettings {
    QTemporaryDir dir;
    QByteArray stateBefore = qgetenv("XDG_STATE_HOME");
    PrivateSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
        platform::applyPlayerSettings({});
    }
    ~PrivateSettings()
    {
        platform::applyPlayerSettings({});
        if (stateBefore.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateBefore);
    }
    QString filePath() const { return platform::gameSettingsFile().fileName(); }
};
