// Drawbox's window offscreen, driven through its controls: the background
// and the draws sent to the panel emulator, the automatic draw, Clear, the
// background list with its entry window, the settings and both languages.

#include "direct_messages/drawbox/ui/mainform.h"

#include "direct_messages/toolbase/shell/tests/toolformfixture.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/qtprinters.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace directmessages::drawbox {
namespace {

using namespace lumiscroll::test;
using test::MessageKind;
namespace reg = lumiscroll::registry;

// Draws what the test says, in turn.
class ScriptedSource final : public NumberSource {
public:
    explicit ScriptedSource(std::vector<std::uint32_t> values) : m_values(std::move(values)) { }
    // The script is used in a circle and reduced below the bound, so it needs at least one value.
    // With the default range of 1 to 99999 the bound is 99998, and 41 stays 41.
    std::uint32_t below(std::uint32_t bound) override { return m_values.at(m_next++ % m_values.size()) % bound; }

private:
    std::vector<std::uint32_t> m_values;
    std::size_t m_next = 0;
};

// Each test opens the real window through open(), finds controls by object name and compares what
// the emulator received. The fixture owns the window, so a test can destroy it and open another to
// see what was stored.
class DrawboxFormTest : public test::ToolFormFixture {
protected:
    DrawboxFormTest() : ToolFormFixture(QString::fromUtf16(kProgramName)) { }

    void SetUp() override
    {
        ToolFormFixture::SetUp();
        quickSends();
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture set up for it still stands.
        form.reset();
        ToolFormFixture::TearDown();
    }

    // The scripted source replaces the random one after construction, which is early enough
    // because nothing is drawn before Start. The default 41 gives the number 42 in the default
    // range, as 1 + 41.
    TMainForm* open(std::vector<std::uint32_t> draws = {41})
    {
        form = test::openForm<TMainForm>();
        form->setNumberSource(std::make_unique<ScriptedSource>(std::move(draws)));
        return form.get();
    }
    template <class T>
    T* control(const char* name)
    {
        return getChild<T>(form.get(), QString::fromLatin1(name));
    }
    void chooseMode(LotsMode mode)
    {
        // A click on the button goes through the window's own handler, so the enabled states
        // follow as they would for a user.
        control<sendwise::RadioGroup>("LotsRadioGroup")->buttons()[static_cast<int>(mode)]->click();
    }
    QStringList archive()
    {
        QStringList numbers;
        auto* box = control<QComboBox>("ArchivComboBox");
        for (int i = 0; i < box->count(); ++i)
            numbers.append(box->itemText(i));
        return numbers;
    }
    // Answers the entry window with text typed key by key, then OK.
    void enterString(const QString& typed, QString* shown = nullptr)
    {
        // Must be called before the action that opens the window: exec() blocks until the window
        // closes, so the answer has to be waiting already. The lambda writes through shown, which
        // must therefore outlive it.
        whenWindowShown(QStringLiteral("TStringEnterForm"), [typed, shown](QWidget* w) {
            auto* edit = getChild<QLineEdit>(w, QStringLiteral("StringEnterEdit"));
            if (shown != nullptr)
                *shown = edit->text();
            // The edit keeps its last text, so it is emptied before typing.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            // Typed as key events because setText would go past the event filter that drops the
            // quotes.
            QTest::keyClicks(edit, typed);
            saveScreenshot(w, QStringLiteral("TStringEnterForm"));
            click(w, QStringLiteral("OKBitBtn"));
        });
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(DrawboxFormTest, testStartSendsTheBackgroundAndStopDrawsAFlashingNumber)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Drawbox"));
    // The default mode is automatic, which would start the timer on the first click.
    chooseMode(LotsMode::Manual);
    EXPECT_FALSE(control<QSpinBox>("LotsSpinEdit")->isEnabled());
    saveScreenshot(form.get(), QStringLiteral("Drawbox"));

    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("LotsStartBitBtn")), QStringLiteral("&Stop"));
    auto messages = received(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::String);
    EXPECT_EQ(messages[0].address, 21);
    // Just the start is compared, as the default background goes on for ten items.
    EXPECT_TRUE(messages[0].commandText.startsWith(QStringLiteral("F0,G,CoS(,\"012345678\",),CoS(,\"123456789\",)")))
        << messages[0].commandText.toStdString();

    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("LotsStartBitBtn")), QStringLiteral("&Start"));
    messages = received(2);
    ASSERT_EQ(messages.size(), 2u);
    // The draw is 1 + 41 = 42, with the default periods of 10 and 15. The received text lacks the
    // comma that ends the built string.
    EXPECT_EQ(messages[1].commandText, QStringLiteral("F0,G,CoS(,\"42\",),P10,CoS(,\" \",),P15"));
    EXPECT_EQ(archive(), QStringList{QStringLiteral("42")});
}

