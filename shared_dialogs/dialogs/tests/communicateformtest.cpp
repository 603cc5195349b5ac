// The "Communicate options" window driven by its controls' object names:
// captions in both languages, the dependent controls, the write of a value
// when its control is left, "Set default", and the export that shows it.

#include "shared_dialogs/dialogs/communicateform.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/core/tests/registryfixture.h"

#include "common/testsupport/guitesthelpers.h"
#include "platform/serial/pseudoterminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;
using O = core::CommunicateOption;

// Most tests follow one path: seed values under the fixture's registry root, open the window over
// them with open(), work its controls by object name, then read the registry again with stored().
// Anything put in the registry or changed in setup has to come before open(), because the settings
// object is built there. Edits reach the registry when the focus moves on or the window ends, so a
// test moves the focus by a click or with leave() before it checks a stored value. The last test
// skips the fixture's form and calls the exported functions on the current user's registry.
const QString kKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\Communicate");

// Gives the key of the values in use for one group: "General" becomes kKey plus \General\Current.
// A test that puts values here before open() decides what the window starts with.
QString current(const QString& group)
{
    return kKey + u'\\' + group + QStringLiteral("\\Current");
}

// Check boxes and radio buttons take a click on their indicator (their
// middle may lie beyond their text).
void tick(QAbstractButton* button)
{
    // ASSERT_NE returns from this helper, not from the test, so a missing button is reported and
    // the click is skipped while the test goes on.
    ASSERT_NE(button, nullptr);
    // Qt drops clicks on disabled widgets, so without this check the test would fail later on a
    // state that did not change, far from the cause.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    // The point is in the button's own coordinates: 6 pixels from its left edge and half way down,
    // so (6, 10) for a button 20 pixels high.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Finds the button by object name and hands it to the overload above, whose null check covers a
// wrong name or a child of another type.
void tick(const QWidget* window, const QString& name)
{
    tick(getChild<QAbstractButton>(window, name));
}

// Googletest builds a new fixture object for each test, so a test may change setup without
// touching the next one. The registry root and put() come from the base class.
class CommunicateFormTest : public test::RegistryFixture {
protected:
    // The first names matter: with nothing seeded the factory test expects ttyS0 as the port and
    // Hall as the panel name. Tests override nameOnly and defaultLogFileName before they call
    // open().
    core::CommunicateSetup setup{{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")},
                                 {QStringLiteral("Hall"), QStringLiteral("Gate")},
                                 false,
                                 QString()};

    // The caller owns the window, and it goes away with the returned pointer at the end of the
    // test. Language 0 gives English captions and 1 Slovak.
    std::unique_ptr<CommunicateForm> open(int language = 0)
    {
        auto form = std::make_unique<CommunicateForm>(
            core::CommunicateSettings(core::CommunicateRegistry(root, kKey), setup), language);
        form->show();
        // A widget reports hasFocus() only inside the active window, so leave() and the other
        // focus waits depend on this activation.
        form->activateWindow();
        // EXPECT rather than ASSERT, since an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    // Writes 1 to both values of a page, for example DetailsTabVisible and DetailsEnabled, because
    // a page can be hidden and disabled separately. Call it before open(); the factory state
    // leaves the second and third pages hidden.
    void showEveryTab()
    {
        for (const char* page : {"General", "Details", "Diagnostic"}) {
            put(current(QStringLiteral("Tabs")), QStringLiteral("%1TabVisible").arg(QLatin1String(page)), 1);
            put(current(QStringLiteral("Tabs")), QStringLiteral("%1Enabled").arg(QLatin1String(page)), 1);
        }
    }
    // Builds a new registry reader at each call, so the result comes from what was written under
    // root and not from values the open form holds in memory.
    core::CommunicateOptions stored() const { return core::CommunicateRegistry(root, kKey).read(); }
    // A real focus change: the control takes the focus, then another one.
    void leave(QWidget* control, QWidget* next)
    {
        // The control must really own the focus first, otherwise moving to the next one gives it
        // no focus-out event and nothing is stored.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
        next->setFocus(Qt::TabFocusReason);
        // Waiting here means that the focus has left the control before the caller reads stored().
        // As in tick(), a failed wait ends this helper and not the test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return next->hasFocus(); }));
    }
};

// Opens the window once per language and compares captions exactly, so a lost accent, a changed
// spelling or a moved shortcut mark fails the test.
TEST_F(CommunicateFormTest, testCaptionsInBothLanguagesAndScreenshots)
{
    // The screenshots below go through all three pages, and two of them are hidden in the factory
    // state.
    showEveryTab();
    // The texts keep their ampersands, which mark the shortcut letter, since textOf() is compared
    // with the raw caption. The Slovak ones hold accented letters and are therefore decoded as
    // UTF-8 further down.
    const struct {
        const char* control;
        const char* english;
        const char* slovak;
    } cases[] = {
        {"DefaultPortStaticText", "Default &Port", "Implicitný &Port"},
        {"GeneralSendOptionsGroupBox", "&Main send options", "&Hlavné nastavenia"},
        {"ManualSynchroCheckBox", "Send Synchro manualy", "Manuálne Syncho"},
        {"NoWaitOnErrorConfirmCheckBox", "No wait on confirm of Errors", "Nepotvrdzujem chyby"},
        {"SelectPanelDefaultRadioGroup", "Default port &request mode", "Spôsob &opýtania na port"},
        {"SelectPanelDefaultRadioGroupItem1", "by Panel name", "Menom panelu"},
        {"ErrorShowTimeStaticText", "&Error show time [ms]", "Ukáž &chybu na [ms]"},
        {"DetailsDefaultButton", "Set &default", "Nastav &implicitne"},
        {"SynchroAfterGroupBox", "Send &synchro after", "Odošli &Synchro po"},
        {"FontSendSynchroCheckBox", "Font sending", "Uživatelskom písme"},
        {"SendTimeModeRadioGroupItem1", "Manual entry", "Manuálne vloženie"},
        {"CreateLogFileCheckBox", "Create &Log file", "Vytváraj &Log súbor"},
        {"CloseBitBtn", "&Close", "Zavriet"},
    };
    for (const int language : {0, 1}) {
        const auto form = open(language);
        // The Slovak title is expected without accents, unlike the Slovak captions in the table.
        EXPECT_EQ(form->windowTitle(), language == 0 ? QStringLiteral("Communicate options")
                                                     : QStringLiteral("Komunikacne nastavenia"));
        for (const auto& c : cases)
            EXPECT_EQ(textOf(form.get(), QLatin1String(c.control)), QString::fromUtf8(language == 0 ? c.english : c.slovak));
        auto* pages = getChild<QTabWidget>(form.get(), QStringLiteral("MainPageControl"));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->tabText(2), language == 0 ? QStringLiteral("Diagnostic") : QStringLiteral("Diagnostika"));
        EXPECT_FALSE(getChild<QPushButton>(form.get(), QStringLiteral("LogFileBrowseButton"))->isVisible());
        const QString tag = language == 0 ? QStringLiteral("en") : QStringLiteral("sk");
        // Listed in tab order, as the loop uses one index for both the page and its name. Page 1
        // in Slovak is saved as communicate_options_details_sk.
        const char* pageNames[] = {"general", "details", "diagnostic"};
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            // Lets the page just selected be laid out and painted before it is captured.
            QApplication::processEvents();
            saveScreenshot(form.get(), QStringLiteral("communicate_options_%1_%2").arg(QLatin1String(pageNames[page]), tag));
        }
    }
}

// Nothing is put in the registry before open(), so the values checked here are the ones the window
// falls back on.
TEST_F(CommunicateFormTest, testFactoryTabsShowOnlyTheGeneralPage)
{
    const auto form = open();
    auto* pages = getChild<QTabWidget>(form.get(), QStringLiteral("MainPageControl"));
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->isTabVisible(0));
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_FALSE(pages->isTabVisible(2));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->widget(1)->isEnabled());
    EXPECT_EQ(textOf(form.get(), QStringLiteral("DefaultPortComboBox")), QStringLiteral("ttyS0"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("DefaultAddressComboBox")), QStringLiteral("All Panels [0]"));
    // Address 0 stands for all panels and the rest run from 1 to 63, which makes 64 entries whose
    // index equals the address.
    EXPECT_EQ(getChild<QComboBox>(form.get(), QStringLiteral("DefaultAddressComboBox"))->count(), 64);
    EXPECT_EQ(textOf(form.get(), QStringLiteral("DefaultPanelNameComboBox")), QStringLiteral("Hall"));
    EXPECT_TRUE(getChild<QCheckBox>(form.get(), QStringLiteral("CheckConnectionCheckBox"))->isChecked());
    EXPECT_TRUE(getChild<QRadioButton>(form.get(), QStringLiteral("SelectPanelDefaultRadioGroupItem0"))->isChecked());
    auto* spin = getChild<QSpinBox>(form.get(), QStringLiteral("ErrorShowTimeSpinEdit"));
    // The default of 5000 lies inside the range 500 to 10000 that the next two checks pin down.
    EXPECT_EQ(spin->value(), 5000);
    EXPECT_EQ(spin->minimum(), 500);
    EXPECT_EQ(spin->maximum(), 10000);
}

