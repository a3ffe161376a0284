// SPDX-License-Identifier: GPL-3.0-or-later
// The server program as a client sees it, over HTTP on 127.0.0.1, on both stores: runs verified by
// playing them through, ranked and fetched back byte for byte; packs uploaded, listed, found and
// fetched; hostile clients refused; a killed server losing nothing.

#include "serverkit.h"

#include "replay/replayfile.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace serverkit;

namespace {

// The bot's games, played once for the whole program.
struct Games {
    // Three runs start on stage 1, one on stage 3, and one on stage 26, a stage that only exists
    // once the pack built from main stages 2 and 4 is known.
    replay::Replay mainLong, mainShort, mainOther, fromStage3, onPackStage;
    QByteArray pack;
};

const Games& games()
{
    // A function-local static is built once, on first use, and its initialisation is thread-safe
    // in C++, so every test shares one set of recordings instead of playing them again.
    static const Games g = [] {
        Games made;
        made.mainLong = playRecorded(1, 20000, 1);
        made.mainShort = playRecorded(1, 9000, 2);
        made.mainOther = playRecorded(1, 15000, 3);
        made.fromStage3 = playRecorded(3, 9000, 4);
        made.pack = packOfMainStages({2, 4}, QStringLiteral("Moonlit Test Pack"));
        made.onPackStage = playRecorded(26, 9000, 5, made.pack);
        return made;
    }();
    return g;
}

QByteArray bytesOf(const replay::Replay& r)
{
    return replay::writeReplay(r);
}

// The same game with another recording time: other bytes, the same play.
QByteArray variant(const replay::Replay& r, int n)
{
    // Only the recording time changes, so every n gives new bytes that the server cannot refuse as
    // a repeat.
    replay::Replay v = r;
    // The day is 1 + n % 28, written as two digits, and n / 28 is appended after the seconds. For
    // n = 100 that gives day 17 and suffix 3. Each n maps to its own pair, so no two n give the
    // same text.
    v.recorded = QStringLiteral("2026-12-%1T10:00:00").arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                 + QString::number(n / 28);
    return bytesOf(v);
}

struct Reply {
    int status = 0; // 0: no answer
    QByteArray body;
    // A body that is not a JSON object gives an empty object, so error() then returns an empty
    // string instead of failing.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    QString error() const { return json().value("error").toString(); }
};

class Client {
public:
    explicit Client(int port) : http_("127.0.0.1", port)
    {
        // Timeouts are in seconds. The 30 s read timeout outlasts the 10 s wait that settled()
        // asks the server to hold, so a long poll is not cut off by the client.
        http_.set_connection_timeout(10);
        http_.set_read_timeout(30);
    }
    // When empty, no Authorization header is sent, which is how the tests act as an anonymous
    // client.
    QString token;
    std::string forwardedFor; // as a reverse proxy would name the client

    Reply get(const std::string& path)
    {
        return reply(http_.Get(path.c_str(), headers()));
    }
    Reply post(const std::string& path, const QByteArray& body, const char* type = "application/octet-stream")
    {
        return reply(http_.Post(path.c_str(), headers(), body.constData(), size_t(body.size()), type));
    }
    // Claims the name and keeps its token.
    void claim(const QString& name)
    {
        // The ASSERT only leaves this helper. A test whose claim failed goes on with an empty
        // token, and its later requests show up as unauthorized.
        const Reply r = post("/api/v1/players", QJsonDocument(QJsonObject{{"name", name}}).toJson(), "application/json");
        ASSERT_EQ(r.status, 201) << r.body.toStdString();
        token = r.json().value("token").toString();
    }
    int64_t submit(const QByteArray& recording)
    {
        const Reply r = post("/api/v1/runs", recording);
        EXPECT_EQ(r.status, 202) << r.body.toStdString();
        // The id falls back to -1 when the reply has no id, as on any refusal.
        return r.json().value("id").toInteger(-1);
    }
    // The run once it has left the queue (the server holds the answer until then).
    QJsonObject settled(int64_t id)
    {
        // The wait parameter asks the server to keep the request open for up to 10000 ms until
        // verification has finished.
        const Reply r = get("/api/v1/runs/" + std::to_string(id) + "?wait=10000");
        EXPECT_EQ(r.status, 200) << r.body.toStdString();
        return r.json();
    }

private:
    httplib::Headers headers() const
    {
        // Headers are rebuilt on every request, so changing token or forwardedFor between calls
        // takes effect at once.
        httplib::Headers h;
        if (!token.isEmpty())
            h.emplace("Authorization", "Bearer " + token.toStdString());
        if (!forwardedFor.empty())
            h.emplace("X-Forwarded-For", forwardedFor);
        return h;
    }
    static Reply reply(const httplib::Result& r)
    {
        // No response at all, such as a refused connection or a killed server, gives status 0 and
        // an empty body.
        if (!r)
            return {};
        return {r->status, QByteArray::fromStdString(r->body)};
    }
    httplib::Client http_;
};

int64_t metric(Client& c, const std::string& line)
{
    // The metrics are read as text, one sample per line. The wanted line must match the name and
    // labels exactly, in the server's label order, and be followed by a space. For
    // "kuronemu_verification_queue 0" this returns 0. A missing sample gives -1.
    const QList<QByteArray> lines = c.get("/metrics").body.split('\n');
    for (const QByteArray& l : lines)
        if (l.startsWith(QByteArray::fromStdString(line + " ")))
            return l.mid(qsizetype(line.size()) + 1).toLongLong();
    return -1;
}

// Each test runs once per store kind, SQLite and PostgreSQL, against a fresh store. It is skipped
// when the store cannot be set up.
class ServerTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        games(); // made before any server starts, so no test's time includes them
        // A new store per test, so names, runs and packs from one test never appear in another.
        store = std::make_unique<FreshStore>(GetParam());
        if (!store->unavailable.isEmpty())
            GTEST_SKIP() << "PostgreSQL tests skipped: " << store->unavailable.toStdString();
    }
    std::unique_ptr<ServerProcess> start(const QStringList& more = {})
    {
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that returns
        // a value. That is why each test checks started() again with ASSERT.
        auto s = std::make_unique<ServerProcess>(store->arguments(), more);
        EXPECT_TRUE(s->started()) << s->output().toStdString();
        return s;
    }
    std::unique_ptr<FreshStore> store;
};

