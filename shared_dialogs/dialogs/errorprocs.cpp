#include "shared_dialogs/dialogs/errorprocs.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/errorbox.h"

namespace sendwise {

void SendErrorProc(const QString& text)
{
    // The library's name as the suite's reports have always given it.
    showErrorText(text + QStringLiteral(" called from Sendwise.dll"));
}

void BrickErrorProc(const QString& text)
{
    showErrorText(text);
}

} // namespace sendwise
