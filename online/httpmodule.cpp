// SPDX-License-Identifier: GPL-3.0-or-later
// The online module: requests over Qt Network, every reply read no further than its size cap.
#include "http.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <map>
#include <memory>

namespace {

using online::HttpReply;
using online::HttpRequest;

class QtHttpTransport final : public online::HttpTransport {
public:
    QtHttpTransport()
    {
        // The server is the one the player named: no proxy from the surroundings stands in between, and
        // a redirect is a reply like any other (it is refused), never followed elsewhere.
        manager_.setProxy(QNetworkProxy::NoProxy);
        manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    int send(const HttpRequest& r, std::function<void(const HttpReply&)> done) override
    {
        QNetworkRequest q(r.url);
        q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        q.setRawHeader("Accept", "application/json, application/octet-stream");
        q.setRawHeader("User-Agent", "kuronemu");
        if (!r.contentType.isEmpty())
            q.setRawHeader("Content-Type", r.contentType);
        if (!r.token.isEmpty())
            q.setRawHeader("Authorization", "Bearer " + r.token);
        QNetworkReply* reply = manager_.sendCustomRequest(q, r.method, r.body);
        // Qt keeps no more than this of a reply not yet read, so a flood waits at the socket.
        reply->setReadBufferSize(256 * 1024);
        const int id = ++lastId_;
        auto& p = pending_[id];
        p.reply = reply;
        p.max = r.maxReplyBytes;
        p.done = std::move(done);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, id] { checkLength(id); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id] { take(id); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { finish(id); });
        return id;
    }

    void abort(int id) override
    {
        const auto it = pending_.find(id);
        if (it == pending_.end())
            return;
        it->second.failure = HttpReply::Failure::Aborted;
        // Later, on the event loop: the caller never hears the answer within its own call.
        QMetaObject::invokeMethod(it->second.reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

private:
    struct Pending {
        QNetworkReply* reply = nullptr;
        qint64 max = 0;
        QByteArray body;
        HttpReply::Failure failure = HttpReply::Failure::None;
        std::function<void(const HttpReply&)> done;
    };

    void checkLength(int id)
    {
        const auto it = pending_.find(id);
        if (it == pending_.end())
            return;
        const QVariant length = it->second.reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > it->second.max)
            giveUp(it->second, HttpReply::Failure::TooLarge);
    }

    void take(int id)
    {
        const auto it = pending_.find(id);
        if (it == pending_.end() || it->second.failure != HttpReply::Failure::None)
            return;
        Pending& p = it->second;
        // Never more than the cap in memory: one byte past it is enough to know.
        p.body += p.reply->read(p.max + 1 - p.body.size());
        if (p.body.size() > p.max)
            giveUp(p, HttpReply::Failure::TooLarge);
    }

    static void giveUp(Pending& p, HttpReply::Failure why)
    {
        if (p.failure != HttpReply::Failure::None)
            return;
        p.failure = why;
        QMetaObject::invokeMethod(p.reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    void finish(int id)
    {
        const auto it = pending_.find(id);
        if (it == pending_.end())
            return;
        take(id);
        Pending p = std::move(pending_.at(id));
        pending_.erase(it);
        HttpReply out;
        out.failure = p.failure;
        if (out.failure == HttpReply::Failure::None) {
            out.status = p.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            out.contentType = p.reply->rawHeader("Content-Type");
            out.body = std::move(p.body);
            const QNetworkReply::NetworkError e = p.reply->error();
            if (out.status == 0)
                out.failure = e == QNetworkReply::SslHandshakeFailedError ? HttpReply::Failure::Refused
                                                                          : HttpReply::Failure::Unreachable;
        }
        p.reply->deleteLater();
        if (p.done)
            p.done(out);
    }

    QNetworkAccessManager manager_;
    std::map<int, Pending> pending_;
    int lastId_ = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT online::HttpTransport* kuronemu_make_http_transport()
{
    return new QtHttpTransport;
}
