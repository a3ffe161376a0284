// SPDX-License-Identifier: GPL-3.0-or-later
// The whole way with the real kuronemu-server on a free loopback port: one data folder claims a name,
// finishes a game (a recorded one) and sends it, and uploads a pack; a second data folder sees the rank,
// watches the run in the viewer and takes it over, then finds the pack, sees its stages and installs it.
#include "hostileserver.h"
#include "onlinekit.h"

#include "online/client.h"
#include "online/onlinewindow.h"
#include "online/sender.h"
#include "online/store.h"
#include "platform/core/paths.h"
#include "replay/recorder.h"
#include "replaymode.h"
#include "game/playwindow.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"
#include "tests/replay/recordkit.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace onlinetest;

namespace {

enum HomeRow { Ranks, NewPacks, PopularPacks, FindPacks, Me };

void openRow(online::OnlineWindow& w, int row)
{
    w.table()->setCurrentCell(row, 0);
    w.handleKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return w.waiting() == 0; }));
}

int rowWith(const QTableWidget* t, int column, const QString& text)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, column) && t->item(r, column)->text().contains(text))
            return r;
    return -1;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The server, started on a free port and stopped with the object.
struct RealServer {
    QTemporaryDir data;
    QProcess process;
    QString address;

    RealServer()
    {
        process.setProgram(QStringLiteral(KURONEMU_SERVER));
        process.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--data"),
                              data.path(), QStringLiteral("--assets"), platform::builtAssetDir()});
        process.start();
        QByteArray said;
        waitFor([&] {
            said += process.readAllStandardOutput();
            return said.contains('\n') || process.state() == QProcess::NotRunning;
        });
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromLatin1(said));
        if (m.hasMatch())
            address = QStringLiteral("http://127.0.0.1:%1").arg(m.captured(1));
    }
    ~RealServer()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }
};

} // namespace

