#pragma once
// What the send does with the chosen target around the send pass: the
// connection check before it and the manual time and date entry after it.

#include "shared_dialogs/core/sendall.h"

namespace sendwise {

// Whether the panel at the current port and address answers; a failure is
// shown before it returns. 0 when it answers.
std::int32_t checkSendConnection(const core::SendState& state);

// The manual time and date entry after the send pass.
void enterSendTimeDate(const core::SendState& state);

} // namespace sendwise
