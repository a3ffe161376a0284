// SPDX-License-Identifier: GPL-3.0-or-later
// kuronemu-server: shares stage packs and verified best runs. Every run is played through here before
// it is ranked; the score, stage and time on the boards are the server's own.

#include "database.h"
#include "metrics.h"
#include "referee.h"
#include "service.h"
#include "store.h"

#include "platform/core/paths.h"
#include "stagefiles/stagefiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <unistd.h>
#include <thread>

namespace {

// Every error path in main returns through here, so each failure prints one line to stderr and
// exits with status 2.
int fail(const QString& why)
{
    std::fprintf(stderr, "kuronemu-server: %s\n", qPrintable(why));
    return 2;
}

// "127.0.0.1:8080", "[::1]:8080".
bool parseListen(const QString& text, std::string* host, int* port)
{
    // The last colon splits host from port, so colons inside an IPv6 address stay with the host.
    // For example, "[::1]:8080" has its last colon at index 5, giving host "[::1]", which loses
    // its brackets to become "::1", and port 8080. A result of 0 or below refuses both a missing
    // colon (-1) and an empty host such as ":8080".
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString h = text.left(colon);
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    bool ok = false;
    // toInt fails on an empty or non-numeric port. Port 0 passes, so the service can take any free
    // port.
    const int p = text.mid(colon + 1).toInt(&ok);
    if (!ok || p < 0 || p > 65535 || h.isEmpty())
        return false;
    *host = h.toStdString();
    *port = p;
    return true;
}

// The installed server's own copy of the stage files, else where the game finds its own.
QString defaultAssetDir()
{
    // The server's own stage folder is used only when the map file is actually present in it.
    // Otherwise the game's asset folder is used.
    const QString own = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KURONEMU_SERVER_STAGE_DIR));
    if (QFileInfo(QDir(own).filePath(stagefiles::MapFileName)).isFile())
        return QDir::cleanPath(own);
    return platform::assetDir();
}

} // namespace

