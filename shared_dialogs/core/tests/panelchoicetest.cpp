// The choice of port and address or registered panel, over the registry
// layout of the panel registry.

#include "shared_dialogs/core/panelchoice.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

namespace reg = lumiscroll::registry;

// The fixture deletes this whole key, so nothing but these tests may keep data under it.
const QString kRegistryKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry");

class PanelChoiceTest : public testing::Test {
protected:
    // Cleared before the test as well as after it, so panels left by an interrupted run are not
    // counted. The result is dropped because the key may not exist, as in the tests that add no
    // panel.
    void SetUp() override { (void)reg::currentUser().deleteSubkey(kRegistryKey); }
    void TearDown() override { (void)reg::currentUser().deleteSubkey(kRegistryKey); }

    // Registers one panel under its index. An empty name or port, or no address, leaves that value
    // out of the key, which is how a test makes an incomplete entry. A failed ASSERT here only
    // leaves this helper; the test itself goes on.
    static void addPanel(int index, const QString& name, const QString& port, std::optional<int> address)
    {
        const auto key = reg::currentUser().openSubkey(kRegistryKey + QStringLiteral("\\LxPanel%1").arg(index),
                                                      reg::OpenMode::Create);
        ASSERT_TRUE(key);
        if (!name.isEmpty()) {
            ASSERT_TRUE(key->writeString(QStringLiteral("LxPanName"), name));
        }
        if (!port.isEmpty()) {
            ASSERT_TRUE(key->writeString(QStringLiteral("LxPanPort"), port));
        }
        if (address) {
            ASSERT_TRUE(key->writeInt32(QStringLiteral("LxPanAddress"), *address));
        }
    }

