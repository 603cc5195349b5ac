// Quicknote's window offscreen, driven through its controls: stored messages
// sent to the panel emulator with the time and date after them, the list
// kept with Save, New and Delete, the settings at close and both languages.

#include "direct_messages/quicknote/ui/mainform.h"

#include "direct_messages/core/defaultmessages.h"
#include "direct_messages/core/storedmessagelist.h"
#include "direct_messages/quicknote/core/quicknotesettings.h"
#include "direct_messages/toolbase/shell/tests/toolformfixture.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace directmessages::quicknote {
namespace {

using namespace lumiscroll::test;
using test::MessageKind;
using test::PanelEmulator;
namespace reg = lumiscroll::registry;

// The stored messages list and the program's settings key are both opened below this root, so the
// tests can prepare and check the registry without going through the window.
reg::Key root()
{
    return test::currentUserRoot();
}

// The window reads the settings, the panel and the stored list before it first shows. A test
// therefore writes the messages, the last name and the options first and calls open() after that;
// what it writes later is seen only by code that reads the registry again.
class QuicknoteFormTest : public test::ToolFormFixture {
protected:
    QuicknoteFormTest() : ToolFormFixture(QString::fromUtf16(kProgramName)) { }

    // The list is deleted both before and after each test, so messages left by an interrupted run
    // or by another test cannot change the counts and positions checked here. The result is
    // dropped because a key that was never there serves as well as a deleted one.
    void SetUp() override
    {
        (void)root().deleteSubkey(QString::fromUtf16(kMessagesListKey));
        ToolFormFixture::SetUp();
    }
    void TearDown() override
    {
        // The window goes first, while the registry keys and the fixture's panel emulator it was
        // working with are still in place.
        form.reset();
        (void)root().deleteSubkey(QString::fromUtf16(kMessagesListKey));
        ToolFormFixture::TearDown();
    }

    // ASSERT needs a function returning void, and a failure leaves only this helper: it is
    // recorded, but the calling test goes on.
    static void storeDefaults()
    {
        for (const StoredMessage& message : defaultStoredMessages())
            ASSERT_TRUE(writeStoredMessage(root(), message));
    }
    void storeLastName(const QString& name) const
    {
        // Create is needed because a fresh run has no settings key yet. Only this one value is
        // written, so the language and panel type are left alone.
        const auto key = root().openSubkey(settingsKey(), reg::OpenMode::Create);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->writeString(QStringLiteral("LastMesName"), name));
    }

    // The fixture owns the window and the returned pointer is only a view of it. The new window is
    // built before the assignment destroys the old one, so a test that opens twice resets form in
    // between to keep the two from overlapping.
    TMainForm* open()
    {
        form = test::openForm<TMainForm>();
        return form.get();
    }
    // Finds a control by its object name in the current window, so open() must have run.
    template <class T>
    T* control(const char* name)
    {
        return getChild<T>(form.get(), QString::fromLatin1(name));
    }
    QComboBox* nameBox() { return control<QComboBox>("SelectMessageComboBox"); }
    void pickName(const QString& name)
    {
        QComboBox* box = nameBox();
        const int index = box->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // Without this line a slot on that signal would not learn of the pick.
        Q_EMIT box->activated(index);
    }
    // Types key by key, because setText would not emit textEdited as a user's typing does. It
    // works only while the box is editable: with a built-in message current there is no line edit,
    // and the assert stops here.
    void typeName(const QString& name)
    {
        QLineEdit* edit = nameBox()->lineEdit();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
    }
    // Real key clicks again, so the window sees an edit by the user and not a text set by the
    // program.
    void typeMessage(const QString& text)
    {
        auto* edit = control<QLineEdit>("MessageEdit");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    std::unique_ptr<TMainForm> form;
};

TEST_F(QuicknoteFormTest, testAStoredMessageAndThenTheTimeGoToThePanel)
{
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quicknote"));
    EXPECT_EQ(nameBox()->currentText(), QStringLiteral("Správa 1"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("MessageEdit")), QStringLiteral("Bežiaci text"));
    // The model name a PanelKind starts with, before any panel code has replaced it.
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanelNameStaticText")), QStringLiteral("TMS 1120 C"));
    EXPECT_TRUE(control<QCheckBox>("ShiftOutCheckBox")->isChecked());
    EXPECT_FALSE(control<QComboBox>("FlashSpeedComboBox")->isEnabled());
    saveScreenshot(form.get(), QStringLiteral("Quicknote"));

    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    EXPECT_EQ(panel.connectionRequests(), 1);
    const auto messages = received(3);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0].kind, MessageKind::String);
    EXPECT_EQ(messages[0].address, 21);
    // The text stands between the quotes of the command, and ShO closes it, in line with the
    // shift-out box found checked above.
    EXPECT_EQ(messages[0].commandText, QStringLiteral("F1,R,M,\"Bežiaci text\",ShO"));
    // The synchronisation mark follows the message, then the time and date.
    EXPECT_EQ(messages[1].kind, MessageKind::VarFlag);
    EXPECT_EQ(messages[2].kind, MessageKind::TimeDate);
    EXPECT_EQ(messages[2].address, 21);
}

