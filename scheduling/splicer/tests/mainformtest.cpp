// Splicer's window offscreen: two sample shots joined and sent through the
// real send to a panel emulator on a pseudo-terminal, the slot dialog, the
// settings of the slots and the refusal of an empty first slot.

#include "scheduling/splicer/mainform.h"

#include "scheduling/splicer/core/assembledshot.h"

#include "common/clock.h"
#include "common/suitefolder.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace splicer {
namespace {

using namespace lumiscroll::test;
namespace registry = lumiscroll::registry;
namespace core = sendwise::core;
using panel_emulator::MessageKind;

// Written to the settings as the default address and used again to ask the emulator for its
// content, so both sides have to use the same constant.
constexpr int kAddress = 16;

// Notes and closes every error box that shows, so that a send that fails
// ends the test instead of waiting for a click.
class ErrorBoxWatch {
public:
    ErrorBoxWatch()
    {
        // The timer fires only while an event loop runs, and the loop of an open error box counts.
        // That is how the box gets closed although the click that caused it has not returned yet.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* box = findWindow(QStringLiteral("ErrorBox"))) {
                // The text is taken before the click on OK, which closes the box.
                texts.append(textOf(box, QStringLiteral("ErrorText")));
                saveScreenshot(box, QStringLiteral("splicer-error"));
                click(box, QStringLiteral("OKButton"));
            }
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// Each test starts from cleared settings, no assembled shot and a running emulator whose port is
// stored as the default. Slots have to be put into the settings before open(), because the form
// reads them in its constructor.
class SplicerFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Deleting may fail simply because the key was never made; that is accepted as long as the
        // key is absent afterwards.
        ASSERT_TRUE(root.deleteSubkey(QStringLiteral("SOFTWARE\\Blenstad")).ok() ||
                    !root.subkeyExists(QStringLiteral("SOFTWARE\\Blenstad")));
        // Removes what an earlier test wrote, so that a file found later was made by the current
        // one.
        QFile::remove(lumiscroll::suiteFile(kAssembledShotName));
        QString error;
        ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
        // The options lie under the application's own settings key, where the form's session looks
        // for its communication settings.
        const core::CommunicateRegistry options(root, kSettingsKey + QStringLiteral("\\Communicate"));
        const auto set = [&](core::CommunicateOption option, std::int32_t value) {
            const core::OptionSpec& spec = core::optionSpec(option);
            ASSERT_TRUE(options.writeNumber(spec.group, QString::fromUtf16(spec.valueName), value).ok());
        };
        const core::OptionSpec& port = core::optionSpec(core::CommunicateOption::DefaultPort);
        // The port path is asked for only after the emulator has started on its pseudo-terminal,
        // so this cannot move above start().
        ASSERT_TRUE(options.writeText(port.group, QString::fromUtf16(port.valueName), emulator.portPath()).ok());
        set(core::CommunicateOption::DefaultAddress, kAddress);
        set(core::CommunicateOption::DfltPortRequestMode, 0);
        set(core::CommunicateOption::TimeDateSending, 0);
    }
    // Writes a slot as the session stores it at close: a name and an enable number of 0 or 1, both
    // with the slot number counted from 1.
    void putSlot(int number, const QString& path, bool ticked)
    {
        const registry::Result<registry::Key> settings = root.openSubkey(kSettingsKey, registry::OpenMode::Create);
        ASSERT_TRUE(settings);
        ASSERT_TRUE(settings->writeString(QStringLiteral("File%1Name").arg(number), path).ok());
        ASSERT_TRUE(settings->writeInt32(QStringLiteral("File%1Enable").arg(number), ticked ? 1 : 0).ok());
    }
    std::unique_ptr<TMainForm> open()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    QCheckBox* box(const TMainForm& form, int number)
    {
        return getChild<QCheckBox>(&form, QStringLiteral("Splicer%1FileCheckBox").arg(number));
    }

    const registry::Key root = registry::currentUser();
    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 1}};
    // Must be declared before the environment, which is built with it; members are destroyed in
    // reverse order, so the clock also outlives it.
    lumiscroll::ManualClock clock;
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
    const QString samples = wirelink::test::copySampleDocuments();
};

