/*
 * Exercises the store through its keys and then reads the same database with raw SQL, so that both
 * the answers and the stored rows are held fixed. Tests build their keys with create(), write
 * through the returned handle and read back through it or through a second handle opened from
 * hkcu. Raw queries show what a handle cannot, such as values left without a key or the number of
 * rows behind one name. The last test uses the standard store in place of the fixture's own.
 */
#include "platform/registry/registry.h"

#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::registry {
namespace {

using test::StoreTest;

// Starts with a backslash on purpose: callers may write paths this way, and normalising drops it.
constexpr auto kLumiscroll = u"\\SOFTWARE\\Blenstad\\Lumiscroll";

// The texts in sqlite_master are compared letter for letter, so even a change of spacing in a
// CREATE TABLE statement fails here.
TEST_F(StoreTest, testSchemaIsExactlyTheDocumentedOne)
{
    // The database comes into being with the first created key, so there is nothing to query
    // before this.
    ASSERT_TRUE(create(QStringLiteral("A")).writeInt32(QStringLiteral("V"), 1));
    // The two indexes are SQLite's own, made for the primary keys; they have no SQL text, hence
    // the empty last column.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")),
        QStringList({
            QStringLiteral("table|keys|CREATE TABLE keys(path TEXT PRIMARY KEY COLLATE NOCASE)"),
            QStringLiteral("index|sqlite_autoindex_keys_1|"),
            QStringLiteral("index|sqlite_autoindex_vals_1|"),
            QStringLiteral("table|vals|CREATE TABLE vals(path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT "
                           "NULL COLLATE NOCASE, type INTEGER NOT NULL, data, PRIMARY KEY(path, name))"),
        }));
    // WAL mode is recorded in the database file itself, so a separate connection sees it too.
    EXPECT_EQ(rawQuery(QStringLiteral("PRAGMA journal_mode")), QStringList({QStringLiteral("wal")}));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/HKEY_CURRENT_USER.sqlite3")));
}

