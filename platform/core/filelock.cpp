// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/filelock.h"

namespace platform {

FileLock::FileLock(const QString& path) : lock_(lockPathOf(path))
{
    // A write takes milliseconds: a lock this old belongs to a copy that hangs or was killed on another
    // machine (a killed copy on this one is recognised by its process id at once).
    lock_.setStaleLockTime(30000);
}

FileLock::~FileLock() = default;

int& FileLock::waitMilliseconds()
{
    static int ms = 5000;
    return ms;
}

bool FileLock::lock()
{
    return lock_.isLocked() || lock_.tryLock(waitMilliseconds());
}

void FileLock::unlock()
{
    if (lock_.isLocked())
        lock_.unlock();
}

} // namespace platform
