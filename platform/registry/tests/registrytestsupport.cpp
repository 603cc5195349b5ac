/*
 * Runs raw SQL on a root's database file and turns every result into plain text rows a test can
 * compare. The fixture puts a store on a fresh folder, and each of its raw queries opens a
 * connection of its own to the file the store names for that root, closing it when the query is
 * done.
 */
#include "platform/registry/tests/registrytestsupport.h"

#include "common/testsupport/tempsuitehome.h"

#include <QFile>

#include <sqlite3.h>

namespace lumiscroll::registry::test {

RawDatabase::RawDatabase(const QString& path)
{
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
}

RawDatabase::~RawDatabase()
{
    sqlite3_close_v2(m_db);
}

QStringList RawDatabase::query(const QString& sql)
{
    QStringList rows;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), -1, &stmt, nullptr);
    // Only a statement that runs to its end leaves rc at SQLITE_DONE. A failed prepare skips the
    // loop and a failed step ends it, so both reach the error row below, behind any rows already
    // read.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        rows.append(columns.join(QLatin1Char('|')));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE)
        rows.append(QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
    sqlite3_finalize(stmt);
    return rows;
}

StoreTest::StoreTest()
    : folder(lumiscroll::test::freshFolder() + QStringLiteral("/registry")),
      store(folder),
      hkcu(store.rootKey(Root::CurrentUser))
{
}

Key StoreTest::create(const QString& path)
{
    const Result<Key> key = hkcu.openSubkey(path, OpenMode::Create);
    EXPECT_TRUE(key.ok()) << path.toStdString() << ": " << key.status().detail().toStdString();
    return key.ok() ? *key : hkcu;
}

QStringList StoreTest::rawQuery(const QString& sql, Root root)
{
    return RawDatabase(store.databasePath(root)).query(sql);
}

} // namespace lumiscroll::registry::test
