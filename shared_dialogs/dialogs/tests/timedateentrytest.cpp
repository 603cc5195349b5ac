// The manual time and date window by its controls, and LxEntryTimeDate
// sending what it gives to the panel emulator.

#include "sendwise/sendwise.h"

#include "shared_dialogs/dialogs/entrytdform.h"
#include "tools/panel_emulator/panelemulator.h"

#include "common/testsupport/guitesthelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// Closes each window of this name that shows while it lives (without
// failing when none does) and keeps the text it showed.
class WindowCloser {
public:
    // Polls every 10 ms from whichever event loop is running, so a box that blocks its caller in a
    // nested loop is found too. The timer callback holds this object's address, so the closer must
    // stay where it was built; its timer member ends the polling when the closer is destroyed.
    explicit WindowCloser(QString name, std::function<QString(QWidget*)> text) : m_name(std::move(name))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, text = std::move(text)] {
            if (QWidget* window = findWindow(m_name)) {
                // Read before the close, while the window is still open and its text can be asked
                // for.
                shown << text(window);
                window->close();
            }
        });
        m_timer.start(10);
    }
    QStringList shown;

private:
    QString m_name;
    QTimer m_timer;
};

// Handed to the form directly, so the form tests do not depend on the default locale.
const core::DateConventions kSlovak{QStringLiteral("d. M. yyyy"), QLatin1Char('.'), QLatin1Char(':')};
// The last day of a 31-day month in a leap year, so a change to a shorter month shows at once in
// the day field. The one-digit hour, minute and second show whether the time is padded, as in
// 09:08:07.
const QDateTime kNow(QDate(2024, 1, 31), QTime(9, 8, 7));

class EntryTimeDateFormTest : public testing::Test {
protected:
    void SetUp() override { form.show(); }

    EntryTimeDateForm form{QStringLiteral("Manual entry date and time"), kSlovak, kNow};

    QSpinBox* day() { return getChild<QSpinBox>(&form, QStringLiteral("DaySpinEdit")); }
    QComboBox* month() { return getChild<QComboBox>(&form, QStringLiteral("MonthComboBox")); }
    QSpinBox* year() { return getChild<QSpinBox>(&form, QStringLiteral("YearSpinEdit")); }
    QLineEdit* time() { return getChild<QLineEdit>(&form, QStringLiteral("TimeMaskEdit")); }
    // Replaces the whole time by typing digits without colons: "256199" shows as 25:61:99. The
    // selection is made after the cursor is moved, because setting the cursor position drops a
    // selection and the old digits would then not be replaced as a whole.
    void typeTime(const QString& digits)
    {
        time()->setFocus();
        time()->setCursorPosition(0);
        time()->selectAll();
        typeText(time(), digits);
    }
};

// The month list counts from 0, so January is index 0 and December 11. The month names are
// expected in English although the conventions passed in are Slovak.
TEST_F(EntryTimeDateFormTest, testOpensOnTheCurrentDateAndTime)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("TEntryTDForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Manual entry date and time"));
    EXPECT_EQ(day()->value(), 31);
    EXPECT_EQ(day()->minimum(), 1);
    EXPECT_EQ(day()->maximum(), 31);
    EXPECT_EQ(month()->currentIndex(), 0);
    EXPECT_EQ(month()->count(), 12);
    EXPECT_EQ(month()->itemText(11), QStringLiteral("December"));
    EXPECT_EQ(year()->value(), 2024);
    EXPECT_EQ(year()->minimum(), 2000);
    EXPECT_EQ(year()->maximum(), 2200);
    EXPECT_EQ(time()->displayText(), QStringLiteral("09:08:07"));
    EXPECT_EQ(textOf(&form, QStringLiteral("CurrentTimePanel")), QStringLiteral("09:08:07"));
    EXPECT_EQ(textOf(&form, QStringLiteral("DateGroupBox")), QStringLiteral("&Date"));
    EXPECT_EQ(textOf(&form, QStringLiteral("TimeGroupBox")), QStringLiteral("&Time"));
    EXPECT_EQ(textOf(&form, QStringLiteral("BySytemBitBtn")), QStringLiteral("By System"));
    EXPECT_EQ(textOf(&form, QStringLiteral("BySettingBitBtn")), QStringLiteral("By Setting"));
    const auto* timer = getChild<QTimer>(&form, QStringLiteral("OneSecTimer"));
    // Fatal, because the pointer is used in the next checks.
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // By System holds before any button is pressed, so a window that is merely closed gives that
    // answer.
    EXPECT_TRUE(form.bySystem());
    form.show();
    saveScreenshot(&form, QStringLiteral("TEntryTDForm"));
    form.hide();
}

