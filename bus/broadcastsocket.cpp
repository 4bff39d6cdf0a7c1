/*
 * Carries requests over UDP or one TCP connection and lets job threads wait for the answers.
 * Sockets and timers are worked on in this object's own thread: a job builds its request in
 * sendBuffer and hands the finished bytes over by a queued call. Arriving datagrams go into
 * pending, which the mutex guards and dataArrived announces; the waiting thread moves them one by
 * one into replyBuffer, where the checks and accessors read them. Filling sendBuffer and
 * replyBuffer takes no common lock, so one request at a time may run. openNetwork comes first, and
 * networkOpened tells when it has finished.
 */
#include "broadcastsocket.h"

#include "busframes.h"
#include "busnetwork.h"
#include "crc16.h"
#include "operationkinds.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <QtDebug>

#include <atomic>
#include <climits>
#include <cstring>

BroadcastSocket::BroadcastSocket(QObject *parent)
    : QObject(parent)
{
    std::memset(sendBuffer, 0, sizeof sendBuffer);
    std::memset(replyBuffer, 0, sizeof replyBuffer);
    connect(&safetyTimer, &QTimer::timeout, this, &BroadcastSocket::slotsSafetyCheck);
    connectTimer.setSingleShot(true);
    connect(&connectTimer, &QTimer::timeout, this, &BroadcastSocket::connectFailed);
}

BroadcastSocket::~BroadcastSocket()
{
    safetyTimer.stop();
    connectTimer.stop();
    if (lookupId >= 0)
        QHostInfo::abortHostLookup(lookupId);
    for (QAbstractSocket *socket : {static_cast<QAbstractSocket *>(udpSocket),
                                    static_cast<QAbstractSocket *>(tcpSocket)}) {
        if (!socket)
            continue;
        socket->setParent(nullptr);
        // Closing a connected TCP socket can emit disconnected, whose slot would emit
        // networkChanged from an object being destroyed, so the signals are cut before close.
        socket->disconnect(this);
        socket->close();
        delete socket;
    }
}

// The port both bound and sent to. With KEZ_BUS_PORT at 29100 it is 29100; unset, not a number, 0
// or 70000 all fall back to lanPort.
quint16 BroadcastSocket::busPort()
{
    bool ok = false;
    const int port = qEnvironmentVariable("KEZ_BUS_PORT").toInt(&ok);
    return ok && port > 0 && port < 65536 ? quint16(port) : quint16(lanPort);
}

