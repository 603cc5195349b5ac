// Tickerpad, the shot editor of the suite: "tickerpad [shot]" opens the
// window, "tickerpad shot /s [slot]" or "/s:Profile" sends the shot without
// it.

#include "message_editing/shell/programblock.h"
#include "message_editing/tickerpad/mainform.h"

#include "sendwise/sendwise.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tickerpad"));
    using namespace messageediting;
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        sendwise::SendShotAll(request.document, request.slot, params);
    });
    return runEditorProgram(EditorProgram::Tickerpad, QApplication::arguments().mid(1), send,
                            [](const QStringList& arguments) { return std::make_unique<tickerpad::TMainForm>(arguments); });
}
