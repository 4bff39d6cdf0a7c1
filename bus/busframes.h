#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Byte layouts shared by every transport of the bus: the datagram around a bus
// packet, the long frame (0xBB 0xBB), the gateway frame (0xCC 0xCC) and the two
// login frames spoken with remote gateways.
namespace Bus {

constexpr int prefixLength = 16;          // sender IP, signature, 0xAA 0xAA
constexpr int maxDatagram = 8192;
constexpr uchar replyOk = 0xF8;
constexpr uchar replyFail = 0xF5;
constexpr quint16 toolDeviceType = 0xFFFE;
extern const char signature[10];          // "DURAROZOZA", no terminator

// Numbers of a dotted text the way a C scanner reads them: each group is read
// in turn and the first one that cannot be read leaves it and the rest at 0.
QVector<int> scanGroups(const QString &text, QChar separator, int base, int count);

// The four sender bytes of the prefix, from a dotted IPv4 text.
QByteArray ipv4Bytes(const QString &ipText);

// The eight MAC bytes of an IP gateway, from "xx-xx-xx-xx-xx-xx-xx-xx".
QByteArray macBytes(const QString &macText);

// The first four bytes of the UTF-8 password, zero-filled.
QByteArray passwordBytes(const QString &password);

// The machine identifier as sent: ASCII letters and digits only (a letter or
// digit above 127 gives its low 8 bits), at most 32, zero-filled to 32.
QByteArray machineIdBytes(const QString &machineId);

// The 16-byte prefix of every datagram.
QByteArray datagramPrefix(const QString &hostIp);

// A whole datagram: prefix, packet and CRC. L is 11 + content length.
QByteArray buildDatagram(const QString &hostIp, uchar ownSubnet, uchar ownDevice, quint16 operation,
                         uchar subnet, uchar device, const QByteArray &content);

// A whole long frame (0xBB 0xBB) with its 16-bit length.
QByteArray buildLongFrame(const QString &hostIp, uchar ownSubnet, uchar ownDevice, quint16 operation,
                          uchar subnet, uchar device, const QByteArray &content);

// A gateway frame: marker, whole length, command, data, CRC.
QByteArray buildGatewayFrame(quint16 command, const QByteArray &data);

bool isBusPacket(const uchar *data, qint64 length);

// The bus packet a datagram carries, as a listener sees it: who sent it (its
// address and device type), the operation, the target and the content. valid
// is false for anything but a whole packet with a good CRC; bytes after the
// packet are ignored.
struct HeardPacket
{
    bool valid = false;
    int subnet = -1;
    int device = -1;
    quint16 deviceType = 0;
    quint16 operation = 0;
    int targetSubnet = -1;
    int targetDevice = -1;
    QByteArray content;
};
HeardPacket heardPacket(const QByteArray &datagram);
bool isLongBusPacket(const uchar *data, qint64 length);
bool isGatewayFrame(const uchar *data, qint64 length, bool withCrc);

// The length of the first whole frame at the start of a byte stream (a datagram
// with its prefix, a long frame or a gateway frame); 0 when more bytes are
// needed, -1 when the stream does not start with a frame.
qint64 frameLengthInStream(const uchar *data, qint64 length);

// Login of network style 1 (server, command 0x00A2) and style 2 (domain, 0x00A5).
QByteArray buildServerLoginFrame(const QString &password, const QString &macText, uchar ownSubnet,
                                 uchar ownDevice, const QString &machineId);
QByteArray buildDomainLoginFrame(const QString &password, const QString &macText);

// The result byte of a counting login answer, or -1 when the bytes are none.
int serverLoginResult(const uchar *data, qint64 length);
int domainLoginResult(const uchar *data, qint64 length);

// The texts shown for a result; -1 (no valid answer) gives the failure text.
QString serverLoginText(int result);
QString domainLoginText(int result);
bool serverLoginSucceeded(int result);
bool domainLoginSucceeded(int result);

} // namespace Bus
