// SendStringAll, SendSynchroAll and CheckConnect against the panel emulator
// and against a port that does not exist; the string window and the notice
// by their controls.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/panelchoice.h"
#include "shared_dialogs/dialogs/sendstringform.h"
#include "tools/panel_emulator/panelemulator.h"

#include "common/testsupport/guitesthelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>

namespace sendwise {
namespace {

using namespace lumiscroll::test;
using panel_emulator::MessageKind;
using panel_emulator::PanelEmulator;
namespace reg = lumiscroll::registry;

// Runs the short sends the way a caller would, and checks the returned code, the windows shown and
// what the emulator received. Tests go through the fixture's wrappers, which add the arguments
// that stay the same, and hook a callback to a window before the call that shows it, because the
// callback runs inside that call. Panels chosen by name live under a registry key that is wiped
// before and after each fixture test. The last two tests build the notice and the string window
// directly, without a send.
const QString kRegistryKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry");
// Has to be a name that no port on the machine carries: tests take a failing call, and a report
// that names this port, as proof that it was tried.
const QString kNoPort = QStringLiteral("ttyNoSuchPort7");
constexpr auto kWait = std::chrono::seconds(5);

// Writes one panel where the calls look for it: index 1 gives the subkey LxPanel1, and the value
// names begin with LxPan, the two prefixes the wrappers pass. A failed ASSERT leaves only this
// function, so the calling test goes on.
void addPanel(int index, const QString& name, const QString& port, int address)
{
    const auto key =
        reg::currentUser().openSubkey(kRegistryKey + QStringLiteral("\\LxPanel%1").arg(index), reg::OpenMode::Create);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->writeString(QStringLiteral("LxPanName"), name));
    ASSERT_TRUE(key->writeString(QStringLiteral("LxPanPort"), port));
    ASSERT_TRUE(key->writeInt32(QStringLiteral("LxPanAddress"), address));
}

// The arguments of a call, with the defaults of a typical caller.
struct StringCall {
    QString text = QStringLiteral("\"Hello\",");
    bool entryDialog = false;
    bool reportErrorMode = true;
    // Keeps reports short-lived: they close on their own, so no test has to click them away.
    int32_t errorShowTime = 100;
    int32_t language = 0;
    bool checkSyntax = true;
    bool send = true;
    // Null means the emulator's port, which is known only once it runs; an empty string that is
    // not null would be passed on as it is.
    QString port;
    int32_t address = 7;
    bool portRequest = false;
    bool byName = false;
    bool checkConnect = false;
    QString defaultPanelName;
};

class ShortSendsTest : public testing::Test {
protected:
    // Clears what an earlier run may have left behind; the result is dropped because the key need
    // not exist. The lister replaces the machine's real ports with two known ones, ttyS0 at index
    // 0 and the emulator at index 1, and the tests choose by these indexes.
    void SetUp() override
    {
        (void)reg::currentUser().deleteSubkey(kRegistryKey);
        QString error;
        ASSERT_TRUE(panel.start(&error)) << error.toStdString();
        ports.emplace([this](int32_t) { return QStringList{QStringLiteral("ttyS0"), panel.portPath()}; });
    }
    void TearDown() override { (void)reg::currentUser().deleteSubkey(kRegistryKey); }

    // errorCode and errorText are dropped, so tests see only the returned value and the windows.
    // The two titles tell the windows apart: "Stored message" for entering the text, "Send to" for
    // choosing the panel.
    int32_t sendString(const StringCall& c)
    {
        int32_t maxPanels = 100;
        int32_t errorCode = 0;
        QString errorText;
        return SendStringAll(c.text, c.entryDialog, 1, QStringLiteral("Stored message"), QStringLiteral("Send to"),
                             c.reportErrorMode, c.errorShowTime, c.language, c.checkSyntax, c.send, false, 0,
                             c.port.isNull() ? panel.portPath() : c.port, {}, c.address, 0, 2, c.portRequest,
                             c.byName, c.checkConnect, reg::Root::CurrentUser, kRegistryKey,
                             QStringLiteral("LxPanel"), QStringLiteral("LxPan"), maxPanels, true, c.defaultPanelName,
                             errorCode, errorText, {});
    }