TEST_F(DrawboxFormTest, testTheAutomaticDrawComesOnceWhenTheTimerRunsOut)
{
    // With From 100 and To 200 the bound is 100, so the two draws give 100 + 0 and 100 + 5.
    open({0, 5});
    control<QSpinBox>("NmbFromSpinEdit")->setValue(100);
    control<QSpinBox>("NmbToSpinEdit")->setValue(200);
    control<QSpinBox>("LotsSpinEdit")->setValue(15);
    // Flashing is on by default, so this click turns it off and the result below carries no
    // periods.
    control<QCheckBox>("ResultFlashCheckBox")->click();
    EXPECT_FALSE(control<QSpinBox>("ResultOnSpinEdit")->isEnabled());
    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    auto* timer = form->findChild<QTimer*>(QStringLiteral("LotsTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 15000);
    // The timer running out, without waiting for it.
    form->LotsTimerTimer();
    // The handler was called directly while the real timer was still running, so this shows that
    // ending the draw stops it.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(textOf(form.get(), QStringLiteral("LotsStartBitBtn")), QStringLiteral("&Start"));
    const auto messages = received(2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].commandText, QStringLiteral("F0,G,CoS(,\"100\",)"));

    // Stop before the timer runs out draws at once and the timer stays off.
    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    EXPECT_TRUE(timer->isActive());
    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    EXPECT_FALSE(timer->isActive());
    // Two draws leave exactly two entries, so neither the timeout nor the early stop drew twice.
    EXPECT_EQ(archive(), (QStringList{QStringLiteral("100"), QStringLiteral("105")}));
}

TEST_F(DrawboxFormTest, testClearEmptiesTheArchiveAndClearsThePanel)
{
    open();
    chooseMode(LotsMode::Manual);
    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    click(form.get(), QStringLiteral("LotsStartBitBtn"));
    ASSERT_EQ(archive().size(), 1);
    click(form.get(), QStringLiteral("ResultClearBitBtn"));
    EXPECT_TRUE(archive().isEmpty());
    // The background, the number and the clear string make three messages; the clear is the last.
    const auto messages = received(3);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].commandText, QStringLiteral("CoS(,)"));
}

TEST_F(DrawboxFormTest, testFromNeverLiesAboveTo)
{
    open();
    auto* from = control<QSpinBox>("NmbFromSpinEdit");
    auto* to = control<QSpinBox>("NmbToSpinEdit");
    EXPECT_EQ(from->value(), 1);
    EXPECT_EQ(to->value(), 99999);
    // 120000 lies above the default To of 99999 and takes To along; 7 below then pulls From down
    // in the same way.
    from->setValue(120000);
    EXPECT_EQ(to->value(), 120000);
    to->setValue(7);
    EXPECT_EQ(from->value(), 7);
    EXPECT_EQ(from->maximum(), 999999999);
}

TEST_F(DrawboxFormTest, testTheBackgroundListTakesElevenItemsAndKeepsOne)
{
    open();
    auto* list = control<QListWidget>("NmbBackGroundListBox");
    auto* add = form->findChild<QAction*>(QStringLiteral("AddItemPopMenuItem"));
    auto* remove = form->findChild<QAction*>(QStringLiteral("RemoveItemPopMenuItem"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->currentRow(), 0);

    // The entry window refuses the double quote and takes eleven characters.
    QString shown;
    // Both quotes are dropped, leaving thirteen letters, of which the edit takes the first eleven.
    enterString(QStringLiteral("\"abc\"defghijklm"), &shown);
    add->trigger();
    // Add sets no text of its own, so the window shows its initial one.
    EXPECT_EQ(shown, QStringLiteral("123456789"));
    ASSERT_EQ(list->count(), 11);
    // The new item went in at the current row 0 and moved the others down by one, which is why row
    // 3 below shows the third default, 234567890.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("abcdefghijk"));
    EXPECT_FALSE(add->isEnabled());

    list->setCurrentRow(3);
    enterString(QStringLiteral("x"), &shown);
    // Emitting the signal stands in for a double click and runs the same handler.
    Q_EMIT list->itemDoubleClicked(list->item(3));
    EXPECT_EQ(shown, QStringLiteral("234567890"));
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("x"));

    // Eleven items less ten leave one, the last of which cannot be removed. The selection has to
    // survive each removal for this to work.
    for (int i = 0; i < 10; ++i)
        remove->trigger();
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    // Remove with nothing selected does nothing.
    list->setCurrentRow(-1);
    // Called directly, because the disabled action would ignore a trigger and the handler would
    // not be reached.
    form->RemoveItemPopMenuItemClick();
    EXPECT_EQ(list->count(), 1);
}

