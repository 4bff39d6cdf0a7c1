#include "busframes.h"

#include "crc16.h"

namespace Bus {

const char signature[10] = {'D', 'U', 'R', 'A', 'R', 'O', 'Z', 'O', 'Z', 'A'};

namespace {

void putU16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

quint16 u16At(const uchar *data, int offset)
{
    return quint16((data[offset] << 8) | data[offset + 1]);
}

void appendCrcTo(QByteArray &bytes, int from)
{
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(bytes.constData()) + from,
                              quint16(bytes.size() - from));
    putU16(bytes, crc);
}

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads one number the way "%d" or "%x" (with a width of two for MAC groups)
// does: optional blanks, an optional sign for decimals, then digits.
bool scanNumber(const QString &text, int &pos, int base, int width, int &value)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (base == 10 && pos < text.size() && (text.at(pos) == '-' || text.at(pos) == '+')) {
        negative = text.at(pos) == '-';
        ++pos;
    }
    int digits = 0;
    qint64 number = 0;
    while (pos < text.size() && (width <= 0 || digits < width)) {
        const int d = digitValue(text.at(pos));
        if (d < 0 || d >= base)
            break;
        number = qMin<qint64>(number * base + d, 0x7FFFFFFF);
        ++digits;
        ++pos;
    }
    if (digits == 0)
        return false;
    value = int(negative ? -number : number);
    return true;
}

} // namespace

QVector<int> scanGroups(const QString &text, QChar separator, int base, int count)
{
    QVector<int> groups(count, 0);
    int pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != separator)
                break;
            ++pos;
        }
        int value = 0;
        if (!scanNumber(text, pos, base, base == 16 ? 2 : 0, value))
            break;
        groups[i] = value;
    }
    return groups;
}

QByteArray ipv4Bytes(const QString &ipText)
{
    QByteArray bytes;
    for (int number : scanGroups(ipText, '.', 10, 4))
        bytes.append(char(uchar(number)));
    return bytes;
}

QByteArray macBytes(const QString &macText)
{
    QByteArray bytes;
    for (int number : scanGroups(macText, '-', 16, 8))
        bytes.append(char(uchar(number)));
    return bytes;
}

QByteArray passwordBytes(const QString &password)
{
    QByteArray bytes = password.toUtf8().left(4);
    bytes.append(QByteArray(4 - bytes.size(), '\0'));
    return bytes;
}

QByteArray machineIdBytes(const QString &machineId)
{
    QByteArray bytes;
    for (const QChar c : machineId) {
        if (bytes.size() == 32)
            break;
        const ushort code = c.unicode();
        const bool asciiLetterOrDigit = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')
            || (code >= '0' && code <= '9');
        if (asciiLetterOrDigit || (code > 127 && c.isLetterOrNumber()))
            bytes.append(char(code & 0xFF));
    }
    bytes.append(QByteArray(32 - bytes.size(), '\0'));
    return bytes;
}

QByteArray datagramPrefix(const QString &hostIp)
{
    QByteArray bytes = ipv4Bytes(hostIp);
    bytes.append(signature, sizeof signature);
    bytes.append(char(0xAA));
    bytes.append(char(0xAA));
    return bytes;
}

QByteArray buildDatagram(const QString &hostIp, uchar ownSubnet, uchar ownDevice, quint16 operation,
                         uchar subnet, uchar device, const QByteArray &content)
{
    QByteArray bytes = datagramPrefix(hostIp);
    bytes.append(char(uchar(11 + content.size())));
    bytes.append(char(ownSubnet));
    bytes.append(char(ownDevice));
    putU16(bytes, toolDeviceType);
    putU16(bytes, operation);
    bytes.append(char(subnet));
    bytes.append(char(device));
    bytes.append(content);
    appendCrcTo(bytes, prefixLength);
    return bytes;
}

QByteArray buildLongFrame(const QString &hostIp, uchar ownSubnet, uchar ownDevice, quint16 operation,
                          uchar subnet, uchar device, const QByteArray &content)
{
    QByteArray bytes = ipv4Bytes(hostIp);
    bytes.append(signature, sizeof signature);
    bytes.append(char(0xBB));
    bytes.append(char(0xBB));
    putU16(bytes, quint16(12 + content.size()));
    bytes.append(char(ownSubnet));
    bytes.append(char(ownDevice));
    putU16(bytes, toolDeviceType);
    putU16(bytes, operation);
    bytes.append(char(subnet));
    bytes.append(char(device));
    bytes.append(content);
    appendCrcTo(bytes, prefixLength);
    return bytes;
}

QByteArray buildGatewayFrame(quint16 command, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(0xCC));
    bytes.append(char(0xCC));
    putU16(bytes, quint16(8 + data.size()));
    putU16(bytes, command);
    bytes.append(data);
    appendCrcTo(bytes, 0);
    return bytes;
}

bool isBusPacket(const uchar *data, qint64 length)
{
    if (length < 27 || data[14] != 0xAA || data[15] != 0xAA)
        return false;
    const int l = data[16];
    return l >= 11 && 16 + l <= length && checkCrc(data + 16, quint16(l - 2));
}

