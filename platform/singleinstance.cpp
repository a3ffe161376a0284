// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace platform {

namespace {

constexpr int AnswerMilliseconds = 3000; // how long a second start waits for the first to take its call
const QByteArray RaiseRequest = "raise\n";

} // namespace

SingleInstance::SingleInstance()
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains(RaiseRequest.trimmed()) && onAnotherStart)
                    onAnotherStart();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataDir)
{
    const QFileInfo dir(dataDir);
    const QString canonical = dir.canonicalFilePath().isEmpty() ? dir.absoluteFilePath() : dir.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The socket lies in the shared temporary folder: the user's number keeps two players apart.
    return QStringLiteral("kuronemu-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

SingleInstance::Start SingleInstance::claim(const QString& dataDir)
{
    lock_ = std::make_unique<QLockFile>(QDir(dataDir).filePath(QString::fromLatin1(LockFileName)));
    // A game runs for hours: its lock never goes stale by age, only when its process is gone.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError) {
        lock_.reset();
        QLocalSocket call;
        call.connectToServer(serverName(dataDir));
        if (call.waitForConnected(AnswerMilliseconds)) {
            call.write(RaiseRequest);
            call.waitForBytesWritten(AnswerMilliseconds);
            call.disconnectFromServer();
        }
        return Start::Second;
    }
    // Ours now (or the folder allows no lock file, and the game runs unguarded as before). A socket file
    // left by a killed copy would stop the server from listening.
    const QString name = serverName(dataDir);
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return Start::First;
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
