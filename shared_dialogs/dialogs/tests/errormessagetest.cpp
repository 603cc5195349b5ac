// ErrorMessage and ShowReport as a program calls them: the window each
// chooses, what it shows, and how it ends.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "shared_dialogs/dialogs/reportform.h"

#include "common/testsupport/guitesthelpers.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// Most tests here register a handler with whenWindowShown(), then make a call that blocks until
// its window ends. The handler runs inside that call, checks the window and normally clicks it
// away; timed reports are left to end themselves. A flag set in the handler proves that a window
// came up, since a call that showed nothing would otherwise pass. The expected lines come from the
// same text service the calls use, so these tests check the display and not the wording.
const QString kText1 = QStringLiteral("/home/op/Shots/Evening.sht");
const QString kText2 = QStringLiteral("12");
const QString kText3 = QStringLiteral("Port ttyUSB0");
const QString kText4 = QStringLiteral("Address 7");

// Passes the four fixed texts in the order ErrorMessage gets them, so both sides fill in the same
// details.
core::ErrorTexts expectedTexts(std::int32_t code, std::int32_t language)
{
    return core::errorTexts(code, 0, kText1, kText2, kText3, kText4, language);
}

// Empty rows are kept as blank lines: "a", "" and "b" give "a\n\nb". The box shows its rows in one
// label, so they are compared as one text.
QString joinedLines(const core::ReportRows& rows)
{
    return QStringList(rows.begin(), rows.end()).join(QLatin1Char('\n'));
}

// Labels count from 1 and the array from 0, so rows[0] is compared with Row1. The row number in
// the message tells which one failed.
void expectRows(QWidget* form, const core::ReportRows& rows)
{
    for (int row = 0; row < core::kReportRows; ++row)
        EXPECT_EQ(textOf(form, QStringLiteral("Row%1").arg(row + 1)), rows[row]) << "Row" << row + 1;
}

// Any language other than 1 is tagged as English, which suits the cases here, where it is 0 or 1.
QString languageTag(std::int32_t language)
{
    return language == 1 ? QStringLiteral("sk") : QStringLiteral("en");
}

struct CodeCase {
    std::int32_t code;
    std::int32_t language;
};

// Googletest finds this by argument-dependent lookup and uses it in failure messages instead of
// dumping the bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << "code " << c.code << " language " << c.language;
}

// Test names have to be unique and made of letters and digits, so code and language are both used:
// {205, 1} gives Code205Slovak.
std::string caseName(const testing::TestParamInfo<CodeCase>& p)
{
    return "Code" + std::to_string(p.param.code) + (p.param.language == 1 ? "Slovak" : "English");
}

// Codes of every family: general, exception, pass ends, registry, file and
// port checks, compiler, senders, the last code, and one nobody produces.
const auto kCodeCases = testing::Values(
    CodeCase{1, 0}, CodeCase{1, 1}, CodeCase{4, 0}, CodeCase{4, 1}, CodeCase{48, 0}, CodeCase{48, 1},
    CodeCase{101, 0}, CodeCase{101, 1}, CodeCase{205, 0}, CodeCase{205, 1}, CodeCase{333, 0}, CodeCase{333, 1},
    CodeCase{481, 0}, CodeCase{481, 1}, CodeCase{9999, 0}, CodeCase{9999, 1});

class ErrorBoxShowTest : public testing::TestWithParam<CodeCase> {};