// With the first page hidden the window has to open on the first visible one, here index 1,
// instead of on index 0.
TEST_F(CommunicateFormTest, testDetailsTabAloneOpensOnDetails)
{
    put(current(QStringLiteral("Tabs")), QStringLiteral("GeneralTabVisible"), 0);
    put(current(QStringLiteral("Tabs")), QStringLiteral("DetailsTabVisible"), 1);
    const auto form = open();
    EXPECT_EQ(getChild<QTabWidget>(form.get(), QStringLiteral("MainPageControl"))->currentIndex(), 1);
}

// Follows two check boxes through both effects of a click: the dependent controls react at once,
// while the registry changes when the focus leaves the box.
TEST_F(CommunicateFormTest, testClickedBoxesEnableTheirControlsAndAreStoredWhenLeft)
{
    const auto form = open();
    auto* portRequest = getChild<QCheckBox>(form.get(), QStringLiteral("PortRequestCheckBox"));
    auto* noWait = getChild<QCheckBox>(form.get(), QStringLiteral("NoWaitOnErrorConfirmCheckBox"));
    auto* requestMode = getChild<QGroupBox>(form.get(), QStringLiteral("SelectPanelDefaultRadioGroup"));
    auto* panelName = getChild<QComboBox>(form.get(), QStringLiteral("DefaultPanelNameComboBox"));
    auto* spin = getChild<QSpinBox>(form.get(), QStringLiteral("ErrorShowTimeSpinEdit"));
    EXPECT_FALSE(requestMode->isEnabled());
    EXPECT_FALSE(panelName->isEnabled());
    // The enabled state is read as a Qt property, so the label needs no cast to a concrete widget
    // class.
    EXPECT_FALSE(findChildByPath(form.get(), QStringLiteral("DefaultPanelNameStaticText"))->property("enabled").toBool());
    EXPECT_FALSE(spin->isEnabled());

    // The click also gives the box the focus, and it stays there, which is why the stored value is
    // still false below.
    tick(portRequest);
    EXPECT_TRUE(requestMode->isEnabled());
    EXPECT_TRUE(panelName->isEnabled());
    EXPECT_FALSE(stored().PortRequest) << "stored only when the box is left";
    // Clicking the second box takes the focus from the first, and that move writes PortRequest.
    // The second box's own value has to wait for the next click.
    tick(noWait);
    EXPECT_TRUE(stored().PortRequest);
    EXPECT_TRUE(spin->isEnabled());

    // Selects the panel name mode, read back at the end as DfltPortRequestMode true. The click
    // also takes the focus from the second box, whose value comes back as ReportErrorMode.
    tick(form.get(), QStringLiteral("SelectPanelDefaultRadioGroupItem1"));
    // Without the selection the digits would be added to the 5000 already there instead of
    // replacing it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("1200"));
    EXPECT_EQ(spin->value(), 1200);
    // Moves the focus off the spin box so that 1200 is written before the window closes.
    leave(spin, portRequest);
    click(form.get(), QStringLiteral("CloseBitBtn"));
    const core::CommunicateOptions read = stored();
    EXPECT_TRUE(read.ReportErrorMode);
    EXPECT_TRUE(read.DfltPortRequestMode);
    EXPECT_EQ(read.ErrorShowTime, 1200);
}

