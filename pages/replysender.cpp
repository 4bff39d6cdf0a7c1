/*
 * Decodes the sender's subnet, device and type from bytes 17 to 20 of a datagram; type bytes 0x01
 * 0x2C give 300.
 */
#include "replysender.h"

#include "broadcastsocket.h"
#include "busnetwork.h"

namespace ReplySender {

const Field subnet = Field::u8(17);
const Field device = Field::u8(18);
const Field type = Field::u16be(19);

namespace {

// An invalid decode becomes 0, so callers can't tell it from a sent zero.
int valueOf(const Field &field, const QByteArray &datagram)
{
    const QVariant value = field.decode(datagram);
    return value.isValid() ? value.toInt() : 0;
}

} // namespace

Sender of(const QByteArray &datagram)
{
    return Sender{valueOf(subnet, datagram), valueOf(device, datagram), valueOf(type, datagram)};
}

Sender ofLastReply()
{
    return of(QByteArray(reinterpret_cast<const char *>(busSocket.reply()), int(busSocket.replyLength())));
}

} // namespace ReplySender
