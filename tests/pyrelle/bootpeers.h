#pragma once

#include "pseudoterminal.h"

// Loopback peers for the transfer tool's tests: a simulated device boot
// loader, reached over UDP (directly or through a simulated IP-to-bus
// gateway) or over a pseudo terminal standing in for a COM port.

#include "bootloaderpeer.h"
#include "crc16.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <array>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace peers {

// Runs an operation on a thread of its own while this thread keeps serving
// the peers; the operation's result, false when it outlasts the limit.
inline bool runOffThread(const std::function<bool()> &operation, int limitMs = 60000)
{
    std::atomic<bool> finished{false};
    std::atomic<bool> result{false};
    std::unique_ptr<QThread> worker(QThread::create([&]() {
        result = operation();
        finished = true;
    }));
    worker->start();
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker->wait();
    QCoreApplication::processEvents();
    return result;
}


// A packed application image for Halvic: header words at 2048.
inline QByteArray packedImage(int size, quint32 mcuType, quint32 mcuSize, quint32 deviceType,
                              const QByteArray &version, quint32 encryptVersion = 1)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 31 + 7) & 0xFF);
    if (size >= 2088) {
        putLittleEndian32(image, 2048, mcuType);
        putLittleEndian32(image, 2052, mcuSize);
        putLittleEndian32(image, 2056, deviceType);
        QByteArray text = version.left(24);
        text.append(24 - text.size(), '\0');
        image.replace(2060, 24, text);
        putLittleEndian32(image, 2084, encryptVersion);
    }
    return image;
}


// The datagram prefix of a peer at address.
inline QByteArray prefixOf(const QHostAddress &address)
{
    QByteArray prefix(4, '\0');
    qToBigEndian(address.toIPv4Address(), prefix.data());
    return prefix + QByteArray("DURAROZOZA");
}

// A peer on a loopback address and the test's bus port: the device itself
// (Direct) or a gateway with the device behind it (Gateway).
class SimNetPeer
{
public:
    enum class Mode { Direct, Gateway };

    SimNetPeer(Mode peerMode, SimBootLoader &bootLoader, const QHostAddress &address, quint16 port)
        : mode(peerMode)
        , device(bootLoader)
        , own(address)
    {
        socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this]() { readPending(); });
    }

    bool isBound() const { return socket.state() == QAbstractSocket::BoundState; }

    uchar gatewaySubnet = 3;
    uchar gatewayDevice = 4;
    // The device already runs its boot loader (a Continue transfer).
    bool inBootLoader = false;
    // Datagrams sent before each reply (replies that must be ignored).
    std::function<QList<QByteArray>(const QByteArray &reply)> before;
    // Replaces the gateway's wrapped replies, when set.
    std::function<QList<QByteArray>(const QByteArray &inner)> wrapOverride;
    // Stale datagrams sent right before the announcement of the boot loader.
    QList<QByteArray> staleBeforeAnnouncement;
    bool silent = false;

    QList<QByteArray> received;

    void sendFrame(const QByteArray &frame)
    {
        socket.writeDatagram(prefixOf(own) + frame, lastSender, lastPort);
    }

    QByteArray wrap(const QByteArray &inner) const
    {
        QByteArray content;
        content.append(char(0x04)).append(char(device.subnet)).append(char(device.device));
        appendWord(content, quint16(inner.size()));
        content.append(inner);
        return deviceFrame(true, gatewaySubnet, gatewayDevice, 0xFDFB, 0x2027, content);
    }