TEST_F(QuicknoteFormTest, testABuiltInMessageIsSentAsStoredAndItsControlsAreClosed)
{
    quickSends();
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    pickName(QStringLiteral("<Hodiny bold - cervené>"));
    EXPECT_FALSE(nameBox()->isEditable());
    EXPECT_FALSE(control<QLineEdit>("MessageEdit")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("FontComboBox")->isEnabled());
    // Deleting does not depend on the message being editable: the text and font of a built-in
    // message are closed, yet it can be removed.
    EXPECT_TRUE(control<QPushButton>("DeleteMessageBitBtn")->isEnabled());
    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    const auto messages = received(1);
    ASSERT_FALSE(messages.empty());
    // This command has no quoted part, so the message goes out with no text in it.
    EXPECT_EQ(messages[0].commandText, QStringLiteral("F1,R,T50"));
}

TEST_F(QuicknoteFormTest, testWithManualEntryTheTimeWindowFollowsTheMessage)
{
    quickSends();
    const auto o = options();
    // Both options have to be in the registry before open(), because the window takes its
    // communication options from there when it starts.
    ASSERT_TRUE(o.writeNumber(sendwise::core::CommunicateGroup::General, QStringLiteral("TimeDateSending"), 1).ok());
    ASSERT_TRUE(o.writeNumber(sendwise::core::CommunicateGroup::Details, QStringLiteral("SendTDMode"), 1).ok());
    storeDefaults();
    storeLastName(QStringLiteral("<Hodiny - zelené>"));
    open();
    QString caption;
    // The handler is registered before the click that brings the window up, since the caption is
    // compared as soon as that click returns. If the entry window never shows, caption stays empty
    // and the comparison fails.
    whenWindowShown(QStringLiteral("TEntryTDForm"), [&caption](QWidget* w) {
        caption = w->windowTitle();
        click(w, QStringLiteral("BySytemBitBtn"));
    });
    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    EXPECT_EQ(caption, QStringLiteral("Manualy entry date and time"));
    const auto messages = received(2);
    // Exactly two messages here: the time and date come straight after the message, with no
    // synchronisation mark between them as in the first test.
    ASSERT_EQ(messages.size(), 2u);
    // F0 is font number 0, the first of panelFontNames, and G the colour code. The bold clocks in
    // the other tests start with F1, the second font of that list.
    EXPECT_EQ(messages[0].commandText, QStringLiteral("F0,G,T50"));
    EXPECT_EQ(messages[1].kind, MessageKind::TimeDate);
    EXPECT_EQ(messages[1].timeText.size(), 8) << messages[1].timeText.toStdString();
}

// No messages are stored here, so this also shows that the mark can be sent with an empty list.
TEST_F(QuicknoteFormTest, testSynchroSendsTheMarkToThePanelInUse)
{
    quickSends();
    open();
    click(form.get(), QStringLiteral("SynchroBitBtn"));
    const auto messages = received(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::VarFlag);
    EXPECT_EQ(messages[0].variableNumber, 6);
    EXPECT_EQ(messages[0].address, 21);
}

