// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int AnswerMilliseconds = 3000; // how long a second start waits for the first to take its call
const QByteArray RaiseRequest = "raise\n";
constexpr qsizetype MostHeard = 64;      // a caller says one short word; more is not ours

bool fillAddress(sockaddr_un& address, const QByteArray& path)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Asks the copy listening at path to come to the front; gives up after AnswerMilliseconds.
void call(const QByteArray& path)
{
    sockaddr_un address;
    if (!fillAddress(address, path))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && (errno == EINPROGRESS || errno == EAGAIN)) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::poll(&p, 1, AnswerMilliseconds) == 1
                    && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (connected)
        (void)::send(fd, RaiseRequest.constData(), size_t(RaiseRequest.size()), MSG_NOSIGNAL);
    ::close(fd);
}

} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    for (auto& [fd, caller] : callers_) {
        caller.readable.reset();
        ::close(fd);
    }
    accepting_.reset();
    if (listening_ >= 0) {
        ::close(listening_);
        ::unlink(listeningPath_.constData());
    }
}

QString SingleInstance::serverName(const QString& dataDir)
{
    const QFileInfo dir(dataDir);
    const QString canonical = dir.canonicalFilePath().isEmpty() ? dir.absoluteFilePath() : dir.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The user's number keeps two players apart where the folder is shared.
    return QStringLiteral("kuronemu-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

QByteArray SingleInstance::socketPath(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    return size_t(path.size()) < sizeof(sockaddr_un::sun_path) ? path : QByteArray();
}

SingleInstance::Start SingleInstance::claim(const QString& dataDir)
{
    lock_ = std::make_unique<QLockFile>(QDir(dataDir).filePath(QString::fromLatin1(LockFileName)));
    // A game runs for hours: its lock never goes stale by age, only when its process is gone.
    lock_->setStaleLockTime(0);
    // It names this process and machine: for this user's eyes only, like the socket.
    const mode_t before = ::umask(0077);
    const bool locked = lock_->tryLock(0);
    ::umask(before);
    if (!locked && lock_->error() == QLockFile::LockFailedError) {
        lock_.reset();
        call(socketPath(serverName(dataDir)));
        return Start::Second;
    }
    // Ours now (or the folder allows no lock file, and the game runs unguarded as before).
    listen(serverName(dataDir));
    return Start::First;
}

void SingleInstance::listen(const QString& name)
{
    sockaddr_un address;
    const QByteArray path = socketPath(name);
    if (!fillAddress(address, path))
        return; // no place for the socket: the game runs, a second start just ends
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // A socket file left by a killed copy would stop the bind; we hold the lock, so it is not a live one.
    ::unlink(path.constData());
    const mode_t before = ::umask(0077); // only this user may call
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    listening_ = fd;
    listeningPath_ = path;
    accepting_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, [this] { accept(); });
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        Caller& caller = callers_[fd];
        caller.readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(caller.readable.get(), &QSocketNotifier::activated, this, [this, fd] { hear(fd); });
    }
}

void SingleInstance::hear(int fd)
{
    const auto it = callers_.find(fd);
    if (it == callers_.end())
        return;
    char buffer[MostHeard];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n > 0)
        it->second.heard.append(buffer, n);
    const bool asked = it->second.heard.contains(RaiseRequest.trimmed());
    if (asked || n <= 0 || it->second.heard.size() > MostHeard) {
        hangUp(fd);
        if (asked && onAnotherStart)
            onAnotherStart();
    }
}

void SingleInstance::hangUp(int fd)
{
    const auto it = callers_.find(fd);
    if (it == callers_.end())
        return;
    it->second.readable->setEnabled(false);
    // The notifier may be the one whose signal is running: it goes once control is back in the loop.
    it->second.readable.release()->deleteLater();
    callers_.erase(it);
    ::close(fd);
}

void bringWindowsToFront()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) {
                w = top;
                break;
            }
    if (!w)
        return;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

} // namespace platform
