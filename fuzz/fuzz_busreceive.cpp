// The bus object's receive path in LAN style: a datagram arrives over
// loopback, is queued, taken as the reply and checked against the request
// with the flags the first input byte sets; its content and bytes are read.
#include "broadcastsocket.h"
#include "globals.h"

#include "fuzzsupport.h"

#include <QUdpSocket>

#include <cstdint>

namespace {

QUdpSocket *sender()
{
    static QUdpSocket *socket = nullptr;
    if (!socket) {
        // Runs inside a loopback-only namespace like every test; the port is
        // the test's own (KEZ_BUS_PORT), or one of this target's.
        if (qEnvironmentVariableIsEmpty("KEZ_BUS_PORT"))
            qputenv("KEZ_BUS_PORT", "29950");
        qputenv("KEZ_BUS_TARGET", "127.0.0.1");
        netStyle = 0;
        if (!busSocket.openNetwork())
            qFatal("the bus cannot bind its port");
        busSocket.setOwnAddress(1, 254);
        socket = new QUdpSocket();
        if (!socket->bind(QHostAddress(QHostAddress::LocalHost), 0))
            qFatal("no loopback socket");
    }
    return socket;
}

} // namespace

KEZ_FUZZ_TARGET(busreceive)
{
    if (size < 4 || size > 9000)
        return 0;
    FuzzSupport::initialise();
    QUdpSocket *socket = sender();
    const int flags = data[0] & 0x1F;
    const quint16 operation = quint16((data[1] << 8) | data[2]);
    const uchar content[2] = {data[3], uchar(data[3] ^ 0x5A)};
    busSocket.clearReceived();
    busSocket.buildPacket(13, operation, 1, 20, content, 2);
    const QByteArray datagram = FuzzSupport::bytes(data + 4, size - 4);
    if (socket->writeDatagram(datagram, QHostAddress::LocalHost, BroadcastSocket::busPort()) != datagram.size())
        return 0;
    busSocket.slotsReadyRead();
    if (busSocket.waitReply(1, flags) || busSocket.replyLength() > 0) {
        if (busSocket.replyLength() > BroadcastSocket::bufferSize)
            __builtin_trap();
        const QByteArray replyContent = busSocket.replyContent();
        if (!replyContent.isEmpty() && 25 + replyContent.size() > busSocket.replyLength())
            __builtin_trap();   // content past the bytes that arrived
        for (const int offset : {0, 16, 25, 26, int(size) - 5, 8191, 8192})
            busSocket.replyByte(offset);
        busSocket.replyStatus(25);
    }
    busSocket.clearReceived();
    return 0;
}
