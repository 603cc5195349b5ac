// Folionaut, the page editor of the suite: "folionaut [page document]"
// opens the window, "folionaut document /s" or "/s:Profile" sends the page
// document to its registered panel without it.

#include "message_editing/core/pagesend.h"
#include "message_editing/folionaut/mainform.h"
#include "message_editing/shell/programblock.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"
#include "sendwise/sendwise.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    lumiscroll::ProgramArguments commandLine(argc, argv);
    QApplication app(commandLine.toolkitArgc(), commandLine.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(QStringLiteral("Folionaut"));
    if (commandLine.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Folionaut"), commandLine.refusal());
        return 1;
    }
    using namespace messageediting;
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        if (const auto page = pageBatchSendParams(lumiscroll::registry::currentUser(), request.document, params))
            sendwise::MLSendAll(*page);
    });
    return runEditorProgram(EditorProgram::Folionaut, commandLine.arguments().mid(1), send,
                            [](const QStringList& arguments) { return std::make_unique<folionaut::TMainForm>(arguments); });
}
