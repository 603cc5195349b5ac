/*
 * Builds the controls that the direct message windows share and connects them to the tool's state
 * and to the Sendwise dialogs. A derived form lays out its own controls, ends with
 * addSharedRows(), then calls showStoredLanguage() and startSending(). Each language change runs
 * through setLanguage(), which sets the captions and then calls refreshPanel(), because the colour
 * lists depend on both the language and the panel type. The dialogs and sends take their panel,
 * options and language from m_tool, so a change made there reaches the next call.
 */
#include "direct_messages/toolbase/shell/toolform.h"

#include "effectra/effectra.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace directmessages {

namespace {

// Debug and info messages are off by default in this category; warnings, such as a failed store at
// close, get through.
Q_LOGGING_CATEGORY(lcToolForm, "lumiscroll.directtools.window", QtWarningMsg)

using lumiscroll::registry::Root;

// Each row holds an object name, the English text and the Slovak text. The names must match those
// set in the constructor. An ampersand marks the shortcut letter.
const Caption kSharedCaptions[] = {
    {"ComSettingBitBtn", "Comm. Settin&g ...", "Nast.komunikacie..."},
    {"PanelRegistryBitBtn", "&Panel Registry...", "Register panelov..."},
    {"AboutBitBtn", "A&bout", "O programe"},
    {"CloseBitBtn", "E&xit", "Koniec"},
    {"PanelModelBitBtn", "Panel type", "Typ panelu"},
};

} // namespace

QPushButton* namedButton(const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

QComboBox* namedList(const char* objectName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QLabel* namedLabel(const char* objectName, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setBuddy(buddy);
    return label;
}

// The search covers nested children too, and a name that is not found is skipped, so a form may
// list controls it does not have.
void setEnabledByName(QWidget* form, std::initializer_list<const char*> objectNames, bool enabled)
{
    for (const char* name : objectNames)
        if (auto* control = form->findChild<QWidget*>(QString::fromLatin1(name)))
            control->setEnabled(enabled);
}

// Signals are blocked so that handlers do not react to the cleared list and the passing
// selections.
void setListItems(QComboBox* box, const QStringList& items)
{
    const QSignalBlocker quiet(box);
    // The list grows with the longer texts of the other language.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The index has to be read before clear() loses it.
    const int index = box->currentIndex();
    box->clear();
    box->addItems(items);
    // Qt selects the first item when an empty box is filled, so the index is set in each case. An
    // index of -1 stays "nothing selected", and index 4 in a new list of 3 items becomes -1.
    box->setCurrentIndex(index < box->count() ? index : -1);
}

void setRadioItems(sendwise::RadioGroup* group, const QStringList& items)
{
    for (int i = 0; i < items.size(); ++i)
        group->setItemText(i, items[i]);
}

void refillColorBox(QComboBox& box, QStringList& codes, const PanelKind& kind, Language language, int keepIndex)
{
    const QSignalBlocker quiet(&box);
    effectra::FillColorBox(box, codes, kind.colorMode, kind.colorSet, static_cast<int>(language),
                           sendwise::showErrorText);
    // A keepIndex of -1, or one past the end such as 5 in a list of 4 colours, leaves the
    // selection that the fill made.
    if (keepIndex >= 0 && keepIndex < box.count())
        box.setCurrentIndex(keepIndex);
}

// m_tool takes its name from m_profile, not from the moved-out parameter, which works because
// m_profile is declared first in the class. The buttons have no text until setLanguage() runs.
// That cannot happen here, since it calls virtual methods that the derived form implements.
ToolForm::ToolForm(ToolProfile profile, QWidget* parent)
    : QWidget(parent), m_profile(std::move(profile)), m_tool(m_profile.program)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(m_profile.program);
    m_comSetting = namedButton("ComSettingBitBtn", this);
    m_panelRegistry = namedButton("PanelRegistryBitBtn", this);
    m_about = namedButton("AboutBitBtn", this);
    m_close = namedButton("CloseBitBtn", this);

    m_panelTypeBox = new QWidget(this);
    m_panelTypeBox->setObjectName(QStringLiteral("PanelTypeBox"));
    auto* typeLayout = new QVBoxLayout(m_panelTypeBox);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    m_panelModel = namedButton("PanelModelBitBtn", m_panelTypeBox);
    m_panelName = new QLabel(m_panelTypeBox);
    m_panelName->setObjectName(QStringLiteral("PanelNameStaticText"));
    m_panelName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panelName->setAlignment(Qt::AlignCenter);
    // Room for this model name plus 16 pixels, so that the row does not change width when a
    // shorter name is shown.
    m_panelName->setMinimumWidth(m_panelName->fontMetrics().horizontalAdvance(QStringLiteral("DNS 0307 RH")) + 16);
    typeLayout->addWidget(m_panelModel);
    typeLayout->addWidget(m_panelName);

    m_language = new sendwise::RadioGroup(QStringLiteral("LangRadioGroup"), 2, this, 2);

    connect(m_comSetting, &QPushButton::clicked, this, &ToolForm::ComSettingBitBtnClick);
    connect(m_panelRegistry, &QPushButton::clicked, this, &ToolForm::PanelRegistryBitBtnClick);
    connect(m_panelModel, &QPushButton::clicked, this, &ToolForm::PanelModelBitBtnClick);
    connect(m_about, &QPushButton::clicked, this, &ToolForm::AboutBitBtnClick);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_language, &sendwise::RadioGroup::itemClicked, this, &ToolForm::LangRadioGroupClick);
}

