#pragma once
// Drawbox's main window: the range and the rolling background, Start and
// Stop of the draw (by hand or after a number of seconds), the result with
// its flashing, the archive of the numbers drawn and Clear.

#include "direct_messages/drawbox/core/backgroundlist.h"
#include "direct_messages/drawbox/core/drawboxsettings.h"
#include "direct_messages/drawbox/core/drawcommand.h"
#include "direct_messages/toolbase/shell/toolform.h"

#include <QStringList>

#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace sendwise {
class RadioGroup;
}

namespace directmessages::drawbox {

class TStringEnterForm;

class TMainForm : public ToolForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Tests draw from a source of their own.
    void setNumberSource(std::unique_ptr<NumberSource> source) { m_numbers = std::move(source); }
    const BackgroundList& background() const { return m_background; }

    // The handlers, as the window calls them.
    void LotsStartBitBtnClick();
    void LotsTimerTimer();
    void ResultClearBitBtnClick();
    void ModifyItemPopMenuItemClick();
    void AddItemPopMenuItemClick();
    void RemoveItemPopMenuItemClick();

protected:
    registry::Status storeSettings() override;
    void refillColorBoxes() override;
    void applyOwnLanguage(Language language) override;

private:
    void buildWindow();
    // The settings, the panel and the list read before the window first shows.
    void FormShow();
    void showSettings(const DrawboxSettings& settings);
    DrawboxSettings readControls() const;
    void showBackground();
    void drawAndSend();
    // Stop by hand or after the seconds: the number is drawn and sent.
    void endDraw();
    void updateEnabledControls();

    std::unique_ptr<NumberSource> m_numbers;
    BackgroundList m_background;
    bool m_running = false;
    // The colour indexes the settings hold, for the first fill of the boxes.
    std::pair<int, int> m_startColors;

    QSpinBox* m_from;
    QSpinBox* m_to;
    QComboBox* m_numberFont;
    QComboBox* m_numberColor;
    QListWidget* m_backgroundList;
    QAction* m_modifyItem;
    QAction* m_addItem;
    QAction* m_removeItem;
    sendwise::RadioGroup* m_lotsMode;
    QSpinBox* m_lotsSeconds;
    QPushButton* m_start;
    QTimer* m_timer;
    QComboBox* m_resultFont;
    QComboBox* m_resultColor;
    QCheckBox* m_flash;
    QSpinBox* m_onPeriod;
    QSpinBox* m_offPeriod;
    QPushButton* m_clear;
    QComboBox* m_archive;
    TStringEnterForm* m_stringEnter;
};

} // namespace directmessages::drawbox