// The false passed as the seventh argument of ErrorMessage selects the box. The show time of 5000
// is passed too, yet the box waits for its OK button.
TEST_P(ErrorBoxShowTest, testBoxShowsTheLinesWithOkAndHelp)
{
    const auto [code, language] = GetParam();
    const core::ErrorTexts expected = expectedTexts(code, language);
    bool seen = false;
    // Captures by reference are fine here, because the handler runs while ErrorMessage is still
    // blocking and the locals are alive.
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        EXPECT_EQ(box->thread(), qApp->thread());
        EXPECT_TRUE(box->isModal());
        // The title stays "Error" for both languages; the language affects the lines below it.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(textOf(box, QStringLiteral("ErrorText")), joinedLines(expected.rows));
        EXPECT_NE(getChild<QPushButton>(box, QStringLiteral("HelpButton")), nullptr);
        // Two codes are enough for pictures, one with a text of its own and one nobody produces.
        if (code == 205 || code == 9999)
            saveScreenshot(box, QStringLiteral("ErrorBox_%1_%2").arg(code).arg(languageTag(language)));
        // Ends the modal box, so that ErrorMessage can return.
        click(box, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(ErrorMessage(code, 3, kText1, kText2, kText3, kText4, false, 5000, language), 0);
    EXPECT_TRUE(seen);
    // The window must be gone once the call returns, or the next case could find the old one.
    EXPECT_EQ(findWindow(QStringLiteral("ErrorBox")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorBoxShowTest, kCodeCases, caseName);

class TimedReportShowTest : public testing::TestWithParam<CodeCase> {};

// The same codes as for the box, now with the report flag true and a positive show time, which
// hides the OK button and starts the close timer.
TEST_P(TimedReportShowTest, testTimedReportShowsTheRowsAndClosesItself)
{
    const auto [code, language] = GetParam();
    const core::ErrorTexts expected = expectedTexts(code, language);
    // Short, because each case waits for it in full.
    constexpr std::int32_t kShowTime = 250;
    bool seen = false;
    whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* window) {
        seen = true;
        auto* form = qobject_cast<ReportForm*>(window);
        // The lambda returns void, so this ASSERT leaves the handler and not the test. It guards
        // the calls to closeTimer() below.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Error Report"));
        expectRows(form, expected.rows);
        EXPECT_FALSE(getChild<QPushButton>(form, QStringLiteral("ReportOKBitBtn"))->isVisible());
        EXPECT_TRUE(form->closeTimer().isActive());
        EXPECT_EQ(form->closeTimer().interval(), kShowTime);
        if (code == 205 || code == 9999)
            saveScreenshot(form, QStringLiteral("ReportTimed_%1_%2").arg(code).arg(languageTag(language)));
        // Nothing is clicked: the window must end the call by itself. A
        // window that does not is ended late, so the test fails, not hangs.
        QTimer::singleShot(kWindowTimeoutMs, form, [form] {
            // The form is the context object of the timer, so Qt drops this callback when the form
            // is destroyed in time. It runs only for a window that is still there.
            ADD_FAILURE() << "the report did not close itself";
            form->done(0);
        });
    });
    EXPECT_EQ(ErrorMessage(code, 0, kText1, kText2, kText3, kText4, true, kShowTime, language), 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(findWindow(QStringLiteral("TReportForm")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, TimedReportShowTest, kCodeCases, caseName);

// Zero and a negative show time both mean a report without a timer, which stays until OK is
// clicked.
TEST(ErrorMessageTest, testReportWithoutShowTimeWaitsForOk)
{
    for (std::int32_t showTime : {0, -1}) {
        SCOPED_TRACE(showTime);
        const core::ErrorTexts expected = expectedTexts(48, 1);
        bool seen = false;
        whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* form) {
            seen = true;
            expectRows(form, expected.rows);
            auto* ok = getChild<QPushButton>(form, QStringLiteral("ReportOKBitBtn"));
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isVisible());
            // Waiting does not close it; only OK does.
            QTest::qWait(60);
            EXPECT_TRUE(form->isVisible());
            if (showTime == 0)
                saveScreenshot(form, QStringLiteral("ReportModal_48_sk"));
            click(ok);
        });
        // Returns after the click in the handler. The last argument, 1, matches the language of
        // the expected rows.
        EXPECT_EQ(ErrorMessage(48, 0, kText1, kText2, kText3, kText4, true, showTime, 1), 0);
        EXPECT_TRUE(seen);
    }
}

// A very long path is cut in its middle: the box and the report fit the
// screen with their OK button, and the whole text is in the tool tip.
TEST(ErrorMessageTest, testVeryLongPathKeepsTheWindowOnTheScreen)
{
    // The available area leaves out task bars and panels, so a window that fits here is not hidden
    // behind them.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Without blanks, and with so many that its lines would not fit.
    for (const QString& path : {QStringLiteral("/home/op/very_long_folder_name").repeated(40) + QStringLiteral("/Evening.sht"),
                                QStringLiteral("/home/op/very long folder name").repeated(400) + QStringLiteral("/Evening.sht")})
    for (const bool report : {false, true}) {
        SCOPED_TRACE(report ? "report" : "box");
        const QString window = report ? QStringLiteral("TReportForm") : QStringLiteral("ErrorBox");
        const QString button = report ? QStringLiteral("ReportOKBitBtn") : QStringLiteral("OKButton");
        const QString label = report ? QStringLiteral("Row1") : QStringLiteral("ErrorText");
        bool seen = false;
        // The window names, the button and the label were chosen above by the report flag, so one
        // handler serves both windows.
        whenWindowShown(window, [&](QWidget* shown) {
            seen = true;
            EXPECT_LE(shown->frameGeometry().width(), screen.width());
            EXPECT_LE(shown->frameGeometry().height(), screen.height());
            auto* ok = getChild<QPushButton>(shown, button);
            ASSERT_NE(ok, nullptr);
            // The button's corner is turned into screen coordinates first, and its whole rectangle
            // has to lie on the screen, not just a part of it.
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            const QString text = textOf(shown, label);
            // This start is common to both paths. With the ellipsis and the file name below it
            // shows that the cut is in the middle and both ends survive.
            EXPECT_TRUE(text.contains(QStringLiteral("/home/op/very"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("\u2026"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Evening.sht"))) << text.toStdString();
            EXPECT_TRUE(getChild<QWidget>(shown, label)->toolTip().contains(path));
            saveScreenshot(shown, report ? QStringLiteral("ReportLongPath") : QStringLiteral("ErrorBoxLongPath"));
            click(ok);
        });
        // The first path has 40 times 30 characters plus 12, so 1212, and the second 12012. The
        // show time of 0 makes the report wait for its button.
        EXPECT_EQ(ErrorMessage(192, 0, path, QString(), QString(), QString(), report, 0, 0), 0);
        EXPECT_TRUE(seen);
    }
}

// Tries the window's close, Esc and Return while the timer is running and expects the report to
// stay visible after each of them.
TEST(ErrorMessageTest, testTimedReportCannotBeClosedEarly)
{
    bool seen = false;
    whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* form) {
        seen = true;
        form->close();
        EXPECT_TRUE(form->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        QTest::keyClick(form, Qt::Key_Return);
        EXPECT_TRUE(form->isVisible());
    });
    // The handler clicks nothing, so the return of this call shows that the 80 ms timer still ends
    // the report after the refused attempts.
    EXPECT_EQ(ShowReport(QStringLiteral("ignored"), 80, QStringLiteral("row 1"), {}, {}, {}, {}, nullptr), 0);
    EXPECT_TRUE(seen);
}

// The caption passed in is not used: the window must show "Error Report" although the call says
// "Other caption".
TEST(ErrorMessageTest, testShowReportKeepsItsOwnCaptionAndRows)
{
    // An empty row in the middle must keep its place, and the last row of 81 characters must come
    // through uncut.
    const core::ReportRows rows{QStringLiteral("r1"), QStringLiteral("r2"), QString(), QStringLiteral("r4"),
                                QString(81, QLatin1Char('x'))};
    bool seen = false;
    whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* form) {
        seen = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Error Report"));
        expectRows(form, rows);
        saveScreenshot(form, QStringLiteral("ReportModal_longRow"));
        click(form, QStringLiteral("ReportOKBitBtn"));
    });
    EXPECT_EQ(ShowReport(QStringLiteral("Other caption"), 0, rows[0], rows[1], rows[2], rows[3], rows[4], nullptr),
              0);
    EXPECT_TRUE(seen);
}

// Pairs a procedure with the text it adds to the report it is given, which is empty for one of
// them.
struct ProcCase {
    const char* name;
    void (*proc)(const QString&);
    const char* suffix;
};

void PrintTo(const ProcCase& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorProcTest : public testing::TestWithParam<ProcCase> {};

// These procedures take just a text and return nothing, so the whole result is in the box: the
// report, the suffix and no help button.
TEST_P(ErrorProcTest, testProcShowsTheReportWithOkOnly)
{
    const ProcCase& c = GetParam();
    const QString report = QStringLiteral(" Exception: port gone occured in Wirelink.dll (SendShot)");
    bool seen = false;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        // The report starts with a blank, and the exact comparison expects it to be kept.
        EXPECT_EQ(textOf(box, QStringLiteral("ErrorText")), report + QString::fromLatin1(c.suffix));
        EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("HelpButton")), nullptr);
        // Wrapped in std::string because == on two character pointers would compare addresses
        // instead of letters.
        if (std::string(c.name) == "Send")
            saveScreenshot(box, QStringLiteral("SendErrorProcBox"));
        click(box, QStringLiteral("OKButton"));
    });
    // Blocks until the handler has clicked OK, like ErrorMessage above.
    c.proc(report);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Procs, ErrorProcTest,
                         testing::Values(ProcCase{"Send", &SendErrorProc, " called from Sendwise.dll"},
                                         ProcCase{"Brick", &BrickErrorProc, ""}),
                         [](const testing::TestParamInfo<ProcCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace sendwise
