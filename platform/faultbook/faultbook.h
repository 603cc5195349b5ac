#pragma once
// The error text service: turns a result code of the suite and a language
// into a help topic and up to four text lines. It takes every code the
// suite produces (1 to 481) and never fails for an unknown one, whatever its
// value. Thread-safe: it reads constant tables and keeps no state.

#include <QString>

#include <cstdint>

namespace faultbook {

// Line1 and Line3 carry texts in: Line1 the file, port or block the error is
// about, Line3 a line, block or page number as decimal text, or the port
// setting concerned, or any further hint. Out, in the requested language
// (1 Slovak, any other value English):
// - Line1 the headline with the code and, quoted, the text passed in;
// - Line2 what went wrong;
// - Line3 the text passed in, labelled ("Line: 12") where the code says
//   what it is, else unchanged;
// - Line4 the message on one line, for callers to hand back as ErrorText.
// HelpContext receives the help topic of the code (10000 + code; 10000 for
// an unknown code), Detail the code itself, for callers to hand back as
// ErrorCode.
void FillErrorMessage(std::int32_t Code, std::int32_t& HelpContext, std::int32_t& Detail, QString& Line1,
                      QString& Line2, QString& Line3, QString& Line4, std::int32_t Language);

} // namespace faultbook