HeardPacket heardPacket(const QByteArray &datagram)
{
    HeardPacket heard;
    const auto *data = reinterpret_cast<const uchar *>(datagram.constData());
    if (!isBusPacket(data, datagram.size()))
        return heard;
    // After the prefix: L, sender subnet and device, its type, the operation,
    // the target subnet and device, L - 11 content bytes and the CRC.
    const uchar *packet = data + prefixLength;
    heard.valid = true;
    heard.subnet = packet[1];
    heard.device = packet[2];
    heard.deviceType = u16At(packet, 3);
    heard.operation = u16At(packet, 5);
    heard.targetSubnet = packet[7];
    heard.targetDevice = packet[8];
    heard.content = datagram.mid(prefixLength + 9, packet[0] - 11);
    return heard;
}

bool isLongBusPacket(const uchar *data, qint64 length)
{
    if (length < 28 || data[14] != 0xBB || data[15] != 0xBB)
        return false;
    const int n = u16At(data, 16);
    return n > 1 && 16 + n <= length && checkCrc(data + 16, quint16(n - 2));
}

bool isGatewayFrame(const uchar *data, qint64 length, bool withCrc)
{
    if (length < 9 || length > 0xFFFF || data[0] != 0xCC || data[1] != 0xCC)
        return false;
    return !withCrc || checkCrc(data, quint16(length - 2));
}

qint64 frameLengthInStream(const uchar *data, qint64 length)
{
    if (length < 2)
        return 0;
    if (data[0] == 0xCC && data[1] == 0xCC) {
        if (length < 4)
            return 0;
        const int n = u16At(data, 2);
        if (n < 9 || n > maxDatagram)
            return -1;
        return n <= length ? n : 0;
    }
    // A datagram: 4 address bytes, the signature, then 0xAA 0xAA or 0xBB 0xBB.
    const qint64 known = qMin<qint64>(length, 14);
    if (memcmp(data + 4, signature, size_t(qMax<qint64>(0, known - 4))) != 0)
        return -1;
    if (length < 16)
        return 0;
    if (data[14] == 0xAA && data[15] == 0xAA) {
        if (length < 17)
            return 0;
        if (data[16] < 11)
            return -1;
        const qint64 total = 16 + data[16];
        return total <= length ? total : 0;
    }
    if (data[14] == 0xBB && data[15] == 0xBB) {
        if (length < 18)
            return 0;
        const int n = u16At(data, 16);
        if (n < 12 || 16 + n > maxDatagram)
            return -1;
        return 16 + n <= length ? 16 + n : 0;
    }
    return -1;
}

QByteArray buildServerLoginFrame(const QString &password, const QString &macText, uchar ownSubnet,
                                 uchar ownDevice, const QString &machineId)
{
    QByteArray data;
    data.append(char(0x01));
    data.append(char(0x00));
    data.append(passwordBytes(password));
    data.append(macBytes(macText));
    data.append(char(ownSubnet));
    data.append(char(ownDevice));
    data.append(machineIdBytes(machineId));
    return buildGatewayFrame(0x00A2, data);
}

QByteArray buildDomainLoginFrame(const QString &password, const QString &macText)
{
    QByteArray data;
    data.append(char(0x00));
    data.append(passwordBytes(password));
    data.append(macBytes(macText));
    data.append(char(0x00));
    data.append(char(0x00));
    return buildGatewayFrame(0x00A5, data);
}

namespace {

int loginResult(const uchar *data, qint64 length, qint64 minimum, quint16 command, int resultOffset)
{
    if (length < minimum || length > 0xFFFF || data[0] != 0xCC || data[1] != 0xCC)
        return -1;
    if (!checkCrc(data, quint16(length - 2)) || u16At(data, 4) != command)
        return -1;
    return data[resultOffset];
}

} // namespace

int serverLoginResult(const uchar *data, qint64 length)
{
    return loginResult(data, length, 16, 0x00A3, 13);
}

int domainLoginResult(const uchar *data, qint64 length)
{
    return loginResult(data, length, 12, 0x00A4, 9);
}

QString serverLoginText(int result)
{
    switch (result) {
    case 0: return QStringLiteral("Success");
    case 1: return QStringLiteral("MAC Error");
    case 2: return QStringLiteral("IPPORT Offline");
    case 3: return QStringLiteral("Password Error");
    case 4: return QStringLiteral("Firmware Version Too Low");
    case 5: return QStringLiteral("Registration Is Required");
    default: return QStringLiteral("Failed To Connect Server");
    }
}

QString domainLoginText(int result)
{
    switch (result) {
    case 1: return QStringLiteral("Success");
    case 2: return QStringLiteral("A2 Trigger A4");
    case 3: return QStringLiteral("Password Error");
    case 4: return QStringLiteral("MAC Error");
    case 5: return QStringLiteral("MAC And Password Error");
    case 6: return QStringLiteral("Full");
    default: return QStringLiteral("Failed To Connect IPPORT");
    }
}

bool serverLoginSucceeded(int result)
{
    return result == 0;
}

bool domainLoginSucceeded(int result)
{
    return result == 1;
}

} // namespace Bus
