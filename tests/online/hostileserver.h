// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A server made in the test on 127.0.0.1, port chosen by the system: it answers each request with what
// the test's handler says, however wrong (junk, bodies far past any cap, no answer at all). It notes every
// request it got. Only loopback traffic; everything stops with the object.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <map>

class QTcpSocket;

namespace onlinetest {

struct SeenRequest {
    QByteArray method, path; // path with its query
    std::map<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct Answer {
    QByteArray raw;      // the bytes written back, status line and all
    bool silent = false; // write nothing and keep the connection open
};

// A well-formed reply.
Answer reply(int status, const QByteArray& body, const QByteArray& contentType = "application/json");

class HostileServer {
public:
    explicit HostileServer(std::function<Answer(const SeenRequest&)> handler);
    ~HostileServer();

    QString address() const; // http://127.0.0.1:PORT
    const QList<SeenRequest>& seen() const { return seen_; }

private:
    void readFrom(QTcpSocket* s);

    QTcpServer server_;
    std::function<Answer(const SeenRequest&)> handler_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    QList<SeenRequest> seen_;
};

// Waits, running the event loop (blocked until something happens, never spinning), until done holds. A
// guard of ten real seconds only keeps a broken test from hanging; false when it ran out.
bool waitFor(const std::function<bool()>& done);

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort();

} // namespace onlinetest
