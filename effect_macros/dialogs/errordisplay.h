#pragma once
// The library's message displays: the core's messages go to Sendwise's
// ErrorMessage, and the Effectra error box shows an error procedure's text.

#include <QString>

namespace effectra::dialogs {

// Installs ErrorMessage as the core's display (done at load; repeating it
// is harmless).
void bindErrorDisplay();

// The Effectra error box: the text in an error box with OK.
void effectraErrorBox(const QString& text);

} // namespace effectra::dialogs
