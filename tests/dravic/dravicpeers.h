#pragma once

#include "bootloaderpeer.h"
#include "pseudoterminal.h"

// Loopback peers for Dravic's transfer tests: a device's boot loader reached
// over UDP or over a pseudo terminal standing in for a COM port, and an
// IP-to-serial gateway that runs Dravic's packet protocol, scripted by the
// test.


#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSocketNotifier>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace dravicpeers {

using peers::appendWord;
using peers::word;
// Bytes written out in hexadecimal, blanks allowed.
inline QByteArray hex(const char *text)
{
    return peers::fromHex(text);
}

// CRC-16/XMODEM written out bit by bit, apart from the table of the code.
inline quint16 referenceCrc(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (const char c : bytes) {
        crc ^= quint16(uchar(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// A frame from source to the tool 0xFE/0xFE (or to the given address).
inline QByteArray frameFrom(bool longFrame, uchar subnet, uchar device, quint16 type,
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
    appendWord(frame, referenceCrc(frame.mid(2)));
    return frame;
}

// A device's boot loader: answers the device check, the boot-loader entry
// and block reads and writes.
struct BootLoader
{
    uchar subnet = 1;
    uchar device = 2;
    quint16 type = 0x1234;

    QList<QByteArray> requests; // every request frame addressed to it, in order
    QMap<quint16, int> silentFor; // operation: requests left unanswered first
    std::function<bool(const QByteArray &frame)> drop; // requests left unanswered, when set
    QMap<int, QByteArray> blocks;  // written blocks by number
    QList<int> blockOrder;
    std::function<int(int)> acknowledge = [](int k) { return k; };
    // A backup: the object and the size of its blocks.
    QByteArray object;
    int blockLength = 64;
    // The block a read reply names, and whose data it carries.
    std::function<int(int)> readNames = [](int k) { return k; };

    int count(quint16 operation) const
    {
        int n = 0;
        for (const QByteArray &frame : requests)
            if (operationOf(frame) == operation)
                ++n;
        return n;
    }

    static quint16 operationOf(const QByteArray &frame)
    {
        return uchar(frame[0]) == 0xAA ? word(frame, 7) : word(frame, 8);
    }

    QByteArray announcement() const
    {
        return frameFrom(true, subnet, device, type, 0xA157, hex("01 00 00 00 00 00 00 00"));
    }

    QList<QByteArray> handle(const QByteArray &frame)
    {
        if (frame.size() < 13)
            return {};
        const bool isLong = uchar(frame[0]) == 0xBB;
        const int at = isLong ? 10 : 9;
        if (uchar(frame[at]) != subnet || uchar(frame[at + 1]) != device)
            return {};
        requests << frame;
        const quint16 operation = operationOf(frame);
        if (silentFor.value(operation) > 0) {
            --silentFor[operation];
            return {};
        }
        if (drop && drop(frame))
            return {};
        if (operation == 0x000E)
            return {frameFrom(false, subnet, device, type, 0x000F, QByteArray())};
        if (operation == 0xA154)
            return {frameFrom(false, subnet, device, type, 0xA155, QByteArray())};
        if (operation != 0xA156 || frame.size() < 21)
            return {};
        const QByteArray content = frame.mid(12, frame.size() - 14);
        const int index = word(content, 2);
        const int total = word(content, 4);
        QByteArray reply = content.left(2);
        if (uchar(content[1]) == 0x02) {
            blockOrder << index;
            blocks[index] = content.mid(8, word(content, 6));
            appendWord(reply, quint16(acknowledge(index)));
            appendWord(reply, quint16(total));
            appendWord(reply, word(content, 6));
        } else {
            const int blocksOfObject = (object.size() + blockLength - 1) / blockLength;
            const int named = readNames(index);
            appendWord(reply, quint16(named));
            appendWord(reply, quint16(blocksOfObject));
            appendWord(reply, quint16(blockLength));
            reply.append(object.mid((named - 1) * blockLength, blockLength));
        }
        return {frameFrom(true, subnet, device, type, 0xA157, reply)};
    }
};

inline QByteArray prefixOf(const QHostAddress &address)
{
    QByteArray prefix(4, '\0');
    qToBigEndian(address.toIPv4Address(), prefix.data());
    return prefix + QByteArray("DURAROZOZA");
}

// A UDP peer on a loopback address and the test's bus port. Direct: the
// device's boot loader; otherwise onFrame handles every frame (a gateway).
class NetPeer
{
public:
    NetPeer(const QHostAddress &address, quint16 port)
        : own(address)
    {
        socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this]() { readPending(); });
    }

    bool isBound() const { return socket.state() == QAbstractSocket::BoundState; }

    BootLoader *loader = nullptr;
    std::function<void(const QByteArray &frame)> onFrame;
    QList<QByteArray> datagrams; // as received, with their prefix

    QList<QByteArray> frames() const
    {
        QList<QByteArray> list;
        for (const QByteArray &datagram : datagrams)
            list << datagram.mid(14);
        return list;
    }

    void send(const QByteArray &frame)
    {
        socket.writeDatagram(prefixOf(own) + frame, lastSender, lastPort);
    }

private:
    void readPending()
    {
        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(datagram.data(), datagram.size(), &lastSender, &lastPort);
            datagrams << datagram;
            const QByteArray frame = datagram.mid(14);
            if (loader)
                for (const QByteArray &reply : loader->handle(frame))
                    send(reply);
            if (onFrame)
                onFrame(frame);
        }
    }

    QHostAddress own;
    QUdpSocket socket;
    QHostAddress lastSender;
    quint16 lastPort = 0;
};

// The boot loader behind a pseudo terminal: the tool opens the slave side as
// its COM port, the peer reads and writes the master side.
class SerialPeer
{
public:
    explicit SerialPeer(BootLoader &bootLoader)
        : loader(bootLoader)
        , slavePath(line.slavePath())
    {
        line.onFrame = [this](const QByteArray &frame) { answer(frame); };
    }

    bool isOpen() const { return line.isOpen(); }

private:
    PseudoTerminal line;
    BootLoader &loader;

public:
    QString slavePath;
    QList<QByteArray> frames; // whole frames written by the tool
    // The boot loader announces itself this long after the boot-loader entry.
    int announceAfterMs = 300;
    // Bytes written before each reply (another device's chatter), and a
    // split of each reply into two writes.
    QByteArray noiseBefore;
    int splitAt = -1;

private:
    void answer(const QByteArray &frame)
    {
        frames << frame;
        const QList<QByteArray> replies = loader.handle(frame);
        for (const QByteArray &reply : replies) {
            line.write(noiseBefore);
            if (splitAt > 0 && splitAt < reply.size()) {
                line.write(reply.left(splitAt));
                const QByteArray rest = reply.mid(splitAt);
                QTimer::singleShot(100, &timers, [this, rest]() { line.write(rest); });
            } else {
                line.write(reply);
            }
        }
        if (!replies.isEmpty() && BootLoader::operationOf(frame) == 0xA154 && announceAfterMs >= 0)
            QTimer::singleShot(announceAfterMs, &timers, [this]() { line.write(loader.announcement()); });
    }

    // The context of the delayed writes, last so that it goes first: a write
    // still pending when the peer goes is dropped with it.
    QObject timers;
};

} // namespace dravicpeers
