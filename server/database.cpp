// SPDX-License-Identifier: GPL-3.0-or-later
#include "database.h"

#include <QDir>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace server {

Database::Lease Database::lease()
{
    {
        // The mutex covers only taking the most recently returned idle connection. Opening a new
        // one, which may be slow or throw, runs outside it, so other threads can lease and give
        // back meanwhile.
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(c));
        }
    }
    return Lease(*this, open());
}

void Database::giveBack(std::unique_ptr<Connection> c)
{
    // A null connection is dropped rather than pooled, so lease never hands one out from the idle
    // list.
    if (!c)
        return;
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(c));
}

namespace {

// ---- SQLite ----

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const QString& path)
    {
        // NOMUTEX leaves SQLite's per-connection locking off, since lease moves each connection
        // into a single Lease. On failure a handle may still exist, so its message is read and it
        // is closed before the throw.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw DatabaseError("cannot open " + path.toStdString() + ": " + why);
        }
        // Writers queue for the lock rather than fail at once; WAL lets readers go on meanwhile.
        sqlite3_busy_timeout(db_, 10000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL"); // a reply of "accepted" outlives a power cut
        exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteConnection() override
    {
        for (auto& [sql, st] : statements_)
            sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    Dialect dialect() const override { return Dialect::Sqlite; }
    bool lastWasUniqueViolation() const override { return unique_; }
    void beginWrite() override { exec("BEGIN IMMEDIATE"); }

    std::vector<Row> query(const std::string& sql, const std::vector<Value>& params) override
    {
        // The flag describes only this call, so it is cleared before anything can fail.
        unique_ = false;
        sqlite3_stmt* st = prepared(sql);
        // Cached statements are reused, so reset and clear_bindings drop the previous call's
        // state. Parameters bind 1-based, in the order of the ? marks.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        for (size_t i = 0; i < params.size(); ++i) {
            const int n = int(i) + 1;
            const Value& v = params[i];
            if (std::holds_alternative<int64_t>(v)) {
                sqlite3_bind_int64(st, n, std::get<int64_t>(v));
            } else if (std::holds_alternative<QString>(v)) {
                const QByteArray u = std::get<QString>(v).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, because the UTF-8 buffer u ends
                // with this branch.
                sqlite3_bind_text(st, n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            } else if (std::holds_alternative<QByteArray>(v)) {
                const QByteArray& b = std::get<QByteArray>(v);
                // A null pointer would bind SQL NULL, so an empty array passes an empty literal
                // and stays a zero-length blob.
                sqlite3_bind_blob(st, n, b.isEmpty() ? "" : b.constData(), int(b.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(st, n);
            }
        }
        std::vector<Row> rows;
        for (;;) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                // The extended code is read before the reset. A unique or primary-key clash is not
                // thrown: the call returns no rows with the flag set, for the caller to check
                // through lastWasUniqueViolation. Other failures throw with the SQL text.
                unique_ = sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_UNIQUE
                          || sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_PRIMARYKEY;
                const std::string why = sqlite3_errmsg(db_);
                sqlite3_reset(st);
                if (unique_)
                    return {};
                throw DatabaseError(why + " in: " + sql);
            }
            Row row;
            const int columns = sqlite3_column_count(st);
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_NULL) {
                    row.cells.emplace_back();
                } else {
                    // Every non-null cell is taken as bytes, and SQLite renders numbers as text
                    // here. An integer 42 arrives as the two bytes "42", the same form the
                    // PostgreSQL text results give.
                    const void* p = sqlite3_column_blob(st, c);
                    const int size = sqlite3_column_bytes(st, c);
                    row.cells.emplace_back(QByteArray(static_cast<const char*>(p), size));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(st);
        return rows;
    }

private:
    sqlite3_stmt* prepared(const std::string& sql)
    {
        // Statements are cached per connection by their exact text, found by a linear search, and
        // finalised in the destructor. A statement that fails to prepare throws and is not cached.
        for (auto& [text, st] : statements_)
            if (text == sql)
                return st;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK)
            throw DatabaseError(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        statements_.emplace_back(sql, st);
        return st;
    }

    sqlite3* db_ = nullptr;
    std::vector<std::pair<std::string, sqlite3_stmt*>> statements_;
    bool unique_ = false;
};

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(QString path) : path_(std::move(path)) {}
    Dialect dialect() const override { return Dialect::Sqlite; }

protected:
    // Each call makes a fresh connection; lease calls it only when no idle one is left.
    std::unique_ptr<Connection> open() override { return std::make_unique<SqliteConnection>(path_); }

private:
    QString path_;
};

// ---- PostgreSQL ----

std::string numbered(const std::string& sql)
{
    // Rewrites ? placeholders as $1, $2 and so on in order, skipping any inside single quotes:
    // "SET a=? WHERE b='?' AND c=?" becomes "SET a=$1 WHERE b='?' AND c=$2".
    std::string out;
    int n = 0;
    bool quoted = false;
    for (char c : sql) {
        if (c == '\'')
            quoted = !quoted;
        if (c == '?' && !quoted)
            out += "$" + std::to_string(++n);
        else
            out += c;
    }
    return out;
}

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const QString& url)
    {
        // PQconnectdb returns a handle even when connecting fails, so it is finished before the
        // throw. The session then takes UTF-8, matching the toUtf8 bytes sent as parameters.
        pg_ = PQconnectdb(url.toUtf8().constData());
        if (PQstatus(pg_) != CONNECTION_OK) {
            const std::string why = PQerrorMessage(pg_);
            PQfinish(pg_);
            throw DatabaseError("cannot connect: " + why);
        }
        exec("SET client_encoding TO 'UTF8'");
    }
    ~PostgresConnection() override { PQfinish(pg_); }
    Dialect dialect() const override { return Dialect::Postgres; }
    bool lastWasUniqueViolation() const override { return unique_; }
    void beginWrite() override { exec("BEGIN"); }

    std::vector<Row> query(const std::string& sql, const std::vector<Value>& params) override
    {
        unique_ = false;
        // storage keeps each parameter's bytes alive until PQexecParams has sent them. Integers go
        // as decimal text, strings as UTF-8 text, and byte arrays as binary. Any other alternative
        // leaves a null pointer, which sends SQL NULL.
        std::vector<QByteArray> storage(params.size());
        std::vector<const char*> values(params.size());
        std::vector<int> lengths(params.size()), formats(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            const Value& v = params[i];
            if (std::holds_alternative<int64_t>(v)) {
                storage[i] = QByteArray::number(qlonglong(std::get<int64_t>(v)));
            } else if (std::holds_alternative<QString>(v)) {
                storage[i] = std::get<QString>(v).toUtf8();
            } else if (std::holds_alternative<QByteArray>(v)) {
                storage[i] = std::get<QByteArray>(v);
                formats[i] = 1; // bytes travel as they are
            } else {
                values[i] = nullptr;
                continue;
            }
            values[i] = storage[i].constData();
            lengths[i] = int(storage[i].size());
        }
        // No parameter types are given, so the server infers them; the final 0 asks for every
        // result in text format.
        PGresult* res = PQexecParams(pg_, numbered(sql).c_str(), int(params.size()), nullptr, values.data(),
                                     lengths.data(), formats.data(), 0);
        const ExecStatusType status = PQresultStatus(res);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // SQLSTATE 23505 counts as a unique violation and, as with SQLite, returns no rows
            // with the flag set. A dropped connection is reset first so that it can be used again.
            const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
            unique_ = state && std::string(state) == "23505";
            const std::string why = PQresultErrorMessage(res);
            PQclear(res);
            if (PQstatus(pg_) != CONNECTION_OK)
                PQreset(pg_);
            if (unique_) {
                return {};
            }
            throw DatabaseError(why + " in: " + sql);
        }
        std::vector<Row> rows;
        const int n = PQntuples(res), columns = PQnfields(res);
        for (int r = 0; r < n; ++r) {
            Row row;
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(res, r, c)) {
                    row.cells.emplace_back();
                } else if (PQftype(res, c) == 17) { // bytea, in its hex text form
                    size_t size = 0;
                    unsigned char* raw =
                        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(res, r, c)), &size);
                    row.cells.emplace_back(QByteArray(reinterpret_cast<const char*>(raw), qsizetype(size)));
                    PQfreemem(raw);
                } else {
                    // Other columns keep their text form, with the length libpq reports.
                    row.cells.emplace_back(QByteArray(PQgetvalue(res, r, c), PQgetlength(res, r, c)));
                }
            }
            rows.push_back(std::move(row));
        }
        PQclear(res);
        return rows;
    }

