#include "dravicserialport.h"

#include "bootframes.h"
#include "dravicframes.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace dravic {

using namespace BootFrames;

namespace {

// A block reply carries object, action, index, count and size.
constexpr int blockReplyLength = longHeaderSize + 8;
// An acknowledgement names the block in content bytes 2-3.
constexpr int acknowledgementLength = longHeaderSize + 4;


} // namespace

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    Close();
}

bool CSerialPort::Open(const QString &portName, qint32 baud)
{
    Close();
    return BootPort::Open(portName, baud);
}

bool CSerialPort::exchange(const QByteArray &frame, int attempts, const Accept &accept,
                           QByteArray *reply, const RunFlag *run)
{
    if (frame.isEmpty())
        return false;
    for (int attempt = 0; attempt < attempts && isRunning(run); ++attempt) {
        if (!write(frame))
            return false;
        if (gather(replyWaitMs, accept, reply, nullptr))
            return true;
    }
    return false;
}

bool CSerialPort::gather(int limitMs, const Accept &accept, QByteArray *reply, const RunFlag *stopOn)
{
    QByteArray gathered;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (stopOn && !isRunning(stopOn))
            return false;
        if (!readInto(gathered))
            return false;
        if (takeReply(gathered, accept, reply))
            return true;
        if (clock.elapsed() > limitMs)
            return false;
        waitForData(pollMs);
    }
}

bool CSerialPort::CheckDevice(const RunFlag *run, uchar *noReply)
{
    *noReply = 1;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBusPacketFrom(frame, available, s, d, opDeviceCheckReply);
    };
    QByteArray reply;
    if (!exchange(Frames::deviceCheck(s, d), 3, accept, &reply, run))
        return false;
    *noReply = 0;
    return readWord(reinterpret_cast<const uchar *>(reply.constData()) + 5) == expectedType;
}

bool CSerialPort::Send9600(const RunFlag *run)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBusPacketFrom(frame, available, s, d, opBootEntryReply);
    };
    QByteArray reply;
    return exchange(Frames::bootEntry(expectedType, s, d), 10, accept, &reply, run);
}

bool CSerialPort::ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                            quint32 *length, const RunFlag *run)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, s, d, opBlockReply)
               && longLength(frame) >= blockReplyLength;
    };
    QByteArray reply;
    if (!exchange(Frames::blockRead(expectedType, s, d, objectCode, *index, *count), 10, accept,
                  &reply, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData());
    *buffer = reply;
    *length = longLength(frame);
    *index = readWord(frame + 14);
    if (*count == 0 || *size == 0) {
        *count = readWord(frame + 16);
        *size = readWord(frame + 18);
    }
    return true;
}

bool CSerialPort::WriteBlock(int size, quint16 *index, quint16 count, const QByteArray &image,
                             const RunFlag *run, int attempts)
{
    const qint64 start = (qint64(*index) - 1) * size;
    if (size < 1 || size > Frames::maxBlockSize || *index < 1 || start + size > image.size())
        return false;
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, s, d, opBlockReply)
               && longLength(frame) >= acknowledgementLength;
    };
    const QByteArray request =
        Frames::blockWrite(expectedType, s, d, objectCode, *index, count,
                           reinterpret_cast<const uchar *>(image.constData()) + start, size);
    QByteArray reply;
    if (!exchange(request, attempts, accept, &reply, run))
        return false;
    *index = readWord(reinterpret_cast<const uchar *>(reply.constData()) + 14);
    return true;
}

bool CSerialPort::WaitA157(const RunFlag *run)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, s, d, opBlockReply, false);
    };
    QByteArray reply;
    return gather(announceWaitMs, accept, &reply, run);
}

} // namespace dravic
