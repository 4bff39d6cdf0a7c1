#include "devicestatusrecords.h"

#include "busframes.h"
#include "crc16.h"

#include <QObject>

#include <algorithm>

namespace {

bool crcHolds(const QByteArray &frame, int length)
{
    return length >= 2 && length <= frame.size()
        && checkCrc(reinterpret_cast<const uchar *>(frame.constData()), quint16(length - 2));
}

int unsignedAt(const QByteArray &bytes, int at, int width)
{
    int value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

QString tr(const char *text)
{
    return QObject::tr(text);
}

} // namespace

bool DeviceStatus::passwordChecks(const QByteArray &content)
{
    return content.size() >= passwordBytes + 2 && crcHolds(content, passwordBytes + 2);
}

QByteArray DeviceStatus::query(int subnetId, int deviceId, const QByteArray &mac, const QByteArray &password)
{
    QByteArray frame = QByteArray::fromHex("cccc001700b600");
    frame.append(char(subnetId)).append(char(deviceId));
    frame += mac.leftJustified(macBytes, '\0', true);
    frame += password.leftJustified(passwordBytes, '\0', true);
    frame.resize(queryBytes);
    appendCrc(reinterpret_cast<uchar *>(frame.data()), quint16(queryBytes - 2));
    return frame;
}

void DeviceStatus::Assembler::expect(int subnetId, int deviceId, const QByteArray &mac)
{
    subnet = subnetId;
    device = deviceId;
    gatewayMac = mac;
    reset();
}

void DeviceStatus::Assembler::reset()
{
    drop();
    done = false;
}

void DeviceStatus::Assembler::drop()
{
    bytes.clear();
    total = 0;
    assembling = false;
    senderText.clear();
    senderPort = 0;
}

bool DeviceStatus::Assembler::startsReply(const QByteArray &datagram) const
{
    return datagram.size() >= 20 && uchar(datagram.at(0)) == 0xCC && uchar(datagram.at(1)) == 0xCC
        && datagram.at(4) == 0 && uchar(datagram.at(5)) == 0xB7 && uchar(datagram.at(7)) == subnet
        && uchar(datagram.at(8)) == device && datagram.mid(9, macBytes) == gatewayMac;
}

bool DeviceStatus::Assembler::feed(const QByteArray &datagram, const QHostAddress &sender, quint16 port)
{
    if (done)
        return true;
    if (startsReply(datagram)) {
        drop();
        if (crcHolds(datagram, datagram.size())) {
            bytes = datagram;
            done = true;
            return true;
        }
        total = unsignedAt(datagram, 2, 2);
        // A total beyond what a reply may hold, or short of its header, is no reply.
        if (total > largestReply || total < replyHeader + 2 || datagram.size() > total)
            return false;
        bytes = datagram;
        assembling = true;
        senderText = sender.toString();
        senderPort = port;
        return false;
    }
    const auto *data = reinterpret_cast<const uchar *>(datagram.constData());
    if (!assembling || Bus::isBusPacket(data, datagram.size()) || Bus::isLongBusPacket(data, datagram.size())
        || sender.toString() != senderText || port != senderPort)
        return false;
    if (bytes.size() + datagram.size() > total) {
        drop();
        return false;
    }
    bytes += datagram;
    if (bytes.size() == total && crcHolds(bytes, total)) {
        assembling = false;
        done = true;
    }
    return done;
}

bool DeviceStatus::parse(const QByteArray &frame, bool withModbus, Reply &reply)
{
    // The status comes first: a reply refusing the query, or saying there
    // is nothing to show, may end after it with its check value.
    if (frame.size() < replyStatus + 1 + 2)
        return false;
    reply = Reply();
    reply.status = uchar(frame.at(replyStatus));
    if (reply.status != 0)
        return true;
    if (frame.size() < replyHeader)
        return false;
    reply.modbus = frame.at(18) != 0;
    reply.recordTime = QDateTime::fromSecsSinceEpoch(qint64(uint(unsignedAt(frame, 19, 4))), Qt::UTC);
    const int end = frame.size() - 2;
    int at = replyHeader;
    const int sections = withModbus && reply.modbus ? SectionCount : Coils;
    for (int section = 0; section < sections; ++section) {
        if (at >= end)
            return false;
        const int count = uchar(frame.at(at++));
        // A count that runs past the frame is a failed read.
        if (at + count * recordBytes[section] > end)
            return false;
        for (int i = 0; i < count; ++i) {
            reply.records[section] << frame.mid(at, recordBytes[section]);
            at += recordBytes[section];
        }
        sort(Section(section), reply.records[section]);
    }
    return true;
}

void DeviceStatus::sort(Section section, QVector<QByteArray> &records)
{
    const bool address = section == Coils || section == Registers;
    auto key = [address](const QByteArray &r) {
        const int number = address ? unsignedAt(r, 3, 2) : uchar(r.at(3));
        return std::make_tuple(uchar(r.at(1)), uchar(r.at(2)), number);
    };
    std::stable_sort(records.begin(), records.end(),
                     [&key](const QByteArray &a, const QByteArray &b) { return key(a) < key(b); });
}

QStringList DeviceStatus::cells(Section section, const QByteArray &r)
{
    static const char *const modes[] = {"Cool", "Heat", "FAN", "Auto", "Dry"};
    static const char *const fans[] = {"Auto", "High", "Medium", "Low", "Auto"};
    static const char *const alerts[] = {"Normal", "Detected", "Tampered", "Unknown", "Unknown"};
    auto number = [&r](int at) { return QString::number(uchar(r.at(at))); };
    auto onOff = [&r](int at) { return r.at(at) ? tr("On") : tr("Off"); };
    QStringList out{number(1), number(2)};
    switch (section) {
    case Lights:
        out << number(3) << QString::asprintf("%d%%", uchar(r.at(4)));
        break;
    case AirConditioners: {
        const int mode = uchar(r.at(5)) >> 4;
        const int fan = uchar(r.at(5)) & 0x0F;
        out << QString::number(uchar(r.at(3)) + 1) << onOff(4) << tr(mode < 5 ? modes[mode] : "Cool")
            << tr(fan < 5 ? fans[fan] : "Auto") << number(7) << number(8);
        break;
    }
    case FloorHeats:
        out << QString::number(uchar(r.at(3)) + 1) << onOff(4) << number(5) << number(6);
        break;
    case Zones: {
        const int alert = uchar(r.at(4));
        out << number(3) << tr(alert < 5 ? alerts[alert] : "Unknown");
        break;
    }
    case Coils:
        out << QString::number(unsignedAt(r, 3, 2)) << onOff(5);
        break;
    case Registers:
        out << QString::number(unsignedAt(r, 3, 2)) << QString::number(unsignedAt(r, 5, 2));
        break;
    default:
        break;
    }
    return out;
}

QString DeviceStatus::statusMessage(int status)
{
    switch (status) {
    case 1: return QStringLiteral("MAC Error!");
    case 2: return QStringLiteral("Device Offline!");
    case 3: return QStringLiteral("Password Error!");
    case 4: return QStringLiteral("Firmware Version Too Low!");
    default: return QString();
    }
}
