// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the player points at: only a regular file is opened (a FIFO or a device could block or
// never end), and only up to a size the caller knows to be sane.

#include <QByteArray>
#include <QString>

namespace stagefiles {

enum class UserFileRead { Done, Missing, NotAFile, TooLarge, Unreadable };

struct UserFile {
    UserFileRead outcome = UserFileRead::Unreadable;
    QByteArray bytes;
    QString why; // in Japanese, naming the file; empty when read
    bool ok() const { return outcome == UserFileRead::Done; }
};

UserFile readUserFile(const QString& path, qint64 largest);

} // namespace stagefiles
