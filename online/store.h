// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the online code keeps in the data folder's "online" folder: the name claimed and its token (a file
// only the player may read), the runs waiting to be sent, and what was told the player about them.

#include "replay/replayfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace online {

// The data folder's "online" folder (not created here).
QString onlineFolder();

struct Account {
    QString server; // the address the name was claimed on
    QString name;
    QByteArray token;
    bool valid() const { return !name.isEmpty() && !token.isEmpty(); }
};

// The account claimed on server; an empty one when none was, or it was claimed on another server.
Account readAccount(const QString& server);
// Writes the account file, readable and writable by its owner only. False when it could not be written.
bool writeAccount(const Account& a);

// The queue of runs to send: copies of finished games' recordings, oldest first.
QString outboxFolder();
QStringList queuedRuns();
// Whether a finished game goes to the server: the player turned sending on, a server is set, and the game
// is one the server ranks (played to its end, not a practice).
bool worthSending(const replay::Replay& r);
// Queues a copy of the recording at path when the player's settings say so and worthSending holds.
// Returns the queued file, empty when nothing was queued.
QString queueFinishedRun(const QString& path, const replay::Replay& r);
// Takes a run out of the queue (sent, or refused for good).
void dequeueRun(const QString& queued);

// The last problem told the player, so that the same one is told once until a send goes through.
QString toldProblem();
void setToldProblem(const QString& code);

} // namespace online
