/*
 * Covers what callers see when the database is missing, unusable or locked, or when an argument is
 * bad. Reads have no error to give, so they answer as if nothing were there, while writes return a
 * Status whose error tells the causes apart. The lock test uses a raw connection beside two Stores
 * to hold the write lock while the others try.
 */
#include "platform/registry/registry.h"

#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::registry {
namespace {

using test::RawDatabase;
using test::StoreTest;

// Shared by the missing and the unusable database. It leaves the error of the failed opening
// unchecked; the missing-file test looks for KeyMissing itself.
void expectReadsMissing(const Key& root)
{
    // The root exists without a database, as it has no row of its own in the keys table.
    EXPECT_TRUE(root.exists());
    EXPECT_FALSE(root.subkeyExists(QStringLiteral("SOFTWARE")));
    EXPECT_TRUE(root.subkeyNames().isEmpty());
    const Result<Key> opened = root.openSubkey(QStringLiteral("SOFTWARE"));
    EXPECT_FALSE(opened.ok());
}

TEST_F(StoreTest, testAMissingDatabaseReadsAsEmptyAndIsNotCreatedByReading)
{
    expectReadsMissing(hkcu);
    EXPECT_EQ(hkcu.openSubkey(QStringLiteral("SOFTWARE")).status().error(), Error::KeyMissing);
    // Only opening with OpenMode::Create may make the file; the lookups above must leave the
    // folder as it was.
    EXPECT_FALSE(QFileInfo::exists(store.databasePath(Root::CurrentUser)));

    // A database made meanwhile by another program is seen at once.
    {
        Store other(folder);
        ASSERT_TRUE(other.rootKey(Root::CurrentUser).openSubkey(QStringLiteral("SOFTWARE"), OpenMode::Create).ok());
    }
    // The first Store has already found no file, so this fails if it remembers that answer instead
    // of looking again.
    EXPECT_TRUE(hkcu.subkeyExists(QStringLiteral("SOFTWARE")));
}

// Each way the database file can be unusable: writes report it, reads see
// an empty registry, nothing crashes.
class UnusableDatabaseTest : public ::testing::TestWithParam<const char*> {
protected:
    // An assertion that fails in here ends only this helper, not the test that called it.
    void makeUnusable(const QString& folder, const QString& databasePath) const
    {
        const QString how = QLatin1String(GetParam());
        if (how == QLatin1String("folder is a file")) {
            QFile file(folder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (how == QLatin1String("database is a folder")) {
            ASSERT_TRUE(QDir().mkpath(databasePath));
        } else {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile file(databasePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The content matters: SQLite takes an empty file for a new database, but refuses one
            // that lacks its header.
            file.write(QByteArray(4096, 'x'));
        }
    }
};

TEST_P(UnusableDatabaseTest, testWritesReportAndReadsSeeNothing)
{
    // The subfolder is not made yet, which leaves its name free for a plain file to take.
    const QString folder = lumiscroll::test::freshFolder() + QStringLiteral("/registry");
    Store store(folder);
    makeUnusable(folder, store.databasePath(Root::CurrentUser));
    const Key root = store.rootKey(Root::CurrentUser);

    const Result<Key> created = root.openSubkey(QStringLiteral("SOFTWARE"), OpenMode::Create);
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.status().error(), Error::Database);
    EXPECT_FALSE(created.status().detail().isEmpty());
    // Deleting and copying must report Database, not KeyMissing, so that a broken file is not
    // mistaken for an absent key.
    EXPECT_EQ(root.deleteSubkey(QStringLiteral("SOFTWARE")).error(), Error::Database);
    EXPECT_EQ(root.copySubkey(QStringLiteral("A"), QStringLiteral("B")).error(), Error::Database);
    expectReadsMissing(root);
}

// These texts choose the branch in makeUnusable; one that matches neither comparison there falls
// through to the garbage file.
INSTANTIATE_TEST_SUITE_P(
    Ways, UnusableDatabaseTest, ::testing::Values("folder is a file", "database is a folder", "not a database"));

TEST_F(StoreTest, testALockHeldPastTheTimeoutIsReportedAndChangesNothing)
{
    const Key key = create(QStringLiteral("Locked"));
    ASSERT_TRUE(key.writeInt32(QStringLiteral("V"), 1));

    RawDatabase holder(store.databasePath(Root::CurrentUser));
    ASSERT_TRUE(holder.query(QStringLiteral("BEGIN IMMEDIATE")).isEmpty());
    // This change stays uncommitted, so a reader that returned 99 further down would be seeing
    // another connection's unfinished work.
    ASSERT_TRUE(holder.query(QStringLiteral("UPDATE vals SET data = 99")).isEmpty());

    // A timeout of 0 makes the blocked writes give up at once. Opening an existing key only reads,
    // so it succeeds despite the lock.
    Store impatient(folder, 0);
    const Result<Key> locked = impatient.rootKey(Root::CurrentUser).openSubkey(QStringLiteral("Locked"));
    ASSERT_TRUE(locked.ok());
    const Status status = locked->writeInt32(QStringLiteral("V"), 2);
    EXPECT_EQ(status.error(), Error::Busy);
    // A lone backslash names no subkey. The answer is InvalidArgument even under the lock, so the
    // argument is judged before the lock can matter.
    EXPECT_EQ(locked->deleteSubkey(QString::fromUtf16(u"\\")).error(), Error::InvalidArgument);
    EXPECT_EQ(impatient.rootKey(Root::CurrentUser).deleteSubkey(QStringLiteral("Locked")).error(), Error::Busy);
    // Readers do not wait for a writer, and see what was committed.
    EXPECT_EQ(locked->readInt32(QStringLiteral("V")), 1);

    ASSERT_TRUE(holder.query(QStringLiteral("ROLLBACK")).isEmpty());
    // The same handle works again once the lock is gone; an earlier Busy leaves nothing to reset.
    EXPECT_TRUE(locked->writeInt32(QStringLiteral("V"), 3));
    EXPECT_EQ(key.readInt32(QStringLiteral("V")), 3);
}

TEST_F(StoreTest, testBadArgumentsAreRefused)
{
    const Key key = create(QStringLiteral("K"));
    const QString nul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");

    EXPECT_EQ(key.openSubkey(nul, OpenMode::Create).status().error(), Error::InvalidArgument);
    EXPECT_EQ(key.writeString(nul, QStringLiteral("x")).error(), Error::InvalidArgument);
    EXPECT_EQ(key.deleteSubkey(QString()).error(), Error::InvalidArgument);
    EXPECT_EQ(key.copySubkey(nul, QStringLiteral("x")).error(), Error::InvalidArgument);
    // Functions that return no Status can only answer false or empty for a bad name.
    EXPECT_FALSE(key.subkeyExists(nul));
    EXPECT_FALSE(key.readString(nul));
    // The root holds no values.
    EXPECT_EQ(hkcu.writeInt32(QStringLiteral("V"), 1).error(), Error::InvalidArgument);
    EXPECT_FALSE(hkcu.readInt32(QStringLiteral("V")));
    // Creating K made the tables, so a count of 0 shows that the refused writes left no row.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*) FROM vals")), QStringList({QStringLiteral("0")}));
}

} // namespace
} // namespace lumiscroll::registry
