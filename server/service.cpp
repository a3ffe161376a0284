// SPDX-License-Identifier: GPL-3.0-or-later
#include "service.h"

#include "scores/ranking.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagepack.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <httplib.h>

#include <array>
#include <cstdio>

namespace server {

namespace {

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Every JSON reply goes out compact, and the status set here replaces whatever the response held
// before, including the 200 the route wrapper presets.
void setJson(httplib::Response& res, int status, const QJsonObject& o)
{
    res.status = status;
    res.set_content(QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

// Only five fields are always present. A refused run adds its reason, and a verified run adds
// score, stage and ticks, each read as 0 if the store left it NULL. A queued run carries neither.
QJsonObject runJson(const RunRow& r)
{
    QJsonObject o{{"id", qint64(r.id)}, {"player", r.player}, {"status", r.status}, {"board", r.board},
                  {"submitted", r.submitted}};
    if (r.status == QLatin1String("refused"))
        o["reason"] = r.reason;
    if (r.status == QLatin1String("verified")) {
        o["score"] = qint64(r.score.value_or(0));
        o["stage"] = qint64(r.stage.value_or(0));
        o["ticks"] = qint64(r.ticks.value_or(0));
    }
    return o;
}

// The author field is the uploading player's name, as the store joins it in from the players
// table.
QJsonObject packJson(const PackRow& p)
{
    return {{"id", qint64(p.id)}, {"title", p.title}, {"author", p.author}, {"stages", qint64(p.stages)},
            {"downloads", qint64(p.downloads)}, {"uploaded", p.uploaded}, {"sha256", p.sha256}};
}

// A whole number parameter in [low, high]; fallback when absent or unreadable.
int64_t intParam(const httplib::Request& req, const char* name, int64_t fallback, int64_t low, int64_t high)
{
    if (!req.has_param(name))
        return fallback;
    bool ok = false;
    const qint64 v = QString::fromStdString(req.get_param_value(name)).toLongLong(&ok);
    if (!ok)
        return fallback;
    // Example: limit=500 within [1, 100] gives 100, limit=-3 gives 1, and limit=abc or no limit at
    // all gives the fallback. A number too large for 64 bits also fails toLongLong and falls back.
    return std::clamp<int64_t>(v, low, high);
}

int64_t pathId(const httplib::Request& req)
{
    bool ok = false;
    // The route patterns allow only 1 to 18 digits in the first capture, and 18 digits always fit
    // in a signed 64-bit value. The -1 for an unreadable id names no stored row, so the handler
    // answers 404.
    const qint64 v = QString::fromStdString(req.matches[1]).toLongLong(&ok);
    return ok ? v : -1;
}

bool sameInConstantTime(const QByteArray& a, const QByteArray& b)
{
    // Only the lengths show up in timing. When the lengths match, every byte pair is visited and
    // each difference is ORed into diff, so the loop takes the same time wherever the first
    // mismatch sits.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// A name the hall of fame would store exactly as typed.
bool goodName(const QString& name)
{
    // An empty name is refused, and so is one with whitespace at either end, because trimming
    // would change it.
    if (name.isEmpty() || name != name.trimmed())
        return false;
    // Invisible control and format characters are refused here, before the ranking code's own
    // checks run.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    // The name passes only if the ranking code finds no letter it cannot store and its cleaning
    // returns the name unchanged.
    return scores::unstorableLetters(name).isEmpty() && scores::cleanPlayerName(name) == name;
}

} // namespace

// Every error reply has one shape: a short machine code under error and an English sentence under
// message, for example not_found with no such run.
void setError(httplib::Response& res, int status, const char* code, const QString& message)
{
    setJson(res, status, {{"error", QString::fromLatin1(code)}, {"message", message}});
}

// The limiters take a rate per second and a burst. With the defaults, reads refill at 2000 per
// second with a burst of 4000. Writes refill at 30 per minute, which is 0.5 per second, with a
// burst of 30. The write burst never drops below 1, so even a tiny write rate lets one write
// through.
Service::Service(Store& store, const Referee& referee, Metrics& metrics, Options options)
    : store_(store), referee_(referee), metrics_(metrics), options_(std::move(options)),
      http_(std::make_unique<httplib::Server>()), reads_(options_.readsPerSecond, options_.readsPerSecond * 2),
      writes_(options_.writesPerMinute / 60.0, std::max(1.0, options_.writesPerMinute))
{
    auto& h = *http_;
    const int threads = options_.threads;
    // httplib calls this factory when it starts listening, and gets a pool of options_.threads
    // worker threads.
    h.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    h.set_read_timeout(std::chrono::milliseconds(options_.readTimeoutMs));
    // Writes get the same bound as reads, so a client that stops reading its reply is dropped
    // after the same interval.
    h.set_write_timeout(std::chrono::milliseconds(options_.readTimeoutMs));
    // An idle kept-alive connection is a silent sender too (whole seconds are all the library takes).
    h.set_keep_alive_timeout(std::clamp<time_t>(options_.readTimeoutMs / 1000, 1, 5));
    // Up to 10000 requests may share one kept-alive connection before the server closes it.
    h.set_keep_alive_max_count(10000);
    // Headers and body go out as separate writes; without this each reply waits for a delayed ACK.
    h.set_tcp_nodelay(true);
    // The largest body any route takes; each route holds its own body to its own cap.
    h.set_payload_max_length(size_t(MaxRecordingBytes));
    // Only replies the library produced itself, with an empty body, are turned into JSON errors. A
    // body a handler already wrote, such as getRun's 404, is kept as it is.
    h.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty())
            return;
        switch (res.status) {
        case 404: setError(res, 404, "not_found", QStringLiteral("no such resource")); break;
        case 413: setError(res, 413, "too_large", QStringLiteral("the body is larger than this route takes")); break;
        case 400: setError(res, 400, "bad_request", QStringLiteral("the request could not be read")); break;
        default: setError(res, res.status, "error", QStringLiteral("the request failed")); break;
        }
    });
    // Any exception a route lets through ends as a 500 with a fixed message. The text of a
    // std::exception goes only to stderr, never to the client.
    h.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
        QString what = QStringLiteral("internal error");
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
        } catch (...) {
        }
        setError(res, 500, "internal", what);
    });

    // The third argument is the label the metrics use, so every id shares one series, such as
    // /api/v1/runs/{id}, instead of one series per id.
    route("GET", "/healthz", "/healthz", &Service::health);
    route("GET", "/metrics", "/metrics", &Service::metricsText);
    route("POST", "/api/v1/players", "/api/v1/players", &Service::claimName);
    route("GET", "/api/v1/me", "/api/v1/me", &Service::me);
    route("POST", "/api/v1/runs", "/api/v1/runs", &Service::submitRun);
    route("GET", R"(/api/v1/runs/(\d{1,18}))", "/api/v1/runs/{id}", &Service::getRun);
    route("GET", R"(/api/v1/runs/(\d{1,18})/recording)", "/api/v1/runs/{id}/recording", &Service::getRecording);
    route("GET", "/api/v1/ranks", "/api/v1/ranks", &Service::getRanks);
    route("GET", "/api/v1/boards", "/api/v1/boards", &Service::getBoards);
    route("POST", "/api/v1/packs", "/api/v1/packs", &Service::uploadPack);
    route("GET", "/api/v1/packs", "/api/v1/packs", &Service::listPacks);
    route("GET", R"(/api/v1/packs/(\d{1,18}))", "/api/v1/packs/{id}", &Service::getPack);
    route("GET", R"(/api/v1/packs/(\d{1,18})/file)", "/api/v1/packs/{id}/file", &Service::getPackFile);

    // The metrics read the queue length through this callback, which captures this. The destructor
    // resets it before the Service goes away.
    metrics_.queueLength = [this] { return store_.queueLength(); };
}

