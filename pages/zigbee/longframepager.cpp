#include "longframepager.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "crc16.h"
#include "framewait.h"

namespace {

constexpr quint16 pageRequest = 0xA156;
constexpr quint16 pageReply = 0xA157;
constexpr int frameStart = 14;   // after the datagram prefix

void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
}

int wordAt(const uchar *bytes, int at)
{
    return bytes[at] << 8 | bytes[at + 1];
}

} // namespace

LongFramePager::LongFramePager(int subnet, int device, int object)
    : subnetId(subnet)
    , deviceId(device)
    , objectCode(object)
{
}

QByteArray LongFramePager::writeRequest(int subnet, int device, int object, int page, int total, const QByteArray &data)
{
    QByteArray content;
    content.append(char(object)).append(char(0x02));
    appendWord(content, page);
    appendWord(content, total);
    appendWord(content, data.size());
    content.append(data);
    return Bus::buildLongFrame(hostIp, busSocket.ownSubnetId(), busSocket.ownDeviceId(), pageRequest, uchar(subnet),
                               uchar(device), content);
}

QByteArray LongFramePager::readRequest(int subnet, int device, int object, int page, int total)
{
    QByteArray content;
    content.append(char(object)).append(char(0x01));
    appendWord(content, page);
    appendWord(content, total);
    content.append(char(0xFF));
    return Bus::buildLongFrame(hostIp, busSocket.ownSubnetId(), busSocket.ownDeviceId(), pageRequest, uchar(subnet),
                               uchar(device), content);
}

bool LongFramePager::isReply(const uchar *bytes, qint64 length, int sub) const
{
    if (length <= 34 || bytes[14] != 0xBB || bytes[15] != 0xBB)
        return false;
    const int frameLength = wordAt(bytes, 16);
    if (frameLength < 2 || frameStart + 2 + frameLength > length)
        return false;
    if (bytes[18] != uchar(subnetId) || bytes[19] != uchar(deviceId) || wordAt(bytes, 22) != pageReply
        || bytes[24] != busSocket.ownSubnetId() || bytes[25] != busSocket.ownDeviceId()
        || bytes[26] != uchar(objectCode) || bytes[27] != uchar(sub))
        return false;
    return checkCrc(bytes + 16, quint16(frameLength - 2));
}

bool LongFramePager::write(int page, int total, const QByteArray &data, int tries, int timeoutMs) const
{
    return FrameWait::sendAndWait(Bus::Kind::Write, writeRequest(subnetId, deviceId, objectCode, page, total, data), QHostAddress::Broadcast,
                                  BroadcastSocket::busPort(), tries, timeoutMs,
                                  [this, page](const uchar *bytes, qint64 length) {
                                      return isReply(bytes, length, 0x02) && wordAt(bytes, 28) == page;
                                  });
}

bool LongFramePager::read(int page, int &total, QByteArray &data, int tries, int timeoutMs) const
{
    const auto accept = [this, page, &total, &data](const uchar *bytes, qint64 length) {
        if (!isReply(bytes, length, 0x01) || wordAt(bytes, 28) != page)
            return false;
        const int announced = wordAt(bytes, 30);
        const int n = wordAt(bytes, 32);
        // The page must lie within the frame (before its CRC) and fit a page.
        const int frameEnd = frameStart + 2 + wordAt(bytes, 16) - 2;
        if (announced < page || n == 0 || n > maxPageLength || 34 + n > frameEnd)
            return false;
        total = announced;
        data = QByteArray(reinterpret_cast<const char *>(bytes + 34), n);
        return true;
    };
    return FrameWait::sendAndWait(Bus::Kind::Read, readRequest(subnetId, deviceId, objectCode, page, total), QHostAddress::Broadcast,
                                  BroadcastSocket::busPort(), tries, timeoutMs, accept);
}

bool LongFramePager::readFilled(int page, int &total, QByteArray &data, int tries, int timeoutMs) const
{
    const auto accept = [this, page, &total, &data](const uchar *bytes, qint64 length) {
        // Only the page asked for, and one that names itself within the count.
        if (!isReply(bytes, length, 0x01) || wordAt(bytes, 28) != page)
            return false;
        const int frameEnd = frameStart + 2 + wordAt(bytes, 16) - 2;
        if (frameEnd < 34)
            return false;
        total = wordAt(bytes, 30);
        data = QByteArray(reinterpret_cast<const char *>(bytes + 34), qMin(frameEnd - 34, maxFilledLength));
        return true;
    };
    return FrameWait::sendAndWait(Bus::Kind::Read, readRequest(subnetId, deviceId, objectCode, page, total), QHostAddress::Broadcast,
                                  BroadcastSocket::busPort(), tries, timeoutMs, accept);
}
