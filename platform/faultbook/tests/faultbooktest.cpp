#include "platform/faultbook/faultbook.h"

#include "common/cp1250.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <climits>
#include <cstdint>
#include <thread>
#include <vector>

namespace faultbook {
namespace {

constexpr std::int32_t kEnglish = 0;
constexpr std::int32_t kSlovak = 1;
constexpr std::int32_t kFallbackTopic = 10000;

// Every result code the suite produces, by family.
std::vector<std::int32_t> usedCodes()
{
    std::vector<std::int32_t> codes;
    const auto add = [&codes](std::int32_t first, std::int32_t last) {
        for (std::int32_t c = first; c <= last; ++c)
            codes.push_back(c);
    };
    add(1, 2);     // unspecific; a file the program needs is missing
    add(4, 4);     // exception caught inside the panel link library
    add(17, 24);   // port open and CheckPort line settings
    add(26, 31);   // port configuration, time-outs, event mask
    add(32, 33);   // pass statuses: check pass and send pass finished
    add(34, 34);   // a send asked for while another one runs
    add(38, 39);   // queue sizes, port properties
    add(40, 40);   // the line failed or the device vanished while sending
    add(41, 41);   // connection check without a right answer
    add(48, 48);   // registry key missing
    add(64, 65);   // time plan: missing, damaged
    add(67, 70);   // time plan: version, old format, panel code, multi-row
    add(128, 136); // picture file
    add(192, 200); // font file
    add(256, 258); // shot: missing, damaged, version
    add(260, 262); // shot: old format, panel code, multi-row
    add(270, 281); // panel command syntax
    add(282, 282); // shot without data part
    add(300, 306); // macro headers and block lookup
    add(308, 308); // shot data file missing
    add(310, 310); // no parameter line
    add(350, 359); // page files
    add(361, 362); // row files, row addresses
    add(448, 451); // read-back: line settings
    add(453, 457); // read-back: error character, XON/XOFF limits and characters
    add(460, 466); // read-back: flags, input queue
    add(468, 481); // read-back: time-outs, event mask bits
    return codes;
}

struct Message {
    std::int32_t helpContext = -1;
    std::int32_t detail = -1;
    QString line1, line2, line3, line4;