    int32_t sendSynchro(const QString& port, bool portRequest, bool byName, bool checkConnect)
    {
        int32_t maxPanels = 100;
        int32_t errorCode = 0;
        QString errorText;
        return SendSynchroAll(QStringLiteral("Synchro to"), true, 100, port, {}, 9, 0, portRequest, byName,
                              checkConnect, reg::Root::CurrentUser, kRegistryKey, QStringLiteral("LxPanel"),
                              QStringLiteral("LxPan"), maxPanels, true, QString(), errorCode, errorText, 0, {});
    }

    // The rows of the timed error report the next call shows.
    void expectReport(QStringList* rows)
    {
        // Does not close the report, which goes away by itself. The rows are appended, so a list
        // used twice has to be cleared in between, and it has to live until the report has been
        // shown. If no report comes, it stays empty.
        whenWindowShown(QStringLiteral("TReportForm"), [rows](QWidget* w) {
            for (int row = 1; row <= 5; ++row)
                rows->append(textOf(w, QStringLiteral("Row%1").arg(row)));
        });
    }

    PanelEmulator panel;
    // Declared after panel so that it is destroyed first, since its lister reads the path from
    // panel. It is optional because it is set only once the emulator runs.
    std::optional<core::ScopedPortLister> ports;
};

TEST_F(ShortSendsTest, testTheTextGoesToTheGivenPortAndAddress)
{
    StringCall call;
    EXPECT_EQ(sendString(call), 0);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    const auto message = panel.messages().front();
    EXPECT_EQ(message.kind, MessageKind::String);
    EXPECT_EQ(message.address, 7);
    EXPECT_EQ(message.slot, 1);
}

TEST_F(ShortSendsTest, testTheEditedTextIsSentAndTheCallersKeepsItsOwn)
{
    StringCall call;
    call.entryDialog = true;
    const QString callers = call.text;
    whenWindowShown(QStringLiteral("TSendStringForm"), [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Stored message"));
        auto* edit = getChild<QLineEdit>(w, QStringLiteral("SSSendedStringEdit"));
        EXPECT_TRUE(edit->isVisible());
        // Without portRequest the same window shows only the text box; the controls for choosing a
        // panel exist but are hidden.
        EXPECT_FALSE(getChild<QWidget>(w, QStringLiteral("SSSelectRadioGroup"))->isVisible());
        EXPECT_FALSE(getChild<QWidget>(w, QStringLiteral("SSPortComboBox"))->isVisible());
        edit->setText(QStringLiteral("\"Edited\","));
        saveScreenshot(w, QStringLiteral("TSendStringForm-Entry"));
        click(w, QStringLiteral("SSOKBitBtn"));
    });
    EXPECT_EQ(sendString(call), 0);
    EXPECT_EQ(call.text, callers);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    EXPECT_TRUE(panel.messages().front().commandText.contains(QStringLiteral("Edited")))
        << panel.messages().front().commandText.toStdString();
}

TEST_F(ShortSendsTest, testCancelInTheEntryWindowChecksAndSendsNothing)
{
    StringCall call;
    call.entryDialog = true;
    // The missing closing quote would fail the syntax check, so a return of 0 shows that
    // cancelling skipped the check and not only the send.
    call.text = QStringLiteral("\"broken");
    whenWindowShown(QStringLiteral("TSendStringForm"), [](QWidget* w) { click(w, QStringLiteral("SSCancelBitBtn")); });
    EXPECT_EQ(sendString(call), 0);
    EXPECT_EQ(panel.messageCount(), 0u);
}

TEST_F(ShortSendsTest, testASyntaxErrorIsShownAndReturned)
{
    StringCall call;
    call.text = QStringLiteral("Syn");
    QStringList rows;
    expectReport(&rows);
    const int32_t code = sendString(call);
    EXPECT_EQ(code, 277);
    ASSERT_EQ(rows.size(), 5);
    // CheckString in the report marks the failure as one of the check; a port that cannot be used
    // shows SendString instead. The text itself has to be a whole row, as contains on a list
    // compares complete entries.
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("CheckString")))
        << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rows.contains(call.text));
    EXPECT_EQ(panel.messageCount(), 0u);
}

TEST_F(ShortSendsTest, testCheckWithoutSendTouchesNoPort)
{
    StringCall call;
    call.send = false;
    // Opening this port would fail, so the 0 shows that it was not tried.
    call.port = kNoPort;
    EXPECT_EQ(sendString(call), 0);
}