TEST_F(StoreTest, testRowsAreWhatAnAdministratorExpects)
{
    const Key key = create(QString::fromUtf16(kLumiscroll) + QStringLiteral("\\PanelRegistry\\LxPanel0\\"));
    ASSERT_TRUE(key.writeString(QStringLiteral("LxPanName"), QStringLiteral("Hala \u010C")));
    ASSERT_TRUE(key.writeInt32(QStringLiteral("LxPanAddress"), -7));
    // The length is given because the first byte is zero and would otherwise end the data at once.
    ASSERT_TRUE(key.writeBinary(QStringLiteral("Blob"), QByteArray("\x00\x01", 2)));

    EXPECT_EQ(key.path(), QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry\\LxPanel0"));
    // Creating one deep key stores a row for each ancestor as well: five parts, five rows, none
    // with a leading or trailing backslash.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT path FROM keys ORDER BY path")),
        QStringList({QStringLiteral("SOFTWARE"), QStringLiteral("SOFTWARE\\Blenstad"),
            QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll"),
            QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"),
            QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry\\LxPanel0")}));
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT name, type, typeof(data), hex(data) FROM vals ORDER BY name")),
        QStringList({QStringLiteral("Blob|3|blob|0001"), QStringLiteral("LxPanAddress|4|integer|2D37"),
            QStringLiteral("LxPanName|1|text|48616C6120C48C")}));
}

TEST_F(StoreTest, testValuesRoundTrip)
{
    const Key key = create(QStringLiteral("Values"));
    // Zero bytes at both ends show that the length is kept and no terminator is looked for.
    const QByteArray bytes("\x00\xff\x10\x00", 4);
    // The smallest value is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    for (std::int32_t number : {0, 1, -1, 2147483647, -2147483647 - 1}) {
        ASSERT_TRUE(key.writeInt32(QStringLiteral("Int"), number));
        EXPECT_EQ(key.readInt32(QStringLiteral("Int")), number);
    }
    // An empty string must come back as a value that is there, not as a missing one. The last text
    // includes a character outside the 16-bit range, which takes a surrogate pair in QString.
    for (const QString& text :
        {QString(), QStringLiteral("COM1"), QStringLiteral("\u017Elt\u00FD k\u00F4\u0148 \U0001F600")}) {
        ASSERT_TRUE(key.writeString(QStringLiteral("Text"), text));
        EXPECT_EQ(key.readString(QStringLiteral("Text")), text);
    }
    // Empty binary data is likewise a present value: a missing one would not compare equal to the
    // empty array.
    for (const QByteArray& blob : {QByteArray(), bytes}) {
        ASSERT_TRUE(key.writeBinary(QStringLiteral("Bytes"), blob));
        EXPECT_EQ(key.readBinary(QStringLiteral("Bytes")), blob);
    }
    // The key's default value has the empty name.
    ASSERT_TRUE(key.writeString(QString(), QStringLiteral("default")));
    EXPECT_EQ(key.readString(QString()), QStringLiteral("default"));
}

TEST_F(StoreTest, testNamesMatchWithoutAsciiCaseAndKeepTheirFirstSpelling)
{
    const Key created = create(QStringLiteral("SOFTWARE\\Blenstad\\Messages List"));
    ASSERT_TRUE(created.writeString(QStringLiteral("LxQuicknoteCmd"), QStringLiteral("first")));

    const Result<Key> reopened = hkcu.openSubkey(QStringLiteral("software\\BLENSTAD\\messages list"));
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(reopened->readString(QStringLiteral("lxquicknotecmd")), QStringLiteral("first"));
    ASSERT_TRUE(reopened->writeString(QStringLiteral("LXQUICKNOTECMD"), QStringLiteral("second")));
    EXPECT_EQ(created.readString(QStringLiteral("LxQuicknoteCmd")), QStringLiteral("second"));
    // Writing LXQUICKNOTECMD changed the data of the existing row; the name keeps the spelling of
    // the first write, and no second value appears.
    EXPECT_EQ(created.valueNames(), QStringList({QStringLiteral("LxQuicknoteCmd")}));
    EXPECT_EQ(hkcu.openSubkey(QStringLiteral("SOFTWARE"))->subkeyNames(), QStringList({QStringLiteral("Blenstad")}));

    // Creating an existing key in another spelling adds no row.
    create(QStringLiteral("Software\\blenstad"));
    // The three rows are SOFTWARE, SOFTWARE\Blenstad and the Messages List key from the start of
    // the test.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*) FROM keys")), QStringList({QStringLiteral("3")}));

    // Only ASCII letters fold, as the databases' COLLATE NOCASE does.
    create(QStringLiteral("\u010Cesky"));
    EXPECT_FALSE(hkcu.subkeyExists(QStringLiteral("\u010Desky")));
    EXPECT_TRUE(hkcu.subkeyExists(QStringLiteral("\u010CESKY")));
}

TEST_F(StoreTest, testOpeningCreatesEveryAncestorAndOnlyOnRequest)
{
    // A plain opening that fails must leave no trace, not even the first ancestor.
    EXPECT_EQ(hkcu.openSubkey(QStringLiteral("A\\B\\C")).status().error(), Error::KeyMissing);
    EXPECT_FALSE(hkcu.subkeyExists(QStringLiteral("A")));

    const Key c = create(QStringLiteral("\\A\\\\B\\C\\"));
    EXPECT_EQ(c.path(), QStringLiteral("A\\B\\C"));
    for (const char16_t* path : {u"A", u"A\\B", u"A\\B\\C", u"\\A\\B\\C\\"})
        EXPECT_TRUE(hkcu.subkeyExists(QString::fromUtf16(path))) << QString::fromUtf16(path).toStdString();

    // Paths given to a key are relative to it.
    const Result<Key> b = hkcu.openSubkey(QStringLiteral("A\\B"));
    ASSERT_TRUE(b.ok());
    EXPECT_TRUE(b->subkeyExists(QStringLiteral("C")));
    // A leading backslash does not lead back to the root: it is dropped, and C is looked up below
    // A\B.
    EXPECT_EQ(b->openSubkey(QStringLiteral("\\C"))->path(), c.path());
    // An empty path opens the key itself.
    EXPECT_EQ(b->openSubkey(QString())->path(), b->path());
}

// Reads never convert. The string "12" would make a fine number, yet readInt32 must not find it,
// since the type stored with the value decides.
TEST_F(StoreTest, testAValueOfAnotherTypeReadsAsMissing)
{
    const Key key = create(QStringLiteral("Typed"));
    ASSERT_TRUE(key.writeString(QStringLiteral("S"), QStringLiteral("12")));
    ASSERT_TRUE(key.writeInt32(QStringLiteral("I"), 12));
    ASSERT_TRUE(key.writeBinary(QStringLiteral("B"), QByteArray("12")));
    const QString s = QStringLiteral("S"), i = QStringLiteral("I"), b = QStringLiteral("B");

    EXPECT_TRUE(key.readString(s) && !key.readInt32(s) && !key.readBinary(s));
    EXPECT_TRUE(!key.readString(i) && key.readInt32(i) && !key.readBinary(i));
    EXPECT_TRUE(!key.readString(b) && !key.readInt32(b) && key.readBinary(b));
    for (const QString& name : {s, i, b})
        EXPECT_TRUE(key.valueExists(name));

    // A write of another type replaces the value.
    ASSERT_TRUE(key.writeInt32(s, 5));
    // Path and name form the primary key, so there is one row for S whatever its type, and the new
    // write replaces type and data together.
    EXPECT_FALSE(key.readString(s));
    EXPECT_EQ(key.readInt32(s), 5);
}

// The rows are inserted behind the store's back, as somebody with a database tool might do, so
// type and data can disagree in ways the write functions never produce.
TEST_F(StoreTest, testHandEditedDataThatDoesNotFitItsTypeReadsAsMissing)
{
    const Key key = create(QStringLiteral("Edited"));
    ASSERT_TRUE(key.writeInt32(QStringLiteral("Seed"), 0));
    struct Case {
        const char* name;
        const char* type;
        const char* data;
    };
    // The texts go into the SQL as they stand, so quotes decide between text and number.
    // 2147483648 is one more than a 32-bit integer holds and must read as missing, not wrap to a
    // negative number. Type 2 is none of the three that the write functions store.
    const Case cases[] = {
        {"IntAsText", "4", "'12'"},
        {"IntTooLarge", "4", "2147483648"},
        {"IntNull", "4", "NULL"},
        {"TextAsInteger", "1", "12"},
        {"BlobAsText", "3", "'ab'"},
        {"UnknownType", "2", "'x'"},
    };
    for (const Case& c : cases) {
        const QStringList result
            = rawQuery(QStringLiteral("INSERT INTO vals VALUES('Edited', '%1', %2, %3)")
                           .arg(QLatin1String(c.name), QLatin1String(c.type), QLatin1String(c.data)));
        ASSERT_TRUE(result.isEmpty()) << result.join(QLatin1Char(' ')).toStdString();
        const QString name = QLatin1String(c.name);
        EXPECT_FALSE(key.readInt32(name) || key.readString(name) || key.readBinary(name)) << c.name;
        // valueExists asks only for the row, so it stays true where no read function accepts the
        // data.
        EXPECT_TRUE(key.valueExists(name)) << c.name;
    }
}

TEST_F(StoreTest, testDeletingAKeyRemovesItsSubtreeOnly)
{
    // Neighbours whose names begin alike, or hold the characters around
    // the separator, must survive.
    const QStringList kept = {QStringLiteral("A\\BC"), QStringLiteral("A\\B["), QStringLiteral("A\\B]"),
        QStringLiteral("A\\B_x"), QStringLiteral("A\\A"), QStringLiteral("AB\\B")};
    const QStringList removed
        = {QStringLiteral("A\\B"), QStringLiteral("A\\B\\C"), QStringLiteral("A\\b\\C\\D"), QStringLiteral("A\\B\\]")};
    // Each key stores its own path, so a survivor is later checked for its content as well as its
    // existence.
    for (const QString& path : kept + removed)
        ASSERT_TRUE(create(path).writeString(QStringLiteral("Where"), path));

    ASSERT_TRUE(hkcu.deleteSubkey(QStringLiteral("a\\b")));

    for (const QString& path : removed)
        EXPECT_FALSE(hkcu.subkeyExists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_EQ(hkcu.openSubkey(path)->readString(QStringLiteral("Where")), path) << path.toStdString();
    // Values left behind by a deleted key could not be seen through the store, hence the raw
    // query. LIKE has no escape character by default in SQLite, so the backslashes stand for
    // themselves.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*) FROM vals WHERE path LIKE 'A\\B\\%'")),
        QStringList({QStringLiteral("0")}));
    // Deleting again reports KeyMissing, so a caller can tell that nothing was removed.
    EXPECT_EQ(hkcu.deleteSubkey(QStringLiteral("A\\B")).error(), Error::KeyMissing);
    EXPECT_EQ(hkcu.deleteSubkey(QStringLiteral("\\")).error(), Error::InvalidArgument);
    EXPECT_TRUE(hkcu.subkeyExists(QStringLiteral("A")));
}

TEST_F(StoreTest, testCopyTakesTheWholeSubtree)
{
    const Key panel = create(QStringLiteral("Reg\\LxPanel2"));
    ASSERT_TRUE(panel.writeString(QStringLiteral("LxPanName"), QStringLiteral("C")));
    ASSERT_TRUE(panel.writeInt32(QStringLiteral("LxPanAddress"), 3));
    ASSERT_TRUE(create(QStringLiteral("Reg\\LxPanel2\\Communicate\\Deep")).writeBinary(QStringLiteral("B"), "b"));
    const Key target = create(QStringLiteral("Reg\\LxPanel1"));
    // Differs from the source's LxPanName only in case, so the copy has to replace this value
    // rather than add a second one.
    ASSERT_TRUE(target.writeString(QStringLiteral("LXPANNAME"), QStringLiteral("B")));
    ASSERT_TRUE(target.writeString(QStringLiteral("Other"), QStringLiteral("stays")));

    ASSERT_TRUE(hkcu.copySubkey(QStringLiteral("reg\\lxpanel2"), QStringLiteral("\\Reg\\LxPanel1\\")));

    EXPECT_EQ(target.readString(QStringLiteral("LxPanName")), QStringLiteral("C"));
    EXPECT_EQ(target.readInt32(QStringLiteral("LxPanAddress")), 3);
    // Copying merges into an existing target: values the source does not have survive.
    EXPECT_EQ(target.readString(QStringLiteral("Other")), QStringLiteral("stays"));
    EXPECT_EQ(target.subkeyNames(), QStringList({QStringLiteral("Communicate")}));
    const Result<Key> deep = target.openSubkey(QStringLiteral("Communicate\\Deep"));
    ASSERT_TRUE(deep.ok());
    EXPECT_EQ(deep->readBinary(QStringLiteral("B")), QByteArray("b"));
    // The source keeps its values; a copy is not a move.
    EXPECT_EQ(panel.readString(QStringLiteral("LxPanName")), QStringLiteral("C"));

    // A target that does not exist is made with its ancestors; the copy
    // may also go to an ancestor of the source.
    ASSERT_TRUE(hkcu.copySubkey(QStringLiteral("Reg"), QStringLiteral("Backup\\Reg")));
    // LxPanel1 and LxPanel2 land directly under Backup\Reg, and Backup itself was made on the way.
    EXPECT_EQ(hkcu.openSubkey(QStringLiteral("Backup\\Reg"))->subkeyNames(),
        QStringList({QStringLiteral("LxPanel1"), QStringLiteral("LxPanel2")}));
    // The content of the source goes into the target without the source's own last part, so
    // Communicate\Deep arrives as Reg\Deep, not as Reg\Communicate\Deep.
    ASSERT_TRUE(hkcu.copySubkey(QStringLiteral("Reg\\LxPanel2\\Communicate"), QStringLiteral("Reg")));
    EXPECT_TRUE(hkcu.subkeyExists(QStringLiteral("Reg\\Deep")));
}

TEST_F(StoreTest, testCopyRefusesWhatCannotBeCopied)
{
    create(QStringLiteral("A\\B"));
    struct Case {
        const char16_t* from;
        const char16_t* to;
        Error error;
    };
    // Only A and A\B exist here. The target a\B\C lies inside A once case is ignored, and copying
    // a subtree into itself would mean copying its own output. The root serves neither as source
    // nor as target, whether given as an empty path or as a lone backslash.
    const Case cases[] = {
        {u"A", u"a\\B\\C", Error::InvalidArgument}, // inside itself
        {u"A", u"A", Error::InvalidArgument},
        {u"", u"X", Error::InvalidArgument},
        {u"A", u"\\", Error::InvalidArgument},
        {u"Missing", u"X", Error::KeyMissing},
    };
    for (const Case& c : cases) {
        const Status status = hkcu.copySubkey(QString::fromUtf16(c.from), QString::fromUtf16(c.to));
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.error(), c.error) << QString::fromUtf16(c.from).toStdString();
    }
    // X is the target of two refused copies, one with a bad source and one with a missing source;
    // neither may leave it behind.
    EXPECT_FALSE(hkcu.subkeyExists(QStringLiteral("X")));
}

