/*
 * Cuts a message into numbered request contents sized for the device type; number and count each
 * fill one byte, so split relies on a message within longestMessage.
 */
#include "irpackets.h"

#include "utilities.h"

namespace IrPackets {

int packetSize(int deviceType)
{
    return isZigbeeDeviceType(deviceType) ? 32 : 48;
}

int longestMessage(int packetSize)
{
    // 32-byte packets stop at 8160, 48-byte ones at 10000.
    return qMin(10000, 255 * packetSize);
}

QVector<QByteArray> split(char first, char second, const QByteArray &message, int packetSize)
{
    QVector<QByteArray> packets;
    const int length = message.size();
    // Rounds up: 100 bytes at 48 make packets of 48, 48 and 4.
    const int count = (length + packetSize - 1) / packetSize;
    for (int number = 1; number <= count; ++number) {
        QByteArray content;
        content += first;
        content += second;
        content += char(length >> 8 & 0xFF);
        content += char(length & 0xFF);
        content += char(number);
        content += char(count);
        content += message.mid((number - 1) * packetSize, packetSize);
        packets << content;
    }
    return packets;
}

} // namespace IrPackets
