#pragma once

#include <QByteArray>
#include <QtGlobal>

// The frames Dravic sends: the boot-loader requests (as Pyrelle's, but with
// the source device type 0xFDFD in the bus packets and the transfer's device
// type in the long frames, and blocks of the model's size), and the gateway's
// own packet protocol on 0x2026. Built on Pyrelle's frame and CRC helpers.
namespace dravic {
namespace Frames {

constexpr quint16 sourceType = 0xFDFD;
constexpr quint16 opGatewayRequest = 0x2026;
constexpr quint16 opGatewayReply = 0x2027;

constexpr uchar gatewayStartCommand = 0x00;
constexpr uchar gatewayPacketCommand = 0x01;
constexpr uchar gatewayDataCommand = 0x02;
constexpr uchar gatewayStopCommand = 0x64;
// The gateway's answer to the start request: content 0x00 0xF8.
constexpr uchar gatewayStartStatus = 0xF8;

// The gateway moves images in packets of this size.
constexpr int packetSize = 1024;
// A write frame holds at most this many data bytes.
constexpr int maxBlockSize = 4096;

QByteArray deviceCheck(uchar subnet, uchar device);
QByteArray bootEntry(quint16 deviceType, uchar subnet, uchar device);
QByteArray blockRead(quint16 deviceType, uchar subnet, uchar device, uchar object, quint16 index,
                     quint16 count);
// size bytes from block; size must be 1 to maxBlockSize.
QByteArray blockWrite(quint16 deviceType, uchar subnet, uchar device, uchar object, quint16 index,
                      quint16 count, const uchar *block, int size);

struct GatewayStart
{
    uchar deviceSubnet = 0;
    uchar deviceId = 0;
    uchar transferMode = 0;
    quint16 deviceType = 0;
    uchar operationType = 0;
    uchar objectCode = 0;
    uchar baudCode = 0;
    quint16 blockSize = 0;
    quint16 blocks = 0;
    quint16 packets = 0;
};

QByteArray gatewayStart(uchar gatewaySubnet, uchar gatewayDevice, const GatewayStart &start);
// packet: packetSize bytes.
QByteArray gatewayPacket(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet,
                         uchar deviceId, quint16 index, const uchar *packet);
QByteArray gatewayAck(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet, uchar deviceId,
                      quint16 index, quint16 count);
QByteArray gatewayStop(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet, uchar deviceId);

} // namespace Frames
} // namespace dravic
