#pragma once

#include "pseudoterminal.h"

// Loopback peers for the transfer tool's tests: a simulated device boot
// loader, reached over UDP (directly or through a simulated IP-to-bus
// gateway) or over a pseudo terminal standing in for a COM port.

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

inline quint16 word(const QByteArray &bytes, int at)
{
    return quint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1]));
}

inline void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
}

inline QByteArray fromHex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A frame as a device or gateway sends it: from source, to the tool 0xFE/0xFE.
inline QByteArray deviceFrame(bool longFrame, uchar subnet, uchar device, quint16 type,
                              quint16 operation, const QByteArray &content, uchar toSubnet = 0xFE,
                              uchar toDevice = 0xFE)
{
    QByteArray frame;
    if (longFrame) {
        frame.append("\xBB\xBB", 2);
        appendWord(frame, quint16(12 + content.size()));
    } else {
        frame.append("\xAA\xAA", 2);
        frame.append(char(11 + content.size()));
    }
    frame.append(char(subnet)).append(char(device));
    appendWord(frame, type);
    appendWord(frame, operation);
    frame.append(char(toSubnet)).append(char(toDevice));
    frame.append(content);
    frame.append(2, '\0');
    appendCrc(reinterpret_cast<uchar *>(frame.data()) + 2, quint16(frame.size() - 4));
    return frame;
}

// The masking of boot-loader packages: even positions XOR byte 0, odd
// positions XOR byte 1 and complemented.
inline QByteArray maskPackage(QByteArray package)
{
    for (int i = 2; i < package.size(); ++i) {
        if (i % 2 == 0)
            package[i] = char(uchar(package[i]) ^ uchar(package[0]));
        else
            package[i] = char(~(uchar(package[i]) ^ uchar(package[1])));
    }
    return package;
}

// A 32-bit value, least significant byte first, at a byte of the array (byte
// by byte: the compiler cannot see the size of a QByteArray's buffer, and
// warns of a memcpy into it).
inline void putLittleEndian32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Packages A, B, C of a device whose boot loader takes an upgrade of the
// given chip codes.
inline std::array<QByteArray, 3> devicePackages(quint32 mcuType, quint32 mcuSize)
{
    std::array<QByteArray, 3> plain;
    for (int i = 0; i < 3; ++i) {
        plain[size_t(i)] = QByteArray(528, '\0');
        for (int b = 16; b < 528; ++b)
            plain[size_t(i)][b] = char((b * 7 + i * 13) & 0xFF);
        plain[size_t(i)][0] = char(0x5A + i);
        plain[size_t(i)][1] = char(0xC3 - i);
    }
    plain[0][2] = 0;          // the boot loader takes this upgrade
    plain[0][3] = char(0xFF); // package A intact
    // The device record at byte 40 of package C: MCU type at record byte 48,
    // size at 52.
    putLittleEndian32(plain[2], 40 + 48, mcuType);
    putLittleEndian32(plain[2], 40 + 52, mcuSize);
    for (QByteArray &package : plain)
        package = maskPackage(package);
    return plain;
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

// A device's boot loader: answers the device check, the boot-loader entry
// and the package and block requests of object codes 0x10 and 1 to 4.
struct SimBootLoader
{
    uchar subnet = 1;
    uchar device = 2;
    quint16 type = 0x1234;

    std::array<QByteArray, 3> packages = devicePackages(1, 3);
    std::array<QByteArray, 3> written;
    QList<int> writtenOrder;

    // Blocks received by a restore, in arrival order, and their data.
    QList<int> blockOrder;
    QMap<int, QByteArray> blocks;
    // The block that a write acknowledgement names.
    std::function<int(int)> acknowledge = [](int k) { return k; };

    // The object a backup reads, in blocks of this length.
    QByteArray backupObject;
    int backupBlockLength = 1024;
    int announcedCount = -1;  // the count that replies name, when set
    int announcedLength = -1; // the length that replies name, when set
    std::function<int(int)> dataLength; // bytes of data sent for block k, when set
    // Called when a backup block is answered, before its reply leaves, so that
    // what the hook does (a Stop) is seen by the time the reply arrives.
    std::function<void(int)> afterBlockRead;
    // What the peer calls right after it has sent the replies of a request.
    std::function<void()> afterReply;

    void repliesSent()
    {
        if (afterReply) {
            auto call = std::move(afterReply);
            afterReply = nullptr;
            call();
        }
    }

    QList<quint16> operations; // operation codes of the requests, in order
    QSet<quint16> silent;      // operations left unanswered
    bool bootEntered = false;

    int backupCount() const
    {
        if (announcedCount >= 0)
            return announcedCount;
        return (backupObject.size() + backupBlockLength - 1) / backupBlockLength;
    }

    QByteArray announcement() const
    {
        return deviceFrame(true, subnet, device, type, 0xA157, QByteArray("\x10\x00\x00\x00\x00\x03\x00\x00", 8));
    }

    // The replies to one request frame (none for a request to another device).
    QList<QByteArray> handle(const QByteArray &frame)
    {
        if (frame.size() < 13)
            return {};
        if (uchar(frame[0]) == 0xAA) {
            const quint16 operation = word(frame, 7);
            if (uchar(frame[9]) != subnet || uchar(frame[10]) != device)
                return {};
            operations << operation;
            if (silent.contains(operation))
                return {};
            if (operation == 0x000E)
                return {deviceFrame(false, subnet, device, type, 0x000F, QByteArray())};
            if (operation == 0xA154) {
                bootEntered = true;
                return {deviceFrame(false, subnet, device, type, 0xA155, QByteArray())};
            }
            return {};
        }
        if (frame.size() < 21 || word(frame, 8) != 0xA156 || uchar(frame[10]) != subnet
            || uchar(frame[11]) != device)
            return {};
        operations << 0xA156;
        if (silent.contains(0xA156))
            return {};
        const QByteArray content = frame.mid(12, frame.size() - 14);
        const uchar object = uchar(content[0]);
        const uchar action = uchar(content[1]);
        const int index = word(content, 2);
        const int count = word(content, 4);
        QByteArray reply;
        reply.append(char(object)).append(char(action));
        if (object == 0x10) {
            if (index < 1 || index > 3)
                return {};
            appendWord(reply, quint16(index));
            appendWord(reply, 3);
            if (action == 0x01) {
                const QByteArray &package = packages[size_t(index - 1)];
                appendWord(reply, quint16(package.size()));
                reply.append(package);
            } else {
                const int size = word(content, 6);
                written[size_t(index - 1)] = content.mid(8, size);
                writtenOrder << index;
                appendWord(reply, 0);
            }
        } else if (action == 0x02) {
            blockOrder << index;
            blocks[index] = content.mid(8, word(content, 6));
            appendWord(reply, quint16(acknowledge(index)));
            appendWord(reply, quint16(count));
            appendWord(reply, 0x0400);
        } else {
            const int total = backupCount();
            const int length = announcedLength >= 0 ? announcedLength : backupBlockLength;
            QByteArray data = backupObject.mid((index - 1) * backupBlockLength, backupBlockLength);
            if (dataLength)
                data = QByteArray(dataLength(index), char(index));
            appendWord(reply, quint16(index));
            appendWord(reply, quint16(total));
            appendWord(reply, quint16(length));
            reply.append(data);
            if (afterBlockRead)
                afterBlockRead(index);
            return {deviceFrame(true, subnet, device, type, 0xA157, reply)};
        }
        return {deviceFrame(true, subnet, device, type, 0xA157, reply)};
    }
};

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
