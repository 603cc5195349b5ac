// The panel registry: its values and their defaults, the lists and the
// lookup, and the erase and exchange the editor relies on.

#include "shared_dialogs/core/panelregistry.h"

#include "shared_dialogs/core/tests/registryfixture.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// The path is spelled out here and not taken from standardPanelRegistryRef, so tests that use both
// fail if the two part ways.
const QString kKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry");

// Subkeys are numbered from 0, so the first panel lies in LxPanel0, whereas the row values inside
// it count from 1.
QString panelPath(int index)
{
    return kKey + QStringLiteral("\\LxPanel%1").arg(index);
}

RegisteredPanel panel(const QString& name, const QString& port, std::int32_t address,
                      QStringList rows = defaultRowAddresses())
{
    return {name, port, address, std::move(rows)};
}

// The check for a value comes first because a failed ASSERT returns from here before the optional
// is dereferenced. Comparing field by field makes a failure point to the field that differs.
void expectPanel(const std::optional<RegisteredPanel>& read, const RegisteredPanel& expected)
{
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, expected.name);
    EXPECT_EQ(read->port, expected.port);
    EXPECT_EQ(read->address, expected.address);
    EXPECT_EQ(read->rowAddresses, expected.rowAddresses);
}

class PanelRegistryTest : public test::RegistryFixture {
protected:
    PanelRegistry panels{root, standardPanelRegistryRef()};

    // Panel i gets port ttyUSBi, address 16 + i and the default rows, so port and address tell
    // which panel's data ended up at an index.
    void registerNames(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            ASSERT_TRUE(panels.write(i, panel(names[i], QStringLiteral("ttyUSB%1").arg(i), 16 + i)).ok());
    }
};

TEST_F(PanelRegistryTest, testWrittenValuesHaveTheSuiteNamesAndTypes)
{
    ASSERT_TRUE(panels.write(0, panel(QStringLiteral("Hall"), QStringLiteral("ttyUSB0"), 5,
                                      {"16", "17", "18", "19", "20", "21", "63"}))
                    .ok());
    EXPECT_EQ(text(panelPath(0), QStringLiteral("LxPanName")), QStringLiteral("Hall"));
    EXPECT_EQ(text(panelPath(0), QStringLiteral("LxPanPort")), QStringLiteral("ttyUSB0"));
    // Addresses are stored as numbers, although RegisteredPanel keeps the row addresses as text:
    // "63" is written as 63 and reads back as "63". The list positions 0 to 6 become R1 to R7.
    EXPECT_EQ(number(panelPath(0), QStringLiteral("LxPanAddress")), 5);
    EXPECT_EQ(number(panelPath(0), QStringLiteral("LxPanR1Address")), 16);
    EXPECT_EQ(number(panelPath(0), QStringLiteral("LxPanR7Address")), 63);
    expectPanel(panels.read(0, defaultPanel()),
                panel(QStringLiteral("Hall"), QStringLiteral("ttyUSB0"), 5, {"16", "17", "18", "19", "20", "21", "63"}));
}

TEST_F(PanelRegistryTest, testMissingValuesTakeTheDefaultsAndMissingSubkeyIsNone)
{
    // The subkey alone is enough for the panel to exist; each value it lacks is then filled in
    // separately.
    key(panelPath(0));
    put(panelPath(0), QStringLiteral("LxPanR2Address"), 33);
    put(panelPath(0), QStringLiteral("LxPanAddress"), "12"); // wrong type reads as missing
    // The defaults also set how many rows are read. With three of them the result has three rows:
    // 1 and 3 from the defaults, and 33 from the stored R2 in between.
    const RegisteredPanel defaults = panel(QStringLiteral("Def"), QStringLiteral("ttyS3"), 7, {"1", "2", "3"});
    expectPanel(panels.read(0, defaults), panel(QStringLiteral("Def"), QStringLiteral("ttyS3"), 7, {"1", "33", "3"}));
    EXPECT_FALSE(panels.read(1, defaults));
    EXPECT_EQ(defaultPanel().name, QStringLiteral("New Panel"));
    EXPECT_EQ(defaultPanel().port, QStringLiteral("ttyS0"));
    EXPECT_EQ(defaultPanel().rowAddresses, (QStringList{"16", "17", "18", "19", "20", "21", "22"}));
}

