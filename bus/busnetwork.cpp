#include "busnetwork.h"

#include "broadcastsocket.h"
#include "serialport.h"

#include <QNetworkInterface>

// One translation unit keeps the construction order of the bus objects fixed.
QString ipPortMac;
QString networkPassword;
QString serverIp;
QString domainName;
QString hostIp;
BroadcastSocket busSocket;
SerialPort serialPort;
QString subId;
QString devId;

int netStyle = 0;

bool isHostAddressCandidate(const QHostAddress &address)
{
    return !address.isNull() && address != QHostAddress(QHostAddress::LocalHost)
        && address.protocol() == QAbstractSocket::IPv4Protocol;
}

QHostAddress hostBroadcastAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (isHostAddressCandidate(address) && address.toString() == hostIp)
                return entry.broadcast();
        }
    }
    return QHostAddress(QHostAddress::Broadcast);
}