TEST_P(ServerTest, RunIsVerifiedRankedAndFetchedByteForByte)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client c(server->port());
    EXPECT_EQ(c.get("/healthz").body, "ok");
    c.claim(QStringLiteral("ねこ"));
    const QByteArray recording = bytesOf(games().mainLong);
    const int64_t id = c.submit(recording);
    const QJsonObject run = c.settled(id);
    // The expected score, stage and ticks come from replaying the same recording locally, and the
    // server's results must match them exactly.
    const Expected played = playedThrough(games().mainLong);
    EXPECT_EQ(run.value("status").toString(), "verified") << run.value("reason").toString().toStdString();
    EXPECT_EQ(run.value("board").toString(), "main");
    EXPECT_EQ(run.value("player").toString(), QStringLiteral("ねこ"));
    EXPECT_EQ(run.value("score").toInteger(), played.score);
    EXPECT_EQ(run.value("stage").toInteger(), played.stage);
    EXPECT_EQ(run.value("ticks").toInteger(), played.ticks);
    EXPECT_GT(played.ticks, 0);

    const Reply back = c.get("/api/v1/runs/" + std::to_string(id) + "/recording");
    EXPECT_EQ(back.status, 200);
    EXPECT_EQ(back.body, recording);

    const QJsonArray ranks = c.get("/api/v1/ranks?board=main").json().value("ranks").toArray();
    ASSERT_EQ(ranks.size(), 1);
    EXPECT_EQ(ranks[0].toObject().value("run").toInteger(), id);
    EXPECT_EQ(ranks[0].toObject().value("rank").toInt(), 1);
    EXPECT_EQ(ranks[0].toObject().value("score").toInteger(), played.score);

    const QJsonArray boards = c.get("/api/v1/boards").json().value("boards").toArray();
    ASSERT_EQ(boards.size(), 1);
    EXPECT_EQ(boards[0].toObject().value("board").toString(), "main");
    EXPECT_EQ(boards[0].toObject().value("runs").toInt(), 1);

    const QJsonObject me = c.get("/api/v1/me").json();
    EXPECT_EQ(me.value("name").toString(), QStringLiteral("ねこ"));
    ASSERT_EQ(me.value("runs").toArray().size(), 1);
    EXPECT_EQ(me.value("runs").toArray()[0].toObject().value("id").toInteger(), id);

    const QByteArray metrics = c.get("/metrics").body;
    // The count is 1 because this test posted to the runs route once. Claiming a name posts to a
    // different route.
    EXPECT_TRUE(metrics.contains("kuronemu_http_requests_total{method=\"POST\",route=\"/api/v1/runs\",status=\"202\"} 1"));
    EXPECT_EQ(metric(c, "kuronemu_verifications_total{outcome=\"verified\"}"), 1);
    EXPECT_EQ(metric(c, "kuronemu_verification_queue"), 0);
    EXPECT_TRUE(metrics.contains("kuronemu_database_seconds_count{operation=\"add_run\"} 1"));
}

