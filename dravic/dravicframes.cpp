#include "dravicframes.h"

#include "bootframes.h"

namespace dravic {
namespace Frames {

namespace {

void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

QByteArray gatewayFrame(uchar gatewaySubnet, uchar gatewayDevice, const QByteArray &content)
{
    return BootFrames::longFrame(sourceType, opGatewayRequest, gatewaySubnet, gatewayDevice, content);
}

} // namespace

QByteArray deviceCheck(uchar subnet, uchar device)
{
    return BootFrames::busPacket(sourceType, BootFrames::opDeviceCheck, subnet, device, QByteArray());
}

QByteArray bootEntry(quint16 deviceType, uchar subnet, uchar device)
{
    return BootFrames::bootEntry(deviceType, subnet, device, sourceType);
}

QByteArray blockRead(quint16 deviceType, uchar subnet, uchar device, uchar object, quint16 index,
                     quint16 count)
{
    return BootFrames::blockRead(subnet, device, object, index, count, deviceType);
}

QByteArray blockWrite(quint16 deviceType, uchar subnet, uchar device, uchar object, quint16 index,
                      quint16 count, const uchar *block, int size)
{
    if (size < 1 || size > maxBlockSize)
        return QByteArray();
    return BootFrames::blockWrite(subnet, device, object, index, count, block, size, deviceType);
}

QByteArray gatewayStart(uchar gatewaySubnet, uchar gatewayDevice, const GatewayStart &start)
{
    QByteArray content;
    content.append(char(gatewayStartCommand));
    content.append(char(start.deviceSubnet)).append(char(start.deviceId));
    content.append(char(start.transferMode));
    appendWord(content, start.deviceType);
    content.append(char(start.operationType));
    content.append(char(start.objectCode));
    content.append(char(start.baudCode));
    appendWord(content, start.blockSize);
    appendWord(content, start.blocks);
    appendWord(content, quint16(packetSize));
    appendWord(content, start.packets);
    return gatewayFrame(gatewaySubnet, gatewayDevice, content);
}

QByteArray gatewayPacket(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet,
                         uchar deviceId, quint16 index, const uchar *packet)
{
    QByteArray content;
    content.reserve(5 + packetSize);
    content.append(char(gatewayPacketCommand));
    content.append(char(deviceSubnet)).append(char(deviceId));
    appendWord(content, index);
    content.append(reinterpret_cast<const char *>(packet), packetSize);
    return gatewayFrame(gatewaySubnet, gatewayDevice, content);
}

QByteArray gatewayAck(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet, uchar deviceId,
                      quint16 index, quint16 count)
{
    QByteArray content;
    content.append(char(gatewayDataCommand));
    content.append(char(deviceSubnet)).append(char(deviceId));
    appendWord(content, index);
    appendWord(content, count);
    return gatewayFrame(gatewaySubnet, gatewayDevice, content);
}

QByteArray gatewayStop(uchar gatewaySubnet, uchar gatewayDevice, uchar deviceSubnet, uchar deviceId)
{
    QByteArray content;
    content.append(char(gatewayStopCommand));
    content.append(char(deviceSubnet)).append(char(deviceId));
    return gatewayFrame(gatewaySubnet, gatewayDevice, content);
}

} // namespace Frames
} // namespace dravic
