#include "crc16.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[size_t(i)] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> crcTable = makeTable();

} // namespace

quint16 crc16(const uchar *data, quint16 length)
{
    return crc16Continue(0, data, length);
}

quint16 crc16Continue(quint16 crc, const uchar *data, quint16 length)
{
    for (quint16 i = 0; i < length; ++i)
        crc = quint16(((crc << 8) & 0xFFFF) ^ crcTable[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

void appendCrc(uchar *buffer, quint16 n)
{
    const quint16 crc = crc16(buffer, n);
    buffer[n] = uchar(crc >> 8);
    buffer[n + 1] = uchar(crc & 0xFF);
}

bool checkCrc(const uchar *buffer, quint16 n)
{
    const quint16 crc = crc16(buffer, n);
    return buffer[n] == uchar(crc >> 8) && buffer[n + 1] == uchar(crc & 0xFF);
}
