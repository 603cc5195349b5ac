#pragma once
// Byte sequences written as tables of numbers in the tests.

#include <QByteArray>

#include <initializer_list>

namespace wirelink::test {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace wirelink::test
