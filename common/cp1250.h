#pragma once
// Windows-1250, the code page of every document, log and scratch file of the
// suite, whatever the locale. Bytes 0x81, 0x83, 0x88, 0x90 and 0x98 have no
// character in the code page; they decode to the C1 control of the same value
// so that a read and a write give the file back unchanged.

#include <QByteArray>
#include <QString>

namespace lumiscroll {

QString decodeCp1250(const QByteArray& bytes);
// Characters the code page lacks are written as '?'.
QByteArray encodeCp1250(const QString& text);
// The code page byte of one character, or -1 when the code page lacks it.
int cp1250Byte(QChar c);
QChar cp1250Char(unsigned char byte);

} // namespace lumiscroll
