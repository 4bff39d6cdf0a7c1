#pragma once

#include <QByteArray>
#include <QSerialPort>

#include <functional>
#include <memory>
#include <QtGlobal>

// The frames that the transfer tools exchange with a device's boot loader and
// with an IP-to-bus gateway. All multi-byte fields are big-endian; the CRC-16
// covers the bytes from the length field up to the CRC itself.
namespace BootFrames {

// The tool always speaks as 0xFE/0xFE with this device type.
constexpr uchar toolSubnet = 0xFE;
constexpr uchar toolDevice = 0xFE;
constexpr quint16 toolType = 0xFDFB;

// Every datagram is a 14-byte prefix (own IPv4 address, signature) and a frame.
constexpr int prefixSize = 14;
constexpr int bufferSize = 6000;
constexpr char signature[] = "DURAROZOZA";

constexpr quint16 opDeviceCheck = 0x000E;
constexpr quint16 opDeviceCheckReply = 0x000F;
constexpr quint16 opBootEntry = 0xA154;
constexpr quint16 opBootEntryReply = 0xA155;
constexpr quint16 opBlockRequest = 0xA156;
constexpr quint16 opBlockReply = 0xA157;
constexpr quint16 opGateway = 0x2026;
constexpr quint16 opGatewayReply = 0x2027;

constexpr uchar packageObject = 0x10;
constexpr uchar readAction = 0x01;
constexpr uchar writeAction = 0x02;
constexpr uchar gatewayBaudCommand = 0x03;
constexpr uchar gatewayForwardCommand = 0x04;
constexpr int blockSize = 1024;

// Offsets inside a frame (no prefix).
constexpr int busHeaderSize = 11;  // content of a bus packet starts here
constexpr int longHeaderSize = 12; // content of a long frame starts here

quint16 readWord(const uchar *p);
void writeWord(uchar *p, quint16 value);

// CRC-16/XMODEM over count bytes, stored high byte first right after them.
void AppendCrc16(uchar *data, int count);
// True when the two bytes after the count bytes hold their CRC-16.
bool VerifyCrc16(const uchar *data, int count);

// A bus packet (0xAA 0xAA, 8-bit length) from the tool.
QByteArray busPacket(quint16 sourceType, quint16 operation, uchar subnet, uchar device,
                     const QByteArray &content);
// A long frame (0xBB 0xBB, 16-bit length) from the tool.
QByteArray longFrame(quint16 sourceType, quint16 operation, uchar subnet, uchar device,
                     const QByteArray &content);

// The requests of the boot-loader protocol.
QByteArray deviceCheck(uchar subnet, uchar device);
QByteArray bootEntry(quint16 expectedType, uchar subnet, uchar device,
                     quint16 sourceType = toolType);
QByteArray packageRead(uchar subnet, uchar device, quint16 index);
QByteArray packageWrite(uchar subnet, uchar device, quint16 index, const QByteArray &package);
QByteArray blockRead(uchar subnet, uchar device, uchar object, quint16 index, quint16 count,
                     quint16 sourceType = toolType);
QByteArray blockWrite(uchar subnet, uchar device, uchar object, quint16 index, quint16 count,
                      const uchar *block, int size = blockSize, quint16 sourceType = toolType);
// Gateway requests: the baud rate of its port towards the device, and a frame
// forwarded to the device behind it.
QByteArray gatewayBaud(uchar gatewaySubnet, uchar gatewayDevice, quint32 baud, uchar subnet,
                       uchar device);
QByteArray gatewayForward(uchar gatewaySubnet, uchar gatewayDevice, uchar subnet, uchar device,
                          const QByteArray &inner);

// Acceptance of a reply frame that starts at frame and has available bytes.
// A frame whose length field runs past the bytes, or that is too short for the
// header, never passes.
bool isBusPacketFrom(const uchar *frame, int available, uchar subnet, uchar device,
                     quint16 operation, bool checkDestination = true);
bool isLongFrameFrom(const uchar *frame, int available, uchar subnet, uchar device,
                     quint16 operation, bool checkDestination = true);

// The length field L of a frame that passed the checks above.
inline int busLength(const uchar *frame) { return frame[2]; }
inline int longLength(const uchar *frame) { return readWord(frame + 2); }

// The inner frame of a gateway forward reply (content 0x04, subnet, device,
// length, frame); false when the reply holds none or its length runs past the
// outer frame. frame has passed isLongFrameFrom.
bool innerFrame(const uchar *frame, uchar subnet, uchar device, int *offset, int *size);

// Serial input: drops every byte before the first 0xAA 0xAA or 0xBB 0xBB (a
// buffer without either pair stays as it is).
void realign(QByteArray &bytes);
// The size of the frame at the start of bytes, from its length field; 0 while
// the length field itself has not arrived.
int frameSize(const QByteArray &bytes);
// Serial input gathered so far: looks for a frame that accept takes at any
// frame start, so other devices' frames ahead of the reply (whole or cut off)
// never hide it. On success the reply is moved into *reply and the bytes up
// to its end are dropped. Whole frames at the head that accept refuses are
// dropped as well, so chatter never fills the buffer.
bool takeReply(QByteArray &gathered, const std::function<bool(const uchar *frame, int available)> &accept,
               QByteArray *reply);
// A pseudo-terminal stands in for a serial port in tests; it refuses parity.
bool isPseudoTerminal(const QString &portName);

// Opens portName read-write for a boot loader: baud, 8 data bits, even parity,
// one stop bit, no flow control, RTS on, buffers cleared. Null when the port
// cannot be opened; configured tells whether every setting took.
std::unique_ptr<QSerialPort> openBootPort(const QString &portName, qint32 baud, bool &configured);

} // namespace BootFrames