void ToolForm::addSharedRows(QVBoxLayout* layout)
{
    auto* settings = new QHBoxLayout;
    settings->addWidget(m_comSetting);
    settings->addWidget(m_panelRegistry);
    settings->addStretch();
    settings->addWidget(m_panelTypeBox);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_language);
    bottom->addStretch();
    bottom->addWidget(m_about, 0, Qt::AlignBottom);
    bottom->addWidget(m_close, 0, Qt::AlignBottom);

    layout->addLayout(settings);
    layout->addLayout(bottom);
    // The layout holds the window at its size hint: the user cannot resize it, but it follows when
    // captions of the other language need more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ToolForm::closeEvent(QCloseEvent* event)
{
    // A window closed before startSending() has not finished reading its settings, and storing
    // then could overwrite good values with initial ones. A failed store is only logged and never
    // keeps the window open.
    if (m_started) {
        const registry::Status stored = storeSettings();
        if (!stored.ok())
            qCWarning(lcToolForm).noquote() << m_profile.program << "could not store its settings:" << stored.detail();
    }
    event->accept();
}

void ToolForm::refreshPanel()
{
    // The code is set first, because the label and the colour boxes below both read the tool's
    // panel.
    m_tool.setPanelCode(m_tool.panel().code);
    m_panelName->setText(m_tool.panel().model);
    refillColorBoxes();
}

void ToolForm::setLanguage(int index)
{
    m_tool.setLanguage(index);
    // The language is read back from the tool instead of using index, so the switch and the
    // captions show what the tool accepted.
    const Language language = m_tool.language();
    m_language->setItemIndex(static_cast<int>(language));
    applyCaptions(this, kSharedCaptions, language);
    // The switch is labelled in the other language.
    const bool english = language == Language::English;
    m_language->setTitle(english ? QStringLiteral("Jazyk") : QStringLiteral("Language"));
    setRadioItems(m_language, english ? QStringList{QStringLiteral("Anglicky"), QStringLiteral("Slovensky")}
                                      : QStringList{QStringLiteral("English"), QStringLiteral("Slovak")});
    applyOwnLanguage(language);
    // The refresh comes last, as the colour boxes are filled with names in the language just set.
    refreshPanel();
}

void ToolForm::showStoredLanguage()
{
    // The flag is up only during this one call. It reaches refillColorBoxes() through
    // setLanguage() and refreshPanel(), and later language changes see it down.
    m_firstColorFill = true;
    setLanguage(m_tool.languageIndex());
    m_firstColorFill = false;
}

void ToolForm::startSending()
{
    m_tool.startSending();
    // From here on closeEvent() stores the settings.
    m_started = true;
}

