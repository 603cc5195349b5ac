#include "platform/registry/sqlitedatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace lumiscroll::registry {
namespace {

// The schema exactly as administrators see it in sqlite_master.
constexpr const char* kCreateKeys = "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY COLLATE NOCASE)";
constexpr const char* kCreateVals = "CREATE TABLE IF NOT EXISTS vals(path TEXT NOT NULL COLLATE NOCASE, name TEXT "
                                    "NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data, PRIMARY KEY(path, name))";
constexpr const char* kCountTables
    = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('keys', 'vals')";

bool isBusy(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

Status sqliteFailure(sqlite3* db, int rc, const QString& context)
{
    const char* text = (db && sqlite3_extended_errcode(db) == rc) ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Status(isBusy(rc) ? Error::Busy : Error::Database,
        QStringLiteral("%1: %2 [%3]").arg(context, QString::fromUtf8(text)).arg(rc));
}

Statement::Statement(sqlite3* db, const char* sql) : m_db(db), m_sql(sql)
{
    const int rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::fail(int rc)
{
    if (m_status.ok())
        m_status = sqliteFailure(m_db, rc,
            QStringLiteral("%1 (%2)").arg(
                QString::fromUtf8(sqlite3_db_filename(m_db, "main")), QString::fromUtf8(m_sql)));
}

Statement& Statement::bind(int index, const QString& text)
{
    if (!m_stmt)
        return *this;
    const QByteArray utf8 = text.toUtf8();
    const int rc = sqlite3_bind_text64(
        m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement& Statement::bind(int index, qint64 number)
{
    if (!m_stmt)
        return *this;
    const int rc = sqlite3_bind_int64(m_stmt, index, number);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement& Statement::bindBlob(int index, const QByteArray& bytes)
{
    if (!m_stmt)
        return *this;
    // A null pointer would bind NULL; an empty value is a zero-length blob.
    const int rc = bytes.isEmpty()
        ? sqlite3_bind_zeroblob(m_stmt, index, 0)
        : sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

bool Statement::next()
{
    if (!m_stmt || !m_status.ok())
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail(rc);
    return false;
}

Status Statement::run()
{
    while (next()) { }
    return m_status;
}

int Statement::changes() const
{
    return sqlite3_changes(m_db);
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArray Statement::columnBlob(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    return QByteArray(bytes, sqlite3_column_bytes(m_stmt, column));
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

Result<std::unique_ptr<Database>> Database::open(const QString& path, bool create, int busyTimeoutMs)
{
    if (create && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return Status(Error::Database, path + QStringLiteral(": cannot create the registry folder"));
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    // The connection owns db from here, also when opening failed.
    std::unique_ptr<Database> database(new Database(db, path));
    if (rc != SQLITE_OK)
        return sqliteFailure(db, rc, path);
    if (Status configured = database->configure(busyTimeoutMs); !configured)
        return configured;
    if (Status schema = database->ensureSchema(); !schema)
        return schema;
    return database;
}

Status Database::configure(int busyTimeoutMs)
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    // WAL lets readers run beside a writer; FULL syncs every commit so that
    // a crash loses no setting. A file that stays in another journal mode
    // (read-only, say) still works, only with less concurrency.
    if (Status wal = switchToWal(busyTimeoutMs); !wal)
        return wal;
    return execute("PRAGMA synchronous=FULL");
}

Status Database::switchToWal(int busyTimeoutMs)
{
    // The switch needs the file to itself and SQLite answers busy at once,
    // without its busy handler, when another connection reads or makes the
    // same switch: programs that start together on a new database meet here.
    // So wait as the busy timeout would.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Status wal = execute("PRAGMA journal_mode=WAL");
        if (wal || wal.error() != Error::Busy || waited.elapsed() >= busyTimeoutMs)
            return wal;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Status Database::ensureSchema()
{
    bool complete = false;
    {
        // Finished before the write below: a statement still reading would
        // keep a read lock that the write could not be upgraded from.
        Statement count(m_db, kCountTables);
        complete = count.next() && count.columnInt64(0) == 2;
        if (Status counted = count.run(); !counted)
            return counted;
    }
    if (complete)
        return Status();
    return inWriteTransaction([this] {
        Status keys = execute(kCreateKeys);
        return keys ? execute(kCreateVals) : keys;
    });
}

Status Database::execute(const char* sql)
{
    Statement statement(m_db, sql);
    return statement.run();
}

Status Database::inWriteTransaction(const std::function<Status()>& body)
{
    if (Status begun = execute("BEGIN IMMEDIATE"); !begun)
        return begun;
    Status result = body();
    if (result)
        result = execute("COMMIT");
    if (!sqlite3_get_autocommit(m_db))
        static_cast<void>(execute("ROLLBACK"));
    return result;
}

} // namespace lumiscroll::registry
