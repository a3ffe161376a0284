// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/paths.h"

#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
QString g_dataDir;
QString g_assetDir;
}

QString dataDir()
{
    return g_dataDir.isEmpty() ? QDir::currentPath() : g_dataDir;
}

void setDataDir(const QString& dir)
{
    g_dataDir = dir;
}

QString dataFile(const QString& name)
{
    return QDir(dataDir()).filePath(name);
}

QString assetDir()
{
    if (!g_assetDir.isEmpty())
        return g_assetDir;
    // Beside the program (a build folder or an unpacked copy), then where `cmake --install` puts them
    // relative to the program, so an installed tree works wherever its prefix was moved; then the two
    // usual layouts (bin/ with share/kuronemu, games/ with share/games/kuronemu).
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("assets"), QStringLiteral(KURONEMU_INSTALLED_ASSET_DIR),
                                     QStringLiteral("../share/kuronemu"), QStringLiteral("../share/games/kuronemu")}) {
        const QString dir = QDir::cleanPath(programDir.filePath(candidate));
        if (QFileInfo(dir).isDir())
            return dir;
    }
#ifdef KURONEMU_BUILD_TREE_ASSET_DIR
    // The build tree's folder, for a developer who runs a binary copied elsewhere; only a build configured
    // with KURONEMU_BUILD_TREE_FALLBACK has it. KURONEMU_NO_BUILD_ASSETS switches it off there too.
    if (!qEnvironmentVariableIsSet("KURONEMU_NO_BUILD_ASSETS"))
        return QStringLiteral(KURONEMU_BUILD_TREE_ASSET_DIR);
#endif
    return QDir::cleanPath(programDir.filePath(QStringLiteral(KURONEMU_INSTALLED_ASSET_DIR)));
}

void setAssetDir(const QString& dir)
{
    g_assetDir = dir;
}

QString findAsset(const QString& name)
{
    for (const QString& dir : {dataDir(), assetDir()}) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString chooseDataDir(const QStringList& stageFiles)
{
    const QString cwd = QDir::currentPath();
    QStringList missingHere;
    for (const QString& f : stageFiles)
        if (!QFileInfo(QDir(cwd).filePath(f)).isFile())
            missingHere << f;
    // The player's own stages are here even when one of the pair is gone; the missing one reads as empty.
    // The shipped folder itself never counts: it is never written.
    if (missingHere.size() < stageFiles.size() && !isShippedFile(QDir(cwd).filePath(stageFiles.value(0)))) {
        setDataDir(cwd);
        if (missingHere.isEmpty())
            return {};
        return QCoreApplication::translate("Files", "このフォルダに「%1」がありません。\nそのファイルのステージは、すべて空のステージとして扱います。")
            .arg(missingHere.join(QStringLiteral("」「")));
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // On failure the game reads the shipped folder, and every writer refuses to write there (isShippedFile).
    if (user.isEmpty() || !QDir().mkpath(user)) {
        setDataDir(assetDir());
        return QCoreApplication::translate("Files", "データフォルダを作れませんでした。ステージの保存とスコアの記録はできません。");
    }
    for (const QString& f : stageFiles) {
        const QString target = QDir(user).filePath(f);
        if (QFileInfo(target).isFile())
            continue;
        const QString shipped = QDir(assetDir()).filePath(f);
        if (!QFile::copy(shipped, target)) {
            setDataDir(assetDir());
            return QCoreApplication::translate("Files", "ステージファイルをデータフォルダへ写せませんでした。ステージの保存とスコアの記録はできません。");
        }
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    setDataDir(user);
    return {};
}

QString replacementFile(const QString& name)
{
    if (QFileInfo(dataDir()).canonicalFilePath() == QFileInfo(assetDir()).canonicalFilePath())
        return {};
    const QString path = QDir(dataDir()).filePath(name);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace platform