TEST_F(QuicknoteFormTest, testSendsGoWhereTheCommunicationSettingsSayAfterTheirDialog)
{
    quickSends();
    storeDefaults();
    storeLastName(QStringLiteral("<Hodiny bold - žlté>"));
    open();
    whenWindowShown(QStringLiteral("TSetCommunicateForm"), [this](QWidget* w) {
        // What the dialog writes when the address list loses the focus.
        ASSERT_TRUE(options()
                        .writeNumber(sendwise::core::CommunicateGroup::General, QStringLiteral("DefaultAddress"), 40)
                        .ok());
        click(w, QStringLiteral("CloseBitBtn"));
    });
    click(form.get(), QStringLiteral("ComSettingBitBtn"));
    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    const auto messages = received(1);
    ASSERT_EQ(messages.size(), 1u);
    // The options are read again after the dialog, so the send follows the new default address. A
    // window still using what it read at the start would send to 21, as in the tests above.
    EXPECT_EQ(messages[0].address, 40);
    EXPECT_EQ(messages[0].commandText, QStringLiteral("F1,Y,T50"));
}

TEST_F(QuicknoteFormTest, testAnotherPanelTypeRefillsTheColourBox)
{
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    QString chosen;
    whenWindowShown(QStringLiteral("TSelectPanelModelForm"), [&chosen](QWidget* w) {
        click(w, QStringLiteral("AllBitBtn"));
        auto* types = getChild<QListWidget>(w, QStringLiteral("TypesListBox"));
        ASSERT_NE(types, nullptr);
        // A one-colour model: its colour list is "Dark Red" and "Red".
        const auto found = types->findItems(QStringLiteral("TMS 1120 R"), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        types->setCurrentItem(found.first());
        // The name is copied while the dialog is open, to be compared with the main window's
        // caption after the dialog has closed.
        chosen = found.first()->text();
        click(w, QStringLiteral("OKBitBtn"));
    });
    click(form.get(), QStringLiteral("PanelModelBitBtn"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanelNameStaticText")), chosen);
    auto* colour = control<QComboBox>("ColorBox");
    ASSERT_EQ(colour->count(), 2);
    EXPECT_EQ(colour->itemText(0), QStringLiteral("Dark Red"));
    // Two colours, two codes. The codes stay G and Y although both names are reds, so the code of
    // a colour cannot be told from its name.
    EXPECT_EQ(form->colorCodes(), (QStringList{QStringLiteral("G"), QStringLiteral("Y")}));
}

TEST_F(QuicknoteFormTest, testAFailedSendIsShownAndSendsNoTimeAndDate)
{
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    panel.setAnswer(PanelEmulator::Answer::Wrong);
    open();
    QStringList rows;
    whenWindowShown(QStringLiteral("TReportForm"), [&rows](QWidget* w) {
        // Five entries are added as soon as the report window shows, whatever they say, so the
        // check for a non-empty list below tells that the window came up.
        for (int row = 1; row <= 5; ++row)
            rows.append(textOf(w, QStringLiteral("Row%1").arg(row)));
    });
    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    EXPECT_FALSE(rows.isEmpty());
    EXPECT_EQ(panel.connectionRequests(), 1);
    // The send ends before the text goes out: neither the message nor the time and date may be
    // among what the emulator recorded.
    for (const auto& message : panel.messages()) {
        EXPECT_NE(message.kind, MessageKind::String);
        EXPECT_NE(message.kind, MessageKind::TimeDate);
    }
}

TEST_F(QuicknoteFormTest, testANewMessageWithAQuoteIsStoredDoubledAndSentSo)
{
    quickSends();
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    typeName(QStringLiteral("<Quo>te"));
    // The angle brackets are dropped while typing. They enclose the names of built-in messages, so
    // a typed name cannot pass for one.
    EXPECT_EQ(nameBox()->currentText(), QStringLiteral("Quote"));
    EXPECT_TRUE(control<QPushButton>("NewMessageBitBtn")->isEnabled());
    typeMessage(QStringLiteral("He said \"go\""));
    // The second mode swaps which speed applies: the flash speed opens and the ordinary speed
    // closes.
    control<sendwise::RadioGroup>("ModeRadioGroup")->buttons()[1]->click();
    EXPECT_TRUE(control<QComboBox>("FlashSpeedComboBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("SpeedComboBox")->isEnabled());
    click(form.get(), QStringLiteral("NewMessageBitBtn"));

    // The default messages take positions 0 to 11, so the new one is appended at 12.
    const std::optional<StoredMessage> stored = readStoredMessage(root(), 12);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, QStringLiteral("Quote"));
    // The command is stored with an empty pair of quotes as the place for the text, and the text
    // is kept apart with each of its quotes doubled.
    EXPECT_EQ(stored->cmd, QStringLiteral("F1,R,CoS(,\"\",),"));
    EXPECT_EQ(stored->text, QStringLiteral("He said \"\"go\"\""));
    // The controls now match the stored message, so there is nothing left to save or to add.
    EXPECT_FALSE(control<QPushButton>("NewMessageBitBtn")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("SaveMessageBitBtn")->isEnabled());

    // Another message is loaded in between, so that the text checked next comes from the list and
    // not from what was typed. Loading turns the doubled quotes back into single ones.
    pickName(QStringLiteral("Správa 1"));
    pickName(QStringLiteral("Quote"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("MessageEdit")), QStringLiteral("He said \"go\""));
    click(form.get(), QStringLiteral("SendMessageBitBtn"));
    const auto messages = received(1);
    ASSERT_FALSE(messages.empty());
    // The stored text, quotes still doubled, goes into the empty pair of the stored command, and
    // the comma at the end is dropped: F1,R,CoS(,"",), becomes the command below.
    EXPECT_EQ(messages[0].commandText, QStringLiteral("F1,R,CoS(,\"He said \"\"go\"\"\",)"));
}

TEST_F(QuicknoteFormTest, testAFullListWarnsAndKeepsTheMessageInTheWindow)
{
    // Fills every position from 0 to the last one allowed, so no place is left for a new message.
    for (int i = 0; i < kMaxStoredMessages; ++i)
        ASSERT_TRUE(writeStoredMessage(root(), StoredMessage{QStringLiteral("M%1").arg(i), QStringLiteral("F1,R,M,\"\","),
                                                             QStringLiteral("t"), i}));
    storeLastName(QStringLiteral("M3"));
    open();
    typeName(QStringLiteral("Extra"));
    typeMessage(QStringLiteral("keep me"));
    QString warning;
    whenWindowShown(QStringLiteral("QuicknoteWarning"), [&warning](QWidget* w) {
        // qt_msgbox_label is the object name Qt gives the text label of a QMessageBox.
        warning = textOf(w, QStringLiteral("qt_msgbox_label"));
        saveScreenshot(w, QStringLiteral("Quicknote-ListFull"));
        w->close();
    });
    click(form.get(), QStringLiteral("NewMessageBitBtn"));
    EXPECT_TRUE(warning.contains(QStringLiteral("50"))) << warning.toStdString();
    // The refused message stays in the edit for the user to keep working on, and the list keeps
    // its length; M3, current before the typing, is not overwritten.
    EXPECT_EQ(textOf(form.get(), QStringLiteral("MessageEdit")), QStringLiteral("keep me"));
    EXPECT_EQ(nameBox()->count(), kMaxStoredMessages);
    EXPECT_EQ(readStoredMessage(root(), 3)->name, QStringLiteral("M3"));
}

TEST_F(QuicknoteFormTest, testDeleteRemovesTheCurrentMessageAndLoadsTheFirstName)
{
    storeDefaults();
    ASSERT_TRUE(writeStoredMessage(root(), StoredMessage{QStringLiteral("Zz"), QStringLiteral("F2,R,M,\"\","),
                                                         QStringLiteral("last"), 12}));
    storeLastName(QStringLiteral("Zz"));
    open();
    ASSERT_TRUE(control<QPushButton>("DeleteMessageBitBtn")->isEnabled());
    click(form.get(), QStringLiteral("DeleteMessageBitBtn"));
    // Twelve defaults and Zz make thirteen names; one deletion leaves twelve.
    EXPECT_EQ(nameBox()->count(), 12);
    EXPECT_EQ(nameBox()->findText(QStringLiteral("Zz")), -1);
    EXPECT_EQ(nameBox()->currentIndex(), 0);
    // The session must have moved to the first name together with the box, or the next Save or
    // Delete would act on a message other than the one shown.
    EXPECT_EQ(form->session().currentName(), nameBox()->itemText(0));
    // The one operator-made message left may not be deleted while current.
    pickName(QStringLiteral("Správa 1"));
    EXPECT_FALSE(control<QPushButton>("DeleteMessageBitBtn")->isEnabled());
}

TEST_F(QuicknoteFormTest, testTheSettingsAtCloseComeBackAtTheNextStart)
{
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    pickName(QStringLiteral("<Dátum bežiaci>"));
    control<sendwise::RadioGroup>("LangRadioGroup")->buttons()[1]->click();
    form->close();
    // The first window is gone before the second opens, so the name and language can only come
    // back through the registry.
    form.reset();

    open();
    EXPECT_EQ(nameBox()->currentText(), QStringLiteral("<Dátum bežiaci>"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("SendMessageBitBtn")), QStringLiteral("Odosli"));
    // A message left modified is not remembered.
    pickName(QStringLiteral("Správa 1"));
    typeMessage(QStringLiteral("changed"));
    form->close();
    const auto key = root().openSubkey(settingsKey());
    ASSERT_TRUE(key);
    // Closing with the edited message current leaves the name written by the first close in place.
    EXPECT_EQ(key->readString(QStringLiteral("LastMesName")), QStringLiteral("<Dátum bežiaci>"));
    EXPECT_EQ(key->readString(QStringLiteral("PanelName")), QStringLiteral("All panels"));
}

TEST_F(QuicknoteFormTest, testTheLanguageSwitchRenamesAndKeepsTheChoices)
{
    storeDefaults();
    storeLastName(QStringLiteral("Správa 1"));
    open();
    auto* speed = control<QComboBox>("SpeedComboBox");
    auto* font = control<QComboBox>("FontComboBox");
    auto* colour = control<QComboBox>("ColorBox");
    // Taken before the switch, because the names change with the language and only the index can
    // be compared across it.
    const int fontIndex = font->currentIndex();
    auto* language = control<sendwise::RadioGroup>("LangRadioGroup");
    // The group's title is in the language not in use, so it can be read by someone who does not
    // understand the current one.
    EXPECT_EQ(language->title(), QStringLiteral("Jazyk"));
    language->buttons()[1]->click();
    QTest::qWait(50);
    EXPECT_EQ(language->title(), QStringLiteral("Language"));
    EXPECT_EQ(language->buttons()[0]->text(), QStringLiteral("English"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("NameStaticText")), QStringLiteral("Meno spravy"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("MessagesGroupBox")), QStringLiteral("Spravy"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanelModelBitBtn")), QStringLiteral("Typ panelu"));
    // The boxes show the same choices under Slovak names. A refill that did not restore the
    // selection would lose them.
    EXPECT_EQ(speed->currentText(), QStringLiteral("Normalne"));
    EXPECT_EQ(font->currentIndex(), fontIndex);
    EXPECT_EQ(colour->currentText(), QStringLiteral("cervena"));
    EXPECT_EQ(control<QPushButton>("SendMessageBitBtn")->toolTip(), QStringLiteral("Odosli spravu do panelu"));
    saveScreenshot(form.get(), QStringLiteral("Quicknote-Slovak"));
}

TEST_F(QuicknoteFormTest, testAStoredLanguageOfTwoShowsEnglish)
{
    const auto key = root().openSubkey(settingsKey(), reg::OpenMode::Create);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->writeInt32(QStringLiteral("Language"), 2));
    open();
    // Only index 1 selects Slovak; 2 falls back to English, so the first button is checked.
    EXPECT_TRUE(control<sendwise::RadioGroup>("LangRadioGroup")->buttons()[0]->isChecked());
    EXPECT_EQ(textOf(form.get(), QStringLiteral("SendMessageBitBtn")), QStringLiteral("&Send"));
    // An empty list leaves the name box empty and nothing to delete.
    EXPECT_EQ(nameBox()->count(), 0);
    EXPECT_FALSE(control<QPushButton>("DeleteMessageBitBtn")->isEnabled());
}

} // namespace
} // namespace directmessages::quicknote