TEST_P(ServerTest, RanksHoldEachPlayersBestInOrder)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client a(server->port()), b(server->port());
    a.claim(QStringLiteral("alice"));
    b.claim(QStringLiteral("bob"));
    // The three recordings differ, so none is refused as a repeat. One player submitting two runs
    // tests that only their better run is ranked.
    const int64_t a1 = a.submit(bytesOf(games().mainLong));
    const int64_t a2 = a.submit(bytesOf(games().mainShort));
    const int64_t b1 = b.submit(bytesOf(games().mainOther));
    // Any client can wait on any run: a asks for b's run too.
    for (int64_t id : {a1, a2, b1})
        EXPECT_EQ(a.settled(id).value("status").toString(), "verified");

    struct Entry {
        QString player;
        int64_t run;
        Expected e;
    };
    std::vector<Entry> runs = {{"alice", a1, playedThrough(games().mainLong)},
                               {"alice", a2, playedThrough(games().mainShort)},
                               {"bob", b1, playedThrough(games().mainOther)}};
    // Order: higher score first, then fewer ticks, then the lower run id. The last test makes the
    // order total, so the sort result is fully determined.
    auto better = [](const Entry& x, const Entry& y) {
        if (x.e.score != y.e.score)
            return x.e.score > y.e.score;
        if (x.e.ticks != y.e.ticks)
            return x.e.ticks < y.e.ticks;
        return x.run < y.run;
    };
    std::sort(runs.begin(), runs.end(), better);
    // After sorting, the first entry met for each player is that player's best, so this keeps one
    // entry per player in rank order.
    std::vector<Entry> expected;
    for (const Entry& e : runs)
        if (std::none_of(expected.begin(), expected.end(), [&](const Entry& x) { return x.player == e.player; }))
            expected.push_back(e);

    const QJsonArray ranks = a.get("/api/v1/ranks?board=main").json().value("ranks").toArray();
    ASSERT_EQ(ranks.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject r = ranks[qsizetype(i)].toObject();
        EXPECT_EQ(r.value("rank").toInt(), int(i) + 1);
        EXPECT_EQ(r.value("player").toString(), expected[i].player);
        EXPECT_EQ(r.value("run").toInteger(), expected[i].run);
        EXPECT_EQ(r.value("score").toInteger(), expected[i].e.score);
    }
    // A page further on starts at its own rank.
    const QJsonArray second = a.get("/api/v1/ranks?board=main&limit=1&offset=1").json().value("ranks").toArray();
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].toObject().value("rank").toInt(), 2);
    EXPECT_EQ(second[0].toObject().value("run").toInteger(), expected[1].run);
}

TEST_P(ServerTest, PackIsListedFoundFetchedAndItsStagesRanked)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client c(server->port());
    c.claim(QStringLiteral("maker"));
    // Before the pack is here, a run on its stage belongs to no board.
    const QByteArray onPack = bytesOf(games().onPackStage);
    // The upload is refused before verification, because stage 26 belongs to no known board yet.
    EXPECT_EQ(c.post("/api/v1/runs", onPack).error(), "unknown_stage");

    const Reply up = c.post("/api/v1/packs", games().pack);
    ASSERT_EQ(up.status, 201) << up.body.toStdString();
    const QJsonObject pack = up.json();
    const int64_t id = pack.value("id").toInteger();
    EXPECT_EQ(pack.value("title").toString(), "Moonlit Test Pack");
    EXPECT_EQ(pack.value("author").toString(), "maker");
    EXPECT_EQ(pack.value("stages").toInt(), 2);
    EXPECT_EQ(pack.value("downloads").toInt(), 0);
    EXPECT_EQ(pack.value("sha256").toString(),
              QString::fromLatin1(QCryptographicHash::hash(games().pack, QCryptographicHash::Sha256).toHex()));
    // Uploading the very same bytes again is refused, even by the pack's own author.
    EXPECT_EQ(c.post("/api/v1/packs", games().pack).error(), "duplicate");

    Client other(server->port());
    other.claim(QStringLiteral("other"));
    // A second pack by a second player gives the listing, search and author filter something to
    // exclude.
    const QByteArray second = packOfMainStages({5}, QStringLiteral("Second"));
    const Reply secondUp = other.post("/api/v1/packs", second);
    ASSERT_EQ(secondUp.status, 201);
    const int64_t secondId = secondUp.json().value("id").toInteger();

    auto ids = [&](const std::string& query) {
        std::vector<int64_t> out;
        for (const QJsonValue v : c.get("/api/v1/packs" + query).json().value("packs").toArray())
            out.push_back(v.toObject().value("id").toInteger());
        return out;
    };
    EXPECT_EQ(ids(""), (std::vector<int64_t>{secondId, id})); // newest first
    // The search matched the title "Moonlit Test Pack" although the case differs.
    EXPECT_EQ(ids("?q=MOONLIT"), (std::vector<int64_t>{id}));
    EXPECT_EQ(ids("?q=ther"), (std::vector<int64_t>{secondId})); // the author's name
    EXPECT_EQ(ids("?q=%25"), (std::vector<int64_t>{}));          // a wildcard is a plain letter
    // The author filter matches the exact name: "other" uploaded the second pack, "maker" only the
    // first.
    EXPECT_EQ(ids("?author=maker"), (std::vector<int64_t>{id}));
    // With the default order, newest first, skipping one and taking one leaves the older pack.
    EXPECT_EQ(ids("?limit=1&offset=1"), (std::vector<int64_t>{id}));

    const Reply file = c.get("/api/v1/packs/" + std::to_string(id) + "/file");
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, games().pack);
    // Fetching the file once raised the download count from 0 to 1. Reading the pack's details did
    // not count.
    EXPECT_EQ(c.get("/api/v1/packs/" + std::to_string(id)).json().value("downloads").toInt(), 1);
    // With one download against none, the first pack now leads when sorted by downloads.
    EXPECT_EQ(ids("?sort=downloads"), (std::vector<int64_t>{id, secondId}));

    const int64_t run = c.submit(onPack);
    const QJsonObject verified = c.settled(run);
    EXPECT_EQ(verified.value("status").toString(), "verified") << verified.value("reason").toString().toStdString();
    // The run on stage 26 lands on the board of the pack's first stage, named from the pack id and
    // the stage number within the pack.
    EXPECT_EQ(verified.value("board").toString(), QStringLiteral("pack-%1-1").arg(id));
    EXPECT_EQ(verified.value("score").toInteger(), playedThrough(games().onPackStage).score);
    const QJsonArray boards = c.get("/api/v1/boards").json().value("boards").toArray();
    // Only the pack stage has a run, so only its board is listed. Its title combines the pack
    // title and the stage number.
    ASSERT_EQ(boards.size(), 1);
    EXPECT_EQ(boards[0].toObject().value("title").toString(), "Moonlit Test Pack, stage 1");
}

