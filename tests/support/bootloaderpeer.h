#pragma once

// The one boot-loader peer of the tests: a device's boot loader that answers
// the device check (0x000E), the boot-loader entry (0xA154) and the package
// and page requests (0xA156) of a transfer, as frames from the datagram
// prefix on. Pages of any length: Pyrelle's 1024-byte blocks or a rotary
// panel's 32-byte packets (backupBlockLength).

#include "crc16.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QUdpSocket>

#include <array>
#include <functional>

namespace peers {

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

// A device's boot loader: answers the device check, the boot-loader entry
// and the package and block requests of object codes 0x10 and 1 to 4.
struct SimBootLoader
{
    uchar subnet = 1;
    uchar device = 2;
    quint16 type = 0x1234;
    // The tool the replies go to.
    uchar toolSubnet = 0xFE;
    uchar toolDevice = 0xFE;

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
    // The block a backup read's reply names, and whose data it carries.
    std::function<int(int)> readNames = [](int k) { return k; };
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
        return deviceFrame(true, subnet, device, type, 0xA157, QByteArray("\x10\x00\x00\x00\x00\x03\x00\x00", 8), toolSubnet, toolDevice);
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
                return {deviceFrame(false, subnet, device, type, 0x000F, QByteArray(), toolSubnet, toolDevice)};
            if (operation == 0xA154) {
                bootEntered = true;
                return {deviceFrame(false, subnet, device, type, 0xA155, QByteArray(), toolSubnet, toolDevice)};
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
            const int named = readNames(index);
            QByteArray data = backupObject.mid((named - 1) * backupBlockLength, backupBlockLength);
            if (dataLength)
                data = QByteArray(dataLength(index), char(index));
            appendWord(reply, quint16(named));
            appendWord(reply, quint16(total));
            appendWord(reply, quint16(length));
            reply.append(data);
            if (afterBlockRead)
                afterBlockRead(index);
            return {deviceFrame(true, subnet, device, type, 0xA157, reply, toolSubnet, toolDevice)};
        }
        return {deviceFrame(true, subnet, device, type, 0xA157, reply, toolSubnet, toolDevice)};
    }
};

// A rotary panel 1-20 (type 0x0123) that takes 32-byte packets, its replies
// to the tool toolSubnet-toolDevice.
inline SimBootLoader rotaryPanel(uchar toolSubnet, uchar toolDevice)
{
    SimBootLoader panel;
    panel.subnet = 1;
    panel.device = 20;
    panel.type = 0x0123;
    panel.toolSubnet = toolSubnet;
    panel.toolDevice = toolDevice;
    panel.backupBlockLength = 32;
    return panel;
}

// A rotary panel's restore image of size bytes with its information block
// at `at` (none: -1): the IAP text, the software text and the device type,
// little-endian; the other bytes count up.
inline QByteArray restoreImage(int size, int at, quint32 type)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i % 251);
    if (at >= 0) {
        image.replace(at, 16, QByteArray("KezIAP-b1.0\0\0\0\0\0", 16));
        image.replace(at + 16, 24, QByteArray("V2.3", 4) + QByteArray(20, '\0'));
        QByteArray typeBytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            typeBytes[i] = char((type >> (8 * i)) & 0xFF);
        image.replace(at + 48, 4, typeBytes);
    }
    // A block near the end is cut off with the image.
    image.truncate(size);
    return image;
}

// Answers every datagram waiting on socket as panel, each frame from the
// datagram prefix on (kept in frames, when given).
inline void serveDatagrams(QUdpSocket &socket, SimBootLoader &panel, QList<QByteArray> *frames = nullptr)
{
    while (socket.hasPendingDatagrams()) {
        QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
        QHostAddress from;
        quint16 port = 0;
        socket.readDatagram(datagram.data(), datagram.size(), &from, &port);
        if (datagram.size() < 16)
            continue;
        const QByteArray frame = datagram.mid(14);
        if (frames)
            *frames << frame;
        for (const QByteArray &reply : panel.handle(frame))
            socket.writeDatagram(QByteArray(14, '\0') + reply, from, port);
    }
}

} // namespace peers
