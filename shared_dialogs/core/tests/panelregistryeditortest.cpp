// The panel registry editor without its window: what it shows after each
// act of the user, and what it leaves in the registry.

#include "shared_dialogs/core/panelregistryeditor.h"

#include "shared_dialogs/core/choiceitems.h"
#include "shared_dialogs/core/tests/registryfixture.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// A port index in these tests is a position in this list: 0 is ttyS0, 1 ttyUSB0 and 2 ttyUSB1.
const QStringList kPorts{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")};

class PanelRegistryEditorTest : public test::RegistryFixture {
protected:
    // The base class is constructed before this member, so root is ready when panels takes it.
    PanelRegistry panels{root, standardPanelRegistryRef()};

    // Panel i gets port i modulo 3, address 16 + i and a last row address of 30 + i, so a test can
    // tell whose data lies at an index after moves and erases. C at index 2, for example, has
    // ttyUSB1, 18 and 32; a fourth panel gets ttyS0 again.
    void registerPanels(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i) {
            ASSERT_TRUE(panels.write(i, {names[i], kPorts[i % kPorts.size()], 16 + i,
                                         {"20", "21", "22", "23", "24", "25", QString::number(30 + i)}})
                            .ok());
        }
    }
    // The editor works on the fixture's own panels, so registeredNames and registered show what it
    // has written.
    PanelRegistryEditor editor(const QString& current, bool multiRow = true, QStringList ports = kPorts)
    {
        return PanelRegistryEditor({panels, true, multiRow, std::move(ports), current});
    }
    // With true the listing ends at the first missing subkey, so a gap left in the numbering would
    // show up as a shortened list.
    QStringList registeredNames() const { return panels.names(true); }
    // Missing values are filled from defaultPanel, but a missing subkey gives an empty optional,
    // so a test may use -> on the result only where the panel must exist.
    std::optional<RegisteredPanel> registered(int index) const { return panels.read(index, defaultPanel()); }
};

