#include "gatewayupgradeframes.h"

#include "busframes.h"
#include "crc16.h"
#include "field.h"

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

// The status frame's record.
namespace StatusRecord {
const Field length = Field::u16be(2);
const Field command = Field::u16be(4);
const Field subCommand = Field::u8(7);
const Field mac = Field::hex(8, 6, QStringLiteral(":"));
const Field sdk = Field::flag(15);
const Field subnet = Field::u8(16);
const Field device = Field::u8(17);
const Field addressMode = Field::u8(18);
const Field ip = Field::ipv4(19);
const Field firmware = Field::text(31, 62);
const Field daemonAcknowledged = Field::flag(93);
const Field lan = Field::flag(94);
const Field gatewayTime = Field::u32be(95);
const Field daemon = Field::text(99, 63);
const Field firmwareAcknowledged = Field::flag(162);
constexpr int crcBytes = 2;
const int fixedLength = gatewayTime.end() + crcBytes;
const int daemonLength = firmwareAcknowledged.end() + crcBytes;
} // namespace StatusRecord

int number(const Field &field, const QByteArray &record)
{
    return field.decode(record).toInt();
}

// A NUL-padded text field, read up to its first zero byte and taken as UTF-8
// whole (the gateway pads with zeros only, so no fill is trimmed).
QString textOf(const Field &field, const QByteArray &record)
{
    const QByteArray bytes = record.mid(field.offset(), field.width());
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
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

StatusRead readStatusFrame(const QByteArray &datagram, const QString &senderIp, const QString &oldestWithInterface,
                           const QString &h5Mark, GatewayStatus &status)
{
    using namespace StatusRecord;
    const auto *bytes = reinterpret_cast<const uchar *>(datagram.constData());
    if (!Bus::isGatewayFrame(bytes, qMin(datagram.size(), Bus::maxDatagram), true)
        || number(command, datagram) != fromGateway || number(subCommand, datagram) != subGatewayStatus)
        return StatusRead::Other;
    // The frame's length word declares the record: the fixed fields and, from
    // daemonLength on, the daemon part, each followed by the CRC. A frame
    // shorter than that, or one whose length word counts more than arrived,
    // is incomplete: nothing of it is shown.
    const int declared = number(length, datagram);
    if (declared < fixedLength || declared > datagram.size())
        return StatusRead::Incomplete;

    status = GatewayStatus();
    status.mac = mac.decode(datagram).toString().toLower();
    status.sdkLoaded = sdk.decode(datagram).toBool();
    if (status.sdkLoaded) {
        status.subnetId = QString::number(number(subnet, datagram));
        status.deviceId = QString::number(number(device, datagram));
        status.proto = number(addressMode, datagram) == 1 ? QStringLiteral("static ip") : QStringLiteral("dhcp");
        status.ip = ip.decode(datagram).toString();
        status.firmwareVersion = textOf(firmware, datagram);
        status.daemonAcknowledged = daemonAcknowledged.decode(datagram).toBool() ? 1 : 0;
        status.interface = lan.decode(datagram).toBool() ? QStringLiteral("LAN") : QStringLiteral("WAN");
        const QString firmware = firmwareText(status.firmwareVersion);
        if (firmware.compare(oldestWithInterface) < 0 && !firmware.contains(h5Mark)) {
            status.interface = QStringLiteral("N/A");
            status.proto = QStringLiteral("N/A");
            status.ip = QStringLiteral("N/A");
        }
    }
    if (status.mac == QLatin1String("00:00:00:00:00:00"))
        status.ip = senderIp;
    const auto seconds = quint32(number(gatewayTime, datagram));
    status.updateTime =
        QDateTime::fromSecsSinceEpoch(qint64(seconds)).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (declared >= daemonLength) {
        status.daemonVersion = textOf(daemon, datagram);
        status.firmwareAcknowledged = firmwareAcknowledged.decode(datagram).toBool() ? 1 : 0;
    }
    return StatusRead::Shown;
}

} // namespace GatewayUpgrade
