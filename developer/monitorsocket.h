#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

class QElapsedTimer;
class QUdpSocket;

namespace Monitor {

// The monitor's own bus socket (not the main program's bus object, whose name
// it shares). It listens on the bus port, hands every datagram unchanged to
// the main window and sends the packets typed by hand as one datagram each.
// It never waits for replies or retries a send. It also carries the status
// texts of the windows (signalsInformation).
class BroadcastSocket : public QObject
{
    Q_OBJECT

public:
    static constexpr int bufferSize = 8192;
    // A read notice drains the socket, but hands the window back its turn
    // after this long; the rest come with the next notice.
    static constexpr int drainSliceMs = 10;
    // What the kernel may hold for the monitor while the window is busy.
    static constexpr int receiveBufferBytes = 8 * 1024 * 1024;

    explicit BroadcastSocket(QObject *parent = nullptr);
    ~BroadcastSocket() override;

    void openNetwork();
    void closeSocket();
    void setOwnAddress(uchar subnet, uchar device);

    void buildPrefix();
    void buildPacket(uchar length, quint16 operation, uchar subnet, uchar device, const uchar *content,
                     int count);
    void send();
    void sendRaw(const uchar *data, qint64 length);
    void clearPacket();
    bool appendByte(uchar byte);

    // What is in force, for the window and for checks.
    QString hostAddress() const { return hostIp; }
    QHostAddress broadcastAddress() const { return broadcast; }
    QHostAddress destination() const;
    quint16 port() const;
    const uchar *sendBuffer() const { return buffer; }
    qint64 sendLength() const { return length; }
    uchar ownSubnet() const { return ownSubnetId; }
    uchar ownDevice() const { return ownDeviceId; }
    bool isBound() const;
    // Datagrams the system dropped for this socket since it was bound (they
    // came while its receive buffer was full); 0 where it cannot tell.
    quint64 droppedDatagrams() const;
    int receiveBufferSize() const;

signals:
    void dataIsComming(quint8 *recvBuff, qlonglong recvLength, QHostAddress addr, ushort port);
    // After the datagrams of one read notice were handed on.
    void datagramsDrained();
    // The socket's drop count grew; total since it was bound.
    void datagramsDropped(quint64 total);
    void signalsInformation(QString info);

public slots:
    void readyRead();
    void slotsSafetyCheck();
    void bindSocket();
    void stateChanged(QAbstractSocket::SocketState state);

private:
    void readPending();
    void readDatagrams(const QElapsedTimer &slice);
    void selectHostIp();
    void findBroadcastAddress();
    void write(const uchar *data, qint64 count);
    void raiseReceiveBuffer();
    void checkDrops();

    QHostAddress broadcast;
    QHostAddress target;            // KEZ_BUS_TARGET, in place of the broadcast
    qint64 length = 0;
    uchar buffer[bufferSize];
    uchar receiveBuffer[bufferSize];
    QUdpSocket *udpSocket = nullptr;
    QTimer safetyTimer;
    QTimer bindRetryTimer;
    bool binding = false;
    bool bindFailed = false;     // the window was told the port cannot be had
    quint64 droppedBefore = 0;   // the count already reported
    uchar ownSubnetId = 0;
    uchar ownDeviceId = 0;
    QString hostIp;
};

// The program's one socket, made before main() runs.
extern BroadcastSocket monitorSocket;

} // namespace Monitor