// The edits build on each other: the 31st becomes 29 in February 2024 and 28 in 2023, and stays 28
// on the way back to 2024. April then accepts a 31 set directly, and June lowers it to 30.
TEST_F(EntryTimeDateFormTest, testMonthAndYearChangesLowerTheDay)
{
    month()->setCurrentIndex(1);
    EXPECT_EQ(day()->value(), 29) << "February 2024";
    year()->setValue(2023);
    EXPECT_EQ(day()->value(), 28) << "February 2023";
    year()->setValue(2024);
    EXPECT_EQ(day()->value(), 28) << "a day is only lowered";
    month()->setCurrentIndex(3);
    day()->setValue(31);
    EXPECT_EQ(day()->value(), 31) << "typing is not limited";
    year()->setValue(2025);
    EXPECT_EQ(day()->value(), 31) << "a year change only matters in February";
    month()->setCurrentIndex(5);
    EXPECT_EQ(day()->value(), 30);
    // The year is changed while June is selected, where it leaves the day at 30. The switch to
    // February then has to lower it to 28 by the century rule: 2100 divides by 100 but not by 400.
    year()->setValue(2100);
    month()->setCurrentIndex(1);
    EXPECT_EQ(day()->value(), 28) << "2100 is no leap year";
}

// The time field accepts 25:61:99 and still shows it just before the click. By Setting does not
// refuse such a time but takes 23:59:59 in its place, together with the chosen 29 February.
TEST_F(EntryTimeDateFormTest, testBySettingTakesTheDateAndTheLimitedTime)
{
    month()->setCurrentIndex(1);
    day()->setValue(29);
    typeTime(QStringLiteral("256199"));
    EXPECT_EQ(time()->displayText(), QStringLiteral("25:61:99"));
    click(&form, QStringLiteral("BySettingBitBtn"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.bySystem());
    // The entered moment is a floating-point number of days, so the comparison allows for rounding
    // in the last bits.
    EXPECT_DOUBLE_EQ(form.enteredDays(), core::daysFromDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))));
}

