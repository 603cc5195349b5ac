#pragma once
// How Setup shows a number of bytes: at most three digits before the unit,
// with up to two decimals after a comma ("5,12 GB", "700 MB", "50,1 kB").
// The units step by 1024; " Bytes", " kB", " MB", " GB", then " TB" for
// drives of a thousand gigabytes and more.

#include <QString>

namespace lumiscroll::installation {

QString freeSpaceText(qint64 bytes);

} // namespace lumiscroll::installation
