// Profilist's window offscreen: profiles made through its controls as the
// editors' batch runs read them, the test start of a program, the captions
// of both languages and the refusals.

#include "scheduling/profilist/mainform.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "message_editing/core/batchrun.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace profilist {
namespace {

using namespace lumiscroll::test;
namespace registry = lumiscroll::registry;
using messageediting::EditorProgram;

// The tab the tests work on, counted from 0. What is stored under it is read back below as
// EditorProgram::Tickerpad, so the two must keep naming the same program.
constexpr int kShotTab = 1;

registry::Key hkcu()
{
    return registry::currentUser();
}

// Creates the key when it is missing, so a case can store its starting values in an empty store. A
// failed ASSERT here only returns from the helper: it marks the test failed, but the calling test
// runs on.
void put(const QString& path, const QString& name, const QString& value)
{
    ASSERT_TRUE(hkcu().openSubkey(path, registry::OpenMode::Create)->writeString(name, value).ok());
}

// Chosen for int arguments such as kShotTab, which are then stored as a number, the type
// readInt32() reads back.
void put(const QString& path, const QString& name, std::int32_t value)
{
    ASSERT_TRUE(hkcu().openSubkey(path, registry::OpenMode::Create)->writeInt32(name, value).ok());
}

// Keys count from 0 in list order: row 0 of the list is LxBatProfile0, row 1 is LxBatProfile1. The
// tests on moving and erasing rely on this to follow a profile from one key to another.
QString shotProfile(int key)
{
    return profileKey(profilistTab(kShotTab)) + QStringLiteral("\\LxBatProfile%1").arg(key);
}

// Check boxes take a click on their indicator (their middle may lie beyond
// their text).
void tick(QCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Each case stores its values first, then opens the window and works it by object name. The
// helpers look the controls up anew each time, so they hold nothing that outlives a window.
class ProfilistFormTest : public ::testing::Test {
protected:
    // Deleting may fail when nothing was stored yet, so the case stops only if the key is still
    // there afterwards.
    void SetUp() override
    {
        // One store for the whole process: every case starts from nothing.
        ASSERT_TRUE(hkcu().deleteSubkey(QStringLiteral("SOFTWARE\\Blenstad")).ok() ||
                    !hkcu().subkeyExists(QStringLiteral("SOFTWARE\\Blenstad")));
    }
    // Values the window should start with must be stored before this call. The caller owns the
    // window, and the end of its scope destroys it.
    std::unique_ptr<TMainForm> open()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    // Sets the index instead of clicking; QTabBar still emits currentChanged, so the window
    // follows as it would for a user.
    static void chooseTab(TMainForm& form, int tab) { getChild<QTabBar>(&form, QStringLiteral("MainTabControl"))->setCurrentIndex(tab); }
    static QStringList listed(const TMainForm& form)
    {
        QStringList names;
        auto* list = getChild<QListWidget>(&form, QStringLiteral("BatchProfilListBox"));
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text());
        return names;
    }
    // The click lands where the row is drawn, so the row must be scrolled into view. The cases
    // here use only row 1, which is near the top even of a full list.
    static void chooseEntry(TMainForm& form, int row)
    {
        auto* list = getChild<QListWidget>(&form, QStringLiteral("BatchProfilListBox"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

// Writes through the window and reads through the functions of the batch run, so both sides must
// agree on key names, value names and defaults.
TEST_F(ProfilistFormTest, testAProfileMadeInTheWindowIsTheOneTheBatchRunFinds)
{
    auto form = open();
    chooseTab(*form, kShotTab);
    auto* name = getChild<QLineEdit>(form.get(), QStringLiteral("ProfilNameEdit"));
    // Typed text is added to what the box holds, so it is emptied first or the name would not be
    // just "Night".
    name->clear();
    typeText(name, QStringLiteral("Night"));
    EXPECT_TRUE(getChild<QWidget>(form.get(), QStringLiteral("AddProfilBitBtn"))->isEnabled());
    // A single click has to turn this option off: checkSyntax is expected false below, while send,
    // whose box is left alone, stays true.
    tick(getChild<QCheckBox>(form.get(), QStringLiteral("CheckFileCheckBox")));
    getChild<QSpinBox>(form.get(), QStringLiteral("InterDelaySpinEdit"))->setValue(750);
    click(form.get(), QStringLiteral("AddProfilBitBtn"));
    EXPECT_EQ(listed(*form), QStringList{QStringLiteral("Night")});
    EXPECT_FALSE(getChild<QWidget>(form.get(), QStringLiteral("AddProfilBitBtn"))->isEnabled());
    EXPECT_FALSE(getChild<QWidget>(form.get(), QStringLiteral("EraseProfilBitBtn"))->isEnabled());

    // The profile's own communication settings, in the dialog the editors
    // share.
    bool shown = false;
    // Set up before the click, because the click does not return until the dialog is closed. The
    // handler closes it; without that the test would hang.
    whenWindowShown(QStringLiteral("TSetCommunicateForm"), [&](QWidget* dialog) {
        shown = true;
        saveScreenshot(dialog, QStringLiteral("profilist-communicate"));
        click(dialog, QStringLiteral("CloseBitBtn"));
    });
    click(form.get(), QStringLiteral("ComSetBitBtn"));
    EXPECT_TRUE(shown);

    const std::optional<int> found = messageediting::findBatchProfile(hkcu(), EditorProgram::Tickerpad, QStringLiteral("Night"));
    // Comparing the optional with 0 fails for an empty result as well as for a wrong index, so
    // *found may be read in the next step.
    ASSERT_EQ(found, 0);
    const messageediting::BatchProfile profile = messageediting::readBatchProfile(hkcu(), EditorProgram::Tickerpad, *found);
    EXPECT_FALSE(profile.checkSyntax);
    EXPECT_TRUE(profile.send);
    EXPECT_EQ(profile.interDelay, 750);
    // Opening and closing the dialog is enough to create the profile's own settings below its key,
    // here profile 0.
    const QString communicate = messageediting::programProfileKey(EditorProgram::Tickerpad) +
                                QStringLiteral("\\LxBatProfile0\\Communicate");
    EXPECT_TRUE(hkcu().subkeyExists(communicate + QStringLiteral("\\General\\Current")));
}

TEST_F(ProfilistFormTest, testSaveAndTestStoresTheOrderAndStartsTheProgramOnTheChosenFile)
{
    // Points the tab's program at the small test program, which records how it was started.
    put(kVersionKey, QStringLiteral("TickerpadLink"), QStringLiteral(PROFILIST_TEST_PROGRAM));
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
    put(shotProfile(0), QStringLiteral("NameOfProfile"), QStringLiteral("Day"));
    // The space in this name, like the one in "week one.sht", checks that each still reaches the
    // program as one argument.
    put(shotProfile(1), QStringLiteral("NameOfProfile"), QStringLiteral("Night shift"));
    const QString folder = freshFolder();
    const QString shot = folder + QStringLiteral("/week one.sht");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMISCROLL_SAMPLES_DIR "/welcome.sht"), shot));
    // Stored with a closing slash, while absolutePath() gives none; hence the dialog's folder is
    // compared with plain folder further down.
    put(shotProfile(1), QStringLiteral("LastSendTestDir"), folder + u'/');
    const QString record = freshFolder() + QStringLiteral("/started");
    // Has to be set before the start, since the child process inherits the environment. The folder
    // is new, so the file can exist only once the program has written it.
    qputenv("PROFILIST_TEST_RECORD", QFile::encodeName(record));

    auto form = open();
    EXPECT_EQ(listed(*form), (QStringList{"Day", "Night shift"}));
    chooseEntry(*form, 1);
    // "Night shift" goes from row 1 to row 0 and stays the selected profile, so it is the one
    // tested, from key 0.
    click(form.get(), QStringLiteral("ProfilMoveUpBitBtn"));
    EXPECT_EQ(listed(*form), (QStringList{"Night shift", "Day"}));

    QString initialFolder;
    whenWindowShown(QStringLiteral("OpenTestFileDialog"), [&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        initialFolder = dialog->directory().absolutePath();
        saveScreenshot(dialog, QStringLiteral("profilist-testfile"));
        dialog->selectFile(shot);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    click(form.get(), QStringLiteral("TestBitBtn"));
    EXPECT_EQ(initialFolder, folder);
    // The caption shows the file without its folder and puts quotes around arguments with spaces.
    // The quotes are for display only: the recorded arguments have none.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Batch testing... profilist_test_program \"week one.sht\" \"/s:Night shift\""));
    // The program runs on its own, so the test waits. The record appears by a rename and is
    // complete as soon as it exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, kWindowTimeoutMs));
    QFile started(record);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(started.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Two arguments and the working folder: a name split at its space would give more lines.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], shot);
    EXPECT_EQ(lines[1], QStringLiteral("/s:Night shift"));
    EXPECT_EQ(lines[2], QDir::currentPath());

    // The new order is stored; the test file's folder is remembered.
    EXPECT_EQ(hkcu().openSubkey(shotProfile(0))->readString(QStringLiteral("NameOfProfile")), QStringLiteral("Night shift"));
    // This folder was stored under key 1 and is now under key 0, so a move takes the profile's
    // other values along with its name.
    EXPECT_EQ(hkcu().openSubkey(shotProfile(0))->readString(QStringLiteral("LastSendTestDir")), folder + u'/');
    EXPECT_EQ(hkcu().openSubkey(shotProfile(1))->readString(QStringLiteral("NameOfProfile")), QStringLiteral("Day"));
    EXPECT_EQ(messageediting::findBatchProfile(hkcu(), EditorProgram::Tickerpad, QStringLiteral("Night shift")), 0);

    // The next control the user goes to ends the test caption.
    form->activateWindow();
    // A widget gets the keyboard focus only in the active window; without this wait hasFocus()
    // below might never become true.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* nameEdit = getChild<QWidget>(form.get(), QStringLiteral("ProfilNameEdit"));
    // Focus goes to the name box first, so that the step to the list is a real change. Setting
    // focus on a control that already has it would signal nothing.
    nameEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameEdit->hasFocus(); }));
    getChild<QWidget>(form.get(), QStringLiteral("BatchProfilListBox"))->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == QStringLiteral("Profilist"); }));
}

