// The batch start: which command lines send, and what a run sends with.

#include "batch_send/batchsend.h"

#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace batchsend {
namespace {

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; an empty expected means that the window program starts.
struct ParseCase {
    const char* name;
    bool takesSlot;
    QStringList arguments;
    std::optional<BatchCommandLine> expected;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// The braces fill BatchCommandLine in the order document, profile name, slot, so a change to the
// order of its fields must be followed here.
BatchCommandLine plain(int slot = 1)
{
    return {QStringLiteral("a.sht"), std::nullopt, slot};
}

BatchCommandLine profile(const QString& name)
{
    return {QStringLiteral("a.sht"), name, 1};
}

// Must stay above kParseCases: the table copies this string while it is initialised, and objects
// in one source file are initialised from top to bottom.
const QString kDoc = QStringLiteral("a.sht");

// Some rows mark the edges of the parser. "/send" is a plain run because only the first two
// characters and a colon in third place matter. "03" is not slot 3 because slots are compared as
// text. "/s::x" loses only its first colon.
const ParseCase kParseCases[] = {
    {"LowerSwitch", true, {kDoc, QStringLiteral("/s")}, plain()},
    {"UpperSwitch", true, {kDoc, QStringLiteral("/S")}, plain()},
    {"SwitchWithTail", true, {kDoc, QStringLiteral("/send")}, plain()},
    {"Slot3", true, {kDoc, QStringLiteral("/s"), QStringLiteral("3")}, plain(3)},
    {"Slot2", true, {kDoc, QStringLiteral("/S"), QStringLiteral("2")}, plain(2)},
    {"Slot4MeansSlot1", true, {kDoc, QStringLiteral("/s"), QStringLiteral("4")}, plain(1)},
    {"SlotWordMeansSlot1", true, {kDoc, QStringLiteral("/s"), QStringLiteral("03")}, plain(1)},
    {"ProgramWithoutSlotsIgnoresIt", false, {kDoc, QStringLiteral("/s"), QStringLiteral("3")}, plain(1)},
    {"Profile", true, {kDoc, QStringLiteral("/s:Night")}, profile(QStringLiteral("Night"))},
    {"ProfileUpper", false, {kDoc, QStringLiteral("/S:Night shift")},
     profile(QStringLiteral("Night shift"))},
    {"EmptyProfileName", true, {kDoc, QStringLiteral("/s:")}, profile(QString())},
    {"ProfileNameKeepsColons", true, {kDoc, QStringLiteral("/s::x")}, profile(QStringLiteral(":x"))},
    {"NoArguments", true, {}, std::nullopt},
    {"DocumentOnly", true, {kDoc}, std::nullopt},
    {"OneCharacterSwitch", true, {kDoc, QStringLiteral("/")}, std::nullopt},
    {"OtherSwitch", true, {kDoc, QStringLiteral("/x")}, std::nullopt},
    {"NoSlash", true, {kDoc, QStringLiteral("s:Night")}, std::nullopt},
    {"BackslashSwitch", true, {kDoc, QStringLiteral("\\s")}, std::nullopt},
    {"EmptySwitch", true, {kDoc, QString()}, std::nullopt},
};

class BatchCommandLineTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(BatchCommandLineTest, decidesBetweenWindowAndBatch)
{
    const ParseCase& c = GetParam();
    // Both sides are optionals: two empty ones are equal, and an empty one never equals a parsed
    // command line, not even one with default values.
    EXPECT_EQ(parseBatchCommandLine(c.arguments, c.takesSlot), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchCommandLineTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Each row holds the lines of a document and the code expected from it. The second line counts
// when there is one, so the header "h" is passed over, and a single line is read itself. A missing
// TAB, "12x" and 99999999999, which does not fit in 32 bits, give the default.
TEST(BatchPanelCodeTest, numberBeforeTheFirstTabOfTheLastLineRead)
{
    namespace build = wirelink::documents::test;
    const QString folder = lumiscroll::test::freshFolder();
    const struct {
        QStringList lines;
        std::int32_t code;
    } cases[] = {
        {{QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("1075028167\tP\tAutonomy"), QStringLiteral("x")},
         1075028167},
        {{QStringLiteral("1075028167\t")}, 1075028167},
        {{QStringLiteral("h"), QStringLiteral("1075028167")}, kBatchDefaultPanelCode},
        {{QStringLiteral("h"), QStringLiteral("12x\tP")}, kBatchDefaultPanelCode},
        {{QStringLiteral("h"), QStringLiteral("-5\tP")}, -5},
        {{QStringLiteral("h"), QStringLiteral("99999999999\tP")}, kBatchDefaultPanelCode},
        {{}, kBatchDefaultPanelCode},
    };
    // Numbers the files d0.sht, d1.sht and so on, so that no case reads the document of another.
    int n = 0;
    for (const auto& c : cases) {
        const QString path = build::writeDocument(folder, QStringLiteral("d%1.sht").arg(n++), c.lines);
        EXPECT_EQ(batchPanelCode(path), c.code) << c.lines.join(u'|').toStdString();
    }
    // A file that cannot be read takes the same way out as the empty document in the table.
    EXPECT_EQ(batchPanelCode(folder + QStringLiteral("/missing.sht")), kBatchDefaultPanelCode);
}

// A program that sends into a slot, and one that does not.
const BatchProgram kSlotted{programProfileKey(QStringLiteral("Glyphor")),
                            QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Glyphor\\3.25\\Communicate"), true};
const BatchProgram kUnslotted{programProfileKey(QStringLiteral("Folionaut")),
                              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25\\Communicate"),
                              false};

// Runs the real runBatch against the test registry with a recording send and error box. Tests look
// at sent, boxes and the guard value afterwards.
class BatchRunTest : public lumiscroll::registry::test::StoreTest {
protected:
    // Both callbacks capture this, so the environment must not outlive the fixture.
    BatchEnvironment environment()
    {
        return {hkcu, programFolder, [this](const QString& text) { boxes.append(text); },
                [this](const BatchSendRequest& request) {
                    // Recorded before the throw, so a test can tell a send that failed from one
                    // that was never started.
                    sent.push_back(request);
                    if (sendThrows)
                        throw std::runtime_error("send failed");
                }};
    }
    // An empty result means that the value was never written, which differs from a guard written
    // as 0.
    std::optional<std::int32_t> guard()
    {
        return create(kBatchProfileKey).readInt32(kBatchRunGuardValue);
    }
    // Stores nothing but the name, so the flags and numbers of the profile fall back to their
    // defaults. A failed ASSERT leaves only this helper, not the test that called it.
    void addProfile(int index, const QString& name)
    {
        const lumiscroll::registry::Key key =
            create(kSlotted.profileKey + QStringLiteral("\\LxBatProfile%1").arg(index));
        ASSERT_TRUE(key.writeString(QStringLiteral("NameOfProfile"), name));
    }

    // The slash is needed because removeSendFile appends the file name directly to the folder.
    const QString programFolder = lumiscroll::test::freshFolder() + QLatin1Char('/');
    QStringList boxes;
    std::vector<BatchSendRequest> sent;
    bool sendThrows = false;
};

TEST_F(BatchRunTest, plainRunSendsWithTheProgramsOwnOptions)
{
    const QString document = wirelink::documents::test::writeDocument(
        lumiscroll::test::freshFolder(), QStringLiteral("a.sht"),
        wirelink::documents::test::shotDocument(lumiscroll::PanelCode{1075028167}, {}));
    EXPECT_EQ(runBatch(kSlotted, {document, std::nullopt, 3}, environment()), 0);
    ASSERT_EQ(sent.size(), 1u);
    // Fields not set here keep the defaults of the struct, so the comparison also checks the
    // stream limit, the language and the profile settings of a plain run.
    BatchSendRequest expected;
    expected.document = document;
    expected.slot = 3;
    expected.panelCode = 1075028167;
    expected.communicateKey = kSlotted.communicateKey;
    EXPECT_EQ(sent.front(), expected);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(guard(), 0);
}

TEST_F(BatchRunTest, staleGuardDoesNotBlockAndEndsFalse)
{
    // Leaves the guard as an interrupted run might: the send must still happen, and the value must
    // be 0 at the end.
    ASSERT_TRUE(create(kBatchProfileKey).writeInt32(kBatchRunGuardValue, 1));
    (void)runBatch(kUnslotted, {QStringLiteral("/nowhere/p.mls"), std::nullopt, 3}, environment());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().panelCode, kBatchDefaultPanelCode);
    EXPECT_EQ(sent.front().communicateKey, kUnslotted.communicateKey);
    // The command line asks for slot 3, so this shows that runBatch itself puts 1 in its place.
    EXPECT_EQ(sent.front().slot, 1) << "a program without slots";
    EXPECT_EQ(guard(), 0);
}

TEST_F(BatchRunTest, profileRunTakesTheProfilesSettings)
{
    addProfile(0, QStringLiteral("Day"));
    addProfile(1, QStringLiteral("Night"));
    addProfile(2, QStringLiteral("Night")); // a name stored twice: the lower index
    const lumiscroll::registry::Key night =
        create(kSlotted.profileKey + QStringLiteral("\\LxBatProfile1"));
    ASSERT_TRUE(night.writeInt32(QStringLiteral("CheckSyntax"), 0));
    ASSERT_TRUE(night.writeInt32(QStringLiteral("InterDelay"), 250));
    EXPECT_EQ(runBatch(kSlotted, {QStringLiteral("a.sht"), QStringLiteral("Night"), 1}, environment()),
              0);
    ASSERT_EQ(sent.size(), 1u);
    // Only the first flag and the delay of 250 come from the registry; the other three values are
    // missing there and keep their defaults.
    EXPECT_EQ(sent.front().profile, (BatchProfile{false, true, true, 250, 1}));
    EXPECT_EQ(sent.front().communicateKey,
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Glyphor\\LxBatProfile1\\Communicate"));
    EXPECT_EQ(sent.front().language, 1);
    EXPECT_EQ(guard(), 0);
}

TEST_F(BatchRunTest, unknownProfileShowsTheBoxAndLeavesTheGuard)
{
    addProfile(0, QStringLiteral("Day"));
    addProfile(2, QStringLiteral("Night")); // behind a gap: never seen
    EXPECT_EQ(runBatch(kSlotted, {QStringLiteral("a.sht"), QStringLiteral("Night"), 1}, environment()),
              0);
    // The profile "Day" exists, so this second run fails on the case of its first letter alone.
    EXPECT_EQ(runBatch(kSlotted, {QStringLiteral("a.sht"), QStringLiteral("day"), 1}, environment()),
              0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Batch Profile not found."), QStringLiteral("Batch Profile not found.")}));
    // runBatch writes the guard only after it has found the profile, so neither run leaves a value
    // behind.
    EXPECT_FALSE(guard().has_value());
}

TEST_F(BatchRunTest, guardIsSwitchedOffWhenTheSendThrowsAndSendFileIsRemoved)
{
    const QString sendFile = programFolder + QStringLiteral("SendFile.sen");
    QFile file(sendFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Closed before the run, because some platforms refuse to delete a file that is still open.
    file.close();
    sendThrows = true;
    EXPECT_EQ(runBatch(kSlotted, {QStringLiteral("a.sht"), std::nullopt, 1}, environment()), 0);
    // One recorded request proves that the send was reached and that the exception came from it.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(guard(), 0);
    EXPECT_FALSE(QFileInfo::exists(sendFile));
}

} // namespace
} // namespace batchsend
