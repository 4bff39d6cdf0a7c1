// The receive side of the main window: frame kinds, the address filter and
// the coloured log entries.
#include "mainwindow.h"

#include "appenddatatext.h"
#include "busframes.h"
#include "crc16.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "packetdescription.h"
#include "utilities.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cstring>

namespace Monitor {

namespace {

bool matches(uchar subnet, uchar device, const DeviceAddress &address)
{
    return subnet == address.subnetId && device == address.deviceId;
}

QString blankSeparatedHex(const uchar *bytes, int count)
{
    return bytesToHexText(bytes, count, QStringLiteral(" "));
}

} // namespace

void MainWindow::dataIsComming(quint8 *recvBuff, qlonglong recvLength, QHostAddress addr, ushort port)
{
    if (!recvBuff || recvLength <= 0)
        return;
    const int length = int(qMin<qlonglong>(recvLength, GatewayReassembly::bufferSize));
    // Zero-filled, so reads past the datagram's end see zeros.
    received.fill('\0');
    std::memcpy(received.data(), recvBuff, size_t(length));
    const uchar *d = reinterpret_cast<const uchar *>(received.constData());

    if (Bus::isBusPacket(d, length)) {
        if (!(protocolFormat & BusPackets) || !passesAddressFilter(d[17], d[18], d[23], d[24]))
            return;
        const QString hex = blankSeparatedHex(d + 16, d[16]);
        logEntry(QStringLiteral("blue"), describePacket(d, length, hex));
        return;
    }
    if (Bus::isLongBusPacket(d, length)) {
        if (!(protocolFormat & LongFrames) || !passesAddressFilter(d[18], d[19], d[24], d[25]))
            return;
        logEntry(QStringLiteral("#ff8000"), blankSeparatedHex(d + 14, length - 14));
        return;
    }
    const QString sender = addr.toString();
    if (Bus::isGatewayFrame(d, length, false)) {
        if (!(protocolFormat & GatewayFrames))
            return;
        if (checkCrc(d, quint16(length - 2)))
            logEntry(QStringLiteral("red"), blankSeparatedHex(d, length));
        else
            reassembly.start(d, length, sender, port);
        return;
    }
    if (!(protocolFormat & GatewayFrames))
        return;
    if (reassembly.addPiece(d, length, sender, port) == GatewayReassembly::Result::Complete) {
        const QByteArray frame = reassembly.frame();
        logEntry(QStringLiteral("red"),
                 blankSeparatedHex(reinterpret_cast<const uchar *>(frame.constData()), frame.size()));
    }
}

bool MainWindow::passesAddressFilter(uchar sourceSubnet, uchar sourceDevice, uchar targetSubnet,
                                     uchar targetDevice) const
{
    const int kind = radioButtonNoLimit->isChecked() ? NoAddressLimit
        : radioButtonPcObject->isChecked()           ? PcAndObject
                                                     : AnyAndObject;
    // No address limit means every frame, with or without the list.
    if (kind == NoAddressLimit)
        return true;

    const DeviceAddress own{uchar(ownSubIdText().toInt()), uchar(ownDevIdText().toInt())};
    const bool broadcast = checkBoxBroadcast->isChecked();
    const auto passes = [&](const DeviceAddress &object) {
        if (kind == PcAndObject)
            return (matches(sourceSubnet, sourceDevice, object) && matches(targetSubnet, targetDevice, own))
                || (matches(sourceSubnet, sourceDevice, own) && matches(targetSubnet, targetDevice, object));
        if (matches(sourceSubnet, sourceDevice, object) || matches(targetSubnet, targetDevice, object))
            return true;
        return broadcast
            && ((targetSubnet == 255 && targetDevice == 255)
                || (targetDevice == 255 && targetSubnet == object.subnetId));
    };

    if (!checkBoxMultipleAddress->isChecked()) {
        const DeviceAddress object{uchar(leadingNumber(lineEditSubnet->text(), 10)),
                                   uchar(leadingNumber(lineEditDevice->text(), 10))};
        return passes(object);
    }
    for (const DeviceAddress &entry : addressList) {
        if (passes(entry))
            return true;
    }
    return false;
}

int MainWindow::nextSequence()
{
    packetSequence = packetSequence + 1 >= 100000 ? 1 : packetSequence + 1;
    return packetSequence;
}

void MainWindow::logEntry(const QString &colour, const QString &body)
{
    const int sequence = nextSequence();
    const QString number = QStringLiteral("<font style='font-size:18px;color:magenta;'>CRC%1 </font>")
                               .arg(sequence, 5, 10, QLatin1Char('0'));
    const QString time = QStringLiteral("<font style='font-size:18px;color:green;'>%1 : </font>")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // Model names and items come from the database: shown as text, never as markup.
    const QString text = QStringLiteral("<font style='font-size:18px;color:%1;'>%2</font>")
                             .arg(colour, body.toHtmlEscaped());
    pendingEntries << QStringLiteral("<pre>") + number + time + text + QStringLiteral("</pre>");
    if (pendingEntries.size() > maxLogBlocks)
        pendingEntries.removeFirst();
    // Normally the socket's end of a read notice flushes; this catches entries
    // that came another way.
    scheduleFlush(0);
}

void MainWindow::scheduleFlush(int delayMs)
{
    if (!flushTimer.isActive())
        flushTimer.start(delayMs);
}

void MainWindow::flushLog()
{
    flushTimer.stop();
    if (pendingEntries.isEmpty())
        return;
    // A bounded batch per turn keeps the window responsive in a flood; the
    // rest follow in the next turns.
    const int count = qMin(int(pendingEntries.size()), entriesPerFlush);
    const QStringList batch = pendingEntries.mid(0, count);
    pendingEntries.erase(pendingEntries.begin(), pendingEntries.begin() + count);
    appendLogLines(batch);
    // Not at once: the window's own events come first.
    if (!pendingEntries.isEmpty())
        scheduleFlush(flushPauseMs);
}

void MainWindow::flushWholeLog()
{
    while (!pendingEntries.isEmpty())
        flushLog();
}

void MainWindow::appendLogLine(const QString &entry)
{
    appendLogLines({entry});
}

// Each entry is one block; a whole batch costs one edit and one re-layout of
// the log instead of one per datagram.
void MainWindow::appendLogLines(const QStringList &entries)
{
    QString html = entries.join(QString());
    if (textEditLog->document()->isEmpty())
        html = QStringLiteral("<font style='font-size:18px;color:green;'>%1 : </font>\r\n")
                   .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
            + html;

    QScrollBar *bar = textEditLog->verticalScrollBar();
    const int position = bar->value();
    // Marks where the new blocks begin; it follows the document when the
    // oldest blocks fall off the top.
    QTextCursor mark(textEditLog->document());
    mark.movePosition(QTextCursor::End);
    mark.setKeepPositionOnInsert(true);
    textEditLog->append(html);

    // Two pixels between lines. The blocks before the new ones have it already,
    // so only the new ones are set.
    mark.setKeepPositionOnInsert(false);
    mark.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextBlockFormat format;
    format.setLineHeight(2, QTextBlockFormat::LineDistanceHeight);
    mark.setBlockFormat(format);
    bar->setValue(position);
}

void MainWindow::datagramsDropped(quint64 total)
{
    lost = total - qMin(total, droppedAtClear);
    emit monitorSocket.signalsInformation(
        tr("%1 datagrams were lost: they came faster than the monitor could read them").arg(lost));
}

} // namespace Monitor
