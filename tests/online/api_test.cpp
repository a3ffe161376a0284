// SPDX-License-Identifier: GPL-3.0-or-later
// The server's replies read as untrusted input: each reader takes the replies of the contract and refuses
// every reply whose shape, range or length is wrong, as a whole.
#include "online/api.h"
#include "online/client.h"

#include <gtest/gtest.h>

using namespace online;

namespace {

// 64 characters, the length of a SHA-256 digest in hex.
const QByteArray Digest = QByteArray(64, 'a');

// The extra fields are spliced in before the closing brace, so a non-empty argument must begin
// with a comma; an empty one gives the base pack.
QByteArray packJson(const QByteArray& fields)
{
    return "{\"id\":7,\"title\":\"T\",\"author\":\"A\",\"stages\":3,\"downloads\":0,\"uploaded\":\"2026-12-01T00:00:00Z\","
           "\"sha256\":\"" + Digest + "\"" + fields + "}";
}

// A non-empty argument replaces the whole row instead of editing it, which lets a case change one
// field type while keeping the rest.
QByteArray rankJson(const QByteArray& replace = {})
{
    QByteArray r = "{\"rank\":1,\"player\":\"ruzo\",\"run\":5,\"score\":600,\"stage\":5,\"ticks\":1200,"
                   "\"submitted\":\"2026-12-01T00:00:00Z\"}";
    return replace.isEmpty() ? r : replace;
}

} // namespace

TEST(OnlineReplies, theContractsRepliesAreReadWithTheirValues)
{
    // Each reader returns an empty result on refusal, so ASSERT_TRUE checks that the reply was
    // accepted before its values are read.
    const auto ranks = parseRanks("{\"board\":\"main-5\",\"ranks\":[" + rankJson() + "]}");
    ASSERT_TRUE(ranks);
    ASSERT_EQ(ranks->size(), 1);
    EXPECT_EQ(ranks->front().player, QStringLiteral("ruzo"));
    EXPECT_EQ(ranks->front().run, 5);
    EXPECT_EQ(ranks->front().ticks, 1200);

    const auto pack = parsePack(packJson({}));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->id, 7);
    EXPECT_EQ(pack->sha256, QString::fromLatin1(Digest));

    const auto me = parseMe("{\"name\":\"ruzo\",\"runs\":[{\"id\":3,\"player\":\"ruzo\",\"status\":\"refused\","
                            "\"reason\":\"unknown stage\",\"submitted\":\"2026-12-01T00:00:00Z\"}],\"packs\":[" +
                            packJson({}) + "]}");
    ASSERT_TRUE(me);
    EXPECT_EQ(me->runs.front().status, QStringLiteral("refused"));
    // A refused run carries no score, and the score reads as empty.
    EXPECT_FALSE(me->runs.front().score);
    EXPECT_EQ(me->packs.size(), 1);

    const auto claim = parseClaim("{\"name\":\"ruzo\",\"token\":\"abcdefghijklmnopqrstuvwxyz012345\"}");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->token, QByteArray("abcdefghijklmnopqrstuvwxyz012345"));

    const auto boards = parseBoards("{\"boards\":[{\"board\":\"pack-12-3\",\"title\":\"夜\",\"runs\":4}]}");
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->front().board, QStringLiteral("pack-12-3"));
    // Dereferenced directly, so a refusal here would break the test rather than fail it.
    EXPECT_EQ(parseQueued("{\"id\":9,\"status\":\"queued\"}")->id, 9);
}

