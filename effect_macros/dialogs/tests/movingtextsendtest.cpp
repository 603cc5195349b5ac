// The way a new moving text takes in the shot editor, through the real
// libraries: its default block inserted into the working data file, edited
// in its dialog with the start values, the shot saved and sent with the
// send-all window to a panel emulator on a pseudo-terminal.
#include "effectra/effectra.h"

#include "message_editing/core/shotdocument.h"
#include "message_editing/core/workingfiles.h"
#include "sendwise/sendwise.h"

#include "common/clock.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QLineEdit>

#include <chrono>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::whenWindowShown;
using panel_emulator::MessageKind;

constexpr int32_t kPanel = 4399175;
constexpr int32_t kAddress = 17;

TEST(MovingTextSendTest, testANewMovingTextFromItsDialogReachesThePanel)
{
    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 1}};
    QString error;
    ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
    lumiscroll::ManualClock clock;
    const wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};

    const QString folder = lumiscroll::test::freshFolder();
    const QString working = folder + QStringLiteral("/Tickerpad1.tmp");
    ASSERT_TRUE(messageediting::writeWorkingDataFile(
        working, messageediting::newDataPart(messageediting::EditorProgram::Tickerpad)));

    // Insert: the type's default block in front of block 1, then its dialog.
    QStringList strings;
    ASSERT_EQ(CreateDefaultMacroStrings(2, strings, 0, {}), 0);
    TextFile file(working);
    ASSERT_EQ(InsertMacroStringsToFile(strings, file, working, 0, 1, 0, 0, 0, {}), 0);
    file.close();
    whenWindowShown(QStringLiteral("TMacroForm002"), [](QWidget* w) {
        getChild<QLineEdit>(w, QStringLiteral("F002TextEdit"))->setText(QStringLiteral("Hello panel"));
        click(w, QStringLiteral("F002OKButton"));
    });
    ASSERT_EQ(EditMacro(kPanel, working, 1, 0, 0, 1, 0, {}), 1);

    const QString shot = folder + QStringLiteral("/hello.sht");
    ASSERT_TRUE(messageediting::saveShotFile(shot, messageediting::ShotDocument{}, QStringLiteral("TMS 1120 R"),
                                             folder, working));

    sendwise::SendAllParams params;
    params.BaseDir = folder;
    params.StreamLimit = 15000;
    params.CheckSyntax = true;
    params.Send = true;
    params.Port = emulator.portPath();
    params.Address = kAddress;
    params.PanelCode = kPanel;
    params.EndChars = 1;
    // A failed pass shows its error in the timed window, not a box that waits.
    params.ReportErrorMode = true;
    params.ErrorShowTime = 300;
    EXPECT_EQ(sendwise::SendShotAll(shot, 1, params), 0);

    emulator.waitForMessages(1, std::chrono::milliseconds(2000));
    const auto received = emulator.slotContent(MessageKind::Shot, kAddress, 1);
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->commandText.contains(QStringLiteral("Hello panel"))) << received->commandText.toStdString();
}

} // namespace
} // namespace effectra