TEST_F(PanelRegistryEditorTest, testOpensOnTheCurrentPanel)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const PanelRegistryEditor e = editor(QStringLiteral("B"));
    EXPECT_EQ(e.names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(e.positionMap(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(e.selectedPosition(), 1);
    EXPECT_EQ(e.nameText(), QStringLiteral("B"));
    EXPECT_EQ(e.portIndex(), 1);
    // The address lists start at 0, so an index equals its address: B has 16 + 1 = 17, its first
    // row 20 and its last row 30 + 1 = 31.
    EXPECT_EQ(e.addressIndex(), 17);
    EXPECT_EQ(e.rowIndexes()[0], 20);
    EXPECT_EQ(e.rowIndexes()[6], 31);
    EXPECT_FALSE(e.addEnabled());
    EXPECT_FALSE(e.modifyEnabled());
    EXPECT_TRUE(e.eraseEnabled());
}

// A current name that is not registered leaves nothing selected, and the name field shows the
// default name rather than the text passed in. Add and Modify are both on in this state.
TEST_F(PanelRegistryEditorTest, testUnregisteredCurrentNameOffersANewPanel)
{
    registerPanels({QStringLiteral("A")});
    const PanelRegistryEditor e = editor(QStringLiteral("All panels"));
    EXPECT_EQ(e.selectedPosition(), -1);
    EXPECT_EQ(e.nameText(), QStringLiteral("New Panel"));
    EXPECT_TRUE(e.addEnabled());
    EXPECT_TRUE(e.modifyEnabled());
    EXPECT_FALSE(e.eraseEnabled()) << "fewer than two names";
    EXPECT_EQ(e.portIndex(), 0);
    EXPECT_EQ(e.addressIndex(), 0);
}

// With no panels at all the current name itself becomes the proposed name, and Modify stays off,
// unlike the case of a filled list without a selection.
TEST_F(PanelRegistryEditorTest, testEmptyRegistryStartsWithTheCurrentName)
{
    const PanelRegistryEditor e = editor(QStringLiteral("Hall"), true, {});
    EXPECT_TRUE(e.names().isEmpty());
    EXPECT_EQ(e.nameText(), QStringLiteral("Hall"));
    EXPECT_EQ(e.portItems(), QStringList{QStringLiteral("ttyS0")}) << "a panel always gets a port";
    EXPECT_FALSE(e.modifyEnabled());
    EXPECT_FALSE(e.eraseEnabled());
    EXPECT_TRUE(e.addEnabled());
}

TEST_F(PanelRegistryEditorTest, testAddCreatesTheRegistryAndTheFirstPanel)
{
    PanelRegistryEditor e = editor(QStringLiteral("Hall"));
    e.choosePort(2);
    e.chooseAddress(40);
    // Row indexes count from 0, so 6 is the seventh row. The six rows left alone are stored with
    // their defaults, 16 to 21.
    e.chooseRowAddress(6, 63);
    ASSERT_TRUE(e.add().ok());
    EXPECT_EQ(registeredNames(), QStringList{QStringLiteral("Hall")});
    const std::optional<RegisteredPanel> hall = registered(0);
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->port, QStringLiteral("ttyUSB1"));
    EXPECT_EQ(hall->address, 40);
    EXPECT_EQ(hall->rowAddresses, (QStringList{"16", "17", "18", "19", "20", "21", "63"}));
    EXPECT_EQ(e.selectedPosition(), 0);
    EXPECT_FALSE(e.addEnabled());
    EXPECT_FALSE(e.modifyEnabled());
    // Erase needs at least two names, and the list now holds one.
    EXPECT_FALSE(e.eraseEnabled());
}

TEST_F(PanelRegistryEditorTest, testAddOfAListedNameWritesNothing)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B")});
    PanelRegistryEditor e = editor(QStringLiteral("A"));
    // Editing the name leaves the selection on A. It turns Add on even though B is already listed;
    // the duplicate is noticed only in add().
    e.editName(QStringLiteral("B"));
    e.chooseAddress(50);
    EXPECT_TRUE(e.addEnabled());
    ASSERT_TRUE(e.add().ok());
    EXPECT_FALSE(e.addEnabled());
    EXPECT_EQ(registeredNames(), (QStringList{"A", "B"}));
    // B still has its registered 16 + 1 = 17, not the chosen 50: add() reports success, writes
    // nothing and turns its button off.
    EXPECT_EQ(registered(1)->address, 17);
}

// Without multiple rows the seven row addresses are still written, with the defaults 16 to 22, so
// the stored panel has the same values as a multi-row one.
TEST_F(PanelRegistryEditorTest, testSingleRowPanelStoresTheHiddenGridRows)
{
    PanelRegistryEditor e = editor(QStringLiteral("Gate"), false);
    EXPECT_FALSE(e.multiRow());
    ASSERT_TRUE(e.add().ok());
    EXPECT_EQ(registered(0)->rowAddresses, (QStringList{"16", "17", "18", "19", "20", "21", "22"}));
}

// A new name that is not in the list renames the selected panel in place: index 1 keeps its
// position and takes the new name and port together.
TEST_F(PanelRegistryEditorTest, testModifyRewritesTheSelectedPanel)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B")});
    PanelRegistryEditor e = editor(QStringLiteral("B"));
    e.editName(QStringLiteral("Bee"));
    e.choosePort(0);
    EXPECT_TRUE(e.modifyEnabled());
    ASSERT_TRUE(e.modify().ok());
    EXPECT_EQ(e.names(), (QStringList{"A", "Bee"}));
    EXPECT_EQ(registeredNames(), (QStringList{"A", "Bee"}));
    EXPECT_EQ(registered(1)->port, QStringLiteral("ttyS0"));
    EXPECT_FALSE(e.modifyEnabled());
    EXPECT_FALSE(e.addEnabled());
}