// The language box is captioned in the other language, "Jazyk" in the English window and
// "Language" in the Slovak one, so a reader of either can find it.
TEST_F(ProfilistFormTest, testCaptionsInBothLanguagesAndTheLanguageIsKept)
{
    put(shotProfile(0), QStringLiteral("NameOfProfile"), QStringLiteral("Day"));
    put(shotProfile(1), QStringLiteral("NameOfProfile"), QStringLiteral("Night"));
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
    {
        auto form = open();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Profilist"));
        // The doubled ampersand is how a button's text shows a single one; one alone would mark a
        // shortcut letter.
        EXPECT_EQ(textOf(form.get(), QStringLiteral("TestBitBtn")), QStringLiteral("Save && Test"));
        EXPECT_EQ(textOf(form.get(), QStringLiteral("LangRadioGroup")), QStringLiteral("Jazyk"));
        EXPECT_EQ(getChild<QTabBar>(form.get(), QStringLiteral("MainTabControl"))->tabText(4), QStringLiteral("Multi Line"));
        saveScreenshot(form.get(), QStringLiteral("profilist-english"));

        auto* group = getChild<sendwise::RadioGroup>(form.get(), QStringLiteral("LangRadioGroup"));
        // Switches the open window, so the captions must change in place. The button's index, 1,
        // is also the value stored as Language.
        click(group->buttons()[1]);
        EXPECT_EQ(textOf(form.get(), QStringLiteral("TestBitBtn")), QStringLiteral("Ulož a Testuj"));
        EXPECT_EQ(textOf(form.get(), QStringLiteral("LangRadioGroup")), QStringLiteral("Language"));
        EXPECT_EQ(textOf(form.get(), QStringLiteral("PropertiesGroupBox")), QStringLiteral("Vlastnosti"));
        auto* tabs = getChild<QTabBar>(form.get(), QStringLiteral("MainTabControl"));
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Časovy plán"));
        // New tab titles must not move the selection.
        EXPECT_EQ(tabs->currentIndex(), kShotTab);
        saveScreenshot(form.get(), QStringLiteral("profilist-slovak"));
        // The key goes to the list, not the window, so it must pass from the child to the window
        // to close it.
        QTest::keyClick(getChild<QWidget>(form.get(), QStringLiteral("BatchProfilListBox")), Qt::Key_Escape);
        EXPECT_TRUE(waitForWindowClosed(form.get()));
    }
    EXPECT_EQ(hkcu().openSubkey(kSettingsKey)->readInt32(QStringLiteral("Language")), 1);
    EXPECT_EQ(hkcu().openSubkey(kSettingsKey)->readInt32(QStringLiteral("DefaultTabIndex")), kShotTab);
    auto again = open();
    EXPECT_EQ(textOf(again.get(), QStringLiteral("AddProfilBitBtn")), QStringLiteral("Pridaj"));
    EXPECT_TRUE(getChild<QRadioButton>(again.get(), QStringLiteral("LangRadioGroupItem1"))->isChecked());
}

