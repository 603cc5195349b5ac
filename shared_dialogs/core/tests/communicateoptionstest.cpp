// The communication options in the registry: the reader's defaults, each
// stored value reaching its option, the factory "Default" and "Set default".

#include "shared_dialogs/core/communicateoptions.h"

#include "shared_dialogs/core/tests/registryfixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Checks how the communication options travel between the registry and CommunicateOptions. Each
// group has a "Current" key, which the reader uses, and a "Default" key with the factory values.
// ensureCurrent fills a missing Current from Default, and restoreDefault puts one group back.
// Values missing from Current take the reader's own defaults, which are not quite the factory
// values, so the tests keep the two sets apart.
const QString kKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\Communicate");

// The key whose values read() returns.
QString current(const QString& group)
{
    return kKey + u'\\' + group + QStringLiteral("\\Current");
}

// The key that serves as the source for Current; read() does not look here.
QString factory(const QString& group)
{
    return kKey + u'\\' + group + QStringLiteral("\\Default");
}

class CommunicateOptionsTest : public test::RegistryFixture {
protected:
    // Uses the root of the base class, which is built before this member.
    CommunicateRegistry options{root, kKey};

    // An ASSERT in here leaves only this helper, not the test that called it, and it requires the
    // void return type.
    void makeEveryCurrent()
    {
        for (const CommunicateGroup group : kCommunicateGroups)
            ASSERT_TRUE(options.ensureCurrent(group).ok());
    }
};

TEST_F(CommunicateOptionsTest, testNeverOpenedGivesTheReaderDefaults)
{
    const CommunicateOptions read = options.read();
    EXPECT_EQ(read, CommunicateOptions{});
    EXPECT_EQ(read.DefaultPort, QStringLiteral("ttyS0"));
    EXPECT_EQ(read.DefaultPanelName, QStringLiteral("All panels"));
    EXPECT_TRUE(read.DfltPortRequestMode);
    EXPECT_TRUE(read.AutoSynchro);
    EXPECT_TRUE(read.CheckConnect);
    EXPECT_EQ(read.ErrorShowTime, 5000);
    EXPECT_TRUE(read.LogFileName.isEmpty());
    // Checked after the read, because a reader that made its keys would turn "never opened" into
    // "opened".
    EXPECT_FALSE(exists(kKey)) << "reading creates nothing";
}

TEST_F(CommunicateOptionsTest, testFactoryValuesDifferFromTheReaderOnlyInTheRequestMode)
{
    makeEveryCurrent();
    CommunicateOptions expected;
    // The one difference: with no stored value the reader says true, while the factory stores
    // false.
    expected.DfltPortRequestMode = false;
    EXPECT_EQ(options.read(), expected);
    EXPECT_EQ(number(factory(QStringLiteral("General")), QStringLiteral("ErrorShowTimeMax")), 10000);
    EXPECT_EQ(number(factory(QStringLiteral("General")), QStringLiteral("ErrorShowTimeMin")), 500);
    // The stored value has the opposite sense of the option: 0 here means AutoSynchro is true.
    EXPECT_EQ(number(current(QStringLiteral("General")), QStringLiteral("SynchroManualy")), 0);
    EXPECT_EQ(text(current(QStringLiteral("General")), QStringLiteral("DefaultPort")), QStringLiteral("ttyS0"));
    EXPECT_EQ(text(current(QStringLiteral("Diagnostic")), QStringLiteral("LogFileName")), QString());
    EXPECT_EQ(number(current(QStringLiteral("Tabs")), QStringLiteral("GeneralTabVisible")), 1);
    EXPECT_EQ(number(current(QStringLiteral("Tabs")), QStringLiteral("DetailsTabVisible")), 0);
    EXPECT_EQ(number(current(QStringLiteral("Tabs")), QStringLiteral("DiagnosticVisible")), 0);
}

