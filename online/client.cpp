// SPDX-License-Identifier: GPL-3.0-or-later
#include "client.h"

#include "platform/core/timer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace online {

namespace {

HttpRequest request(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                    const QByteArray& contentType = {})
{
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.body = body;
    r.contentType = contentType;
    return r;
}

} // namespace

// Held through unique_ptr in pending_, so each request's timer keeps its address while the map
// changes; erasing the entry destroys the timer.
struct Client::Pending {
    platform::Timer limit;
};

QString addressProblem(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (address.trimmed().isEmpty())
        return QCoreApplication::translate("Online", "サーバーのアドレスが決まっていません。");
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        //: %1 is the address as written in the settings.
        return QCoreApplication::translate("Online", "サーバーのアドレス「%1」は使えません（例：https://example.org または http://127.0.0.1:8080）。")
            .arg(address.trimmed());
    return {};
}

QString problemText(const QString& code, int status)
{
    // Texts are only marked for extraction here and translated at lookup, so they follow the
    // language in use at each call. A code not in the table, such as status, gives the generic
    // refusal with the HTTP status, e.g. 503.
    static const std::map<QString, const char*> texts = {
        {QStringLiteral("unreachable"), QT_TRANSLATE_NOOP("Online", "サーバーにつながりません。サーバーが止まっているか、アドレスがちがいます。")},
        {QStringLiteral("timeout"), QT_TRANSLATE_NOOP("Online", "サーバーの返事が時間内に来ませんでした。")},
        {QStringLiteral("reply_too_large"), QT_TRANSLATE_NOOP("Online", "サーバーの返事が大きすぎるため、受け取りませんでした。")},
        {QStringLiteral("too_large"), QT_TRANSLATE_NOOP("Online", "大きすぎて、サーバーが受け付けませんでした。")},
        {QStringLiteral("bad_reply"), QT_TRANSLATE_NOOP("Online", "サーバーの返事が読めません。")},
        {QStringLiteral("tls"), QT_TRANSLATE_NOOP("Online", "安全な接続（https）を確かめられません。")},
        {QStringLiteral("no_module"), QT_TRANSLATE_NOOP("Online", "ネットワークの部品を読み込めません。")},
        {QStringLiteral("name_taken"), QT_TRANSLATE_NOOP("Online", "その名前はもう使われています。")},
        {QStringLiteral("bad_name"), QT_TRANSLATE_NOOP("Online", "その名前は使えません。")},
        {QStringLiteral("unauthorized"), QT_TRANSLATE_NOOP("Online", "この名前の鍵をサーバーが受け付けません。")},
        {QStringLiteral("rate_limited"), QT_TRANSLATE_NOOP("Online", "続けて送りすぎました。しばらくしてから送ります。")},
        {QStringLiteral("bad_recording"), QT_TRANSLATE_NOOP("Online", "リプレイが受け付けられませんでした（終わりまでないか、読めません）。")},
        {QStringLiteral("unknown_stage"), QT_TRANSLATE_NOOP("Online", "サーバーの知らないステージのリプレイです。")},
        {QStringLiteral("practice"), QT_TRANSLATE_NOOP("Online", "練習のリプレイは送りません。")},
        {QStringLiteral("duplicate"), QT_TRANSLATE_NOOP("Online", "同じものがもう送られています。")},
        {QStringLiteral("bad_pack"), QT_TRANSLATE_NOOP("Online", "パックが受け付けられませんでした。")},
        {QStringLiteral("not_found"), QT_TRANSLATE_NOOP("Online", "サーバーに見つかりません。")},
        {QStringLiteral("digest"), QT_TRANSLATE_NOOP("Online", "届いたファイルが、サーバーの一覧と食い違います。")},
    };
    const auto it = texts.find(code);
    if (it != texts.end())
        return QCoreApplication::translate("Online", it->second);
    //: %1 is the HTTP status of a refusal the game has no words of its own for.
    return QCoreApplication::translate("Online", "サーバーが断りました（%1）。").arg(status);
}

Client::Client(const QString& address, QByteArray token, HttpTransport* transport)
    : base_(address.trimmed())
    , token_(std::move(token))
    , transport_(transport)
{
    // Every path is under /api/v1/ of the address, which may itself have a path.
    QString path = base_.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    base_.setPath(path);
}

