// SPDX-License-Identifier: GPL-3.0-or-later
// Runs go to the server only with the player's consent, from a queue in the data folder that outlives the
// program; a failure is told once and tried again later, a refusal for good leaves the queue.
#include "hostileserver.h"
#include "onlinekit.h"

#include "online/sender.h"
#include "online/store.h"
#include "platform/core/paths.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace onlinetest;

namespace {

// Stored as the account's token; the sent run must carry "Bearer " followed by these bytes.
const QByteArray Token = "0123456789abcdef0123456789abcdef";

// A finished game's recording as the recorder leaves it in the replays folder.
QString savedGame(const QString& golden, const QString& as, replay::Replay* r)
{
    // The parsed replay goes back through r, so a test can alter it while the file keeps the
    // golden bytes.
    const QByteArray bytes = goldenRecording(golden);
    *r = *replay::readReplay(bytes).replay;
    // The replays folder is made inside the test's own data folder before the file is written.
    QDir().mkpath(platform::dataFile(QStringLiteral("replays")));
    const QString path = QDir(platform::dataFile(QStringLiteral("replays"))).filePath(as);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(RunSending, withoutThePlayersConsentNothingIsQueuedOrSent)
{
    TestEnv env;
    // Counts every request across all three phases; it must stay zero.
    int requests = 0;
    HostileServer server([&](const SeenRequest&) {
        ++requests;
        return reply(202, "{\"id\":1,\"status\":\"queued\"}");
    });
    replay::Replay r;
    const QString game = savedGame(QStringLiteral("s05-deaths.rep"), QStringLiteral("20261201-000000-s05.rep"), &r);
    // An account for this very server is written first, so a missing name cannot be the reason
    // nothing goes out.
    ASSERT_TRUE(online::writeAccount({server.address(), QStringLiteral("ruzo"), Token}));
    {
        OnlineSettings settings(server.address(), false);
        // With sending off, queueing gives an empty path.
        EXPECT_TRUE(online::queueFinishedRun(game, r).isEmpty());
    }
    // Not even a run queued while sending was on goes out once it is off.
    {
        OnlineSettings settings(server.address(), true);
        ASSERT_FALSE(online::queueFinishedRun(game, r).isEmpty());
    }
    OnlineSettings settings(server.address(), false);
    online::RunSender sender;
    sender.kick();
    // kick starts nothing, so the sender is idle right away and the run queued earlier stays.
    EXPECT_FALSE(sender.busy());
    EXPECT_EQ(online::queuedRuns().size(), 1);
    EXPECT_EQ(requests, 0);
}

TEST(RunSending, onlyGamesTheServerRanksAreQueued)
{
    TestEnv env;
    // Nothing is sent in this test; sending is on only so that queueing depends on the game alone.
    OnlineSettings settings(QStringLiteral("http://127.0.0.1:1"), true);
    replay::Replay r;
    const QString game = savedGame(QStringLiteral("s05-deaths.rep"), QStringLiteral("a.rep"), &r);
    const struct {
        const char* what;
        std::function<void(replay::Replay&)> change;
        bool queued;
    } cases[] = {
        {"a game played to its end", [](replay::Replay&) {}, true},
        {"a practice game", [](replay::Replay& x) { x.practice = replay::PracticeOrigin{QStringLiteral("b.rep"), 10}; }, false},
        {"a game not finished", [](replay::Replay& x) { x.ending.reset(); }, false},
        {"a game in God mode", [](replay::Replay& x) { x.godMode = true; }, false},
    };
    for (const auto& c : cases) {
        // Cleared per case, so queuedRuns counts only the current case's run.
        QDir(online::outboxFolder()).removeRecursively();
        // Each case alters a fresh copy of the parsed game.
        replay::Replay changed = r;
        c.change(changed);
        EXPECT_EQ(!online::queueFinishedRun(game, changed).isEmpty(), c.queued) << c.what;
        EXPECT_EQ(online::queuedRuns().size(), c.queued ? 1 : 0) << c.what;
    }
}

TEST(RunSending, theQueueOutlivesTheProgramAndAFailureIsToldOnceThenTriedAgain)
{
    TestEnv env;
    // Captured by reference, so the same server first answers 503 and, once up is set, accepts the
    // POST to /api/v1/runs with 202.
    bool up = false;
    HostileServer server([&](const SeenRequest& r) {
        if (!up)
            return reply(503, "{\"error\":\"unavailable\",\"message\":\"down\"}");
        return r.path == "/api/v1/runs" ? reply(202, "{\"id\":41,\"status\":\"queued\"}") : reply(404, "{}");
    });
    OnlineSettings settings(server.address(), true);
    ASSERT_TRUE(online::writeAccount({server.address(), QStringLiteral("ruzo"), Token}));
    replay::Replay r;
    const QString game = savedGame(QStringLiteral("s05-deaths.rep"), QStringLiteral("20261201-000000-s05.rep"), &r);
    const QString queued = online::queueFinishedRun(game, r);
    ASSERT_FALSE(queued.isEmpty());

    QStringList told;
    {
        online::RunSender sender;
        sender.onProblem = [&](const QString& text) { told << text; };
        sender.kick();
        ASSERT_TRUE(waitFor([&] { return !sender.busy(); }));
        // The first kick makes exactly one request, which fails with 503.
        EXPECT_EQ(server.seen().size(), 1);
        // Tried again later by itself, and not told again.
        env.clock.advance(online::RunSender::RetryMs);
        ASSERT_TRUE(waitFor([&] { return server.seen().size() == 2 && !sender.busy(); }));
        EXPECT_EQ(told.size(), 1);
        EXPECT_TRUE(QFile::exists(queued));
    }
    // The next start: the same problem is not told anew, and the run goes once the server is back.
    up = true;
    // A new sender stands for the next start; it must find the queued run on disk.
    online::RunSender again;
    again.onProblem = [&](const QString& text) { told << text; };
    again.kick();
    ASSERT_TRUE(waitFor([&] { return !again.busy(); }));
    EXPECT_EQ(told.size(), 1);
    // The third request is the run itself: the recording's bytes unchanged, the token as a bearer
    // header and an octet-stream type, after which the queue is empty.
    ASSERT_EQ(server.seen().size(), 3);
    const SeenRequest& sent = server.seen().back();
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.body, goldenRecording(QStringLiteral("s05-deaths.rep")));
    EXPECT_EQ(sent.headers.at("authorization"), "Bearer " + Token);
    EXPECT_EQ(sent.headers.at("content-type"), QByteArray("application/octet-stream"));
    EXPECT_TRUE(online::queuedRuns().isEmpty());
}

TEST(RunSending, aRefusalForGoodLeavesTheQueueAndATemporaryOneDoesNot)
{
    TestEnv env;
    // The first four codes remove the queued file for good; 401, 429 and a plain 500 keep it for a
    // later try, and each case tells the player exactly once.
    const struct {
        int status;
        const char* code;
        bool stays;
    } cases[] = {
        {409, "duplicate", false},
        {400, "unknown_stage", false},
        {400, "practice", false},
        {413, "too_large", false},
        {401, "unauthorized", true},
        {429, "rate_limited", true},
        {500, "", true},
    };
    for (const auto& c : cases) {
        HostileServer server([&](const SeenRequest&) {
            return reply(c.status, "{\"error\":\"" + QByteArray(c.code) + "\",\"message\":\"m\"}");
        });
        OnlineSettings settings(server.address(), true);
        ASSERT_TRUE(online::writeAccount({server.address(), QStringLiteral("ruzo"), Token}));
        // The outbox is emptied before queueing, so the queued path checked below belongs to this
        // case only.
        QDir(online::outboxFolder()).removeRecursively();
        replay::Replay r;
        const QString queued = online::queueFinishedRun(
            savedGame(QStringLiteral("s05-deaths.rep"), QStringLiteral("b.rep"), &r), r);
        online::RunSender sender;
        QStringList told;
        sender.onProblem = [&](const QString& text) { told << text; };
        sender.kick();
        ASSERT_TRUE(waitFor([&] { return !sender.busy(); })) << c.code;
        EXPECT_EQ(QFile::exists(queued), c.stays) << c.code;
        EXPECT_EQ(told.size(), 1) << c.code;
    }
}

TEST(RunSending, withoutANameNothingIsSentAndThePlayerIsToldWhereToClaimOne)
{
    TestEnv env;
    HostileServer server([](const SeenRequest&) { return reply(202, "{\"id\":1}"); });
    OnlineSettings settings(server.address(), true);
    replay::Replay r;
    ASSERT_FALSE(online::queueFinishedRun(savedGame(QStringLiteral("s05-deaths.rep"), QStringLiteral("c.rep"), &r), r).isEmpty());
    // A name claimed on another server is no name here.
    ASSERT_TRUE(online::writeAccount({QStringLiteral("http://127.0.0.1:1"), QStringLiteral("ruzo"), Token}));
    online::RunSender sender;
    QStringList told;
    sender.onProblem = [&](const QString& text) { told << text; };
    sender.kick();
    // Without a name for this server no request is started: the sender is idle at once, the single
    // message names F4 and the server saw nothing.
    EXPECT_FALSE(sender.busy());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("F4")));
    EXPECT_TRUE(server.seen().isEmpty());
}

TEST(RunSending, theTokenFileIsTheOwnersAloneAndBelongsToItsServer)
{
    TestEnv env;
    // Written with a trailing slash and read back without it below, so the same server is found
    // either way, while another port finds no valid account.
    ASSERT_TRUE(online::writeAccount({QStringLiteral("http://127.0.0.1:8080/"), QStringLiteral("ruzo"), Token}));
    const QString path = QDir(online::onlineFolder()).filePath(QStringLiteral("account"));
    // ReadUser and WriteUser are masked off; what remains must be exactly owner read and write,
    // with no group, other or execute bits.
    EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Written again, it stays so, and no other file is left beside it.
    ASSERT_TRUE(online::writeAccount({QStringLiteral("http://127.0.0.1:8080/"), QStringLiteral("ruzo"), Token}));
    EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Only the account file is left, with no leftover written beside it.
    EXPECT_EQ(QDir(online::onlineFolder()).entryList(QDir::Files), QStringList{QStringLiteral("account")});
    EXPECT_EQ(online::readAccount(QStringLiteral("http://127.0.0.1:8080")).token, Token);
    EXPECT_FALSE(online::readAccount(QStringLiteral("http://127.0.0.1:8081")).valid());
}
