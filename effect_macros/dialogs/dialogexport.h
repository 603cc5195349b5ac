#pragma once
// The export of one macro dialog: the runner of its family (text or page
// effects) for the export's macro type, inside the library's frame.

#include "effect_macros/core/frame.h"

#define EFFECTRA_DIALOG_EXPORT(NAME, TYPE, RUNNER)                                                             \
    int32_t NAME(int32_t PanelCode, int32_t RepeatCount, const QString& Name, uint8_t NewFlag,                \
                 QStringList& Params, QStringList& Block, uint8_t ReportErrorMode, int32_t ErrorShowTime,    \
                 int32_t Language, const ErrorProc& OnError)                                                 \
    {                                                                                                        \
        return detail::framedInt(#NAME, OnError, [&] {                                                       \
            return RUNNER(TYPE, PanelCode, RepeatCount, Name, NewFlag, Params, Block, ReportErrorMode,       \
                          ErrorShowTime, Language);                                                          \
        });                                                                                                  \
    }
