// The "Panel Registry" window driven by its controls' object names: its
// captions and layout for single-row and multi-row panels, adding,
// modifying, moving and erasing panels, the row pick list, closing, and
// the export that shows it.

#include "shared_dialogs/dialogs/panelregistryform.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/core/tests/registryfixture.h"

#include "common/testsupport/guitesthelpers.h"
#include "platform/serial/pseudoterminal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// The ports offered by the form. registerPanels uses them in turn, so neighbouring panels differ
// in port.
const QStringList kPorts{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};

// The registry object given to the form is also the one the tests read back. A check on panels
// therefore sees what was really written, while a check on the form's list sees only what the
// window shows.
class PanelRegistryFormTest : public test::RegistryFixture {
protected:
    core::PanelRegistry panels{root, core::standardPanelRegistryRef()};

    // Panel i gets port i modulo 2 and address 16 + i. The second name, at index 1, thus has
    // ttyUSB0 and address 17, which the tests below expect for "Gate".
    void registerPanels(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            ASSERT_TRUE(panels.write(i, {names[i], kPorts[i % 2], 16 + i, core::defaultRowAddresses()}).ok());
    }
    // Shows the form without blocking, so a test can work its controls directly and look at the
    // registry between two clicks. The window has to be active before keys and focus can be relied
    // on.
    std::unique_ptr<PanelRegistryForm> open(const QString& current, bool multiRow, int language = 0)
    {
        auto form = std::make_unique<PanelRegistryForm>(
            core::PanelRegistryEditor({panels, true, multiRow, kPorts, current}), language);
        form->show();
        form->activateWindow();
        // A function that returns a value cannot use the ASSERT macros, so a window that fails to
        // become active is only recorded.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    QListWidget* list(QWidget* form) { return getChild<QListWidget>(form, QStringLiteral("PRPanNameListBox")); }
    bool enabled(QWidget* form, const char* name) { return getChild<QWidget>(form, QLatin1String(name))->isEnabled(); }
};

TEST_F(PanelRegistryFormTest, testCaptionsLayoutAndScreenshots)
{
    registerPanels({QStringLiteral("Hall"), QStringLiteral("Gate"), QStringLiteral("Yard")});
    // Four forms in all: single-row and multi-row, each in both languages.
    for (const bool multiRow : {false, true}) {
        for (const int language : {0, 1}) {
            const auto form = open(QStringLiteral("Gate"), multiRow, language);
            const bool sk = language == 1;
            EXPECT_EQ(form->windowTitle(), sk ? QStringLiteral("Register panelov") : QStringLiteral("Panel Registry"));
            EXPECT_EQ(textOf(form.get(), QStringLiteral("PRPanNameListLabel")),
                      sk ? QStringLiteral("Zoznam panelov") : QStringLiteral("List o panels"));
            // The ampersand belongs to the caption text and marks the shortcut letter, so it has
            // to be part of the expected string.
            EXPECT_EQ(textOf(form.get(), QStringLiteral("PRDeleteBitBtn")),
                      sk ? QStringLiteral("&Odstrán") : QStringLiteral("&Erase"));
            EXPECT_EQ(textOf(form.get(), QStringLiteral("PROKBitBtn")),
                      sk ? QStringLiteral("Zavrieť") : QStringLiteral("&Close"));
            // With several rows this address speaks to the panel as a whole and the rows have
            // their own in the grid, hence the other caption.
            EXPECT_EQ(textOf(form.get(), QStringLiteral("PanAddressLabel")),
                      multiRow ? (sk ? QStringLiteral("Skupinová adresa") : QStringLiteral("Group Address"))
                               : (sk ? QStringLiteral("Adresa") : QStringLiteral("Address")));
            auto* grid = getChild<QTableWidget>(form.get(), QStringLiteral("PRValueListEditor"));
            ASSERT_NE(grid, nullptr);
            // The grid exists in single-row mode too and is just hidden, which is why its cells
            // can be checked in both modes.
            EXPECT_EQ(grid->isVisible(), multiRow);
            // Grid rows count from 0 and captions from 1, so index 2 is row 3; its default address
            // is 16 + 2 = 18.
            EXPECT_EQ(grid->item(2, 0)->text(), sk ? QStringLiteral("Adresa 3. riadku") : QStringLiteral("Row 3 address"));
            EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("Address 18 [18]"));
            // The same text is expected in both languages.
            EXPECT_EQ(getChild<QWidget>(form.get(), QStringLiteral("PRModifyBitBtn"))->toolTip(),
                      QStringLiteral("Modify selected panel"));
            EXPECT_FALSE(getChild<QWidget>(form.get(), QStringLiteral("PRCancelBitBtn"))->isVisible());
            const auto* bevel = getChild<QWidget>(form.get(), QStringLiteral("PRBevel"));
            // The free space under the lowest part that shows: the grid for multi-row panels,
            // otherwise measured from the top of the bevel. QRect::bottom() is the last pixel
            // inside the rectangle, so 1 is added to get the edge.
            const int below = form->height() - (multiRow ? grid->geometry().bottom() + 1 : bevel->y());
            EXPECT_EQ(below, multiRow ? 13 : 11);
            saveScreenshot(form.get(), QStringLiteral("panel_registry_%1_%2")
                                           .arg(multiRow ? QStringLiteral("multirow") : QStringLiteral("single"),
                                                sk ? QStringLiteral("sk") : QStringLiteral("en")));
        }
    }
}

