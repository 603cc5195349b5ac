#pragma once
// The error text service: turns a result code of the suite and a language
// into a help topic and up to four text lines. It takes every code the
// suite produces (1 to 481) and never fails for an unknown one. Thread-safe.

#include <QString>

#include <cstdint>

namespace faultbook {

// Line1 and Line3 carry texts in (a path, a line number, a port name); the
// three lines out hold the message in the requested language (0 English,
// 1 Slovak) and may be built from those texts. HelpContext receives the
// help topic of the code, Detail a number for the caller to hand back.
void FillErrorMessage(std::int32_t Code, std::int32_t& HelpContext, std::int32_t& Detail, QString& Line1,
                      QString& Line2, QString& Line3, QString& Line4, std::int32_t Language);

} // namespace faultbook
