#pragma once
// The main window parts Quicknote and Drawbox share: the communication,
// panel registry and panel type buttons with the model label, the language
// switch, the about and exit buttons, the captions of both languages, the
// colour boxes refilled for the panel type, and the send of one panel
// command string through Sendwise's SendStringAll.

#include "direct_messages/toolbase/core/directtool.h"
#include "sendwise/sendwise.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <span>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sendwise {
class RadioGroup;
}

namespace directmessages {

// The window's texts in both languages (the suite's caption tables).
using sendwise::applyCaptions;
using sendwise::Caption;

// Controls named for the window's tables: a button that is never the
// default one, a drop-down list, and a label that names its control.
QPushButton* namedButton(const char* objectName, QWidget* parent);
QComboBox* namedList(const char* objectName, QWidget* parent);
QLabel* namedLabel(const char* objectName, QWidget* buddy, QWidget* parent);

// Enables or disables the named controls of form together.
void setEnabledByName(QWidget* form, std::initializer_list<const char*> objectNames, bool enabled);

// Sets the items of a list, keeping its selected index.
void setListItems(QComboBox* box, const QStringList& items);
// The same for the item texts of a radio group.
void setRadioItems(sendwise::RadioGroup* group, const QStringList& items);

// Fills box and codes with the colour list of kind in language; selects
// keepIndex when the new list has it, else the item the fill selected.
void refillColorBox(QComboBox& box, QStringList& codes, const PanelKind& kind, Language language, int keepIndex);

// What the two tools differ in beside their own controls.
struct ToolProfile {
    QString program;        // "Quicknote", "Drawbox": title and settings key
    int helpTopic = 0;      // topic of the window
    int aboutIcon = 0;      // program icon of the about box
    std::int32_t interDelay = 0;
    std::int32_t maxPanels = 0; // what the panel registry dialog is given
    QString aboutNotice;
};

class ToolForm : public QWidget {
    Q_OBJECT
public:
    explicit ToolForm(ToolProfile profile, QWidget* parent = nullptr);

    DirectTool& tool() { return m_tool; }
    const DirectTool& tool() const { return m_tool; }
    // The colour code of each item of the colour boxes, in item order.
    const QStringList& colorCodes() const { return m_colorCodes; }

    // The hourglass shows while the panel type dialog runs, then the panel is
    // refreshed.
    void PanelModelBitBtnClick();
    void ComSettingBitBtnClick();
    void PanelRegistryBitBtnClick();
    void AboutBitBtnClick();
    void LangRadioGroupClick(int index);

protected:
    // The shared controls; each form places them in its layout.
    QPushButton* comSettingButton() const { return m_comSetting; }
    QPushButton* panelRegistryButton() const { return m_panelRegistry; }
    QPushButton* aboutButton() const { return m_about; }
    QPushButton* closeButton() const { return m_close; }
    QWidget* panelTypeBox() const { return m_panelTypeBox; }
    sendwise::RadioGroup* languageSwitch() const { return m_language; }
    QStringList& colorCodeList() { return m_colorCodes; }

    // Ends the window's layout with the rows of the shared controls; the
    // window keeps its size.
    void addSharedRows(QVBoxLayout* layout);

    // The language the settings hold, shown before the window first shows;
    // meanwhile firstColorFill() tells refillColorBoxes that the boxes are
    // filled for the first time.
    void showStoredLanguage();
    bool firstColorFill() const { return m_firstColorFill; }
    // Once the window has read its settings: the tool loads where its sends
    // go, and from then on closing the window stores the settings.
    void startSending();
    virtual registry::Status storeSettings() = 0;
    void closeEvent(QCloseEvent* event) override;

    // Panel properties of the panel code, the model label and the colour
    // boxes.
    void refreshPanel();
    // The shared captions and the form's own, then the refresh of the panel.
    void setLanguage(int index);

    // Checks and sends text to the panel in use with the program's options,
    // with the hourglass shown while it runs when cursor asks for it.
    // Returns SendStringAll's result.
    enum class Cursor { Normal, Hourglass };
    std::int32_t sendPanelString(const QString& text, Cursor cursor);

    // Each form refills its colour boxes for the panel and sets its own
    // captions.
    virtual void refillColorBoxes() = 0;
    virtual void applyOwnLanguage(Language language) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    // The window opens in the middle of its screen.
    void showEvent(QShowEvent* event) override;

private:
    ToolProfile m_profile;
    DirectTool m_tool;
    QStringList m_colorCodes;
    bool m_started = false;
    bool m_firstColorFill = false;
    bool m_placed = false;
    QPushButton* m_comSetting;
    QPushButton* m_panelRegistry;
    QPushButton* m_panelModel;
    QLabel* m_panelName;
    QWidget* m_panelTypeBox;
    sendwise::RadioGroup* m_language;
    QPushButton* m_about;
    QPushButton* m_close;
};

} // namespace directmessages