// Answers are dropped from here on by clearing the flag the reply handlers check, then every
// request still waiting is aborted.
Client::~Client()
{
    *alive_ = false;
    for (const auto& [id, p] : pending_)
        transport_->abort(id);
}

QUrl Client::url(const QString& path, const QList<std::pair<QString, QString>>& query) const
{
    QUrl u = base_;
    u.setPath(base_.path() + QStringLiteral("api/v1/") + path);
    if (!query.isEmpty()) {
        // Each value is percent-encoded before it is added and the query set fully encoded, so
        // characters such as & or = in a search cannot split into extra query items.
        QUrlQuery q;
        for (const auto& [k, v] : query)
            q.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(v)));
        u.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return u;
}

void Client::send(HttpRequest r, int timeLimitMs, int expectedStatus, std::function<void(const Raw&)> done)
{
    // The address is checked on every request; with a bad address, or when no transport can be
    // opened, done is called before send returns and nothing is sent.
    if (const QString bad = addressProblem(base_.toString()); !bad.isEmpty()) {
        Raw raw;
        raw.code = QStringLiteral("address");
        raw.problem = bad;
        done(raw);
        return;
    }
    if (!transport_) {
        QString why;
        transport_ = openTransport(&why);
        if (!transport_) {
            Raw raw;
            raw.code = QStringLiteral("no_module");
            raw.problem = problemText(raw.code) + u'\n' + why;
            done(raw);
            return;
        }
    }
    r.token = token_;
    // The reply handler captures this; the weak flag lets it see that the Client is gone before
    // touching any member.
    const std::weak_ptr<bool> alive = alive_;
    // Shared with the timer's handler, so an Aborted reply can be told apart: timeout when the
    // time limit fired, unreachable otherwise.
    auto timedOut = std::make_shared<bool>(false);
    // The handler is built before send returns the id, so the id reaches it through this shared
    // slot.
    auto sentId = std::make_shared<int>(0);
    const int id = transport_->send(r, [this, alive, timedOut, sentId, expectedStatus, done](const HttpReply& reply) {
        if (alive.expired() || !*alive.lock())
            return;
        pending_.erase(*sentId);
        Raw raw;
        raw.reply = reply;
        switch (reply.failure) {
        case HttpReply::Failure::None:
            // A status other than the expected one: the server's own error code from the body is
            // used when it has one, otherwise 404 gives not_found and any other status the code
            // status.
            if (reply.status != expectedStatus) {
                raw.code = errorCode(reply.body);
                if (raw.code.isEmpty())
                    raw.code = reply.status == 404 ? QStringLiteral("not_found") : QStringLiteral("status");
                raw.problem = problemText(raw.code, reply.status);
            }
            break;
        case HttpReply::Failure::Aborted: raw.code = *timedOut ? QStringLiteral("timeout") : QStringLiteral("unreachable"); break;
        case HttpReply::Failure::TooLarge: raw.code = QStringLiteral("reply_too_large"); break;
        case HttpReply::Failure::Refused: raw.code = QStringLiteral("tls"); break;
        case HttpReply::Failure::Unreachable: raw.code = QStringLiteral("unreachable"); break;
        }
        // Transport failures get their text here, without a status.
        if (raw.problem.isEmpty() && !raw.code.isEmpty())
            raw.problem = problemText(raw.code);
        done(raw);
    });
    // The transport answers only after send and abort return, so the id is known before any answer.
    *sentId = id;
    auto p = std::make_unique<Pending>();
    p->limit.setInterval(timeLimitMs);
    // Fires once: the handler disables its own timer before aborting, and the aborted request's
    // answer then arrives through the reply handler above.
    p->limit.setHandler([this, id, timedOut] {
        *timedOut = true;
        const auto it = pending_.find(id);
        if (it != pending_.end())
            it->second->limit.setEnabled(false);
        transport_->abort(id);
    });
    p->limit.setEnabled(true);
    pending_[id] = std::move(p);
}

template <typename T, typename Parse>
void Client::json(HttpRequest r, int expectedStatus, Parse parse, std::function<void(const Result<T>&)> done)
{
    r.maxReplyBytes = MaxJsonReplyBytes;
    // Only a reply with no code is parsed; a parse that yields nothing becomes bad_reply, so a
    // Result with an empty code always holds a value.
    send(r, JsonTimeLimitMs, expectedStatus, [done, parse](const Raw& raw) {
        Result<T> out;
        out.code = raw.code;
        out.problem = raw.problem;
        if (raw.code.isEmpty()) {
            out.value = parse(raw.reply.body);
            if (!out.value) {
                out.code = QStringLiteral("bad_reply");
                out.problem = problemText(out.code);
            }
        }
        done(out);
    });
}

