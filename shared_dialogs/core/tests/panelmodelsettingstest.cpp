// Where the panel model dialog finds its catalogue, and what it keeps in
// the caller's PanelModels key.

#include "shared_dialogs/core/panelmodelsettings.h"

#include "common/testsupport/tempdatafolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Root;

TEST(CatalogueCandidatesTest, testOrderWithAndWithoutAStoredFile)
{
    const QString fallback = QStringLiteral("/usr/share/lumiscroll/Types.ktl");
    // Without a stored file the name "Types.ktl" is looked for in the program folder, then the
    // fallback is tried.
    EXPECT_EQ(catalogueCandidates(std::nullopt, QStringLiteral("/opt/suite/"), fallback),
              (QStringList{QStringLiteral("/opt/suite/Types.ktl"), fallback}));
    // A stored file comes first as it is, then its bare name in the program folder, so a catalogue
    // that moved next to the programs is still found.
    EXPECT_EQ(catalogueCandidates(QStringLiteral("/home/op/Mine.ktl"), QStringLiteral("/opt/suite/"), fallback),
              (QStringList{QStringLiteral("/home/op/Mine.ktl"), QStringLiteral("/opt/suite/Mine.ktl"), fallback}));
    // A name stored by the Windows programs keeps only its file name.
    EXPECT_EQ(catalogueCandidates(QStringLiteral("C:\\Lumi\\Old.ktl"), QStringLiteral("/opt/suite/"), fallback)[1],
              QStringLiteral("/opt/suite/Old.ktl"));
}

TEST(CatalogueCandidatesTest, testBaseNameAfterEitherSeparator)
{
    EXPECT_EQ(catalogueBaseName(QStringLiteral("C:\\a\\b.ktl")), QStringLiteral("b.ktl"));
    EXPECT_EQ(catalogueBaseName(QStringLiteral("/a/b/c.ktl")), QStringLiteral("c.ktl"));
    // With both separators in one path the last one counts, whichever it is; here that is the
    // backslash before "d.ktl".
    EXPECT_EQ(catalogueBaseName(QStringLiteral("/a\\b/c\\d.ktl")), QStringLiteral("d.ktl"));
    EXPECT_EQ(catalogueBaseName(QStringLiteral("plain.ktl")), QStringLiteral("plain.ktl"));
    // A path that ends in a separator has no file name, so the result is empty and not "a".
    EXPECT_EQ(catalogueBaseName(QStringLiteral("/a/")), QString());
}

TEST(CatalogueCandidatesTest, testFallbackIsTheInstallDataFolder)
{
    // Must stay in scope during the call, since the fallback path is expected to lie in this
    // folder.
    lumiscroll::test::TempDataFolder data;
    EXPECT_EQ(catalogueFallbackPath(), data.path() + QStringLiteral("/Types.ktl"));
}

TEST(FindCatalogueTest, testFirstFileThatExistsInItsNativeForm)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString second = folder + QStringLiteral("/second.ktl");
    // Creates an empty file. The temporary QFile closes it at the end of the statement, and
    // existence is all that the search needs.
    QFile(second).open(QIODevice::WriteOnly);
    // A folder with a catalogue's name, to show that only files count.
    QDir().mkpath(folder + QStringLiteral("/folder.ktl"));

    // The missing file and the folder are passed over. The third candidate is written with a
    // backslash, yet it is found and comes back with a slash, equal to the path in second.
    EXPECT_EQ(findCatalogue({folder + QStringLiteral("/missing.ktl"), folder + QStringLiteral("/folder.ktl"),
                             folder + QStringLiteral("\\second.ktl")}),
              second);
    // An empty candidate is skipped like a missing file, and a search without a hit gives an empty
    // string.
    EXPECT_TRUE(findCatalogue({folder + QStringLiteral("/missing.ktl"), QString()}).isEmpty());
    EXPECT_TRUE(findCatalogue({}).isEmpty());
    EXPECT_TRUE(catalogueExists(second));
    EXPECT_FALSE(catalogueExists(QString()));
}

