#include "gatewayupgradeframes.h"

#include "busframes.h"
#include "crc16.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

namespace GatewayUpgrade {

namespace {

void putWord(QByteArray &bytes, int offset, quint16 value)
{
    bytes[offset] = char(value >> 8);
    bytes[offset + 1] = char(value & 0xFF);
}

quint16 word(const uchar *data, int offset)
{
    return quint16((data[offset] << 8) | data[offset + 1]);
}

QByteArray header(int length, uchar subCommand, const QByteArray &mac)
{
    QByteArray frame(length, '\0');
    frame[0] = char(0xCC);
    frame[1] = char(0xCC);
    putWord(frame, 2, quint16(length));
    putWord(frame, 4, toGateway);
    frame[6] = 0;
    frame[7] = char(subCommand);
    for (int i = 0; i < 6; ++i)
        frame[8 + i] = i < mac.size() ? mac.at(i) : '\0';
    return frame;
}

void finish(QByteArray &frame)
{
    appendCrc(reinterpret_cast<uchar *>(frame.data()), quint16(frame.size() - 2));
}

// A NUL-padded text field, read up to its first zero byte.
QString textField(const uchar *data, int offset, int size)
{
    const auto *start = reinterpret_cast<const char *>(data + offset);
    int length = 0;
    while (length < size && start[length] != '\0')
        ++length;
    return QString::fromUtf8(start, length);
}

} // namespace

QByteArray macBytes(const QString &macText)
{
    QByteArray mac(6, '\0');
    const QVector<int> groups = Bus::scanGroups(macText, QLatin1Char(':'), 16, 6);
    for (int i = 0; i < 6 && i < groups.size(); ++i)
        mac[i] = char(groups.at(i) & 0xFF);
    return mac;
}

QString macText(const uchar *mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QByteArray requestFrame(uchar subCommand, const QByteArray &mac)
{
    QByteArray frame = header(16, subCommand, mac);
    finish(frame);
    return frame;
}

int chunkCount(qint64 fileSize)
{
    return fileSize <= 0 ? 0 : int((fileSize + chunkSize - 1) / chunkSize);
}

QByteArray dataFrame(uchar subCommand, const QByteArray &mac, const QByteArray &file, int index, int count)
{
    const qint64 offset = qint64(index) * chunkSize;
    const int n = int(qBound<qint64>(0, file.size() - offset, chunkSize));
    QByteArray frame = header(n + 22, subCommand, mac);
    putWord(frame, 14, quint16(n));
    putWord(frame, 16, quint16(index));
    putWord(frame, 18, quint16(count));
    if (n > 0)
        std::memcpy(frame.data() + 20, file.constData() + offset, size_t(n));
    finish(frame);
    return frame;
}

bool isReply(const uchar *data, qint64 length, uchar subCommand, const QString &mac)
{
    if (length < 16 || data[0] != 0xCC || data[1] != 0xCC)
        return false;
    if (word(data, 4) != fromGateway || data[7] != subCommand)
        return false;
    if (macText(data + 8) != mac)
        return false;
    // The frame's own length must lie within what arrived before its CRC is read.
    const int l = word(data, 2);
    if (l < 16 || l > length)
        return false;
    return checkCrc(data, quint16(l - 2));
}

QString firmwareText(const QString &firmwareCell)
{
    const int i = firmwareCell.indexOf(QLatin1String("CH"));
    return i > 0 ? firmwareCell.left(i - 1) : firmwareCell;
}

bool restartsAfterUpgrade(const QString &fileName)
{
    if (fileName.contains(QLatin1String("H5")))
        return true;
    if (!fileName.contains(QLatin1String(".so"), Qt::CaseInsensitive)
        || !fileName.contains(QLatin1Char('V'), Qt::CaseInsensitive))
        return false;
    const int v = fileName.indexOf(QLatin1Char('V'), 0, Qt::CaseInsensitive);
    const int end = fileName.indexOf(QLatin1String(".so"), v + 1, Qt::CaseInsensitive);
    if (end < 0)
        return false;
    // Read the way atof reads: the leading number, 0 when there is none.
    const QByteArray number = fileName.mid(v + 1, end - v - 1).toLatin1();
    const float version = float(std::strtod(number.constData(), nullptr));
    return version >= 1.13f;
}

bool readStatusFrame(const QByteArray &datagram, const QString &senderIp, const QString &oldestWithInterface,
                     const QString &h5Mark, GatewayStatus &status)
{
    // Fields beyond the datagram read as zero.
    uchar buffer[Bus::maxDatagram];
    std::memset(buffer, 0, sizeof buffer);
    const int length = qMin(datagram.size(), Bus::maxDatagram);
    std::memcpy(buffer, datagram.constData(), size_t(length));
    if (!Bus::isGatewayFrame(buffer, length, true) || word(buffer, 4) != fromGateway
        || buffer[7] != subGatewayStatus)
        return false;

    status = GatewayStatus();
    status.mac = macText(buffer + 8);
    status.sdkLoaded = buffer[15] != 0;
    if (status.sdkLoaded) {
        status.subnetId = QString::number(buffer[16]);
        status.deviceId = QString::number(buffer[17]);
        status.proto = buffer[18] == 1 ? QStringLiteral("static ip") : QStringLiteral("dhcp");
        status.ip = QString::asprintf("%d.%d.%d.%d", buffer[19], buffer[20], buffer[21], buffer[22]);
        status.firmwareVersion = textField(buffer, 31, 62);
        status.daemonAcknowledged = buffer[93] != 0 ? 1 : 0;
        status.interface = buffer[94] != 0 ? QStringLiteral("LAN") : QStringLiteral("WAN");
        const QString firmware = firmwareText(status.firmwareVersion);
        if (firmware.compare(oldestWithInterface) < 0 && !firmware.contains(h5Mark)) {
            status.interface = QStringLiteral("N/A");
            status.proto = QStringLiteral("N/A");
            status.ip = QStringLiteral("N/A");
        }
    }
    if (status.mac == QLatin1String("00:00:00:00:00:00"))
        status.ip = senderIp;
    const quint32 seconds = (quint32(buffer[95]) << 24) | (quint32(buffer[96]) << 16) | (quint32(buffer[97]) << 8)
                            | quint32(buffer[98]);
    status.updateTime =
        QDateTime::fromSecsSinceEpoch(qint64(seconds)).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (word(buffer, 2) >= 165) {
        status.daemonVersion = textField(buffer, 99, 63);
        status.firmwareAcknowledged = buffer[162] != 0 ? 1 : 0;
    }
    return true;
}

} // namespace GatewayUpgrade
