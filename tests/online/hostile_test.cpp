// SPDX-License-Identifier: GPL-3.0-or-later
// A server that answers wrong in every way the network allows leaves the game as it was, with a clear
// message: junk, bodies past every cap, no answer, redirects, a pack that fails the import's checks, a pack
// that is not the one listed, a recording that does not play back as it says.
#include "hostileserver.h"
#include "onlinekit.h"

#include "online/client.h"
#include "online/onlinewindow.h"
#include "online/store.h"
#include "platform/core/paths.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace onlinetest;
using online::Result;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A snapshot of the map and roster data files; two snapshots compared with the defaulted equality
// show whether anything wrote to the game's stage files between them.
struct GameFiles {
    QByteArray map, roster;
    static GameFiles now()
    {
        return {fileBytes(platform::dataFile(stagefiles::MapFileName)),
                fileBytes(platform::dataFile(stagefiles::RosterFileName))};
    }
    bool operator==(const GameFiles&) const = default;
};

// Builds one pack entry of the listing JSON; with no digest given, the entry carries the SHA-256
// hex of the file itself, so the listed and served bytes agree, while a given digest lets a case
// list one hash and serve other bytes.
QByteArray packListing(qint64 id, const QByteArray& file, const QByteArray& digest = {})
{
    const QByteArray sha = digest.isEmpty() ? online::sha256Hex(file).toLatin1() : digest;
    return "{\"id\":" + QByteArray::number(id) + ",\"title\":\"夜の墓\",\"author\":\"tester\",\"stages\":1,"
           "\"downloads\":0,\"uploaded\":\"2026-12-01T00:00:00Z\",\"sha256\":\"" + sha + "\"}";
}

// Down the online screen's pages by keys, as a player goes: the first page's row, then the first row of
// the list it opens, waiting for the server's answer at each.
void openRow(online::OnlineWindow& w, int row)
{
    // Return acts on the current row, so the cell is selected first; the wait then lasts until the
    // window has no request outstanding, so the next assertion sees the server's answer.
    w.table()->setCurrentCell(row, 0);
    w.handleKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return w.waiting() == 0; }));
}

// The first page's rows in order; the values are used directly as row indices for openRow.
enum HomeRow { Ranks, NewPacks, PopularPacks, FindPacks, Me };

} // namespace

// Each case gets its own server and client, so requests seen in one case cannot show up in the
// next.
TEST(HostileServer, everyBrokenReplyEndsAsAProblemOfItsOwnAndNothingIsFollowed)
{
    TestEnv env;
    // Two mebibytes of one character; the cases that serve it expect reply_too_large whether or
    // not the size is given in advance.
    const QByteArray huge(2 * 1024 * 1024, '{');
    // The reply() cases are well-formed HTTP with a bad body or status, while the raw ones leave
    // out the Content-Length or the HTTP status line entirely; the 302 is expected to end as
    // "status", not as the answer of another path.
    const struct {
        const char* what;
        Answer answer;
        QString code;
    } cases[] = {
        {"junk", reply(200, "\x01\x02<html>not json"), QStringLiteral("bad_reply")},
        {"a body past the cap, said in advance", reply(200, huge), QStringLiteral("reply_too_large")},
        {"a body past the cap, not said", {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + huge},
         QStringLiteral("reply_too_large")},
        {"a redirect elsewhere", {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n"},
         QStringLiteral("status")},
        {"an error page", reply(500, "<h1>oops</h1>", "text/html"), QStringLiteral("status")},
        {"an error code of the contract", reply(429, "{\"error\":\"rate_limited\",\"message\":\"slow down\"}"),
         QStringLiteral("rate_limited")},
        {"no HTTP at all", {"SSH-2.0-hello\r\n"}, QStringLiteral("unreachable")},
    };
    for (const auto& c : cases) {
        // The handler ignores the request and gives the same answer to every request, including
        // any repeat the client makes.
        HostileServer server([&](const SeenRequest&) { return c.answer; });
        OnlineSettings settings(server.address(), false);
        // The client is built with the server's address directly and an empty second argument.
        online::Client client(server.address(), {});
        // The result stays empty until the callback runs, which is what waitFor polls for.
        std::optional<Result<QList<online::Board>>> got;
        client.boards([&](const Result<QList<online::Board>>& r) { got = r; });
        // The case's name follows every assertion, since all cases share them.
        ASSERT_TRUE(waitFor([&] { return got.has_value(); })) << c.what;
        EXPECT_FALSE(got->ok()) << c.what;
        EXPECT_EQ(got->code, c.code) << c.what;
        EXPECT_FALSE(got->problem.isEmpty()) << c.what;
        // Asked only what was asked (Qt tries a request again on a connection closed without a reply).
        ASSERT_FALSE(server.seen().isEmpty()) << c.what;
        // A followed redirect would show up here as a request for /elsewhere instead of the boards
        // path.
        for (const SeenRequest& r : server.seen())
            EXPECT_EQ(r.path, QByteArray("/api/v1/boards")) << c.what;
        // After the failure no request may be left open in the client.
        EXPECT_EQ(client.pending(), 0) << c.what;
    }
}

TEST(HostileServer, aServerThatNeverAnswersIsGivenUpAtTheTimeLimit)
{
    TestEnv env;
    // A silent answer reads the request but never writes or closes, so only the client's own time
    // limit can end it.
    HostileServer server([](const SeenRequest&) { return Answer{{}, true}; });
    OnlineSettings settings(server.address(), false);
    online::Client client(server.address(), {});
    std::optional<Result<QList<online::Pack>>> got;
    client.packs(QStringLiteral("newest"), {}, 0, [&](const Result<QList<online::Pack>>& r) { got = r; });
    // The clock is only moved once the server holds the request, so the request is known to be in
    // flight.
    ASSERT_TRUE(waitFor([&] { return server.seen().size() == 1; }));
    // env.clock is moved by hand: one millisecond short of JsonTimeLimitMs gives no result, one
    // more gives a timeout, which pins the limit to exactly JsonTimeLimitMs.
    env.clock.advance(online::JsonTimeLimitMs - 1);
    EXPECT_FALSE(got.has_value()); // still within its time
    env.clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->code, QStringLiteral("timeout"));
}

