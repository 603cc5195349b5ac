// The registry exports as programs call them, on the standard store (the
// test main points it at a temporary folder): parameters in their places,
// results 1 / 0 / 48, outputs left alone where the key is missing.

#include "sendwise/sendwise.h"

#include <gtest/gtest.h>

namespace sendwise {
namespace {

namespace registry = lumiscroll::registry;

const QString kSuite = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll");
const QString kPanels = kSuite + QStringLiteral("\\PanelRegistry");
const QString kProfiles = kSuite + QStringLiteral("\\Batch Profile\\Tickerpad");
const QString kMessages = kSuite + QStringLiteral("\\Messages List");
const RegistryRoot kUser = RegistryRoot::CurrentUser;

class RegistryExportsTest : public ::testing::Test {
protected:
    // Clears the suite before each test, not after it, so keys left by a test that stopped early
    // cannot answer the next one's lookups. The deletion is asserted to succeed, hence the
    // existence check in front of it.
    void SetUp() override
    {
        if (hkcu.subkeyExists(kSuite)) {
            ASSERT_TRUE(hkcu.deleteSubkey(kSuite).ok());
        }
    }
    // Creates the key if it is missing. A failed ASSERT returns from this helper only; gtest
    // records the failure and the test body goes on. The type of the third argument decides the
    // stored type.
    void put(const QString& path, const QString& name, std::int32_t value)
    {
        ASSERT_TRUE(hkcu.openSubkey(path, registry::OpenMode::Create)->writeInt32(name, value).ok());
    }
    void put(const QString& path, const QString& name, const QString& value)
    {
        ASSERT_TRUE(hkcu.openSubkey(path, registry::OpenMode::Create)->writeString(name, value).ok());
    }
    void registerPanel(int index, const QString& name, const QString& port, std::int32_t address)
    {
        const QString path = kPanels + QStringLiteral("\\LxPanel%1").arg(index);
        put(path, QStringLiteral("LxPanName"), name);
        put(path, QStringLiteral("LxPanPort"), port);
        put(path, QStringLiteral("LxPanAddress"), address);
    }
    void storeMessage(int index, const QString& name)
    {
        put(kMessages + QStringLiteral("\\LxQuicknote%1").arg(index), QStringLiteral("LxQuicknoteName"), name);
    }