class PanelModelSettingsTest : public testing::Test {
protected:
    // The name of the running test is part of the key, so tests do not see each other's values. It
    // can only be called while a test runs, because otherwise there is no current test info.
    QString keyPath() const
    {
        return QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Test\\%1\\PanelModels")
            .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    lumiscroll::registry::Key root() const { return lumiscroll::registry::currentUser(); }
};

// A key that does not exist gives no positions at all, unlike a key that exists but lacks some
// values.
TEST_F(PanelModelSettingsTest, testMissingKeyGivesNothing)
{
    const PanelModelSettings settings(Root::CurrentUser, keyPath());
    EXPECT_FALSE(settings.keyExists());
    EXPECT_FALSE(settings.positions().has_value());
    EXPECT_FALSE(settings.catalogFileName().has_value());
}

TEST_F(PanelModelSettingsTest, testSaveCreatesTheKeyAndReadsBack)
{
    const PanelModelSettings settings(Root::CurrentUser, keyPath());
    // The four numbers are, in order, the YPoint, Color, XPoint and ModelList index. The -1 is
    // stored like any other number and must read back as -1.
    ASSERT_TRUE(settings.save({3, 1, -1, 2}, QStringLiteral("/data/Types.ktl")));
    EXPECT_TRUE(settings.keyExists());
    EXPECT_EQ(settings.positions(), (PanelModelPositions{3, 1, -1, 2}));
    EXPECT_EQ(settings.catalogFileName(), QStringLiteral("/data/Types.ktl"));

    // The values under their names, as other tools read them.
    auto key = root().openSubkey(keyPath());
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(key->readInt32(QStringLiteral("YPointIndex")), 3);
    EXPECT_EQ(key->readInt32(QStringLiteral("ColorIndex")), 1);
    EXPECT_EQ(key->readInt32(QStringLiteral("XPointIndex")), -1);
    EXPECT_EQ(key->readInt32(QStringLiteral("ModelListIndex")), 2);
    EXPECT_EQ(key->readString(QStringLiteral("CatalogFileName")), QStringLiteral("/data/Types.ktl"));
}

TEST_F(PanelModelSettingsTest, testSaveWithoutACatalogueKeepsTheStoredName)
{
    auto key = root().openSubkey(keyPath(), OpenMode::Create);
    ASSERT_TRUE(key.ok());
    ASSERT_TRUE(key->writeString(QStringLiteral("CatalogFileName"), QStringLiteral("/old/Types.ktl")).ok());
    const PanelModelSettings settings(Root::CurrentUser, keyPath());
    // An empty catalogue name means "leave it alone": the stored name stays while the positions
    // are written.
    ASSERT_TRUE(settings.save({}, QString()));
    EXPECT_EQ(settings.catalogFileName(), QStringLiteral("/old/Types.ktl"));
    EXPECT_EQ(settings.positions(), PanelModelPositions{});
}

TEST_F(PanelModelSettingsTest, testMissingOrMistypedValuesReadAsNone)
{
    auto key = root().openSubkey(keyPath(), OpenMode::Create);
    ASSERT_TRUE(key.ok());
    // A number stored as text is not converted, so the colour position reads as -1 and not 2.
    ASSERT_TRUE(key->writeString(QStringLiteral("ColorIndex"), QStringLiteral("2")).ok());
    ASSERT_TRUE(key->writeInt32(QStringLiteral("xpointindex"), 1).ok()); // names ignore letter case
    // The reverse case: a number where text is expected reads as no file name.
    ASSERT_TRUE(key->writeInt32(QStringLiteral("CatalogFileName"), 5).ok());
    const PanelModelSettings settings(Root::CurrentUser, keyPath());
    // Only the third position has a usable value, the 1 written under the lower-case name; each of
    // the others falls back to -1 by itself.
    EXPECT_EQ(settings.positions(), (PanelModelPositions{-1, -1, 1, -1}));
    EXPECT_FALSE(settings.catalogFileName().has_value());
}

TEST_F(PanelModelSettingsTest, testRootsAreApart)
{
    // Both roots use the same path, so only the root can keep the two settings apart.
    const PanelModelSettings machine(Root::LocalMachine, keyPath());
    ASSERT_TRUE(machine.save({1, 1, 1, 1}, QString()));
    EXPECT_FALSE(PanelModelSettings(Root::CurrentUser, keyPath()).keyExists());
    EXPECT_EQ(machine.positions(), (PanelModelPositions{1, 1, 1, 1}));
}

TEST_F(PanelModelSettingsTest, testTheRootItselfTakesNoValues)
{
    // An empty path names the root itself. Saving there is refused, but reading still gives
    // default positions and not "nothing", because the root exists.
    const PanelModelSettings settings(Root::CurrentUser, QString());
    EXPECT_FALSE(settings.save({1, 1, 1, 1}, QStringLiteral("/x")));
    EXPECT_EQ(settings.positions(), PanelModelPositions{});
}

} // namespace
} // namespace sendwise::core