TEST_F(ShortSendsTest, testAPortThatDoesNotExistIsShownWithSendString)
{
    StringCall call;
    call.port = kNoPort;
    QStringList rows;
    expectReport(&rows);
    EXPECT_NE(sendString(call), 0);
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("SendString")));
}

TEST_F(ShortSendsTest, testAFailedConnectionCheckIsReturnedAndNothingSent)
{
    StringCall call;
    call.port = kNoPort;
    call.checkConnect = true;
    QStringList rows;
    expectReport(&rows);
    // Here the failed check becomes the result of the call; sendSynchro with the same port shows
    // the failure but returns 0.
    const int32_t code = sendString(call);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(kNoPort)) << rows.join(QLatin1Char('|')).toStdString();
}

TEST_F(ShortSendsTest, testTheConnectionCheckPassesAndTheTextFollows)
{
    StringCall call;
    call.checkConnect = true;
    EXPECT_EQ(sendString(call), 0);
    // Two messages are awaited, the connection request and then the text, which is why the text is
    // looked for at the back.
    ASSERT_TRUE(panel.waitForMessages(2, kWait));
    EXPECT_EQ(panel.connectionRequests(), 1);
    EXPECT_EQ(panel.messages().back().kind, MessageKind::String);
}

TEST_F(ShortSendsTest, testChoosingAPortAndAddressInTheChoiceWindow)
{
    StringCall call;
    call.port = QStringLiteral("ttyS0");
    call.portRequest = true;
    whenWindowShown(QStringLiteral("TSendStringForm"), [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Send to"));
        EXPECT_FALSE(getChild<QWidget>(w, QStringLiteral("SSSendedStringEdit"))->isVisible());
        EXPECT_TRUE(getChild<QRadioButton>(w, QStringLiteral("SSSelectRadioGroupPort"))->isChecked());
        EXPECT_EQ(textOf(w, QStringLiteral("SSSelectStaticText")), QStringLiteral("Select panel by"));
        EXPECT_EQ(textOf(w, QStringLiteral("SSPortStaticText")), QStringLiteral("Ports"));
        EXPECT_EQ(textOf(w, QStringLiteral("SSAddressStaticText")), QStringLiteral("Address"));
        auto* portList = getChild<QComboBox>(w, QStringLiteral("SSPortComboBox"));
        auto* addressList = getChild<QComboBox>(w, QStringLiteral("SSAddressComboBox"));
        EXPECT_EQ(portList->count(), 2);
        EXPECT_EQ(portList->currentText(), QStringLiteral("ttyS0"));
        EXPECT_EQ(addressList->count(), 64);
        EXPECT_EQ(addressList->currentText(), QStringLiteral("Group 7 [7]"));
        saveScreenshot(w, QStringLiteral("TSendStringForm-Choice"));
        portList->setCurrentIndex(1);
        // setCurrentIndex changes the selection but does not emit activated, which Qt sends only
        // for a choice by the user, so the test emits it to play that part.
        Q_EMIT portList->activated(1);
        // The address list starts at 0, so index and address agree: entry 7 reads "Group 7 [7]",
        // and index 33 arrives as address 33.
        addressList->setCurrentIndex(33);
        Q_EMIT addressList->activated(33);
        EXPECT_EQ(portList->currentText(), panel.portPath());
        click(w, QStringLiteral("SSOKBitBtn"));
    });
    EXPECT_EQ(sendString(call), 0);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    EXPECT_EQ(panel.messages().front().address, 33);
}