// A null address means no override. setAddress parses literals only, so a host name here is
// ignored rather than looked up, and so is an IPv6 address.
QHostAddress BroadcastSocket::busTargetOverride()
{
    const QString target = qEnvironmentVariable("KEZ_BUS_TARGET").trimmed();
    QHostAddress address;
    if (target.isEmpty() || !address.setAddress(target) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return QHostAddress();
    return address;
}

// Asks the calling thread, so the answer concerns a job only when called on that job's own thread.
bool BroadcastSocket::stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

bool BroadcastSocket::onJobThread() const
{
    return QThread::currentThread() != thread();
}

// ---------------------------------------------------------------- opening

bool BroadcastSocket::openNetwork()
{
    closeSockets();
    // For styles 1 and 2, true says only that the opening has begun; a later failure is told by
    // networkChanged alone. Connect to networkOpened before calling, since style 0, and style 2
    // with a literal address, emit it before this returns.
    switch (netStyle) {
    case 0: {
        const QHostAddress target = busTargetOverride();
        peerAddress = target.isNull() ? hostBroadcastAddress() : target;
        if (!bindUdp())
            return false;
        finishOpening();
        return true;
    }
    case 1:
        if (serverIp.isEmpty() || ipPortMac.isEmpty()) {
            emit networkChanged(false, tr("invalid server ip or mac address!"));
            return false;
        }
        startLookup(serverIp);
        return true;
    case 2:
        if (domainName.isEmpty() || ipPortMac.isEmpty()) {
            emit networkChanged(false, tr("invalid domain name or mac address!"));
            return false;
        }
        startLookup(domainName);
        return true;
    default:
        emit networkChanged(false, QStringLiteral("unknown network style!"));
        return false;
    }
}

// Overwrites udpSocket without deleting what it held, so closeSockets must have run before. After
// a failed bind the socket object stays until the next closeSockets.
bool BroadcastSocket::bindUdp()
{
    udpSocket = new QUdpSocket(this);
    connect(udpSocket, &QUdpSocket::readyRead, this, &BroadcastSocket::slotsReadyRead);
    // The any-address: a socket bound to one unicast address hears no broadcasts.
    if (!udpSocket->bind(QHostAddress::AnyIPv4, busPort(), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        emit networkChanged(false, QStringLiteral("failed to bind UDP port %1!").arg(busPort()));
        return false;
    }
    return true;
}

// The GUI thread never waits for a name: a literal address goes on at once,
// a name is looked up in the background and the opening goes on from there.
void BroadcastSocket::startLookup(const QString &name)
{
    QHostAddress literal;
    if (literal.setAddress(name)) {
        storeAddress({literal});
        continueOpening();
        return;
    }
    // closeSockets raises openingCount. If this opening is number 4 and a reopen makes it 5, the
    // answer for 4 returns before it resets lookupId, which by then belongs to the newer lookup.
    const int opening = openingCount;
    lookupId = QHostInfo::lookupHost(name, this, [this, opening](const QHostInfo &info) {
        if (opening != openingCount)
            return;   // an older opening's answer
        lookupId = -1;
        if (info.error() != QHostInfo::NoError || !storeAddress(info.addresses())) {
            emit networkChanged(false, netStyle == 1 ? QStringLiteral("failed to resolve host: %1").arg(serverIp)
                                                     : QStringLiteral("failed to resolve domain: %1").arg(domainName));
            return;
        }
        continueOpening();
    });
}

void BroadcastSocket::continueOpening()
{
    // UDP has no handshake, so style 2 is open once the port is bound. Style 1 is open only when
    // connected fires; until then an error or the 5 s timer can end the attempt.
    if (netStyle == 2) {
        if (!bindUdp())
            return;
        peerAddress = QHostAddress(domainAddressText);
        finishOpening();
        return;
    }
    tcpSocket = new QTcpSocket(this);
    connect(tcpSocket, &QTcpSocket::readyRead, this, &BroadcastSocket::slotsReadyRead);
    connect(tcpSocket, &QTcpSocket::disconnected, this, &BroadcastSocket::disconnected);
    connect(tcpSocket, &QTcpSocket::connected, this, [this] {
        connectTimer.stop();
        // readTcp passes peerAddress on as the sender of each frame, so it has to be the server's
        // address before the first frame is read.
        peerAddress = QHostAddress(serverAddressText);
        finishOpening();
    });
    connect(tcpSocket, &QAbstractSocket::errorOccurred, this, [this] {
        // Errors of an open connection end in disconnected; this is the connect failing.
        if (!networkReady)
            connectFailed();
    });
    tcpFramer.clear();
    tcpSocket->connectToHost(serverAddressText, serverPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    connectTimer.start(5000);
}

// Reached from the connect timer as well as from the socket's error. Stopping the timer and
// cutting the socket's signals before abort keeps one failed attempt from being reported twice.
void BroadcastSocket::connectFailed()
{
    connectTimer.stop();
    if (!tcpSocket)
        return;
    // Kept, unconnected: a send then says it cannot write.
    tcpSocket->disconnect(this);
    tcpSocket->abort();
    emit networkChanged(false, QStringLiteral("failed to connect to %1:%2").arg(serverAddressText).arg(serverPort));
}

void BroadcastSocket::finishOpening()
{
    buildPrefix();
    safetyTimer.start(1000);
    // Set before the signal, so that a slot called directly by networkOpened already finds the
    // network ready.
    networkReady = true;
    emit networkOpened();
}

// Takes the first IPv4 address: from one IPv6 and two IPv4 addresses it stores the second of the
// three. With IPv6 alone it stores the first of those, and an empty list leaves the earlier text
// in place.
bool BroadcastSocket::storeAddress(const QList<QHostAddress> &found)
{
    // Prefer IPv4: the datagrams carry an IPv4 prefix and the peers speak it.
    QList<QHostAddress> addresses;
    for (const QHostAddress &address : found) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses << address;
    }
    if (addresses.isEmpty())
        addresses = found;
    if (addresses.isEmpty())
        return false;
    (netStyle == 1 ? serverAddressText : domainAddressText) = addresses.first().toString();
    return true;
}

// fromName blocks the calling thread until the lookup ends, so unlike startLookup this is no call
// for the GUI thread. It stores the address and opens nothing.
bool BroadcastSocket::resolveHost(const QString &name)
{
    if (netStyle != 1 && netStyle != 2)
        return false;
    QHostAddress literal;
    if (literal.setAddress(name))
        return storeAddress({literal});
    const QHostInfo info = QHostInfo::fromName(name);
    return info.error() == QHostInfo::NoError && storeAddress(info.addresses());
}

// Leaves pending and replyBuffer alone and wakes no one: a job still waiting goes on to its own
// time-out or stop.
void BroadcastSocket::closeSockets()
{
    // Whatever an earlier opening still waits for is forgotten.
    ++openingCount;
    if (lookupId >= 0)
        QHostInfo::abortHostLookup(lookupId);
    lookupId = -1;
    connectTimer.stop();
    networkReady = false;
    // Goes through the addresses of the two members so that each becomes null at once, while
    // deleteLater keeps the object alive until the event loop comes round. That matters when a
    // slot running on the socket's own signal leads here.
    for (QAbstractSocket **socket : {reinterpret_cast<QAbstractSocket **>(&udpSocket),
                                     reinterpret_cast<QAbstractSocket **>(&tcpSocket)}) {
        if (!*socket)
            continue;
        (*socket)->disconnect(this);
        (*socket)->abort();
        (*socket)->deleteLater();
        *socket = nullptr;
    }
    tcpFramer.clear();
    safetyTimer.stop();
}

void BroadcastSocket::setOwnAddress(uchar subnetId, uchar deviceId)
{
    ownSubnet = subnetId;
    ownDevice = deviceId;
}

// Compares addresses as text. Styles 1 and 2 take this host and their server; the others take
// everyone except a stored server or domain address. The empty tests there keep an address never
// stored from matching a null sender, whose text is empty too. enqueue does not ask this, so
// datagrams it would refuse are queued as well.
bool BroadcastSocket::acceptsSender(const QHostAddress &sender) const
{
    const QString text = sender.toString();
    switch (netStyle) {
    case 1: return text == hostIp || text == serverAddressText;
    case 2: return text == hostIp || text == domainAddressText;
    default:
        return !((!serverAddressText.isEmpty() && text == serverAddressText)
                 || (!domainAddressText.isEmpty() && text == domainAddressText));
    }
}

// ---------------------------------------------------------------- packets

void BroadcastSocket::buildPrefix()
{
    // Locked because writePacket may be reading the prefix on a job thread at the same moment.
    QMutexLocker lock(&mutex);
    prefix = Bus::datagramPrefix(hostIp);
}

// Lays out the sender at 17, the operation at 21, the target at 23 and the content from 25, and
// returns the size without the CRC. out must have bufferSize bytes. The caller supplies the length
// byte, which counts from byte 16 through the CRC, so it is the content plus 11: four content
// bytes need 15, and 29 is returned.
qint64 BroadcastSocket::writePacket(uchar *out, uchar length, ushort operation, uchar subnet, uchar device,
                                    const uchar *content, int contentLength)
{
    {
        QMutexLocker lock(&mutex);
        // A packet may be built before finishOpening has made the prefix, so it is made here on
        // first need.
        if (prefix.isEmpty())
            prefix = Bus::datagramPrefix(hostIp);
        std::memcpy(out, prefix.constData(), Bus::prefixLength);
    }
    // 27 is the 25 bytes before the content plus the two of the CRC, so that both still fit in the
    // buffer.
    contentLength = qBound(0, contentLength, bufferSize - 27);
    std::memset(out + 16, 0, bufferSize - 16);
    out[16] = length;
    out[17] = ownSubnet;
    out[18] = ownDevice;
    out[19] = 0xFF;
    out[20] = 0xFE;
    out[21] = uchar(operation >> 8);
    out[22] = uchar(operation & 0xFF);
    out[23] = subnet;
    out[24] = device;
    if (contentLength > 0 && content)
        std::memcpy(out + 25, content, size_t(contentLength));
    return 25 + contentLength;
}

void BroadcastSocket::buildPacket(uchar length, ushort operation, uchar subnet, uchar device,
                                  const uchar *content, int contentLength)
{
    sendLength = writePacket(sendBuffer, length, operation, subnet, device, content, contentLength);
}

bool BroadcastSocket::appendCommand(const uchar *command, int n)
{
    // The body written is n + 4 bytes, and the CRC follows it.
    if (n < 1 || sendLength + n + 4 + 2 > bufferSize)
        return false;
    // The command starts with its length byte, then operation, target and content; the four bytes
    // for the sender go in after the first one. Seven command bytes thus become eleven, and
    // sendLength grows by n + 4.
    uchar *out = sendBuffer + sendLength;
    out[0] = command[0];
    out[1] = ownSubnet;
    out[2] = ownDevice;
    out[3] = 0xFF;
    out[4] = 0xFE;
    std::memcpy(out + 5, command + 1, size_t(n - 1));
    sendLength += n + 4;
    return true;
}

// Compares the reply with the request still in sendBuffer, so that buffer must not change between
// sending and checking. Flags of 0 accept any datagram, and -1 has every bit set and so turns all
// the checks on.
bool BroadcastSocket::checkReply(int flags) const
{
    const uchar *r = replyBuffer;
    const uchar *s = sendBuffer;
    // 27 bytes are a packet without content, CRC included; its length byte is 11.
    if ((flags & CheckLength) && (replyLen < 27 || r[16] < 11))
        return false;
    if ((flags & CheckTarget) && (r[23] != s[17] || r[24] != s[18]))
        return false;
    if (flags & CheckOpcode) {
        // An answer carries the operation after the one asked: 0x000E is answered by 0x000F. The
        // cast makes 0xFFFF wrap to 0 instead of comparing with 0x10000.
        const quint16 asked = quint16((s[21] << 8) | s[22]);
        const quint16 answered = quint16((r[21] << 8) | r[22]);
        if (answered != quint16(asked + 1))
            return false;
    }
    if ((flags & CheckSource) && (r[17] != s[23] || r[18] != s[24]))
        return false;
    if (flags & CheckCrc) {
        const int l = r[16];
        // A length that claims more than arrived can never pass.
        if (l < 2 || 16 + l > replyLen || !checkCrc(r + 16, quint16(l - 2)))
            return false;
    }
    return true;
}

// Gives 1 for success, 2 for failure and 0 for any other value. The offset counts from the start
// of the datagram, so the first content byte is at 25.
int BroadcastSocket::replyStatus(int offset) const
{
    const int value = replyByte(offset);
    if (value == Bus::replyOk)
        return 1;
    if (value == Bus::replyFail)
        return 2;
    return 0;
}

int BroadcastSocket::replyByte(int offset) const
{
    return offset >= 0 && offset < replyLen ? replyBuffer[offset] : -1;
}

QByteArray BroadcastSocket::replyContent() const
{
    if (replyLen <= 25)
        return QByteArray();
    const qint64 claimed = qMax(0, int(replyBuffer[16]) - 11);
    // The smaller of what the length byte claims and what arrived. A length byte of 15 claims 4
    // bytes: from a 31 byte datagram these 4 come back without the CRC, from one cut off at 27
    // bytes only 2.
    const qint64 length = qMin(claimed, replyLen - 25);
    return QByteArray(reinterpret_cast<const char *>(replyBuffer) + 25, int(length));
}

QByteArray BroadcastSocket::request() const
{
    return QByteArray(reinterpret_cast<const char *>(sendBuffer), int(sendLength));
}

// ---------------------------------------------------------------- sending

QByteArray BroadcastSocket::withCrc(const uchar *packet, qint64 length)
{
    // The CRC goes where the length byte says; length + 2 bytes leave.
    QByteArray bytes(reinterpret_cast<const char *>(packet), int(qMin<qint64>(length + 2, bufferSize)));
    // With four content bytes l is 15: the CRC covers 13 bytes from byte 16 and lands at 29 and
    // 30, the last two of 31. A length byte that points past the end leaves the bytes without a
    // CRC.
    const int l = packet[16];
    if (l >= 2 && 16 + l <= bytes.size()) {
        const quint16 crc = crc16(packet + 16, quint16(l - 2));
        bytes[16 + l - 2] = char(crc >> 8);
        bytes[16 + l - 1] = char(crc & 0xFF);
    }
    return bytes;
}

QByteArray BroadcastSocket::finishedRequest() const
{
    return withCrc(sendBuffer, sendLength);
}

bool BroadcastSocket::sendPacket(uchar length, ushort operation, uchar subnet, uchar device,
                                 const uchar *content, int contentLength)
{
    // A job's packet goes through sendBuffer because waitReply checks the answers against it.
    if (onJobThread()) {
        buildPacket(length, operation, subnet, device, content, contentLength);
        return queueSend();
    }
    // From the GUI thread: built apart, so a waiting job's request stays as it is.
    QByteArray packet(bufferSize, '\0');
    auto *out = reinterpret_cast<uchar *>(packet.data());
    const QByteArray datagram = withCrc(out, writePacket(out, length, operation, subnet, device, content, contentLength));
    if (!admit(datagram))
        return false;
    slotsSend(datagram);
    return true;
}

bool BroadcastSocket::admit(const QByteArray &datagram)
{
    const auto *bytes = reinterpret_cast<const uchar *>(datagram.constData());
    const Bus::Kind kind = Bus::packetKind(bytes, datagram.size(), Bus::prefixLength - 2);
    // The description is built only for a kind that is undeclared, to name the operation, such as
    // 0x000e, and the first byte after the header. The size tests keep both reads inside a short
    // datagram.
    if (kind != Bus::Kind::Undeclared)
        return Bus::admitSend(kind, nullptr);
    const quint16 code = datagram.size() > 22 ? quint16((bytes[21] << 8) | bytes[22]) : 0;
    const QString lead = datagram.size() > 25 ? QString::number(bytes[25], 16) : QStringLiteral("none");
    return Bus::admitSend(kind, qPrintable(QStringLiteral("operation 0x%1 (content from %2)")
                                               .arg(code, 4, 16, QLatin1Char('0'))
                                               .arg(lead)));
}

bool BroadcastSocket::queueSend()
{
    const QByteArray datagram = finishedRequest();
    if (!admit(datagram))
        return false;
    // From a job thread this is queued, so the sockets are touched only in their own thread; from
    // that thread it runs at once. The datagram is a copy, so sendBuffer may change afterwards.
    // True means handed over, not written.
    QMetaObject::invokeMethod(this, "slotsSend", Qt::AutoConnection, Q_ARG(QByteArray, datagram));
    return true;
}

bool BroadcastSocket::admitRaw(Bus::Kind kind, const uchar *data, qint64 length)
{
    // The sender names the kind; a frame the table knows goes as the table
    // says, so a write named a read still marks its job.
    const Bus::Kind listed = Bus::rawFrameKind(data, length);
    // A frame that is not listed keeps the kind its sender named.
    if (listed != Bus::Kind::Undeclared && listed != kind) {
        qWarning("Bus: a raw frame named a %s is a %s in the operation table", kind == Bus::Kind::Write ? "write" : "read",
                 listed == Bus::Kind::Write ? "write" : "read");
        kind = listed;
    }
    return Bus::admitSend(kind, "a raw frame");
}

bool BroadcastSocket::sendRaw(Bus::Kind kind, const uchar *data, qint64 length)
{
    if (!admitRaw(kind, data, length))
        return false;
    // A deep copy, because the caller's data may be gone by the time the queued slot runs.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(length));
    QMetaObject::invokeMethod(this, "slotsSendExtend", Qt::AutoConnection, Q_ARG(QByteArray, bytes));
    return true;
}

bool BroadcastSocket::sendRawTo(Bus::Kind kind, const uchar *data, qint64 length, const QHostAddress &address,
                                quint16 port)
{
    if (!admitRaw(kind, data, length))
        return false;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(length));
    QMetaObject::invokeMethod(this, "slotsSendExtend", Qt::AutoConnection, Q_ARG(QByteArray, bytes),
                              Q_ARG(QHostAddress, address), Q_ARG(ushort, port));
    return true;
}

void BroadcastSocket::slotsSend(QByteArray datagram)
{
    writeToTransport(datagram);
}

void BroadcastSocket::slotsSendExtend(QByteArray data)
{
    writeToTransport(data);
}

// Goes out by UDP whatever the style, and does nothing without a valid UDP socket. Only broadcasts
// are redirected; a unicast address is kept.
void BroadcastSocket::slotsSendExtend(QByteArray data, QHostAddress clientAddress, ushort port)
{
    if (!udpSocket || !udpSocket->isValid())
        return;
    // A broadcast stays on the bus the tests or the installer pointed us at.
    const QHostAddress target = busTargetOverride();
    if (!target.isNull() && (clientAddress == QHostAddress::Broadcast || clientAddress == hostBroadcastAddress()))
        clientAddress = target;
    // lanPort stands for the port the bus runs on, so with KEZ_BUS_PORT at 29100 it becomes 29100.
    // Other ports are kept.
    if (port == lanPort)
        port = busPort();
    const qint64 written = udpSocket->writeDatagram(data, clientAddress, port);
    if (written < data.size())
        qDebug() << QStringLiteral("UDP broadcast failed: %1/%2").arg(written).arg(data.size());
}

void BroadcastSocket::writeToTransport(const QByteArray &bytes)
{
    if (netStyle == 1) {
        // A connection that failed or dropped stays open as a device, but nothing gets through.
        if (!tcpSocket || tcpSocket->state() != QAbstractSocket::ConnectedState) {
            emit networkChanged(false, QStringLiteral("cannot write to %1").arg(serverAddressText));
            return;
        }
        qint64 done = 0;
        // write may take only part of the bytes, so the rest is offered again until all are taken
        // or it takes none.
        while (done < bytes.size()) {
            const qint64 written = tcpSocket->write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                break;
            done += written;
        }
        tcpSocket->flush();
        if (done < bytes.size())
            qDebug() << QStringLiteral("TCP send incomplete: %1/%2").arg(done).arg(bytes.size());
        return;
    }
    if (!udpSocket || !udpSocket->isValid())
        return;
    const qint64 written = udpSocket->writeDatagram(bytes, peerAddress, busPort());
    if (written < bytes.size())
        qDebug() << QStringLiteral("UDP broadcast failed: %1/%2").arg(written).arg(bytes.size());
}

// ---------------------------------------------------------------- receiving

void BroadcastSocket::slotsReadyRead()
{
    // sender() is null in a direct call. Without the first test a null tcpSocket would then
    // compare equal and the UDP socket would go unread.
    if (sender() && sender() == tcpSocket)
        readTcp();
    else
        readUdp();
}

// QUdpSocket does not emit readyRead again while an earlier datagram is still unread, so one left
// behind would silence reception. This look once a second gets it going again.
void BroadcastSocket::slotsSafetyCheck()
{
    if (udpSocket && udpSocket->isValid() && udpSocket->hasPendingDatagrams())
        readUdp();
}

void BroadcastSocket::enqueue(const QByteArray &bytes, const QHostAddress &sender, quint16 port)
{
    {
        QMutexLocker lock(&mutex);
        // The queue fills up when nobody is waiting, so it is capped.
        if (pending.size() >= maxQueuedDatagrams)
            pending.dequeue();   // the oldest is the least likely to be awaited
        pending.enqueue(bytes);
        received.storeRelease(1);
    }
    // Emitted without the lock, since a directly connected slot may call a method that takes the
    // same mutex. A waiter cannot miss the later wake, as it looks at pending under the lock
    // before it sleeps.
    emit dataIsComming(bytes, sender, port);
    QMutexLocker lock(&mutex);
    dataArrived.wakeOne();
}

void BroadcastSocket::readUdp()
{
    if (!udpSocket)
        return;
    // udpSocket is tested in every round because a slot on dataIsComming may close the sockets
    // while enqueue runs.
    while (udpSocket && udpSocket->hasPendingDatagrams()) {
        const qint64 size = udpSocket->pendingDatagramSize();
        if (size >= 1 && size <= bufferSize) {
            QByteArray bytes(int(size), '\0');
            QHostAddress sender;
            quint16 port = 0;
            const qint64 read = udpSocket->readDatagram(bytes.data(), size, &sender, &port);
            if (read > 0) {
                bytes.resize(int(read));
                enqueue(bytes, sender, port);
            }
            continue;
        }
        // Too large or empty: consume it so the socket does not stall.
        QByteArray scratch(int(size <= 0 ? bufferSize : qMin<qint64>(size, 65536)), '\0');
        // Reading a datagram discards whatever does not fit, so one read gets rid of it whatever
        // its size.
        if (udpSocket->readDatagram(scratch.data(), scratch.size()) < 0 && size <= 0) {
            qWarning() << "BroadcastSocket: Cannot consume invalid datagram, breaking to prevent deadlock.";
            break;
        }
    }
}

void BroadcastSocket::readTcp()
{
    if (!tcpSocket)
        return;
    // TCP is a stream without datagram borders, so the framer cuts it into frames, which are then
    // queued just like datagrams.
    for (const QByteArray &frame : tcpFramer.feed(tcpSocket->readAll()))
        enqueue(frame, peerAddress, serverPort);
}

// Only reports. The socket and networkReady stay as they are, and a send then reports that it
// cannot write until the network is opened again.
void BroadcastSocket::disconnected()
{
    emit networkChanged(false, QStringLiteral("disconnected from %1").arg(serverAddressText));
}

// ---------------------------------------------------------------- waiting

void BroadcastSocket::clearReceived()
{
    QMutexLocker lock(&mutex);
    pending.clear();
    received.storeRelease(0);
    std::memset(replyBuffer, 0, sizeof replyBuffer);
    replyLen = 0;
}

bool BroadcastSocket::takeReceived()
{
    QMutexLocker lock(&mutex);
    if (pending.isEmpty())
        return false;
    const QByteArray bytes = pending.dequeue();
    received.storeRelease(pending.isEmpty() ? 0 : 1);
    // The lock ends here: bytes holds its own reference, and replyBuffer belongs to the thread
    // that waits.
    lock.unlock();
    // The reply is the datagram exactly: nothing of an older one stays behind it.
    std::memset(replyBuffer, 0, sizeof replyBuffer);
    replyLen = qMin(bytes.size(), bufferSize);
    std::memcpy(replyBuffer, bytes.constData(), size_t(replyLen));
    return true;
}

// Tells nothing about why it returned: data, a stop, the time-out or a spurious wake. The caller
// has to look at the queue again.
void BroadcastSocket::waitForData(int ms)
{
    QMutexLocker lock(&mutex);
    // Checked under the lock, so neither a datagram nor a stop slips past the wait.
    if (!pending.isEmpty() || stopRequested() || ms <= 0)
        return;
    dataArrived.wait(&mutex, ulong(ms));
}

// To stop a job at once, request the interruption first and then call this. Waiters test the stop
// under the same mutex, so they either see it before sleeping or are already asleep and get the
// wake. Without the call a sleeper notices only when its wait runs out.
void BroadcastSocket::wakeWaiters()
{
    QMutexLocker lock(&mutex);
    dataArrived.wakeAll();
}

// Returns false only when endReplyWait ended this wait; a datagram, a stop and a time-out all give
// true, and waitReply tells them apart.
bool BroadcastSocket::waitForReply(int ms)
{
    QMutexLocker lock(&mutex);
    if (!pending.isEmpty() || stopRequested() || ms <= 0)
        return true;
    // Each wait gets a number of its own, so that endReplyWait cannot hit a later one. 0 means no
    // wait, hence the wrap to 1.
    replyWaits = replyWaits == INT_MAX ? 1 : replyWaits + 1;
    replyWaiting = replyWaits;
    dataArrived.wait(&mutex, ulong(ms));
    replyWaiting = 0;
    const bool ended = replyWaitEnded;
    // Cleared as it is read, or the next wait would pass for ended too.
    replyWaitEnded = false;
    return !ended;
}

int BroadcastSocket::replyWaitRunning() const
{
    QMutexLocker lock(&mutex);
    return replyWaiting;
}

// Takes the number replyWaitRunning gave. If wait 7 was seen, but its reply came and wait 8 has
// begun, ending 7 returns false and 8 goes on. Belongs on this object's thread, as it asks the
// socket.
bool BroadcastSocket::endReplyWait(int wait)
{
    // Unread datagrams are read first: one of them may be the reply.
    if (udpSocket && udpSocket->hasPendingDatagrams())
        return false;
    QMutexLocker lock(&mutex);
    if (wait == 0 || replyWaiting != wait || !pending.isEmpty())
        return false;
    replyWaitEnded = true;
    dataArrived.wakeAll();
    return true;
}

namespace {
// The job whose reply waits are held (0: none). A job begun later, one the
// hands started during the hold (a Save they pressed), keeps its own
// time-outs: it ends by its replies or by them.
std::atomic<quint64> replyDeadlinesHeld{0};

bool deadlinesHeld()
{
    // Read once, so that both tests judge the same value even if the hold changes in between.
    const quint64 held = replyDeadlinesHeld;
    return held != 0 && held == Bus::jobNumber();
}
}

void BroadcastSocket::holdReplyDeadlines(bool hold)
{
    replyDeadlinesHeld = hold ? Bus::jobNumber() : 0;
}

bool BroadcastSocket::waitReply(int timeoutMs, int checkFlags)
{
    QDeadlineTimer deadline(qMax(0, timeoutMs), Qt::PreciseTimer);
    bool ended = false;
    for (;;) {
        if (stopRequested())
            return false;
        while (hasReceived()) {
            if (stopRequested())
                return false;
            // A datagram that fails the checks is dropped, and the deadline runs on unchanged.
            if (takeReceived() && checkReply(checkFlags))
                return true;
        }
        // Tested only after the queue is empty: a datagram can still come in between endReplyWait
        // and this thread waking, and it may be the reply.
        if (ended)
            return false;
        if (deadlinesHeld()) {
            // During a hold the full time is granted anew in slices of 20 ms. With a time-out of
            // 2000 ms and a hold of 5000 ms, the wait gives up about 2000 ms after the hold is
            // released.
            deadline = QDeadlineTimer(qMax(0, timeoutMs), Qt::PreciseTimer);
            ended = !waitForReply(20);
            continue;
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            return false;
        ended = !waitForReply(int(remaining));
    }
}

bool BroadcastSocket::echoMatches(const uchar *data, int length, int position) const
{
    if (length <= 0)
        return true;
    // position counts within the content. Position 2 with length 4 compares bytes 27 to 30 and
    // needs a reply of at least 31 bytes.
    const qint64 start = 25 + qint64(position);
    if (position < 0 || start + length > replyLen)
        return false;
    return std::memcmp(replyBuffer + start, data, size_t(length)) == 0;
}

bool BroadcastSocket::waitEcho(const uchar *data, int length, int position, int timeoutMs, int checkFlags)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs), Qt::PreciseTimer);
    for (;;) {
        // One deadline covers all the replies: if a wrong echo comes after 500 of 2000 ms, 1500 ms
        // are left for the right one.
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !waitReply(int(remaining), checkFlags))
            return false;
        if (echoMatches(data, length, position))
            return true;
    }
}

