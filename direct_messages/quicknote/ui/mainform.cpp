/*
 * Shows one list session in a window and turns what the operator does into calls on that session.
 * Each edit or button hands values to the session, then showSession draws the names, controls and
 * enabled states from it, so the session holds the truth and the widgets are its picture. Sending
 * takes the string from the session to the panel and may follow it with the time and date. The
 * window must be built before FormShow, which reads the settings, starts the session and draws it
 * for the first time.
 */
#include "direct_messages/quicknote/ui/mainform.h"

#include "direct_messages/core/storedmessagelist.h"
#include "direct_messages/quicknote/core/quicknotesettings.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/timedateentry.h"
#include "shared_dialogs/dialogs/radiogroup.h"
#include "wirelink/wirelink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <utility>

namespace directmessages::quicknote {

namespace {

constexpr int kHelpTopic = 4150;
// Limits of the two edit fields in characters as typed; a quote in the text takes two once it is
// stored or sent.
constexpr int kNameLength = 250;
constexpr int kTextLength = 220;

// Each row gives an object name, then the English and Slovak caption, then the English and Slovak
// hint; nullptr leaves a caption out. The names must match the object names the widgets are given,
// or the texts find no target. "&" marks the shortcut key of a caption.
const Caption kCaptions[] = {
    {"NameStaticText", "&Name of Message", "Meno spravy"},
    {"SelectMessageComboBox", nullptr, nullptr, "Select Message or edit it Name",
     "Vyber spravy alebo editovanie jej mena"},
    {"MessageStaticText", "&Message", "Sprava"},
    {"MessageEdit", nullptr, nullptr, "Contents of Message", "Obsah spravy"},
    {"OptionsPanel", nullptr, nullptr, "Message properties", "Vlastnosti spravy"},
    {"ModeRadioGroup", "Mo&de", "Mod", "Selects moving or static message", "Vyber beziacej alebo stojacej spravy"},
    {"SpeedStaticText", "Sp&eed", "Rychlost"},
    {"SpeedComboBox", nullptr, nullptr, "Speed option", "Volba rychlosti"},
    {"ColorStaticText", "&Color", "Farba"},
    {"ColorBox", nullptr, nullptr, "Color option", "Volba farby"},
    {"FontStaticText", "&Font", "Pismo"},
    {"FontComboBox", nullptr, nullptr, "Font option", "Volba pisma"},
    {"FlashSpeedStaticText", "Flas&h speed", "Rychl. blikania"},
    {"FlashSpeedComboBox", nullptr, nullptr, "Flash speed option", "Volba rychlosti blikania"},
    {"ShiftOutCheckBox", "Shift &Out", "Odsun von", "Put out of message", "Vysun spravu von."},
    {"FlashingCheckBox", "F&lashing", "Blikanie", "Flash static message", "Blikajuca staticka sprava"},
    {"MessagesGroupBox", "Messages", "Spravy", "Messages managing", "Ovladanie sprav"},
    {"SaveMessageBitBtn", "S&ave", "Uloz", "Save changes of message", "Ulozenie zmien v sprave"},
    {"NewMessageBitBtn", "Ne&w", "Nova", "Add new message to list", "Pridanie novej spravy do zoznamu"},
    {"DeleteMessageBitBtn", "Dele&te", "Zmaz", "Erase message from list", "Vymazanie spravy zo zoznamu"},
    {"SendMessageBitBtn", "&Send", "Odosli", "Sends Message to panel", "Odosli spravu do panelu"},
    {"SynchroBitBtn", "Synch&ro", "Synchronizacia", "Send Synchro mark to panel",
     "Odosle synchronizacnu znacku do panelu"},
    {"ComSettingBitBtn", nullptr, nullptr, "Sets options for Communication", "Nastavenie parametrov komunikacie"},
    {"PanelRegistryBitBtn", nullptr, nullptr, "Edit Panels registry", "Editacia registra panelov"},
    {"AboutBitBtn", nullptr, nullptr, "About program", "O programe"},
    {"CloseBitBtn", nullptr, nullptr, "Exit from Quicknote", "Ukoncenie programu"},
    {"LangRadioGroup", nullptr, nullptr, "Language select", "Volba jazyka"},
    {"PanelModelBitBtn", nullptr, nullptr, "Panel type", "Typ panelu"},
};

ToolProfile quicknoteProfile()
{
    return {.program = QString::fromUtf16(kProgramName), .helpTopic = kHelpTopic, .aboutIcon = 7, .interDelay = 800,
            .maxPanels = 100, .aboutNotice = QStringLiteral("The stored messages of Lumiscroll, sent at once.")};
}

// The position in the list is used directly as the speed index of the controls, so both languages
// need the same order: fast, medium, slow.
QStringList speedNames(Language language)
{
    if (language == Language::Slovak)
        return {QStringLiteral("Rychlo"), QStringLiteral("Normalne"), QStringLiteral("Pomaly")};
    return {QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low")};
}

} // namespace

// FormShow reads and fills widgets, so it has to run after buildWindow has made them.
TMainForm::TMainForm(QWidget* parent) : ToolForm(quicknoteProfile(), parent)
{
    buildWindow();
    FormShow();
}

void TMainForm::buildWindow()
{
    m_nameBox = namedList("SelectMessageComboBox", this);
    // Pressing Enter in the editable box must not add an item of its own; the items come from the
    // session's names.
    m_nameBox->setInsertPolicy(QComboBox::NoInsert);
    m_nameBox->setMinimumContentsLength(30);
    m_nameBox->setMaxVisibleItems(13);
    m_messageEdit = new QLineEdit(this);
    m_messageEdit->setObjectName(QStringLiteral("MessageEdit"));
    m_messageEdit->setMaxLength(kTextLength);

    auto* options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("OptionsPanel"));
    // Item 0 is the gliding message and item 1 the staying one; readControls and showSession both
    // count on this order.
    m_mode = new sendwise::RadioGroup(QStringLiteral("ModeRadioGroup"), 2, options, 2);
    m_speed = namedList("SpeedComboBox", options);
    m_color = namedList("ColorBox", options);
    m_color->setMinimumContentsLength(12);
    m_font = namedList("FontComboBox", options);
    m_font->setMaxVisibleItems(13);
    m_flashSpeed = namedList("FlashSpeedComboBox", options);
    m_shiftOut = new QCheckBox(options);
    m_shiftOut->setObjectName(QStringLiteral("ShiftOutCheckBox"));
    m_flashing = new QCheckBox(options);
    m_flashing->setObjectName(QStringLiteral("FlashingCheckBox"));
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(m_mode, 0, 0, 2, 1);
    optionsLayout->addWidget(namedLabel("SpeedStaticText", m_speed, options), 0, 1);
    optionsLayout->addWidget(m_speed, 0, 2);
    optionsLayout->addWidget(namedLabel("FlashSpeedStaticText", m_flashSpeed, options), 1, 1);
    optionsLayout->addWidget(m_flashSpeed, 1, 2);
    optionsLayout->addWidget(namedLabel("ColorStaticText", m_color, options), 0, 3);
    optionsLayout->addWidget(m_color, 0, 4);
    optionsLayout->addWidget(namedLabel("FontStaticText", m_font, options), 1, 3);
    optionsLayout->addWidget(m_font, 1, 4);
    optionsLayout->addWidget(m_shiftOut, 2, 1, 1, 2);
    optionsLayout->addWidget(m_flashing, 2, 3, 1, 2);