TEST_F(PanelRegistryEditorTest, testModifyUnderAnotherListedNameOverwritesThatPanel)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B")});
    PanelRegistryEditor e = editor(QStringLiteral("B"));
    // The name decides which panel modify() writes. As A is listed at index 0, address 9 goes
    // there and the selection follows, while the panel selected before keeps its 17.
    e.editName(QStringLiteral("A"));
    e.chooseAddress(9);
    ASSERT_TRUE(e.modify().ok());
    EXPECT_EQ(e.selectedPosition(), 0);
    EXPECT_EQ(registered(0)->address, 9);
    EXPECT_EQ(registered(1)->address, 17);
}

// Modify is enabled here though nothing is selected, so modify() itself has to cope with position
// -1. It and erase() return ok and leave the registry alone, and the moves leave close() no new
// order to write.
TEST_F(PanelRegistryEditorTest, testActsWithoutASelectionChangeNothing)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B")});
    PanelRegistryEditor e = editor(QStringLiteral("All panels"));
    ASSERT_EQ(e.selectedPosition(), -1);
    ASSERT_TRUE(e.modifyEnabled());
    EXPECT_TRUE(e.modify().ok());
    EXPECT_TRUE(e.erase().ok());
    e.moveUp();
    e.moveDown();
    ASSERT_TRUE(e.close().ok());
    EXPECT_EQ(registeredNames(), (QStringList{"A", "B"}));
    EXPECT_EQ(registered(0)->address, 16);
}

