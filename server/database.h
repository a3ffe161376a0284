// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two stores behind one small interface: a connection runs parameterised statements and hands back
// rows of text. Statements are written once with "?" for every parameter; the PostgreSQL side numbers
// them. Nothing ever pastes a value into a statement's text.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace server {

enum class Dialect { Sqlite, Postgres };

// A value bound to a "?": a whole number, a text, raw bytes, or nothing.
struct Null {};
using Value = std::variant<Null, int64_t, QString, QByteArray>;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a result: every column as text, or null; byte columns as their bytes.
struct Row {
    std::vector<std::optional<QByteArray>> cells;
    bool isNull(size_t i) const { return !cells.at(i).has_value(); }
    int64_t integer(size_t i) const { return cells.at(i) ? cells[i]->toLongLong() : 0; }
    QString text(size_t i) const { return cells.at(i) ? QString::fromUtf8(*cells[i]) : QString(); }
    QByteArray bytes(size_t i) const { return cells.at(i).value_or(QByteArray()); }
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual Dialect dialect() const = 0;
    // Runs one statement; rows when it returns any. Throws DatabaseError.
    virtual std::vector<Row> query(const std::string& sql, const std::vector<Value>& params = {}) = 0;
    void exec(const std::string& sql, const std::vector<Value>& params = {}) { query(sql, params); }
    // A write that conflicted with a unique key leaves this set until the next statement.
    virtual bool lastWasUniqueViolation() const = 0;
    // Begins a transaction that writes: SQLite takes its write lock at once, so two writers never
    // deadlock on the upgrade from reading.
    virtual void beginWrite() = 0;
    void commit() { exec("COMMIT"); }
    void rollback() { exec("ROLLBACK"); }
};

// Hands out connections, one to a thread at a time.
class Database {
public:
    virtual ~Database() = default;
    virtual Dialect dialect() const = 0;
    class Lease {
    public:
        Lease(Database& db, std::unique_ptr<Connection> c) : db_(db), c_(std::move(c)) {}
        ~Lease() { db_.giveBack(std::move(c_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() { return c_.get(); }
        Connection& operator*() { return *c_; }

    private:
        Database& db_;
        std::unique_ptr<Connection> c_;
    };
    Lease lease();

protected:
    virtual std::unique_ptr<Connection> open() = 0;

private:
    void giveBack(std::unique_ptr<Connection> c);
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

// The SQLite store in folder dir (made when missing), in write-ahead mode.
std::unique_ptr<Database> openSqlite(const QString& dir);
// The PostgreSQL store at a postgresql:// address.
std::unique_ptr<Database> openPostgres(const QString& url);

// A transaction that rolls back unless committed, so an error half way leaves nothing behind.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& c) : c_(c) { c_.beginWrite(); }
    ~WriteTransaction()
    {
        if (!done_) {
            try {
                c_.rollback();
            } catch (const DatabaseError&) {
            }
        }
    }
    void commit()
    {
        c_.commit();
        done_ = true;
    }

private:
    Connection& c_;
    bool done_ = false;
};

// Copies the SQLite store in dir to file with SQLite's online backup, while the server may be writing.
bool backupSqlite(const QString& dir, const QString& file, QString* why);

} // namespace server