// The seeded ttyACM4 is not among the ports in setup. The window must still show it, and leaving
// the list with the text unchanged must not replace it with a listed port.
TEST_F(CommunicateFormTest, testPortThatDoesNotOpenIsKeptWhenTheListIsLeft)
{
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPort"), "ttyACM4");
    const auto form = open();
    auto* port = getChild<QComboBox>(form.get(), QStringLiteral("DefaultPortComboBox"));
    EXPECT_EQ(port->currentText(), QStringLiteral("ttyACM4"));
    leave(port, getChild<QWidget>(form.get(), QStringLiteral("ShowIconsCheckBox")));
    EXPECT_EQ(stored().DefaultPort, QStringLiteral("ttyACM4"));
}

// Leaves the same list twice, first with a name that is refused and then with a port that opens,
// to show that a refused entry changes neither the list nor the registry.
TEST_F(CommunicateFormTest, testTypedPortIsCheckedAndStoredWhenTheListIsLeft)
{
    // Supplies a port that can be opened without hardware and is not in the list. It has to stay
    // open until the typed path has been checked.
    lumiscroll::serial::PseudoTerminal pty;
    ASSERT_TRUE(pty.isOpen());
    const auto form = open();
    auto* port = getChild<QComboBox>(form.get(), QStringLiteral("DefaultPortComboBox"));
    QWidget* next = getChild<QWidget>(form.get(), QStringLiteral("ShowIconsCheckBox"));
    ASSERT_TRUE(port->isEditable());

    // A name the port layer refuses: explained, and the list keeps its port.
    port->setFocus(Qt::TabFocusReason);
    port->lineEdit()->selectAll();
    typeText(port->lineEdit(), QStringLiteral("ttyNoSuchPort3"));
    // Filled by the handler and empty until then, so it also tells the wait below that the box has
    // been shown.
    QString refusal;
    // Registered before the focus moves, since leaving the list is what brings up the box. The
    // handler must also dismiss it, or the test could not go on.
    whenWindowShown(QStringLiteral("PortRefusalBox"), [&](QWidget* box) {
        refusal = static_cast<QMessageBox*>(box)->text();
        saveScreenshot(box, QStringLiteral("TSetCommunicateForm_port_refused"));
        static_cast<QDialog*>(box)->accept();
    });
    leave(port, next);
    // The box may appear after leave() has returned, so the test waits for the handler before it
    // looks at the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refusal.isEmpty(); }));
    EXPECT_TRUE(refusal.contains(QStringLiteral("ttyNoSuchPort3"))) << refusal.toStdString();
    // The typed name is gone and the port shown before, ttyS0, is back in the list.
    EXPECT_EQ(port->currentText(), QStringLiteral("ttyS0"));
    EXPECT_EQ(stored().DefaultPort, QStringLiteral("ttyS0"));
    // The message box took the activation. The form needs it back before its controls can get the
    // focus for the second half.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // The emulator's pseudo-terminal, typed as its path: taken and stored.
    port->setFocus(Qt::TabFocusReason);
    port->lineEdit()->selectAll();
    // The blank in front is deliberate: the checks below expect the bare path, so the form has to
    // trim what was typed.
    typeText(port->lineEdit(), QStringLiteral(" ") + pty.slavePath());
    leave(port, next);
    EXPECT_EQ(port->currentText(), pty.slavePath());
    EXPECT_EQ(stored().DefaultPort, pty.slavePath());
    saveScreenshot(form.get(), QStringLiteral("TSetCommunicateForm_typed_port"));
}