TEST_F(PanelRegistryEditorTest, testEraseRenumbersAndSelectsTheFirst)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    PanelRegistryEditor e = editor(QStringLiteral("B"));
    ASSERT_TRUE(e.erase().ok());
    EXPECT_EQ(e.names(), (QStringList{"A", "C"}));
    EXPECT_EQ(e.positionMap(), (std::vector<int>{0, 1}));
    EXPECT_EQ(registeredNames(), (QStringList{"A", "C"}));
    // C has moved down to index 1, so its old subkey must be gone; left behind, it would list C a
    // second time.
    EXPECT_FALSE(exists(QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry\\LxPanel2")));
    EXPECT_EQ(e.selectedPosition(), 0);
    EXPECT_EQ(e.nameText(), QStringLiteral("A"));
    EXPECT_TRUE(e.eraseEnabled());
    // The first erase selected A, so this one removes A and leaves C, and with a single name Erase
    // goes off.
    ASSERT_TRUE(e.erase().ok());
    EXPECT_EQ(registeredNames(), QStringList{QStringLiteral("C")});
    EXPECT_FALSE(e.eraseEnabled());
}

TEST_F(PanelRegistryEditorTest, testMovesRewriteTheOrderOnClose)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    PanelRegistryEditor e = editor(QStringLiteral("C"));
    e.moveUp();
    EXPECT_EQ(e.names(), (QStringList{"A", "C", "B"}));
    // The map gives the registry index for each shown position: position 1 now shows C, which is
    // still stored at index 2.
    EXPECT_EQ(e.positionMap(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(e.selectedPosition(), 1);
    e.moveUp();
    e.moveUp(); // at the top: nothing
    EXPECT_EQ(e.names(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(registeredNames(), (QStringList{"A", "B", "C"})) << "the registry is reordered only on close";
    ASSERT_TRUE(e.close().ok());
    EXPECT_EQ(registeredNames(), (QStringList{"C", "A", "B"}));
    // The whole panel travels with its name: index 0 has C's last row 30 + 2 = 32, index 1 A's
    // address 16 and index 2 B's port ttyUSB0.
    EXPECT_EQ(registered(0)->rowAddresses.last(), QStringLiteral("32"));
    EXPECT_EQ(registered(1)->address, 16);
    EXPECT_EQ(registered(2)->port, kPorts[1]);
}

TEST_F(PanelRegistryEditorTest, testEraseAfterMovesKeepsEveryPanelWithItsName)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    PanelRegistryEditor e = editor(QStringLiteral("D"));
    e.moveUp();
    e.moveUp(); // A D B C
    e.clickName(2);
    ASSERT_EQ(e.nameText(), QStringLiteral("B"));
    // B is shown at position 2 but stored at index 1. Without the translation through the position
    // map, C at index 2 would be erased instead.
    ASSERT_TRUE(e.erase().ok()); // A D C
    e.clickName(1);
    EXPECT_EQ(e.nameText(), QStringLiteral("D"));
    // 19 is D's own address, 16 + 3, so the map still leads to the right panel after the
    // renumbering.
    EXPECT_EQ(e.addressIndex(), 19);
    ASSERT_TRUE(e.close().ok());
    EXPECT_EQ(registeredNames(), (QStringList{"A", "D", "C"}));
    EXPECT_EQ(registered(1)->address, 19);
    EXPECT_EQ(registered(2)->address, 18);
}

TEST_F(PanelRegistryEditorTest, testEditsEnableTheButtons)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B")});
    PanelRegistryEditor e = editor(QStringLiteral("A"));
    e.choosePort(1);
    EXPECT_TRUE(e.modifyEnabled());
    EXPECT_FALSE(e.addEnabled());
    // Selecting a panel loads its stored values, which drops the unsaved port and turns Modify off
    // again.
    e.clickName(1);
    EXPECT_FALSE(e.modifyEnabled());
    // Opening the row pick list already counts as an edit, even when no address is chosen.
    e.openRowPickList();
    EXPECT_TRUE(e.modifyEnabled());
    e.clickName(0);
    e.editName(QStringLiteral("Z"));
    EXPECT_TRUE(e.addEnabled());
    EXPECT_TRUE(e.modifyEnabled());
}

TEST_F(PanelRegistryEditorTest, testStoredPortThatIsAbsentNowIsShownAndModifyKeepsIt)
{
    // ttyUSB9 unplugged: the system does not report it now.
    ASSERT_TRUE(panels.write(0, {QStringLiteral("A"), QStringLiteral("ttyUSB9"), 70, defaultRowAddresses()}).ok());
    PanelRegistryEditor e = editor(QStringLiteral("A"));
    // The stored port is appended after the reported ones, so the indexes of those do not shift.
    EXPECT_EQ(e.portItems(), kPorts + QStringList{QStringLiteral("ttyUSB9")});
    EXPECT_EQ(e.portItems().value(e.portIndex()), QStringLiteral("ttyUSB9"));
    EXPECT_EQ(e.addressIndex(), 0) << "no item for address 70";
    e.chooseAddress(20);
    ASSERT_TRUE(e.modify().ok());
    EXPECT_EQ(registered(0)->port, QStringLiteral("ttyUSB9"));
    EXPECT_EQ(registered(0)->address, 20);

    // With no reported ports the stored one is the only item; ttyS0 is not added beside it.
    const PanelRegistryEditor none = editor(QStringLiteral("A"), true, {});
    EXPECT_EQ(none.portItems(), QStringList{QStringLiteral("ttyUSB9")});
}

TEST_F(PanelRegistryEditorTest, testTypedPortJoinsTheListAndIsWritten)
{
    registerPanels({QStringLiteral("A")});
    PanelRegistryEditor e = editor(QStringLiteral("A"));
    EXPECT_FALSE(e.modifyEnabled());
    e.typePort(QStringLiteral("/dev/pts/7"));
    EXPECT_TRUE(e.modifyEnabled());
    EXPECT_EQ(e.portItems().value(e.portIndex()), QStringLiteral("/dev/pts/7"));
    e.typePort(QStringLiteral("ttyUSB1")); // a listed one is chosen, not added twice
    // Three reported ports and one typed: the typed port stays in the list after another is
    // chosen.
    EXPECT_EQ(e.portItems().size(), kPorts.size() + 1);
    e.typePort(QStringLiteral("/dev/pts/7"));
    ASSERT_TRUE(e.modify().ok());
    EXPECT_EQ(registered(0)->port, QStringLiteral("/dev/pts/7"));
}

} // namespace
} // namespace sendwise::core