    // The two prefixes must match what addPanel writes: "LxPanel" plus the index for the key, and
    // "LxPan" plus Name, Port or Address for the values.
    RegistryPanelDirectory directory{reg::Root::CurrentUser, kRegistryKey, QStringLiteral("LxPanel"),
                                     QStringLiteral("LxPan")};
    const QStringList ports{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")};
};

// Address 0 means all panels, 1 to 15 are groups and 16 to 63 single panels.
TEST(AddressItemsTest, testSixtyFourItemsWhoseNumberIsTheirIndex)
{
    const QStringList items = addressItems();
    ASSERT_EQ(items.size(), 64);
    EXPECT_EQ(items[0], QStringLiteral("All Panels [0]"));
    EXPECT_EQ(items[1], QStringLiteral("Group 1 [1]"));
    EXPECT_EQ(items[15], QStringLiteral("Group 15 [15]"));
    EXPECT_EQ(items[16], QStringLiteral("Address 16 [16]"));
    EXPECT_EQ(items[63], QStringLiteral("Address 63 [63]"));
    // The number in brackets must equal the position in the list, because the choice uses the
    // selected index directly as the address.
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(addressOfItem(items[i]), i);
    // Text without brackets, or without a number in them, gives no address at all, not 0, which
    // would mean all panels.
    EXPECT_FALSE(addressOfItem(QStringLiteral("Address")));
    EXPECT_FALSE(addressOfItem(QStringLiteral("[x]")));
}

TEST_F(PanelChoiceTest, testByPortSelectsTheGivenPortAndAddress)
{
    PanelChoice choice(QStringLiteral("ttyUSB0"), 17, QString());
    choice.fill(PanelChoice::Mode::PortAndAddress, ports, directory);
    EXPECT_EQ(choice.firstLabel(), QStringLiteral("Ports"));
    EXPECT_EQ(choice.secondLabel(), QStringLiteral("Address"));
    EXPECT_EQ(choice.firstList(), ports);
    EXPECT_EQ(choice.firstIndex(), 1);
    // Index 17 is address 17, since the address list starts at 0.
    EXPECT_EQ(choice.secondIndex(), 17);
    EXPECT_TRUE(choice.secondEnabled());
    // The port is chosen by its position in the list, here "ttyUSB1", and the address by its
    // value.
    choice.chooseFirst(2, directory);
    choice.chooseAddress(5);
    EXPECT_EQ(choice.port(), QStringLiteral("ttyUSB1"));
    EXPECT_EQ(choice.address(), 5);
}

// One start value for the choice and what it must turn into. Each case brings its own port list,
// so that an empty one can be tried.
struct FallbackCase {
    const char* name;
    QStringList ports;
    const char* port;
    int address;
    const char* chosenPort;
    int chosenAddress;
};

TEST_F(PanelChoiceTest, testPortsAndAddressesThatAreNotOffered)
{
    // A port that is not offered is kept, even with an empty list; only an empty port name falls
    // back to "ttyS0". An address outside 0 to 63 becomes 0, as 64 and -1 show at both ends.
    const FallbackCase cases[] = {
        {"portGoneIsKept", ports, "ttyACM3", 3, "ttyACM3", 3},
        {"noPortOpensKeepsTheCurrent", {}, "ttyUSB0", 3, "ttyUSB0", 3},
        {"noPortAtAll", {}, "", 3, "ttyS0", 3},
        {"addressOutOfRange", ports, "ttyUSB1", 64, "ttyUSB1", 0},
        {"negativeAddress", ports, "ttyUSB1", -1, "ttyUSB1", 0},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelChoice choice(QString::fromLatin1(c.port), c.address, QString());
        choice.fill(PanelChoice::Mode::PortAndAddress, c.ports, directory);
        EXPECT_EQ(choice.port(), QString::fromLatin1(c.chosenPort));
        EXPECT_EQ(choice.address(), c.chosenAddress);
        // Keeping the port is not enough: it must also stand in the list at the selected index, or
        // the dialog would show another one.
        EXPECT_EQ(choice.firstList().at(choice.firstIndex()), QString::fromLatin1(c.chosenPort));
    }
}

TEST_F(PanelChoiceTest, testTypedPortJoinsThePortListOnlyByPort)
{
    PanelChoice choice(QStringLiteral("ttyUSB0"), 16, QString());
    choice.fill(PanelChoice::Mode::PortAndAddress, ports, directory);
    choice.typePort(QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(choice.port(), QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(choice.firstList(), ports + QStringList{QStringLiteral("/dev/pts/9")});
    // The typed port is added at the end, so its index is the old size of the list, 3.
    EXPECT_EQ(choice.firstIndex(), ports.size());
    // Refilled (the user switched modes and back): still there.
    choice.fill(PanelChoice::Mode::PortAndAddress, ports, directory);
    // The list passed to fill() still lacks the typed port, so it comes back only because the
    // choice remembers it as the current port.
    EXPECT_EQ(choice.port(), QStringLiteral("/dev/pts/9"));

    // No panel is registered in this test, so the list of names is empty and a port wrongly added
    // to it would show at once.
    choice.fill(PanelChoice::Mode::Name, ports, directory);
    const QStringList names = choice.firstList();
    choice.typePort(QStringLiteral("ttyS3"));
    EXPECT_EQ(choice.firstList(), names);
}

TEST_F(PanelChoiceTest, testByNameShowsRegisteredPanelsAndReadsTheCurrentOne)
{
    addPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyUSB0"), 5);
    addPanel(1, QStringLiteral("Gate"), QStringLiteral("ttyUSB1"), 21);
    // A key without values still counts as a panel. It is listed as "New Panel" with port "ttyS0"
    // and address 0.
    addPanel(2, QString(), QString(), std::nullopt);
    // Index 3 is left out. The scan ends at the first missing index, so this panel must not appear
    // in the lists below.
    addPanel(4, QStringLiteral("Beyond the gap"), QStringLiteral("ttyS1"), 9);

    PanelChoice choice(QStringLiteral("ttyS0"), 0, QStringLiteral("Gate"));
    choice.fill(PanelChoice::Mode::Name, ports, directory);
    EXPECT_EQ(choice.firstLabel(), QStringLiteral("Name of panel"));
    EXPECT_EQ(choice.secondLabel(), QStringLiteral("Setting of panel"));
    EXPECT_EQ(choice.firstList(),
              (QStringList{QStringLiteral("Hall"), QStringLiteral("Gate"), QStringLiteral("New Panel")}));
    EXPECT_EQ(choice.secondList(), (QStringList{QStringLiteral("ttyUSB0  Address [5]"),
                                                QStringLiteral("ttyUSB1  Address [21]"),
                                                QStringLiteral("ttyS0  Address [0]")}));
    // "Gate" is the default name and stands second, so its port and address replace the "ttyS0"
    // and 0 given to the constructor.
    EXPECT_EQ(choice.firstIndex(), 1);
    EXPECT_EQ(choice.secondIndex(), 1);
    EXPECT_FALSE(choice.secondEnabled());
    EXPECT_EQ(choice.port(), QStringLiteral("ttyUSB1"));
    EXPECT_EQ(choice.address(), 21);

    choice.chooseFirst(0, directory);
    // The setting list follows the name list, so both indexes always point at the same panel.
    EXPECT_EQ(choice.secondIndex(), 0);
    EXPECT_EQ(choice.port(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(choice.address(), 5);
    choice.chooseAddress(30);
    EXPECT_EQ(choice.address(), 5) << "the setting list is not for choosing";

    // Back to ports: the panel's port and address are current now.
    choice.fill(PanelChoice::Mode::PortAndAddress, ports, directory);
    // "Hall" was chosen last: its port "ttyUSB0" is entry 1 of the ports, and its address 5 is
    // also the index in the address list.
    EXPECT_EQ(choice.firstIndex(), 1);
    EXPECT_EQ(choice.secondIndex(), 5);
}

TEST_F(PanelChoiceTest, testUnknownDefaultNameTakesTheFirst)
{
    addPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyUSB0"), 5);
    addPanel(1, QStringLiteral("Gate"), QStringLiteral("ttyUSB1"), 21);
    // Differs from "Gate" only in the case of one letter. It must not match, and the first panel,
    // "Hall", is taken instead.
    PanelChoice choice(QStringLiteral("ttyS0"), 0, QStringLiteral("gate"));
    choice.fill(PanelChoice::Mode::Name, ports, directory);
    EXPECT_EQ(choice.firstIndex(), 0) << "names compare exactly";
    EXPECT_EQ(choice.port(), QStringLiteral("ttyUSB0"));
}

TEST_F(PanelChoiceTest, testByNameWithoutPanelsKeepsThePortAndAddress)
{
    PanelChoice choice(QStringLiteral("ttyACM7"), 33, QStringLiteral("Hall"));
    choice.fill(PanelChoice::Mode::Name, ports, directory);
    EXPECT_TRUE(choice.firstList().isEmpty());
    EXPECT_TRUE(choice.secondList().isEmpty());
    // With nothing to select the index is -1, and the port and address from the constructor stay
    // current.
    EXPECT_EQ(choice.firstIndex(), -1);
    EXPECT_EQ(choice.port(), QStringLiteral("ttyACM7")) << "a port that is not open now stays";
    EXPECT_EQ(choice.address(), 33);
    // Index 0 does not exist in an empty list, so this choice must change nothing.
    choice.chooseFirst(0, directory);
    EXPECT_EQ(choice.port(), QStringLiteral("ttyACM7"));
}

TEST_F(PanelChoiceTest, testTheScanStopsAtOneHundredPanels)
{
    // Writes 101 panels, 0 to 100, one more than the scan takes. The remainder keeps the addresses
    // in range: panel 64 gets 0 and panel 99 gets 35.
    for (int i = 0; i <= 100; ++i)
        addPanel(i, QStringLiteral("P%1").arg(i), QStringLiteral("ttyS0"), i % 64);
    const QList<RegisteredPanel> panels = directory.panels();
    // Stops the test when the count is wrong, before back() reads the last entry.
    ASSERT_EQ(panels.size(), 100);
    EXPECT_EQ(panels.back().name, QStringLiteral("P99"));
    // No key was written for index 101, so asking for it directly gives nothing.
    EXPECT_FALSE(directory.panel(101));
}

TEST(PortListerTest, testATestListerStandsInAndIsRemoved)
{
    {
        // The replacement lasts as long as this object, so the check has to stand inside the same
        // block.
        const ScopedPortLister lister([](std::int32_t) { return QStringList{QStringLiteral("/dev/pts/9")}; });
        EXPECT_EQ(currentPortLister()(0), QStringList{QStringLiteral("/dev/pts/9")});
    }
    const PortLister standard = currentPortLister();
    ASSERT_TRUE(standard);
    // Compares the stored function pointer and does not call it, so the test does not depend on
    // the ports of the machine. The type given to target() must match the stored one exactly,
    // otherwise it returns null.
    EXPECT_EQ(*standard.target<QStringList (*)(std::int32_t)>(), &probeOpenPorts);
}

} // namespace
} // namespace sendwise::core
