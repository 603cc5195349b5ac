// Tickerpad, the shot editor of the suite: "tickerpad [shot]" opens the
// window, "tickerpad shot /s [slot]" or "/s:Profile" sends the shot without
// it.

#include "message_editing/shell/programblock.h"
#include "message_editing/tickerpad/mainform.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"
#include "sendwise/sendwise.h"

#include <QApplication>
#include <QMessageBox>

// The batch sender and the window factory are both built here and handed to runEditorProgram,
// whose result is the exit code.
int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    lumiscroll::ProgramArguments commandLine(argc, argv);
    // QApplication keeps using the argument count and array it is given, so commandLine is
    // declared before it and is destroyed after it.
    QApplication app(commandLine.toolkitArgc(), commandLine.toolkitArgv());
    // No window is made until this returns, the refusal box included.
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(QStringLiteral("Tickerpad"));
    // A refused command line is reported after the application exists, because QMessageBox needs
    // one, and ends with 1.
    if (commandLine.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Tickerpad"), commandLine.refusal());
        return 1;
    }
    using namespace messageediting;
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        sendwise::SendShotAll(request.document, request.slot, params);
    });
    return runEditorProgram(EditorProgram::Tickerpad, commandLine.arguments().mid(1), send,
                            [](const QStringList& arguments) { return std::make_unique<tickerpad::TMainForm>(arguments); });
}
