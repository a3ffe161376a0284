// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include "api.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/media/playersettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace online {

namespace {

// Keeps the online state on disk under the data folder: the account file (server, name and token,
// one per line, in cp932), the outbox of recordings waiting to be sent, and a small file with the
// code of the last problem told the player. readAccount returns an empty Account unless the stored
// server matches the asked one. queueFinishedRun copies a finished recording into the outbox,
// queuedRuns lists it, and dequeueRun deletes it.
constexpr const char* AccountFileName = "account";
constexpr const char* ToldFileName = "told";
constexpr qint64 MaxAccountFileBytes = 4096;

// Addresses that differ only by a slash at the end, or by upper case in the host, are one server.
QString sameServer(const QString& address)
{
    QUrl u(address.trimmed());
    QString path = u.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    u.setPath(path);
    return u.toString(QUrl::NormalizePathSegments).toLower();
}

} // namespace

QString onlineFolder()
{
    return platform::dataFile(QStringLiteral("online"));
}

QString outboxFolder()
{
    return QDir(onlineFolder()).filePath(QStringLiteral("outbox"));
}

Account readAccount(const QString& server)
{
    QFile f(QDir(onlineFolder()).filePath(QLatin1String(AccountFileName)));
    if (f.size() > MaxAccountFileBytes || !f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    // A file with fewer than three lines gives an empty, invalid account.
    if (lines.size() < 3)
        return {};
    Account a;
    a.server = platform::fromCp932(lines[0]).trimmed();
    a.name = plainText(platform::fromCp932(lines[1]).trimmed(), MaxNameChars);
    a.token = lines[2].trimmed();
    // A token kept for another server is never handed out for this one.
    if (!a.valid() || sameServer(a.server) != sameServer(server))
        return {};
    return a;
}

bool writeAccount(const Account& a)
{
    if (!QDir().mkpath(onlineFolder()))
        return false;
    const QString path = QDir(onlineFolder()).filePath(QLatin1String(AccountFileName));
    const QString fresh = path + QStringLiteral(".new");
    // A leftover temporary is removed first, or the NewOnly open below would fail.
    QFile::remove(fresh);
    // The token stands for the player: the file is made readable by its owner alone from its first byte,
    // and replaces the old one whole.
    QFile f(fresh);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray bytes = platform::toCp932(a.server) + '\n' + platform::toCp932(a.name) + '\n' + a.token + '\n';
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    // The old file is removed before the rename because QFile::rename does not overwrite an
    // existing file.
    if (!written || (QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(fresh, path)) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

QStringList queuedRuns()
{
    const QDir dir(outboxFolder());
    QStringList out;
    // Only *.rep files are listed, sorted by name, so the told file is never sent and the front of
    // the list goes first.
    for (const QString& name : dir.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

bool worthSending(const replay::Replay& r)
{
    const platform::PlayerSettings s = platform::currentPlayerSettings();
    return s.sendRuns && !s.serverAddress.isEmpty() && r.ending && !r.practice && !r.godMode;
}

QString queueFinishedRun(const QString& path, const replay::Replay& r)
{
    if (path.isEmpty() || !worthSending(r) || !QDir().mkpath(outboxFolder()))
        return {};
    const QString queued = QDir(outboxFolder()).filePath(QFileInfo(path).fileName());
    // A recording whose name is already queued is not copied again, and the empty result says
    // nothing was queued.
    if (QFileInfo::exists(queued) || !QFile::copy(path, queued))
        return {};
    return queued;
}

void dequeueRun(const QString& queued)
{
    QFile::remove(queued);
}

QString toldProblem()
{
    QFile f(QDir(outboxFolder()).filePath(QLatin1String(ToldFileName)));
    if (f.size() > 256 || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).trimmed();
}

void setToldProblem(const QString& code)
{
    const QString path = QDir(outboxFolder()).filePath(QLatin1String(ToldFileName));
    // An empty code clears the file, so the next problem is told again.
    if (code.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(outboxFolder());
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(code.toLatin1());
        f.commit();
    }
}

} // namespace online