TEST_F(ProfilistFormTest, testEraseAndTheFullListFromTheButtons)
{
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
    // Fills keys 0 to 99 with P0 to P99, the most a list holds, so that the next Add is refused.
    for (int key = 0; key < kMaxProfiles; ++key)
        put(shotProfile(key), QStringLiteral("NameOfProfile"), QStringLiteral("P%1").arg(key));
    auto form = open();
    auto* name = getChild<QLineEdit>(form.get(), QStringLiteral("ProfilNameEdit"));
    name->clear();
    typeText(name, QStringLiteral("One more"));
    QString said;
    // Copies the text while the box is up, then presses OK; the click on Add waits for that.
    whenWindowShown(QStringLiteral("ProfilistMessageBox"), [&](QWidget* window) {
        said = textOf(window, QStringLiteral("qt_msgbox_label"));
        saveScreenshot(window, QStringLiteral("profilist-listfull"));
        qobject_cast<QMessageBox*>(window)->button(QMessageBox::Ok)->click();
    });
    click(form.get(), QStringLiteral("AddProfilBitBtn"));
    EXPECT_EQ(said, QStringLiteral("A list holds at most 100 profiles."));
    EXPECT_EQ(listed(*form).size(), kMaxProfiles);

    chooseEntry(*form, 1);
    click(form.get(), QStringLiteral("EraseProfilBitBtn"));
    EXPECT_EQ(listed(*form).size(), kMaxProfiles - 1);
    // Erasing row 1 closes the gap: P2 moves from key 2 to key 1 and so on up to P99, which moves
    // from 99 to 98. Key 99 must then be gone, or the erased list would still end in a second P99.
    EXPECT_EQ(listed(*form)[1], QStringLiteral("P2"));
    EXPECT_EQ(hkcu().openSubkey(shotProfile(1))->readString(QStringLiteral("NameOfProfile")), QStringLiteral("P2"));
    EXPECT_FALSE(hkcu().subkeyExists(shotProfile(kMaxProfiles - 1)));
    // The selection ends on P0, not on P2, which took over the erased row.
    EXPECT_EQ(getChild<QListWidget>(form.get(), QStringLiteral("BatchProfilListBox"))->currentRow(), 0);
}

