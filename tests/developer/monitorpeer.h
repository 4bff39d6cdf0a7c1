#pragma once

// Helpers of the monitor's tests: datagrams as devices and gateways send
// them, a loopback peer that sends and receives them, and a count of what the
// monitor's socket has handed on.
#include "monitorsocket.h"
#include "testenv.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>
#include <QtTest>

namespace MonitorTest {

// CRC-16/XMODEM worked out bit by bit, apart from the program's table form,
// so that a slip in the program's CRC cannot make the frames built here agree
// with it. Checked against frames written out byte for byte in the tests.
inline quint16 crcOf(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (const char c : bytes) {
        crc ^= quint16(uchar(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// The bytes from index from on, with their CRC appended high byte first.
inline QByteArray withCrc(QByteArray bytes, int from = 0)
{
    const quint16 crc = crcOf(bytes.mid(from));
    bytes.append(char(crc >> 8));
    bytes.append(char(crc & 0xFF));
    return bytes;
}

// The four address bytes that open a datagram, written from the address itself.
inline QByteArray addressBytes(const QString &address)
{
    const quint32 ip = QHostAddress(address).toIPv4Address();
    return QByteArray::fromHex(QByteArray::number(ip, 16).rightJustified(8, '0'));
}

// A bus packet datagram from any source and device type.
inline QByteArray busPacket(quint16 type, quint16 operation, uchar sourceSubnet, uchar sourceDevice,
                            uchar targetSubnet, uchar targetDevice, const QByteArray &content = QByteArray())
{
    QByteArray d;
    d.append("\x7F\x00\x00\x03", 4);
    d.append("DURAROZOZA");
    d.append("\xAA\xAA", 2);
    d.append(char(11 + content.size()));
    d.append(char(sourceSubnet));
    d.append(char(sourceDevice));
    d.append(char(type >> 8));
    d.append(char(type & 0xFF));
    d.append(char(operation >> 8));
    d.append(char(operation & 0xFF));
    d.append(char(targetSubnet));
    d.append(char(targetDevice));
    d.append(content);
    return withCrc(d, 16);
}

// A long frame (0xBB 0xBB) behind the datagram prefix: source at 18-19, target at 24-25.
inline QByteArray longFrame(uchar sourceSubnet, uchar sourceDevice, uchar targetSubnet, uchar targetDevice,
                            const QByteArray &content = QByteArray())
{
    QByteArray d;
    d.append("\x7F\x00\x00\x03", 4);
    d.append("DURAROZOZA");
    d.append("\xBB\xBB", 2);
    const int n = 12 + content.size();   // length pair, 8 header bytes, content, CRC
    d.append(char(n >> 8));
    d.append(char(n & 0xFF));
    d.append(char(sourceSubnet));
    d.append(char(sourceDevice));
    d.append("\xFF\xFE\x12\x34", 4);
    d.append(char(targetSubnet));
    d.append(char(targetDevice));
    d.append(content);
    return withCrc(d, 16);
}

// A gateway frame: 0xCC 0xCC, whole length, command, data, CRC.
inline QByteArray gatewayFrame(quint16 command, const QByteArray &data)
{
    QByteArray f("\xCC\xCC", 2);
    const int n = 8 + data.size();
    f.append(char(n >> 8));
    f.append(char(n & 0xFF));
    f.append(char(command >> 8));
    f.append(char(command & 0xFF));
    f.append(data);
    return withCrc(f);
}

// A peer on a loopback address of its own and the test's bus port.
class Peer
{
public:
    explicit Peer(const QString &address = QStringLiteral("127.0.0.3"), quint16 port = 0)
    {
        socket.bind(QHostAddress(address), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }

    // To the monitor, which listens on every address of the bus port.
    void send(const QByteArray &datagram)
    {
        socket.writeDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")), TestEnv::busPort());
    }

    // Forgets whatever has arrived.
    void drain()
    {
        take(0, 0);
        while (socket.hasPendingDatagrams())
            socket.readDatagram(nullptr, 0);
    }

    quint16 port() const { return socket.localPort(); }
    bool isBound() const { return socket.state() == QAbstractSocket::BoundState; }

    // What reached this peer; waits up to limitMs for count datagrams.
    QList<QByteArray> take(int count = 1, int limitMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (received.size() < count && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (socket.hasPendingDatagrams()) {
                QByteArray d(int(socket.pendingDatagramSize()), '\0');
                socket.readDatagram(d.data(), d.size());
                received << d;
            }
        }
        QList<QByteArray> out = received;
        received.clear();
        return out;
    }

private:
    QUdpSocket socket;
    QList<QByteArray> received;
};

// Counts the datagrams the monitor's socket hands on. Connected after the
// window, so once the count is reached the window has handled them all.
class DeliveryCount
{
public:
    DeliveryCount()
    {
        connection = QObject::connect(&Monitor::monitorSocket, &Monitor::BroadcastSocket::dataIsComming,
                                      [this](quint8 *, qlonglong length, QHostAddress, ushort) {
                                          ++count;
                                          lengths << length;
                                      });
    }
    ~DeliveryCount() { QObject::disconnect(connection); }

    bool waitFor(int expected, int limitMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (count < expected && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return count >= expected;
    }

    int count = 0;
    QList<qlonglong> lengths;

private:
    QMetaObject::Connection connection;
};

} // namespace MonitorTest
