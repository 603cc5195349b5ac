#pragma once
// The progress window of the install run, `TInstallForm`: "Install
// Progress", the status line, the bar, the percentage and Cancel. Its close
// box does nothing; the run starts once it is first shown.

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumiscroll::installation {

class InstallForm final : public QWidget {
    Q_OBJECT
public:
    explicit InstallForm(const QString& productName, QWidget* parent = nullptr);

    void setStatus(const QString& text);
    void setProgress(int position, int maximum, const QString& percent);
    void setCancelEnabled(bool enabled);

Q_SIGNALS:
    void firstPainted();
    void cancelPressed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_status;
    QProgressBar* m_bar;
    QLabel* m_complete;
    QPushButton* m_cancel;
    bool m_shown = false;
};

} // namespace lumiscroll::installation