std::int32_t ToolForm::sendPanelString(const QString& command, Cursor cursor)
{
    // The hourglass case calls this method once more with the normal cursor, inside the wait
    // cursor's scope, and passes the result through.
    if (cursor == Cursor::Hourglass)
        return sendwise::withWaitCursor([&] { return sendPanelString(command, Cursor::Normal); });
    const CommunicateOptions& o = m_tool.options();
    const CommunicationState& target = m_tool.target();
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t maxPanels = panels.MaxPanels;
    // Both error values are local and dropped after the call; the caller gets only the return
    // value, and error texts go to showErrorText.
    std::int32_t errorCode = 0;
    QString errorText;
    return sendwise::SendStringAll(
        command, false, 1, QStringLiteral("Entry string for sending"), QStringLiteral("Select panel for sending"),
        o.ReportErrorMode, o.ErrorShowTime, m_tool.languageIndex(), true, true, o.AutoSynchro, m_profile.interDelay,
        target.port, QString::fromUtf16(kCommParam), target.address, m_tool.panel().code, 1, o.PortRequest,
        o.DfltPortRequestMode, o.CheckConnect, panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
        panels.PanelValuePrefix, maxPanels, true, target.currentPanelName, errorCode, errorText, sendwise::showErrorText);
}

void ToolForm::ComSettingBitBtnClick()
{
    sendwise::WaitCursor hourglass;
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::SetCommunicateOption(Root::CurrentUser, m_tool.communicateKey(),
                                   m_tool.programDir() + QStringLiteral("Commun"), m_tool.panel().code, 0,
                                   panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
                                   panels.PanelValuePrefix, m_tool.logFileName(), errorCode, errorText, nullptr,
                                   m_tool.languageIndex(), sendwise::showErrorText);
    // The tool is told after every run of the dialog, whether or not anything was changed, because
    // sendPanelString() takes its options from the tool.
    m_tool.optionsChanged();
}

void ToolForm::PanelRegistryBitBtnClick()
{
    sendwise::WaitCursor hourglass;
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t maxPanels = m_profile.maxPanels;
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::EditPanelRegistry(panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
                                panels.PanelValuePrefix, maxPanels, true, m_tool.panel().code, 0,
                                m_tool.target().currentPanelName, errorCode, errorText, nullptr, m_tool.languageIndex(),
                                sendwise::showErrorText);
}

void ToolForm::PanelModelBitBtnClick()
{
    // Preset with the current code, so if the dialog leaves it alone the same panel is simply set
    // again.
    std::int32_t code = m_tool.panel().code;
    {
        // This inner block ends the hourglass before the panel is refreshed.
        sendwise::WaitCursor hourglass;
        std::int32_t errorCode = 0;
        QString errorText;
        sendwise::SelectPanelModel(code, 0, false, Root::CurrentUser, m_tool.panelModelsKey(), m_tool.programDir(),
                                   m_tool.languageIndex(), errorCode, errorText, nullptr, sendwise::showErrorText);
    }
    m_tool.setPanelCode(code);
    refreshPanel();
}

void ToolForm::AboutBitBtnClick()
{
    sendwise::LxAboutShow(QStringLiteral("About ") + m_profile.program, QStringLiteral("Blenstad"), m_profile.program,
                          QString(), QStringLiteral("Version 3.25 [Build 3.25]"), m_profile.aboutNotice,
                          m_profile.aboutIcon, 0);
}

void ToolForm::LangRadioGroupClick(int index)
{
    setLanguage(index);
}

void ToolForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show centres the window, so one that was moved, hidden and shown again stays
    // where the user put it. Without a screen the flag stays down and the next show tries again.
    if (m_placed || screen() == nullptr)
        return;
    m_placed = true;
    // The frame includes the title bar, and the available area leaves out taskbars. An 800 by 600
    // frame in an area of 1920 by 1040 starting at 0,0 gets its top left corner at 560,220.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void ToolForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        sendwise::showHelpTopic(m_profile.helpTopic, m_tool.languageIndex(), this);
        return;
    }
    // Other keys go to the base class, which lets unhandled ones travel on to the parent.
    QWidget::keyPressEvent(event);
}

} // namespace directmessages
