#pragma once

#include <QByteArray>

#include <initializer_list>

// Request bytes written out: byteList({0x7A, category, page}). (A braced
// QByteArray would take the first value as a size.)
inline QByteArray byteList(std::initializer_list<int> values)
{
    QByteArray bytes;
    bytes.reserve(int(values.size()));
    for (int value : values)
        bytes.append(char(value & 0xFF));
    return bytes;
}
