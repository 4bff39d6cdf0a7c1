#include "serialport.h"

#include "busnetwork.h"
#include "crc16.h"
#include "operationkinds.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSerialPort>
#include <QThread>
#include <QtDebug>

#include <climits>
#include <cstring>

namespace {

constexpr uchar replyOk = 0xF8;

const uchar *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

uchar ownSubnet()
{
    return uchar(subId.trimmed().toInt());
}

uchar ownDevice()
{
    return uchar(devId.trimmed().toInt());
}

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

bool isMarkerByte(uchar b)
{
    return b == 0xAA || b == 0xBB;
}

// First position from `from` where 0xAA 0xAA or 0xBB 0xBB begins, or -1.
int markerAt(const QByteArray &bytes, int from)
{
    const uchar *d = bytesOf(bytes);
    for (int i = qMax(0, from); i + 1 < bytes.size(); ++i) {
        if (isMarkerByte(d[i]) && d[i + 1] == d[i])
            return i;
    }
    return -1;
}

// The whole size the frame at `at` claims, or -1 while its length has not arrived.
int claimedSize(const QByteArray &bytes, int at)
{
    const uchar *d = bytesOf(bytes);
    const int remaining = bytes.size() - at;
    if (d[at] == 0xAA)
        return remaining > 2 ? d[at + 2] + 2 : -1;
    return remaining > 3 ? ((d[at + 2] << 8) | d[at + 3]) + 2 : -1;
}

bool isWholeFrame(const QByteArray &bytes)
{
    return !bytes.isEmpty() && markerAt(bytes, 0) == 0 && claimedSize(bytes, 0) == bytes.size();
}

// A learner reply of at least two content bytes that begins kind, 0xF8.
bool acknowledges(const QByteArray &reply, uchar kind)
{
    const uchar *d = bytesOf(reply);
    return d[2] >= 13 && d[11] == kind && d[12] == replyOk;
}

} // namespace

SerialPort::SerialPort(QObject *parent)
    : QObject(parent)
{
}

SerialPort::~SerialPort()
{
    close();
}

// ---------------------------------------------------------------- the port (GUI thread)

