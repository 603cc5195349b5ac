#pragma once
// Sendwise's own error procedures, handed to Wirelink in place of the
// caller's. Both may be called from the send worker; the box is shown by the
// GUI thread while the worker waits.

#include <QString>

namespace sendwise {

// For every Wirelink call of the send, registry and entry dialogs: the
// report followed by " called from Sendwise.dll", in the error box with OK.
void SendErrorProc(const QString& text);

// For the file checks of the brick dialogs: the report unchanged.
void BrickErrorProc(const QString& text);

} // namespace sendwise
