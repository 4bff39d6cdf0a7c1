#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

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
    // Datagrams handled per read notice; the rest come with the next one, so
    // a flood of datagrams never starves the window.
    static constexpr int datagramsPerNotice = 32;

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

signals:
    void dataIsComming(quint8 *recvBuff, qlonglong recvLength, QHostAddress addr, ushort port);
    void signalsInformation(QString info);

public slots:
    void readyRead();
    void slotsSafetyCheck();
    void bindSocket();
    void stateChanged(QAbstractSocket::SocketState state);

private:
    void readPending();
    void selectHostIp();
    void findBroadcastAddress();
    void write(const uchar *data, qint64 count);

    QHostAddress broadcast;
    QHostAddress target;            // KEZ_BUS_TARGET, in place of the broadcast
    qint64 length = 0;
    uchar buffer[bufferSize];
    uchar receiveBuffer[bufferSize];
    QUdpSocket *udpSocket = nullptr;
    QTimer safetyTimer;
    QTimer bindRetryTimer;
    bool binding = false;
    uchar ownSubnetId = 0;
    uchar ownDeviceId = 0;
    QString hostIp;
};

// The program's one socket, made before main() runs.
extern BroadcastSocket monitorSocket;

} // namespace Monitor