TEST_P(ServerTest, RunFromAMainStageHasThatStagesBoard)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client c(server->port());
    c.claim(QStringLiteral("three"));
    const QJsonObject run = c.settled(c.submit(bytesOf(games().fromStage3)));
    EXPECT_EQ(run.value("status").toString(), "verified");
    EXPECT_EQ(run.value("board").toString(), "main-3");
    EXPECT_EQ(c.get("/api/v1/ranks?board=main-3").json().value("ranks").toArray().size(), 1);
    EXPECT_EQ(c.get("/api/v1/ranks?board=main").json().value("ranks").toArray().size(), 0);
}

TEST_P(ServerTest, BadRecordingsAreRefusedWithTheirReason)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client c(server->port());
    c.claim(QStringLiteral("cheat"));
    const replay::Replay good = games().mainLong;
    const QByteArray bytes = bytesOf(good);

    replay::Replay edited = good;
    // The stored score is raised while the inputs stay the same, so the file parses but replaying
    // it gives another score.
    edited.ending->score += 1000;
    replay::Replay noEnding = good;
    noEnding.ending.reset();
    replay::Replay practice = good;
    // A recording marked as continued from another recording is refused with its own error code.
    practice.practice = replay::PracticeOrigin{QStringLiteral("other.rep"), 50};
    replay::Replay god = good;
    god.godMode = true;
    replay::Replay foreign = good;
    // One tile of the second stage is switched between codes 0 and 1, which always changes it. The
    // stage then matches no stage the server knows.
    foreign.stages.at(1).map.setCode(3, 3, foreign.stages.at(1).map.code(3, 3) == 0 ? 1 : 0);

    struct Case {
        const char* what;
        QByteArray body;
        int status;
        const char* error;
    };
    // Every case here is refused at once, in the reply to the upload, with no queueing. The last
    // case is one byte over the 4 MiB limit.
    const Case cases[] = {
        {"truncated", bytes.left(bytes.size() / 2), 400, "bad_recording"},
        {"not a recording", QByteArray("hello\n"), 400, "bad_recording"},
        {"empty", QByteArray(), 400, "bad_recording"},
        {"no ending", bytesOf(noEnding), 400, "bad_recording"},
        {"practice", bytesOf(practice), 400, "practice"},
        {"God mode", bytesOf(god), 400, "bad_recording"},
        {"another stage", bytesOf(foreign), 400, "unknown_stage"},
        {"over 4 MiB", QByteArray(4 * 1024 * 1024 + 1, 'x'), 413, "too_large"},
    };
    for (const Case& k : cases) {
        const Reply r = c.post("/api/v1/runs", k.body);
        EXPECT_EQ(r.status, k.status) << k.what << ": " << r.body.toStdString();
        EXPECT_EQ(r.error(), k.error) << k.what;
        EXPECT_FALSE(r.json().value("message").toString().isEmpty()) << k.what;
    }
    // An edited score reads well but does not play out: refused after playing it through.
    const QJsonObject run = c.settled(c.submit(bytesOf(edited)));
    EXPECT_EQ(run.value("status").toString(), "refused");
    EXPECT_FALSE(run.value("reason").toString().isEmpty());
    // A refused run shows no score, and its recording cannot be fetched.
    EXPECT_FALSE(run.contains("score"));
    EXPECT_EQ(c.get("/api/v1/runs/" + std::to_string(run.value("id").toInteger()) + "/recording").status, 404);
    EXPECT_EQ(c.get("/api/v1/ranks?board=main").json().value("ranks").toArray().size(), 0);
    // The player sees it among their runs, refused.
    const QJsonArray mine = c.get("/api/v1/me").json().value("runs").toArray();
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].toObject().value("status").toString(), "refused");

    // The same bytes again, from anyone, are refused as a repeat.
    const int64_t first = c.submit(bytes);
    // The unedited bytes are still new, because the refused run had different bytes, so they are
    // accepted.
    EXPECT_GT(first, 0);
    Client other(server->port());
    other.claim(QStringLiteral("copycat"));
    for (Client* who : {&c, &other})
        EXPECT_EQ(who->post("/api/v1/runs", bytes).error(), "duplicate");
}