// One stored value, and what the reader then returns: its defaults with
// the one option changed.
struct StoredCase {
    const char* group;
    const char* valueName;
    std::int32_t number; // ignored for texts
    const char* text;    // null for numbers
    // Applied to a freshly made set of defaults, so the comparison also catches any other option
    // that changed.
    std::function<void(CommunicateOptions&)> expect;
};

TEST_F(CommunicateOptionsTest, testEachStoredValueReachesItsOptionAlone)
{
    using O = CommunicateOptions;
    // SynchroManualy is turned round, so a stored 1 gives AutoSynchro false. Switches count any
    // value but 0 as on: 7 sets ReportErrorMode, and 2 leaves DfltPortRequestMode at its default
    // of true. An empty function marks a case whose stored value equals the default.
    const StoredCase cases[] = {
        {"General", "DefaultPort", 0, "ttyUSB3", [](O& o) { o.DefaultPort = "ttyUSB3"; }},
        {"General", "DefaultAddress", 42, nullptr, [](O& o) { o.DefaultAddress = 42; }},
        {"General", "DefaultPanelName", 0, "Hall", [](O& o) { o.DefaultPanelName = "Hall"; }},
        {"General", "ShowIcons", 0, nullptr, [](O& o) { o.ShowIcons = false; }},
        {"General", "PortRequest", 1, nullptr, [](O& o) { o.PortRequest = true; }},
        {"General", "TimeDateSending", 0, nullptr, [](O& o) { o.TimeDateSending = false; }},
        {"General", "SynchroManualy", 1, nullptr, [](O& o) { o.AutoSynchro = false; }},
        {"General", "SynchroManualy", 0, nullptr, [](O&) {}},
        {"General", "ReportErrorMode", 7, nullptr, [](O& o) { o.ReportErrorMode = true; }},
        {"General", "DfltPortRequestMode", 0, nullptr, [](O& o) { o.DfltPortRequestMode = false; }},
        {"General", "DfltPortRequestMode", 2, nullptr, [](O&) {}},
        {"General", "ErrorShowTime", 750, nullptr, [](O& o) { o.ErrorShowTime = 750; }},
        {"General", "CheckConnect", 0, nullptr, [](O& o) { o.CheckConnect = false; }},
        {"Details", "TDafterPicture", 1, nullptr, [](O& o) { o.TDafterPicture = true; }},
        {"Details", "TDafterFont", 1, nullptr, [](O& o) { o.TDafterFont = true; }},
        {"Details", "TDafterShot", 0, nullptr, [](O& o) { o.TDafterShot = false; }},
        {"Details", "TDafterTimePlan", 0, nullptr, [](O& o) { o.TDafterTimePlan = false; }},
        {"Details", "SynchroAfterPicture", 1, nullptr, [](O& o) { o.SynchroAfterPicture = true; }},
        {"Details", "SynchroAfterFont", 1, nullptr, [](O& o) { o.SynchroAfterFont = true; }},
        {"Details", "SynchroAfterShot", 0, nullptr, [](O& o) { o.SynchroAfterShot = false; }},
        {"Details", "SynchroAfterTimePlan", 0, nullptr, [](O& o) { o.SynchroAfterTimePlan = false; }},
        {"Details", "SendTDMode", 1, nullptr, [](O& o) { o.SendTDMode = 1; }},
        {"Diagnostic", "CreateLogFile", 1, nullptr, [](O& o) { o.CreateLogFile = true; }},
        {"Diagnostic", "LogFileName", 0, "/tmp/x.log", [](O& o) { o.LogFileName = "/tmp/x.log"; }},
        // Names match without regard to letter case, as in the registry.
        {"general", "showicons", 0, nullptr, [](O& o) { o.ShowIcons = false; }},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.valueName);
        // The value of the case before must go, or it would show up as a second changed option. In
        // the first round there is no key to delete yet.
        if (exists(kKey)) {
            ASSERT_TRUE(root.deleteSubkey(kKey).ok());
        }
        const QString path = current(QString::fromUtf8(c.group));
        // A null text selects the number; the number 0 could not serve as the sign, since many
        // cases store it.
        if (c.text != nullptr)
            put(path, QString::fromUtf8(c.valueName), c.text);
        else
            put(path, QString::fromUtf8(c.valueName), c.number);
        CommunicateOptions expected;
        c.expect(expected);
        EXPECT_EQ(options.read(), expected);
    }
}