private:
    void reply(const QByteArray &frame)
    {
        if (before)
            for (const QByteArray &other : before(frame))
                sendFrame(other);
        sendFrame(frame);
    }

    void readPending()
    {
        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(datagram.data(), datagram.size(), &lastSender, &lastPort);
            received << datagram;
            if (silent || datagram.size() < 14 + 13)
                continue;
            const QByteArray frame = datagram.mid(14);
            if (mode == Mode::Direct) {
                for (const QByteArray &answer : device.handle(frame))
                    reply(answer);
            } else {
                handleAtGateway(frame);
            }
            device.repliesSent();
        }
    }

    void handleAtGateway(const QByteArray &frame)
    {
        if (uchar(frame[0]) == 0xAA) {
            // A plain bus packet passes to the device and back unchanged.
            for (const QByteArray &answer : device.handle(frame))
                reply(answer);
            return;
        }
        if (frame.size() < 15 || word(frame, 8) != 0x2026 || uchar(frame[10]) != gatewaySubnet
            || uchar(frame[11]) != gatewayDevice)
            return;
        const QByteArray content = frame.mid(12, frame.size() - 14);
        if (uchar(content[0]) == 0x03) {
            const quint32 baud = qFromBigEndian<quint32>(content.constData() + 1);
            reply(deviceFrame(true, gatewaySubnet, gatewayDevice, 0xFDFB, 0x2027, QByteArray("\x03", 1)));
            if (baud == 115200 && (device.bootEntered || inBootLoader)) {
                QTimer::singleShot(300, &socket, [this]() {
                    for (const QByteArray &stale : qAsConst(staleBeforeAnnouncement))
                        sendFrame(stale);
                    sendFrame(wrap(device.announcement()));
                });
            }
            return;
        }
        if (uchar(content[0]) != 0x04 || content.size() < 5)
            return;
        const QByteArray inner = content.mid(5, word(content, 3));
        if (inner.size() >= 9 && uchar(inner[0]) == 0xAA && word(inner, 7) == 0xA154) {
            QByteArray acknowledgement;
            acknowledgement.append(char(0x04)).append(char(device.subnet)).append(char(device.device));
            reply(deviceFrame(true, gatewaySubnet, gatewayDevice, 0xFDFB, 0x2027, acknowledgement));
        }
        for (const QByteArray &answer : device.handle(inner)) {
            if (wrapOverride) {
                for (const QByteArray &other : wrapOverride(answer))
                    sendFrame(other);
            } else {
                reply(wrap(answer));
            }
        }
    }

    Mode mode;
    SimBootLoader &device;
    QHostAddress own;
    QUdpSocket socket;
    QHostAddress lastSender;
    quint16 lastPort = 0;
};

// The device's boot loader behind a pseudo terminal: the tool opens the
// slave side as its COM port, the peer reads and writes the master side.
class SimSerialPeer
{
public:
    explicit SimSerialPeer(SimBootLoader &bootLoader)
        : device(bootLoader)
        , slavePath(line.slavePath())
    {
        line.onFrame = [this](const QByteArray &frame) {
            received << frame;
            if (!silent)
                answer(frame);
        };
    }

    bool isOpen() const { return line.isOpen(); }
    void write(const QByteArray &bytes) { line.write(bytes); }

private:
    PseudoTerminal line;
    SimBootLoader &device;

public:
    QString slavePath;
    QList<QByteArray> received; // whole frames, as written by the tool
    // Bytes written before each reply (another device's chatter).
    QByteArray noiseBefore;
    // A reply is written in two parts, split here, the second 400 ms later.
    int splitAt = -1;
    // Frames written in place of the first reply to each request, when set.
    std::function<QByteArray(const QByteArray &reply)> firstReplyInstead;
    bool announceAfterEntry = true;
    bool silent = false;

private:
    void answer(const QByteArray &frame)
    {
        const QList<QByteArray> replies = device.handle(frame);
        for (QByteArray reply : replies) {
            if (firstReplyInstead && !answeredBefore.contains(frame)) {
                answeredBefore.insert(frame);
                reply = firstReplyInstead(reply);
            }
            write(noiseBefore);
            if (splitAt > 0 && splitAt < reply.size()) {
                write(reply.left(splitAt));
                const QByteArray rest = reply.mid(splitAt);
                QTimer::singleShot(400, &timers, [this, rest]() { write(rest); });
            } else {
                write(reply);
            }
        }
        device.repliesSent();
        if (announceAfterEntry && uchar(frame[0]) == 0xAA && word(frame, 7) == 0xA154 && !replies.isEmpty())
            QTimer::singleShot(800, &timers, [this]() { write(device.announcement()); });
    }

    QSet<QByteArray> answeredBefore;
    // The context of the peer's delayed writes, last so that it goes first:
    // a write still pending when the peer goes is dropped with it.
    QObject timers;
};

} // namespace peers
