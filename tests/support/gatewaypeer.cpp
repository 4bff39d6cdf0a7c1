#include "gatewaypeer.h"

#include "busframes.h"
#include "crc16.h"
#include "testenv.h"
#include "zigbeegatewaydlg.h"

namespace GatewayPeer {

const QHostAddress address(QStringLiteral("127.0.0.2"));
const QByteArray mac = QByteArray::fromHex("a1b2c3d4e5f6");
const QString macText = QStringLiteral("a1:b2:c3:d4:e5:f6");

quint16 firmwarePort()
{
    // Bus ports are ten apart.
    return quint16(TestEnv::busPort() + 2);
}

QByteArray withCrc(QByteArray frame)
{
    appendCrc(reinterpret_cast<uchar *>(frame.data()), quint16(frame.size() - 2));
    return frame;
}

void putWord(QByteArray &bytes, int offset, int value)
{
    bytes[offset] = char((value >> 8) & 0xFF);
    bytes[offset + 1] = char(value & 0xFF);
}

int word(const QByteArray &bytes, int offset)
{
    return (uchar(bytes.at(offset)) << 8) | uchar(bytes.at(offset + 1));
}

QByteArray statusFrame(const StatusFields &f)
{
    QByteArray frame(f.length, '\0');
    frame[0] = char(0xCC);
    frame[1] = char(0xCC);
    putWord(frame, 2, f.length);
    putWord(frame, 4, 0x00B9);
    frame[7] = 6;
    frame.replace(8, 6, f.mac);
    frame[15] = f.sdk ? 1 : 0;
    frame[16] = char(f.subnet);
    frame[17] = char(f.device);
    frame[18] = char(f.mode);
    frame.replace(19, 4, f.ip);
    frame.replace(31, f.firmware.size(), f.firmware);
    frame[93] = f.daemonAck ? 1 : 0;
    frame[94] = f.lan ? 1 : 0;
    putWord(frame, 95, int(f.time >> 16));
    putWord(frame, 97, int(f.time & 0xFFFF));
    if (f.length >= 165) {
        frame.replace(99, f.daemon.size(), f.daemon);
        frame[162] = f.firmwareAck ? 1 : 0;
    }
    return withCrc(frame);
}

void prepare(ZigbeeGatewayDlg &dialog)
{
    dialog.replyTimeoutMs = 300;
    dialog.progressTimeoutMs = 500;
    dialog.settleMs = 0;
    dialog.streamGapMs = 1;
    dialog.resetTimeoutMs = 300;
    dialog.daemonPort = 6000;
    dialog.firmwarePort = firmwarePort();
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

SimGateway::SimGateway()
{
    for (QUdpSocket *socket : {&daemonSocket, &firmwareSocket}) {
        const quint16 port = socket == &daemonSocket ? TestEnv::busPort() : firmwarePort();
        socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        connect(socket, &QUdpSocket::readyRead, this, [this, socket, port] { read(*socket, port); });
    }
}

bool SimGateway::isListening() const
{
    return daemonSocket.state() == QAbstractSocket::BoundState && firmwareSocket.state() == QAbstractSocket::BoundState;
}

QList<int> SimGateway::subCommands() const
{
    QList<int> subs;
    for (const QByteArray &frame : frames)
        subs << uchar(frame.at(7));
    return subs;
}

void SimGateway::answer(uchar sub, const QByteArray &payload, const QByteArray &fromMac)
{
    QByteArray frame(16 + payload.size(), '\0');
    frame[0] = char(0xCC);
    frame[1] = char(0xCC);
    putWord(frame, 2, frame.size());
    putWord(frame, 4, 0x00B9);
    frame[7] = char(sub);
    frame.replace(8, 6, fromMac);
    frame.replace(14, payload.size(), payload);
    daemonSocket.writeDatagram(withCrc(frame), QHostAddress::LocalHost, TestEnv::busPort());
}

void SimGateway::answerHeld()
{
    silent = false;
    silentFromChunk = -1;
    if (!frames.isEmpty())
        respond(frames.last());
}

void SimGateway::read(QUdpSocket &socket, quint16 port)
{
    while (socket.hasPendingDatagrams()) {
        QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
        QHostAddress from;
        quint16 fromPort = 0;
        socket.readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
        const auto *data = reinterpret_cast<const uchar *>(datagram.constData());
        if (Bus::isBusPacket(data, datagram.size())) {
            handleBusPacket(datagram, from, fromPort);
            continue;
        }
        if (datagram.size() < 16 || uchar(datagram.at(0)) != 0xCC || word(datagram, 4) != 0x00B8)
            continue;
        frames << datagram;
        framePorts << port;
        if (!silent)
            respond(datagram);
    }
}

void SimGateway::handleBusPacket(const QByteArray &packet, const QHostAddress &from, quint16 fromPort)
{
    if (word(packet, 21) != 0xA158)
        return;
    ++resets;
    resetRequest = packet;
    if (!resetAnswered)
        return;
    const QByteArray content = packet.mid(25, uchar(packet.at(16)) - 11) + QByteArray(1, char(resetResult));
    QByteArray reply = Bus::datagramPrefix(address.toString());
    reply.append(char(11 + content.size()));
    reply.append(char(80));
    reply.append(char(1));
    reply.append(char(0x81));
    reply.append(char(0x2A));
    reply.append(char(0xA1));
    reply.append(char(0x59));
    reply.append(packet.at(17));
    reply.append(packet.at(18));
    reply.append(content);
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(reply.constData()) + 16, quint16(reply.size() - 16));
    reply.append(char(crc >> 8));
    reply.append(char(crc & 0xFF));
    daemonSocket.writeDatagram(reply, from, fromPort);
}

void SimGateway::respond(const QByteArray &frame)
{
    const uchar sub = uchar(frame.at(7));
    const QByteArray to = answerMac.isEmpty() ? frame.mid(8, 6) : answerMac;
    switch (sub) {
    case 1:
        answer(1, QByteArray(), to);
        break;
    case 4: {
        if (silentFromChunk >= 0 && word(frame, 16) >= silentFromChunk)
            break;
        QByteArray echo = frame.mid(14, 6);
        if (ack == Ack::WrongIndex)
            putWord(echo, 2, word(echo, 2) + 1);
        answer(4, echo, to);
        break;
    }
    case 2: {
        const int index = word(frame, 16);
        const int count = word(frame, 18);
        if (index == count - 1 && answerStreamed && lastChunks++ >= streamedAnswerAfter)
            answer(2, QByteArray(), to);
        break;
    }
    case 3: {
        lastChunks = 0;
        QByteArray payload(4, '\0');
        putWord(payload, 2, steps);
        answer(3, payload, to);
        const int reported = laterSteps >= 0 ? laterSteps : steps;
        for (int k = 1; k < steps; ++k) {
            if (lastProgressLost && k + 1 == steps)
                break;
            putWord(payload, 0, k);
            putWord(payload, 2, reported);
            answer(3, payload, to);
            if (reported < steps)
                break;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace GatewayPeer