void Client::boards(std::function<void(const Result<QList<Board>>&)> done)
{
    // The GET lists expect 200; claim and uploadPack below expect 201 and sendRun 202, and any
    // other status is a refusal.
    json<QList<Board>>(request("GET", url(QStringLiteral("boards"))), 200, parseBoards, std::move(done));
}

void Client::ranks(const QString& board, int offset, std::function<void(const Result<QList<Rank>>&)> done)
{
    json<QList<Rank>>(request("GET", url(QStringLiteral("ranks"), {{QStringLiteral("board"), board},
                                                             {QStringLiteral("limit"), QString::number(ListLimit)},
                                                             {QStringLiteral("offset"), QString::number(offset)}})),
                      200, parseRanks, std::move(done));
}

void Client::packs(const QString& sort, const QString& query, int offset,
                   std::function<void(const Result<QList<Pack>>&)> done)
{
    QList<std::pair<QString, QString>> q = {{QStringLiteral("sort"), sort},
                                            {QStringLiteral("limit"), QString::number(ListLimit)},
                                            {QStringLiteral("offset"), QString::number(offset)}};
    // A query of only spaces is left out; otherwise its trimmed text is sent as q.
    if (!query.trimmed().isEmpty())
        q.append({QStringLiteral("q"), query.trimmed()});
    json<QList<Pack>>(request("GET", url(QStringLiteral("packs"), q)), 200, parsePacks, std::move(done));
}

void Client::packFile(const Pack& pack, std::function<void(const Result<QByteArray>&)> done)
{
    HttpRequest r = request("GET", url(QStringLiteral("packs/%1/file").arg(pack.id)));
    r.maxReplyBytes = MaxPackBytes;
    const QString digest = pack.sha256;
    send(r, FileTimeLimitMs, 200, [done, digest](const Raw& raw) {
        Result<QByteArray> out;
        out.code = raw.code;
        out.problem = raw.problem;
        if (raw.code.isEmpty()) {
            // The body is kept only when its hex SHA-256 equals the listed digest string exactly;
            // otherwise it is dropped and the code is digest.
            if (sha256Hex(raw.reply.body) == digest) {
                out.value = raw.reply.body;
            } else {
                out.code = QStringLiteral("digest");
                out.problem = problemText(out.code);
            }
        }
        done(out);
    });
}

void Client::recording(qint64 runId, std::function<void(const Result<QByteArray>&)> done)
{
    HttpRequest r = request("GET", url(QStringLiteral("runs/%1/recording").arg(runId)));
    r.maxReplyBytes = MaxRecordingBytes;
    // Unlike packFile, the bytes are passed on unchecked apart from the size cap.
    send(r, FileTimeLimitMs, 200, [done](const Raw& raw) {
        Result<QByteArray> out;
        out.code = raw.code;
        out.problem = raw.problem;
        if (raw.code.isEmpty())
            out.value = raw.reply.body;
        done(out);
    });
}

void Client::me(std::function<void(const Result<Me>&)> done)
{
    json<Me>(request("GET", url(QStringLiteral("me"))), 200, parseMe, std::move(done));
}

void Client::claim(const QString& name, std::function<void(const Result<Claim>&)> done)
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), name);
    // The body is compact JSON holding the name, for example {"name":"AB"}.
    HttpRequest r = request("POST", url(QStringLiteral("players")), QJsonDocument(body).toJson(QJsonDocument::Compact),
                            "application/json");
    json<Claim>(r, 201, parseClaim, std::move(done));
}

void Client::sendRun(const QByteArray& recording, std::function<void(const Result<Queued>&)> done)
{
    HttpRequest r = request("POST", url(QStringLiteral("runs")), recording, "application/octet-stream");
    json<Queued>(r, 202, parseQueued, std::move(done));
}

void Client::uploadPack(const QByteArray& pack, std::function<void(const Result<Pack>&)> done)
{
    HttpRequest r = request("POST", url(QStringLiteral("packs")), pack, "application/octet-stream");
    json<Pack>(r, 201, parsePack, std::move(done));
}

} // namespace online