TEST_F(PanelRegistryFormTest, testShowsTheCurrentPanel)
{
    registerPanels({QStringLiteral("Hall"), QStringLiteral("Gate")});
    const auto form = open(QStringLiteral("Gate"), false);
    // The name given to the form picks the list row, and the edits are filled from that panel.
    EXPECT_EQ(list(form.get())->currentRow(), 1);
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanNameEdit")), QStringLiteral("Gate"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanPortComboBox")), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanAddressComboBox")), QStringLiteral("Address 17 [17]"));
    // Nothing has been changed yet, so there is nothing to add or modify; only erasing makes
    // sense.
    EXPECT_FALSE(enabled(form.get(), "PRAddPanBitBtn"));
    EXPECT_FALSE(enabled(form.get(), "PRModifyBitBtn"));
    EXPECT_TRUE(enabled(form.get(), "PRDeleteBitBtn"));
}

TEST_F(PanelRegistryFormTest, testAddATypedPanelToAnEmptyRegistry)
{
    const auto form = open(QStringLiteral("All panels"), true);
    // A name that is not registered is put into the edit as a proposal. With no panel in the list,
    // Modify and Erase stay off.
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanNameEdit")), QStringLiteral("All panels"));
    EXPECT_FALSE(enabled(form.get(), "PRModifyBitBtn"));
    EXPECT_FALSE(enabled(form.get(), "PRDeleteBitBtn"));
    // Clicking the label puts the focus into the name edit.
    QTest::mouseClick(getChild<QWidget>(form.get(), QStringLiteral("PanNameLabel")), Qt::LeftButton);
    auto* name = getChild<QLineEdit>(form.get(), QStringLiteral("PanNameEdit"));
    EXPECT_TRUE(name->hasFocus());
    // Typing has to replace the proposed name; otherwise the text would be added to it.
    name->selectAll();
    typeText(name, QStringLiteral("Platform 2"));
    auto* address = getChild<QComboBox>(form.get(), QStringLiteral("PanAddressComboBox"));
    address->setFocus();
    // End goes to the last entry of the address list, which is 63 in the check below.
    QTest::keyClick(address, Qt::Key_End);
    click(form.get(), QStringLiteral("PRAddPanBitBtn"));
    // The panel now exists as typed, so adding it again is not offered.
    EXPECT_FALSE(enabled(form.get(), "PRAddPanBitBtn"));
    EXPECT_EQ(list(form.get())->count(), 1);
    const std::optional<core::RegisteredPanel> added = panels.read(0, core::defaultPanel());
    // The optional has to be filled before the lines below read through it.
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name, QStringLiteral("Platform 2"));
    // No port was chosen, so the panel gets the first one offered.
    EXPECT_EQ(added->port, QStringLiteral("ttyS0"));
    EXPECT_EQ(added->address, 63);
    EXPECT_EQ(added->rowAddresses, core::defaultRowAddresses());
}

