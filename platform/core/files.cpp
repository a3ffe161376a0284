// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/files.h"

#include "platform/core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QCoreApplication>

namespace platform {

// Always returns exactly recordLength bytes, zero-filled wherever nothing was read; an n below 1
// reads nothing.
QByteArray readRecord(const QString& path, int recordLength, int n)
{
    QByteArray out(recordLength, '\0');
    if (n < 1 || recordLength <= 0)
        return out;
    QFile f(path);
    // A pipe, device or folder is never opened, so the read cannot wait for ever; the caller gets
    // the zeroed record.
    if (!notRegularFileCause(path).isEmpty())
        return out;
    if (!f.exists()) {
        if (!isShippedFile(path))
            f.open(QIODevice::WriteOnly); // an attempt to open for random access makes the file
        return out;
    }
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // With records of 40 bytes, record 3 starts at 80; in a 100-byte file the read gets 20 bytes
    // and the last 20 stay zero. A record wholly past the end returns at once.
    const qint64 offset = qint64(n - 1) * recordLength;
    if (offset >= f.size() || !f.seek(offset))
        return out;
    const QByteArray got = f.read(recordLength);
    // Copies only what was read, so a short read at the end of the file leaves the rest of out as
    // zero bytes.
    std::copy(got.begin(), got.end(), out.begin());
    return out;
}

namespace {

// Always returns false, so each failing check in the writers can return its result directly.
bool fail(QString* why, const QString& path, int err)
{
    if (why)
        *why = writeFailureCause(path, err);
    return false;
}

} // namespace

bool writeRecord(const QString& path, int recordLength, int n, const QByteArray& bytes, QString* why)
{
    if (n < 1 || bytes.size() != recordLength)
        return fail(why, path, EINVAL);
    // errno 0 is enough here: writeFailureCause tests for the shipped folder before it looks at
    // err.
    if (isShippedFile(path))
        return fail(why, path, 0);
    QFile f(path);
    // Cleared so that the errno passed on belongs to this open and not to some earlier call.
    errno = 0;
    if (!f.open(QIODevice::ReadWrite))
        return fail(why, path, errno);
    const qint64 offset = qint64(n - 1) * recordLength;
    // With records of 40 bytes and an 80-byte file, writing record 5 first grows the file to 160
    // bytes, zero-filling bytes 80 to 159, then writes at 160. Any failing step stops the rest.
    if ((f.size() < offset && !f.resize(offset)) || !f.seek(offset) || f.write(bytes) != bytes.size() || !f.flush())
        return fail(why, path, errno);
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* why)
{
    if (isShippedFile(path))
        return fail(why, path, 0);
    if (QFileInfo(path).isFile() && !QFileInfo(path).isWritable())
        return fail(why, path, EACCES); // a read-only file is not replaced behind the player's back
    QSaveFile f(path);
    // Lets the save write straight into the file when its folder refuses the temporary file.
    f.setDirectWriteFallback(true);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        return fail(why, path, errno);
    if (f.write(bytes) != bytes.size()) {
        // Saved before cancelWriting, whose own file calls could change errno.
        const int err = errno;
        f.cancelWriting();
        return fail(why, path, err);
    }
    errno = 0;
    // Commit moves the finished temporary file over the target; only then is the old content gone.
    return f.commit() || fail(why, path, errno);
}

// The checks run from the surest cause to the vaguest, so a missing folder or a full disk is named
// before the bare errno is reported; an err of 0 falls through to the generic sentence.
QString writeFailureCause(const QString& path, int err)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString name = file.fileName();
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (isShippedFile(path))
        return QCoreApplication::translate("Files", "ゲームに付いているファイル「%1」は書き換えないので、保存はできません。").arg(name);
    if (!folder.isDir())
        return QCoreApplication::translate("Files", "フォルダ「%1」がありません。").arg(folderName);
    if (file.isDir())
        return QCoreApplication::translate("Files", "「%1」という名前のフォルダがあって、ファイルを置けません。").arg(name);
    if (err == ENOSPC || err == EDQUOT)
        return QCoreApplication::translate("Files", "ディスクがいっぱいです。");
    if (err == EROFS)
        return QCoreApplication::translate("Files", "ディスクが読み取り専用です。");
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("Files", "ファイル「%1」が読み取り専用です。").arg(name);
    if (!folder.isWritable())
        return QCoreApplication::translate("Files", "フォルダ「%1」に書き込む許可がありません。").arg(folderName);
    if (err == EACCES || err == EPERM)
        return QCoreApplication::translate("Files", "ファイル「%1」に書き込む許可がありません。").arg(name);
    if (err != 0)
        return QCoreApplication::translate("Files", "ファイル「%1」に書き込めません（%2）。").arg(name, QString::fromLocal8Bit(std::strerror(err)));
    return QCoreApplication::translate("Files", "ファイル「%1」に書き込めません。").arg(name);
}

bool isShippedFile(const QString& path)
{
    // Both paths are canonical, so a symbolic link leading into the asset folder still counts as
    // shipped; when the asset folder does not exist its canonical path is empty and nothing
    // counts.
    const QString shipped = QFileInfo(assetDir()).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !shipped.isEmpty() && folder == shipped;
}

