// SPDX-License-Identifier: GPL-3.0-or-later
#include "userfile.h"

#include <QFile>
#include <cerrno>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace stagefiles {

// Checks the path with stat, then opens it and checks the open descriptor again, then reads; each
// refusal returns its outcome and a message naming the file, with no bytes. For example, with
// largest 100 and a 101-byte file, stat's size of 101 is over 100, so TooLarge is returned before
// anything is opened.
UserFile readUserFile(const QString& path, qint64 largest)
{
    UserFile r;
    // QFileInfo gives an empty file name for a path ending in a slash, so the whole path is named
    // in the message then.
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    // Captures r by reference, sets its outcome and message, and returns a copy of it.
    auto refuse = [&](UserFileRead outcome, const QString& why) {
        r.outcome = outcome;
        r.why = why;
        return r;
    };
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    // An empty path is reported as missing (ENOENT) without calling stat.
    if (path.isEmpty() || ::stat(local.constData(), &st) != 0) {
        // Named by its real cause: a loop of links or a locked folder is no missing file.
        const int cause = path.isEmpty() ? ENOENT : errno;
        if (cause == ELOOP)
            return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "「%1」はリンクが輪になっていて、たどれません。").arg(name));
        if (cause == EACCES)
            return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "「%1」のあるフォルダに入る権限がありません。").arg(name));
        if (cause == ENAMETOOLONG)
            return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "「%1」は名前が長すぎます。").arg(name));
        return refuse(UserFileRead::Missing, QCoreApplication::translate("StageFiles", "ファイル「%1」が見つかりません。").arg(name));
    }
    if (!S_ISREG(st.st_mode))
        return refuse(UserFileRead::NotAFile, QCoreApplication::translate("StageFiles", "「%1」は普通のファイルではありません。").arg(name));
    if (st.st_size > largest)
        return refuse(UserFileRead::TooLarge, QCoreApplication::translate("StageFiles", "ファイル「%1」が大きすぎます。").arg(name));
    // Opened without blocking, in case the path was swapped for a FIFO since the look above; checked again.
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "ファイル「%1」を読む権限がありません。").arg(name));
    if (fd < 0) // another cause, rarer still
        return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "ファイル「%1」を読めません。").arg(name));
    QFile f;
    // fstat looks at the object actually opened, not at what the name pointed to when stat ran.
    // Once f.open succeeds, QFile owns fd and closes it; until then fd is closed by hand.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(UserFileRead::NotAFile, QCoreApplication::translate("StageFiles", "「%1」は普通のファイルではありません。").arg(name));
    }
    // Asking for one byte past the limit catches a file that grew after fstat: with largest 100,
    // reading 101 bytes leads to TooLarge below.
    r.bytes = f.read(largest + 1);
    if (f.error() != QFileDevice::NoError) {
        // Cleared so that a failed read hands back no partial data.
        r.bytes.clear();
        return refuse(UserFileRead::Unreadable, QCoreApplication::translate("StageFiles", "ファイル「%1」を読めません。").arg(name));
    }
    if (r.bytes.size() > largest) {
        r.bytes.clear();
        return refuse(UserFileRead::TooLarge, QCoreApplication::translate("StageFiles", "ファイル「%1」が大きすぎます。").arg(name));
    }
    r.outcome = UserFileRead::Done;
    return r;
}

} // namespace stagefiles