TEST_F(PanelRegistryFormTest, testModifyAPanelPickedFromTheListWithItsRowAddress)
{
    registerPanels({QStringLiteral("Hall"), QStringLiteral("Gate")});
    const auto form = open(QStringLiteral("Hall"), true);
    // Moving to another row loads that panel into the edits, so the changes below apply to Gate
    // and not to Hall, with which the form was opened.
    list(form.get())->setCurrentRow(1);
    EXPECT_EQ(textOf(form.get(), QStringLiteral("PanNameEdit")), QStringLiteral("Gate"));
    auto* grid = getChild<QTableWidget>(form.get(), QStringLiteral("PRValueListEditor"));
    // Column 0 holds the caption and column 1 the address. The pick list exists only while the
    // cell is being edited, so it can be looked up only after this call.
    grid->editItem(grid->item(4, 1));
    auto* pick = getChild<QComboBox>(grid, QStringLiteral("PRRowPickList"));
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(pick->isEditable());
    EXPECT_TRUE(enabled(form.get(), "PRModifyBitBtn")) << "opening the pick list enables Modify";
    // Entry 40 shows as "Address 40 [40]" in the cell, while the registry further down gets just
    // the text "40".
    pick->setCurrentIndex(40);
    EXPECT_EQ(grid->item(4, 1)->text(), QStringLiteral("Address 40 [40]"));
    auto* port = getChild<QComboBox>(form.get(), QStringLiteral("PanPortComboBox"));
    port->setFocus();
    // The start index is read once and gives the number of key presses needed to reach the first
    // port, ttyS0.
    for (int i = port->currentIndex(); i > 0; --i)
        QTest::keyClick(port, Qt::Key_Up);
    click(form.get(), QStringLiteral("PRModifyBitBtn"));
    // Gate is at index 1; the place in the registry stays the same when a panel is modified.
    const std::optional<core::RegisteredPanel> gate = panels.read(1, core::defaultPanel());
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->port, QStringLiteral("ttyS0"));
    EXPECT_EQ(gate->rowAddresses[4], QStringLiteral("40"));
    // Once written, the edits agree with the registry again and Modify goes off.
    EXPECT_FALSE(enabled(form.get(), "PRModifyBitBtn"));
}

TEST_F(PanelRegistryFormTest, testAbsentPortStaysAndATypedPortIsWrittenByModify)
{
    // This port is not in kPorts. The form has to show it all the same, or opening the window
    // would seem to change the panel's port.
    ASSERT_TRUE(panels.write(0, {QStringLiteral("Hall"), QStringLiteral("ttyUSB9"), 20, core::defaultRowAddresses()})
                    .ok());
    // Gives a real device path that the form does not offer. The object has to outlive the test's
    // use of the path, since the device goes when it is closed.
    lumiscroll::serial::PseudoTerminal pty;
    ASSERT_TRUE(pty.isOpen());
    const auto form = open(QStringLiteral("Hall"), false);
    auto* port = getChild<QComboBox>(form.get(), QStringLiteral("PanPortComboBox"));
    EXPECT_EQ(port->currentText(), QStringLiteral("ttyUSB9"));
    saveScreenshot(form.get(), QStringLiteral("TPRMainForm_absent_port"));

    port->setFocus();
    port->lineEdit()->selectAll();
    // Focus and selection alone do not count as a change.
    EXPECT_FALSE(enabled(form.get(), "PRModifyBitBtn"));
    typeText(port->lineEdit(), pty.slavePath());
    EXPECT_TRUE(enabled(form.get(), "PRModifyBitBtn")) << "typing a port is a change";
    click(form.get(), QStringLiteral("PRModifyBitBtn"));
    EXPECT_EQ(panels.read(0, core::defaultPanel())->port, pty.slavePath());
    EXPECT_EQ(port->currentText(), pty.slavePath());
}

