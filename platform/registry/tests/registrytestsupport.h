#pragma once
// What the registry store's tests share: a store on a fresh folder, and
// direct access to a root database with SQLite, as an administrator with the
// sqlite3 tool has it, to see what the store wrote and to change it behind
// the store's back.

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct sqlite3;

namespace lumiscroll::registry::test {

class RawDatabase {
public:
    explicit RawDatabase(const QString& path);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs sql and answers every row, its columns joined by "|"; a failure
    // answers one row "error: " + the message.
    QStringList query(const QString& sql);

private:
    sqlite3* m_db = nullptr;
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest();

    // Opens path below the current user's root, creating it; fails the test
    // (and answers the root) when that does not work.
    Key create(const QString& path);
    QStringList rawQuery(const QString& sql, Root root = Root::CurrentUser);

    const QString folder;
    Store store;
    const Key hkcu;
};

} // namespace lumiscroll::registry::test
