// Schedra, the time plan builder of the suite: "schedra [plan]" opens the
// window, "schedra plan /s" or "/s:Profile" sends the plan's bricks without
// it.

#include "scheduling/schedra/core/planbatch.h"
#include "scheduling/schedra/mainform.h"

#include "message_editing/shell/programblock.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"
#include "sendwise/sendwise.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    // Made before QApplication and waited for right after it, so that the font set-up is finished
    // before a message box or window is shown.
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    lumiscroll::ProgramArguments commandLine(argc, argv);
    QApplication app(commandLine.toolkitArgc(), commandLine.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(QStringLiteral("Schedra"));
    // Asked only now because the message box needs a running QApplication. A refused command line
    // ends with exit code 1.
    if (commandLine.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Schedra"), commandLine.refusal());
        return 1;
    }
    using namespace messageediting;
    // The time plan's own parameters are derived from the document for each send, in place of the
    // ones passed in.
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        sendwise::SendAll(schedra::timePlanBatchParams(request.document, params));
    });
    // mid(1) drops the program's name. The window is made inside the lambda, so a run that never
    // calls it builds none.
    return runEditorProgram(EditorProgram::Schedra, commandLine.arguments().mid(1), send,
                            [](const QStringList& arguments) { return std::make_unique<schedra::TMainForm>(arguments); });
}