bool BroadcastSocket::sendAndWait(uchar length, ushort operation, uchar subnet, uchar device,
                                  const uchar *content, uint contentLength, uint echoLength, int tries,
                                  int timeoutMs, int checkFlags)
{
    buildPacket(length, operation, subnet, device, content, int(contentLength));
    // The request's own content, compared against the echo of every reply.
    const int echo = int(qMin(echoLength, contentLength));
    const QByteArray requestContent(reinterpret_cast<const char *>(sendBuffer) + 25, echo);
    // Each attempt has the full time-out, so three tries of 2000 ms can take 6 s. A wait ended by
    // endReplyWait counts as a failed attempt, and with tries left the request goes out again.
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (stopRequested())
            return false;
        // Cleared before sending, so that nothing queued earlier can pass for this answer.
        clearReceived();
        // A refused send ends the whole call, whatever tries are left.
        if (!queueSend())
            return false;
        // Without an echo (or with nothing to echo) the first accepted reply counts.
        if (echoLength == 0 || contentLength == 0) {
            if (waitReply(timeoutMs, checkFlags))
                return true;
            continue;
        }
        if (waitEcho(reinterpret_cast<const uchar *>(requestContent.constData()), echo, 0, timeoutMs,
                     checkFlags))
            return true;
    }
    return false;
}

bool BroadcastSocket::sendCommandAndWait(const uchar *command, int n, int tries, int timeoutMs, int checkFlags)
{
    // The last two bytes are not sent: they hold the length of the expected echo and its position
    // in the reply's content.
    if (n < 3)
        return false;
    // Back to the bare prefix; the command's body follows it.
    writePacket(sendBuffer, 0, 0, 0, 0, nullptr, 0);
    // writePacket has also filled in a header, which is wiped here. appendCommand writes at
    // sendLength and adds to it, so that has to go back to the end of the prefix.
    std::memset(sendBuffer + 16, 0, 9);
    sendLength = Bus::prefixLength;
    if (!appendCommand(command, n - 2))
        return false;
    const int echoLength = command[n - 2];
    const int echoPosition = command[n - 1];
    // The echo compares against the command's own content, which has n - 7 bytes.
    const int echo = qBound(0, echoLength, qMax(0, n - 7));
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (stopRequested())
            return false;
        clearReceived();
        if (!queueSend())
            return false;
        if (waitEcho(command + 5, echo, echoPosition, timeoutMs, checkFlags))
            return true;
    }
    return false;
}
