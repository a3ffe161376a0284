// SPDX-License-Identifier: GPL-3.0-or-later
#include "serverkit.h"

#include "tests/replay/recordkit.h"
#include "tests/support/testenv.h"

#include "platform/core/paths.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"
#include "stagefiles/stagepack.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace serverkit {

namespace {

// One PostgreSQL cluster for the whole test program, in a temporary folder, reached only through a unix
// socket there (it listens on no network address), run by an unprivileged user and stopped at the end.
class Cluster : public ::testing::Environment {
public:
    static Cluster& get()
    {
        static Cluster* c = [] {
            auto* made = new Cluster;
            ::testing::AddGlobalTestEnvironment(made); // gtest stops and deletes it at the end
            return made;
        }();
        return *c;
    }

    // Starts the cluster on first use; why not, when it cannot be had.
    QString ensure()
    {
        if (tried_)
            return why_;
        tried_ = true;
        const QString bin = QStringLiteral("/usr/lib/postgresql/15/bin");
        if (!QFileInfo::exists(bin + QStringLiteral("/initdb")))
            return why_ = QStringLiteral("PostgreSQL 15 is not installed (%1)").arg(bin);
        QStringList asUser;
        uid_t uid = geteuid();
        gid_t gid = getegid();
        if (uid == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody)
                return why_ = QStringLiteral("running as root and there is no user 'nobody' to run PostgreSQL as");
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
            asUser = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
        }
        char pattern[] = "/tmp/kuronemu-pg-XXXXXX";
        if (!mkdtemp(pattern))
            return why_ = QStringLiteral("no temporary folder");
        dir_ = QString::fromLocal8Bit(pattern);
        if (chown(pattern, uid, gid) != 0)
            return why_ = QStringLiteral("cannot hand the folder to the database user");
        port_ = freePortNumber();
        const QString data = dir_ + QStringLiteral("/data");
        if (run(asUser, bin + QStringLiteral("/initdb"),
                {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                 QStringLiteral("kuronemu"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                 QStringLiteral("--no-sync")})
            != 0)
            return why_ = QStringLiteral("initdb failed");
        if (run(asUser, bin + QStringLiteral("/pg_ctl"),
                {QStringLiteral("-D"), data, QStringLiteral("-l"), dir_ + QStringLiteral("/log"), QStringLiteral("-w"),
                 QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                 QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off -c max_connections=200")
                     .arg(dir_)
                     .arg(port_),
                 QStringLiteral("start")})
            != 0)
            return why_ = QStringLiteral("pg_ctl start failed");
        asUser_ = asUser;
        started_ = true;
        return {};
    }