Service::~Service()
{
    // stop wakes the worker, which sees stopping_ and leaves its loop, so the join below returns.
    // Clearing queueLength afterwards drops the callback that points into this object.
    stop();
    if (verifier_.joinable())
        verifier_.join();
    metrics_.queueLength = nullptr;
}

void Service::route(const char* method, const std::string& pattern, const std::string& name, Handler h)
{
    // Every route runs through this wrapper in order. First the per-address read limit is applied.
    // Then the handler runs with the status preset to 200, so a handler that only sets content
    // answers 200. Finally one metrics sample is recorded with the route label and the final
    // status, and refused requests are counted too.
    auto wrapped = [this, h, name, method = std::string(method)](const httplib::Request& req, httplib::Response& res) {
        const Stopwatch watch;
        // Reads are limited per address; writes have their own, stricter limits once the player is known.
        if (!reads_.take("a:" + clientAddress(req))) {
            setError(res, 429, "rate_limited", QStringLiteral("too many requests from this address"));
        } else {
            try {
                res.status = 200;
                (this->*h)(req, res);
            } catch (const DatabaseError& e) {
                // A store failure becomes a 503. Other exceptions leave the wrapper and reach the
                // server's exception handler.
                std::fprintf(stderr, "database: %s\n", e.what());
                setError(res, 503, "unavailable", QStringLiteral("the store did not answer"));
            }
        }
        metrics_.request(method, name, res.status, watch.seconds());
    };
    // Only GET and POST are registered, and any method string other than GET is registered as
    // POST.
    if (std::string(method) == "GET")
        http_->Get(pattern, wrapped);
    else
        http_->Post(pattern, wrapped);
}