void removeLeftoverTemporaries(const QString& dir, const QStringList& names)
{
    QStringList patterns;
    for (const QString& n : names)
        patterns << QRegularExpression::escape(n);
    // QSaveFile names its temporary file after the target with a dot and six letters or digits.
    const QRegularExpression leftover(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(patterns.join(u'|')));
    const QDir d(dir);
    // isShippedFile judges a file by its folder, so a made-up name inside dir tests dir itself.
    if (isShippedFile(d.filePath(QStringLiteral("x"))))
        return;
    for (const QString& entry : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover.match(entry).hasMatch())
            QFile::remove(d.filePath(entry));
}

namespace {

QString displayName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString causeOfMode(const QString& path, mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Files", "「%1」はフォルダなので、ファイルとして読めません。").arg(displayName(path));
    if (!S_ISREG(mode))
        return QCoreApplication::translate("Files", "「%1」は普通のファイルではない（パイプや装置）ので、読みません。").arg(displayName(path));
    return {};
}

} // namespace

QString notRegularFileCause(const QString& path)
{
    struct stat st {};
    // A path that stat cannot reach, a missing one included, has no cause to report; stat follows
    // links, so a link to a pipe is still refused.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return causeOfMode(path, st.st_mode);
}

ReadFile readRegularFile(const QString& path, qint64 maxBytes)
{
    // Non-blocking, so a pipe is refused at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return {std::nullopt, QCoreApplication::translate("Files", "「%1」を開けません（ファイルがありません）。").arg(displayName(path))};
        return {std::nullopt, QCoreApplication::translate("Files", "「%1」を開けません（%2）。")
                                  .arg(displayName(path), QString::fromLocal8Bit(std::strerror(err)))};
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // fstat looks at the file already opened, so a file swapped in after the open cannot pass the
    // check.
    if (::fstat(fd, &st) != 0)
        return {std::nullopt, QCoreApplication::translate("Files", "「%1」を読めません。").arg(displayName(path))};
    const QString cause = causeOfMode(path, st.st_mode);
    if (!cause.isEmpty())
        return {std::nullopt, cause};
    const QString tooLarge =
        QCoreApplication::translate("Files", "「%1」は大きすぎます（%2 バイトまで）。").arg(displayName(path)).arg(maxBytes);
    if (st.st_size > maxBytes)
        return {std::nullopt, tooLarge};
    // The file may still grow while it is read: never more than the limit and one byte.
    QByteArray bytes;
    // One byte more than the reported size, so a read that fills the buffer shows that the file
    // has grown.
    bytes.resize(qsizetype(st.st_size) + 1);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes)
                return {std::nullopt, tooLarge};
            // With a limit of 1000 and a 10-byte file the buffer starts at 11; once that is full
            // it grows to min(1001, 22 + 4096) = 1001, and filling that too means more than 1000
            // bytes, so the file is refused.
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, have * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        // A read cut short by a signal is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {std::nullopt, QCoreApplication::translate("Files", "「%1」を読めません（%2）。")
                                      .arg(displayName(path), QString::fromLocal8Bit(std::strerror(errno)))};
        if (n == 0)
            break;
        have += n;
    }
    // Catches a file that grew past the limit before the last read returned 0.
    if (have > maxBytes)
        return {std::nullopt, tooLarge};
    bytes.resize(qsizetype(have));
    return {std::move(bytes), {}};
}

QByteArray toCp932(const QString& text)
{
    QStringEncoder enc("windows-31j");
    QByteArray out;
    // Character by character, so one that code page 932 lacks is dropped instead of becoming "?".
    for (int i = 0; i < text.size();) {
        // A surrogate pair is encoded as one character; a high surrogate at the very end goes
        // alone.
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        // A fresh encoder for each character, so an error on one character does not mark the ones
        // after it.
        QStringEncoder one("windows-31j");
        const QByteArray b = one.encode(QStringView(text).mid(i, len));
        if (!one.hasError())
            out += b;
        i += len;
    }
    return out;
}

QString fromCp932(const QByteArray& bytes)
{
    QStringDecoder dec("windows-31j");
    return dec.decode(bytes);
}

static bool isLeadByte(uint8_t b)
{
    // The lead-byte ranges of code page 932; any other byte is a character on its own.
    return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

QByteArray cutCp932(const QByteArray& bytes, int maxBytes)
{
    int i = 0;
    while (i < bytes.size()) {
        // With maxBytes 3 and the bytes "a" followed by two double-byte characters, i moves 0 → 1
        // → 3, and the next character would end at 5, so the cut keeps 3 bytes.
        const int len = isLeadByte(uint8_t(bytes[i])) ? 2 : 1;
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return bytes.left(i);
}

bool writeTextLine(const QString& path, const QString& line, QString* why)
{
    // CR LF is added after encoding, and the file is replaced as a whole by replaceFile.
    return replaceFile(path, toCp932(line) + "\r\n", why);
}

} // namespace platform