TEST_P(ServerTest, NamesTokensAndBodiesAreChecked)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client c(server->port());
    struct NameCase {
        QString name;
        int status;
        const char* error;
    };
    // The cases: a name taken twice; empty, nine characters, a leading space, a tab, and a
    // character code page 932 lacks; and half-width kana, which fit.
    const NameCase names[] = {
        {QStringLiteral("ok"), 201, nullptr},
        {QStringLiteral("ok"), 409, "name_taken"},
        {QString(), 400, "bad_name"},
        {QStringLiteral("123456789"), 400, "bad_name"},        // the hall of fame keeps eight
        {QStringLiteral(" pad"), 400, "bad_name"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), 400, "bad_name"}, // code page 932 cannot hold it
        {QStringLiteral("a\tb"), 400, "bad_name"},
        {QStringLiteral("ｸﾛﾈﾑ"), 201, nullptr},
    };
    for (const NameCase& k : names) {
        const Reply r = c.post("/api/v1/players", QJsonDocument(QJsonObject{{"name", k.name}}).toJson(), "application/json");
        EXPECT_EQ(r.status, k.status) << k.name.toStdString() << ": " << r.body.toStdString();
        if (k.error) {
            EXPECT_EQ(r.error(), k.error) << k.name.toStdString();
        } else {
            // A claimed name gives a 64-character token.
            EXPECT_EQ(r.json().value("token").toString().size(), 64);
        }
    }
    const Reply malformed = c.post("/api/v1/players", "{\"name\":", "application/json");
    EXPECT_EQ(malformed.status, 400);
    // The body is one byte over 16 KiB, and its size is refused before it is parsed.
    const Reply big = c.post("/api/v1/players", QByteArray(16 * 1024 + 1, ' '), "application/json");
    EXPECT_EQ(big.error(), "too_large");

    // Without a token, or with one no player holds.
    for (const QString& token : {QString(), QStringLiteral("0123"), QString(64, QLatin1Char('a'))}) {
        // The three tokens are none, a short one, and one of the right length that no player
        // holds. All three are refused the same way.
        c.token = token;
        EXPECT_EQ(c.post("/api/v1/runs", bytesOf(games().mainShort)).error(), "unauthorized");
        EXPECT_EQ(c.post("/api/v1/packs", games().pack).error(), "unauthorized");
        EXPECT_EQ(c.get("/api/v1/me").status, 401);
    }
    c.claim(QStringLiteral("packer"));
    struct PackCase {
        const char* what;
        QByteArray body;
        int status;
        const char* error;
    };
    QByteArray mainSlot = games().pack;
    // Renaming the pack's stage slot to a main stage's slot must make the whole pack refused.
    mainSlot.replace("stage 26", "stage 3");
    const PackCase packs[] = {
        {"not a pack", QByteArray("hello"), 400, "bad_pack"},
        {"a main stage's slot", mainSlot, 400, "bad_pack"},
        {"over 1 MiB", QByteArray(1024 * 1024 + 1, '#'), 413, "too_large"},
    };
    for (const PackCase& k : packs) {
        const Reply r = c.post("/api/v1/packs", k.body);
        EXPECT_EQ(r.status, k.status) << k.what << ": " << r.body.toStdString();
        EXPECT_EQ(r.error(), k.error) << k.what;
    }
    // No refused pack was stored.
    EXPECT_TRUE(c.get("/api/v1/packs").json().value("packs").toArray().isEmpty());
    EXPECT_EQ(c.get("/api/v1/runs/99").error(), "not_found");
    EXPECT_EQ(c.get("/api/v1/packs/99/file").error(), "not_found");
}

