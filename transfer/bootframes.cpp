#include "bootframes.h"

#include <QFileInfo>

#include "crc16.h"

namespace BootFrames {

quint16 readWord(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

void writeWord(uchar *p, quint16 value)
{
    p[0] = uchar(value >> 8);
    p[1] = uchar(value & 0xFF);
}

void AppendCrc16(uchar *data, int count)
{
    appendCrc(data, quint16(count));
}

bool VerifyCrc16(const uchar *data, int count)
{
    return count >= 0 && checkCrc(data, quint16(count));
}

namespace {

void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

uchar *bytesOf(QByteArray &frame)
{
    return reinterpret_cast<uchar *>(frame.data());
}

} // namespace

QByteArray busPacket(quint16 sourceType, quint16 operation, uchar subnet, uchar device,
                     const QByteArray &content)
{
    QByteArray frame;
    frame.reserve(busHeaderSize + content.size() + 2);
    frame.append(char(0xAA)).append(char(0xAA));
    frame.append(char(busHeaderSize + content.size()));
    frame.append(char(toolSubnet)).append(char(toolDevice));
    appendWord(frame, sourceType);
    appendWord(frame, operation);
    frame.append(char(subnet)).append(char(device));
    frame.append(content);
    frame.append(2, '\0');
    AppendCrc16(bytesOf(frame) + 2, frame.size() - 4);
    return frame;
}

QByteArray longFrame(quint16 sourceType, quint16 operation, uchar subnet, uchar device,
                     const QByteArray &content)
{
    QByteArray frame;
    frame.reserve(longHeaderSize + content.size() + 2);
    frame.append(char(0xBB)).append(char(0xBB));
    appendWord(frame, quint16(longHeaderSize + content.size()));
    frame.append(char(toolSubnet)).append(char(toolDevice));
    appendWord(frame, sourceType);
    appendWord(frame, operation);
    frame.append(char(subnet)).append(char(device));
    frame.append(content);
    frame.append(2, '\0');
    AppendCrc16(bytesOf(frame) + 2, frame.size() - 4);
    return frame;
}

QByteArray deviceCheck(uchar subnet, uchar device)
{
    return busPacket(toolType, opDeviceCheck, subnet, device, QByteArray());
}

QByteArray bootEntry(quint16 expectedType, uchar subnet, uchar device, quint16 sourceType)
{
    QByteArray content;
    appendWord(content, expectedType);
    content.append(char(subnet)).append(char(device));
    return busPacket(sourceType, opBootEntry, subnet, device, content);
}

QByteArray packageRead(uchar subnet, uchar device, quint16 index)
{
    return blockRead(subnet, device, packageObject, index, 3);
}

QByteArray packageWrite(uchar subnet, uchar device, quint16 index, const QByteArray &package)
{
    QByteArray content;
    content.append(char(packageObject)).append(char(writeAction));
    appendWord(content, index);
    appendWord(content, 3);
    appendWord(content, quint16(package.size()));
    content.append(package);
    return longFrame(toolType, opBlockRequest, subnet, device, content);
}

QByteArray blockRead(uchar subnet, uchar device, uchar object, quint16 index, quint16 count,
                     quint16 sourceType)
{
    QByteArray content;
    content.append(char(object)).append(char(readAction));
    appendWord(content, index);
    appendWord(content, count);
    content.append(char(0xFF));
    return longFrame(sourceType, opBlockRequest, subnet, device, content);
}

QByteArray blockWrite(uchar subnet, uchar device, uchar object, quint16 index, quint16 count,
                      const uchar *block, int size, quint16 sourceType)
{
    QByteArray content;
    content.reserve(8 + size);
    content.append(char(object)).append(char(writeAction));
    appendWord(content, index);
    appendWord(content, count);
    appendWord(content, quint16(size));
    content.append(reinterpret_cast<const char *>(block), size);
    return longFrame(sourceType, opBlockRequest, subnet, device, content);
}

QByteArray gatewayBaud(uchar gatewaySubnet, uchar gatewayDevice, quint32 baud, uchar subnet,
                       uchar device)
{
    QByteArray content;
    content.append(char(gatewayBaudCommand));
    appendWord(content, quint16(baud >> 16));
    appendWord(content, quint16(baud & 0xFFFF));
    // Two fixed bytes the gateway expects before the device's address.
    content.append(char(0x01)).append(char(0x01));
    content.append(char(subnet)).append(char(device));
    return longFrame(toolType, opGateway, gatewaySubnet, gatewayDevice, content);
}

QByteArray gatewayForward(uchar gatewaySubnet, uchar gatewayDevice, uchar subnet, uchar device,
                          const QByteArray &inner)
{
    QByteArray content;
    content.reserve(5 + inner.size());
    content.append(char(gatewayForwardCommand));
    content.append(char(subnet)).append(char(device));
    appendWord(content, quint16(inner.size()));
    content.append(inner);
    return longFrame(toolType, opGateway, gatewaySubnet, gatewayDevice, content);
}

bool isBusPacketFrom(const uchar *frame, int available, uchar subnet, uchar device,
                     quint16 operation, bool checkDestination)
{
    if (available < busHeaderSize + 2 || frame[0] != 0xAA || frame[1] != 0xAA)
        return false;
    const int length = busLength(frame);
    if (length < busHeaderSize || length + 2 > available)
        return false;
    if (frame[3] != subnet || frame[4] != device || readWord(frame + 7) != operation)
        return false;
    if (checkDestination && (frame[9] != toolSubnet || frame[10] != toolDevice))
        return false;
    return VerifyCrc16(frame + 2, length - 2);
}

bool isLongFrameFrom(const uchar *frame, int available, uchar subnet, uchar device,
                     quint16 operation, bool checkDestination)
{
    if (available < longHeaderSize + 2 || frame[0] != 0xBB || frame[1] != 0xBB)
        return false;
    const int length = longLength(frame);
    if (length < longHeaderSize || length + 2 > available)
        return false;
    if (frame[4] != subnet || frame[5] != device || readWord(frame + 8) != operation)
        return false;
    if (checkDestination && (frame[10] != toolSubnet || frame[11] != toolDevice))
        return false;
    return VerifyCrc16(frame + 2, length - 2);
}

bool innerFrame(const uchar *frame, uchar subnet, uchar device, int *offset, int *size)
{
    const int length = longLength(frame);
    const uchar *content = frame + longHeaderSize;
    if (length < longHeaderSize + 5 || content[0] != gatewayForwardCommand || content[1] != subnet
        || content[2] != device)
        return false;
    const int inner = readWord(content + 3);
    // The inner frame ends before the outer frame's CRC.
    if (longHeaderSize + 5 + inner > length)
        return false;
    *offset = longHeaderSize + 5;
    *size = inner;
    return true;
}

void realign(QByteArray &bytes)
{
    if (bytes.startsWith("\xAA\xAA") || bytes.startsWith("\xBB\xBB"))
        return;
    for (int i = 1; i + 1 < bytes.size(); ++i) {
        const uchar a = uchar(bytes[i]);
        if ((a == 0xAA || a == 0xBB) && uchar(bytes[i + 1]) == a) {
            bytes.remove(0, i);
            return;
        }
    }
}

int frameSize(const QByteArray &bytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < 3 || (p[0] == 0xBB && bytes.size() < 4))
        return 0;
    return p[0] == 0xAA ? busLength(p) + 2 : longLength(p) + 2;
}

namespace {

bool isFrameStart(const QByteArray &bytes, int at)
{
    const uchar a = uchar(bytes[at]);
    return at + 1 < bytes.size() && (a == 0xAA || a == 0xBB) && uchar(bytes[at + 1]) == a;
}

} // namespace

bool takeReply(QByteArray &gathered, const std::function<bool(const uchar *frame, int available)> &accept,
               QByteArray *reply)
{
    realign(gathered);
    const uchar *bytes = reinterpret_cast<const uchar *>(gathered.constData());
    for (int at = 0; at + 1 < gathered.size(); ++at) {
        if (!isFrameStart(gathered, at) || !accept(bytes + at, gathered.size() - at))
            continue;
        const QByteArray rest = gathered.mid(at);
        const int size = frameSize(rest);
        *reply = rest.left(size);
        gathered = rest.mid(size);
        return true;
    }
    // A whole frame at the head that nobody takes only blocks the ones behind it.
    while (isFrameStart(gathered, 0)) {
        const int size = frameSize(gathered);
        if (size < 2 || size > gathered.size())
            break;
        gathered.remove(0, 2);
        realign(gathered);
        // Without a further frame start only a last byte that may begin one is kept.
        if (!isFrameStart(gathered, 0)) {
            const bool half = !gathered.isEmpty()
                && (uchar(gathered.back()) == 0xAA || uchar(gathered.back()) == 0xBB);
            gathered = half ? gathered.right(1) : QByteArray();
        }
    }
    return false;
}

bool isPseudoTerminal(const QString &portName)
{
    const QString location =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    return QFileInfo(location).canonicalFilePath().startsWith(QStringLiteral("/dev/pts/"));
}

std::unique_ptr<QSerialPort> openBootPort(const QString &portName, qint32 baud, bool &configured)
{
    configured = false;
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(portName);
    if (portName.isEmpty() || !port->open(QIODevice::ReadWrite))
        return nullptr;
    configured = baud > 0 && port->setBaudRate(baud) && port->setDataBits(QSerialPort::Data8);
    // A pseudo terminal has no line to carry a parity bit and refuses one;
    // the frames pass all the same.
    configured = configured && (port->setParity(QSerialPort::EvenParity) || isPseudoTerminal(portName));
    configured = configured && port->setStopBits(QSerialPort::OneStop)
                 && port->setFlowControl(QSerialPort::NoFlowControl);
    // Some ports (pseudo terminals, some adapters) have no RTS line to drive.
    port->setRequestToSend(true);
    port->clear(QSerialPort::AllDirections);
    return port;
}

} // namespace BootFrames