int main(int argc, char** argv)
{
    // SIGINT and SIGTERM are taken by a thread of their own (below); every other thread leaves them be.
    sigset_t stopSignals;
    // The mask is set before QCoreApplication or any thread exists, so every later thread inherits
    // it blocked. Only sigwait in signalWaiter receives SIGINT and SIGTERM.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a socket the client has closed fails with an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kuronemu-server"));
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral(
        "Shares stage packs and verified best runs.\n\n"
        "Commands (after the options):\n"
        "  (none)                 serve\n"
        "  backup FILE            copy the SQLite store to FILE while it may be in use\n"
        "  hide run|pack|player ID  take a run, a pack or a player out of every list"));
    cl.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the SQLite store."),
                                  QStringLiteral("DIR"), QStringLiteral("kuronemu-server-data"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("A PostgreSQL store instead (postgresql://...)."), QStringLiteral("URL"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address and port; port 0 takes any free one."),
                                    QStringLiteral("ADDR:PORT"), QStringLiteral("127.0.0.1:8080"));
    const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("Folder of the shipped stage files."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption verifiers(QStringLiteral("verifiers"),
                                       QStringLiteral("1 plays queued runs through here; 0 leaves them to other processes."),
                                       QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption readTimeout(QStringLiteral("read-timeout-ms"),
                                         QStringLiteral("Drop a client silent this long."), QStringLiteral("MS"),
                                         QStringLiteral("5000"));
    const QCommandLineOption writes(QStringLiteral("writes-per-minute"),
                                    QStringLiteral("Names, runs and packs per player and per address."),
                                    QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption reads(QStringLiteral("reads-per-second"), QStringLiteral("Requests per address."),
                                   QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption behindProxy(QStringLiteral("behind-proxy"),
                                         QStringLiteral("Limit rates by the address X-Forwarded-For names last (set only behind your own proxy)."));
    cl.addOptions({data, database, listen, assets, verifiers, readTimeout, writes, reads, behindProxy});
    cl.addPositionalArgument(QStringLiteral("command"), QStringLiteral("backup or hide (see above)"), QStringLiteral("[command]"));
    // Handles --help and unknown options itself, exiting before any store is opened.
    cl.process(app);

    const QStringList args = cl.positionalArguments();
    const QString dataDir = cl.value(data);

    // Backup works on the SQLite folder given by --data and returns before any database is opened.
    // --database plays no part in it.
    if (!args.isEmpty() && args[0] == QLatin1String("backup")) {
        if (args.size() != 2)
            return fail(QStringLiteral("backup takes one file"));
        QString why;
        if (!server::backupSqlite(dataDir, args[1], &why))
            return fail(why);
        std::printf("backed up to %s\n", qPrintable(args[1]));
        return 0;
    }

    std::unique_ptr<server::Database> db;
    try {
        // --database selects PostgreSQL. Otherwise the SQLite store in the --data folder is used,
        // which defaults to "kuronemu-server-data". Any DatabaseError while opening becomes exit
        // status 2.
        db = cl.isSet(database) ? server::openPostgres(cl.value(database)) : server::openSqlite(dataDir);
    } catch (const server::DatabaseError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    server::Metrics metrics;
    server::Store store(*db, metrics);
    try {
        // Migration runs before both hide and serve, so each of them sees the current schema.
        store.migrate();
    } catch (const server::DatabaseError& e) {
        return fail(QStringLiteral("schema: ") + QString::fromUtf8(e.what()));
    }

    if (!args.isEmpty() && args[0] == QLatin1String("hide")) {
        static const QMap<QString, server::Hideable> kinds = {{QStringLiteral("run"), server::Hideable::Run},
                                                              {QStringLiteral("pack"), server::Hideable::Pack},
                                                              {QStringLiteral("player"), server::Hideable::Player}};
        bool ok = false;
        // args.value(2) gives an empty string when there is no third argument, so ok becomes false
        // instead of indexing past the end. The size check still refuses extra arguments.
        const qint64 id = args.value(2).toLongLong(&ok);
        if (args.size() != 3 || !kinds.contains(args[1]) || !ok)
            return fail(QStringLiteral("hide takes run, pack or player and an id"));
        // A false result means no row of that kind has this id.
        if (!store.hide(kinds[args[1]], id))
            return fail(QStringLiteral("no %1 %2").arg(args[1]).arg(id));
        std::printf("hid %s %lld\n", qPrintable(args[1]), id);
        return 0;
    }
    if (!args.isEmpty())
        return fail(QStringLiteral("unknown command %1").arg(args[0]));

    server::Options options;
    if (!parseListen(cl.value(listen), &options.host, &options.port))
        return fail(QStringLiteral("--listen takes ADDR:PORT"));
    // Any positive count becomes 1 and anything else becomes 0. For example, "4" gives 1, while
    // "-1" or "x" gives 0.
    options.verifiers = cl.value(verifiers).toInt() > 0 ? 1 : 0;
    // A non-numeric value parses as 0, so the timeout becomes 1 ms and reads become 1 per second.
    // A write limit of 0 is kept.
    options.readTimeoutMs = std::max(1, cl.value(readTimeout).toInt());
    options.writesPerMinute = std::max(0.0, cl.value(writes).toDouble());
    options.readsPerSecond = std::max(1.0, cl.value(reads).toDouble());
    options.behindProxy = cl.isSet(behindProxy);
    // The buffer is zeroed and gethostname gets one byte less than its size, so the last byte
    // stays a terminator even if the name is cut short.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The worker name is host and process id, for example "box:4242".
    options.worker = QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(host)).arg(QCoreApplication::applicationPid());

    server::Referee referee;
    QString why;
    // Main stages must be loaded before the service starts, since classify compares runs against
    // them.
    if (!referee.loadMainStages(cl.isSet(assets) ? cl.value(assets) : defaultAssetDir(), &why))
        return fail(why);

    server::Service service(store, referee, metrics, options);
    // bind returns the port actually taken, which matters when 0 was asked for, or a negative
    // number on failure.
    const int port = service.bind();
    if (port < 0)
        return fail(QStringLiteral("cannot listen on %1").arg(cl.value(listen)));
    // A host containing ':' is IPv6 and gets brackets, for example "listening on [::1]:8080". The
    // flush sends the line at once even when stdout is a pipe.
    const bool v6 = options.host.find(':') != std::string::npos;
    std::printf("listening on %s%s%s:%d\n", v6 ? "[" : "", options.host.c_str(), v6 ? "]" : "", port);
    std::fflush(stdout);

    // The detached thread waits for the first SIGINT or SIGTERM and then stops the service. That
    // lets serve return and main exit with 0.
    std::thread signalWaiter([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        service.stop();
    });
    signalWaiter.detach();
    service.serve();
    return 0;
}
