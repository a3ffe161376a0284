// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/settingsfiles.h"

#include <QDir>

namespace platform {

QSettings gameSettingsFile()
{
    // Named explicitly: the same file is read before the application object exists.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kuronemu"),
                     QStringLiteral("kuronemu"));
}

QString gameStateFilePath()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/kuronemu/state.conf");
}

QSettings gameStateFile()
{
    return QSettings(gameStateFilePath(), QSettings::IniFormat);
}

} // namespace platform