TEST(HostileServer, aServerDownOrNoneSetIsSaidPlainlyAndTheGameStaysAsItWas)
{
    TestEnv env;
    const GameFiles before = GameFiles::now();
    {
        // An empty address means no server is set; the status names F2 both when the window loads
        // and after Ranks is opened.
        OnlineSettings settings({}, false);
        online::OnlineWindow w;
        w.load();
        EXPECT_TRUE(w.statusLabel()->text().contains(QStringLiteral("F2"))) << w.statusLabel()->text().toStdString();
        openRow(w, Ranks);
        EXPECT_TRUE(w.statusLabel()->text().contains(QStringLiteral("F2")));
    }
    {
        // closedPort gives a loopback port where nothing listens, so the connection is refused and
        // the window shows the unreachable problem text with an empty table.
        OnlineSettings settings(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()), false);
        online::OnlineWindow w;
        w.load();
        openRow(w, Ranks);
        EXPECT_EQ(w.statusLabel()->text(), online::problemText(QStringLiteral("unreachable")));
        EXPECT_EQ(w.table()->rowCount(), 0);
    }
    // Neither window changed the stage files or asked the player anything.
    EXPECT_EQ(GameFiles::now(), before);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST(HostileServer, aPackIsShownAndInstalledOnlyWhenItPassesTheChecksAndIsTheOneListed)
{
    TestEnv env;
    const QString map = platform::dataFile(stagefiles::MapFileName), roster = platform::dataFile(stagefiles::RosterFileName);
    // The good pack goes into slot 26; the one into slot 3 is meant to fail the import's checks,
    // and only the good one's creation is asserted.
    const QByteArray good = packInSlot(map, roster, 26, QStringLiteral("good"));
    const QByteArray mainSlot = packInSlot(map, roster, 3, QStringLiteral("main slot"));
    ASSERT_FALSE(good.isEmpty());
    // Only the first case fails the import's own checks; the second is listed with its true hash
    // so only reading it fails, and the third lists 64 hex characters that are not the served
    // file's hash.
    const struct {
        const char* what;
        QByteArray listing, file;
        bool shown;
    } cases[] = {
        {"a pack into a main stage's slot", packListing(1, mainSlot), mainSlot, false},
        {"a file that is no pack", packListing(2, "pack 1\nbegin\n\x01\x02"), "pack 1\nbegin\n\x01\x02", false},
        {"a file other than the one listed", packListing(3, good, QByteArray(64, 'b')), good, false},
        {"a pack that passes", packListing(4, good), good, true},
    };
    for (const auto& c : cases) {
        // Taken per case, so each case compares with the files as they were at its start.
        const GameFiles before = GameFiles::now();
        // Routes by path: the listing query, the pack's file, and 404 for anything else.
        HostileServer server([&](const SeenRequest& r) {
            if (r.path.startsWith("/api/v1/packs?"))
                return reply(200, "{\"packs\":[" + c.listing + "]}");
            if (r.path.endsWith("/file"))
                return reply(200, c.file, "application/octet-stream");
            return reply(404, "{\"error\":\"not_found\"}");
        });
        OnlineSettings settings(server.address(), false);
        online::OnlineWindow w;
        w.load();
        openRow(w, NewPacks);
        ASSERT_EQ(w.table()->rowCount(), 1) << c.what;
        EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("夜の墓")) << c.what;
        // Opening the listed pack always lands on the pack page; whether the pack and its picture
        // are shown is what each case checks.
        openRow(w, 0);
        EXPECT_EQ(w.page(), online::OnlineWindow::Page::PackPage) << c.what;
        EXPECT_EQ(w.shownPack().has_value(), c.shown) << c.what;
        EXPECT_EQ(w.pictureLabel()->pixmap().isNull(), !c.shown) << c.what;
        if (!c.shown) {
            EXPECT_FALSE(w.statusLabel()->text().isEmpty()) << c.what;
            // A refused pack leaves no install row to choose.
            EXPECT_EQ(w.table()->rowCount(), 0) << c.what; // nothing to install
            EXPECT_EQ(GameFiles::now(), before) << c.what;
            continue;
        }
        // Installing goes into the free slot it names; once the slot holds a stage, it asks first, and a
        // No leaves the files alone.
        openRow(w, 0);
        const GameFiles installed = GameFiles::now();
        EXPECT_NE(installed, before);
        // A queued Cancel answers the confirmation; the second install finds slot 26 taken, asks
        // with a question naming 26, and leaves the files as installed.
        env.dialogs.answers.push_back(platform::Answer::Cancel);
        openRow(w, 0);
        ASSERT_FALSE(env.dialogs.asked.empty());
        EXPECT_TRUE(env.dialogs.asked.back().text.contains(QStringLiteral("26")));
        EXPECT_EQ(GameFiles::now(), installed);
    }
}