TEST_F(DrawboxFormTest, testTheDefaultBackgroundIsWrittenAtOnceAndTheSettingsAtClose)
{
    open();
    // Read while the window is still open, so the defaults must have been written at opening. The
    // key stays open to look at the same values after the close.
    const auto key = test::currentUserRoot().openSubkey(settingsKey() + QStringLiteral("\\Background"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString(QStringLiteral("BackGndItem9")), QStringLiteral("901234567"));

    chooseMode(LotsMode::Manual);
    control<QSpinBox>("NmbFromSpinEdit")->setValue(3);
    // Row 11 follows the nine panel fonts, Grafic and User font 1, so it is User font 2.
    control<QComboBox>("ResultFontComboBox")->setCurrentIndex(11);
    control<QComboBox>("ResultColorBox")->setCurrentIndex(2);
    // Leaves nine of the ten defaults, so the stored BackGndItem9 must be deleted and not just
    // left over.
    form->findChild<QAction*>(QStringLiteral("RemoveItemPopMenuItem"))->trigger();
    control<sendwise::RadioGroup>("LangRadioGroup")->buttons()[1]->click();
    // Closing stores the settings; the window is then destroyed so that the second one can get its
    // values from storage alone.
    form->close();
    form.reset();

    open();
    EXPECT_EQ(control<QSpinBox>("NmbFromSpinEdit")->value(), 3);
    // The disabled seconds show that manual mode came back and that the enabled states were worked
    // out on opening.
    EXPECT_FALSE(control<QSpinBox>("LotsSpinEdit")->isEnabled());
    EXPECT_EQ(control<QComboBox>("ResultFontComboBox")->currentText(), QStringLiteral("User font 2"));
    EXPECT_EQ(control<QComboBox>("ResultColorBox")->currentText(), QStringLiteral("zlta"));
    EXPECT_EQ(control<QListWidget>("NmbBackGroundListBox")->count(), 9);
    EXPECT_FALSE(key->valueExists(QStringLiteral("BackGndItem9")));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("NumberGroupBox")), QStringLiteral("Cisla"));
    // Start has no Slovak text, so it stays the same in both languages.
    EXPECT_EQ(textOf(form.get(), QStringLiteral("LotsStartBitBtn")), QStringLiteral("&Start"));
}

TEST_F(DrawboxFormTest, testTheLanguageSwitchRenamesAndKeepsTheFonts)
{
    open();
    auto* resultFont = control<QComboBox>("ResultFontComboBox");
    resultFont->setCurrentIndex(4);
    control<sendwise::RadioGroup>("LangRadioGroup")->buttons()[1]->click();
    QTest::qWait(50);
    // Row 4 is still selected, now under its Slovak name. The user fonts checked next have the
    // same names in both languages.
    EXPECT_EQ(resultFont->currentText(), QStringLiteral("Velke"));
    EXPECT_EQ(resultFont->itemText(12), QStringLiteral("User font 3"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("ResultFlashCheckBox")), QStringLiteral("Blikanie:"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("ResultOnUnitStaticText")), QStringLiteral("x 0.1 sec."));
    EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("AddItemPopMenuItem"))->text(), QStringLiteral("Pridaj polozku"));
    // The language group keeps its English title after the switch.
    EXPECT_EQ(control<sendwise::RadioGroup>("LangRadioGroup")->title(), QStringLiteral("Language"));
    saveScreenshot(form.get(), QStringLiteral("Drawbox-Slovak"));
}

} // namespace
} // namespace directmessages::drawbox