int Service::bind()
{
    // Port 0 asks the library for any free port and returns the one it chose. Otherwise the
    // requested port is returned on success.
    if (options_.port == 0)
        return http_->bind_to_any_port(options_.host);
    return http_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
}

void Service::serve()
{
    // With verifiers at 0 no worker thread starts, and queued runs wait for another process.
    // listen_after_bind blocks this thread until stop.
    if (options_.verifiers > 0)
        verifier_ = std::thread([this] { verifyLoop(); });
    http_->listen_after_bind();
}

void Service::stop()
{
    {
        // stopping_ is set under mutex_, so a thread that has checked its wait predicate but not
        // yet gone to sleep cannot miss the notify that follows.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    verdict_.notify_all();
    http_->stop();
}

// One worker per process: the game's clock and program values belong to the process, so a second
// worker would need a second process (which is how verification grows: more processes, more machines).
void Service::verifyLoop()
{
    // Each pass plays at most one queued run. stopping_ is only checked between passes, so a run
    // already being played is finished before the loop ends.
    while (!stopping_) {
        bool did = false;
        try {
            // The store picks the oldest queued run and hands its recording to this callback. The
            // verdict the callback returns is written under this process's worker name.
            did = store_.verifyNext(
                [this](const QByteArray& recording) {
                    const Stopwatch watch;
                    const Verdict v = Referee::play(recording);
                    metrics_.verification(v.verified ? "verified" : "refused", watch.seconds());
                    return v;
                },
                options_.worker, now());
        } catch (const DatabaseError& e) {
            // A store failure is logged and counts as nothing done, so the loop waits up to 250 ms
            // before trying again.
            std::fprintf(stderr, "verification: %s\n", e.what());
        }
        if (did) {
            // Moving generation_ on makes cached rank pages from before this verdict stop
            // matching. verdicts_ is counted under mutex_ so that getRun calls waiting in this
            // process see the change in their predicate.
            ++generation_;
            {
                std::lock_guard lock(mutex_);
                ++verdicts_;
            }
            verdict_.notify_all();
            // After a verdict the loop looks for the next run at once, with no wait.
            continue;
        }
        // Nothing queued: wait for a submission here, or look again in a while for those other
        // processes accepted.
        std::unique_lock lock(mutex_);
        // submitRun's notify_one and stop's notify_all both cut this wait short.
        work_.wait_for(lock, std::chrono::milliseconds(250));
    }
}

std::optional<PlayerRow> Service::authorised(const httplib::Request& req, httplib::Response& res)
{
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // The header must be Bearer followed by at least one character, and be under 200 characters in
    // all. A malformed header, an unknown token and a hidden player all get the same 401.
    if (header.size() > prefix.size() && header.size() < 200 && header.compare(0, prefix.size(), prefix) == 0) {
        // Only the token's SHA-256 is stored, so the lookup is by hash. The constant-time
        // comparison then confirms that the row found holds exactly this hash.
        const QByteArray hash = sha256Hex(QByteArray::fromStdString(header.substr(prefix.size())));
        const auto player = store_.playerByTokenHash(hash);
        if (player && sameInConstantTime(player->tokenHash, hash) && !player->hidden)
            return player;
    }
    setError(res, 401, "unauthorized", QStringLiteral("a valid bearer token is needed"));
    return std::nullopt;
}

std::string Service::clientAddress(const httplib::Request& req) const
{
    // Without proxy mode, or when the header is absent, the peer's socket address is used.
    if (!options_.behindProxy || !req.has_header("X-Forwarded-For"))
        return req.remote_addr;
    // The proxy appends the address it saw last; anything before it the client may have written itself.
    const std::string chain = req.get_header_value("X-Forwarded-For");
    // Example: a header of "x, y" yields "y" once the spaces are trimmed. A header with no comma
    // is taken whole.
    std::string last = chain.substr(chain.find_last_of(',') == std::string::npos ? 0 : chain.find_last_of(',') + 1);
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    // An empty entry falls back to the peer's address; a trailing comma or a header of only spaces
    // both produce one. So does an entry over 64 characters.
    return last.empty() || last.size() > 64 ? req.remote_addr : last;
}

bool Service::writeAllowed(const httplib::Request& req, httplib::Response& res, const PlayerRow& player)
{
    // Both buckets are charged before either result is checked, so every call spends from each.
    // The player and address keys live in the one limiter, kept apart by their prefixes.
    const bool byPlayer = writes_.take("p:" + std::to_string(player.id));
    // This a: key is the same one claimName charges, so name claims and uploads from one address
    // share a budget.
    const bool byAddress = writes_.take("a:" + clientAddress(req));
    if (byPlayer && byAddress)
        return true;
    setError(res, 429, "rate_limited", QStringLiteral("too many submissions; wait a while"));
    return false;
}

void Service::health(const httplib::Request&, httplib::Response& res)
{
    res.set_content("ok", "text/plain");
}

void Service::metricsText(const httplib::Request&, httplib::Response& res)
{
    // The content type is the one the Prometheus text exposition format uses.
    res.set_content(metrics_.text(), "text/plain; version=0.0.4");
}

void Service::claimName(const httplib::Request& req, httplib::Response& res)
{
    // Size is checked before the rate limit, so an oversized claim costs nothing from the
    // address's budget.
    if (qint64(req.body.size()) > MaxJsonBytes)
        return setError(res, 413, "too_large", QStringLiteral("a JSON body is at most 16 KiB"));
    // Claims are writes without a player yet: the address alone is limited.
    if (!writes_.take("a:" + clientAddress(req)))
        return setError(res, 429, "rate_limited", QStringLiteral("too many requests from this address"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
    // Anything but a JSON object whose name is a string is a 400, including a name sent as a
    // number.
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value("name").isString())
        return setError(res, 400, "bad_request", QStringLiteral("expected {\"name\": TEXT}"));
    const QString name = doc.object().value("name").toString();
    if (!goodName(name))
        return setError(res, 400, "bad_name",
                        QStringLiteral("a name is 1 to 8 characters that the hall of fame stores as typed"));
    // 32 random bytes from the system's source; only their hash is kept.
    std::array<quint32, 8> raw;
    // Eight 32-bit words give the 32 bytes, which are written out as 64 hex characters.
    QRandomGenerator::system()->fillRange(raw.data(), raw.size());
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(raw.data()), sizeof raw).toHex();
    // addPlayer returns no id when the insert breaks a unique column, and that is answered as
    // name_taken.
    if (!store_.addPlayer(name, sha256Hex(token), now()))
        return setError(res, 409, "name_taken", QStringLiteral("that name belongs to another player"));
    // This reply is the only place the token itself is sent. The store keeps only its hash, so it
    // cannot be sent again.
    setJson(res, 201, {{"name", name}, {"token", QString::fromLatin1(token)}});
}

void Service::me(const httplib::Request& req, httplib::Response& res)
{
    // When authorised returns nothing it has already written the 401.
    const auto player = authorised(req, res);
    if (!player)
        return;
    QJsonArray runs, packs;
    // Both lists come from store queries that skip the hidden filter the public reads apply, and
    // both are in id order.
    for (const RunRow& r : store_.runsOf(player->id))
        runs.append(runJson(r));
    for (const PackRow& p : store_.packsOf(player->id))
        packs.append(packJson(p));
    setJson(res, 200, {{"name", player->name}, {"runs", runs}, {"packs", packs}});
}

void Service::submitRun(const httplib::Request& req, httplib::Response& res)
{
    const auto player = authorised(req, res);
    if (!player)
        return;
    // Authentication comes first here, so an unknown client gets a 401 before its body size is
    // judged.
    if (qint64(req.body.size()) > MaxRecordingBytes)
        return setError(res, 413, "too_large", QStringLiteral("a recording is at most 4 MiB"));
    if (!writeAllowed(req, res, *player))
        return;
    const QByteArray bytes = QByteArray::fromStdString(req.body);
    // A recording that does not parse is refused, with the reader's own error text appended to the
    // message.
    const replay::ReadResult read = replay::readReplay(bytes);
    if (!read.replay)
        return setError(res, 400, "bad_recording", QStringLiteral("the recording does not read: ") + read.error);
    // The referee works out the board from the replay and is handed the store. An empty board
    // means refusal, and the referee's code and message are passed to the client unchanged.
    const Classified c = referee_.classify(*read.replay, store_);
    if (c.board.isEmpty())
        return setError(res, 400, c.code.toLatin1().constData(), c.message);
    // The recording's SHA-256 is UNIQUE across all submissions, so the same bytes sent again, by
    // anyone, give no id and a 409.
    const auto id = store_.addRun(player->id, bytes, sha256Hex(bytes), c.board, now());
    if (!id)
        return setError(res, 409, "duplicate", QStringLiteral("this recording was submitted before"));
    // This wakes this process's worker if it is idle. Workers in other processes find the run on
    // their next 250 ms look.
    work_.notify_one();
    setJson(res, 202, {{"id", qint64(*id)}, {"status", "queued"}});
}

void Service::getRun(const httplib::Request& req, httplib::Response& res)
{
    const int64_t id = pathId(req);
    // ?wait=MS holds the answer while the run is queued, up to that long, so a client need not poll.
    const int64_t waitMs = intParam(req, "wait", 0, 0, MaxWaitMs);
    // Example: ?wait=3000 sets a deadline 3 s ahead. Values above MaxWaitMs are cut to 10000, and
    // a missing or unreadable wait means no waiting at all.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto run = store_.run(id);
    // The run is read again until it leaves queued, the deadline passes or the service stops. A
    // missing or hidden run ends the loop at once.
    while (run && run->status == QLatin1String("queued") && std::chrono::steady_clock::now() < until && !stopping_) {
        std::unique_lock lock(mutex_);
        // Reading verdicts_ under mutex_ means only a verdict stored after this point ends the
        // wait early. Otherwise each slice lasts at most 100 ms.
        const uint64_t seen = verdicts_;
        // This process's worker says when it is done; another process's is seen on the next look.
        verdict_.wait_until(lock, std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)),
                            [&] { return verdicts_ != seen || stopping_; });
        // The lock is released before the store read, so the worker and other waiters are not held
        // up while this request queries.
        lock.unlock();
        run = store_.run(id);
    }
    if (!run)
        return setError(res, 404, "not_found", QStringLiteral("no such run"));
    setJson(res, 200, runJson(*run));
}