TEST_F(ProfilistFormTest, testPanelRegistryAndAboutOpenTheSharedBoxes)
{
    // Stored before the window opens, so it starts on the tab whose panel dialog is checked.
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), 4);
    auto form = open();
    bool rowsShown = false;
    whenWindowShown(QStringLiteral("TPRMainForm"), [&](QWidget* dialog) {
        // The Multi Line tab shows the registry for a multi-row panel.
        rowsShown = getChild<QWidget>(dialog, QStringLiteral("PRValueListEditor"))->isVisible();
        saveScreenshot(dialog, QStringLiteral("profilist-panelregistry"));
        click(dialog, QStringLiteral("PROKBitBtn"));
    });
    click(form.get(), QStringLiteral("PanelRegistryBitBtn"));
    EXPECT_TRUE(rowsShown);

    QString caption;
    // The title is copied inside the handler, as the box may no longer exist once the click
    // returns.
    whenWindowShown(QStringLiteral("TAboutForm"), [&](QWidget* box) {
        caption = box->windowTitle();
        saveScreenshot(box, QStringLiteral("profilist-about"));
        click(box, QStringLiteral("OkButton"));
    });
    click(form.get(), QStringLiteral("AboutBitBtn"));
    EXPECT_EQ(caption, QStringLiteral("About Profilist"));
}

} // namespace
} // namespace profilist
