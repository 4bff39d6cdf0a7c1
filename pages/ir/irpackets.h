#pragma once

#include <QByteArray>
#include <QVector>

// A message longer than one request carries goes to an IR emitter in
// numbered packets on 0xD906: two leading bytes that say what it is, the
// whole length (high byte first), the packet's number from 1 and the count,
// then the packet's share of the message.
namespace IrPackets {

// Bytes a packet carries: 32 on Zigbee devices, else 48.
int packetSize(int deviceType);
// The longest message the packets can carry: the count is one byte, and the
// device's buffer holds 10000 bytes.
int longestMessage(int packetSize);
// The request contents, in order; none for an empty message.
QVector<QByteArray> split(char first, char second, const QByteArray &message, int packetSize);

} // namespace IrPackets