TEST_P(ServerTest, WritesOverTheRateAreRefused)
{
    const auto server = start({QStringLiteral("--writes-per-minute"), QStringLiteral("3")});
    ASSERT_TRUE(server->started());
    Client c(server->port());
    c.claim(QStringLiteral("quick")); // one of the address's three
    std::vector<int> statuses;
    // Each post sends other bytes, so only the limit can refuse them: the claim plus two runs use
    // up three writes, and the remaining two posts get 429.
    for (int i = 0; i < 4; ++i)
        statuses.push_back(c.post("/api/v1/runs", variant(games().mainShort, i)).status);
    EXPECT_EQ(statuses, (std::vector<int>{202, 202, 429, 429}));
    // Reading is not writing.
    EXPECT_EQ(c.get("/api/v1/ranks?board=main").status, 200);
}

TEST_P(ServerTest, BehindAProxyEachClientHasItsOwnLimit)
{
    // Two writes a minute per address. Behind a proxy the address is the one the proxy names last (what
    // a client wrote before it is not believed); otherwise the proxy's own, shared by everyone.
    struct Mode {
        bool behindProxy;
        std::vector<int> expected;
    };
    // With two writes a minute: behind a proxy, a counts as first-client and b as second-client,
    // so a's third write (the fourth post) is the only refusal. Direct, every post shares the
    // loopback address, so the third post and all later ones are refused.
    for (const Mode& mode : {Mode{true, {201, 201, 201, 429, 201}}, Mode{false, {201, 201, 429, 429, 429}}}) {
        // A new store per mode, because both modes claim the names p1 to p5. A new process also
        // starts with empty rate buckets.
        FreshStore fresh(GetParam());
        QStringList more = {QStringLiteral("--writes-per-minute"), QStringLiteral("2")};
        if (mode.behindProxy)
            more << QStringLiteral("--behind-proxy");
        ServerProcess server(fresh.arguments(), more);
        ASSERT_TRUE(server.started()) << server.output().toStdString();
        Client a(server.port()), b(server.port());
        // The last name in the list is the proxy's. Whatever a client put before it is ignored
        // when counting.
        a.forwardedFor = "made-up-by-client, first-client";
        b.forwardedFor = "second-client";
        std::vector<int> statuses;
        int n = 0;
        for (Client* who : {&a, &b, &a, &a, &b})
            statuses.push_back(who->post("/api/v1/players", QJsonDocument(QJsonObject{{"name", QStringLiteral("p%1").arg(++n)}}).toJson(),
                                         "application/json")
                                   .status);
        EXPECT_EQ(statuses, mode.expected) << (mode.behindProxy ? "behind a proxy" : "direct");
    }
}

TEST_P(ServerTest, ASilentSenderIsDroppedWhileOthersAreServed)
{
    const auto server = start({QStringLiteral("--read-timeout-ms"), QStringLiteral("300")});
    ASSERT_TRUE(server->started());
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(server->port()));
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Half a request, promising a body that never comes.
    const std::string head = "POST /api/v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\nKURONEMU";
    // The socket is left open after only part of the promised 100000-byte body, occupying one
    // connection.
    ASSERT_EQ(send(s, head.data(), head.size(), 0), ssize_t(head.size()));
    Client c(server->port());
    // The server still answers another client while the silent connection is pending.
    EXPECT_EQ(c.get("/healthz").body, "ok");
    // The server closes the connection by itself; the wait here is bounded in case it never does.
    timeval limit{10, 0};
    // The receive timeout makes recv return -1 after 10 s instead of blocking forever.
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char buf[512];
    ssize_t n;
    // Anything the server sends back is drained and discarded. The loop ends when the peer closes
    // (0) or on error or timeout (-1).
    while ((n = recv(s, buf, sizeof buf, 0)) > 0) {
    }
    EXPECT_EQ(n, 0) << "the connection was still open after 10 s";
    close(s);
}

