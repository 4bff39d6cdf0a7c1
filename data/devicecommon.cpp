#include "devicecommon.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "devicetext.h"
#include "globals.h"

#include <QTextCodec>

#include <cstring>

namespace {

constexpr int remarkBytes = 20;

// The content bytes of the reply that really arrived, at most limit.
int contentLength(int limit)
{
    const int claimed = busSocket.replyByte(16) - 11;
    const int arrived = int(busSocket.replyLength()) - 27;
    return qBound(0, qMin(qMin(claimed, arrived), limit), limit);
}

void updateOnline(const QString &column, const QVariant &value, int subnetId, int deviceId)
{
    workDatabase.execDML(QStringLiteral("update tbl_online set %1=? where subnet_id=? and dev_id=?").arg(column),
                         {value, subnetId, deviceId});
}

} // namespace

QByteArray remarkField(const QString &remark)
{
    QByteArray bytes = remark.toUtf8();
    if (bytes.size() > remarkBytes) {
        int cut = remarkBytes;
        // Never leave half a character: step back over continuation bytes.
        while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(remarkBytes - bytes.size(), '\0'));
    return bytes;
}

bool readRemark(QString &remark, int subnetId, int deviceId)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(11, 0x000E, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1))
        return false;
    // A device that refuses answers with the one byte 0xF5: that is no remark.
    if (contentLength(2) == 1 && busSocket.replyByte(25) == 0xF5)
        return false;
    char text[256] = {};
    copyDeviceText(text, busSocket.reply() + 25, contentLength(remarkBytes), false);
    remark = QString::fromUtf8(text);
    rememberRemark(remark, subnetId, deviceId);
    return true;
}

void rememberRemark(const QString &remark, int subnetId, int deviceId)
{
    emit busSocket.signalsUpdateComment(subnetId, deviceId, remark);
    updateOnline(QStringLiteral("remark"), remark, subnetId, deviceId);
}

bool writeRemark(const QString &remark, int subnetId, int deviceId)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const QByteArray field = remarkField(remark);
    if (!busSocket.sendAndWait(31, 0x0010, uchar(subnetId), uchar(deviceId),
                               reinterpret_cast<const uchar *>(field.constData()), remarkBytes, 0, 3, 2000, -1))
        return false;
    if (busSocket.replyStatus(25) != 1)
        return false;
    rememberRemark(remark, subnetId, deviceId);
    return true;
}

bool readMacAddress(int subnetId, int deviceId, QString &macText, uchar *mac, int count)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(11, 0xF003, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1))
        return false;
    // Eight bytes make a MAC; a shorter reply is a failed read, not old bytes.
    if (contentLength(qMax(8, count)) < qMax(8, count))
        return false;
    const uchar *content = busSocket.reply() + 25;
    if (mac && count > 0)
        std::memcpy(mac, content, size_t(count));
    macText = QString::asprintf("%02X-%02X-%02X-%02X-%02X-%02X-%02X-%02X", content[0], content[1], content[2],
                                content[3], content[4], content[5], content[6], content[7]);
    return true;
}

bool firmwareVersionNumber(const QString &text, float &version)
{
    const auto isDigit = [&text](int i) { return i >= 0 && i < text.size() && text.at(i).isDigit()
                                               && text.at(i).unicode() < 128; };
    for (int dot = 1; dot <= 126 && dot < text.size(); ++dot) {
        if (text.at(dot) != QLatin1Char('.') || !isDigit(dot - 1) || !isDigit(dot + 1))
            continue;
        QString integer = text.mid(dot - 1, 1);
        if (dot - 2 > 0 && isDigit(dot - 2))
            integer.prepend(text.at(dot - 2));
        QString fraction = text.mid(dot + 1, 1);
        if (isDigit(dot + 2))
            fraction.append(text.at(dot + 2));
        version = (integer + QLatin1Char('.') + fraction).toFloat();
        return true;
    }
    return false;
}

void normalizeFirmwareText(ushort deviceType, QString &text)
{
    static const QVector<ushort> types = {32, 600, 601, 602, 1108, 1201, 7090, 7092, 7094,
                                          0x8030, 0x8031, 0x8050, 0x807B};
    if (!types.contains(deviceType))
        return;
    if (text.contains(QStringLiteral("G4"))) {
        for (int i = 0; i + 2 < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('V') && text.at(i + 2) == QLatin1Char('.')) {
                text = QStringLiteral("Kez ") + text.mid(i);
                break;
            }
        }
    }
    if (text.contains(QStringLiteral("DEZ_MIR")))
        text = QStringLiteral("Kez V2.00");
}

bool readFirmwareVersion(int subnetId, int deviceId, ushort deviceType, QString &versionText, float &version)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(11, 0xEFFD, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1)) {
        // A cancelled job says nothing: the device may well be online.
        if (BroadcastSocket::stopRequested())
            return false;
        emit busSocket.signalsUpdateStatus(uchar(subnetId), uchar(deviceId), deviceType, false);
        updateOnline(QStringLiteral("status"), 0, subnetId, deviceId);
        return false;
    }
    char text[256] = {};
    copyDeviceText(text, busSocket.reply() + 25, contentLength(255), true);
    const QString raw = QString::fromLatin1(text);
    firmwareVersionNumber(raw, version);
    versionText = raw;
    normalizeFirmwareText(deviceType, versionText);
    emit busSocket.signalsUpdateStatus(uchar(subnetId), uchar(deviceId), deviceType, true);
    updateOnline(QStringLiteral("status"), 1, subnetId, deviceId);
    return true;
}

bool writeAddress(int subnetId, int deviceId, const uchar *content, int count)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    if (!busSocket.sendAndWait(uchar(11 + count), 0xF005, uchar(subnetId), uchar(deviceId), content, uint(count), 0,
                               3, 1000, -9))
        return false;
    if (busSocket.replyStatus(25) != 1)
        return false;
    const uchar *reply = busSocket.reply();
    const ushort type = ushort((reply[19] << 8) | reply[20]);
    emit busSocket.signalsUpdateAddress(reply[17], reply[18], type, subnetId, deviceId);
    return true;
}

bool readManualProgramming(int subnetId, int deviceId)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    return busSocket.sendAndWait(11, 0x0280, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1);
}

bool readChannelAreas(int subnetId, int deviceId, QStringList &out)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    out.clear();
    if (!busSocket.sendAndWait(11, 0x0004, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1))
        return false;
    const QByteArray content = busSocket.replyContent();
    const int count = content.size() >= 5 ? uchar(content.at(4)) : 0;
    out << QString::number(count);
    for (int i = 5; i < content.size(); ++i) {
        const int area = uchar(content.at(i));
        out << QString::number(area > count ? 0 : area);
    }
    return true;
}

void requestProjectUpload(int code, const QString &hostIpText, int port)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    QByteArray content;
    content.append(char(0x38));
    content.append(char((code >> 8) & 0xFF));
    content.append(char(code & 0xFF));
    content.append(Bus::ipv4Bytes(hostIpText));
    content.append(char((port >> 8) & 0xFF));
    content.append(char(port & 0xFF));
    busSocket.sendPacket(uchar(11 + content.size()), 0x2025, 255, 255,
                         reinterpret_cast<const uchar *>(content.constData()), content.size());
}