TEST_F(ShortSendsTest, testChoosingARegisteredPanelByName)
{
    addPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyS0"), 3);
    // Only Gate is on the emulator's port, and the window opens on Hall, so address 44 can arrive
    // only if the change of name took both port and address along.
    addPanel(1, QStringLiteral("Gate"), panel.portPath(), 44);
    StringCall call;
    call.port = QStringLiteral("ttyS0");
    call.portRequest = true;
    call.byName = true;
    call.defaultPanelName = QStringLiteral("Hall");
    whenWindowShown(QStringLiteral("TSendStringForm"), [](QWidget* w) {
        EXPECT_TRUE(getChild<QRadioButton>(w, QStringLiteral("SSSelectRadioGroupName"))->isChecked());
        EXPECT_EQ(textOf(w, QStringLiteral("SSPortStaticText")), QStringLiteral("Name of panel"));
        EXPECT_EQ(textOf(w, QStringLiteral("SSAddressStaticText")), QStringLiteral("Setting of panel"));
        auto* names = getChild<QComboBox>(w, QStringLiteral("SSPortComboBox"));
        auto* settings = getChild<QComboBox>(w, QStringLiteral("SSAddressComboBox"));
        EXPECT_EQ(names->currentText(), QStringLiteral("Hall"));
        EXPECT_EQ(settings->currentText(), QStringLiteral("ttyS0  Address [3]"));
        EXPECT_FALSE(settings->isEnabled());
        names->setCurrentIndex(1);
        Q_EMIT names->activated(1);
        EXPECT_TRUE(settings->currentText().endsWith(QStringLiteral("  Address [44]")));
        saveScreenshot(w, QStringLiteral("TSendStringForm-ChoiceByName"));
        click(w, QStringLiteral("SSOKBitBtn"));
    });
    EXPECT_EQ(sendString(call), 0);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    EXPECT_EQ(panel.messages().front().address, 44);
}

TEST_F(ShortSendsTest, testByNameWithoutPanelsKeepsTheGivenPortAndAddress)
{
    StringCall call;
    call.portRequest = true;
    call.byName = true;
    call.address = 12;
    whenWindowShown(QStringLiteral("TSendStringForm"), [](QWidget* w) {
        // With nothing registered the name list is empty and there is no panel to take a port
        // from; OK then sends to the port and address of the call, here 12.
        EXPECT_EQ(getChild<QComboBox>(w, QStringLiteral("SSPortComboBox"))->count(), 0);
        // Switching to ports and back refills the lists each time.
        click(getChild<QRadioButton>(w, QStringLiteral("SSSelectRadioGroupPort")));
        EXPECT_EQ(getChild<QComboBox>(w, QStringLiteral("SSAddressComboBox"))->currentIndex(), 12);
        click(getChild<QRadioButton>(w, QStringLiteral("SSSelectRadioGroupName")));
        EXPECT_EQ(getChild<QComboBox>(w, QStringLiteral("SSPortComboBox"))->count(), 0);
        click(w, QStringLiteral("SSOKBitBtn"));
    });
    EXPECT_EQ(sendString(call), 0);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    EXPECT_EQ(panel.messages().front().address, 12);
}

TEST_F(ShortSendsTest, testCancelInTheChoiceWindowSendsNothing)
{
    StringCall call;
    call.portRequest = true;
    whenWindowShown(QStringLiteral("TSendStringForm"), [](QWidget* w) { click(w, QStringLiteral("SSCancelBitBtn")); });
    // Cancel is reported as 0, like a finished send; the count of messages tells the two apart.
    EXPECT_EQ(sendString(call), 0);
    EXPECT_EQ(panel.messageCount(), 0u);
}

TEST_F(ShortSendsTest, testTheSynchronisationMark)
{
    EXPECT_EQ(sendSynchro(panel.portPath(), false, false, true), 0);
    // The connection check adds a message in front, so the mark is the second one. It arrives as
    // flag variable 6 set to true, at the wrapper's address 9.
    ASSERT_TRUE(panel.waitForMessages(2, kWait));
    const auto mark = panel.messages().back();
    EXPECT_EQ(mark.kind, MessageKind::VarFlag);
    EXPECT_EQ(mark.address, 9);
    EXPECT_EQ(mark.variableNumber, 6);
    ASSERT_TRUE(mark.flagValue.has_value());
    EXPECT_TRUE(*mark.flagValue);
}

