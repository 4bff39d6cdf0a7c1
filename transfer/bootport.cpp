#include "bootport.h"

#include "bootframes.h"

#include <QMutexLocker>
#include <QSerialPort>

BootPort::BootPort() = default;

BootPort::~BootPort()
{
    Close();
}

bool BootPort::Open(const QString &portName, qint32 baud)
{
    QMutexLocker locker(&lock);
    bool configured = false;
    std::unique_ptr<QSerialPort> opened = BootFrames::openBootPort(portName, baud, configured);
    if (!opened)
        return false;
    port = std::move(opened);
    return configured;
}

void BootPort::Close()
{
    QMutexLocker locker(&lock);
    if (port) {
        port->close();
        port.reset();
    }
}

bool BootPort::isOpen() const
{
    QMutexLocker locker(&lock);
    return port && port->isOpen();
}

void BootPort::purgeInput()
{
    if (port)
        port->clear(QSerialPort::Input);
}

bool BootPort::write(const QByteArray &frame)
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
    return true;
}

bool BootPort::readInto(QByteArray &gathered)
{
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
    if (!arrived.isEmpty() && gathered.size() + arrived.size() < BootFrames::bufferSize)
        gathered += arrived;
    return true;
}

void BootPort::waitForData(int ms)
{
    QMutexLocker locker(&lock);
    if (port)
        port->waitForReadyRead(ms);
}
