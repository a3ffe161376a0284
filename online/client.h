// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server's API as the game uses it: one call per request, each answering once, later, with the reply
// checked (status, size, shape) or with a problem in the player's language. Every request has a time
// limit on the program's timers, so a server that never answers is given up like one that is down.

#include "api.h"
#include "http.h"

#include <QUrl>
#include <functional>
#include <map>
#include <memory>

namespace online {

template <typename T>
struct Result {
    std::optional<T> value;
    QString code;    // the server's error code, or the client's own: address, unreachable, timeout,
                     // reply_too_large, bad_reply, tls, no_module, digest
    QString problem; // for the player; empty when value holds
    bool ok() const { return value.has_value(); }
};

// Why an address cannot be used (in the player's language); empty when it can: http or https, a host,
// nothing else but a port and a path.
QString addressProblem(const QString& address);

class Client {
public:
    // transport nullptr: the online module's, opened on the first request.
    Client(const QString& address, QByteArray token, HttpTransport* transport = nullptr);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void setToken(QByteArray token) { token_ = std::move(token); }
    const QByteArray& token() const { return token_; }

    void boards(std::function<void(const Result<QList<Board>>&)> done);
    void ranks(const QString& board, int offset, std::function<void(const Result<QList<Rank>>&)> done);
    // sort: "newest" or "downloads"; query matches title or author.
    void packs(const QString& sort, const QString& query, int offset,
               std::function<void(const Result<QList<Pack>>&)> done);
    // The pack file, checked against the digest the server listed for it.
    void packFile(const Pack& pack, std::function<void(const Result<QByteArray>&)> done);
    void recording(qint64 runId, std::function<void(const Result<QByteArray>&)> done);
    void me(std::function<void(const Result<Me>&)> done);
    void claim(const QString& name, std::function<void(const Result<Claim>&)> done);
    void sendRun(const QByteArray& recording, std::function<void(const Result<Queued>&)> done);
    void uploadPack(const QByteArray& pack, std::function<void(const Result<Pack>&)> done);

    // Requests still waiting for their answer.
    int pending() const { return int(pending_.size()); }

private:
    struct Raw {
        HttpReply reply;
        QString code, problem; // set when no usable reply came
    };
    void send(HttpRequest r, int timeLimitMs, int expectedStatus, std::function<void(const Raw&)> done);
    template <typename T, typename Parse>
    void json(HttpRequest r, int expectedStatus, Parse parse, std::function<void(const Result<T>&)> done);
    QUrl url(const QString& path, const QList<std::pair<QString, QString>>& query = {}) const;

    QUrl base_;
    QByteArray token_;
    HttpTransport* transport_;
    struct Pending;
    std::map<int, std::unique_ptr<Pending>> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The player's text for an error code of the server or of the client.
QString problemText(const QString& code, int status = 0);

} // namespace online
