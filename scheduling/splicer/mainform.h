#pragma once
// Splicer's window: ten shot slots, each a check box (ticked: its blocks
// are joined) with a change button, and the commands that send the joined
// shot, set the communication and close. Slovak only. The logic lives in
// SplicerSession.

#include "scheduling/splicer/core/splicersession.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace splicer {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    const SplicerSession& session() const { return m_session; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void showSlot(int number);
    void onChange(int number);
    void onSend();
    void onCommunication();

    SplicerSession m_session;
    std::array<QCheckBox*, kSlotCount> m_boxes{};
    bool m_closed = false;
};

} // namespace splicer
