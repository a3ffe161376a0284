// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Permission bits do not stop root. A test that needs a folder to refuse a new file runs the refused part
// inside an Unprivileged scope: under root the real and effective user become "nobody" until the scope
// ends (the saved user stays root, so the scope can give root back; the real user matters because Qt asks
// access(), which checks it).
// Folders on the way must then be open to others (see openToOthers).

#include <QFile>
#include <QString>
#include <unistd.h>

class Unprivileged {
public:
    Unprivileged()
    {
        if (geteuid() == 0)
            dropped_ = setresuid(65534, 65534, 0) == 0;
    }
    ~Unprivileged()
    {
        if (dropped_)
            [[maybe_unused]] const int ignored = setresuid(0, 0, 0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    // True when permission bits now apply to this process.
    bool bites() const { return geteuid() != 0; }

private:
    bool dropped_ = false;
};

inline void openToOthers(const QString& path, bool writable)
{
    auto p = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        p |= QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(path, p);
}