TEST_F(PanelRegistryTest, testNamesStopAtTheFirstMissingSubkeyUnlessAskedNot)
{
    registerNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Removing the middle subkey leaves a gap at index 1. A listing with true ends there and gives
    // only A; with false it goes on past the gap and finds C as well.
    ASSERT_TRUE(root.deleteSubkey(panelPath(1)).ok());
    EXPECT_EQ(panels.names(true), (QStringList{"A"}));
    EXPECT_EQ(panels.names(false), (QStringList{"A", "C"}));
    EXPECT_FALSE(panels.exists() && PanelRegistry(root, QStringLiteral("\\Nowhere"), "LxPanel", "LxPan").exists());
}

// The limit holds for the listing, the lookup and the choices alike: of the indexes 0 to 101
// written here, 99 is the last one seen. P100 is in the registry, yet indexOf does not find it.
TEST_F(PanelRegistryTest, testOnlyTheFirstHundredPanelsAreSeen)
{
    for (int i = 0; i < 102; ++i)
        put(panelPath(i), QStringLiteral("LxPanName"), QStringLiteral("P%1").arg(i));
    const QStringList names = panels.names(true);
    ASSERT_EQ(names.size(), 100);
    EXPECT_EQ(names.last(), QStringLiteral("P99"));
    EXPECT_EQ(panels.indexOf(QStringLiteral("P99")), 99);
    EXPECT_EQ(panels.indexOf(QStringLiteral("P100")), std::nullopt);
    EXPECT_EQ(panels.choices().names.size(), 100);
}

TEST_F(PanelRegistryTest, testLookupIsCaseSensitiveAndStopsAtTheFirstGap)
{
    registerNames({QStringLiteral("Panel"), QStringLiteral("Gate"), QStringLiteral("Yard")});
    EXPECT_EQ(panels.indexOf(QStringLiteral("Panel")), 0);
    EXPECT_EQ(panels.indexOf(QStringLiteral("panel")), std::nullopt);
    EXPECT_EQ(panels.indexOf(QStringLiteral("Yard")), 2);
    // Yard keeps its subkey at index 2, but the lookup walks up from 0 and gives up at the missing
    // index 1.
    ASSERT_TRUE(root.deleteSubkey(panelPath(1)).ok());
    EXPECT_EQ(panels.indexOf(QStringLiteral("Yard")), std::nullopt);
}

// In the flat form the names are numbered values of one key, LxPan0, LxPan1 and so on, with no
// subkey for each panel. LxPan2 is absent, so the search ends there and never reaches West at 3.
TEST_F(PanelRegistryTest, testFlatFormLookup)
{
    const QString flat = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\FlatPanels");
    put(flat, QStringLiteral("LxPan0"), "North");
    put(flat, QStringLiteral("LxPan1"), "South");
    put(flat, QStringLiteral("LxPan3"), "West");
    const PanelRegistry flatPanels(root, flat, QString(), QStringLiteral("LxPan"));
    EXPECT_EQ(flatPanels.indexOf(QStringLiteral("South")), 1);
    EXPECT_EQ(flatPanels.indexOf(QStringLiteral("West")), std::nullopt);
}