TEST(HostileServer, aRecordingThatDoesNotPlayBackAsItSaysIsNeverWatched)
{
    TestEnv env;
    // The recorded ending score 600 becomes 9600; the assertion above guards that the text is
    // there, since otherwise replace would change nothing and this case would serve the true
    // recording.
    QByteArray tampered = goldenRecording(QStringLiteral("s05-deaths.rep"));
    ASSERT_TRUE(tampered.contains("end gameover 600 "));
    tampered.replace("end gameover 600 ", "end gameover 9600 ");
    // The ranked entry below is run 8 with score 600, stage 5 and 900 ticks; only the unchanged
    // s05 recording is expected to match it and be watched.
    const struct {
        const char* what;
        QByteArray file;
        bool watched;
    } cases[] = {
        {"a score the game does not reach", tampered, false},
        {"junk", QByteArray("KURONEMU-REPLAY 2\nnonsense\n"), false},
        {"another run than the one ranked", goldenRecording(QStringLiteral("s16r-deaths.rep")), false},
        {"the run as played", goldenRecording(QStringLiteral("s05-deaths.rep")), true},
    };
    for (const auto& c : cases) {
        // Serves one board, one rank for run 8 and that run's recording; anything else gets 404.
        HostileServer server([&](const SeenRequest& r) {
            if (r.path.startsWith("/api/v1/boards"))
                return reply(200, "{\"boards\":[{\"board\":\"main-5\",\"title\":\"5\",\"runs\":1}]}");
            if (r.path.startsWith("/api/v1/ranks"))
                return reply(200, "{\"board\":\"main-5\",\"ranks\":[{\"rank\":1,\"player\":\"ruzo\",\"run\":8,\"score\":600,"
                                  "\"stage\":5,\"ticks\":900,\"submitted\":\"2026-12-01T00:00:00Z\"}]}");
            if (r.path == "/api/v1/runs/8/recording")
                return reply(200, c.file, "application/octet-stream");
            return reply(404, "{\"error\":\"not_found\"}");
        });
        OnlineSettings settings(server.address(), false);
        online::OnlineWindow w;
        QStringList watched;
        // Collects the paths handed to the viewer instead of opening it.
        w.watch = [&](const QString& path) { watched << path; };
        w.load();
        // Ranks lists the boards, row 0 opens the single board, and row 0 again fetches run 8's
        // recording.
        openRow(w, Ranks);
        openRow(w, 0);
        ASSERT_EQ(w.page(), online::OnlineWindow::Page::Ranks) << c.what;
        EXPECT_EQ(w.table()->item(0, 1)->text(), QStringLiteral("ruzo")) << c.what;
        openRow(w, 0);
        EXPECT_EQ(watched.size(), c.watched ? 1 : 0) << c.what;
        if (c.watched) {
            // The watched file holds exactly the served bytes.
            EXPECT_EQ(fileBytes(watched.front()), c.file);
        } else {
            EXPECT_FALSE(w.statusLabel()->text().isEmpty()) << c.what;
            // A refused recording is not kept as run-8.rep under the online folder's runs folder.
            EXPECT_FALSE(QDir(QDir(online::onlineFolder()).filePath(QStringLiteral("runs"))).exists(QStringLiteral("run-8.rep")))
                << c.what;
        }
    }
}

TEST(HostileServer, textsFromTheServerAreShownAsPlainText)
{
    TestEnv env;
    // Every request, the pack's file included, gets the same listing whose title is markup, so the
    // pack page opens with that title in its heading.
    HostileServer server([](const SeenRequest&) {
        return reply(200, "{\"packs\":[" + packListing(1, "x").replace("夜の墓", "<img src=x><b>big</b>") + "]}");
    });
    OnlineSettings settings(server.address(), false);
    online::OnlineWindow w;
    w.load();
    openRow(w, NewPacks);
    ASSERT_EQ(w.table()->rowCount(), 1);
    // The table shows the tags as characters, not as a picture or bold text.
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("<img src=x><b>big</b>"));
    openRow(w, 0);
    // Plain text format keeps both labels from reading server text as rich text; the heading keeps
    // the literal tags.
    EXPECT_EQ(w.headingLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.statusLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w.headingLabel()->text().contains(QStringLiteral("<b>big</b>")));
}