    m_messages = new QGroupBox(this);
    m_messages->setObjectName(QStringLiteral("MessagesGroupBox"));
    m_save = namedButton("SaveMessageBitBtn", m_messages);
    m_new = namedButton("NewMessageBitBtn", m_messages);
    m_delete = namedButton("DeleteMessageBitBtn", m_messages);
    auto* messagesLayout = new QHBoxLayout(m_messages);
    for (QPushButton* b : {m_save, m_new, m_delete})
        messagesLayout->addWidget(b);
    m_send = namedButton("SendMessageBitBtn", this);
    m_synchro = namedButton("SynchroBitBtn", this);

    auto* top = new QGridLayout;
    top->addWidget(namedLabel("NameStaticText", m_nameBox, this), 0, 0);
    top->addWidget(m_nameBox, 0, 1);
    top->addWidget(namedLabel("MessageStaticText", m_messageEdit, this), 1, 0);
    top->addWidget(m_messageEdit, 1, 1);

    auto* sending = new QHBoxLayout;
    sending->addWidget(m_messages);
    sending->addStretch();
    sending->addWidget(m_send);
    sending->addWidget(m_synchro);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(options);
    layout->addLayout(sending);
    addSharedRows(layout);

    // The activated signal comes from a choice by the operator and not from setCurrentIndex, so
    // showSession cannot set it off again. No key is reported first, which makes the session treat
    // the change as a pick and load the message.
    connect(m_nameBox, &QComboBox::activated, this, [this](int index) {
        m_session.nameChanged(m_nameBox->itemText(index));
        showSession();
    });
    // Like textEdited, the signals connected here stand for actions of the operator. Values that
    // showSession writes into the fields do not come back as edits.
    connect(m_messageEdit, &QLineEdit::textEdited, this, &TMainForm::controlEdited);
    for (QComboBox* box : {m_speed, m_color, m_font, m_flashSpeed})
        connect(box, &QComboBox::activated, this, &TMainForm::controlEdited);
    for (QCheckBox* box : {m_shiftOut, m_flashing})
        connect(box, &QCheckBox::clicked, this, &TMainForm::controlEdited);
    connect(m_mode, &sendwise::RadioGroup::itemClicked, this, &TMainForm::controlEdited);
    connect(m_save, &QPushButton::clicked, this, &TMainForm::SaveMessageBitBtnClick);
    connect(m_new, &QPushButton::clicked, this, &TMainForm::NewMessageBitBtnClick);
    connect(m_delete, &QPushButton::clicked, this, &TMainForm::DeleteMessageBitBtnClick);
    connect(m_send, &QPushButton::clicked, this, &TMainForm::SendMessageBitBtnClick);
    connect(m_synchro, &QPushButton::clicked, this, &TMainForm::SynchroBitBtnClick);