TEST_F(PanelRegistryTest, testChoicesPairEachNameWithItsOwnSetting)
{
    registerNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // B lost its port: its setting text falls back to the default port
    // rather than taking C's.
    ASSERT_TRUE(key(panelPath(1)).deleteValue(QStringLiteral("LxPanPort")).ok());
    const PanelChoices choices = panels.choices();
    EXPECT_EQ(choices.names, (QStringList{"A", "B", "C"}));
    // The text is the port, two spaces and the address in brackets. B shows the default ttyS0 but
    // keeps its own address 17, since only the missing value is replaced.
    EXPECT_EQ(choices.settings, (QStringList{"ttyUSB0  Address [16]", "ttyS0  Address [17]", "ttyUSB2  Address [18]"}));
    EXPECT_EQ(choiceIndex(choices, QStringLiteral("C")), 2);
    // A name that is not among the choices gives 0, the first panel, not a negative index.
    EXPECT_EQ(choiceIndex(choices, QStringLiteral("All panels")), 0);
}

// Erasing must leave the numbering without a gap, because names(true) and indexOf stop at the
// first one. C therefore moves from index 2 to 1 with its port and address, and its old subkey is
// removed.
TEST_F(PanelRegistryTest, testEraseMiddlePanelMovesTheLastDown)
{
    registerNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ASSERT_TRUE(panels.erase(1).ok());
    EXPECT_EQ(panels.names(true), (QStringList{"A", "C"}));
    EXPECT_FALSE(exists(panelPath(2)));
    expectPanel(panels.read(1, defaultPanel()), panel(QStringLiteral("C"), QStringLiteral("ttyUSB2"), 18));
}

TEST_F(PanelRegistryTest, testExchangeSwapsTheData)
{
    registerNames({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_TRUE(panels.exchange(0, 1).ok());
    expectPanel(panels.read(0, defaultPanel()), panel(QStringLiteral("B"), QStringLiteral("ttyUSB1"), 17));
    expectPanel(panels.read(1, defaultPanel()), panel(QStringLiteral("A"), QStringLiteral("ttyUSB0"), 16));
    // With no panel at index 5 the exchange fails, and it must not create that subkey on the way.
    EXPECT_FALSE(panels.exchange(0, 5).ok());
    EXPECT_FALSE(exists(panelPath(5)));
}

// Both prefixes become part of a registry name, where a backslash would lead to another key. The
// write is refused before anything is created, so root does not even get the first part of kKey.
TEST_F(PanelRegistryTest, testAPrefixWithSeparatorsWritesNothing)
{
    const PanelRegistry crafted(root, kKey, QStringLiteral("..\\..\\Escaped"), QStringLiteral("LxPan"));
    EXPECT_FALSE(crafted.write(0, defaultPanel()).ok());
    const PanelRegistry craftedValues(root, kKey, QStringLiteral("LxPanel"), QStringLiteral("x\\y"));
    EXPECT_FALSE(craftedValues.write(0, defaultPanel()).ok());
    EXPECT_TRUE(root.subkeyNames().isEmpty());
}

TEST_F(PanelRegistryTest, testReadWithItsOwnPrefixesForNameAndPort)
{
    // Index 4 is read although 0 to 3 do not exist: a direct read, unlike the listing and the
    // lookup, does not need the earlier subkeys.
    put(panelPath(4), QStringLiteral("LxPanName"), "Hall");
    put(panelPath(4), QStringLiteral("OtherPort"), "ttyACM0");
    put(panelPath(4), QStringLiteral("LxPanR1Address"), 30);
    PanelReadRequest request{kKey, QStringLiteral("LxPanel"), 4, QStringLiteral("LxPan"), QStringLiteral("Other"),
                             panel(QStringLiteral("d"), QStringLiteral("p"), 9, {"40", "41"})};
    // Name and port each use their own prefix. The address is not stored, so it falls back to 9;
    // of the two default rows the first is replaced by the stored 30 and the second stays 41.
    expectPanel(readPanel(root, request), panel(QStringLiteral("Hall"), QStringLiteral("ttyACM0"), 9, {"30", "41"}));
    request.index = 5;
    EXPECT_FALSE(readPanel(root, request));
}

} // namespace
} // namespace sendwise::core