TEST(OnlineWithTheRealServer, aRunSentFromOneDataFolderIsRankedWatchedAndTakenOverInAnother)
{
    RealServer server;
    ASSERT_FALSE(server.address.isEmpty()) << server.process.readAllStandardError().toStdString();
    QByteArray played;
    QByteArray pack;
    {
        TestEnv first;
        OnlineSettings settings(server.address, true);
        online::OnlineWindow w;
        w.load();
        // The name is claimed on the player's own page.
        openRow(w, Me);
        first.dialogs.inputs.push_back(QStringLiteral("ruzo"));
        openRow(w, 0);
        ASSERT_TRUE(waitFor([&] { return w.waiting() == 0; }));
        ASSERT_EQ(online::readAccount(server.address).name, QStringLiteral("ruzo")) << w.statusLabel()->text().toStdString();

        // A game played on the shipped stages by the test's player, as the recorder hands it over when it
        // ends: saved, queued and sent in the background.
        const replay::Replay game = replaykit::playAndRecord({QStringLiteral("online"), 5, false, false, 4 * 60 * 1000});
        ASSERT_TRUE(game.ending);
        played = replay::writeReplay(game);
        ASSERT_FALSE(online::queueFinishedRun(replay::saveReplay(game), game).isEmpty());
        online::RunSender sender;
        QStringList told;
        sender.onProblem = [&](const QString& text) { told << text; };
        sender.kick();
        ASSERT_TRUE(waitFor([&] { return !sender.busy(); }));
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_TRUE(online::queuedRuns().isEmpty());

        // A pack exported as the editor does, uploaded from the same page.
        pack = packInSlot(platform::dataFile(stagefiles::MapFileName), platform::dataFile(stagefiles::RosterFileName), 26,
                          QStringLiteral("e2e 夜の墓"));
        const QString packFile = first.file(QStringLiteral("mine.txt"));
        QFile out(packFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pack);
        out.close();
        first.dialogs.fileNames.push_back(packFile);
        openRow(w, 0);
        ASSERT_TRUE(waitFor([&] { return w.waiting() == 0; }));
        EXPECT_TRUE(w.statusLabel()->text().contains(QStringLiteral("e2e 夜の墓"))) << w.statusLabel()->text().toStdString();

        // The server plays the run through on its own: the run is asked for until it is settled, each
        // time waiting at the server for up to five seconds (a server that does not wait answers at once,
        // and the asking stays bounded).
        online::Client client(server.address, online::readAccount(server.address).token);
        std::optional<online::Result<online::Me>> me;
        client.me([&](const online::Result<online::Me>& r) { me = r; });
        ASSERT_TRUE(waitFor([&] { return me.has_value(); }));
        ASSERT_TRUE(me->ok()) << me->problem.toStdString();
        ASSERT_EQ(me->value->runs.size(), 1);
        const qint64 runId = me->value->runs.front().id;
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        bool verified = false;
        for (int ask = 0; ask < 20 && !verified; ++ask) {
            QNetworkReply* reply = network.get(QNetworkRequest(QUrl(server.address + QStringLiteral("/api/v1/runs/%1?wait=5000").arg(runId))));
            ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }));
            const std::optional<online::Run> run = online::parseRun(reply->readAll());
            reply->deleteLater();
            ASSERT_TRUE(run);
            ASSERT_NE(run->status, QStringLiteral("refused")) << run->reason.toStdString();
            verified = run->status == QStringLiteral("verified");
        }
        ASSERT_TRUE(verified);
    }

    TestEnv second;
    OnlineSettings settings(server.address, false);
    online::OnlineWindow w;
    QString watchedPath;
    // Watched as the program watches: in the viewer, where Enter takes the game over and the window's
    // close ends the practice.
    int sleeps = 0;
    qint64 now = 0, tookOverAt = -1;
    setWatchRealTime({[&] { return now; }, [&](qint64 ms) {
                          now += std::max<qint64>(ms, 10);
                          QWidget* screen = nullptr;
                          for (QWidget* t : QApplication::topLevelWidgets())
                              if (qobject_cast<game::PlayWindow*>(t) && t->isVisible())
                                  screen = t;
                          if (!screen)
                              return;
                          if (++sleeps == 120) {
                              QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                              QCoreApplication::sendEvent(screen, &enter);
                              tookOverAt = now;
                          } else if (tookOverAt >= 0 && now - tookOverAt > 3000) {
                              screen->close();
                          }
                      }});
    w.watch = [&](const QString& path) {
        watchedPath = path;
        watchReplayFile(path);
    };
    w.load();
    openRow(w, Ranks);
    const int board = rowWith(w.table(), 0, QStringLiteral("5"));
    ASSERT_GE(board, 0);
    openRow(w, board);
    ASSERT_EQ(w.page(), online::OnlineWindow::Page::Ranks);
    ASSERT_EQ(w.table()->rowCount(), 1);
    EXPECT_EQ(w.table()->item(0, 1)->text(), QStringLiteral("ruzo"));
    EXPECT_EQ(w.table()->item(0, 2)->text(), QString::number(replay::readReplay(played).replay->ending->score));
    openRow(w, 0);
    setWatchRealTime({});
    ASSERT_FALSE(watchedPath.isEmpty()) << w.statusLabel()->text().toStdString();
    EXPECT_EQ(fileBytes(watchedPath), played);
    // The practice is kept with the player's recordings, marked with the run it began from.
    const QStringList practices =
        QDir(replay::replayFolder()).entryList({QStringLiteral("*-p.rep")}, QDir::Files);
    ASSERT_EQ(practices.size(), 1);
    const replay::ReadResult practice = replay::readReplayFile(QDir(replay::replayFolder()).filePath(practices.front()));
    ASSERT_TRUE(practice.replay && practice.replay->practice);
    EXPECT_EQ(practice.replay->practice->from, QFileInfo(watchedPath).fileName());

    // The pack: found by its title, its stages shown, installed into its free slot.
    const QByteArray mapBefore = fileBytes(platform::dataFile(stagefiles::MapFileName));
    w.handleKey(Qt::Key_Escape);
    w.handleKey(Qt::Key_Escape);
    ASSERT_EQ(w.page(), online::OnlineWindow::Page::Home);
    second.dialogs.inputs.push_back(QStringLiteral("夜の墓"));
    openRow(w, FindPacks);
    ASSERT_EQ(w.table()->rowCount(), 1);
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("e2e 夜の墓"));
    openRow(w, 0);
    ASSERT_TRUE(w.shownPack()) << w.statusLabel()->text().toStdString();
    EXPECT_FALSE(w.pictureLabel()->pixmap().isNull());
    openRow(w, 0);
    EXPECT_NE(fileBytes(platform::dataFile(stagefiles::MapFileName)), mapBefore);
    EXPECT_EQ(stagetext::occupiedSlots(platform::dataFile(stagefiles::MapFileName), *w.shownPack()), QList<int>{26});
}