private:
    PGconn* pg_ = nullptr;
    bool unique_ = false;
};

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(QString url) : url_(std::move(url)) {}
    Dialect dialect() const override { return Dialect::Postgres; }

protected:
    std::unique_ptr<Connection> open() override { return std::make_unique<PostgresConnection>(url_); }

private:
    QString url_;
};

} // namespace

std::unique_ptr<Database> openSqlite(const QString& dir)
{
    // The folder is made first, because SQLite creates the database file but not its folder.
    if (!QDir().mkpath(dir))
        throw DatabaseError("cannot make the data folder " + dir.toStdString());
    auto db = std::make_unique<SqliteDatabase>(QDir(dir).filePath(QStringLiteral("kuronemu-server.sqlite")));
    db->lease(); // fails here, at start, when the file cannot be opened
    return db;
}

std::unique_ptr<Database> openPostgres(const QString& url)
{
    auto db = std::make_unique<PostgresDatabase>(url);
    // As with SQLite, one connection is made now, so a bad URL throws DatabaseError at start.
    db->lease();
    return db;
}

bool backupSqlite(const QString& dir, const QString& file, QString* why)
{
    const QString source = QDir(dir).filePath(QStringLiteral("kuronemu-server.sqlite"));
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    // Closes whatever handles are open (closing a null handle does nothing) and reports text
    // through why when it is given.
    auto fail = [&](const QString& text) {
        if (why)
            *why = text;
        sqlite3_close(from);
        sqlite3_close(to);
        return false;
    };
    if (sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(QStringLiteral("cannot open %1").arg(source));
    if (sqlite3_open(file.toUtf8().constData(), &to) != SQLITE_OK)
        return fail(QStringLiteral("cannot open %1").arg(file));
    // The source waits up to ten seconds for a lock instead of failing at once.
    sqlite3_busy_timeout(from, 10000);
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        return fail(QString::fromUtf8(sqlite3_errmsg(to)));
    // A few hundred pages at a time, so that the server's writers get the lock between the steps.
    int rc;
    do {
        // OK means pages remain, and BUSY or LOCKED waits 5 ms and retries. DONE ends the loop,
        // and any other code ends it as a failure. The backup is finished before rc is judged, so
        // its handle is released either way.
        rc = sqlite3_backup_step(b, 256);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(5);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errstr(rc)));
    sqlite3_close(from);
    sqlite3_close(to);
    return true;
}

} // namespace server