// Esc closes the window without moving the focus to another control first, so the close itself has
// to store the pending value.
TEST_F(CommunicateFormTest, testEscStoresTheControlThatHasTheFocus)
{
    const auto form = open();
    auto* address = getChild<QComboBox>(form.get(), QStringLiteral("DefaultAddressComboBox"));
    address->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return address->hasFocus(); }));
    // End jumps to the last of the 64 entries, index 63, which is stored as DefaultAddress 63.
    QTest::keyClick(address, Qt::Key_End);
    EXPECT_EQ(address->currentText(), QStringLiteral("Address 63 [63]"));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored().DefaultAddress, 63);
}

// Changes two values on the details page and resets them, then gives the log file a folder that
// does not exist and expects the name from setup to be stored instead.
TEST_F(CommunicateFormTest, testSetDefaultOnDetailsAndLogFallback)
{
    showEveryTab();
    // Set before open(), which passes setup to the settings object. It is the name the log edit
    // falls back to at the end.
    setup.defaultLogFileName = freshFolder() + QStringLiteral("/LogFile.log");
    const auto form = open();
    auto* pages = getChild<QTabWidget>(form.get(), QStringLiteral("MainPageControl"));
    pages->setCurrentIndex(1);
    auto* picture = getChild<QCheckBox>(form.get(), QStringLiteral("PictureSendTimeCheckBox"));
    tick(picture);
    // This click also takes the focus from the picture box, so the tick is stored and "Set
    // default" has a written value to undo.
    tick(form.get(), QStringLiteral("SendTimeModeRadioGroupItem1"));
    // Has to reset the controls and the registry together: the checks look at the box and radio
    // button first and then at TDafterPicture and SendTDMode.
    click(form.get(), QStringLiteral("DetailsDefaultButton"));
    EXPECT_FALSE(picture->isChecked());
    EXPECT_TRUE(getChild<QRadioButton>(form.get(), QStringLiteral("SendTimeModeRadioGroupItem0"))->isChecked());
    EXPECT_FALSE(stored().TDafterPicture);
    EXPECT_EQ(stored().SendTDMode, 0);

    pages->setCurrentIndex(2);
    // The name edit is enabled by this box, and a disabled edit could take neither the focus nor
    // the typed text.
    tick(form.get(), QStringLiteral("CreateLogFileCheckBox"));
    auto* logName = getChild<QLineEdit>(form.get(), QStringLiteral("LogFileNameEdit"));
    ASSERT_TRUE(logName->isEnabled());
    logName->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logName->hasFocus(); }));
    typeText(logName, QStringLiteral("/no/such/folder/x.log"));
    // Closing takes the unusable path out of play: the default name is stored, while the choice to
    // create a log file stays on.
    click(form.get(), QStringLiteral("CloseBitBtn"));
    EXPECT_EQ(stored().LogFileName, setup.defaultLogFileName);
    EXPECT_TRUE(stored().CreateLogFile);
}

