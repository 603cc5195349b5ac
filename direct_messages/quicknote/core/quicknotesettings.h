#pragma once
// Quicknote's settings key: "\SOFTWARE\Blenstad\Lumiscroll\3.25\Quicknote\3.25"
// of the current user, holding "LastMesName" (the message in the window at
// close, unless it was left modified) beside the values both tools keep.

#include "direct_messages/toolbase/core/directtool.h"

#include <QString>

namespace directmessages::quicknote {

class QuicknoteSession;

inline constexpr char16_t kProgramName[] = u"Quicknote";

// Reads the common values into tool and answers the stored last message
// name, "Unknown" without one.
QString readQuicknoteSettings(DirectTool& tool);

// Creates the key when missing and writes the values of the window at
// close.
registry::Status writeQuicknoteSettings(const DirectTool& tool, const QuicknoteSession& session);

} // namespace directmessages::quicknote
