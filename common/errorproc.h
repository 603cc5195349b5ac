#pragma once
// The caller's error procedure that library functions take last: it receives
// the text of an exception the library caught. It may be empty (null).

#include <QString>

#include <functional>

namespace lumiscroll {

using ErrorProc = std::function<void(const QString& text)>;

} // namespace lumiscroll
