// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HTTP side: the routes of the versioned API over the store, the hostile-client guards (body caps,
// read timeouts, rate limits), and the verification worker that plays queued runs through.

#include "metrics.h"
#include "ratelimit.h"
#include "referee.h"
#include "store.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <chrono>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace server {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    int verifiers = 1;            // 0: this process only answers; another verifies
    int readTimeoutMs = 5000;     // a sender silent this long is dropped
    double writesPerMinute = 30;  // per token and per address, with a burst of as many
    double readsPerSecond = 2000; // per address, with a burst of twice as many
    int threads = 32;
    bool behindProxy = false;     // the client's address is the last one X-Forwarded-For names
    QString worker;               // names this process in the store's verdicts
};

constexpr qint64 MaxRecordingBytes = 4 * 1024 * 1024;
constexpr qint64 MaxPackBytes = 1024 * 1024;
constexpr qint64 MaxJsonBytes = 16 * 1024;
constexpr int MaxListLimit = 100;
constexpr int MaxWaitMs = 10000;

class Service {
public:
    Service(Store& store, const Referee& referee, Metrics& metrics, Options options);
    ~Service();
    // Binds; the port actually bound (the one asked, or any free one for 0), or -1.
    int bind();
    // Serves until stop().
    void serve();
    void stop();

private:
    using Handler = void (Service::*)(const httplib::Request&, httplib::Response&);
    void route(const char* method, const std::string& pattern, const std::string& name, Handler h);
    void verifyLoop();

    void health(const httplib::Request&, httplib::Response&);
    void metricsText(const httplib::Request&, httplib::Response&);
    void claimName(const httplib::Request&, httplib::Response&);
    void me(const httplib::Request&, httplib::Response&);
    void submitRun(const httplib::Request&, httplib::Response&);
    void getRun(const httplib::Request&, httplib::Response&);
    void getRecording(const httplib::Request&, httplib::Response&);
    void getRanks(const httplib::Request&, httplib::Response&);
    void getBoards(const httplib::Request&, httplib::Response&);
    void uploadPack(const httplib::Request&, httplib::Response&);
    void listPacks(const httplib::Request&, httplib::Response&);
    void getPack(const httplib::Request&, httplib::Response&);
    void getPackFile(const httplib::Request&, httplib::Response&);

    // The player the bearer token names; answers 401 itself when none.
    std::optional<PlayerRow> authorised(const httplib::Request&, httplib::Response&);
    // Who is asking, for the rate limits: the peer, or behind a reverse proxy the address it names.
    std::string clientAddress(const httplib::Request&) const;
    // One write for this player and address; answers 429 itself when over the limit.
    bool writeAllowed(const httplib::Request&, httplib::Response&, const PlayerRow& player);

    Store& store_;
    const Referee& referee_;
    Metrics& metrics_;
    Options options_;
    std::unique_ptr<httplib::Server> http_;
    RateLimiter reads_, writes_;

    std::mutex mutex_;
    std::condition_variable work_;    // a run was queued here, or stopping
    std::condition_variable verdict_; // a run was verified here
    uint64_t verdicts_ = 0;
    std::atomic<bool> stopping_{false};

    // Rank pages as answered, for a second and only until this process stores a verdict: reads are most
    // of the traffic and a hot board is asked for many times a second. When a page grows old one request
    // reads it anew while the others are still given the old one, so the store never sees a crowd.
    struct CachedPage {
        std::string body;
        std::chrono::steady_clock::time_point at;
        uint64_t generation = 0;
        bool refreshing = false;
    };
    std::mutex cacheMutex_;
    std::unordered_map<std::string, CachedPage> rankPages_;
    std::atomic<uint64_t> generation_{0};
    std::thread verifier_;
};

void setError(httplib::Response& res, int status, const char* code, const QString& message);

} // namespace server
