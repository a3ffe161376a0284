// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include <QStringList>

namespace server {

namespace {

// The schema, one step per version; {id}, {blob} and {big} stand for the store's own types.
const std::vector<std::vector<std::string>>& migrations()
{
    // Each inner list is one schema version: list k brings the schema to version k+1. migrate
    // applies only the lists after the highest version recorded, so a change goes into a new list
    // at the end. Editing a list that is already applied changes nothing on stores that have it.
    static const std::vector<std::vector<std::string>> steps = {
        {
            "CREATE TABLE players (id {id}, name TEXT NOT NULL UNIQUE, token_hash TEXT NOT NULL UNIQUE, "
            "hidden INTEGER NOT NULL DEFAULT 0, created TEXT NOT NULL)",
            "CREATE TABLE packs (id {id}, player_id {big} NOT NULL REFERENCES players(id), title TEXT NOT NULL, "
            "stages INTEGER NOT NULL, downloads {big} NOT NULL DEFAULT 0, uploaded TEXT NOT NULL, "
            "sha256 TEXT NOT NULL UNIQUE, body {blob} NOT NULL, hidden INTEGER NOT NULL DEFAULT 0)",
            "CREATE TABLE pack_stages (pack_id {big} NOT NULL REFERENCES packs(id), position INTEGER NOT NULL, "
            "slot INTEGER NOT NULL, records_sha256 TEXT NOT NULL, PRIMARY KEY (pack_id, position))",
            "CREATE INDEX pack_stages_by_records ON pack_stages (slot, records_sha256)",
            // Every accepted run, queued until a worker has played it through.
            "CREATE TABLE submissions (id {id}, player_id {big} NOT NULL REFERENCES players(id), "
            "recording {blob} NOT NULL, sha256 TEXT NOT NULL UNIQUE, status TEXT NOT NULL, reason TEXT, "
            "board TEXT NOT NULL, score {big}, stage INTEGER, ticks {big}, submitted TEXT NOT NULL, "
            "verified TEXT, verified_by TEXT, hidden INTEGER NOT NULL DEFAULT 0)",
            "CREATE INDEX submissions_queue ON submissions (status, id)",
            "CREATE INDEX submissions_board ON submissions (board, status, player_id)",
            "CREATE INDEX submissions_player ON submissions (player_id, id)",
        },
    };
    return steps;
}

std::string typed(std::string sql, Dialect d)
{
    // Example: {id} becomes INTEGER PRIMARY KEY AUTOINCREMENT on SQLite and BIGSERIAL PRIMARY KEY
    // on PostgreSQL.
    const std::pair<const char*, const char*> types[] = {
        {"{id}", d == Dialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY"},
        {"{blob}", d == Dialect::Sqlite ? "BLOB" : "BYTEA"},
        {"{big}", d == Dialect::Sqlite ? "INTEGER" : "BIGINT"},
    };
    // Each placeholder is replaced wherever it occurs, searching from the start again after each
    // replacement. No replacement contains a brace, so the loop ends.
    for (const auto& [from, to] : types)
        for (size_t at; (at = sql.find(from)) != std::string::npos;)
            sql.replace(at, std::string(from).size(), to);
    return sql;
}

// Times a store operation into the metrics.
class Timed {
public:
    // Timing starts when the object is built, before the connection is leased, so a sample
    // includes any wait for a connection.
    Timed(Metrics& m, const char* op) : m_(m), op_(op) {}
    // The time is recorded in the destructor, so early returns and thrown errors are timed too.
    ~Timed() { m_.database(op_, watch_.seconds()); }

private:
    Metrics& m_;
    const char* op_;
    Stopwatch watch_;
};

// NULL becomes nullopt. Score, stage and ticks stay NULL until a run is verified.
std::optional<int64_t> optionalInt(const Row& r, size_t i)
{
    if (r.isNull(i))
        return std::nullopt;
    return r.integer(i);
}

// runFrom reads these columns by position, so the two must change together.
#define RUN_COLUMNS \
    "s.id, p.name, s.status, s.reason, s.board, s.score, s.stage, s.ticks, s.submitted, s.hidden"

RunRow runFrom(const Row& r)
{
    RunRow run;
    run.id = r.integer(0);
    run.player = r.text(1);
    run.status = r.text(2);
    run.reason = r.text(3);
    run.board = r.text(4);
    run.score = optionalInt(r, 5);
    run.stage = optionalInt(r, 6);
    run.ticks = optionalInt(r, 7);
    run.submitted = r.text(8);
    run.hidden = r.integer(9) != 0;
    return run;
}

// packFrom reads these columns by position into PackRow's fields, with the player's name as the
// author.
#define PACK_COLUMNS "k.id, k.title, p.name, k.stages, k.downloads, k.uploaded, k.sha256"

PackRow packFrom(const Row& r)
{
    return {r.integer(0), r.text(1), r.text(2), r.integer(3), r.integer(4), r.text(5), r.text(6)};
}

} // namespace

void Store::migrate()
{
    // Creating the bookkeeping table, reading the version and applying the steps all happen inside
    // one write transaction.
    auto c = db_.lease();
    const Dialect d = c->dialect();
    WriteTransaction t(*c);
    // pg_advisory_xact_lock is held until the transaction ends. A process that waited on it then
    // reads the version the first process recorded and finds nothing left to do.
    if (d == Dialect::Postgres)
        c->exec("SELECT pg_advisory_xact_lock(4718001)"); // one process migrates, the others wait for it
    c->exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied TEXT NOT NULL)");
    const auto rows = c->query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    const int64_t have = rows.empty() ? 0 : rows[0].integer(0);
    const auto& steps = migrations();
    // Example: with one step, a new store at version 0 runs steps[0] and records version 1. A
    // store already at version 1 runs nothing.
    for (size_t v = size_t(have); v < steps.size(); ++v) {
        for (const std::string& sql : steps[v])
            c->exec(typed(sql, d));
        c->exec("INSERT INTO schema_migrations (version, applied) VALUES (?, CURRENT_TIMESTAMP)",
                {int64_t(v + 1)});
    }
    t.commit();
}

int Store::schemaVersion()
{
    auto c = db_.lease();
    // schema_migrations is created by migrate, so this reads 0 or more only after migrate has run.
    const auto rows = c->query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    return rows.empty() ? 0 : int(rows[0].integer(0));
}

std::optional<int64_t> Store::addPlayer(const QString& name, const QByteArray& tokenHash, const QString& now)
{
    Timed timed(metrics_, "add_player");
    auto c = db_.lease();
    WriteTransaction t(*c);
    // RETURNING id gives the new row's id. name and token_hash are both UNIQUE, and a clash on
    // either is reported as no id, with nothing committed.
    const auto rows = c->query("INSERT INTO players (name, token_hash, created) VALUES (?, ?, ?) RETURNING id",
                               {name, QString::fromLatin1(tokenHash), now});
    if (c->lastWasUniqueViolation() || rows.empty())
        return std::nullopt;
    t.commit();
    return rows[0].integer(0);
}

std::optional<PlayerRow> Store::playerByTokenHash(const QByteArray& tokenHash)
{
    Timed timed(metrics_, "player_by_token");
    auto c = db_.lease();
    // The hash is stored as Latin-1 text and read back as bytes, so the service can compare it
    // with the hash it computed.
    const auto rows = c->query("SELECT id, name, token_hash, hidden FROM players WHERE token_hash = ?",
                               {QString::fromLatin1(tokenHash)});
    if (rows.empty())
        return std::nullopt;
    return PlayerRow{rows[0].integer(0), rows[0].text(1), rows[0].bytes(2), rows[0].integer(3) != 0};
}

std::optional<int64_t> Store::addRun(int64_t player, const QByteArray& recording, const QByteArray& sha256,
                                     const QString& board, const QString& now)
{
    Timed timed(metrics_, "add_run");
    auto c = db_.lease();
    WriteTransaction t(*c);
    // Every run starts queued, with no score, stage or ticks. Its sha256 is UNIQUE across all
    // players.
    const auto rows = c->query(
        "INSERT INTO submissions (player_id, recording, sha256, status, board, submitted) "
        "VALUES (?, ?, ?, 'queued', ?, ?) RETURNING id",
        {player, recording, QString::fromLatin1(sha256), board, now});
    if (c->lastWasUniqueViolation() || rows.empty())
        return std::nullopt;
    t.commit();
    return rows[0].integer(0);
}

std::optional<RunRow> Store::run(int64_t id)
{
    Timed timed(metrics_, "run");
    auto c = db_.lease();
    // Hidden runs, and runs of hidden players, read as absent.
    const auto rows = c->query("SELECT " RUN_COLUMNS
                                   " FROM submissions s JOIN players p ON p.id = s.player_id "
                                     "WHERE s.id = ? AND s.hidden = 0 AND p.hidden = 0",
                               {id});
    if (rows.empty())
        return std::nullopt;
    return runFrom(rows[0]);
}

std::optional<QByteArray> Store::verifiedRecording(int64_t id)
{
    Timed timed(metrics_, "recording");
    auto c = db_.lease();
    const auto rows = c->query("SELECT s.recording FROM submissions s JOIN players p ON p.id = s.player_id "
                               "WHERE s.id = ? AND s.status = 'verified' AND s.hidden = 0 AND p.hidden = 0",
                               {id});
    if (rows.empty())
        return std::nullopt;
    return rows[0].bytes(0);
}

std::vector<RunRow> Store::runsOf(int64_t player)
{
    Timed timed(metrics_, "runs_of");
    auto c = db_.lease();
    std::vector<RunRow> out;
    // Unlike run, this query has no hidden filter, so a player's own list includes hidden runs, in
    // submission order.
    for (const Row& r : c->query("SELECT " RUN_COLUMNS
                                     " FROM submissions s JOIN players p ON p.id = s.player_id "
                                       "WHERE s.player_id = ? ORDER BY s.id",
                                 {player}))
        out.push_back(runFrom(r));
    return out;
}

std::vector<RankRow> Store::ranks(const QString& board, int limit, int offset)
{
    Timed timed(metrics_, "ranks");
    auto c = db_.lease();
    // Each player's best run first, then the players' bests in rank order.
    const auto rows = c->query(
        "SELECT id, name, score, stage, ticks, submitted FROM ("
        "  SELECT s.id, p.name, s.score, s.stage, s.ticks, s.submitted, ROW_NUMBER() OVER ("
        "    PARTITION BY s.player_id ORDER BY s.score DESC, s.ticks ASC, s.id ASC) AS nth "
        "  FROM submissions s JOIN players p ON p.id = s.player_id "
        "  WHERE s.board = ? AND s.status = 'verified' AND s.hidden = 0 AND p.hidden = 0) best "
        "WHERE nth = 1 ORDER BY score DESC, ticks ASC, id ASC LIMIT ? OFFSET ?",
        {board, int64_t(limit), int64_t(offset)});
    std::vector<RankRow> out;
    for (const Row& r : rows)
        out.push_back({r.integer(0), r.text(1), r.integer(2), r.integer(3), r.integer(4), r.text(5)});
    return out;
}

std::vector<BoardRow> Store::boards()
{
    Timed timed(metrics_, "boards");
    auto c = db_.lease();
    std::vector<BoardRow> out;
    // This counts verified, visible runs per board, in board-name order. A board with only queued
    // or refused runs is left out.
    for (const Row& r : c->query("SELECT s.board, COUNT(*) FROM submissions s JOIN players p ON p.id = s.player_id "
                                 "WHERE s.status = 'verified' AND s.hidden = 0 AND p.hidden = 0 "
                                 "GROUP BY s.board ORDER BY s.board"))
        out.push_back({r.text(0), QString(), r.integer(1)});
    return out;
}

int64_t Store::queueLength()
{
    auto c = db_.lease();
    // This counts every queued row, hidden ones included, and is not timed into the metrics.
    const auto rows = c->query("SELECT COUNT(*) FROM submissions WHERE status = 'queued'");
    return rows.empty() ? 0 : rows[0].integer(0);
}

bool Store::verifyNext(const std::function<Verdict(const QByteArray&)>& check, const QString& worker,
                       const QString& now)
{
    auto c = db_.lease();
    const bool postgres = c->dialect() == Dialect::Postgres;
    // On PostgreSQL the row stays locked while it is played through, so other processes' workers skip it;
    // should this process die, the lock goes with its connection and the run is queued again. SQLite
    // has one process and one worker: the run is read, played, and its verdict written only while it is
    // still queued.
    std::optional<WriteTransaction> t;
    if (postgres)
        t.emplace(*c);
    // The oldest queued run is taken first. SKIP LOCKED makes a worker pass over rows that another
    // process's transaction holds.
    const auto rows = c->query(std::string("SELECT id, recording FROM submissions WHERE status = 'queued' "
                                           "ORDER BY id LIMIT 1")
                               + (postgres ? " FOR UPDATE SKIP LOCKED" : ""));
    if (rows.empty())
        return false;
    const int64_t id = rows[0].integer(0);
    const Verdict v = check(rows[0].bytes(1));
    // On SQLite the write transaction opens only after the play has returned.
    if (!postgres)
        t.emplace(*c);
    // Only the verdict write is timed here. The callback measures the play itself.
    Timed timed(metrics_, "store_verdict");
    // The status = 'queued' guard leaves a run that is no longer queued as it is. true is returned
    // either way.
    if (v.verified)
        c->exec("UPDATE submissions SET status = 'verified', score = ?, stage = ?, ticks = ?, verified = ?, "
                "verified_by = ? WHERE id = ? AND status = 'queued'",
                {v.score, v.stage, v.ticks, now, worker, id});
    else
        c->exec("UPDATE submissions SET status = 'refused', reason = ?, verified = ?, verified_by = ? "
                "WHERE id = ? AND status = 'queued'",
                {v.reason, now, worker, id});
    t->commit();
    return true;
}

std::optional<int64_t> Store::addPack(int64_t player, const QString& title, const QByteArray& bytes,
                                      const QByteArray& sha256, const std::vector<PackStage>& stages,
                                      const QString& now)
{
    Timed timed(metrics_, "add_pack");
    auto c = db_.lease();
    WriteTransaction t(*c);
    // The pack row and all its stage rows commit together, so a duplicate sha256 leaves none of
    // them behind.
    const auto rows = c->query("INSERT INTO packs (player_id, title, stages, uploaded, sha256, body) "
                               "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                               {player, title, int64_t(stages.size()), now, QString::fromLatin1(sha256), bytes});
    if (c->lastWasUniqueViolation() || rows.empty())
        return std::nullopt;
    const int64_t id = rows[0].integer(0);
    // Positions count from 1 in the pack's order, so the third stage is position 3, and each row
    // also stores the stage's slot.
    for (size_t i = 0; i < stages.size(); ++i)
        c->exec("INSERT INTO pack_stages (pack_id, position, slot, records_sha256) VALUES (?, ?, ?, ?)",
                {id, int64_t(i + 1), int64_t(stages[i].slot), QString::fromLatin1(stages[i].recordsSha256)});
    t.commit();
    return id;
}

std::optional<PackRow> Store::pack(int64_t id)
{
    Timed timed(metrics_, "pack");
    auto c = db_.lease();
    // Hidden packs, and packs of hidden players, read as absent.
    const auto rows = c->query("SELECT " PACK_COLUMNS
                                   " FROM packs k JOIN players p ON p.id = k.player_id "
                                     "WHERE k.id = ? AND k.hidden = 0 AND p.hidden = 0",
                               {id});
    if (rows.empty())
        return std::nullopt;
    return packFrom(rows[0]);
}

std::vector<PackRow> Store::packs(bool byDownloads, const QString& text, const QString& author, int limit, int offset)
{
    Timed timed(metrics_, "packs");
    auto c = db_.lease();
    std::string sql = "SELECT " PACK_COLUMNS
                      " FROM packs k JOIN players p ON p.id = k.player_id WHERE k.hidden = 0 AND p.hidden = 0";
    std::vector<Value> params;
    // Searched text is a bound pattern whose own wildcards are escaped.
    auto pattern = [](const QString& s) {
        QString e = s.toLower();
        e.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        e.replace(QLatin1Char('%'), QLatin1String("\\%"));
        e.replace(QLatin1Char('_'), QLatin1String("\\_"));
        return QLatin1Char('%') + e + QLatin1Char('%');
    };
    if (!text.isEmpty()) {
        // The same pattern is bound twice, so it matches either the title or the author's name.
        sql += " AND (LOWER(k.title) LIKE ? ESCAPE '\\' OR LOWER(p.name) LIKE ? ESCAPE '\\')";
        params.push_back(pattern(text));
        params.push_back(pattern(text));
    }
    if (!author.isEmpty()) {
        // The author filter is an exact match on the player's name, not a pattern.
        sql += " AND p.name = ?";
        params.push_back(author);
    }
    // The id tie-break keeps the order fixed, so offset paging neither repeats nor skips packs
    // that share a download count.
    sql += byDownloads ? " ORDER BY k.downloads DESC, k.id DESC" : " ORDER BY k.id DESC";
    sql += " LIMIT ? OFFSET ?";
    params.push_back(int64_t(limit));
    params.push_back(int64_t(offset));
    std::vector<PackRow> out;
    for (const Row& r : c->query(sql, params))
        out.push_back(packFrom(r));
    return out;
}

std::vector<PackRow> Store::packsOf(int64_t player)
{
    Timed timed(metrics_, "packs_of");
    auto c = db_.lease();
    std::vector<PackRow> out;
    // This query has no hidden filter, so the owner's own list includes hidden packs.
    for (const Row& r : c->query("SELECT " PACK_COLUMNS
                                     " FROM packs k JOIN players p ON p.id = k.player_id "
                                       "WHERE k.player_id = ? ORDER BY k.id",
                                 {player}))
        out.push_back(packFrom(r));
    return out;
}

std::optional<QByteArray> Store::downloadPack(int64_t id)
{
    Timed timed(metrics_, "download_pack");
    auto c = db_.lease();
    // The read and the download count's increment commit together. A missing or hidden pack
    // returns nothing and counts nothing.
    WriteTransaction t(*c);
    const auto rows = c->query("SELECT k.body FROM packs k JOIN players p ON p.id = k.player_id "
                               "WHERE k.id = ? AND k.hidden = 0 AND p.hidden = 0",
                               {id});
    if (rows.empty())
        return std::nullopt;
    c->exec("UPDATE packs SET downloads = downloads + 1 WHERE id = ?", {id});
    t.commit();
    return rows[0].bytes(0);
}

std::vector<std::pair<int64_t, int>> Store::packsWithStage(int slot, const QByteArray& recordsSha256)
{
    Timed timed(metrics_, "packs_with_stage");
    auto c = db_.lease();
    std::vector<std::pair<int64_t, int>> out;
    // Only packs not hidden themselves are matched. The result is (pack id, position) pairs in
    // pack id order.
    for (const Row& r : c->query("SELECT s.pack_id, s.position FROM pack_stages s JOIN packs k ON k.id = s.pack_id "
                                 "WHERE s.slot = ? AND s.records_sha256 = ? AND k.hidden = 0 ORDER BY s.pack_id",
                                 {int64_t(slot), QString::fromLatin1(recordsSha256)}))
        out.emplace_back(r.integer(0), int(r.integer(1)));
    return out;
}

std::map<int, QByteArray> Store::packStages(int64_t pack)
{
    Timed timed(metrics_, "pack_stages");
    auto c = db_.lease();
    std::map<int, QByteArray> out;
    // The map is keyed by slot, and each records hash is read back as bytes.
    for (const Row& r : c->query("SELECT slot, records_sha256 FROM pack_stages WHERE pack_id = ?", {pack}))
        out[int(r.integer(0))] = r.bytes(1);
    return out;
}

bool Store::hide(Hideable what, int64_t id)
{
    auto c = db_.lease();
    WriteTransaction t(*c);
    // Any value other than Run or Pack hides a player.
    const char* table = what == Hideable::Run ? "submissions" : what == Hideable::Pack ? "packs" : "players";
    // Hiding only sets the flag; nothing is deleted, and the public reads above filter on it. The
    // result is true only when a row with this id exists.
    const auto rows = c->query(std::string("UPDATE ") + table + " SET hidden = 1 WHERE id = ? RETURNING id", {id});
    t.commit();
    return !rows.empty();
}

} // namespace server
