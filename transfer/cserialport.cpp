#include "cserialport.h"

#include "bootframes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

using namespace BootFrames;

namespace {

qint64 secondsClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    Close();
}

bool CSerialPort::exchange(const QByteArray &frame, int attempts, const Accept &accept,
                           QByteArray *reply, const RunFlag *run)
{
    for (int attempt = 0; attempt < attempts && isRunning(run); ++attempt) {
        if (!write(frame))
            return false;
        if (gather(1, accept, reply, nullptr))
            return true;
    }
    return false;
}

bool CSerialPort::WaitA157(const RunFlag *run)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, s, d, opBlockReply, false);
    };
    QByteArray reply;
    return gather(10, accept, &reply, run);
}

bool CSerialPort::gather(int limitSeconds, const Accept &accept, QByteArray *reply,
                         const RunFlag *stopOn)
{
    QByteArray gathered;
    const qint64 start = secondsClock();
    for (;;) {
        if (stopOn && !isRunning(stopOn))
            return false;
        if (!readInto(gathered))
            return false;
        if (takeReply(gathered, accept, reply))
            return true;
        if (secondsClock() - start > limitSeconds)
            return false;
        QThread::msleep(pollMs);
    }
}
