#include "bootlink.h"

#include "bootframes.h"

using namespace BootFrames;

namespace {

// A block reply carries object, action, index, count and size (8 bytes).
constexpr int blockReplyLength = longHeaderSize + 8;
// An acknowledgement names the block in content bytes 2-3.
constexpr int acknowledgementLength = longHeaderSize + 4;

} // namespace

bool CBootLink::isBootReply(const uchar *frame, int available, uchar subnetId, uchar deviceId,
                            ReplyKind kind)
{
    if (!isLongFrameFrom(frame, available, subnetId, deviceId, opBlockReply))
        return false;
    switch (kind) {
    case ReplyKind::Package:
        return true;
    case ReplyKind::Block:
        return longLength(frame) >= blockReplyLength;
    case ReplyKind::Acknowledgement:
        return longLength(frame) >= acknowledgementLength;
    }
    return false;
}

bool CBootLink::CheckDevice(const RunFlag *run, uchar *noReply)
{
    return checkDeviceAt(subnet(), device(), run, noReply);
}

bool CBootLink::checkDeviceAt(uchar subnetId, uchar deviceId, const RunFlag *run, uchar *noReply)
{
    *noReply = 1;
    QByteArray reply;
    const auto accept = [=](const uchar *frame, int available) {
        return isBusPacketFrom(frame, available, subnetId, deviceId, opDeviceCheckReply);
    };
    if (!exchange(deviceCheck(subnetId, deviceId), 3, accept, &reply, run))
        return false;
    *noReply = 0;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData()) + frameOffset();
    return readWord(frame + 5) == expectedType;
}

bool CBootLink::Send9600(const RunFlag *run)
{
    QByteArray reply;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBusPacketFrom(frame, available, s, d, opBootEntryReply);
    };
    return exchange(bootEntry(expectedType, s, d), 10, accept, &reply, run);
}

bool CBootLink::ReadPackage(quint16 index, quint32 *length, QByteArray *buffer, const RunFlag *run)
{
    QByteArray reply;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBootReply(frame, available, s, d, ReplyKind::Package);
    };
    if (!exchange(packageRead(s, d, index), 10, accept, &reply, run))
        return false;
    *length = longLength(reinterpret_cast<const uchar *>(reply.constData()) + frameOffset());
    *buffer = reply;
    return true;
}

bool CBootLink::ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                          quint32 *length, const RunFlag *run)
{
    QByteArray reply;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBootReply(frame, available, s, d, ReplyKind::Block);
    };
    if (!exchange(blockRead(s, d, objectCode, *index, *count), 10, accept, &reply, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData()) + frameOffset();
    *buffer = reply;
    *length = longLength(frame);
    *index = readWord(frame + longHeaderSize + 2);
    *count = readWord(frame + longHeaderSize + 4);
    *size = readWord(frame + longHeaderSize + 6);
    return true;
}

bool CBootLink::WriteBlock(quint16 *index, quint16 count, const QByteArray &image, int base,
                           const RunFlag *run)
{
    const QByteArray block = blockOf(image, base, *index);
    if (block.isEmpty())
        return false;
    QByteArray reply;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBootReply(frame, available, s, d, ReplyKind::Acknowledgement);
    };
    const QByteArray request =
        blockWrite(s, d, objectCode, *index, count, reinterpret_cast<const uchar *>(block.constData()));
    if (!exchange(request, 10, accept, &reply, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData()) + frameOffset();
    *index = readWord(frame + longHeaderSize + 2);
    return true;
}

bool CBootLink::WritePackage(quint16 index, const QByteArray &data, const RunFlag *run)
{
    QByteArray reply;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBootReply(frame, available, s, d, ReplyKind::Package);
    };
    return exchange(packageWrite(s, d, index, data), 10, accept, &reply, run);
}

QByteArray CBootLink::blockData(const uchar *frame, int length)
{
    if (length < blockReplyLength)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(frame) + blockReplyLength,
                      length - blockReplyLength);
}

QByteArray CBootLink::blockOf(const QByteArray &image, int base, quint16 index)
{
    const qint64 start = qint64(base) + (qint64(index) - 1) * blockSize;
    if (index < 1 || base < 0 || start + blockSize > image.size())
        return QByteArray();
    return image.mid(int(start), blockSize);
}