TEST_F(CommunicateOptionsTest, testValuesOfAnotherTypeOrInDefaultAreNotRead)
{
    // Four values that must be ignored: a text where a number belongs, a number where a text
    // belongs, a value that is only in Default, and one filed under the wrong group.
    put(current(QStringLiteral("General")), QStringLiteral("ErrorShowTime"), "900");
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPort"), 3);
    put(factory(QStringLiteral("Details")), QStringLiteral("SendTDMode"), 1);
    put(current(QStringLiteral("Tabs")), QStringLiteral("ShowIcons"), 0);
    EXPECT_EQ(options.read(), CommunicateOptions{});
}

TEST_F(CommunicateOptionsTest, testAnExistingDefaultIsCopiedNotRewritten)
{
    // Default exists with a single value, so ensureCurrent must take it as it is and not fill it
    // up from the factory set.
    put(factory(QStringLiteral("Details")), QStringLiteral("SendTDMode"), 1);
    ASSERT_TRUE(options.ensureCurrent(CommunicateGroup::Details).ok());
    EXPECT_EQ(number(current(QStringLiteral("Details")), QStringLiteral("SendTDMode")), 1);
    // Absent from Default and therefore absent from the copy as well.
    EXPECT_EQ(number(current(QStringLiteral("Details")), QStringLiteral("TDafterShot")), std::nullopt);
    EXPECT_EQ(options.read().TDafterShot, true) << "missing values keep the reader's default";
}

TEST_F(CommunicateOptionsTest, testSetDefaultRestoresOneGroupOnly)
{
    makeEveryCurrent();
    put(current(QStringLiteral("Details")), QStringLiteral("TDafterPicture"), 1);
    put(current(QStringLiteral("Details")), QStringLiteral("SendTDMode"), 1);
    // A value Default does not have. It must be gone afterwards, which shows that Current is
    // replaced and not merely written over.
    put(current(QStringLiteral("Details")), QStringLiteral("Extra"), 5);
    // A change in another group, which has to survive the restoring of Details.
    put(current(QStringLiteral("General")), QStringLiteral("ShowIcons"), 0);
    ASSERT_TRUE(options.restoreDefault(CommunicateGroup::Details).ok());
    const CommunicateOptions read = options.read();
    EXPECT_FALSE(read.TDafterPicture);
    EXPECT_EQ(read.SendTDMode, 0);
    EXPECT_FALSE(read.ShowIcons);
    EXPECT_EQ(number(current(QStringLiteral("Details")), QStringLiteral("Extra")), std::nullopt);
}

TEST_F(CommunicateOptionsTest, testEveryOptionHasItsOwnValueAndControl)
{
    QStringList names;
    QStringList controls;
    for (const OptionSpec& spec : optionSpecs()) {
        // Compares addresses: optionSpec has to return the entry of this same table. The loop must
        // therefore take references, as a copy would have an address of its own.
        EXPECT_EQ(&optionSpec(spec.option), &spec);
        // The group is part of the name, because value names need to be unique only within their
        // group.
        names.append(groupName(spec.group) + u'/' + QString::fromUtf16(spec.valueName));
        controls.append(QString::fromUtf16(spec.controlName));
    }
    // Counted before and after the duplicates are removed; equal counts mean that no two options
    // share a value or a control.
    EXPECT_EQ(names.size(), 22);
    names.removeDuplicates();
    controls.removeDuplicates();
    EXPECT_EQ(names.size(), 22);
    EXPECT_EQ(controls.size(), 22);
}

} // namespace
} // namespace sendwise::core
