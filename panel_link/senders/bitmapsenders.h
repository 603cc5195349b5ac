#pragma once
// The senders of pictures and fonts, and what the shot and time plan senders
// and the send pass share with them.

#include "common/panelcode.h"
#include "panel_link/senders/messagesenders.h"

#include <QString>

#include <cstdint>

namespace wirelink {

struct DocumentSend {
    lumiscroll::PanelCode panelCode = 0;
    bool synchroAfter = false;
    std::int32_t interDelay = 0;
    LineAddress line;
    std::int32_t slot = 1;
    SendReporting reporting;
};

std::int32_t sendPictureSteps(const QString& fileName, const DocumentSend& send);
std::int32_t sendFontSteps(const QString& fileName, const DocumentSend& send);

} // namespace wirelink
