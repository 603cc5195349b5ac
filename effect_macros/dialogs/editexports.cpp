// The edit exports and the dialog dispatcher: the core's block and page
// editors run over the dialogs of this library.
#include "effectra/effectra.h"

#include "effectra/macrotable.h"
#include "effectra/modulestate.h"

#include "effect_macros/core/frame.h"

#include "errordisplay.h"
#include "macroforms.h"

namespace effectra {

using detail::framedInt;

namespace {

using Editor = int (*)(const MacroFormHost&, std::int32_t, const QString&, int, bool, const ReaderContext&);

// Common body of EditMacro and EditMLMacro, which differ only in the editor they pass and in the
// meaning of number: a macro index for editBlock, a page number for editPage. The export name is
// handed to framedInt together with the caller's error handler.
int32_t framedEdit(const char* exportName, Editor edit, int32_t panelCode, const QString& fileName, int32_t number,
                   uint8_t reportErrorMode, int32_t errorShowTime, uint8_t newFlag, int32_t language,
                   const ErrorProc& onError)
{
    return framedInt(exportName, onError, [&]() -> int32_t {
        // The error display is bound before the editor runs, because the editor works over this
        // library's dialogs.
        dialogs::bindErrorDisplay();
        // The reader context is built anew for each call, from this call's file name and error
        // settings.
        return edit(dialogs::macroFormHost(), panelCode, fileName, number, newFlag != 0,
                    ModuleState::instance().context(fileName, reportErrorMode != 0, errorShowTime, language));
    });
}

} // namespace

int32_t EditMacro(int32_t PanelCode, const QString& FileName, int32_t MacroIndex, uint8_t ReportErrorMode,
                  int32_t ErrorShowTime, uint8_t NewFlag, int32_t Language, const ErrorProc& OnError)
{
    return framedEdit("EditMacro", &editBlock, PanelCode, FileName, MacroIndex, ReportErrorMode, ErrorShowTime,
                      NewFlag, Language, OnError);
}

// Takes the same path as EditMacro, with editPage in place of editBlock, so a change in framedEdit
// reaches both exports.
int32_t EditMLMacro(int32_t PanelCode, const QString& FileName, int32_t PageNo, uint8_t ReportErrorMode,
                    int32_t ErrorShowTime, uint8_t NewFlag, int32_t Language, const ErrorProc& OnError)
{
    return framedEdit("EditMLMacro", &editPage, PanelCode, FileName, PageNo, ReportErrorMode, ErrorShowTime,
                      NewFlag, Language, OnError);
}

int32_t FetchMacroForm(int32_t PanelCode, int32_t MacroNo, int32_t RepeatCount, const QString& Name,
                       uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                       int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("FetchMacroForm", OnError, [&]() -> int32_t {
        dialogs::bindErrorDisplay();
        // The values are positional and must follow the order of the request's fields. Params and
        // Block have the same type, so swapping them would still compile.
        MacroFormRequest request{PanelCode, MacroNo,       RepeatCount,   Name,    NewFlag != 0, Params,
                                 Block,     ReportErrorMode != 0, ErrorShowTime, Language};
        const int32_t result =
            fetchMacroForm(dialogs::macroFormHost(), request,
                           ModuleState::instance().context(QString(), ReportErrorMode != 0, ErrorShowTime, Language));
        // Both lists are copied back whatever the result, even 0. If fetchMacroForm throws, these
        // lines are skipped and nothing is written back.
        Params = request.params;
        Block = request.block;
        return result;
    });
}

// Ignores everything but OnError. The request carries only the direct command type and otherwise
// keeps its defaults, as does the reader context, so Params and Block return to the caller
// unchanged.
int32_t FetchMacroForm001(int32_t /*PanelCode*/, int32_t /*RepeatCount*/, const QString& /*Name*/,
                          uint8_t /*NewFlag*/, QStringList& /*Params*/, QStringList& /*Block*/,
                          uint8_t /*ReportErrorMode*/, int32_t /*ErrorShowTime*/, int32_t /*Language*/,
                          const ErrorProc& OnError)
{
    return framedInt("FetchMacroForm001", OnError, [&]() -> int32_t {
        MacroFormRequest request;
        request.macroNo = kDirectCommandType;
        return fetchMacroForm(dialogs::macroFormHost(), request, ReaderContext{});
    });
}

} // namespace effectra
