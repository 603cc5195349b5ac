#pragma once
// The check pass and the send pass over a set of bricks. Both run on the
// send worker while the progress window polls the progress record; each
// starts with a reset of the record and ends by setting its final status:
// 32 after a check pass, 33 after a send pass in which every step, the
// synchronisation mark included, succeeded. A failing step leaves its code
// in the record and ends the pass with it.

#include "panel_link/documents/setchecks.h"
#include "panel_link/senders/sendreport.h"

#include <QString>

#include <cstdint>

namespace wirelink {

struct PassSet {
    documents::BrickSlots slots;
    QString baseDir;
    std::int32_t panelCode = 0;
    bool sendSubfiles = false;
    SendReporting reporting;
    // The limit every shot is compiled against; after a send pass the counter
    // of the last shot sent comes back here (a check pass leaves it).
    std::int32_t* streamLimit = nullptr;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
};

struct CheckPassOptions {
    bool syntaxFlag1 = true;
    std::int32_t syntaxValue1 = 0;
    bool syntaxFlag2 = true;
    std::int32_t syntaxValue2 = 0;
    bool writeSendFile = false;
    QString sendFileName;
    bool rowMode = false;
};

struct SendPassOptions {
    bool synchroAfter = false;
    bool timeDateSending = false;
    std::int32_t interDelay = 0;
    QString port;
    std::int32_t address = 0;
    std::int32_t endChars = 0;
};

std::int32_t runCheckPass(const PassSet& set, const CheckPassOptions& options);
std::int32_t runSendPass(const PassSet& set, const SendPassOptions& options);

} // namespace wirelink
