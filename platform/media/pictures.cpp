// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/pictures.h"

#include "platform/core/paths.h"
#include "platform/media/assetcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace platform {

namespace {

QByteArray readSmallFile(const QString& path, QString* problem)
{
    QFile f(path);
    // The size is checked before opening, so an oversized file is never read. problem must point
    // to a string, since it is written without a check.
    if (f.size() > MaxAssetFileBytes) {
        *problem = QCoreApplication::translate("Files", "ファイルが大きすぎます");
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("Files", "ファイルを開けません");
        return {};
    }
    return f.readAll();
}

QImage shippedPicture(const QString& name)
{
    // Gives a null image when the file is missing or unreadable.
    return QImageReader(QDir(assetDir()).filePath(name)).read();
}

QSize shippedPictureSize(const QString& name)
{
    // Reads only the header. Gives an invalid size when the file cannot be read.
    return QImageReader(QDir(assetDir()).filePath(name)).size();
}

// The player's picture when it passes checkPicture against the size of ours; else ours.
QImage pictureFor(const QString& name, QSize expected)
{
    const QString replacement = replacementFile(name);
    if (!replacement.isEmpty()) {
        // The sized loadPicture passes its size. The other passes an invalid one, which is
        // replaced here by the size of ours.
        if (!expected.isValid())
            expected = shippedPictureSize(name);
        QString problem;
        const QByteArray bytes = readSmallFile(replacement, &problem);
        // Any failure, in reading or in checking, falls through to ours without a message.
        // replacementProblem is where the reason is reported.
        if (problem.isEmpty()) {
            PictureCheck check = checkPicture(bytes, expected);
            if (check.problem.isEmpty())
                return std::move(check.image);
        }
    }
    return shippedPicture(name);
}

} // namespace

QString replacementProblem(const QString& name)
{
    const QString replacement = replacementFile(name);
    if (replacement.isEmpty())
        return {};
    QString problem;
    const QByteArray bytes = readSmallFile(replacement, &problem);
    if (!problem.isEmpty())
        return problem;
    // Names ending in .wav, in any case, are checked as sounds, and the details checkWav fills in
    // are thrown away. Every other name is checked as a picture against the size of ours.
    if (name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)) {
        WavInfo info;
        return checkWav(bytes, &info);
    }
    return checkPicture(bytes, shippedPictureSize(name)).problem;
}

QString refusedReplacementsText()
{
    QStringList lines;
    // Only replacements of files that ship with the game are checked, in name order.
    const QStringList shipped =
        QDir(assetDir()).entryList({QStringLiteral("*.png"), QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    for (const QString& name : shipped) {
        const QString problem = replacementProblem(name);
        if (!problem.isEmpty())
            //: One refused file in a list: %1 is the file's name, %2 what is wrong with it.
            lines << QCoreApplication::translate("Files", "%1：%2").arg(name, problem);
    }
    // Empty text when nothing was refused, so the caller can tell there is nothing to show.
    if (lines.isEmpty())
        return {};
    return QCoreApplication::translate("Files", "次のファイルは使えないので、ゲームに付いている絵と音を使います。\n\n") + lines.join(u'\n');
}

Surface loadPicture(const QString& name, int width, int height)
{
    const QImage img = pictureFor(name, QSize(width, height));
    // A picture of another size is refused here even if it passed its check. It gives a blank
    // surface of the requested size instead.
    if (img.isNull() || img.width() != width || img.height() != height)
        return Surface(width, height);
    return Surface(img);
}

Surface loadPicture(const QString& name)
{
    const QImage img = pictureFor(name, QSize());
    // Unlike the sized overload, a missing picture gives a default Surface, not one of some size.
    if (img.isNull())
        return {};
    return Surface(img);
}

} // namespace platform
