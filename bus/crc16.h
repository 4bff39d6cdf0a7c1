#pragma once

#include <QtGlobal>

// CRC-16/XMODEM (polynomial 0x1021, start 0, no reflection), the check of every
// bus packet and frame. Written high byte first after the bytes it covers.
quint16 crc16(const uchar *data, quint16 length);
// The CRC of earlier bytes carried on over more, for running checks.
quint16 crc16Continue(quint16 crc, const uchar *data, quint16 length);

// Writes the CRC of the first n bytes into bytes n and n + 1.
void appendCrc(uchar *buffer, quint16 n);

// True when bytes n and n + 1 hold the CRC of the first n bytes.
bool checkCrc(const uchar *buffer, quint16 n);