TEST(OnlineReplies, aReplyOfTheWrongShapeIsRefusedAsAWhole)
{
    // Each case carries its own reader as a lambda, so one table covers every kind of reply.
    const struct {
        const char* what;
        std::function<bool(const QByteArray&)> reads;
        QByteArray body;
    } cases[] = {
        {"junk", [](const QByteArray& b) { return bool(parseRanks(b)); }, "\x89PNG\r\n garbage"},
        {"an array at the top", [](const QByteArray& b) { return bool(parseRanks(b)); }, "[]"},
        {"no ranks", [](const QByteArray& b) { return bool(parseRanks(b)); }, "{\"board\":\"main\"}"},
        {"a board of no known form", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main-26\",\"ranks\":[]}"},
        {"a score as text", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main\",\"ranks\":[" + rankJson("{\"rank\":1,\"player\":\"a\",\"run\":5,\"score\":\"600\",\"stage\":5,\"ticks\":1,\"submitted\":\"x\"}") + "]}"},
        {"a fraction", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main\",\"ranks\":[" + rankJson("{\"rank\":1.5,\"player\":\"a\",\"run\":5,\"score\":600,\"stage\":5,\"ticks\":1,\"submitted\":\"x\"}") + "]}"},
        {"a negative score", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main\",\"ranks\":[" + rankJson("{\"rank\":1,\"player\":\"a\",\"run\":5,\"score\":-1,\"stage\":5,\"ticks\":1,\"submitted\":\"x\"}") + "]}"},
        {"a number past any count", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main\",\"ranks\":[" + rankJson("{\"rank\":1,\"player\":\"a\",\"run\":5,\"score\":1e300,\"stage\":5,\"ticks\":1,\"submitted\":\"x\"}") + "]}"},
        {"a row that is no object", [](const QByteArray& b) { return bool(parseRanks(b)); },
         "{\"board\":\"main\",\"ranks\":[" + rankJson() + ",3]}"},
        {"a pack without its digest", [](const QByteArray& b) { return bool(parsePack(b)); },
         "{\"id\":7,\"title\":\"T\",\"author\":\"A\",\"stages\":3,\"downloads\":0,\"uploaded\":\"x\"}"},
        {"a digest that is no digest", [](const QByteArray& b) { return bool(parsePack(b)); },
         "{\"id\":7,\"title\":\"T\",\"author\":\"A\",\"stages\":3,\"downloads\":0,\"uploaded\":\"x\",\"sha256\":\"zz\"}"},
        {"a pack of more stages than slots", [](const QByteArray& b) { return bool(parsePack(b)); },
         "{\"id\":7,\"title\":\"T\",\"author\":\"A\",\"stages\":101,\"downloads\":0,\"uploaded\":\"x\",\"sha256\":\"" + Digest + "\"}"},
        {"a verified run without its score", [](const QByteArray& b) { return bool(parseRun(b)); },
         "{\"id\":3,\"player\":\"a\",\"status\":\"verified\",\"board\":\"main\",\"submitted\":\"x\"}"},
        {"a status of no known word", [](const QByteArray& b) { return bool(parseRun(b)); },
         "{\"id\":3,\"player\":\"a\",\"status\":\"great\",\"submitted\":\"x\"}"},
        {"a token with a line break", [](const QByteArray& b) { return bool(parseClaim(b)); },
         "{\"name\":\"ruzo\",\"token\":\"abcdefghijklmnop\\r\\nX-Evil: 1\"}"},
        {"a token too short to be one", [](const QByteArray& b) { return bool(parseClaim(b)); },
         "{\"name\":\"ruzo\",\"token\":\"abc\"}"},
        {"me without a name", [](const QByteArray& b) { return bool(parseMe(b)); }, "{\"runs\":[],\"packs\":[]}"},
        {"a list of more rows than any page", [](const QByteArray& b) { return bool(parseBoards(b)); },
         "{\"boards\":[" + QByteArray("{\"board\":\"main\",\"title\":\"t\",\"runs\":1},").repeated(1001) + "{}]}"},
    };
    // Every case must be refused. Its description is printed when a reader accepts it.
    for (const auto& c : cases)
        EXPECT_FALSE(c.reads(c.body)) << c.what;
}

TEST(OnlineReplies, serverTextsLoseControlAndDirectionCharactersAndAreCut)
{
    // Control and direction characters are dropped and the rest is kept, so the escape sequence
    // loses only its escape character.
    const struct {
        QString in;
        int max;
        QString out;
    } cases[] = {
        {QStringLiteral("a\nb\tc\x1b[31m"), 40, QStringLiteral("abc[31m")},
        {QStringLiteral("名前\u202Etxt.exe"), 40, QStringLiteral("名前txt.exe")},
        {QStringLiteral("<b>bold</b>"), 40, QStringLiteral("<b>bold</b>")}, // shown as plain text, kept as sent
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {QStringLiteral("ab\U0001F600"), 3, QStringLiteral("ab")}, // never half a surrogate pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainText(c.in, c.max), c.out) << c.in.toStdString();
}

TEST(OnlineReplies, errorCodesAreShortWordsAndEachHasTheGamesOwnText)
{
    EXPECT_EQ(errorCode("{\"error\":\"name_taken\",\"message\":\"taken\"}"), QStringLiteral("name_taken"));
    // Only a short word is taken as a code; markup or text that is not JSON gives an empty code.
    EXPECT_EQ(errorCode("{\"error\":\"<script>\"}"), QString());
    EXPECT_EQ(errorCode("not json"), QString());
    // The server's own message is never what the player reads.
    EXPECT_FALSE(problemText(QStringLiteral("name_taken")).contains(QStringLiteral("taken")));
    EXPECT_NE(problemText(QStringLiteral("name_taken")), problemText(QStringLiteral("duplicate")));
    // An unknown code falls back to a text that includes the HTTP status.
    EXPECT_TRUE(problemText(QStringLiteral("no_such_code"), 418).contains(QStringLiteral("418")));
}

TEST(OnlineReplies, onlyPlainHttpOrHttpsAddressesAreUsed)
{
    // An empty problem text means the address is usable. Credentials, a query, a missing scheme
    // and any scheme other than http or https are refused.
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://example.org/game/", true},
        {"", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"http://user:pw@example.org", false},
        {"http://example.org/?x=1", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressProblem(QString::fromLatin1(c.address)).isEmpty(), c.usable) << c.address;
}