    const registry::Key hkcu = registry::currentUser();
    const QStringList defaultRows{"16", "17", "18", "19", "20", "21", "22"};
};

// Every output starts with a value unlike its default, such as 5 against 0 for the address, which
// shows that a missing panel brings in neither stored values nor defaults.
TEST_F(RegistryExportsTest, testPanelParametersOfAMissingPanelAre48AndUntouched)
{
    QString name = QStringLiteral("LxPan");
    QString port = QStringLiteral("LxPan");
    std::int32_t address = 5;
    QStringList rows{QStringLiteral("keep")};
    EXPECT_EQ(GetPanParameterFromReg(kUser, kPanels, "LxPanel", 0, name, "New Panel", port, "ttyS0", address, 0, rows,
                                     defaultRows, {}),
              48);
    EXPECT_EQ(name, QStringLiteral("LxPan"));
    EXPECT_EQ(port, QStringLiteral("LxPan"));
    EXPECT_EQ(address, 5);
    EXPECT_EQ(rows, QStringList{QStringLiteral("keep")});
}

TEST_F(RegistryExportsTest, testPanelParametersWithDefaultsForMissingValues)
{
    registerPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyUSB0"), 3);
    put(kPanels + QStringLiteral("\\LxPanel0"), QStringLiteral("LxPanR2Address"), 40);
    QString name = QStringLiteral("LxPan");
    QString port = QStringLiteral("LxPan");
    std::int32_t address = 0;
    // The caller's list of row addresses doubles as the defaults.
    QStringList rows = defaultRows;
    // The list is output and source of defaults at once, so the defaults must survive until the
    // missing rows are filled. Only the second is replaced: 16, 17, 18 becomes 16, 40, 18.
    EXPECT_EQ(GetPanParameterFromReg(kUser, kPanels, "LxPanel", 0, name, "New Panel", port, "ttyS0", address, 0, rows,
                                     rows, {}),
              1);
    EXPECT_EQ(name, QStringLiteral("Hall"));
    EXPECT_EQ(port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(address, 3);
    EXPECT_EQ(rows, (QStringList{"16", "40", "18", "19", "20", "21", "22"}));

    // One unrelated value is enough to make the panel exist. The result is therefore 1, not 48,
    // and every output takes its default: New Panel, ttyS0, 7 and two rows, although the list went
    // in empty.
    put(kPanels + QStringLiteral("\\LxPanel1"), QStringLiteral("Other"), 1);
    name = QStringLiteral("LxPan");
    port = QStringLiteral("LxPan");
    QStringList two;
    EXPECT_EQ(GetPanParameterFromReg(kUser, kPanels, "LxPanel", 1, name, "New Panel", port, "ttyS0", address, 7, two,
                                     {"1", "2"}, {}),
              1);
    EXPECT_EQ(name, QStringLiteral("New Panel"));
    EXPECT_EQ(port, QStringLiteral("ttyS0"));
    EXPECT_EQ(address, 7);
    EXPECT_EQ(two, (QStringList{"1", "2"}));
}

TEST_F(RegistryExportsTest, testPanelNameLookup)
{
    // Starts at 9 so that the 0 after a failed lookup is visibly written by the call. As 0 is also
    // the first panel's number, a caller has to test the returned bool before using the index.
    std::int32_t index = 9;
    EXPECT_FALSE(ExistsPanelNameInRegistry("Panel", index, kUser, kPanels, "LxPanel", "LxPan", {}));
    EXPECT_EQ(index, 0);
    registerPanel(0, QStringLiteral("Gate"), QStringLiteral("ttyS0"), 16);
    registerPanel(1, QStringLiteral("Panel"), QStringLiteral("ttyS0"), 17);
    EXPECT_TRUE(ExistsPanelNameInRegistry("Panel", index, kUser, kPanels, "LxPanel", "LxPan", {}));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ExistsPanelNameInRegistry("panel", index, kUser, kPanels, "LxPanel", "LxPan", {}));
    EXPECT_EQ(index, 0);
}

TEST_F(RegistryExportsTest, testProfileRoundTripAndMissingProfile)
{
    QString name = QStringLiteral("keep");
    QString dir;
    bool checkSyntax = false;
    bool send = false;
    bool subfiles = false;
    std::int32_t delay = 0;
    std::int32_t endChars = 0;
    // Writes into the same variables on every call, so a value stays until a later read replaces
    // it. That is how name can still show keep after a 48.
    auto get = [&](int index) {
        return GetProfilParameterFromReg(kUser, kProfiles, "LxBatProfile", index, name, "First profile", dir, "/home",
                                         checkSyntax, send, subfiles, delay, endChars, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
    };
    auto putProfile = [&](int index, const QString& n) {
        return PutProfilParameterToReg(kUser, kProfiles, "LxBatProfile", index, n, "/srv", false, true, false, 800, 2,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, {});
    };
    EXPECT_EQ(get(0), 48);
    EXPECT_EQ(name, QStringLiteral("keep"));
    EXPECT_EQ(putProfile(0, QStringLiteral("Night")), 48) << "the profile key does not exist";
    // Creates only the key that holds the profiles. The next put makes LxBatProfile0 inside it,
    // whereas the one before was refused because it does not create the parent.
    ASSERT_TRUE(hkcu.openSubkey(kProfiles, registry::OpenMode::Create).ok());
    EXPECT_EQ(putProfile(0, QStringLiteral("Night")), 1);
    EXPECT_EQ(get(0), 1);
    EXPECT_EQ(name, QStringLiteral("Night"));
    EXPECT_EQ(dir, QStringLiteral("/srv"));
    EXPECT_FALSE(checkSyntax);
    EXPECT_TRUE(send);
    EXPECT_FALSE(subfiles);
    EXPECT_EQ(delay, 800);
    EXPECT_EQ(endChars, 2);

    // Profile 1 holds nothing but CheckSyntax, whose 0 reads as false. Name and folder come from
    // the defaults passed in; 400 and 1 come from the export itself and replace the 800 and 2 of
    // the previous read.
    put(kProfiles + QStringLiteral("\\LxBatProfile1"), QStringLiteral("CheckSyntax"), 0);
    EXPECT_EQ(get(1), 1);
    EXPECT_EQ(name, QStringLiteral("First profile"));
    EXPECT_EQ(dir, QStringLiteral("/home"));
    EXPECT_FALSE(checkSyntax);
    EXPECT_TRUE(send);
    EXPECT_EQ(delay, 400);
    EXPECT_EQ(endChars, 1);
}

TEST_F(RegistryExportsTest, testProfileIndexFromName)
{
    // Changed by the calls: a missing key turns the 3 into 100, and the next call turns that 100
    // into 3, the number of profiles stored by then.
    std::int32_t count = 3;
    std::int32_t index = -1;
    bool found = true;
    EXPECT_EQ(GetProfilIndexFromName(kUser, kProfiles, "LxBatProfile", "NameOfProfile", count, true, "Night", index,
                                     found, {}),
              48);
    EXPECT_FALSE(found);
    EXPECT_EQ(count, 100);
    for (const auto& [i, n] : {std::pair{0, "Day"}, std::pair{1, "Night"}, std::pair{2, "Night"}})
        put(kProfiles + QStringLiteral("\\LxBatProfile%1").arg(i), QStringLiteral("NameOfProfile"), QString(n));
    EXPECT_EQ(GetProfilIndexFromName(kUser, kProfiles, "LxBatProfile", "NameOfProfile", count, true, "Night", index,
                                     found, {}),
              0);
    EXPECT_TRUE(found);
    EXPECT_EQ(index, 1) << "a name stored twice gives the lower index";
    EXPECT_EQ(count, 3);
    index = -1;
    // An unmatched name still returns 0, because the key could be read. Only found tells a hit
    // from a miss, and index keeps its -1, unlike the panel lookup, which sets it to 0.
    EXPECT_EQ(GetProfilIndexFromName(kUser, kProfiles, "LxBatProfile", "NameOfProfile", count, true, "night", index,
                                     found, {}),
              0);
    EXPECT_FALSE(found);
    EXPECT_EQ(index, -1);
}

TEST_F(RegistryExportsTest, testFillStrings)
{
    QStringList list{QStringLiteral("old")};
    std::int32_t count = 50;
    EXPECT_EQ(FillStringsFromReg(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", count, true, list, {}), 48);
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});
    EXPECT_EQ(count, 50);
    for (int i = 0; i < 60; ++i)
        storeMessage(i, QStringLiteral("M%1").arg(i));
    // Sixty messages meet a count of 50, so numbers 0 to 49 are read and M50 to M59 stay out. The
    // old entry is gone: the list is replaced, not appended to.
    EXPECT_EQ(FillStringsFromReg(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", count, true, list, {}), 0);
    EXPECT_EQ(count, 50);
    ASSERT_EQ(list.size(), 50);
    EXPECT_EQ(list.first(), QStringLiteral("M0"));

    ASSERT_TRUE(hkcu.deleteSubkey(kMessages + QStringLiteral("\\LxQuicknote2")).ok());
    // The call overwrites count with the number of strings found, so it is set again before each
    // scan. Numbers 0 to 3 are in range; with 2 deleted, passing over the gap gives three strings
    // and stopping at it gives two.
    count = 4;
    EXPECT_EQ(FillStringsFromReg(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", count, false, list, {}), 0);
    EXPECT_EQ(list, (QStringList{"M0", "M1", "M3"}));
    EXPECT_EQ(count, 3);
    count = 4;
    EXPECT_EQ(FillStringsFromReg(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", count, true, list, {}), 0);
    EXPECT_EQ(list, (QStringList{"M0", "M1"}));
}

TEST_F(RegistryExportsTest, testStoredMessageLookup)
{
    std::int32_t index = 7;
    EXPECT_FALSE(ExistsQuicknoteNameInRegistry(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", "Noon", index, true,
                                               50, {}));
    EXPECT_EQ(index, 0);
    storeMessage(0, QStringLiteral("<Date>"));
    storeMessage(1, QStringLiteral("Noon"));
    // Number 2 is missing, so Late sits behind a gap. Stopping at gaps hides it and sets index to
    // 0; passing over them gives 3, its subkey number and not its place among the three messages.
    storeMessage(3, QStringLiteral("Late"));
    EXPECT_TRUE(ExistsQuicknoteNameInRegistry(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", "Noon", index, true,
                                              50, {}));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ExistsQuicknoteNameInRegistry(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", "Late", index, true,
                                               50, {}));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(ExistsQuicknoteNameInRegistry(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", "Late", index, false,
                                              50, {}));
    EXPECT_EQ(index, 3);
    // A count of 3 covers numbers 0 to 2, so message 3 lies just outside even when gaps are passed
    // over.
    EXPECT_FALSE(ExistsQuicknoteNameInRegistry(kUser, kMessages, "LxQuicknote", "LxQuicknoteName", "Late", index,
                                               false, 3, {}));
}

TEST_F(RegistryExportsTest, testCommunicateOptionsInTheirPlaces)
{
    const QString communicate = kSuite + QStringLiteral("\\3.25\\Tickerpad\\3.25\\Communicate");
    put(communicate + QStringLiteral("\\General\\Current"), QStringLiteral("DefaultPort"), QStringLiteral("ttyUSB1"));
    put(communicate + QStringLiteral("\\General\\Current"), QStringLiteral("DefaultAddress"), 21);
    put(communicate + QStringLiteral("\\General\\Current"), QStringLiteral("SynchroManualy"), 1);
    put(communicate + QStringLiteral("\\Details\\Current"), QStringLiteral("SendTDMode"), 1);
    put(communicate + QStringLiteral("\\Diagnostic\\Current"), QStringLiteral("LogFileName"), QStringLiteral("/l"));
    put(communicate + QStringLiteral("\\Diagnostic\\Current"), QStringLiteral("CreateLogFile"), 1);
    put(communicate + QStringLiteral("\\General\\Current"), QStringLiteral("CheckConnect"), 0);

    QString port;
    QString panelName;
    QString logFile = QStringLiteral("x");
    // The -1 here and the x in logFile differ from every expected result, so 21, 5000, 1 and /l
    // must come from the call. The 5000 is stored nowhere above and is a default, as is the panel
    // name All panels.
    std::int32_t address = -1, showTime = -1, timeMode = -1, errorCode = 0;
    bool b[17];
    std::fill(std::begin(b), std::end(b), false);
    QString errorText;
    EXPECT_EQ(GetCommunicateOptionFromRegistry(kUser, communicate, port, address, panelName, b[0], b[1], b[2], b[3],
                                               b[4], b[5], showTime, b[6], b[7], b[8], b[9], b[10], b[11], b[12],
                                               b[13], timeMode, b[14], logFile, b[15], errorCode, errorText, nullptr,
                                               {}),
              0);
    EXPECT_EQ(port, QStringLiteral("ttyUSB1"));
    EXPECT_EQ(address, 21);
    EXPECT_EQ(panelName, QStringLiteral("All panels"));
    // The flags share one type, so the compiler cannot notice two that are swapped. Comparing them
    // in call order catches a swap wherever the two expected values differ.
    EXPECT_EQ((std::array{b[0], b[1], b[2], b[3], b[4], b[5]}), (std::array{true, false, true, false, false, true}));
    EXPECT_EQ(showTime, 5000);
    EXPECT_EQ((std::array{b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13]}),
              (std::array{false, false, true, true, false, false, true, true}));
    EXPECT_EQ(timeMode, 1);
    EXPECT_TRUE(b[14]);
    EXPECT_EQ(logFile, QStringLiteral("/l"));
    EXPECT_FALSE(b[15]);
    EXPECT_EQ(errorCode, 0);
    EXPECT_TRUE(errorText.isEmpty());
}

TEST_F(RegistryExportsTest, testCraftedPrefixesReachNothingOutsideTheirKey)
{
    // Secret0 lies beside the lists and carries the value names the lookups ask for. A prefix that
    // climbed one level from the panels would therefore return hidden instead of nothing.
    put(kSuite + QStringLiteral("\\Secret0"), QStringLiteral("LxPanName"), QStringLiteral("hidden"));
    put(kSuite + QStringLiteral("\\Secret0"), QStringLiteral("LxQuicknoteName"), QStringLiteral("hidden"));
    // The list keys have to exist, or the 48 from the profile write below could stem from a
    // missing parent and not from the prefix.
    ASSERT_TRUE(hkcu.openSubkey(kPanels, registry::OpenMode::Create).ok());
    ASSERT_TRUE(hkcu.openSubkey(kMessages, registry::OpenMode::Create).ok());
    ASSERT_TRUE(hkcu.openSubkey(kProfiles, registry::OpenMode::Create).ok());

    QString name = QStringLiteral("LxPan");
    QString port = QStringLiteral("LxPan");
    std::int32_t address = 0;
    QStringList rows;
    EXPECT_EQ(GetPanParameterFromReg(kUser, kPanels, "..\\Secret", 0, name, "d", port, "p", address, 0, rows, {}, {}),
              48);
    std::int32_t index = 0;
    EXPECT_FALSE(ExistsPanelNameInRegistry("hidden", index, kUser, kPanels, "..\\Secret", "LxPan", {}));
    std::int32_t count = 10;
    QStringList list;
    // The same kind of prefix is no error here: the list key exists, so the result is 0 with no
    // strings, where the panel read above gives 48.
    EXPECT_EQ(FillStringsFromReg(kUser, kMessages, "\\..\\Secret", "LxQuicknoteName", count, false, list, {}), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(PutProfilParameterToReg(kUser, kProfiles, "..\\..\\Escaped", 0, "n", "d", true, true, true, 1, 1,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      {}),
              48);
    EXPECT_FALSE(hkcu.subkeyExists(kSuite + QStringLiteral("\\Batch Profile\\Escaped0")));
    EXPECT_FALSE(hkcu.subkeyExists(kProfiles + QStringLiteral("\\..\\..\\Escaped0")));
}

} // namespace
} // namespace sendwise