TEST_P(ServerTest, AKilledServerLosesNoAcceptedRunAndVerifiesNoneTwice)
{
    // Twelve variants with n from 100 to 111 give twelve distinct recordings of one game.
    constexpr int Runs = 12;
    std::vector<QByteArray> recordings;
    for (int i = 0; i < Runs; ++i)
        recordings.push_back(variant(games().mainShort, 100 + i));
    // A run stays at -1 unless its post got 202 before the kill.
    std::vector<int64_t> accepted(Runs, -1);
    QString token;
    {
        // Accepting only, so every accepted run is still queued when the process dies.
        const auto first = start({QStringLiteral("--verifiers"), QStringLiteral("0")});
        ASSERT_TRUE(first->started());
        Client c(first->port());
        c.claim(QStringLiteral("killed"));
        token = c.token;
        std::mutex m;
        std::condition_variable answered;
        // replies is shared with the sender thread and read only under m.
        int replies = 0;
        std::thread sender([&] {
            Client s(first->port());
            s.token = token;
            for (int i = 0; i < Runs; ++i) {
                const Reply r = s.post("/api/v1/runs", recordings[size_t(i)]);
                std::lock_guard lock(m);
                if (r.status == 202)
                    accepted[size_t(i)] = r.json().value("id").toInteger();
                ++replies;
                answered.notify_all();
            }
        });
        {
            std::unique_lock lock(m);
            // The kill waits until at least half the posts have been answered, so some runs are
            // surely accepted before the process dies.
            answered.wait(lock, [&] { return replies >= Runs / 2; });
        }
        first->kill(); // while the sender goes on submitting
        // Posts after the kill get no answer (status 0) and stay unaccepted.
        sender.join();
    }
    const int before = int(std::count_if(accepted.begin(), accepted.end(), [](int64_t id) { return id > 0; }));
    EXPECT_GE(before, Runs / 2);

    // A second process starts on the same store with the default number of verifiers, so it takes
    // up the queue the first one left.
    const auto second = start();
    ASSERT_TRUE(second->started());
    Client c(second->port());
    c.token = token;
    // Every run accepted before the kill is there and gets verified after the restart.
    for (int i = 0; i < Runs; ++i) {
        // Each run accepted before the kill must come out verified from the new process.
        if (accepted[size_t(i)] > 0) {
            EXPECT_EQ(c.settled(accepted[size_t(i)]).value("status").toString(), "verified") << i;
        }
    }
    // Sending everything again: what was kept is a repeat, the rest is taken now.
    for (int i = 0; i < Runs; ++i) {
        const Reply r = c.post("/api/v1/runs", recordings[size_t(i)]);
        // A run accepted earlier must be a repeat. A run whose answer was lost may still have been
        // stored, so for those runs either result is accepted.
        if (accepted[size_t(i)] > 0)
            EXPECT_EQ(r.error(), "duplicate") << i;
        else
            EXPECT_TRUE(r.status == 202 || r.error() == "duplicate") << i << ": " << r.body.toStdString();
    }
    const QJsonArray mine = c.get("/api/v1/me").json().value("runs").toArray();
    // Exactly twelve runs, one per recording, so nothing was stored twice.
    EXPECT_EQ(mine.size(), Runs);
    for (const QJsonValue v : mine)
        EXPECT_EQ(c.settled(v.toObject().value("id").toInteger()).value("status").toString(), "verified");
    // The second process's counter equals the number of runs, so it verified none of them twice.
    EXPECT_EQ(metric(c, "kuronemu_verifications_total{outcome=\"verified\"}"), Runs);
}

TEST_P(ServerTest, HiddenRunsPacksAndPlayersLeaveEveryList)
{
    const auto server = start();
    ASSERT_TRUE(server->started());
    Client a(server->port()), b(server->port());
    a.claim(QStringLiteral("keep"));
    b.claim(QStringLiteral("gone"));
    const int64_t kept = a.submit(bytesOf(games().mainShort));
    const int64_t hiddenRun = a.submit(bytesOf(games().mainLong));
    const int64_t byHidden = b.submit(bytesOf(games().mainOther));
    for (int64_t id : {kept, hiddenRun, byHidden})
        EXPECT_EQ(a.settled(id).value("status").toString(), "verified");
    ASSERT_EQ(b.post("/api/v1/packs", games().pack).status, 201);
    const Reply ownPack = a.post("/api/v1/packs", packOfMainStages({6}, QStringLiteral("Hidden alone")));
    ASSERT_EQ(ownPack.status, 201);
    const int64_t hiddenPack = ownPack.json().value("id").toInteger();

    // Hiding goes through the server program's command line against the same store, while the
    // server keeps running.
    auto hide = [&](const char* what, int64_t id) {
        QString out;
        const int code = runCommand(store->arguments() + QStringList{QStringLiteral("hide"), QString::fromLatin1(what),
                                                                     QString::number(id)},
                                    &out);
        EXPECT_EQ(code, 0) << out.toStdString();
    };
    hide("run", hiddenRun);
    // The id 2 is taken to be b's player, the second name claimed in this fresh store.
    hide("player", 2);
    hide("pack", hiddenPack);
    // Hiding a run that does not exist must exit with a non-zero code.
    EXPECT_NE(runCommand(store->arguments() + QStringList{"hide", "run", "999"}), 0);

    // Only a's kept run is ranked: the hidden run is gone, and so is the run by the hidden player.
    const QJsonArray ranks = a.get("/api/v1/ranks?board=main").json().value("ranks").toArray();
    ASSERT_EQ(ranks.size(), 1);
    EXPECT_EQ(ranks[0].toObject().value("run").toInteger(), kept);
    EXPECT_EQ(a.get("/api/v1/runs/" + std::to_string(hiddenRun)).status, 404);
    EXPECT_EQ(a.get("/api/v1/runs/" + std::to_string(hiddenRun) + "/recording").status, 404);
    // Both packs are gone from the list: b's because its author is hidden, and a's because it was
    // hidden directly.
    EXPECT_TRUE(a.get("/api/v1/packs").json().value("packs").toArray().isEmpty());
    EXPECT_EQ(a.get("/api/v1/packs/" + std::to_string(hiddenPack)).status, 404);
    EXPECT_EQ(a.get("/api/v1/packs/" + std::to_string(hiddenPack) + "/file").status, 404);
    // The hidden player's token no longer lets them write.
    EXPECT_EQ(b.post("/api/v1/runs", variant(games().mainShort, 7)).error(), "unauthorized");
}

