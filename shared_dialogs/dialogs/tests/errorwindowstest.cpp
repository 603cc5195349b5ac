// The two error windows built directly, for every code of the error text
// service in both languages, and the report window's layout rules.

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/core/reportgeometry.h"
#include "shared_dialogs/dialogs/errorbox.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "shared_dialogs/dialogs/reportform.h"

#include "common/testsupport/guitesthelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
namespace report = core::report;

// These tests build the windows as local objects and read their labels, sizes and timer directly,
// so no call blocks and no handler is needed. Each object gets its rows in the constructor, and
// some tests check it without showing it; the layout test shows it because visibility is part of
// the check. This helper joins the rows in order with line breaks, keeping empty ones, to give the
// text expected in the box.
QString joinedLines(const core::ReportRows& rows)
{
    return QStringList(rows.begin(), rows.end()).join(QLatin1Char('\n'));
}

// Goes through 481 codes in two languages, 962 rounds, and builds both windows from the same rows
// in each round.
TEST(ErrorWindowsTest, testEveryCodeShowsInBothWindowsInBothLanguages)
{
    for (std::int32_t language : {0, 1}) {
        for (std::int32_t code = 1; code <= 481; ++code) {
            // Adds code and language to a failure in this round; without it the message would not
            // tell which of them broke.
            SCOPED_TRACE(testing::Message() << "code " << code << " language " << language);
            const core::ErrorTexts texts =
                core::errorTexts(code, 0, QStringLiteral("/data/Noon.sht"), QStringLiteral("3"),
                                 QStringLiteral("Port ttyS0"), QStringLiteral("Address 5"), language);
            // One of the first three rows must hold text, so no code may lead to a window that
            // says nothing there.
            ASSERT_FALSE(texts.rows[0].isEmpty() && texts.rows[1].isEmpty() && texts.rows[2].isEmpty());

            // A row too wide for the screen is cut; the tool tip holds it.
            ReportForm form(texts.rows, 3000);
            for (int row = 0; row < core::kReportRows; ++row) {
                const auto* label = getChild<QLabel>(&form, QStringLiteral("Row%1").arg(row + 1));
                ASSERT_NE(label, nullptr);
                // An empty tool tip means that the label holds the whole row. Otherwise the label
                // was shortened and the tool tip is compared instead.
                EXPECT_EQ(label->toolTip().isEmpty() ? label->text() : label->toolTip(), texts.rows[row]);
            }

            ErrorBox box(core::boxMessage(texts.rows), texts.helpContext, language);
            EXPECT_EQ(textOf(&box, QStringLiteral("ErrorText")), joinedLines(texts.rows));
            // Checked with ASSERT because the next line dereferences the optional.
            ASSERT_TRUE(box.helpTopic().has_value());
            EXPECT_EQ(*box.helpTopic(), texts.helpContext);
        }
    }
}

// Five rows need four line breaks, so the two empty rows at the end leave two breaks after
// "three". Trimming the text would lose them.
TEST(ErrorWindowsTest, testBoxKeepsTrailingEmptyLines)
{
    ErrorBox box(core::boxMessage({QStringLiteral("one"), QString(), QStringLiteral("three"), QString(), QString()}),
                 1, 0);
    EXPECT_EQ(textOf(&box, QStringLiteral("ErrorText")), QStringLiteral("one\n\nthree\n\n"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Error"));
    EXPECT_NE(getChild<QPushButton>(&box, QStringLiteral("OKButton")), nullptr);
    EXPECT_NE(getChild<QPushButton>(&box, QStringLiteral("HelpButton")), nullptr);
}

// An empty optional as the help topic leaves out the help button, while the test above passes
// topic 1 and gets one.
TEST(ErrorWindowsTest, testBoxWithoutTopicHasOnlyOk)
{
    ErrorBox box(QStringLiteral("text"), std::nullopt, 0);
    EXPECT_NE(getChild<QPushButton>(&box, QStringLiteral("OKButton")), nullptr);
    EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("HelpButton")), nullptr);
}