    m_mode->setItemIndex(0);
    // The lists need items before an index can be set in them. English texts serve until
    // applyOwnLanguage replaces them with those of the language in use.
    m_speed->addItems(speedNames(Language::English));
    m_flashSpeed->addItems(speedNames(Language::English));
    m_font->addItems(panelFontNames(Language::English));
    // A new combo box is not editable, so this call gets past the early return and sets up the
    // first line edit.
    setEditableName(true);
}

// Switches the name box between typing and picking. Typing is closed while a built-in message is
// current, whose "<" the validator would not accept.
void TMainForm::setEditableName(bool editable)
{
    // showSession calls this on every refresh. Going on without a change would add a second
    // textEdited connection, and each key would then be handled twice.
    if (m_nameBox->isEditable() == editable)
        return;
    // Changing the mode can alter the current text, which is no choice of the operator and must
    // not be reported as one.
    const QSignalBlocker quiet(m_nameBox);
    m_nameBox->setEditable(editable);
    // A box that is not editable has no line edit, so the steps below would work on a null
    // pointer.
    if (!editable)
        return;
    // Qt makes a new line edit each time the box becomes editable and deletes the old one with its
    // connections. The limit, validator, completer and connection are therefore set again on every
    // switch.
    QLineEdit* edit = m_nameBox->lineEdit();
    edit->setMaxLength(kNameLength);
    // Names never hold "<" or ">", typed or pasted: "<" first marks a built-in message.
    m_nameBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^<>]*")), m_nameBox));
    // An editable box gets a completer by default. It would finish a half typed name with a listed
    // one, and New or Save would then act on that entry.
    m_nameBox->setCompleter(nullptr);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The key report has to come before the change, so that a typed name which happens to be
        // listed does not load that message over the controls.
        m_session.nameKeyTyped();
        m_session.nameChanged(text);
        showSession();
    });
}

