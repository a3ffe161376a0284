// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network half of the online code lives in a module of its own (kuronemu-online.so), opened the first
// time the online screen or the run sender needs it: a game that never goes online never loads Qt Network.
// The program and the module share nothing but this interface and Qt Core.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace online {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QByteArray body;
    QByteArray contentType; // empty when there is no body
    QByteArray token;       // sent as a bearer token when not empty
    qint64 maxReplyBytes = 0; // the reply is cut off and refused beyond this
};

struct HttpReply {
    enum class Failure { None, Unreachable, TooLarge, Aborted, Refused };
    Failure failure = Failure::None;
    int status = 0; // the HTTP status; 0 when no reply came
    QByteArray contentType;
    QByteArray body;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Starts a request and answers once through done, never from within send or abort. The id is for abort.
    virtual int send(const HttpRequest& request, std::function<void(const HttpReply&)> done) = 0;
    // Gives up a request still under way: done hears Failure::Aborted. Unknown ids are ignored.
    virtual void abort(int id) = 0;
};

// The module's one entry point: a new transport, owned by the caller.
using MakeHttpTransport = HttpTransport* (*)();
inline constexpr const char* MakeHttpTransportSymbol = "kuronemu_make_http_transport";
inline constexpr const char* OnlineModuleFileName = "kuronemu-online.so";

// Where the module is: beside the program, or where `cmake --install` puts it relative to the program.
// Empty when none exists.
QString onlineModuleFile();
// Looks only in dir from now on (tests point it at the build folder); empty goes back to the program's
// own lookup.
void setOnlineModuleDir(const QString& dir);
// The transport of the module, opened on the first call; nullptr when the module will not load (problem
// says why). Stays for the program's life.
HttpTransport* openTransport(QString* problem = nullptr);
// True once the module has been opened (the start-up check asks).
bool transportOpened();

} // namespace online
