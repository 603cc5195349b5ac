// Quicknote's command strings: the examples of its controls, the way a
// stored command comes back into the controls, and the command language
// check over every string the controls can build.

#include "direct_messages/quicknote/core/messagecommand.h"

#include "direct_messages/core/defaultmessages.h"
#include "direct_messages/core/storedmessage.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

namespace directmessages::quicknote {
namespace {

// The position of a code is the colour index of the controls: 0 builds "R", 1 "G" and 2 "Y".
const QStringList kRedGreen{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("Y")};

// Answers the code of the command language check, where 0 means the string is accepted. The error
// text is dropped, so the tests print the string itself when a check fails.
int32_t syntaxOf(const QString& text)
{
    int32_t errorCode = 0;
    QString errorText;
    return wirelink::CheckStringSyntax(text, 1, 4399175, errorCode, errorText, {});
}

// Sets the colour to index 0, the first code of the list; fields not named here keep the defaults
// of MessageControls. The examples show what those give: a Glide message starts with "F1,R,M,".
MessageControls controls(MessageMode mode, const QString& text)
{
    MessageControls c;
    c.mode = mode;
    c.text = text;
    c.colorIndex = 0;
    return c;
}

// One example in three forms: what goes to the panel, and the command and text as the store keeps
// them apart. The stored command holds an empty quote pair where the text belongs.
struct BuildCase {
    const char* name;
    MessageControls controls;
    const char16_t* sent;
    const char16_t* storedCmd;
    const char16_t* storedText;
};

MessageControls withShiftOut(MessageControls c)
{
    c.shiftOut = true;
    return c;
}

// Each flash speed gives a pair of pauses: High builds P5 and P4, Low P20 and P15, and an index
// that is neither, such as 7, falls to P10 and P8.
MessageControls flashingAt(MessageControls c, int speed)
{
    c.flashing = true;
    c.flashSpeedIndex = speed;
    return c;
}

MessageControls atSpeed(MessageControls c, int speed, int font, int color)
{
    c.speedIndex = speed;
    c.fontIndex = font;
    c.colorIndex = color;
    return c;
}

// GoogleTest finds this by argument lookup and prints the case name on a failure instead of the
// bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* os)
{
    *os << c.name;
}

class BuildTest : public testing::TestWithParam<BuildCase> { };

// Builds the sent string and the two stored forms from the same controls, then joins the stored
// forms again. Both ways must give one string, or a saved message would reach the panel
// differently from the one sent before saving.
TEST_P(BuildTest, testSendStringStoredFormsAndTheirRecombination)
{
    const BuildCase& c = GetParam();
    const QString sent = buildSendString(c.controls, kRedGreen);
    EXPECT_EQ(sent, QString::fromUtf16(c.sent));
    const QString cmd = buildStoredCmd(c.controls, kRedGreen);
    const QString text = buildStoredText(c.controls.text);
    EXPECT_EQ(cmd, QString::fromUtf16(c.storedCmd));
    EXPECT_EQ(text, QString::fromUtf16(c.storedText));
    // What Quicknote stores gives back, by the send string rule, what it sends.
    EXPECT_EQ(sendStringOf(cmd, text), sent);
    EXPECT_EQ(syntaxOf(sent), 0) << sent.toStdString();
}

// Empty text is stored and sent as one blank, and each quote inside a text is doubled: say "hi"
// becomes say ""hi"". The "Ignores" cases pin that flashing has no effect on Glide, and speed and
// shift out none on Stay.
INSTANTIATE_TEST_SUITE_P(
    Examples, BuildTest,
    testing::Values(
        BuildCase{"GlideShiftOut", withShiftOut(controls(MessageMode::Glide, QStringLiteral("Ahoj "))),
                  u"F1,R,M,\"Ahoj \",ShO,", u"F1,R,M,\"\",ShO,", u"Ahoj "},
        BuildCase{"StayFlashingHigh",
                  flashingAt(withShiftOut(controls(MessageMode::Stay, QStringLiteral("Ahoj "))), kSpeedHigh),
                  u"F1,R,CoS(,\"Ahoj \",),P5,ClrS,P4,", u"F1,R,CoS(,\"\",),P5,ClrS,P4,", u"Ahoj "},
        BuildCase{"EmptyTextIsOneBlank", controls(MessageMode::Glide, QString()), u"F1,R,M,\" \",", u"F1,R,M,\"\",",
                  u" "},
        BuildCase{"QuotesAreDoubled", controls(MessageMode::Glide, QStringLiteral("say \"hi\"")),
                  u"F1,R,M,\"say \"\"hi\"\"\",", u"F1,R,M,\"\",", u"say \"\"hi\"\""},
        BuildCase{"StayFlashingLow", flashingAt(controls(MessageMode::Stay, QStringLiteral("x")), kSpeedLow),
                  u"F1,R,CoS(,\"x\",),P20,ClrS,P15,", u"F1,R,CoS(,\"\",),P20,ClrS,P15,", u"x"},
        BuildCase{"StayFlashingOtherIndex", flashingAt(controls(MessageMode::Stay, QStringLiteral("x")), 7),
                  u"F1,R,CoS(,\"x\",),P10,ClrS,P8,", u"F1,R,CoS(,\"\",),P10,ClrS,P8,", u"x"},
        BuildCase{"StayIgnoresSpeedAndShiftOut",
                  withShiftOut(atSpeed(controls(MessageMode::Stay, QStringLiteral("x")), kSpeedHigh, 8, 2)),
                  u"F8,Y,CoS(,\"x\",),", u"F8,Y,CoS(,\"\",),", u"x"},
        BuildCase{"GlideHighFontZeroGreen", atSpeed(controls(MessageMode::Glide, QStringLiteral("x")), kSpeedHigh, 0, 1),
                  u"F0,G,H,\"x\",", u"F0,G,H,\"\",", u"x"},
        BuildCase{"GlideLow", atSpeed(controls(MessageMode::Glide, QStringLiteral("x")), kSpeedLow, 1, 0),
                  u"F1,R,L,\"x\",", u"F1,R,L,\"\",", u"x"},
        BuildCase{"GlideOtherSpeedIsMedium", atSpeed(controls(MessageMode::Glide, QStringLiteral("x")), -1, 1, 0),
                  u"F1,R,M,\"x\",", u"F1,R,M,\"\",", u"x"},
        BuildCase{"GlideIgnoresFlashing", flashingAt(controls(MessageMode::Glide, QStringLiteral("x")), kSpeedHigh),
                  u"F1,R,M,\"x\",", u"F1,R,M,\"\",", u"x"}),
    [](const auto& param) { return std::string(param.param.name); });

// Every combination of the controls, with texts that hold the characters
// the command language treats apart, builds a string the check accepts.
TEST(MessageCommandTest, testEveryStringTheControlsBuildPassesTheCheck)
{
    // Chosen to break a careless builder: no text, lone and repeated quotes, words that look like
    // commands, letters outside ASCII, and 220 quotes, which doubling turns into 440 characters.
    const QStringList texts{QString(), QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("a\"b\"\"\"c"),
                            QStringLiteral("CoS(,) ShO, \\r\\n"), QStringLiteral("Šťastný \u20AC \u0164 ,"),
                            QString(220, QLatin1Char('"'))};
    const QStringList oneColour{QStringLiteral("G"), QStringLiteral("Y")};
    int built = 0;
    // The loops make 7 texts x 2 modes x 9 fonts x 5 colours (3 of one list, 2 of the other) x 3
    // speeds x 2 flags = 3780 strings.
    for (const QStringList& codes : {kRedGreen, oneColour})
        for (const QString& text : texts)
            for (MessageMode mode : {MessageMode::Glide, MessageMode::Stay})
                for (int font = 0; font <= 8; ++font)
                    for (int color = 0; color < codes.size(); ++color)
                        for (int speed = 0; speed <= 2; ++speed)
                            for (bool flag : {false, true}) {
                                MessageControls c = atSpeed(controls(mode, text), speed, font, color);
                                c.flashSpeedIndex = speed;
                                // One flag can drive both boxes because each mode reads just its
                                // own: Glide the shift out, Stay the flashing. The speed index is
                                // shared with the flash speed for the same reason.
                                c.flashing = flag;
                                c.shiftOut = flag;
                                const QString sent = buildSendString(c, codes);
                                ASSERT_EQ(syntaxOf(sent), 0) << sent.toStdString();
                                ++built;
                            }
    // Guards against a loop that runs empty and so passes without checking anything.
    EXPECT_GT(built, 1000);
}

TEST(MessageCommandTest, testBuiltInMessagesSendTheirCommandWithTheTextInTheFirstPair)
{
    const auto& defaults = defaultStoredMessages();
    // The clock command has no quote pair, so it goes out unchanged. Entry 10 has one, which takes
    // the text "Dnes je " while the commands after it stay in place. Both indices depend on the
    // order of the default messages.
    EXPECT_EQ(builtInSendString(defaults[0].cmd, defaults[0].text), QStringLiteral("F1,R,T50"));
    EXPECT_EQ(builtInSendString(defaults[10].cmd, defaults[10].text),
              QStringLiteral("F0,R,M,\"Dnes je \",Date,ShO,T50,ShO,"));
    for (const StoredMessage& message : defaults)
        EXPECT_EQ(syntaxOf(builtInSendString(message.cmd, message.text)), 0) << message.name.toStdString();
}

TEST(MessageCommandTest, testALoneQuoteOfAStoredTextIsDoubledBeforeItIsSent)
{
    // A pair that is doubled already must not be doubled again, while a single quote must be,
    // since it would otherwise end the text early. So a""b and a"b both send "a""b".
    const QString cmd = QStringLiteral("F0,R,M,\"\",ShO,");
    EXPECT_EQ(builtInSendString(cmd, QStringLiteral("a\"\"b")), QStringLiteral("F0,R,M,\"a\"\"b\",ShO,"));
    const QString mended = builtInSendString(cmd, QStringLiteral("a\"b"));
    EXPECT_EQ(mended, QStringLiteral("F0,R,M,\"a\"\"b\",ShO,"));
    EXPECT_EQ(syntaxOf(mended), 0);
}

// The colour set decides how a colour code maps to an index, so the same command can expect
// different controls: "G" is index 1 with set 1 but index 0 with set 0.
struct ApplyCase {
    const char* name;
    const char16_t* cmd;
    int colorSet;
    MessageControls expected;
};

// The two speeds and the two flags stand side by side in the arguments, so a swapped pair compiles
// without a warning. The mode is not set here and keeps its default.
MessageControls shown(int font, int color, int speed, int flashSpeed, bool shiftOut, bool flashing)
{
    MessageControls c;
    c.fontIndex = font;
    c.colorIndex = color;
    c.speedIndex = speed;
    c.flashSpeedIndex = flashSpeed;
    c.shiftOut = shiftOut;
    c.flashing = flashing;
    return c;
}

void PrintTo(const ApplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ApplyTest : public testing::TestWithParam<ApplyCase> { };

// Starting from controls that no test leaves alone unnoticed: font 4,
// colour 2, speed and flash speed High, both boxes ticked.
TEST_P(ApplyTest, testTheStoredCommandComesBackIntoTheControls)
{
    const ApplyCase& c = GetParam();
    MessageControls controls = shown(4, 2, kSpeedHigh, kSpeedHigh, true, true);
    // The text is stored apart from the command, so applying a command must leave it as it was.
    controls.text = QStringLiteral("kept");
    applyStoredCmd(QString::fromUtf16(c.cmd), c.colorSet, controls);
    MessageControls expected = c.expected;
    expected.text = QStringLiteral("kept");
    EXPECT_EQ(controls, expected);
}

// A part that the command lacks, or a colour the set does not know such as I09, leaves the index
// at its starting value. The boxes differ: they are cleared unless ShO or the flashing commands
// are present, so even the empty command unticks both. P10 comes back as Medium and P20 as Low.
INSTANTIATE_TEST_SUITE_P(
    Commands, ApplyTest,
    testing::Values(
        ApplyCase{"GreenOnRedGreen", u"F1,G,M,\"\",", 1, shown(1, 1, kSpeedMedium, kSpeedHigh, false, false)},
        ApplyCase{"GreenOnOneColour", u"F1,G,M,\"\",", 0, shown(1, 0, kSpeedMedium, kSpeedHigh, false, false)},
        ApplyCase{"YellowOnOneColour", u"F0,Y,L,\"\",ShO,", 0, shown(0, 1, kSpeedLow, kSpeedHigh, true, false)},
        ApplyCase{"SixteenLevelColourKeepsTheBox", u"F3,I09,H,\"\",", 1,
                  shown(3, 2, kSpeedHigh, kSpeedHigh, false, false)},
        ApplyCase{"StayFlashingMedium", u"F2,R,CoS(,\"\",),P10,ClrS,P8,", 1,
                  shown(2, 0, kSpeedHigh, kSpeedMedium, false, true)},
        ApplyCase{"StayFlashingLow", u"F8,R,CoS(,\"\",),P20,ClrS,P15,", 1,
                  shown(8, 0, kSpeedHigh, kSpeedLow, false, true)},
        ApplyCase{"ClockOfTheBuiltIns", u"F1,R,T50", 1, shown(1, 0, kSpeedHigh, kSpeedHigh, false, false)},
        ApplyCase{"NothingKnownKeepsTheChoices", u"", 1, shown(4, 2, kSpeedHigh, kSpeedHigh, false, false)}),
    [](const auto& param) { return std::string(param.param.name); });

// The mode is told from the command by a function of its own; CoS( marks a message that stays.
TEST(MessageCommandTest, testTheModeOfAStoredCommand)
{
    EXPECT_EQ(storedCmdMode(QStringLiteral("F1,R,CoS(,\"\",),")), MessageMode::Stay);
    EXPECT_EQ(storedCmdMode(QStringLiteral("F1,R,M,\"\",")), MessageMode::Glide);
}

} // namespace
} // namespace directmessages::quicknote
