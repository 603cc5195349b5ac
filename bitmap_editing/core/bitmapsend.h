#pragma once
// The sends of the bitmap editors, without their windows: where the next
// send goes (port, address, panel name and row addresses) and how it
// follows the communication options, and the parameters of the shared
// dialogs library's picture and font send-all for a send from the window
// and for the batch run.

#include "batch_send/batchsend.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/sendall.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace bitmapedit {

using sendwise::core::CommunicateOptions;

enum class BitmapKind { Picture, Font };

// "16" to "22": the row addresses a panel has until the registry says
// otherwise.
QStringList defaultSendAddresses();

struct SendTarget {
    QString port;
    std::int32_t address = 0;
    QString panelName;
    QStringList sendAddresses = defaultSendAddresses();
    bool operator==(const SendTarget&) const = default;
};

// The options' default port, address and panel name.
SendTarget defaultSendTarget(const CommunicateOptions& options);

// After every New and open: the defaults, and with selection by panel name
// the registered panel of the default panel name (the defaults filling what
// its entry lacks).
SendTarget loadSendTarget(const CommunicateOptions& options);

// The follow-up of the communication dialog, options being those read
// after it. By port and address the target becomes the defaults. By panel
// name, when the default panel name differs from previousDefaultName, the
// document is modified (true is answered) and a registered panel of that
// name gives the target its name, port, address and row addresses (the
// old values filling what its entry lacks); an unchanged name changes
// nothing.
bool followCommunicateOptions(SendTarget& target, const QString& previousDefaultName,
                              const CommunicateOptions& options);

// What a send of a picture or font file needs besides the options.
struct BitmapSendSetup {
    QString programFolder; // relative bricks are resolved against it
    QString sendFileName;  // the program's send file, in the program folder
    std::int32_t panelCode = 0;
    std::int32_t language = 0;
};

// The send-all parameters of a send from the window: syntax values 1, 1,
// 1, 2, no send file written, both passes, InterDelay 400, EndChars 1, the
// target, the suite's panel registry, and the options for the rest (the
// log file only when the options create one).
sendwise::core::SendAllParams windowSendParams(const CommunicateOptions& options, const SendTarget& target,
                                               const BitmapSendSetup& setup);

// The same for a batch run: the options' defaults as the target, the
// profile's passes, delay and end bytes, "ComParam", Slovak.
sendwise::core::SendAllParams batchSendParams(const CommunicateOptions& options,
                                              const batchsend::BatchSendRequest& request,
                                              const BitmapSendSetup& setup);

} // namespace bitmapedit
