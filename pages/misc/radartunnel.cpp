#include "radartunnel.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "field.h"
#include "globals.h"
#include "mydialog.h"

#include <QDeadlineTimer>

#include <iterator>

namespace RadarTunnel {

namespace Commands {
const Command readVersion{BusOperation::Reads, 0xF0, 8, 4, 2000, QStringLiteral("Get Firmware Version NO (Time Out)!")};
const Command readBasic{BusOperation::Reads, 0xF4, 8, 4, 2000, QStringLiteral("Get Basic Setting (Time Out)!")};
const Command readMotion{BusOperation::Reads, 0xF1, 14, 4, 2000, QStringLiteral("Get Motion Sensitivity (Time Out)!")};
const Command readStationary{BusOperation::Reads, 0xF2, 14, 4, 2000, QStringLiteral("Get Stationary Sensitivity (Time Out)!")};
const Command readCoefficient{BusOperation::Reads, 0xF3, 14, 4, 2000, QStringLiteral("Get Stationary Energy Coefficient (Time Out)!")};
const Command writeBasic{BusOperation::Writes, 0x04, 8, 4, 1000, QStringLiteral("Save Basic Setting (Time Out)!")};
const Command writeMotion{BusOperation::Writes, 0x01, 14, 4, 1000, QStringLiteral("Save Motion Sensitivity (Time Out)!")};
const Command writeStationary{BusOperation::Writes, 0x02, 14, 4, 1000, QStringLiteral("Save Stationary Sensitivity (Time Out)!")};
const Command writeCoefficient{BusOperation::Writes, 0x03, 14, 4, 1000, QStringLiteral("Save Stationary Energy Coefficient (Time Out)!")};
const Command factoryReset{BusOperation::Writes, 0x00, 1, 4, 1000, QStringLiteral("Factory Reset (Time Out)!")};
} // namespace Commands

namespace {

// Every reply check but the tool's own address: the module's answers may be
// addressed to anyone.
constexpr int checks = -1 & ~BroadcastSocket::CheckTarget;

int u16le(const uchar *bytes)
{
    return bytes[0] | (bytes[1] << 8);
}

} // namespace

QByteArray requestContent(uchar command, const QByteArray &data)
{
    QByteArray frame;
    frame.append(char(0xBB)).append(char(0xBB));
    frame.append(char(1 + data.size()));
    frame.append(char(command));
    frame.append(data);
    frame.append(char(0x55)).append(char(0x55));
    return QByteArray(1, char(frameSubCommand)) + char(frame.size()) + frame;
}

bool isAnswer(const QByteArray &content, int answerL, int command)
{
    if (content.size() < answerDataOffset)
        return false;
    const auto *c = reinterpret_cast<const uchar *>(content.constData());
    // The frame must hold its data and tail (n of at least L + 5), and carry
    // every byte n claims: a frame a data byte short under the full n would
    // read its tail as data, and bytes it lacks as zeros.
    const int frameLength = c[1];
    return c[0] == frameSubCommand && frameLength >= answerL + 5 && content.size() >= 2 + frameLength
        && c[2] == 0xAA && c[3] == 0xAA && c[4] == answerL && c[5] == command;
}

QString Command::name() const
{
    return MyDialog::requestOf(failure);
}

bool sendFrameAndWait(int subnet, int device, const Command &command, const QByteArray &data)
{
    // As callDevice: nobody said whether it writes, so nothing goes out.
    if (command.access == BusOperation::Access::Undeclared) {
        qWarning("Radar command 0x%02X declares neither read nor write: not sent", command.code);
        return false;
    }
    const QByteArray content = requestContent(command.code, data);
    const Bus::DeclaredKind declared(command.access == BusOperation::Access::Writes ? Bus::Kind::Write : Bus::Kind::Read);
    // Built once into the job's own buffer; a keep-alive sent from the GUI
    // thread meanwhile is built apart, so every try repeats this request.
    busSocket.buildPacket(uchar(11 + content.size()), operation, uchar(subnet), uchar(device),
                          reinterpret_cast<const uchar *>(content.constData()), content.size());
    for (int attempt = 0; attempt < command.tries; ++attempt) {
        if (BroadcastSocket::stopRequested())
            return false;
        busSocket.clearReceived();
        if (!busSocket.queueSend())
            return false;
        const QDeadlineTimer deadline(command.waitMs, Qt::PreciseTimer);
        for (qint64 left = command.waitMs; left > 0; left = deadline.remainingTime()) {
            if (!busSocket.waitReply(int(left), checks))
                break;
            if (isAnswer(busSocket.replyContent(), command.answerL, command.code))
                return true;
        }
    }
    return false;
}

QByteArray answerData(int length)
{
    // The reply buffer is zeroed past what arrived: a short answer reads as 0.
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char(qMax(0, busSocket.replyByte(25 + answerDataOffset + i)));
    return data;
}

QByteArray encode(const BasicSetting &setting)
{
    QByteArray bytes;
    bytes.append(char(setting.presence ? 1 : 0));
    bytes.append(char(setting.minMotion));
    bytes.append(char(setting.minStationary));
    bytes.append(char(setting.maxMotion));
    bytes.append(char(setting.maxStationary));
    bytes.append(char(setting.delaySeconds & 0xFF));
    bytes.append(char((setting.delaySeconds >> 8) & 0xFF));
    return bytes;
}

QByteArray encodeOver(const QByteArray &held, const QVector<bool> &touched, const BasicSetting &now)
{
    QByteArray record = encode(now);
    const Field fields[] = {Field::flag(0), Field::u8(1), Field::u8(2), Field::u8(3), Field::u8(4), Field::u16le(5)};
    for (int i = 0; i < int(std::size(fields)); ++i) {
        if (!touched.value(i) && held.size() >= fields[i].end())
            fields[i].copyRaw(record, held);
    }
    return record;
}

BasicSetting decodeBasic(const QByteArray &data)
{
    const QByteArray d = data.leftJustified(7, '\0', true);
    const auto *b = reinterpret_cast<const uchar *>(d.constData());
    return BasicSetting{b[0] != 0, b[1], b[2], b[3], b[4], u16le(b + 5)};
}

QString versionText(const QByteArray &data)
{
    const QByteArray d = data.leftJustified(7, '\0', true);
    const auto *b = reinterpret_cast<const uchar *>(d.constData());
    return QString::asprintf("V%d.%d.%d.%d%d%d%d", b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
}

bool parseReport(const QByteArray &datagram, int subnet, int device, TargetReport &report)
{
    const Bus::HeardPacket heard = Bus::heardPacket(datagram.left(BroadcastSocket::bufferSize));
    if (!heard.valid || heard.subnet != subnet || heard.device != device || heard.operation != operation + 1)
        return false;
    // The report is read from the packet's own content, which must hold all of it
    // up to the last stationary gate; what follows the packet is never taken.
    if (heard.content.size() < 2 + 31 + gateCount)
        return false;
    const auto *c = reinterpret_cast<const uchar *>(heard.content.constData());
    if (c[0] != reportSubCommand || c[1] <= 48)
        return false;
    const uchar *f = c + 2;
    if (f[0] != 0xF4 || f[1] != 0xF3 || f[2] != 0xF2 || f[3] != 0xF1 || u16le(f + 4) <= 38)
        return false;
    TargetReport out;
    out.state = f[8] == 1 ? 1 : (f[8] == 2 || f[8] == 3) ? 2 : 0;
    out.motionDistance = u16le(f + 9);
    out.motionEnergy = f[11];
    out.stationaryDistance = u16le(f + 12);
    out.stationaryEnergy = f[14];
    out.maxMotionGate = f[15];
    out.maxStationaryGate = f[16];
    for (int gate = 0; gate < gateCount; ++gate) {
        out.motionEnergies << f[18 + gate];
        out.stationaryEnergies << f[31 + gate];
    }
    report = out;
    return true;
}

} // namespace RadarTunnel
