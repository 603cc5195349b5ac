/*
 * Checks what the two editors keep in the settings store and where their file dialogs start.
 * Values are written through one call and read back through another, so the tests cover the stored
 * form as well as the defaults. Most of the tests work on a store in a fresh folder, while the
 * communication options go through the standard store, because their reader is given a root and a
 * key path but no store.
 */
#include "bitmap_editing/core/editorsettings.h"

#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFileInfo>
#include "sendwise/sendwise.h"

#include <gtest/gtest.h>

namespace bitmapedit {
namespace {

using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Root;
using lumiscroll::registry::Store;

// The test framework builds a new fixture for each test, so keys written by one test are not seen
// by the next.
class EditorSettingsTest : public ::testing::Test {
protected:
    Store store{lumiscroll::test::freshFolder()};
    lumiscroll::registry::Key key(const QString& path)
    {
        // Create makes the key on demand, so a test can plant a value before any editor has
        // written its settings.
        return store.rootKey(Root::CurrentUser).openSubkey(path, OpenMode::Create).value();
    }
};

TEST_F(EditorSettingsTest, testMissingKeyKeepsTheStartValues)
{
    EditorSettings s;
    s.lastFile = QStringLiteral("/x/Untitled");
    readEditorSettings(store, glyphorIdentity(), s);
    EXPECT_FALSE(s.keyFound);
    EXPECT_EQ(s.lastFile, QStringLiteral("/x/Untitled"));
    // Reading must not create the key, or the next start would no longer look like a first one.
    EXPECT_FALSE(store.rootKey(Root::CurrentUser).subkeyExists(glyphorIdentity().settingsKey));
}

TEST_F(EditorSettingsTest, testCounterWrapsAndLargeStoredCounterReadsZero)
{
    // The counter is one byte wide in effect: 255 + 1 wraps to 0, and the advanced value is both
    // returned and stored.
    EXPECT_EQ(advanceTempFileCounter(store, pixelsmithIdentity(), 255), 0);
    EXPECT_EQ(advanceTempFileCounter(store, pixelsmithIdentity(), 6), 7);
    EditorSettings s;
    readEditorSettings(store, pixelsmithIdentity(), s);
    EXPECT_EQ(s.tempFileCounter, 7);
    // A stored 255 is planted directly, past the advancing call, to show that the reader turns it
    // into 0.
    ASSERT_TRUE(key(pixelsmithIdentity().settingsKey).writeInt32(QStringLiteral("TempFileCounter"), 255));
    readEditorSettings(store, pixelsmithIdentity(), s);
    EXPECT_EQ(s.tempFileCounter, 0);
    EXPECT_EQ(sendCopyPath(QStringLiteral("/h"), glyphorIdentity(), 7), QStringLiteral("/h/GlyphorSend7.tmp"));
}

TEST_F(EditorSettingsTest, testCloseWritesEverythingButAnUntitledName)
{
    EditorSettings s;
    s.language = 1;
    s.lastFile = QStringLiteral("/docs/Untitled");
    s.lastFolder = QStringLiteral("/docs");
    ASSERT_TRUE(writeEditorSettingsOnClose(store, glyphorIdentity(), s));
    EditorSettings back;
    readEditorSettings(store, glyphorIdentity(), back);
    EXPECT_EQ(back.language, 1);
    // The name "Untitled" marks a document without a file, so it is left out and the value read
    // back stays empty, while its folder is still stored.
    EXPECT_TRUE(back.lastFile.isEmpty());
    EXPECT_EQ(back.lastFolder, QStringLiteral("/docs"));
}

TEST(DocumentFolderTest, testDialogsStartInTheLastFolderOrTheDocumentsNeverInTheSuiteFolder)
{
    const QString last = lumiscroll::test::freshFolder();
    EXPECT_EQ(startingDocumentFolder(last), last);
    const QString documents = startingDocumentFolder(QString());
    // Comparing QDir objects rather than strings keeps a different spelling of the same folder
    // from passing as another folder.
    EXPECT_NE(QDir(documents), QDir(lumiscroll::suiteFolder()));
    EXPECT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(startingDocumentFolder(lumiscroll::suiteFolder()), documents);
    EXPECT_EQ(startingDocumentFolder(last + QStringLiteral("/gone")), documents);
}

// The options are read with the suite's reader from the program's own key,
// so a send uses what the communication dialog wrote there.
TEST(CommunicateOptionsTest, testTheProgramsKeyIsReadWithTheSharedReader)
{
    Store& store = Store::standard();
    const QString base = communicateKey(glyphorIdentity());
    EXPECT_EQ(base, glyphorIdentity().settingsKey + QStringLiteral("\\Communicate"));
    auto key = [&store](const QString& path) {
        return store.rootKey(Root::CurrentUser).openSubkey(path, OpenMode::Create).value();
    };
    auto general = key(base + QStringLiteral("\\General\\Current"));
    ASSERT_TRUE(general.writeString(QStringLiteral("DefaultPort"), QStringLiteral("ttyUSB0")));
    ASSERT_TRUE(general.writeInt32(QStringLiteral("DefaultAddress"), 17));
    // The stored value has the opposite sense of the option: 1 here must give AutoSynchro false.
    ASSERT_TRUE(general.writeInt32(QStringLiteral("SynchroManualy"), 1));
    ASSERT_TRUE(key(base + QStringLiteral("\\Details\\Current")).writeInt32(QStringLiteral("SynchroAfterFont"), 1));
    const CommunicateOptions o = sendwise::readCommunicateOptions(Root::CurrentUser, base);
    EXPECT_EQ(o.DefaultPort, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(o.DefaultAddress, 17);
    EXPECT_FALSE(o.AutoSynchro);
    EXPECT_TRUE(o.SynchroAfterFont);
    // Nothing was written under the other editor's key, so its default shows that the two programs
    // do not share these options.
    EXPECT_FALSE(sendwise::readCommunicateOptions(Root::CurrentUser, communicateKey(pixelsmithIdentity())).SynchroAfterFont);
}

} // namespace
} // namespace bitmapedit