// The flag holds the expected result for the show time, so the test compares with it instead of
// repeating the form's rule.
struct LayoutCase {
    const char* name;
    std::int32_t showTime;
    bool timed;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportFormLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Checks one layout for both kinds of report: the rows and the button keep their places, and the
// height decides whether there is room for the button.
TEST_P(ReportFormLayoutTest, testRowsButtonAndHeight)
{
    const LayoutCase& c = GetParam();
    ReportForm form({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                     QStringLiteral("e")},
                    c.showTime);
    // A child counts as visible only once its window is shown, so the check of the OK button below
    // needs this.
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Error Report"));
    EXPECT_EQ(form.isTimed(), c.timed);
    for (int row = 0; row < core::kReportRows; ++row) {
        auto* label = getChild<QLabel>(&form, QStringLiteral("Row%1").arg(row + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(report::kRowLeft, report::kRowTops[row]));
    }
    auto* ok = getChild<QPushButton>(&form, QStringLiteral("ReportOKBitBtn"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->isVisible(), !c.timed);
    EXPECT_EQ(ok->size(), QSize(report::kButtonWidth, report::kButtonHeight));
    EXPECT_EQ(ok->y(), report::kButtonTop);
    // Centred with whole-number division: a form 301 wide and a button 100 wide would give x =
    // 100.
    EXPECT_EQ(ok->x(), (form.width() - report::kButtonWidth) / 2);
    // A timed report ends a gap above the place of the hidden button. The other kind extends past
    // the button and adds a gap below it.
    EXPECT_EQ(form.height(), c.timed ? report::kButtonTop - report::kGapAboveButton
                                     : report::kButtonTop + report::kButtonHeight + report::kGapBelowButton);
    EXPECT_EQ(form.closeTimer().isActive(), c.timed);
    // The interval is compared just for timed forms, as a show time of 0 or -20 starts no timer.
    if (c.timed) {
        EXPECT_EQ(form.closeTimer().interval(), c.showTime);
    }
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFormLayoutTest,
                         testing::Values(LayoutCase{"Timed", 3000, true}, LayoutCase{"Modal", 0, false},
                                         LayoutCase{"NegativeTimeIsModal", -20, false}),
                         [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// Short rows do not shrink the window below 50 average characters. The exact width is the larger
// of that and the first row's label with its left margin on both sides.
TEST(ReportFormTest, testWidthIsFiftyCharactersForShortRows)
{
    ReportForm form({QStringLiteral("short"), {}, {}, {}, {}}, 0);
    const int average = form.fontMetrics().averageCharWidth();
    EXPECT_GE(form.width(), 50 * average);
    const int rowNeeds = report::kRowLeft * 2 + getChild<QLabel>(&form, QStringLiteral("Row1"))->width();
    EXPECT_EQ(form.width(), std::max(50 * average, rowNeeds));
}

// Measures the widest row the screen can take and puts it in the fourth place, to show that the
// width follows the widest row and not the first.
TEST(ReportFormTest, testLongFourthRowWidensTheWindowAndIsNotCut)
{
    // As long as a row can be and still fit the screen.
    QString longRow;
    {
        ReportForm probe({}, 3000);
        // The space taken off is the left margin counted twice, the same allowance the width test
        // uses.
        const int room = widestLineOnScreen(2 * report::kRowLeft);
        // Tests the row with one more letter before adding it, so the loop stops at the last
        // length that still fits.
        while (probe.fontMetrics().horizontalAdvance(longRow + u'M') <= room)
            longRow += u'M';
    }
    ReportForm form({QString(60, QLatin1Char('i')), {}, {}, longRow, {}}, 3000);
    const auto* row4 = getChild<QLabel>(&form, QStringLiteral("Row4"));
    ASSERT_NE(row4, nullptr);
    // The label has to hold the full text, as this row is just within the limit and must not be
    // shortened.
    EXPECT_EQ(row4->text(), longRow);
    EXPECT_GT(form.width(), 50 * form.fontMetrics().averageCharWidth());
    // Measured from the label's left edge, the text must end inside the window.
    EXPECT_GE(form.width(), row4->x() + form.fontMetrics().horizontalAdvance(longRow));
}

} // namespace
} // namespace sendwise
