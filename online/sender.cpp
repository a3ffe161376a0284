// SPDX-License-Identifier: GPL-3.0-or-later
#include "sender.h"

#include "store.h"

#include "platform/core/files.h"
#include "platform/media/playersettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace online {

namespace {

// Refusals that sending again would only repeat.
bool refusedForGood(const QString& code)
{
    return code == QLatin1String("bad_recording") || code == QLatin1String("unknown_stage") ||
           code == QLatin1String("practice") || code == QLatin1String("duplicate") ||
           code == QLatin1String("too_large");
}

} // namespace

RunSender::RunSender(HttpTransport* transport)
    : transport_(transport)
{
    retry_.setHandler([this] {
        retry_.setEnabled(false);
        kick();
    });
}

RunSender::~RunSender() = default;

void RunSender::kick()
{
    if (busy_)
        return;
    sendNext();
}

void RunSender::tell(const QString& code, const QString& text)
{
    if (code == toldProblem())
        return;
    setToldProblem(code);
    if (onProblem)
        onProblem(text);
}

void RunSender::sendNext()
{
    busy_ = false;
    const platform::PlayerSettings s = platform::currentPlayerSettings();
    // Without the player's word nothing goes out, queued or not.
    if (!s.sendRuns || s.serverAddress.isEmpty())
        return;
    const QStringList queue = queuedRuns();
    if (queue.isEmpty())
        return;
    const Account account = readAccount(s.serverAddress);
    if (!account.valid()) {
        tell(QStringLiteral("no_name"),
             QCoreApplication::translate("Online", "リプレイを送るには、オンライン画面（タイトルで F4）の「自分」で名前を決めてください。"));
        return;
    }
    if (!client_ || clientFor_ != s.serverAddress) {
        // This may run within an answer of the old client: it is let go only with the sender.
        if (client_)
            retired_.push_back(std::move(client_));
        client_ = std::make_unique<Client>(s.serverAddress, account.token, transport_);
        clientFor_ = s.serverAddress;
    }
    client_->setToken(account.token);
    const QString queued = queue.front();
    const platform::ReadFile file = platform::readRegularFile(queued, MaxRecordingBytes);
    if (!file.bytes) {
        dequeueRun(queued);
        if (onDone)
            onDone(queued, false);
        sendNext();
        return;
    }
    busy_ = true;
    client_->sendRun(*file.bytes, [this, queued](const Result<Queued>& r) {
        if (r.ok() || refusedForGood(r.code)) {
            dequeueRun(queued);
            if (r.ok())
                setToldProblem(QString());
            else
                tell(r.code + u':' + QFileInfo(queued).fileName(),
                     //: %1 is the recording's file name, %2 why the server refused it.
                     QCoreApplication::translate("Online", "リプレイ %1 は送れませんでした：%2").arg(QFileInfo(queued).fileName(), r.problem));
            if (onDone)
                onDone(queued, r.ok());
            sendNext();
            return;
        }
        // Down, slow, busy or refusing the name's token: the run stays for a later try.
        busy_ = false;
        tell(r.code, QCoreApplication::translate("Online", "リプレイを送れませんでした。あとでもう一度送ります。\n%1").arg(r.problem));
        retry_.setEnabled(true);
    });
}

} // namespace online