TEST_F(SplicerFormTest, testTwoSampleShotsAreJoinedAndReachThePanelAsShotOne)
{
    // The order matters: gallery.sht comes first because it brings the picture bricks checked
    // below, and welcome.sht second because its text proves that a further shot's blocks arrived.
    putSlot(1, samples + QStringLiteral("/gallery.sht"), true);
    putSlot(2, samples + QStringLiteral("/welcome.sht"), true);
    auto form = open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Splicer ver. 1.25"));
    EXPECT_EQ(box(*form, 1)->text(), QStringLiteral("/.../gallery.sht"));
    EXPECT_TRUE(box(*form, 2)->isChecked());
    EXPECT_EQ(box(*form, 3)->text(), QStringLiteral("None"));
    saveScreenshot(form.get(), QStringLiteral("splicer"));

    ErrorBoxWatch errors;
    click(form.get(), QStringLiteral("SplicerSendBitBtn"));
    // Checked before waiting for messages, so a failed send shows its error text instead of a mere
    // timeout.
    EXPECT_EQ(errors.texts, QStringList());

    ASSERT_TRUE(emulator.waitForMessages(4, std::chrono::milliseconds(5000)));
    // Asks for shot 1 at the address set up before: the two files reach the panel as one shot, not
    // as shots 1 and 2.
    const std::optional<panel_emulator::DecodedMessage> shot = emulator.slotContent(MessageKind::Shot, kAddress, 1);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->commandText.contains(QStringLiteral("Welcome to Lumiscroll"))) << shot->commandText.toStdString();
    int pictures = 0;
    for (const panel_emulator::DecodedMessage& message : emulator.messages())
        pictures += message.kind == MessageKind::Picture ? 1 : 0;
    EXPECT_GT(pictures, 0); // slot 1's bricks go with the joined shot

    const QString assembled = lumiscroll::suiteFile(QStringLiteral("Lx~Splicer.sht"));
    const QStringList welcome = lumiscroll::readTextLines(samples + QStringLiteral("/welcome.sht")).lines;
    const QStringList gallery = lumiscroll::readTextLines(samples + QStringLiteral("/gallery.sht")).lines;
    // Skips the eleven head lines at indexes 0 to 10; what follows has to be the blocks in slot
    // order, each part closed by an empty line.
    EXPECT_EQ(lumiscroll::readTextLines(assembled).lines.mid(11),
              blocksOf(gallery) + QStringList{QString()} + blocksOf(welcome) + QStringList{QString()});
}

TEST_F(SplicerFormTest, testTheSlotDialogAndTheSlotsKeptAtClose)
{
    putSlot(1, samples + QStringLiteral("/welcome.sht"), false);
    // A ticked slot whose file does not exist: the path is dropped when the form starts, the tick
    // is not.
    putSlot(2, samples + QStringLiteral("/deleted.sht"), true);
    {
        auto form = open();
        EXPECT_EQ(box(*form, 2)->text(), QStringLiteral("None"));
        EXPECT_TRUE(box(*form, 2)->isChecked());

        // Cancelled on an empty slot: it stays empty.
        whenWindowShown(QStringLiteral("OpenShotDialog"), [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        // The handler has to be in place before this click, which runs the dialog's own event loop
        // and returns only when the dialog has closed.
        click(form.get(), QStringLiteral("SplicerChange3BitBtn"));
        EXPECT_EQ(box(*form, 3)->text(), QStringLiteral("None"));

        // The dialog opens on the slot's own file.
        QString folder;
        QStringList selected;
        whenWindowShown(QStringLiteral("OpenShotDialog"), [&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            // Folder and selection are noted before selectFile() below replaces them, since they
            // show what the dialog opened with.
            folder = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            saveScreenshot(dialog, QStringLiteral("splicer-shotdialog"));
            dialog->selectFile(samples + QStringLiteral("/typefaces.sht"));
            // QFileDialog declares accept() protected while QDialog has it public, hence the cast.
            // The call is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        click(form.get(), QStringLiteral("SplicerChange1BitBtn"));
        EXPECT_EQ(folder, samples);
        EXPECT_EQ(selected, QStringList{samples + QStringLiteral("/welcome.sht")});
        EXPECT_EQ(box(*form, 1)->text(), QStringLiteral("/.../typefaces.sht"));
        // Slot 1 was stored unticked, and choosing another file must not tick it.
        EXPECT_FALSE(box(*form, 1)->isChecked());
        // Clicks near the left edge at half height to hit the box itself: the widget is at least
        // 320 wide, so its centre may lie beyond the caption, where a click does nothing.
        QTest::mouseClick(box(*form, 1), Qt::LeftButton, {}, QPoint(6, box(*form, 1)->height() / 2));
        click(form.get(), QStringLiteral("SplicerCloseBitBtn"));
        EXPECT_TRUE(waitForWindowClosed(form.get()));
    }
    // Read only after the window has closed, since the slots are stored in its close event.
    const registry::Result<registry::Key> settings = root.openSubkey(kSettingsKey);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->readString(QStringLiteral("File1Name")), samples + QStringLiteral("/typefaces.sht"));
    EXPECT_EQ(settings->readInt32(QStringLiteral("File1Enable")), 1);
    // The vanished file's slot is stored as "None" but keeps its 1, just as it was shown in the
    // window.
    EXPECT_EQ(settings->readString(QStringLiteral("File2Name")), QStringLiteral("None"));
    EXPECT_EQ(settings->readInt32(QStringLiteral("File2Enable")), 1);
    EXPECT_EQ(settings->readString(QStringLiteral("File3Name")), QStringLiteral("None"));
}

TEST_F(SplicerFormTest, testAnEmptyFirstSlotIsRefusedAndNothingIsSent)
{
    putSlot(2, samples + QStringLiteral("/welcome.sht"), true);
    auto form = open();
    // Has to exist before the click: the error box waits for an answer, and the watch gives it.
    ErrorBoxWatch errors;
    click(form.get(), QStringLiteral("SplicerSendBitBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.texts.isEmpty(); }));
    EXPECT_EQ(errors.texts, QStringList{QStringLiteral("Prvy subor musi existovat a nesmie byt \"None\".")});
    // Silence is shown by waiting 200 ms for a single message and getting none.
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(200)));
    // SetUp removed any older file, so its absence shows that the refusal came before anything was
    // written.
    EXPECT_FALSE(QFile::exists(lumiscroll::suiteFile(QStringLiteral("Lx~Splicer.sht"))));
}

} // namespace
} // namespace splicer
