// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostileserver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace onlinetest {

// A complete HTTP/1.1 response with the reason phrase fixed as "X"; Content-Length is the body's
// true size, and Connection: close tells the client not to reuse the socket.
Answer reply(int status, const QByteArray& body, const QByteArray& contentType)
{
    Answer a;
    a.raw = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
            "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return a;
}

HostileServer::HostileServer(std::function<Answer(const SeenRequest&)> handler)
    : handler_(std::move(handler))
{
    // Port 0 lets the system pick a free port, which address() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            // Inserts an empty buffer, so the destructor can find and abort every open socket.
            buffers_[s];
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { readFrom(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                // Erased on disconnect, so the destructor never touches a socket already scheduled
                // for deletion.
                buffers_.erase(s);
                s->deleteLater();
            });
        }
    });
}

HostileServer::~HostileServer()
{
    for (auto& [s, b] : buffers_) {
        // The signals are dropped before abort, so the disconnected handler cannot erase from
        // buffers_ while the loop walks it.
        s->disconnect();
        s->abort();
        s->deleteLater();
    }
    server_.close();
}

QString HostileServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void HostileServer::readFrom(QTcpSocket* s)
{
    QByteArray& b = buffers_[s];
    b += s->readAll();
    // Nothing is handled until the blank line ending the headers arrives; partial data waits in
    // the buffer.
    const qsizetype headEnd = b.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    SeenRequest r;
    // Splitting on '\n' leaves each '\r', which trimmed() removes.
    const QList<QByteArray> lines = b.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.path = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    if (r.headers.count("content-length"))
        length = r.headers["content-length"].toLongLong();
    // With headEnd 100 and Content-Length 10, the request is complete once the buffer holds 114
    // bytes.
    if (b.size() < headEnd + 4 + length)
        return; // the rest of the body is on its way
    r.body = b.mid(headEnd + 4, length);
    // Cleared so a later request on the same socket starts fresh.
    b.clear();
    seen_.append(r);
    const Answer a = handler_(r);
    // A silent answer is still noted in seen_ but gets no bytes and no close.
    if (a.silent)
        return;
    s->write(a.raw);
    s->disconnectFromHost();
}

bool waitFor(const std::function<bool()>& done)
{
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&late] { late = true; });
    guard.start(10'000);
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Checked once more, so a condition met on the last pass counts even if the guard also fired.
    return done();
}

quint16 closedPort()
{
    // Binds a system-chosen port and closes it again, giving a port number that was free a moment
    // ago.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace onlinetest
