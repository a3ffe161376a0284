// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real server program for the tests: started on a free loopback port over a fresh store (an SQLite
// folder, or a database of its own in a PostgreSQL cluster the test program starts once), and recordings
// made by the test bot playing the real game.

#include "replay/replayfile.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

namespace serverkit {

enum class StoreKind { Sqlite, Postgres };
std::string storeName(StoreKind k);

// A fresh, empty store: the server's arguments that name it.
class FreshStore {
public:
    explicit FreshStore(StoreKind kind);
    QStringList arguments() const { return arguments_; }
    QString sqliteDir() const { return dir_.path(); }
    // Why the store cannot be had here (no PostgreSQL, no unprivileged user); empty when it can.
    QString unavailable;

private:
    QTemporaryDir dir_;
    QStringList arguments_;
};

class ServerProcess {
public:
    // Starts the program over the store with these further arguments and waits for its port.
    ServerProcess(const QStringList& storeArguments, const QStringList& more = {});
    ~ServerProcess();
    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    QString output() const { return output_; }
    // SIGKILL: no chance to finish anything.
    void kill();

private:
    QProcess process_;
    int port_ = -1;
    QString output_;
};

// Runs the program to its end with these arguments (an admin command); its exit code and output.
int runCommand(const QStringList& arguments, QString* output = nullptr);

// Games the bot played on the real play screen, recorded: from this stage, for at most this long (the
// screen is closed then, as a player closes it), with this seed.
replay::Replay playRecorded(int stage, qint64 limitMs, uint32_t seed, const QByteArray& packToImport = {});

// What the game itself makes of the recording when it plays it through here.
struct Expected {
    int64_t score = 0, stage = 0, ticks = 0;
};
Expected playedThrough(const replay::Replay& r);

// A stage pack of copies of these shipped main stages, in the slots from 26 on.
QByteArray packOfMainStages(const QList<int>& mainStages, const QString& title);

} // namespace serverkit