TEST_F(StoreTest, testEnumerationListsDirectChildrenInStableOrder)
{
    // P\C is never created by name and comes only as the ancestor of Deep. PQ begins with the
    // letter P but is no child of P.
    for (const char16_t* path : {u"P\\b", u"P\\A", u"P\\C\\Deep", u"P\\a2", u"PQ\\Other", u"Top"})
        create(QString::fromUtf16(path));
    const Key p = *hkcu.openSubkey(QStringLiteral("P"));
    // Sorted without ASCII case; a plain byte order would give A, C, a2, b. C appears once, and
    // Deep, a grandchild, not at all.
    EXPECT_EQ(p.subkeyNames(),
        QStringList({QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("C")}));
    EXPECT_EQ(hkcu.subkeyNames(), QStringList({QStringLiteral("P"), QStringLiteral("PQ"), QStringLiteral("Top")}));
    EXPECT_TRUE(hkcu.openSubkey(QStringLiteral("Top"))->subkeyNames().isEmpty());

    for (const char16_t* name : {u"Zeta", u"alpha", u"Beta"})
        ASSERT_TRUE(p.writeInt32(QString::fromUtf16(name), 1));
    // Written as Zeta, alpha, Beta, so the order comes from sorting and not from insertion.
    EXPECT_EQ(p.valueNames(), QStringList({QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    ASSERT_TRUE(p.deleteValue(QStringLiteral("BETA")));
    EXPECT_EQ(p.valueNames(), QStringList({QStringLiteral("alpha"), QStringLiteral("Zeta")}));
    // ValueMissing, not KeyMissing: the key is still there, only the value is gone.
    EXPECT_EQ(p.deleteValue(QStringLiteral("Beta")).error(), Error::ValueMissing);
    EXPECT_FALSE(p.valueExists(QStringLiteral("Beta")));
    EXPECT_TRUE(hkcu.valueNames().isEmpty());
}

// A handle keeps its path but does not keep the key alive, so each use has to find out whether the
// key still exists.
TEST_F(StoreTest, testAHandleOnADeletedKeyWritesNothing)
{
    const Key key = create(QStringLiteral("Gone\\Soon"));
    ASSERT_TRUE(key.writeInt32(QStringLiteral("V"), 1));
    // Deletes the parent, so the handle's key goes as part of the subtree and not by its own name.
    ASSERT_TRUE(hkcu.deleteSubkey(QStringLiteral("Gone")));
    EXPECT_FALSE(key.exists());
    EXPECT_FALSE(key.readInt32(QStringLiteral("V")));
    // Without a check for the key's row, this write would store a value that belongs to no key;
    // the raw count below rules that out.
    EXPECT_EQ(key.writeInt32(QStringLiteral("V"), 2).error(), Error::KeyMissing);
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*) FROM vals")), QStringList({QStringLiteral("0")}));
}

TEST_F(StoreTest, testRootsAreSeparateDatabases)
{
    // The same path and name hold 0 under one root and 1 under the other, so a mix-up of the
    // databases would show in the value read back.
    ASSERT_TRUE(create(QStringLiteral("SOFTWARE\\Blenstad")).writeInt32(QStringLiteral("CheckRight"), 0));
    const Result<Key> machine
        = store.rootKey(Root::LocalMachine).openSubkey(QStringLiteral("\\SOFTWARE\\Blenstad\\"), OpenMode::Create);
    ASSERT_TRUE(machine.ok());
    ASSERT_TRUE(machine->writeInt32(QStringLiteral("CheckRight"), 1));
    EXPECT_EQ(hkcu.openSubkey(QStringLiteral("SOFTWARE\\Blenstad"))->readInt32(QStringLiteral("CheckRight")), 0);
    EXPECT_FALSE(store.rootKey(Root::ClassesRoot).subkeyExists(QStringLiteral("SOFTWARE")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/HKEY_LOCAL_MACHINE.sqlite3")));
    // Asking the classes root for a subkey was only a read, so its file must not exist.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/HKEY_CLASSES_ROOT.sqlite3")));

    for (Root root : {Root::CurrentUser, Root::LocalMachine, Root::ClassesRoot})
        EXPECT_EQ(rootFromName(rootName(root)), root);
    // A name outside the three roots gives no root, rather than falling back to one of them.
    EXPECT_FALSE(rootFromName(QStringLiteral("HKEY_USERS")));
}

// Goes through currentUser() and the shared standard store, so it checks where real callers' data
// ends up.
TEST(StandardStoreTest, testCurrentUserLivesInTheSuitesRegistryFolder)
{
    const Result<Key> key = currentUser().openSubkey(QString::fromUtf16(kLumiscroll), OpenMode::Create);
    ASSERT_TRUE(key.ok());
    ASSERT_TRUE(key->writeString(QStringLiteral("Probe"), QStringLiteral("here")));
    EXPECT_EQ(Store::standard().folder(), registryFolder());
    // Guards the test set-up: the probe must land under the suite home that the test support
    // provides, not in a user's own registry folder.
    EXPECT_TRUE(registryFolder().startsWith(lumiscroll::test::suiteHome()));
    EXPECT_TRUE(QFileInfo::exists(registryFolder() + QStringLiteral("/HKEY_CURRENT_USER.sqlite3")));
}

} // namespace
} // namespace lumiscroll::registry