// Both the button and a plain close give the system time. The close needs a second form, because
// the first has already been accepted.
TEST_F(EntryTimeDateFormTest, testBySystemAndClosing)
{
    click(&form, QStringLiteral("BySytemBitBtn"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.bySystem());

    EntryTimeDateForm closed(QStringLiteral("x"), kSlovak, kNow);
    closed.show();
    closed.close();
    EXPECT_TRUE(closed.bySystem());
}

TEST(EntryTimeDateFormFormatTest, testADayTheMonthDoesNotHaveCannotConvert)
{
    EntryTimeDateForm form(QStringLiteral("x"), kSlovak, kNow);
    form.show();
    // The month goes first: choosing April lowers the 31st to 30, and the 31 set afterwards stays.
    // In the opposite order the month change would undo it and there would be no error to show.
    getChild<QComboBox>(&form, QStringLiteral("MonthComboBox"))->setCurrentIndex(3);
    getChild<QSpinBox>(&form, QStringLiteral("DaySpinEdit"))->setValue(31); // typed: not limited
    QString message;
    // Set up before the click, because the box opens and has to be answered while the click is
    // still being handled; the message is checked right after it.
    whenWindowShown(QStringLiteral("ConvertErrorBox"), [&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        saveScreenshot(box, QStringLiteral("TEntryTDForm-ConvertError"));
        static_cast<QMessageBox*>(box)->accept();
    });
    click(&form, QStringLiteral("BySettingBitBtn"));
    EXPECT_EQ(message, QStringLiteral("'31 April 2024 09:08:07' is not a valid date and time"));
    EXPECT_TRUE(form.isVisible()) << "the window stays open";
    EXPECT_TRUE(form.bySystem()) << "closing now sends the system time, not day zero";
    form.close();
}

// The export against the emulator: what the panel receives.
class EntryTimeDateExportTest : public testing::Test {
protected:
    // The default locale belongs to the whole process, so TearDown has to put it back. If the
    // emulator does not start, the fatal check keeps the test body from running.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        QString error;
        ASSERT_TRUE(panel.start(&error)) << error.toStdString();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Runs one whole export: act is set up first, since it must work on the entry window while
    // LxEntryTimeDate is still running. The result is empty when the panel gets no message within
    // 5 seconds, so callers check it before reading it.
    std::optional<panel_emulator::DecodedMessage> sendWith(const std::function<void(QWidget*)>& act)
    {
        whenWindowShown(QStringLiteral("TEntryTDForm"), act);
        int32_t errorCode = 0;
        QString errorText;
        // The 20 is the address the tests expect to find in the received message.
        EXPECT_EQ(LxEntryTimeDate(QStringLiteral("Manual entry date and time"), 0, 0, {}, panel.portPath(), {}, 20,
                                  errorCode, errorText, 0, {}),
                  0);
        if (!panel.waitForMessages(1, std::chrono::seconds(5)))
            return std::nullopt;
        return panel.messages().front();
    }

    // A new emulator for each test, so the first message cannot come from an earlier one.
    panel_emulator::PanelEmulator panel;
};

// "By Setting" takes the date from its fields in every locale.
class EntryTimeDateLocaleTest : public EntryTimeDateExportTest, public testing::WithParamInterface<const char*> {
protected:
    // The base goes first, because it sets the Slovak locale; called last, it would overwrite the
    // locale under test. The inherited TearDown restores the system locale.
    void SetUp() override
    {
        EntryTimeDateExportTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
};

TEST_P(EntryTimeDateLocaleTest, testBySettingSendsTheEnteredTime)
{
    // A conversion error box would hold the window open: close both, so the
    // test ends and tells.
    const WindowCloser errors(QStringLiteral("ConvertErrorBox"), [](QWidget* box) {
        // Queued rather than done here, because the error box is still open at this point. With
        // the form as its context, the call is dropped if the form is gone by then.
        if (QWidget* form = findWindow(QStringLiteral("TEntryTDForm")))
            QTimer::singleShot(0, form, &QWidget::close);
        return static_cast<QMessageBox*>(box)->text();
    });
    const auto message = sendWith([](QWidget* w) {
        getChild<QSpinBox>(w, QStringLiteral("YearSpinEdit"))->setValue(2031);
        getChild<QComboBox>(w, QStringLiteral("MonthComboBox"))->setCurrentIndex(2);
        // Day 7 and month 3 could both be either, so a swapped order would show as 03-07-2031
        // instead of 07-03-2031.
        getChild<QSpinBox>(w, QStringLiteral("DaySpinEdit"))->setValue(7);
        getChild<QLineEdit>(w, QStringLiteral("TimeMaskEdit"))->setText(QStringLiteral("13:05:09"));
        click(w, QStringLiteral("BySettingBitBtn"));
    });
    // Checked on its own, because an entry window closed after a conversion error still sends the
    // system time, and a message alone would not prove success.
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join(u'\n').toStdString();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->kind, panel_emulator::MessageKind::TimeDate);
    EXPECT_EQ(message->address, 20);
    EXPECT_EQ(message->timeText, QStringLiteral("13:05:09"));
    EXPECT_EQ(message->dateText, QStringLiteral("07-03-2031"));
}

// The locales differ in order and separators: en_US puts the month first, de_DE uses dots, and
// ja_JP starts with the year.
INSTANTIATE_TEST_SUITE_P(Locales, EntryTimeDateLocaleTest,
                         testing::Values("C", "en_US", "de_DE", "sk_SK", "fr_CA", "ja_JP", "en_GB"));

TEST_F(EntryTimeDateExportTest, testClosingTheWindowSendsTheSystemTime)
{
    // Read before the send, so the panel's date can be this day or a later one, but not an earlier
    // one.
    const QDate today = QDate::currentDate();
    const auto message = sendWith([](QWidget* w) {
        // An edited year that must not reach the panel, which shows that closing ignores the
        // fields.
        getChild<QSpinBox>(w, QStringLiteral("YearSpinEdit"))->setValue(2150);
        w->close();
    });
    ASSERT_TRUE(message);
    EXPECT_EQ(message->kind, panel_emulator::MessageKind::TimeDate);
    // Around midnight the day may have turned meanwhile.
    EXPECT_TRUE(message->dateText == today.toString(QStringLiteral("dd-MM-yyyy")) ||
                message->dateText == today.addDays(1).toString(QStringLiteral("dd-MM-yyyy")))
        << message->dateText.toStdString();
}

// The call returns 0 even though the port cannot be opened; the failure shows in a single error
// box that names the port.
TEST(EntryTimeDateExportFailureTest, testAFailedSendIsShownButNotReturned)
{
    whenWindowShown(QStringLiteral("TEntryTDForm"), [](QWidget* w) { click(w, QStringLiteral("BySytemBitBtn")); });
    const WindowCloser errors(QStringLiteral("ErrorBox"),
                              [](QWidget* box) { return textOf(box, QStringLiteral("ErrorText")); });
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(LxEntryTimeDate(QStringLiteral("x"), 0, 0, {}, QStringLiteral("ttyNoSuchPort9"), {}, 0, errorCode,
                              errorText, 0, {}),
              0);
    // Fatal, because the next line reads the first entry of the list.
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown.first().contains(QStringLiteral("ttyNoSuchPort9"))) << errors.shown.first().toStdString();
}

} // namespace
} // namespace sendwise