TEST_F(PanelRegistryFormTest, testMoveUpIsWrittenWhenTheWindowCloses)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const auto form = open(QStringLiteral("C"), false);
    // C goes from index 2 to 1 and stays the current row, so a further click would move the same
    // panel.
    click(form.get(), QStringLiteral("PRMoveUpBitBtn"));
    EXPECT_EQ(list(form.get())->item(1)->text(), QStringLiteral("C"));
    EXPECT_EQ(list(form.get())->currentRow(), 1);
    // The move has only reached the window's list so far; the registry keeps the old order until
    // the form closes.
    EXPECT_EQ(panels.names(true), (QStringList{"A", "B", "C"}));
    // The key is sent to the list, yet it closes the whole form, and closing this way also writes
    // the new order.
    QTest::keyClick(list(form.get()), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(panels.names(true), (QStringList{"A", "C", "B"}));
}

TEST_F(PanelRegistryFormTest, testEraseRenumbersTheRegistry)
{
    registerPanels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const auto form = open(QStringLiteral("B"), false);
    click(form.get(), QStringLiteral("PRDeleteBitBtn"));
    // Erasing is written at once, unlike a move. C takes the number that B had, so the registry
    // keeps no gap.
    EXPECT_EQ(panels.names(true), (QStringList{"A", "C"}));
    EXPECT_EQ(list(form.get())->count(), 2);
    // The row above the erased one becomes current. The second click therefore erases A and leaves
    // C.
    EXPECT_EQ(list(form.get())->currentRow(), 0);
    click(form.get(), QStringLiteral("PRDeleteBitBtn"));
    // One panel is left, and the form does not offer to erase it.
    EXPECT_FALSE(enabled(form.get(), "PRDeleteBitBtn"));
    click(form.get(), QStringLiteral("PROKBitBtn"));
    EXPECT_EQ(panels.names(true), QStringList{QStringLiteral("C")});
}

TEST_F(PanelRegistryFormTest, testExportOnTheStandardRegistry)
{
    const QString key = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry");
    const lumiscroll::registry::Key hkcu = lumiscroll::registry::currentUser();
    // This test works under the current user's standard key and not under the fixture's root. A
    // panel left there by an earlier run would take index 0, which the end of the test expects for
    // the new one.
    if (hkcu.subkeyExists(key)) {
        ASSERT_TRUE(hkcu.deleteSubkey(key).ok());
    }
    bool gridShown = false;
    whenWindowShown(QStringLiteral("TPRMainForm"), [&](QWidget* window) {
        // Has to be read inside the handler, because the window is closed by the time
        // EditPanelRegistry returns.
        gridShown = getChild<QWidget>(window, QStringLiteral("PRValueListEditor"))->isVisible();
        // Typed without selecting first, so it is added to the "Hall" passed in below and makes
        // "Hall North".
        typeText(getChild<QLineEdit>(window, QStringLiteral("PanNameEdit")), QStringLiteral(" North"));
        click(window, QStringLiteral("PRAddPanBitBtn"));
        saveScreenshot(window, QStringLiteral("panel_registry_export_sk"));
        click(window, QStringLiteral("PROKBitBtn"));
    });
    int32_t maxPanels = 100;
    int32_t errorCode = 0;
    QString errorText;
    // Does not return until the handler has closed the window, so the handler had to be set up
    // first.
    EXPECT_EQ(EditPanelRegistry(RegistryRoot::CurrentUser, key, QStringLiteral("LxPanel"), QStringLiteral("LxPan"),
                                maxPanels, true, lumiscroll::kDefaultMultiRowCode, 0, QStringLiteral("Hall"), errorCode,
                                errorText, nullptr, 1, {}),
              0);
    EXPECT_TRUE(gridShown);
    // Starts at -1, so a 0 afterwards shows that the lookup filled it in.
    int32_t index = -1;
    EXPECT_TRUE(ExistsPanelNameInRegistry(QStringLiteral("Hall North"), index, RegistryRoot::CurrentUser, key,
                                          QStringLiteral("LxPanel"), QStringLiteral("LxPan"), {}));
    EXPECT_EQ(index, 0);
    // Passed in as a variable, and the call has to leave it as it was.
    EXPECT_EQ(maxPanels, 100);
}

} // namespace
} // namespace sendwise
