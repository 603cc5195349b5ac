#pragma once
// The progress window of a send (TSDMainForm): the progress strip with the
// kind icon, the file name, the bar and the percentage, the Send and Cancel
// buttons, and the strip that chooses the target panel. It is shown once per
// pass (the timer polls Wirelink every 100 ms and the window closes itself
// when the pass ends) and once for the choice of the target.

#include "shared_dialogs/core/sendall.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace sendwise {

class PortComboBox;

class RadioGroup;

class SendProgressForm : public QDialog {
    Q_OBJECT
public:
    SendProgressForm(core::SendState& state, core::SendLink& link, const core::ProgressGeometry& rest,
                     QWidget* parent = nullptr);
    ~SendProgressForm() override;

    // The window's own copies of the error display settings.
    void setErrorMode(bool reportErrorMode, std::int32_t errorShowTime);

    // Shows the window modally for the pass the send state names, and
    // returns once the pass's worker has ended.
    void runPass(const QString& caption, const core::ProgressGeometry& layout);
    // Shows the window modally over the choice; true when ended with Send.
    bool choose(core::TargetChoice& choice, const core::ProgressGeometry& rest);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public Q_SLOTS:
    void done(int result) override;

private:
    void build();
    void applyGeometry(const core::ProgressGeometry& g);
    void poll();
    void resetProgress();
    void fillChoice();
    void startWorker();
    void showKind(std::int32_t kind);

    core::SendState& m_state;
    core::SendLink& m_link;
    bool m_reportErrorMode = false;
    std::int32_t m_errorShowTime = 0;
    core::TargetChoice* m_choice = nullptr;
    std::unique_ptr<QThread> m_worker;
    std::array<QPixmap, 5> m_icons;

    QFrame* m_progressPanel = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_kindCaption = nullptr;
    QLabel* m_fileName = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_complete = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_cancel = nullptr;
    QFrame* m_commPanel = nullptr;
    RadioGroup* m_select = nullptr;
    QLabel* m_portLabel = nullptr;
    QLabel* m_addressLabel = nullptr;
    PortComboBox* m_ports = nullptr;
    QComboBox* m_addresses = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace sendwise