    // A new, empty database; its address.
    QString newDatabase()
    {
        // Names run t1, t2, … because the counter is incremented first; each call makes a new
        // database. A failed connection or CREATE is reported as a non-fatal test failure, and the
        // address is still returned. The name is only "t" and digits, so it is put into the SQL
        // without quoting.
        const QString name = QStringLiteral("t%1").arg(++databases_);
        PGconn* c = PQconnectdb(address(QStringLiteral("postgres")).toUtf8().constData());
        EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        PGresult* r = PQexec(c, ("CREATE DATABASE " + name).toUtf8().constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        return address(name);
    }

    // Runs after every test has finished. The immediate mode stops the server without a clean
    // shutdown. The folder is removed even when the start failed partway, because dir_ is set as
    // soon as mkdtemp succeeds.
    void TearDown() override
    {
        if (started_)
            run(asUser_, QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl"),
                {QStringLiteral("-D"), dir_ + QStringLiteral("/data"), QStringLiteral("-m"), QStringLiteral("immediate"),
                 QStringLiteral("-w"), QStringLiteral("stop")});
        started_ = false;
        if (!dir_.isEmpty())
            QDir(dir_).removeRecursively();
    }

private:
    QString address(const QString& database) const
    {
        // libpq reads an empty host with a host parameter that starts with a slash as the folder
        // of a unix socket. For example, database t3, folder /tmp/x and port 41234 give
        // "…@/t3?host=/tmp/x&port=41234".
        return QStringLiteral("postgresql://kuronemu@/%1?host=%2&port=%3").arg(database, dir_).arg(port_);
    }

    // Puts the asUser prefix in front of the program, so takeFirst yields runuser when running as
    // root and the program otherwise. Standard output is discarded, while standard error goes to
    // the test log. The result is -1 after 120 s without finishing or after a crash.
    static int run(const QStringList& asUser, const QString& program, const QStringList& arguments)
    {
        QStringList all = asUser;
        all << program << arguments;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(all.takeFirst(), all);
        if (!p.waitForFinished(120000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // A port number no one uses now: the socket's file is named after it.
    static int freePortNumber()
    {
        // Binding to port 0 lets the kernel choose a free port, which getsockname then reads back.
        // If either call fails, 54329 is used. Closing the socket frees the number before
        // PostgreSQL takes it.
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t size = sizeof a;
        int port = 54329;
        if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        close(s);
        return port;
    }

    bool tried_ = false, started_ = false;
    QString why_, dir_;
    QStringList asUser_;
    int port_ = 0, databases_ = 0;
};

QString serverProgram()
{
    // The macro comes from the build definitions.
    return QStringLiteral(KURONEMU_SERVER_PROGRAM);
}

} // namespace

std::string storeName(StoreKind k)
{
    // Every kind other than Sqlite is reported as PostgreSQL.
    return k == StoreKind::Sqlite ? "SQLite" : "PostgreSQL";
}

// SQLite uses the temporary folder owned by this object, which lives as long as the object does.
// For PostgreSQL, arguments_ stays empty whenever unavailable is set, so callers must check
// unavailable before starting a server.
FreshStore::FreshStore(StoreKind kind)
{
    if (kind == StoreKind::Sqlite) {
        arguments_ = {QStringLiteral("--data"), dir_.path()};
        return;
    }
    unavailable = Cluster::get().ensure();
    if (unavailable.isEmpty())
        arguments_ = {QStringLiteral("--database"), Cluster::get().newDatabase()};
}

ServerProcess::ServerProcess(const QStringList& storeArguments, const QStringList& more)
{
    QStringList args = storeArguments;
    // Listening on port 0 lets the server choose its own port, which it then reports on its first
    // line.
    args << QStringLiteral("--listen") << QStringLiteral("127.0.0.1:0") << QStringLiteral("--assets")
         << platform::builtAssetDir() << more;
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(serverProgram(), args);
    static const QRegularExpression listening(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$"));
    // The first line says where it listens, or the program has ended with its reason on stderr.
    while (process_.waitForReadyRead(30000) || process_.canReadLine()) {
        if (!process_.canReadLine())
            continue;
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        output_ += line + QLatin1Char('\n');
        if (const auto m = listening.match(line); m.hasMatch()) {
            port_ = m.captured(1).toInt();
            return;
        }
    }
    // Reached only without the listening line. port_ stays -1 so started() is false, and output_
    // gains the program's standard error.
    output_ += QString::fromUtf8(process_.readAllStandardError());
}

ServerProcess::~ServerProcess()
{
    // SIGTERM first with 10 s to exit, and only then kill().
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            kill();
    }
}

void ServerProcess::kill()
{
    process_.kill();
    process_.waitForFinished(10000);
}

// Standard error and standard output are merged into one text, which is read only after the
// program has ended. A timeout of 60 s returns -1 and leaves *output untouched.
int runCommand(const QStringList& arguments, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(serverProgram(), arguments);
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

replay::Replay playRecorded(int stage, qint64 limitMs, uint32_t seed, const QByteArray& packToImport)
{
    // The environment lives until the function returns, so the imported pack is in its map and
    // roster files when the game plays. Parse or import failures are non-fatal, and the play still
    // runs.
    TestEnv env(true, seed);
    if (!packToImport.isEmpty()) {
        const stagetext::PackResult pack = stagetext::parsePack(packToImport);
        EXPECT_TRUE(pack.ok());
        EXPECT_TRUE(stagetext::importPack(env.file(stagefiles::MapFileName), env.file(stagefiles::RosterFileName),
                                          pack.pack));
    }
    return replaykit::playAndRecord({QStringLiteral("server"), stage, false, false, limitMs});
}

Expected playedThrough(const replay::Replay& r)
{
    // Verification runs in a default environment of its own. A mismatch is reported but not fatal,
    // and a recording without an ending yields all zeros.
    TestEnv env;
    const replay::Outcome o = replaykit::verify(r);
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
    if (!o.ending)
        return {};
    return {o.ending->score, o.ending->stage, o.ticks};
}

QByteArray packOfMainStages(const QList<int>& mainStages, const QString& title)
{
    const QString assets = platform::builtAssetDir();
    stagetext::StagePack pack;
    pack.header.title = title;
    pack.header.author = QStringLiteral("test");
    // Copies go to consecutive slots from FirstEditStage in the order given. For example, {3, 7}
    // puts main stage 3 in FirstEditStage and main stage 7 in FirstEditStage+1, with each map and
    // roster read from the built assets.
    int slot = stagefiles::FirstEditStage;
    for (int s : mainStages)
        pack.stages.append({slot++, stagefiles::readMap(QDir(assets).filePath(stagefiles::MapFileName), s),
                            stagefiles::readRoster(QDir(assets).filePath(stagefiles::RosterFileName), s)});
    return stagetext::writePack(pack);
}

} // namespace serverkit
