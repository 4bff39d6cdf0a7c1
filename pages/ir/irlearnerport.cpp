#include "irlearnerport.h"

#include "busnetwork.h"
#include "serialport.h"
#include "utilities.h"

#include <QComboBox>
#include <QMetaObject>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

#include <atomic>

namespace {

// Counts the opens, so a close queued by an old job spares a port opened since.
std::atomic<unsigned> openings{0};

} // namespace

bool IrLearnerPort::open(const QString &portName)
{
    ++openings;
    return serialPort.open(portName, 9600, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::EvenParity);
}

void IrLearnerPort::closeFromJob()
{
    if (QThread::currentThread() == serialPort.thread()) {
        serialPort.close();
        return;
    }
    const unsigned opening = openings.load();
    QMetaObject::invokeMethod(
        &serialPort,
        [opening] {
            if (opening == openings.load())
                serialPort.close();
        },
        Qt::QueuedConnection);
}

void IrLearnerPort::scanComPorts(QComboBox *list)
{
    list->clear();
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        list->addItem(port.portName());
    list->setCurrentIndex(-1);
}

QString IrLearnerPort::codeText(const QByteArray &code)
{
    return bytesToHexText(reinterpret_cast<const uchar *>(code.constData()), code.size(), QStringLiteral(" "));
}

bool IrLearnerPort::codeBytes(const QString &text, QByteArray *out)
{
    out->clear();
    const int pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (pieces > SerialPort::maxCodeLength)
        return false;
    QByteArray bytes(SerialPort::maxCodeLength, '\0');
    const int n = parseHexBytes(text, reinterpret_cast<uchar *>(bytes.data()), bytes.size(), QLatin1Char(' '));
    *out = bytes.left(n);
    return true;
}

bool IrLearnerPort::sendCode(const QByteArray &code)
{
    const bool done =
        serialPort.sendCode(reinterpret_cast<const uchar *>(code.constData()), code.size(), 3, 2000);
    closeFromJob();
    return done;
}
