#pragma once
// Quicknote's main window: the stored messages list with the message
// controls, Save, New and Delete, the send of the message (then the time and
// date when the options ask for it) and of the synchronisation mark. The
// list logic is QuicknoteSession's; the window mirrors it.

#include "direct_messages/quicknote/core/quicknotesession.h"
#include "direct_messages/toolbase/shell/toolform.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace sendwise {
class RadioGroup;
}

namespace directmessages::quicknote {

class TMainForm : public ToolForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    const QuicknoteSession& session() const { return m_session; }

    // The handlers of the buttons, as the window calls them.
    void SaveMessageBitBtnClick();
    void NewMessageBitBtnClick();
    void DeleteMessageBitBtnClick();
    void SendMessageBitBtnClick();
    void SynchroBitBtnClick();

protected:
    registry::Status storeSettings() override;
    void refillColorBoxes() override;
    void applyOwnLanguage(Language language) override;

private:
    void buildWindow();
    // The settings, the panel and the list read before the window first shows.
    void FormShow();
    // The name box takes typed names, or offers only its items.
    void setEditableName(bool editable);
    // The user edited a control of the message.
    void controlEdited();
    MessageControls readControls() const;
    // Shows the session's state in the controls without reporting changes.
    void showSession();
    void reportListOutcome(ListOutcome outcome);

    QuicknoteSession m_session;

    QComboBox* m_nameBox;
    QLineEdit* m_messageEdit;
    sendwise::RadioGroup* m_mode;
    QComboBox* m_speed;
    QComboBox* m_color;
    QComboBox* m_font;
    QComboBox* m_flashSpeed;
    QCheckBox* m_shiftOut;
    QCheckBox* m_flashing;
    QGroupBox* m_messages;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_send;
    QPushButton* m_synchro;
};

} // namespace directmessages::quicknote
