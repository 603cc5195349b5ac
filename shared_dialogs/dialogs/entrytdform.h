#pragma once
// The manual time and date window (TEntryTDForm): the current time ticking,
// a date of day, month and year, a typed time, and the two ways out: "By
// System" sends the computer's time, "By Setting" the date and time shown.

#include "shared_dialogs/core/timedateentry.h"

#include <QDateTime>
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace sendwise {

class EntryTimeDateForm : public QDialog {
    Q_OBJECT
public:
    EntryTimeDateForm(const QString& caption, const core::DateConventions& conventions,
                      const QDateTime& now = QDateTime::currentDateTime(), QWidget* parent = nullptr);

    // True unless "By Setting" converted a date and time.
    bool bySystem() const { return m_bySystem; }
    // The entered date and time as days since 30 December 1899.
    double enteredDays() const { return m_enteredDays; }

private:
    void showTime(const QDateTime& now);
    void limitDay();
    void acceptBySetting();

    core::DateConventions m_conventions;
    bool m_bySystem = true;
    double m_enteredDays = 0.0;

    QSpinBox* m_day = nullptr;
    QComboBox* m_month = nullptr;
    QSpinBox* m_year = nullptr;
    QLabel* m_currentTime = nullptr;
    QLineEdit* m_timeEdit = nullptr;
    QTimer* m_oneSecond = nullptr;
};

// The window (when a widget application exists) and then the send of the
// time it gives; a failed send is shown through ErrorMessage with the given
// error mode. Returns the send's result.
std::int32_t enterTimeDateAndSend(const QString& caption, std::int32_t panelCode, const QString& logFileName,
                                  const QString& port, const QString& commParam, std::int32_t address,
                                  std::int32_t& errorCode, QString& errorText, std::int32_t language,
                                  bool reportErrorMode, std::int32_t errorShowTime);

} // namespace sendwise
