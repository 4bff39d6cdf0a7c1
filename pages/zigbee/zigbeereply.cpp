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
    data.truncate(Bus::maxDatagram);
    if (!busSocket.acceptsSender(sender))
        return false;
    const Bus::HeardPacket heard = Bus::heardPacket(data);
    if (!heard.valid || heard.subnet != subnetId || heard.device != deviceId || heard.operation != 0x2025)
        return false;
    reply.content = heard.content;
    reply.sourceSubnet = heard.subnet;
    reply.targetSubnet = heard.targetSubnet;
    reply.targetDevice = heard.targetDevice;
    return !reply.content.isEmpty();
}
