#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>

class QUdpSocket;

// Loopback has no broadcast that reaches sockets bound to their own
// addresses, so a test's "bus" is this hub: it stands at the bus target
// (KEZ_BUS_TARGET), passes every datagram the tool sends to each simulated
// device's address, and every device's answer back to the tool. Several
// SimDevices on different 127.0.0.x addresses so hear one broadcast.
class SimBusHub : public QObject
{
    Q_OBJECT

public:
    SimBusHub(const QHostAddress &address, quint16 port, QObject *parent = nullptr);

    bool isListening() const;
    void addDevice(const QHostAddress &address);
    void removeDevice(const QHostAddress &address);
    // Datagrams the tool sent through the hub.
    int forwardedRequests() const { return requests; }

private:
    void readPending();

    QUdpSocket *socket;
    quint16 busPort;
    QList<QHostAddress> devices;
    QHostAddress toolAddress;
    quint16 toolPort = 0;
    int requests = 0;
};
