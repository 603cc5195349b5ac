#include "shared_dialogs/core/errortexts.h"

#include "platform/faultbook/faultbook.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Every code the suite produces, and some it never does.
std::vector<std::int32_t> codesToShow()
{
    std::vector<std::int32_t> codes{0, -1, 482, 65535};
    for (std::int32_t code = 1; code <= 481; ++code)
        codes.push_back(code);
    return codes;
}

struct ServiceAnswer {
    QString line1, line2, line3;
    std::int32_t help = 0;
};

ServiceAnswer askService(std::int32_t code, const QString& in1, const QString& in3, std::int32_t language)
{
    ServiceAnswer a{in1, {}, in3};
    std::int32_t detail = 7;
    QString line4;
    faultbook::FillErrorMessage(code, a.help, detail, a.line1, a.line2, a.line3, line4, language);
    return a;
}

TEST(ErrorTextsTest, testEveryCodeGivesTheServiceLinesThenTheCallersTexts)
{
    const QString file = QStringLiteral("/home/op/Shots/Morning.sht");
    const QString line = QStringLiteral("17");
    for (std::int32_t language : {0, 1}) {
        for (std::int32_t code : codesToShow()) {
            SCOPED_TRACE(testing::Message() << "code " << code << " language " << language);
            const ErrorTexts texts =
                errorTexts(code, 7, file, line, QStringLiteral("third"), QStringLiteral("fourth"), language);
            const ServiceAnswer expected = askService(code, file, line, language);
            EXPECT_EQ(texts.rows[0], expected.line1);
            EXPECT_EQ(texts.rows[1], expected.line2);
            EXPECT_EQ(texts.rows[2], expected.line3);
            EXPECT_EQ(texts.rows[3], QStringLiteral("third"));
            EXPECT_EQ(texts.rows[4], QStringLiteral("fourth"));
            EXPECT_EQ(texts.helpContext, expected.help);
            EXPECT_FALSE(texts.rows[0].isEmpty() && texts.rows[1].isEmpty() && texts.rows[2].isEmpty())
                << "the service explains nothing";
        }
    }
}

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
    const QChar cr(13);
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
