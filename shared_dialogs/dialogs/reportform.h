#pragma once
// The "Error Report" window (TReportForm): five rows of text and an OK
// button. With a show time it has no button, closes itself when the time is
// up and refuses to be closed before; without one it waits for OK.

#include "shared_dialogs/core/errortexts.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace sendwise {

class ReportForm : public QDialog {
    Q_OBJECT
public:
    ReportForm(const core::ReportRows& rows, std::int32_t showTime, QWidget* parent = nullptr);

    bool isTimed() const { return m_timed; }
    // Started when the window shows; its interval is the show time.
    const QTimer& closeTimer() const { return *m_closeTimer; }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyGeometry();

    bool m_timed;
    std::array<QLabel*, core::kReportRows> m_rows{};
    QPushButton* m_ok = nullptr;
    QTimer* m_closeTimer = nullptr;
};

} // namespace sendwise
