// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends the queued runs to the server in the background, one after another, never waiting for the
// network: a kick starts it, each answer sends the next. A run the server refuses for good leaves the
// queue; one that could not be sent stays and is tried again later. Each problem is told the player once.

#include "client.h"

#include "platform/core/timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace online {

class RunSender {
public:
    // How long after a failed send the queue is tried again.
    static constexpr int RetryMs = 5 * 60 * 1000;

    explicit RunSender(HttpTransport* transport = nullptr);
    ~RunSender();

    // Sends what the queue holds, when the player's settings say so; nothing when a send is under way.
    void kick();
    bool busy() const { return busy_; }

    // A problem the player has not been told of yet, in their language.
    std::function<void(const QString& text)> onProblem;
    // Heard when a run left the queue: sent (true) or refused for good.
    std::function<void(const QString& queued, bool sent)> onDone;

private:
    void sendNext();
    void tell(const QString& code, const QString& text);

    HttpTransport* transport_;
    std::unique_ptr<Client> client_;
    std::vector<std::unique_ptr<Client>> retired_;
    QString clientFor_;
    bool busy_ = false;
    platform::Timer retry_{RetryMs};
};

} // namespace online