void TMainForm::FormShow()
{
    // Reading the settings also fills the tool with the common values, such as those the language
    // display on the next line relies on, so it has to come first.
    const QString lastName = readQuicknoteSettings(tool());
    showStoredLanguage();
    m_session.start(lastName);
    startSending();
    // Comes last because it draws what start has loaded: the names, the current message and the
    // buttons that are open.
    showSession();
}

// The session decides whether the last message name is written: one with unsaved changes leaves
// the earlier name in the settings.
registry::Status TMainForm::storeSettings()
{
    return writeQuicknoteSettings(tool(), m_session);
}

void TMainForm::refillColorBoxes()
{
    // At first the colour box keeps the item the fill selects; a loaded
    // message then sets its own colour.
    const int keep = firstColorFill() ? -1 : m_color->currentIndex();
    refillColorBox(*m_color, colorCodeList(), tool().panel(), tool().language(), keep);
    // The session needs the colour set to turn a stored colour code into an index. "G" is index 1
    // in a set with red before it and index 0 in one without.
    m_session.setColorSet(tool().panel().colorSet);
    // The refill may have moved the selection, so the index goes back into the session; otherwise
    // the next showSession would put the old one into the new list. controlsEdited is not called,
    // as the operator changed nothing.
    MessageControls controls = m_session.controls();
    controls.colorIndex = m_color->currentIndex();
    m_session.setControls(controls);
}

// Replaces texts but not their order, so the indices held by the session mean the same in both
// languages.
void TMainForm::applyOwnLanguage(Language language)
{
    applyCaptions(this, kCaptions, language);
    setRadioItems(m_mode, language == Language::Slovak
                              ? QStringList{QStringLiteral("Beziaci"), QStringLiteral("Stojaci")}
                              : QStringList{QStringLiteral("Glide"), QStringLiteral("Stay")});
    setListItems(m_speed, speedNames(language));
    setListItems(m_flashSpeed, speedNames(language));
    setListItems(m_font, panelFontNames(language));
}

// Collects the widgets into one value for the session. A list without a selection gives index -1,
// and a mode group without one counts as Glide.
MessageControls TMainForm::readControls() const
{
    MessageControls c;
    c.text = m_messageEdit->text();
    c.mode = m_mode->itemIndex() == 1 ? MessageMode::Stay : MessageMode::Glide;
    c.speedIndex = m_speed->currentIndex();
    c.colorIndex = m_color->currentIndex();
    c.fontIndex = m_font->currentIndex();
    c.flashSpeedIndex = m_flashSpeed->currentIndex();
    c.shiftOut = m_shiftOut->isChecked();
    c.flashing = m_flashing->isChecked();
    return c;
}

// The session gets the new values before it learns that they were edited, and the window is drawn
// last because an edit can open Save or a mode change can swap the usable controls.
void TMainForm::controlEdited()
{
    m_session.setControls(readControls());
    m_session.controlsEdited();
    showSession();
}

