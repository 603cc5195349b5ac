#pragma once
// The effect macro library's use of the export frame: its file name in the
// reports, and 1 as the result after a caught exception.

#include "common/exportframe.h"

#include <cstdint>
#include <utility>

namespace effectra::detail {

inline constexpr const char* kLibraryFileName = "Effectra.dll";

template <class Body>
std::int32_t framedInt(const char* exportName, const lumiscroll::ErrorProc& onError, Body&& body)
{
    return lumiscroll::framedCall(kLibraryFileName, exportName, onError, std::forward<Body>(body),
                                  [] { return std::int32_t{1}; });
}

} // namespace effectra::detail
