// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock on one shared file for a read-modify-write: two copies of the game (or two data folders that
// reach the same files) take turns instead of overwriting each other's changes. The lock is the file
// "<path>.lock" beside it; one left by a killed copy is taken over. Hold it only for the read and the
// write, never while a dialog waits for the player.

#include <QLockFile>
#include <QString>

namespace platform {

class FileLock {
public:
    // How long a copy waits for another to finish its write before it gives up (5 s; tests that hold a
    // lock on purpose shorten it so nothing waits in real time).
    static int& waitMilliseconds();

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting at most waitMilliseconds() for the copy that holds it. False when it could not
    // be had (held too long, or the folder refuses the lock file): the caller writes anyway or gives up.
    bool lock();
    void unlock();
    bool isLocked() const { return lock_.isLocked(); }

    static QString lockPathOf(const QString& path) { return path + QStringLiteral(".lock"); }

private:
    QLockFile lock_;
};

} // namespace platform