// Makes the widgets match the session and can be called at any time. Fields the operator may be
// typing in are written only when they differ, so the cursor stays where it is.
void TMainForm::showSession()
{
    // Comes first because the name can be written as free text further down only while the box is
    // editable.
    setEditableName(!m_session.pickOnly());
    const QStringList shown = sortedNames(m_session.names());
    QStringList items;
    // The present items are gathered to compare them with the wanted ones. Refilling on each key
    // would clear the text being typed.
    for (int i = 0; i < m_nameBox->count(); ++i)
        items.append(m_nameBox->itemText(i));
    {
        const QSignalBlocker quiet(m_nameBox);
        if (items != shown) {
            m_nameBox->clear();
            m_nameBox->addItems(shown);
        }
        // Left alone while it already shows the text, so that typing keeps its place.
        const QString& text = m_session.boxText();
        // Gives -1 for a name that is not listed. Case counts here, although the order of the
        // names ignores it: "alpha" does not select "Alpha".
        const int selected = m_nameBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The text alone is not enough for a box without typing, so its index is compared too.
        if (m_nameBox->currentText() != text || (!m_nameBox->isEditable() && m_nameBox->currentIndex() != selected)) {
            // A typed name outside the list has no index to select and is left to the next step.
            // An empty text selects -1, which shows no message.
            if (selected >= 0 || text.isEmpty())
                m_nameBox->setCurrentIndex(selected);
            // Writes the text itself where choosing an index did not bring it up, as with a name
            // that is in no entry.
            if (m_nameBox->isEditable() && m_nameBox->currentText() != text)
                m_nameBox->setEditText(text);
        }
    }

    const MessageControls& c = m_session.controls();
    // setText moves the cursor to the end, so writing an equal text would throw the operator out
    // of the middle of a word.
    if (m_messageEdit->text() != c.text)
        m_messageEdit->setText(c.text);
    // The number of the mode is the index of the radio item, the reverse of what readControls
    // does.
    m_mode->setItemIndex(static_cast<int>(c.mode));
    // Index -1 is allowed and leaves a list without a selection.
    for (auto [box, index] : {std::pair{m_speed, c.speedIndex}, std::pair{m_font, c.fontIndex},
                              std::pair{m_flashSpeed, c.flashSpeedIndex}, std::pair{m_color, c.colorIndex}}) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
    m_shiftOut->setChecked(c.shiftOut);
    m_flashing->setChecked(c.flashing);

    const bool enabled = m_session.messageControlsEnabled();
    // The mode decides which controls have an effect. A gliding message uses speed and shift out,
    // a staying one flashing and its speed; the command builder ignores the others, so they are
    // greyed.
    const bool glide = c.mode == MessageMode::Glide;
    setEnabledByName(this,
                     {"MessageEdit", "MessageStaticText", "ModeRadioGroup", "ColorBox", "ColorStaticText",
                      "FontComboBox", "FontStaticText"},
                     enabled);
    // For a built-in message enabled is false, which turns off both groups whatever the mode is.
    setEnabledByName(this, {"SpeedComboBox", "SpeedStaticText", "ShiftOutCheckBox"}, enabled && glide);
    setEnabledByName(this, {"FlashSpeedComboBox", "FlashSpeedStaticText", "FlashingCheckBox"}, enabled && !glide);
    m_save->setEnabled(m_session.saveEnabled());
    m_new->setEnabled(m_session.newEnabled());
    m_delete->setEnabled(m_session.deleteEnabled());
}

// Tells the operator why the list did not change. Done and NoName leave the text empty and pass in
// silence, so a warning appears for a full list and for a failed write.
void TMainForm::reportListOutcome(ListOutcome outcome)
{
    const Language language = tool().language();
    QString text;
    if (outcome == ListOutcome::ListFull)
        text = lumiscroll::pick(
            language,
            QStringLiteral("The list holds %1 messages, as many as it can. Delete a message before adding another.")
                .arg(kMaxStoredMessages),
            QStringLiteral("Zoznam obsahuje %1 sprav, viac neprijme. Pred pridanim novej spravy niektoru zmazte.")
                .arg(kMaxStoredMessages));
    else if (outcome == ListOutcome::NotWritten)
        text = lumiscroll::pick(language, QStringLiteral("The list of messages could not be changed."),
                                QStringLiteral("Zoznam sprav sa nepodarilo zmenit."));
    if (text.isEmpty())
        return;
    QMessageBox warning(QMessageBox::Warning, tool().program(), text, QMessageBox::Ok, this);
    warning.setObjectName(QStringLiteral("QuicknoteWarning"));
    // Holds the caller until the warning is closed, so the callers redraw the window before they
    // come here.
    warning.exec();
}

// The name is taken from the box as it stands, so a typed new name reaches the session and renames
// the current entry.
void TMainForm::SaveMessageBitBtnClick()
{
    // Brings the session up to what the widgets show, so that this is what gets stored.
    m_session.setControls(readControls());
    const ListOutcome outcome = m_session.save(m_nameBox->currentText(), colorCodeList());
    showSession();
    reportListOutcome(outcome);
}

