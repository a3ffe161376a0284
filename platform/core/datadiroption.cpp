// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/datadiroption.h"

#include "platform/core/files.h"

#include "platform/core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace platform {

QString useDataDirOption(const QString& dir, const QStringList& stageFiles)
{
    const QString path = QDir(dir).absolutePath();
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
        return QCoreApplication::translate("Files", "データフォルダ %1 を作れません。").arg(path);
    for (const QString& f : stageFiles) {
        const QString target = QDir(path).filePath(f);
        if (const QString odd = notRegularFileCause(target); !odd.isEmpty())
            return odd; // a pipe or device in the player's folder would hang the first read of a stage
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(QDir(assetDir()).filePath(f), target))
            return QCoreApplication::translate("Files", "ステージファイルをデータフォルダ %1 へ写せません。").arg(path);
        // The shipped files may be read-only; the player's copy is for the editor to write.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    setDataDir(path);
    return {};
}

} // namespace platform
