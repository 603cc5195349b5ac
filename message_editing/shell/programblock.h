#pragma once
// The program block of a document editor: the batch run ("document /s",
// "/S" or "/s:Profile") without a main window, or the window program; both
// end by removing "SendFile.sen" from the program folder, with exit code 0.

#include "message_editing/core/batchrun.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace messageediting {

// The window program's main form for the command line's arguments.
using MainFormFactory = std::function<std::unique_ptr<QWidget>(const QStringList& arguments)>;

// arguments: the command line without the program's own name. Runs the
// event loop of the existing application for the window program.
int runEditorProgram(EditorProgram program, const QStringList& arguments, const BatchSend& send,
                     const MainFormFactory& makeForm);

// The shared dialogs library's send of a batch run: the request's
// communication options read from the registry and turned into the send's
// parameters for sendAll.
using BatchSendAll = std::function<void(const BatchSendRequest& request, const SendAllParams& params)>;
BatchSend batchSendThrough(BatchSendAll sendAll);

} // namespace messageediting