// In this mode a panel is chosen by name, so the port and address controls are locked while the
// panel name list stays usable.
TEST_F(CommunicateFormTest, testNameOnlyModeLocksThePortChoice)
{
    showEveryTab();
    setup.nameOnly = true;
    const auto form = open();
    // The name is added to a failure message, as one line checks six controls.
    for (const char* name : {"DefaultPortComboBox", "DefaultAddressComboBox", "DefaultPortStaticText",
                             "SelectPanelDefaultRadioGroup", "TimeDateAfterGroupBox", "SynchroAfterGroupBox"})
        EXPECT_FALSE(getChild<QWidget>(form.get(), QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(getChild<QWidget>(form.get(), QStringLiteral("DefaultPanelNameComboBox"))->isEnabled());
    // Item 1 is the choice by panel name. It has to be selected for the user, since its group is
    // disabled.
    EXPECT_TRUE(getChild<QRadioButton>(form.get(), QStringLiteral("SelectPanelDefaultRadioGroupItem1"))->isChecked());
    // In the normal mode this tick enables the request mode group. Here the group must stay
    // disabled, so the mode takes precedence over the box.
    tick(form.get(), QStringLiteral("PortRequestCheckBox"));
    EXPECT_FALSE(getChild<QWidget>(form.get(), QStringLiteral("SelectPanelDefaultRadioGroup"))->isEnabled());
    EXPECT_FALSE(getChild<QCheckBox>(form.get(), QStringLiteral("ShotTimeSendCheckBox"))->isChecked());
    saveScreenshot(form.get(), QStringLiteral("communicate_options_name_only"));
}

// Runs the exported call from start to end, with its own window, and checks what it leaves in the
// registry.
TEST_F(CommunicateFormTest, testExportShowsTheDialogOnTheStandardRegistry)
{
    const lumiscroll::registry::Key hkcu = lumiscroll::registry::currentUser();
    const QString key = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Quicknote\\3.25\\Communicate");
    QString title;
    // The handler has to be in place before the export is called, because the call does not return
    // until the window is closed.
    whenWindowShown(QStringLiteral("TSetCommunicateForm"), [&](QWidget* window) {
        title = window->windowTitle();
        saveScreenshot(window, QStringLiteral("communicate_options_export_sk"));
        // Ends the window and with it the export; without this click the test would hang in the
        // call.
        click(window, QStringLiteral("CloseBitBtn"));
    });
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SetCommunicateOption(RegistryRoot::CurrentUser, key, QStringLiteral("/opt/Commun"),
                                   lumiscroll::kDefaultSingleRowCode, 0, RegistryRoot::CurrentUser,
                                   QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"),
                                   QStringLiteral("LxPanel"), QStringLiteral("LxPan"), QStringLiteral("c:\\LogFile.log"),
                                   errorCode, errorText, nullptr, 1, {}),
              0);
    // Filled inside the handler, so this also fails when no window was shown.
    EXPECT_EQ(title, QStringLiteral("Komunikacne nastavenia"));
    // Both a Current and a Default key must exist after the call, although the test put nothing
    // there itself.
    EXPECT_TRUE(hkcu.subkeyExists(key + QStringLiteral("\\General\\Current")));
    EXPECT_TRUE(hkcu.subkeyExists(key + QStringLiteral("\\Tabs\\Default")));
    // Reads the result through the second exported function, so writer and reader have to agree on
    // the key layout.
    EXPECT_FALSE(readCommunicateOptions(RegistryRoot::CurrentUser, key).DfltPortRequestMode);
    EXPECT_EQ(errorCode, 0);
}

} // namespace
} // namespace sendwise
