/*
 * Lets the user pick a date and type a time, and turns them into a day number for sending. The
 * constructor builds the controls, connects them and then fills them through showTime, so the
 * filling already passes through limitDay. Changes of month or year correct the day, while a timer
 * refreshes only the clock label. Either button closes the dialog; the caller reads bySystem()
 * first and uses enteredDays() only if that is false.
 */
#include "shared_dialogs/dialogs/entrytdform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace sendwise {
namespace {

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(10.5);
    return font;
}

// A character as a literal of an input mask.
QString maskLiteral(QChar c)
{
    // These characters have a meaning in a QLineEdit mask and need a backslash to stand for
    // themselves: "#" becomes "\#", while ":" and "." stay as they are.
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\");
    return special.contains(c) ? QStringLiteral("\\") + c : QString(c);
}

} // namespace

EntryTimeDateForm::EntryTimeDateForm(const QString& caption, const core::DateConventions& conventions,
                                     const QDateTime& now, QWidget* parent)
    : QDialog(parent), m_conventions(conventions)
{
    setObjectName(QStringLiteral("TEntryTDForm"));
    setWindowTitle(caption);
    setFont(windowFont());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* dateGroup = new QGroupBox(QStringLiteral("&Date"), this);
    dateGroup->setObjectName(QStringLiteral("DateGroupBox"));
    m_day = new QSpinBox(dateGroup);
    m_day->setObjectName(QStringLiteral("DaySpinEdit"));
    // The full range is open for each month; limitDay and the check in acceptBySetting deal with
    // shorter ones.
    m_day->setRange(1, 31);
    m_month = new QComboBox(dateGroup);
    m_month->setObjectName(QStringLiteral("MonthComboBox"));
    m_month->addItems(core::monthNames());
    m_year = new QSpinBox(dateGroup);
    m_year->setObjectName(QStringLiteral("YearSpinEdit"));
    m_year->setRange(2000, 2200);
    auto* dateRow = new QHBoxLayout(dateGroup);
    dateRow->addWidget(m_day);
    dateRow->addWidget(m_month, 1);
    dateRow->addWidget(m_year);

    auto* timeGroup = new QGroupBox(QStringLiteral("&Time"), this);
    timeGroup->setObjectName(QStringLiteral("TimeGroupBox"));
    m_currentTime = new QLabel(timeGroup);
    m_currentTime->setObjectName(QStringLiteral("CurrentTimePanel"));
    m_currentTime->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_currentTime->setAlignment(Qt::AlignCenter);
    m_currentTime->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPointSizeF(18);
    large.setBold(true);
    m_currentTime->setFont(large);
    m_currentTime->setMinimumWidth(170);
    m_timeEdit = new QLineEdit(timeGroup);
    m_timeEdit->setObjectName(QStringLiteral("TimeMaskEdit"));
    // Hours, minutes and seconds with their separators kept in the text; the
    // first hour digit may stay blank.
    const QString sep = maskLiteral(conventions.timeSeparator);
    // With ":" as separator the mask is "09:99:99;_". In it 0 is a digit that may be missing, 9
    // one that is required, and the part after the semicolon makes "_" the sign for a blank.
    m_timeEdit->setInputMask(QStringLiteral("09") + sep + QStringLiteral("99") + sep + QStringLiteral("99;_"));
    auto* upDown = new QSpinBox(timeGroup);
    upDown->setObjectName(QStringLiteral("TimeUpDown"));
    upDown->hide();
    auto* timeRow = new QHBoxLayout(timeGroup);
    timeRow->addWidget(m_currentTime);
    timeRow->addWidget(m_timeEdit);

    auto* bySystem = new QPushButton(QStringLiteral("By System"), this);
    bySystem->setObjectName(QStringLiteral("BySytemBitBtn"));
    auto* bySetting = new QPushButton(QStringLiteral("By Setting"), this);
    bySetting->setObjectName(QStringLiteral("BySettingBitBtn"));
    // With neither button automatic, pressing Enter in a field does not send anything by accident.
    bySetting->setAutoDefault(false);
    bySystem->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bySystem);
    buttons->addWidget(bySetting);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateGroup);
    layout->addWidget(timeGroup);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_oneSecond = new QTimer(this);
    m_oneSecond->setObjectName(QStringLiteral("OneSecTimer"));
    m_oneSecond->setInterval(1000);
    connect(m_oneSecond, &QTimer::timeout, this, [this] {
        m_currentTime->setText(core::clockText(QTime::currentTime(), m_conventions));
    });
    m_oneSecond->start();

    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { limitDay(); });
    // Index 1 is February, the one month whose length depends on the year.
    connect(m_year, &QSpinBox::valueChanged, this, [this] {
        if (m_month->currentIndex() == 1)
            limitDay();
    });
    connect(bySystem, &QPushButton::clicked, this, [this] {
        m_bySystem = true;
        accept();
    });
    connect(bySetting, &QPushButton::clicked, this, &EntryTimeDateForm::acceptBySetting);

    // Fills the clock label at once; the first tick comes only after a second.
    showTime(now);
}

void EntryTimeDateForm::showTime(const QDateTime& now)
{
    // The day goes in while the month is still January, so 31 is accepted. For 29 February 2024
    // the month change then checks the day against the year box's starting value 2000, itself a
    // leap year, before 2024 is set.
    m_day->setValue(now.date().day());
    m_month->setCurrentIndex(now.date().month() - 1);
    m_year->setValue(now.date().year());
    const QString time = core::clockText(now.time(), m_conventions);
    m_timeEdit->setText(time);
    m_currentTime->setText(time);
}

// The list index counts from 0 and clampDay is given months from 1, so 31 with April (index 3) is
// passed as 31, 4. Only month and year changes lead here; a day typed afterwards is judged in
// acceptBySetting.
void EntryTimeDateForm::limitDay()
{
    m_day->setValue(core::clampDay(m_day->value(), m_month->currentIndex() + 1, m_year->value()));
}

void EntryTimeDateForm::acceptBySetting()
{
    const int day = m_day->value();
    const int month = m_month->currentIndex() + 1;
    const int year = m_year->value();
    // displayText keeps the blanks as "_", whereas text() would drop them and hide which digits
    // are missing.
    const QString time = m_timeEdit->displayText();
    const std::optional<QDateTime> entered = core::enteredDateTime(day, month, year, time);
    if (!entered) {
        // The window stays open so that the user can correct the date, or
        // send the system time instead.
        QMessageBox box(QMessageBox::Critical, windowTitle(), core::conversionErrorText(day, month, year, time),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ConvertErrorBox"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        // Nothing has been changed yet: m_bySystem is still true and the clock keeps ticking.
        return;
    }
    m_bySystem = false;
    // Whole days with the time as fraction: noon on 1 January 2000 is 36526.5.
    m_enteredDays = core::daysFromDateTime(*entered);
    // The timer stops first, or a further tick would replace the date written into the label next.
    m_oneSecond->stop();
    m_currentTime->setText(QDate::currentDate().toString(m_conventions.shortDateFormat));
    accept();
}

} // namespace sendwise
