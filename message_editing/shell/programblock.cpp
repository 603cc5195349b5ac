/*
 * Chooses the batch run or the window program by whether the arguments parse as a batch command
 * line, and builds a batch send that reads the suite folder and the registry options anew on each
 * call.
 */
#include "message_editing/shell/programblock.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QApplication>

namespace messageediting {

int runEditorProgram(EditorProgram program, const QStringList& arguments, const BatchSend& send,
                     const MainFormFactory& makeForm)
{
    const QString programFolder = lumiscroll::withTrailingSlash(lumiscroll::suiteFolder());
    if (const std::optional<BatchCommandLine> batch = parseBatchCommandLine(program, arguments)) {
        BatchEnvironment environment{lumiscroll::registry::currentUser(), programFolder, sendwise::showErrorText, send};
        return runBatch(program, *batch, environment);
    }
    {
        // The form is destroyed at the end of this block, before the send file is removed.
        std::unique_ptr<QWidget> form = makeForm(arguments);
        form->show();
        // The event loop's own exit code is dropped; the window program returns 0.
        QApplication::exec();
    }
    removeSendFile(programFolder);
    return 0;
}

BatchSend batchSendThrough(BatchSendAll sendAll)
{
    return [sendAll = std::move(sendAll)](const BatchSendRequest& request) {
        const QString programFolder = lumiscroll::withTrailingSlash(lumiscroll::suiteFolder());
        const CommunicateOptions options =
            sendwise::readCommunicateOptions(lumiscroll::registry::Root::CurrentUser, request.communicateKey);
        sendAll(request, batchSendParams(request, options, programFolder, sendwise::showErrorText));
    };
}

} // namespace messageediting