// storeName supplies each instance's suffix in the test names.
INSTANTIATE_TEST_SUITE_P(Stores, ServerTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeName(info.param); });

TEST(SqliteBackup, CopiesTheStoreWhileTheServerRuns)
{
    games();
    FreshStore store(StoreKind::Sqlite);
    ServerProcess server(store.arguments());
    ASSERT_TRUE(server.started()) << server.output().toStdString();
    Client c(server.port());
    c.claim(QStringLiteral("saved"));
    const int64_t id = c.submit(bytesOf(games().mainShort));
    EXPECT_EQ(c.settled(id).value("status").toString(), "verified");

    // The copy is made in a temporary folder that is removed when the test ends.
    QTemporaryDir copy;
    QString out;
    // The backup is taken while the server is running, into a file named so that a server given
    // the folder with --data opens it.
    ASSERT_EQ(runCommand(store.arguments() + QStringList{QStringLiteral("backup"),
                                                         copy.filePath(QStringLiteral("kuronemu-server.sqlite"))},
                         &out),
              0)
        << out.toStdString();
    // A second server on the copy has no other state, so anything it serves came through the
    // backup.
    ServerProcess restored({QStringLiteral("--data"), copy.path()});
    ASSERT_TRUE(restored.started()) << restored.output().toStdString();
    Client r(restored.port());
    const QJsonArray ranks = r.get("/api/v1/ranks?board=main").json().value("ranks").toArray();
    ASSERT_EQ(ranks.size(), 1);
    EXPECT_EQ(ranks[0].toObject().value("run").toInteger(), id);
    // The recording comes back unchanged, byte for byte, from the copy.
    EXPECT_EQ(r.get("/api/v1/runs/" + std::to_string(id) + "/recording").body, bytesOf(games().mainShort));
}

TEST(TwoProcesses, ShareOnePostgresQueueAndVerifyEachRunOnce)
{
    games();
    FreshStore store(StoreKind::Postgres);
    if (!store.unavailable.isEmpty())
        GTEST_SKIP() << "PostgreSQL tests skipped: " << store.unavailable.toStdString();
    // The first only answers; the second verifies what the first accepted.
    ServerProcess front(store.arguments(), {QStringLiteral("--verifiers"), QStringLiteral("0")});
    ServerProcess back(store.arguments());
    // Both processes use one PostgreSQL store. front accepts runs but verifies none, and back
    // verifies.
    ASSERT_TRUE(front.started() && back.started()) << front.output().toStdString() << back.output().toStdString();
    Client f(front.port()), b(back.port());
    f.claim(QStringLiteral("two"));
    // The token works on both processes because they share one store.
    b.token = f.token;
    const int64_t viaFront = f.submit(bytesOf(games().mainShort));
    EXPECT_EQ(f.settled(viaFront).value("status").toString(), "verified");
    // back's counter shows it verified the run that front accepted.
    EXPECT_EQ(metric(b, "kuronemu_verifications_total{outcome=\"verified\"}"), 1);

    // Both verifying, runs coming in through both: every run once, whoever took it.
    ServerProcess third(store.arguments());
    // A third process also verifies, so back and the third process compete for the same queue.
    ASSERT_TRUE(third.started());
    Client t(third.port());
    t.token = f.token;
    std::vector<int64_t> ids;
    // Submissions alternate: even i go through the third process, odd i through back. Variants 200
    // to 209 keep all ten distinct.
    for (int i = 0; i < 10; ++i)
        ids.push_back((i % 2 ? b : t).submit(variant(games().mainShort, 200 + i)));
    for (int64_t id : ids)
        EXPECT_EQ(f.settled(id).value("status").toString(), "verified");
    // Added together, the two counters give 1 from before plus these 10. Each run was verified by
    // exactly one process.
    EXPECT_EQ(metric(b, "kuronemu_verifications_total{outcome=\"verified\"}")
                  + metric(t, "kuronemu_verifications_total{outcome=\"verified\"}"),
              11);
    // front's view of the shared queue is empty once every run has settled.
    EXPECT_EQ(metric(f, "kuronemu_verification_queue"), 0);
}

} // namespace