    bool operator==(const Message&) const = default;
};

Message fill(std::int32_t code, std::int32_t language, const QString& text1 = {}, const QString& text2 = {},
             const QString& line4 = {})
{
    Message m;
    m.line1 = text1;
    m.line3 = text2;
    m.line4 = line4;
    FillErrorMessage(code, m.helpContext, m.detail, m.line1, m.line2, m.line3, m.line4, language);
    return m;
}

bool fitsCp1250(const QString& text)
{
    for (QChar c : text)
        if (lumiscroll::cp1250Byte(c) < 0)
            return false;
    return true;
}

TEST(FaultbookTest, testEveryUsedCodeHasItsOwnTextInBothLanguages)
{
    const QString fallbackEnglish = fill(0, kEnglish).line2;
    const QString fallbackSlovak = fill(0, kSlovak).line2;
    QSet<QString> seenEnglish, seenSlovak;
    for (std::int32_t code : usedCodes()) {
        SCOPED_TRACE(code);
        const Message en = fill(code, kEnglish);
        const Message sk = fill(code, kSlovak);
        EXPECT_FALSE(en.line2.isEmpty());
        EXPECT_FALSE(sk.line2.isEmpty());
        EXPECT_NE(en.line2, fallbackEnglish);
        EXPECT_NE(sk.line2, fallbackSlovak);
        EXPECT_NE(en.line2, sk.line2);
        EXPECT_EQ(en.helpContext, 10000 + code);
        EXPECT_EQ(sk.helpContext, en.helpContext);
        // No two codes share an explanation: a copied row would show here.
        EXPECT_FALSE(seenEnglish.contains(en.line2)) << en.line2.toStdString();
        EXPECT_FALSE(seenSlovak.contains(sk.line2)) << sk.line2.toStdString();
        seenEnglish.insert(en.line2);
        seenSlovak.insert(sk.line2);
    }
}

TEST(FaultbookTest, testEveryLineCanBeWrittenToTheDiagnosticLog)
{
    // The log is written in Windows-1250: quotes and Slovak letters must
    // exist there, or the log would show question marks.
    for (std::int32_t code : usedCodes()) {
        for (std::int32_t language : {kEnglish, kSlovak}) {
            const Message m = fill(code, language, QStringLiteral("C:\\Návrhy\\úvod.sht"), QStringLiteral("7"));
            SCOPED_TRACE(code);
            EXPECT_TRUE(fitsCp1250(m.line1)) << m.line1.toStdString();
            EXPECT_TRUE(fitsCp1250(m.line2)) << m.line2.toStdString();
            EXPECT_TRUE(fitsCp1250(m.line3)) << m.line3.toStdString();
            EXPECT_TRUE(fitsCp1250(m.line4)) << m.line4.toStdString();
        }
    }
}

// What the callers pass in Line1 and Line3, and what the lines then read.
struct CallerCase {
    std::int32_t code;
    const char16_t* text1;
    const char16_t* text2;
    const char16_t* english1;
    const char16_t* english3;
    const char16_t* slovak1;
    const char16_t* slovak3;
};

const CallerCase kCallerCases[] = {
    // compile failure: the shot's path and the line number
    {277, u"C:\\Shots\\intro.sht", u"12", u"Error 277 in file \"C:\\Shots\\intro.sht\"", u"Line: 12",
     u"Chyba 277 v súbore „C:\\Shots\\intro.sht“", u"Riadok: 12"},
    // the same code from the string check: no file, a function name
    {277, u"", u"CheckString", u"Error 277", u"CheckString", u"Chyba 277", u"CheckString"},
    // picture sender: the path, nothing else; a "%" in it stays
    {128, u"/home/op/100%1.pct", u"", u"Error 128 in file \"/home/op/100%1.pct\"", u"",
     u"Chyba 128 v súbore „/home/op/100%1.pct“", u""},
    // port failures of the time and date sender
    {18, u"COM3", u"SendTimeDate", u"Error 18 on port \"COM3\"", u"SendTimeDate", u"Chyba 18 na porte „COM3“",
     u"SendTimeDate"},
    {21, u"COM3", u"9600", u"Error 21 on port \"COM3\"", u"Expected value: 9600", u"Chyba 21 na porte „COM3“",
     u"Očakávaná hodnota: 9600"},
    {20, u"COM1", u"XonLim", u"Error 20 on port \"COM1\"", u"Setting: XonLim", u"Chyba 20 na porte „COM1“",
     u"Nastavenie: XonLim"},
    // macro header search: the block's name and its position
    {304, u"Stay Text", u"3", u"Error 304 in macro block \"Stay Text\"", u"Block: 3",
     u"Chyba 304 v bloku makra „Stay Text“", u"Blok: 3"},
    {358, u"Intro", u"5", u"Error 358 in page \"Intro\"", u"Page: 5", u"Chyba 358 na stránke „Intro“",
     u"Stránka: 5"},
    // unknown panel code in a dialog: the macro name and a hint about it
    {261, u"Fade", u"Text in commas above is Name of Macro.", u"Error 261: \"Fade\"",
     u"Text in commas above is Name of Macro.", u"Chyba 261: „Fade“", u"Text in commas above is Name of Macro."},
    {69, u"in catalog file", u"", u"Error 69: \"in catalog file\"", u"", u"Chyba 69: „in catalog file“", u""},
    // a line number that is not one is passed on as it is
    {271, u"a.sht", u"12a", u"Error 271 in file \"a.sht\"", u"12a", u"Chyba 271 v súbore „a.sht“", u"12a"},
    {270, u"a.sht", u"-1", u"Error 270 in file \"a.sht\"", u"Line: -1", u"Chyba 270 v súbore „a.sht“",
     u"Riadok: -1"},
};

class FaultbookCallerTest : public ::testing::TestWithParam<CallerCase> {};

TEST_P(FaultbookCallerTest, testLinesAreBuiltFromTheTextsPassedIn)
{
    const CallerCase& c = GetParam();
    const QString text1 = QString::fromUtf16(c.text1);
    const QString text2 = QString::fromUtf16(c.text2);

    const Message en = fill(c.code, kEnglish, text1, text2, QStringLiteral("caller's text"));
    EXPECT_EQ(en.line1, QString::fromUtf16(c.english1));
    EXPECT_EQ(en.line3, QString::fromUtf16(c.english3));
    EXPECT_EQ(en.detail, c.code);
    EXPECT_EQ(en.line4, en.line1 + QStringLiteral(": ") + en.line2);

    const Message sk = fill(c.code, kSlovak, text1, text2);
    EXPECT_EQ(sk.line1, QString::fromUtf16(c.slovak1));
    EXPECT_EQ(sk.line3, QString::fromUtf16(c.slovak3));
    EXPECT_EQ(sk.detail, c.code);
    EXPECT_EQ(sk.line4, sk.line1 + QStringLiteral(": ") + sk.line2);
}

INSTANTIATE_TEST_SUITE_P(CallSites, FaultbookCallerTest, ::testing::ValuesIn(kCallerCases));

TEST(FaultbookTest, testUnknownCodesGetTheFallbackAndKeepWhatCameIn)
{
    const Message englishFallback = fill(0, kEnglish);
    const Message slovakFallback = fill(0, kSlovak);
    EXPECT_FALSE(englishFallback.line2.isEmpty());
    EXPECT_NE(englishFallback.line2, slovakFallback.line2);

    for (std::int32_t code : {0, -1, -277, INT32_MIN, INT32_MAX, 3, 25, 35, 360, 452, 467, 482, 1000}) {
        SCOPED_TRACE(code);
        const Message en = fill(code, kEnglish, QStringLiteral("COM2"), QStringLiteral("12"));
        EXPECT_EQ(en.helpContext, kFallbackTopic);
        EXPECT_EQ(en.detail, code);
        EXPECT_EQ(en.line1, QStringLiteral("Error %1: \"COM2\"").arg(code));
        EXPECT_EQ(en.line2, englishFallback.line2);
        EXPECT_EQ(en.line3, QStringLiteral("12"));

        const Message sk = fill(code, kSlovak);
        EXPECT_EQ(sk.helpContext, kFallbackTopic);
        EXPECT_EQ(sk.line1, QStringLiteral("Chyba %1").arg(code));
        EXPECT_EQ(sk.line2, slovakFallback.line2);
        EXPECT_TRUE(sk.line3.isEmpty());
    }
}

TEST(FaultbookTest, testEveryLanguageButSlovakReadsAsEnglish)
{
    for (std::int32_t code : {18, 277, 360}) {
        const Message english = fill(code, kEnglish, QStringLiteral("x.sht"), QStringLiteral("4"));
        for (std::int32_t language : {2, -1, 99, INT32_MIN, INT32_MAX})
            EXPECT_EQ(fill(code, language, QStringLiteral("x.sht"), QStringLiteral("4")), english) << language;
        EXPECT_NE(fill(code, kSlovak, QStringLiteral("x.sht"), QStringLiteral("4")).line1, english.line1);
    }
}

TEST(FaultbookTest, testOneStringPassedForEveryLineGivesAWholeMessage)
{
    // Callers own the strings; one variable used for all four lines must
    // not make the service read a line it has already overwritten.
    std::int32_t help = 0;
    std::int32_t detail = 0;
    QString shared = QStringLiteral("COM4");
    FillErrorMessage(18, help, detail, shared, shared, shared, shared, kEnglish);
    EXPECT_EQ(shared, fill(18, kEnglish, QStringLiteral("COM4"), QStringLiteral("COM4")).line4);
}

TEST(FaultbookTest, testConcurrentCallsGiveTheSameTextsAsOneThread)
{
    struct Call {
        std::int32_t code;
        std::int32_t language;
    };
    std::vector<Call> calls;
    std::vector<std::int32_t> codes = usedCodes();
    for (std::int32_t c : {0, -5, 3, 360, 482})
        codes.push_back(c);
    for (std::int32_t code : codes)
        for (std::int32_t language : {kEnglish, kSlovak})
            calls.push_back({code, language});

    const QString path = QStringLiteral("C:\\Shots\\row.sht");
    const QString line = QStringLiteral("9");
    std::vector<Message> expected;
    for (const Call& call : calls)
        expected.push_back(fill(call.code, call.language, path, line));

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    const std::size_t n = calls.size();
    for (std::size_t t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts elsewhere in the list, so that calls for
            // different codes and languages overlap.
            for (std::size_t k = 0; k < 50 * n; ++k) {
                const std::size_t i = (k + t * n / 8) % n;
                if (!(fill(calls[i].code, calls[i].language, path, line) == expected[i]))
                    ++mismatches;
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
} // namespace faultbook