void Service::getRecording(const httplib::Request& req, httplib::Response& res)
{
    // Only verified, visible runs give their recording. Queued or refused runs answer 404, just
    // like an unknown id.
    const auto bytes = store_.verifiedRecording(pathId(req));
    if (!bytes)
        return setError(res, 404, "not_found", QStringLiteral("no verified run with that id"));
    res.set_content(bytes->toStdString(), "application/octet-stream");
}

void Service::getRanks(const httplib::Request& req, httplib::Response& res)
{
    // A missing board parameter reads as empty text and is queried like any other name. Anything
    // past 100 characters is dropped.
    const QString board = QString::fromStdString(req.get_param_value("board")).left(100);
    const int limit = int(intParam(req, "limit", 20, 1, MaxListLimit));
    const int offset = int(intParam(req, "offset", 0, 0, 1'000'000'000));
    // The key joins the three inputs, for example main-1|20|0, so each page of each board is
    // cached separately.
    const std::string key = board.toStdString() + '|' + std::to_string(limit) + '|' + std::to_string(offset);
    const auto now = std::chrono::steady_clock::now();
    // The generation is read before the store is. A verdict stored during the read therefore
    // leaves this page already stale when it is cached.
    const uint64_t generation = generation_;
    {
        std::lock_guard lock(cacheMutex_);
        const auto it = rankPages_.find(key);
        // A page from before the latest verdict never answers, and refreshing is not set for it.
        // Every request then runs the query until one of them stores a current page.
        if (it != rankPages_.end() && it->second.generation == generation) {
            CachedPage& page = it->second;
            const auto age = now - page.at;
            // Example: a page cached at t=0 answers alone until t=1 s. The first request after
            // that marks it refreshing and reads the store, while other requests still get the old
            // body. Once the page is 5 s old, the next request reads the store as well.
            if (age < std::chrono::seconds(1) || (page.refreshing && age < std::chrono::seconds(5))) {
                res.set_content(page.body, "application/json");
                return;
            }
            page.refreshing = true;
        }
    }
    std::vector<RankRow> rows;
    // If the store throws, the mark is cleared so the next request tries again, and the exception
    // goes on to the route wrapper.
    try {
        rows = store_.ranks(board, limit, offset);
    } catch (...) {
        std::lock_guard lock(cacheMutex_);
        if (const auto it = rankPages_.find(key); it != rankPages_.end())
            it->second.refreshing = false;
        throw;
    }
    QJsonArray ranks;
    // Ranks count on from the offset: with offset 20, the first row is rank 21.
    int n = offset;
    for (const RankRow& r : rows)
        ranks.append(QJsonObject{{"rank", ++n}, {"player", r.player}, {"run", qint64(r.run)},
                                 {"score", qint64(r.score)}, {"stage", qint64(r.stage)},
                                 {"ticks", qint64(r.ticks)}, {"submitted", r.submitted}});
    setJson(res, 200, {{"board", board}, {"ranks", ranks}});
    std::lock_guard lock(cacheMutex_);
    // Past 10000 entries the whole cache is dropped at once rather than evicting single pages.
    if (rankPages_.size() > 10000)
        rankPages_.clear(); // pages asked for once each are not worth keeping
    // The page is stored with the time it was read and the generation seen before the read, and
    // with refreshing cleared.
    rankPages_[key] = {res.body, now, generation, false};
}

void Service::getBoards(const httplib::Request&, httplib::Response& res)
{
    // Example: main-3 is titled From main stage 3, and pack-12-4 is titled with pack 12's title
    // followed by stage 4. Any other board name keeps the whole-game title.
    static const QRegularExpression mainStage(QStringLiteral("^main-(\\d+)$"));
    static const QRegularExpression packStage(QStringLiteral("^pack-(\\d+)-(\\d+)$"));
    QJsonArray boards;
    for (const BoardRow& b : store_.boards()) {
        QString title = QStringLiteral("The whole game");
        if (const auto m = mainStage.match(b.board); m.hasMatch()) {
            title = QStringLiteral("From main stage %1").arg(m.captured(1));
        } else if (const auto p = packStage.match(b.board); p.hasMatch()) {
            // Each pack board costs one store lookup. store_.pack returns nothing for a hidden
            // pack or for a pack whose author is hidden.
            const auto pack = store_.pack(p.captured(1).toLongLong());
            if (!pack)
                continue; // a hidden pack's board is hidden with it
            title = QStringLiteral("%1, stage %2").arg(pack->title, p.captured(2));
        }
        boards.append(QJsonObject{{"board", b.board}, {"title", title}, {"runs", qint64(b.runs)}});
    }
    setJson(res, 200, {{"boards", boards}});
}

void Service::uploadPack(const httplib::Request& req, httplib::Response& res)
{
    const auto player = authorised(req, res);
    if (!player)
        return;
    // The order matches submitRun: authentication, then size, then the rate limit.
    if (qint64(req.body.size()) > MaxPackBytes)
        return setError(res, 413, "too_large", QStringLiteral("a stage pack is at most 1 MiB"));
    if (!writeAllowed(req, res, *player))
        return;
    const QByteArray bytes = QByteArray::fromStdString(req.body);
    // The same reader and the same checks as the game's own import.
    const stagetext::PackResult parsed = stagetext::parsePack(bytes);
    QList<stagetext::Fault> faults = parsed.faults;
    // The import checks run only when parsing succeeded, because they need the parsed pack.
    if (parsed.ok())
        faults += stagetext::importFaults(parsed.pack);
    QStringList lines;
    for (const stagetext::Fault& f : faults)
        lines << (f.line > 0 ? QStringLiteral("line %1: %2").arg(f.line).arg(f.english) : f.english);
    // The empty-pack and missing-title checks apply only when no fault was found, so a pack that
    // failed to parse is not also reported as empty.
    if (faults.isEmpty() && parsed.pack.stages.isEmpty())
        lines << QStringLiteral("the pack holds no stage");
    if (faults.isEmpty() && parsed.pack.header.title.trimmed().isEmpty())
        lines << QStringLiteral("the pack has no title");
    // Every problem goes back in a single 400, one per line.
    if (!lines.isEmpty())
        return setError(res, 400, "bad_pack", lines.join(QLatin1Char('\n')));
    std::vector<PackStage> stages;
    // Each stage is stored with its slot and a hash of its map and roster, which is what
    // packsWithStage later searches by.
    for (const stagetext::StageSource& s : parsed.pack.stages)
        stages.push_back({s.stage, recordsHash(s.map, s.roster)});
    const QByteArray sha = sha256Hex(bytes);
    // The title is stored trimmed. The pack's SHA-256 is UNIQUE, so the same bytes uploaded again
    // give a 409.
    const auto id = store_.addPack(player->id, parsed.pack.header.title.trimmed(), bytes, sha, stages, now());
    if (!id)
        return setError(res, 409, "duplicate", QStringLiteral("this pack was uploaded before"));
    // The reply is read back from the store, so it carries the author's name and the counters as
    // stored. If the read finds nothing, a default PackRow is sent.
    const auto pack = store_.pack(*id);
    setJson(res, 201, packJson(pack.value_or(PackRow{})));
}

void Service::listPacks(const httplib::Request& req, httplib::Response& res)
{
    // Any sort value other than downloads gives newest first.
    const bool byDownloads = req.get_param_value("sort") == "downloads";
    const QString text = QString::fromStdString(req.get_param_value("q")).left(100);
    const QString author = QString::fromStdString(req.get_param_value("author")).left(100);
    const int limit = int(intParam(req, "limit", 20, 1, MaxListLimit));
    const int offset = int(intParam(req, "offset", 0, 0, 1'000'000'000));
    QJsonArray packs;
    for (const PackRow& p : store_.packs(byDownloads, text, author, limit, offset))
        packs.append(packJson(p));
    setJson(res, 200, {{"packs", packs}});
}

void Service::getPack(const httplib::Request& req, httplib::Response& res)
{
    // Hidden packs, and packs of hidden players, answer 404 just like unknown ids.
    const auto pack = store_.pack(pathId(req));
    if (!pack)
        return setError(res, 404, "not_found", QStringLiteral("no such pack"));
    setJson(res, 200, packJson(*pack));
}

void Service::getPackFile(const httplib::Request& req, httplib::Response& res)
{
    // Each successful fetch adds one to the pack's download count.
    const auto bytes = store_.downloadPack(pathId(req));
    if (!bytes)
        return setError(res, 404, "not_found", QStringLiteral("no such pack"));
    res.set_content(bytes->toStdString(), "application/octet-stream");
}

} // namespace server
