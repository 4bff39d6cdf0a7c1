/*
 * Relays datagrams between one tool and a list of simulated devices, telling them apart by sender
 * address alone. A datagram from a listed address goes to the tool; one from elsewhere makes its
 * sender the tool, counts as a request and is copied to each device on busPort. A device must
 * therefore be added before it sends, or it is taken for the tool.
 */
#include "simbushub.h"

#include <QUdpSocket>

SimBusHub::SimBusHub(const QHostAddress &address, quint16 port, QObject *parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
    , busPort(port)
{
    socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    connect(socket, &QUdpSocket::readyRead, this, &SimBusHub::readPending);
}

bool SimBusHub::isListening() const
{
    return socket->state() == QAbstractSocket::BoundState;
}

void SimBusHub::addDevice(const QHostAddress &address)
{
    if (!devices.contains(address))
        devices << address;
}

void SimBusHub::removeDevice(const QHostAddress &address)
{
    devices.removeAll(address);
}

void SimBusHub::readPending()
{
    while (socket->hasPendingDatagrams()) {
        QByteArray datagram(int(socket->pendingDatagramSize()), '\0');
        QHostAddress from;
        quint16 port = 0;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &from, &port);
        if (read < 0)
            continue;
        datagram.resize(int(read));
        if (devices.contains(from)) {
            // Until a tool has sent something there is no port to answer to, and the device's
            // datagram is dropped.
            if (toolPort != 0)
                socket->writeDatagram(datagram, toolAddress, toolPort);
            continue;
        }
        toolAddress = from;
        toolPort = port;
        ++requests;
        for (const QHostAddress &device : qAsConst(devices))
            socket->writeDatagram(datagram, device, busPort);
    }
}