// Differs from Save in where the message goes: a name not in the list is appended, a listed one
// has its own entry overwritten, even if another message was loaded.
void TMainForm::NewMessageBitBtnClick()
{
    m_session.setControls(readControls());
    const ListOutcome outcome = m_session.addNew(m_nameBox->currentText(), colorCodeList());
    // Redrawn for failures too. When the list is full, the typed name and the controls stay, so
    // the operator can delete a message and try again.
    showSession();
    reportListOutcome(outcome);
}

// Reads no widgets, because the session removes its current message whatever has been typed since.
// The redraw then shows the message that the session loaded in its place.
void TMainForm::DeleteMessageBitBtnClick()
{
    const ListOutcome outcome = m_session.remove();
    showSession();
    reportListOutcome(outcome);
}

// Sends what the controls show, saved or not. For a built-in message the session answers the
// stored command instead, so the values read here do not change it.
void TMainForm::SendMessageBitBtnClick()
{
    m_session.setControls(readControls());
    const QString command = m_session.sendString(colorCodes());
    const std::int32_t code = sendPanelString(command, Cursor::Hourglass);
    const CommunicateOptions& o = tool().options();
    // The time and date follow only when the option asks for them and the message itself went out
    // with code 0.
    if (code != 0 || !o.TimeDateSending)
        return;
    const CommunicationState& target = tool().target();
    std::int32_t errorCode = 0;
    QString errorText;
    // The entry window is used with the normal cursor; it shows the
    // hourglass itself while it sends.
    if (o.SendTDMode == 1) {
        // In mode 1 the operator enters the time in a window of its own. It gets showErrorText to
        // report with, so nothing is reported after it here.
        sendwise::LxEntryTimeDate(QStringLiteral("Manualy entry date and time"), 0, tool().panel().code,
                                  tool().logFileName(), target.port, QString::fromUtf16(kCommParam), target.address,
                                  errorCode, errorText, tool().languageIndex(), sendwise::showErrorText);
        return;
    }
    // The other modes send the clock of this computer. The time is read inside the call, after the
    // message has gone, so the duration of that transfer does not make it late. The wait cursor
    // helper hands back the code of the call.
    const std::int32_t timeCode = sendwise::withWaitCursor([&] {
        return wirelink::SendTimeDate(tool().panel().code, tool().logFileName(), false,
                                      sendwise::core::daysFromDateTime(QDateTime::currentDateTime()), target.port,
                                      QString::fromUtf16(kCommParam), target.address, errorCode, errorText,
                                      tool().languageIndex(), sendwise::showErrorText);
    });
    // As after the manual entry: a panel whose clock was not set is told.
    if (timeCode != 0)
        sendwise::ErrorMessage(timeCode, 0, target.port, QStringLiteral("SendTimeDate"), QString(), QString(),
                               o.ReportErrorMode, o.ErrorShowTime, tool().languageIndex());
}

// Sends the synchro mark with the registry places of the panels, so the call can look them up
// itself. The stored message and the session take no part in it.
void TMainForm::SynchroBitBtnClick()
{
    const CommunicateOptions& o = tool().options();
    const CommunicationState& target = tool().target();
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    // A local copy, so whatever the call does with the number cannot reach the constant panel
    // settings.
    std::int32_t maxPanels = panels.MaxPanels;
    std::int32_t errorCode = 0;
    QString errorText;
    // The result code is not used here; the call is given the report options and showErrorText to
    // tell of errors itself.
    sendwise::withWaitCursor([&] {
        return sendwise::SendSynchroAll(QStringLiteral("Select port for Synchro"), o.ReportErrorMode, o.ErrorShowTime,
                                        target.port, QString::fromUtf16(kCommParam), target.address,
                                        tool().panel().code, o.PortRequest, o.DfltPortRequestMode, o.CheckConnect,
                                        panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
                                        panels.PanelValuePrefix, maxPanels, true, target.currentPanelName, errorCode,
                                        errorText, tool().languageIndex(), sendwise::showErrorText);
    });
}

} // namespace directmessages::quicknote
