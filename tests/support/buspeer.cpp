#include "buspeer.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "globals.h"
#include "simdevice.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace BusPeer {

namespace {
constexpr quint16 markerOperation = 0x7FF0;
}

QByteArray packet(quint16 operation, const QByteArray &content, uchar subnet, uchar device)
{
    return Bus::buildDatagram(QStringLiteral("127.0.0.3"), subnet, device, operation, 1, 254, content);
}

bool deliver(const QByteArray &datagram)
{
    qRegisterMetaType<QHostAddress>("QHostAddress");
    QSignalSpy spy(&busSocket, &BroadcastSocket::dataIsComming);
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0))
        return false;
    socket.writeDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")), TestEnv::busPort());
    socket.waitForBytesWritten(1000);
    return spy.wait(3000);
}

bool deliver(quint16 operation, const QByteArray &content, uchar subnet, uchar device)
{
    return deliver(packet(operation, content, subnet, device));
}

bool settle(SimDevice &device)
{
    Bus::declareForTests({markerOperation, "", Bus::Kind::Read});
    device.setBehaviour(markerOperation, SimDevice::Behaviour::Silent);
    const int before = device.requestCount(markerOperation);
    busSocket.sendPacket(11, markerOperation, device.subnet(), device.device(), nullptr, 0);
    QElapsedTimer clock;
    clock.start();
    while (device.requestCount(markerOperation) == before && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return device.requestCount(markerOperation) > before;
}

QList<QByteArray> contents(const SimDevice &device, quint16 operation)
{
    QList<QByteArray> found;
    for (const QByteArray &datagram : device.requests()) {
        if (datagram.size() < 27)
            continue;
        const quint16 op = quint16((uchar(datagram.at(21)) << 8) | uchar(datagram.at(22)));
        if (op != operation)
            continue;
        const int length = uchar(datagram.at(16));
        found << datagram.mid(25, qMax(0, qMin(length - 11, datagram.size() - 27)));
    }
    return found;
}

QStringList contentsHex(const SimDevice &device, quint16 operation)
{
    QStringList hex;
    for (const QByteArray &content : contents(device, operation))
        hex << QString::fromLatin1(content.toHex(' '));
    return hex;
}

} // namespace BusPeer