bool SerialPort::open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity)
{
    close();
    port = new QSerialPort(this);
    port->setPortName(portName);
    port->setBaudRate(baudRate, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::DataBits(dataBits));
    port->setStopBits(QSerialPort::StopBits(stopBits));
    port->setParity(QSerialPort::Parity(parity));
    if (!port->open(QIODevice::ReadWrite)) {
        qDebug() << "Failed to open port!";
        delete port;
        port = nullptr;
        return false;
    }
    connect(port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    return true;
}

void SerialPort::close()
{
    if (!port)
        return;
    port->disconnect();
    if (port->isOpen()) {
        port->clear(QSerialPort::AllDirections);
        port->close();
    }
    delete port;
    port = nullptr;
}

bool SerialPort::isOpen() const
{
    return port && port->isOpen();
}

void SerialPort::slotsSend(QByteArray data)
{
    if (port && port->isOpen() && port->isWritable())
        port->write(data);
}

bool SerialPort::queueSend(const uchar *data, int length)
{
    if (!data || length <= 0)
        return false;
    if (!Bus::admitSend(Bus::packetKind(data, length, 0), "a learner frame"))
        return false;
    // A copy: the caller's buffer may change before the GUI thread sends.
    const QByteArray bytes(reinterpret_cast<const char *>(data), length);
    QMetaObject::invokeMethod(this, "slotsSend", Qt::AutoConnection, Q_ARG(QByteArray, bytes));
    return true;
}

void SerialPort::readyRead()
{
    auto *source = qobject_cast<QSerialPort *>(sender());
    if (!source)
        source = port;
    if (!source || !source->isOpen())
        return;
    {
        QMutexLocker lock(&mutex);
        const QByteArray incoming = source->readAll();
        if (incoming.isEmpty())
            return;
        if (rawBytes.size() + incoming.size() <= maxHeld) {
            rawBytes += incoming;
        } else {
            qWarning() << "[SerialPort] Recv buffer overflow! Discarding" << rawBytes.size() << "bytes.";
            rawBytes = incoming;
        }
        received = true;
    }
    dataArrived.wakeOne();
}

void SerialPort::discardPortInput()
{
    // Only what the port object holds: flushing the device (QSerialPort::clear)
    // between the readiness poll and the read makes the port read nothing, take
    // that for a resource error and stop reading for good.
    if (port && port->isOpen())
        port->readAll();
}

// ---------------------------------------------------------------- receive state

void SerialPort::clearReceived()
{
    {
        QMutexLocker lock(&mutex);
        rawBytes.clear();
        frameBytes.clear();
        received = false;
    }
    if (QThread::currentThread() == thread()) {
        discardPortInput();
        return;
    }
    // The port is not thread-safe, so its own input is dropped in its thread;
    // this runs before any send that the caller queues next.
    QMetaObject::invokeMethod(this, [this] { discardPortInput(); }, Qt::QueuedConnection);
}

bool SerialPort::takeFrameLocked(QByteArray *out)
{
    if (!received)
        return false;
    received = false;
    // A frame still being gathered goes on; a whole one has been judged and
    // gives way, so it cannot hide whatever arrives behind it.
    QByteArray stream = isWholeFrame(frameBytes) ? QByteArray() : frameBytes;
    stream += rawBytes;
    rawBytes.clear();
    frameBytes.clear();

    int at = markerAt(stream, 0);
    if (at < 0) {
        // Keep a lone last marker byte: the other half may be on its way.
        if (!stream.isEmpty() && isMarkerByte(uchar(stream.back())))
            rawBytes = stream.right(1);
        out->clear();
        return false;
    }
    int size = claimedSize(stream, at);
    if (size < 0 || at + size > stream.size() || !isLearnerReply(stream.mid(at, size))) {
        // A broken header, or a frame cut short whose claimed length runs into
        // the next one, must not hold back or swallow a whole reply that follows.
        for (int next = markerAt(stream, at + 1); next >= 0; next = markerAt(stream, next + 1)) {
            const int nextSize = claimedSize(stream, next);
            if (nextSize > 0 && next + nextSize <= stream.size()
                && isLearnerReply(stream.mid(next, nextSize))) {
                at = next;
                size = nextSize;
                break;
            }
        }
    }
    if (size >= 0 && at + size <= stream.size()) {
        frameBytes = stream.mid(at, size);
        // What came behind the frame is judged by the next take.
        rawBytes = stream.mid(at + size);
        received = !rawBytes.isEmpty();
    } else {
        frameBytes = stream.mid(at);
    }
    if (frameBytes.size() > maxHeld)
        frameBytes.clear();
    *out = frameBytes;
    return true;
}

void SerialPort::takeReceived()
{
    QMutexLocker lock(&mutex);
    QByteArray cut;
    takeFrameLocked(&cut);
}

QByteArray SerialPort::frame() const
{
    QMutexLocker lock(&mutex);
    return frameBytes;
}

QByteArray SerialPort::learnedCode() const
{
    QMutexLocker lock(&mutex);
    if (!isLearnedCode(frameBytes))
        return QByteArray();
    return frameBytes.mid(14, uchar(frameBytes.at(13)));
}

int SerialPort::pendingBytes() const
{
    QMutexLocker lock(&mutex);
    return rawBytes.size();
}

bool SerialPort::hasReceived() const
{
    QMutexLocker lock(&mutex);
    return received;
}

void SerialPort::waitForData(int ms)
{
    QMutexLocker lock(&mutex);
    // Checked under the lock, so neither a notification nor a stop slips past the wait.
    if (received || ms <= 0 || stopRequested())
        return;
    dataArrived.wait(&mutex, ulong(ms));
}

void SerialPort::wakeWaiters()
{
    QMutexLocker lock(&mutex);
    dataArrived.wakeAll();
}

// ---------------------------------------------------------------- frames

QByteArray SerialPort::extractFrame(const QByteArray &bytes)
{
    const int at = markerAt(bytes, 0);
    if (at < 0)
        return QByteArray();
    const int remaining = bytes.size() - at;
    const int size = claimedSize(bytes, at);
    return bytes.mid(at, size >= 0 && size < remaining ? size : remaining);
}

bool SerialPort::isLearnerReply(const QByteArray &bytes)
{
    if (bytes.size() < 15)
        return false;
    const uchar *d = bytesOf(bytes);
    const int l = d[2];
    if (l <= 10 || 2 + l > bytes.size())
        return false;
    if (d[0] != 0xAA || d[1] != 0xAA || d[7] != 0x10 || d[8] != 0x11)
        return false;
    if (d[9] != ownSubnet() || d[10] != ownDevice())
        return false;
    return checkCrc(d + 2, quint16(l - 2));
}

bool SerialPort::isLearnedCode(const QByteArray &bytes)
{
    if (!isLearnerReply(bytes) || !acknowledges(bytes, 0x03))
        return false;
    // The code length byte and all n code bytes lie inside the content.
    const uchar *d = bytesOf(bytes);
    const int l = d[2];
    return l >= 14 && 14 + d[13] <= l;
}

QByteArray SerialPort::buildFrame(const QByteArray &content)
{
    const int l = 11 + content.size();
    QByteArray frame(l + 2, '\0');
    auto *d = reinterpret_cast<uchar *>(frame.data());
    d[0] = 0xAA;
    d[1] = 0xAA;
    d[2] = uchar(l);
    d[3] = ownSubnet();
    d[4] = ownDevice();
    d[5] = 0xFF;
    d[6] = 0xFE;
    d[7] = 0x10;
    d[8] = 0x10;
    d[9] = 0xFF;
    d[10] = 0xFF;
    if (!content.isEmpty())
        std::memcpy(d + 11, content.constData(), size_t(content.size()));
    appendCrc(d + 2, quint16(l - 2));
    return frame;
}

// ---------------------------------------------------------------- exchanges (worker thread)

bool SerialPort::waitAcknowledgement(uchar kind, int timeoutMs, Expect expect)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs), Qt::PreciseTimer);
    for (;;) {
        if (stopRequested())
            return false;
        {
            QMutexLocker lock(&mutex);
            QByteArray cut;
            while (takeFrameLocked(&cut)) {
                if (!isLearnerReply(cut))
                    continue;
                if (expect == Expect::LearnedCode) {
                    if (isLearnedCode(cut))
                        return true;
                    continue;   // another reply: the code may still come
                }
                return acknowledges(cut, kind);
            }
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            return false;
        waitForData(int(qMin<qint64>(remaining, INT_MAX)));
    }
}

bool SerialPort::exchange(const QByteArray &request, uchar kind, int tries, int timeoutMs)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (stopRequested())
            return false;
        clearReceived();
        if (!queueSend(bytesOf(request), request.size()))
            return false;
        if (waitAcknowledgement(kind, timeoutMs, Expect::Acknowledgement))
            return true;
    }
    return false;
}

bool SerialPort::startLearning(int tries, int timeoutMs)
{
    return exchange(buildFrame(QByteArray(1, char(0x03))), 0x03, tries, timeoutMs);
}

bool SerialPort::waitLearnedCode(int timeoutMs)
{
    clearReceived();
    return waitAcknowledgement(0x03, timeoutMs, Expect::LearnedCode);
}

bool SerialPort::sendCode(const uchar *code, int n, int tries, int timeoutMs)
{
    if (n < 0 || n > maxCodeLength || (n > 0 && !code))
        return false;
    QByteArray content;
    content.append(char(0x05));
    content.append(char(n));
    content.append(reinterpret_cast<const char *>(code), n);
    return exchange(buildFrame(content), 0x05, tries, timeoutMs);
}
