/*
 * Checks how an error code and the caller's four texts become the five rows of an error report,
 * how those rows are joined for a message box, and which window shows them. Rows 0 to 2 are worded
 * by a service according to code and language, while rows 3 and 4 carry the caller's third and
 * fourth text unchanged. A table pins exact wording for a few codes, and a sweep over a wide code
 * range checks what must hold for every one of them. The joining and the window choice are tested
 * on their own, without going through an error code.
 */
#include "shared_dialogs/core/errortexts.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Every code the suite produces, and some it never does.
std::vector<std::int32_t> codesToShow()
{
    // These four values lie outside the 1 to 481 filled in below: zero, a negative number, the
    // first code past the range and a large one. The list ends up with 485 codes.
    std::vector<std::int32_t> codes{0, -1, 482, 65535};
    for (std::int32_t code = 1; code <= 481; ++code)
        codes.push_back(code);
    return codes;
}

// One expected report. The texts are UTF-8 literals and the test decodes them with fromUtf8, which
// the Slovak rows with their quotes and accents depend on.
struct TextsCase {
    std::int32_t code;
    std::int32_t language;
    const char* text1;
    const char* text2;
    // Only three of the five rows are given; the other two stay empty here and are checked
    // separately against the caller's texts.
    ReportRows rows; // the first three as the service words them
    // 10000 plus the code when the code has a description, so 277 gives 10277; a code without one,
    // such as 482, gives the general 10000.
    std::int32_t help;
};

TEST(ErrorTextsTest, testTheServicesLinesThenTheCallersTexts)
{
    // The code decides what text1 names: a file for 277, a port for 18, a macro block for 305.
    // When it is empty, as for 41, the first row holds only the error number. An empty text2
    // leaves the third row empty rather than dropping it, so later rows keep their places.
    const TextsCase cases[] = {
        {277, 0, "/home/op/Shots/Morning.sht", "17",
         {"Error 277 in file \"/home/op/Shots/Morning.sht\"", "The text contains an unknown command.", "Line: 17"},
         10277},
        {277, 1, "/home/op/Shots/Morning.sht", "17",
         {"Chyba 277 v súbore „/home/op/Shots/Morning.sht“", "Text obsahuje neznámy príkaz.", "Riadok: 17"}, 10277},
        {18, 0, "ttyUSB9", "", {"Error 18 on port \"ttyUSB9\"", "The serial port does not exist.", ""}, 10018},
        {305, 0, "Odd", "", {"Error 305 in macro block \"Odd\"", "The macro type is unknown.", ""}, 10305},
        {41, 0, "", "", {"Error 41", "The panel did not answer the connection check, or answered wrongly. Check the "
                                     "cable, the port and the panel address.", ""},
         10041},
        {482, 0, "", "", {"Error 482", "Unknown error; there is no description for this code.", ""}, 10000},
    };
    for (const TextsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " language " << c.language);
        const ErrorTexts texts = errorTexts(c.code, 7, QString::fromUtf8(c.text1), QString::fromUtf8(c.text2),
                                            QStringLiteral("third"), QStringLiteral("fourth"), c.language);
        // Comparing as std::string makes a failure print readable UTF-8 text.
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(texts.rows[static_cast<std::size_t>(row)].toStdString(),
                      c.rows[static_cast<std::size_t>(row)].toStdString());
        EXPECT_EQ(texts.rows[3], QStringLiteral("third"));
        EXPECT_EQ(texts.rows[4], QStringLiteral("fourth"));
        EXPECT_EQ(texts.helpContext, c.help);
    }
}

TEST(ErrorTextsTest, testEveryCodeIsExplainedAndKeepsTheCallersTexts)
{
    for (std::int32_t language : {0, 1}) {
        for (std::int32_t code : codesToShow()) {
            SCOPED_TRACE(testing::Message() << "code " << code << " language " << language);
            const ErrorTexts texts = errorTexts(code, 7, QStringLiteral("/a.sht"), QStringLiteral("3"),
                                                QStringLiteral("third"), QStringLiteral("fourth"), language);
            // The number must appear in decimal in the first row, sign included for -1, even when
            // the code has no description.
            EXPECT_TRUE(texts.rows[0].contains(QString::number(code))) << texts.rows[0].toStdString();
            EXPECT_FALSE(texts.rows[1].isEmpty()) << "the service explains nothing";
            EXPECT_EQ(texts.rows[3], QStringLiteral("third"));
            EXPECT_EQ(texts.rows[4], QStringLiteral("fourth"));
            // Either a topic of its own or the general one is accepted, because the sweep does not
            // know which codes are described. For code 0 the two are the same number.
            EXPECT_TRUE(texts.helpContext == 10000 + code || texts.helpContext == 10000) << texts.helpContext;
        }
    }
}

// All caller texts are empty and the code is the same in both calls, so a difference between the
// rows can come only from the language. One differing code is enough to prove that it is passed
// on.
TEST(ErrorTextsTest, testLanguageReachesTheService)
{
    int differing = 0;
    for (std::int32_t code : codesToShow()) {
        const ErrorTexts english = errorTexts(code, 0, {}, {}, {}, {}, 0);
        const ErrorTexts slovak = errorTexts(code, 0, {}, {}, {}, {}, 1);
        if (english.rows != slovak.rows)
            ++differing;
    }
    EXPECT_GT(differing, 0);
}

TEST(ErrorTextsTest, testBoxMessageKeepsEmptyRowsAsLines)
{
    // Rows are separated by a carriage return, not a line feed.
    const QChar cr(13);
    // Five rows always give four separators. Here the empty second row leaves two in a row after
    // "a", and the two empty last rows leave two after "c".
    EXPECT_EQ(boxMessage({QStringLiteral("a"), QString(), QStringLiteral("c"), QString(), QString()}),
              QStringLiteral("a") + cr + cr + QStringLiteral("c") + cr + cr);
    EXPECT_EQ(boxMessage({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5")}),
              QStringLiteral("1") + cr + QStringLiteral("2") + cr + QStringLiteral("3") + cr + QStringLiteral("4") +
                  cr + QStringLiteral("5"));
    EXPECT_EQ(boxMessage({}), QString(4, cr));
}

struct WindowCase {
    bool reportErrorMode;
    std::int32_t showTime;
    ErrorWindow expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowCase; without it, failures would print the raw bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << "mode " << c.reportErrorMode << " time " << c.showTime;
}

class ChooseErrorWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(ChooseErrorWindowTest, testChoice)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ(chooseErrorWindow(c.reportErrorMode, c.showTime), c.expected);
}

// Without report mode the box is chosen whatever the time. With it, a time above zero gives the
// timed window, 1 being the smallest such value, and zero or any negative time down to INT32_MIN
// gives the modal one.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseErrorWindowTest,
                         testing::Values(WindowCase{false, 5000, ErrorWindow::Box},
                                         WindowCase{false, 0, ErrorWindow::Box},
                                         WindowCase{true, 0, ErrorWindow::ModalReport},
                                         WindowCase{true, 3000, ErrorWindow::TimedReport},
                                         WindowCase{true, 1, ErrorWindow::TimedReport},
                                         WindowCase{true, -1, ErrorWindow::ModalReport},
                                         WindowCase{true, INT32_MIN, ErrorWindow::ModalReport}));

} // namespace
} // namespace sendwise::core
