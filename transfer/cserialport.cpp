#include "cserialport.h"

#include "bootframes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPort>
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

bool CSerialPort::Open(const QString &portName, qint32 baud)
{
    QMutexLocker locker(&lock);
    bool configured = false;
    std::unique_ptr<QSerialPort> opened = openBootPort(portName, baud, configured);
    if (!opened)
        return false;
    port = std::move(opened);
    return configured;
}

void CSerialPort::Close()
{
    QMutexLocker locker(&lock);
    if (port) {
        port->close();
        port.reset();
    }
}

bool CSerialPort::isOpen() const
{
    QMutexLocker locker(&lock);
    return port && port->isOpen();
}

void CSerialPort::purgeInput()
{
    if (port)
        port->clear(QSerialPort::Input);
}

bool CSerialPort::exchange(const QByteArray &frame, int attempts, const Accept &accept,
                           QByteArray *reply, const RunFlag *run)
{
    for (int attempt = 0; attempt < attempts && isRunning(run); ++attempt) {
        {
            QMutexLocker locker(&lock);
            if (!port || !port->isOpen())
                return false;
            purgeInput();
            bool written = port->write(frame) == frame.size();
            while (written && port->bytesToWrite() > 0)
                written = port->waitForBytesWritten(1000);
            if (!written) {
                purgeInput();
                return false;
            }
        }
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
        QByteArray arrived;
        {
            QMutexLocker locker(&lock);
            if (!port || !port->isOpen())
                return false;
            port->waitForReadyRead(0);
            arrived = port->readAll();
            if (port->error() == QSerialPort::ReadError || port->error() == QSerialPort::ResourceError)
                purgeInput();
            port->clearError();
        }
        // The gathering buffer holds fewer than 6000 bytes; what would not fit is dropped.
        if (!arrived.isEmpty() && gathered.size() + arrived.size() < bufferSize)
            gathered += arrived;
        if (takeReply(gathered, accept, reply))
            return true;
        if (secondsClock() - start > limitSeconds)
            return false;
        QThread::msleep(pollMs);
    }
}
