#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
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
    // relative to the program, so an installed tree works wherever its prefix was moved.
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("assets"), QStringLiteral(KURONEMU_INSTALLED_ASSET_DIR)}) {
        const QString dir = QDir::cleanPath(programDir.filePath(candidate));
        if (QFileInfo(dir).isDir())
            return dir;
    }
    // The build tree's folder, for a developer who runs a binary copied elsewhere. The install test
    // switches it off to prove that an installed game needs no build tree.
    if (qEnvironmentVariableIsSet("KURONEMU_NO_BUILD_ASSETS"))
        return QDir::cleanPath(programDir.filePath(QStringLiteral(KURONEMU_INSTALLED_ASSET_DIR)));
    return QStringLiteral(KURONEMU_ASSET_DIR);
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
    bool here = true;
    for (const QString& f : stageFiles)
        here = here && QFileInfo(QDir(cwd).filePath(f)).isFile();
    if (here) {
        setDataDir(cwd);
        return {};
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty() || !QDir().mkpath(user)) {
        setDataDir(assetDir());
        return QStringLiteral("データフォルダを作れませんでした。ステージの保存とスコアの記録はできません。");
    }
    for (const QString& f : stageFiles) {
        const QString target = QDir(user).filePath(f);
        if (QFileInfo(target).isFile())
            continue;
        const QString shipped = QDir(assetDir()).filePath(f);
        if (!QFile::copy(shipped, target)) {
            setDataDir(assetDir());
            return QStringLiteral("ステージファイルをデータフォルダへ写せませんでした。");
        }
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    setDataDir(user);
    return {};
}

Surface loadPicture(const QString& name, int width, int height)
{
    Surface s = loadPicture(name);
    if (s.isNull() || s.width() != width || s.height() != height)
        return Surface(width, height);
    return s;
}

Surface loadPicture(const QString& name)
{
    const QString path = findAsset(name);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    const QImage img = reader.read();
    if (img.isNull())
        return {};
    return Surface(img);
}

} // namespace platform