TEST_F(ShortSendsTest, testTheMarkAfterTheChoiceAndItsFailures)
{
    whenWindowShown(QStringLiteral("TSendStringForm"), [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Synchro to"));
        auto* portList = getChild<QComboBox>(w, QStringLiteral("SSPortComboBox"));
        portList->setCurrentIndex(1);
        Q_EMIT portList->activated(1);
        EXPECT_EQ(portList->currentText(), panel.portPath());
        click(w, QStringLiteral("SSOKBitBtn"));
    });
    // Starting from ttyS0 makes the choice count: the mark reaches the emulator only if index 1
    // was taken over. With the check off it is the first message, so front() is the mark.
    EXPECT_EQ(sendSynchro(QStringLiteral("ttyS0"), true, false, false), 0);
    ASSERT_TRUE(panel.waitForMessages(1, kWait));
    EXPECT_EQ(panel.messages().front().kind, MessageKind::VarFlag);

    // A failed connection check is shown but not returned.
    QStringList rows;
    expectReport(&rows);
    EXPECT_EQ(sendSynchro(kNoPort, false, false, true), 0);
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(kNoPort));

    // A failed send is shown with the port and returned.
    rows.clear();
    // The hook is set anew for this call. The rows of the report before had to go first, as they
    // name the same port and would satisfy the check below.
    expectReport(&rows);
    EXPECT_NE(sendSynchro(kNoPort, false, false, false), 0);
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(kNoPort));
}

TEST_F(ShortSendsTest, testCheckConnectAnswersAndSilence)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(CheckConnect(0, 1000, true, 100, panel.portPath(), {}, 5, 2, {}, errorCode, errorText, 0, {}), 0);
    // A silent panel still takes the request and only withholds the answer, so the count reaches 2
    // while the second call returns 41.
    panel.setAnswer(PanelEmulator::Answer::Silent);
    QStringList rows;
    expectReport(&rows);
    EXPECT_EQ(CheckConnect(0, 300, true, 100, panel.portPath(), {}, 5, 2, {}, errorCode, errorText, 1, {}), 41);
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(panel.portPath()));
    EXPECT_EQ(panel.connectionRequests(), 2);
}

// One row for each language: the text and the screenshot name differ, while size, colour and font
// are expected to be the same in both.
struct NoticeCase {
    int32_t language;
    const char* text;
    const char* screenshot;
};

TEST(CheckConnectionFormTest, testTheNoticeInBothLanguages)
{
    for (const NoticeCase c : {NoticeCase{0, "Connection checking ...", "TCheckConnectionForm"},
                               NoticeCase{1, "Test pripojenia ...", "TCheckConnectionForm-sk"}}) {
        CheckConnectionForm notice(c.language);
        notice.show();
        EXPECT_EQ(notice.objectName(), QStringLiteral("TCheckConnectionForm"));
        EXPECT_EQ(notice.size(), QSize(304, 53));
        EXPECT_TRUE(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(notice.palette().color(QPalette::Window), QColor(0, 255, 255));
        auto* info = getChild<QLabel>(&notice, QStringLiteral("InfoMessageStaticText"));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(info->font().pointSize(), 20);
        saveScreenshot(&notice, QString::fromLatin1(c.screenshot));
    }
}

TEST(SendStringFormTest, testTheDesignSizeAndBothModes)
{
    const core::RegistryPanelDirectory panels(reg::Root::CurrentUser, kRegistryKey, QStringLiteral("LxPanel"),
                                              QStringLiteral("LxPan"));
    SendStringForm form(QStringLiteral("text"), QStringLiteral("Entry"), QStringLiteral("Choice"),
                        core::PanelChoice(QStringLiteral("ttyS0"), 0, QString()), false, 0, panels,
                        [](int32_t) { return QStringList{QStringLiteral("ttyS0")}; });
    EXPECT_EQ(form.objectName(), QStringLiteral("TSendStringForm"));
    EXPECT_EQ(form.size(), QSize(702, 90));
    EXPECT_EQ(getChild<QLineEdit>(&form, QStringLiteral("SSSendedStringEdit"))->width(), 572);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Entry"));
    // The form starts in entry mode; switching changes the title of the same window, so no second
    // one is built.
    form.setMode(SendStringForm::Mode::Choice);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Choice"));
    // The raw button text is compared: a doubled ampersand is how Qt writes a plain one, since a
    // single one would mark a shortcut key.
    EXPECT_EQ(textOf(&form, QStringLiteral("SSSelectRadioGroupPort")), QStringLiteral("Port && Address"));
    EXPECT_EQ(textOf(&form, QStringLiteral("SSOKBitBtn")), QStringLiteral("OK"));
    EXPECT_EQ(textOf(&form, QStringLiteral("SSCancelBitBtn")), QStringLiteral("Cancel"));
}

} // namespace
} // namespace sendwise
