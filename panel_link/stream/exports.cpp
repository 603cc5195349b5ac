// The command language exports: the check of one command string and the
// code-set conversion.

#include "panel_link/frame.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelcodepage.h"
#include "wirelink/wirelink.h"

namespace wirelink {

int32_t CheckStringSyntax(const QString& Text, int32_t Kind, int32_t PanelCode, int32_t& ErrorCode,
                          QString& ErrorText, const ErrorProc& OnError)
{
    // Only the text matters; the other parameters keep the export's shape.
    (void)Kind;
    (void)PanelCode;
    (void)ErrorCode;
    (void)ErrorText;
    return detail::framedInt("CheckStringSyntax", OnError, [&] { return compileCommandString(Text).result; });
}

void ChangeCodeSet(QString& Result, const QString& Text, int32_t Convert, const ErrorProc& OnError)
{
    lumiscroll::framedCall(
        detail::kLibraryFileName, "ChangeCodeSet", OnError,
        [&] { Result = Convert == 0 ? Text : toPanelCodeSet(Text); },
        [] {});
}

} // namespace wirelink
