#pragma once
// One decoded message as a line of text, for the emulator program and for
// test failure messages.

#include "tools/panel_emulator/streamdecoder.h"

#include <QString>

namespace panel_emulator {

// For instance: "shot 2 to 20 (kind 0x23, 2 bytes, 3 end bytes): CoS(,)".
QString describeMessage(const DecodedMessage& message);

} // namespace panel_emulator
