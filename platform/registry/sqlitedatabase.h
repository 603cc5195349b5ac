#pragma once
// A thin owner of one SQLite connection and its statements, turning SQLite
// result codes into the store's Status. Every statement text is a constant;
// names and paths only ever travel as bound parameters.

#include "platform/registry/registry.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace lumiscroll::registry {

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as ?1, ?2 in the statement.
    Statement& bind(int index, const QString& text);
    Statement& bind(int index, qint64 number);
    Statement& bindBlob(int index, const QByteArray& bytes);

    // Steps once: true when a row is there; false at the end or on a
    // failure, which status() then tells.
    bool next();
    // Steps to the end.
    Status run();
    const Status& status() const { return m_status; }
    // Rows changed by the last run().
    int changes() const;

    int columnType(int column) const;
    qint64 columnInt64(int column) const;
    QString columnText(int column) const;
    QByteArray columnBlob(int column) const;

private:
    void fail(int rc);

    sqlite3* m_db;
    const char* m_sql; // a constant of the store, named in failure texts
    sqlite3_stmt* m_stmt = nullptr;
    Status m_status;
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file (creating it and its folder when create is set), sets
    // WAL, synchronous FULL and the busy timeout, and makes the two tables
    // when they are missing.
    static Result<std::unique_ptr<Database>> open(const QString& path, bool create, int busyTimeoutMs);

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs body between BEGIN IMMEDIATE and COMMIT; rolls back when body or
    // the commit fails.
    Status inWriteTransaction(const std::function<Status()>& body);
    Status execute(const char* sql);

private:
    Database(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) { }
    Status configure(int busyTimeoutMs);
    Status switchToWal(int busyTimeoutMs);
    Status ensureSchema();

    sqlite3* m_db;
    QString m_path;
};

// The Status of a failed SQLite call: Busy for a lock held past the timeout,
// Database for everything else.
Status sqliteFailure(sqlite3* db, int rc, const QString& context);

} // namespace lumiscroll::registry
