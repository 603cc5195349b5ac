#pragma once
// Wirelink's use of the export frame: its library file name as the suite's
// callers show it in reports.

#include "common/exportframe.h"

namespace wirelink::detail {

inline constexpr const char* kLibraryFileName = "Wirelink.dll";

template <class Body>
std::int32_t framedInt(const char* exportName, const lumiscroll::ErrorProc& onError, Body&& body)
{
    return lumiscroll::framedCall(kLibraryFileName, exportName, onError, std::forward<Body>(body),
                                  [] { return std::int32_t{4}; });
}

} // namespace wirelink::detail
