#include "zigbeereply.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "field.h"
#include "globals.h"

#include <QHostAddress>

namespace {

// The head of the replies: the sub-command, then (77, 78) the status.
const Field replySubCommand = Field::u8(0);
const Field replyStatus = Field::u8(1);

int byteOf(const Field &field, const QByteArray &content)
{
    const QVariant value = field.decode(content);
    return value.isValid() ? value.toInt() : -1;
}

} // namespace

int ZigbeeReply::subCommand() const
{
    return byteOf(replySubCommand, content);
}

int ZigbeeReply::status() const
{
    return byteOf(replyStatus, content);
}

bool ZigbeeReply::take(QByteArray data, const QHostAddress &sender, int subnetId, int deviceId, ZigbeeReply &reply)
{
    data.truncate(8192);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (!busSocket.acceptsSender(sender) || !Bus::isBusPacket(bytes, data.size()))
        return false;
    if (bytes[17] != uchar(subnetId) || bytes[18] != uchar(deviceId))
        return false;
    if ((bytes[21] << 8 | bytes[22]) != 0x2025)
        return false;
    reply.content = data.mid(25, qMax(0, int(bytes[16]) - 11));
    reply.sourceSubnet = bytes[17];
    reply.targetSubnet = bytes[23];
    reply.targetDevice = bytes[24];
    return !reply.content.isEmpty();
}
