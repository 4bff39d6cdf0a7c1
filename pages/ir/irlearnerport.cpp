#include "irlearnerport.h"

#include "busnetwork.h"
#include "mydialog.h"
#include "serialport.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QMetaObject>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>
#include <QVBoxLayout>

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

IrLearnerPort::PortGroup IrLearnerPort::addPortGroup(QVBoxLayout *outer, const QString &title, QWidget *page)
{
    auto *group = new QGroupBox(title, page);
    auto *grid = new QGridLayout(group);
    PortGroup parts{new ThreadComboBox(group), wideButton(QCoreApplication::translate("IrLearnerPort", "Rescan"), group)};
    parts.list->setEditable(false);
    grid->addWidget(new QLabel(QCoreApplication::translate("IrLearnerPort", "COM Port:"), group), 0, 0);
    grid->addWidget(parts.list, 0, 1);
    grid->addWidget(parts.rescan, 0, 3, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    outer->addWidget(group);
    return parts;
}

QPushButton *IrLearnerPort::wideButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setMinimumWidth(200);
    return button;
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

bool IrLearnerPort::portChosen(MyDialog *page, const QComboBox *ports)
{
    if (ports->currentIndex() >= 0)
        return true;
    emit page->signalsMessage(QCoreApplication::translate("IrLearnerPort", "Please select COM port!"), InfoFailure);
    return false;
}

bool IrLearnerPort::openChosen(MyDialog *page, const QComboBox *ports)
{
    if (open(ports->currentText()))
        return true;
    emit page->signalsMessage(QCoreApplication::translate("IrLearnerPort", "Failed to init COM port!"), InfoFailure);
    return false;
}

bool IrLearnerPort::openForSend(MyDialog *page, const QComboBox *ports, const QString &text,
                                const QString &emptyText, const QString &failedText, QByteArray *out)
{
    if (!portChosen(page, ports))
        return false;
    if (text.isEmpty()) {
        emit page->signalsMessage(emptyText, InfoFailure);
        return false;
    }
    // A code longer than one learner frame carries is refused before the port opens.
    QByteArray bytes;
    if (!codeBytes(text, &bytes)) {
        emit page->signalsMessage(failedText, InfoFailure);
        return false;
    }
    // Opening closes whatever port is held, and a running job reads out.
    if (page->pressWaitsForJob() || !openChosen(page, ports))
        return false;
    *out = bytes;
    return true;
}

bool IrLearnerPort::sendCode(const QByteArray &code)
{
    const bool done =
        serialPort.sendCode(reinterpret_cast<const uchar *>(code.constData()), code.size(), 3, 2000);
    closeFromJob();
    return done;
}
