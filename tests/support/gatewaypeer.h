#pragma once

// A Zigbee Wi-Fi gateway on loopback for the gateway dialog's tests: the
// status frames it sends unasked, and a peer that answers the upgrade's
// frames as the gateway does, or drops what a case asks it to.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include <functional>

class ZigbeeGatewayDlg;

namespace GatewayPeer {

// Where the gateway listens, and its MAC.
extern const QHostAddress address;   // 127.0.0.2
extern const QByteArray mac;         // a1:b2:c3:d4:e5:f6
extern const QString macText;

// The gateway's firmware port: beside the bus port (its daemon port) as
// 6020 stands beside 6000, and each test program's own.
quint16 firmwarePort();

QByteArray withCrc(QByteArray frame);
void putWord(QByteArray &bytes, int offset, int value);
int word(const QByteArray &bytes, int offset);

struct StatusFields
{
    QByteArray mac = GatewayPeer::mac;
    bool sdk = true;
    uchar subnet = 1;
    uchar device = 80;
    uchar mode = 1;
    QByteArray ip = QByteArray::fromHex("7f000132");   // 127.0.1.50
    QByteArray firmware = "Kez ZB Gateway V1.05";
    bool daemonAck = false;
    bool lan = true;
    quint32 time = 1700000000;
    int length = 101;
    QByteArray daemon;
    bool firmwareAck = false;
};

QByteArray statusFrame(const StatusFields &f);

// The dialog's waits shortened for a gateway that answers at once, and its
// ports those of the peer.
void prepare(ZigbeeGatewayDlg &dialog);

// A file's bytes that differ from chunk to chunk.
QByteArray pattern(int size);

// The gateway: the daemon port is the bus port (6000 on a real network),
// the firmware port firmwarePort(). It answers what the tool asks and keeps
// every upgrade frame it heard, with the port it came in on.
class SimGateway : public QObject
{
public:
    enum class Ack { Right, WrongIndex };

    QList<QByteArray> frames;
    QList<quint16> framePorts;
    QByteArray answerMac;         // answers as another gateway when set
    int steps = 3;
    int laterSteps = -1;          // steps reported by the progress frames, when not steps
    bool lastProgressLost = false; // the progress frame that reaches the last step never goes
    int streamedAnswerAfter = 0;  // repetitions of the last streamed chunk before it answers
    bool answerStreamed = true;
    Ack ack = Ack::Right;
    bool silent = false;
    int silentFromChunk = -1;     // acknowledged chunks from this index on go unanswered
    uchar resetResult = 0xF8;
    bool resetAnswered = true;
    int resets = 0;
    QByteArray resetRequest;

    SimGateway();

    bool isListening() const;
    QList<int> subCommands() const;
    void answer(uchar sub, const QByteArray &payload, const QByteArray &fromMac);
    // Answers the last frame heard, which went unanswered, and what follows.
    void answerHeld();

private:
    void read(QUdpSocket &socket, quint16 port);
    void handleBusPacket(const QByteArray &packet, const QHostAddress &from, quint16 fromPort);
    void respond(const QByteArray &frame);

    QUdpSocket daemonSocket;
    QUdpSocket firmwareSocket;
    int lastChunks = 0;
};

} // namespace GatewayPeer
