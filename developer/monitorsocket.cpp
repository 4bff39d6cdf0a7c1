#include "monitorsocket.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "crc16.h"
#include "monitorsettings.h"
#include "queryhelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtDebug>

#include <cstring>
#include <sys/socket.h>
#ifdef __linux__
#include <linux/sock_diag.h>
#endif

namespace Monitor {

BroadcastSocket monitorSocket;

namespace {

bool isHostCandidate(const QHostAddress &address)
{
    return !address.isNull() && address != QHostAddress(QHostAddress::LocalHost)
        && address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

BroadcastSocket::BroadcastSocket(QObject *parent)
    : QObject(parent)
{
    std::memset(buffer, 0, sizeof buffer);
    std::memset(receiveBuffer, 0, sizeof receiveBuffer);
    connect(&safetyTimer, &QTimer::timeout, this, &BroadcastSocket::slotsSafetyCheck);
    bindRetryTimer.setSingleShot(true);
    connect(&bindRetryTimer, &QTimer::timeout, this, &BroadcastSocket::bindSocket);
}

BroadcastSocket::~BroadcastSocket()
{
    safetyTimer.stop();
    bindRetryTimer.stop();
    closeSocket();
}

quint16 BroadcastSocket::port() const
{
    // The same port (6000, or KEZ_BUS_PORT) as the main program.
    return ::BroadcastSocket::busPort();
}

QHostAddress BroadcastSocket::destination() const
{
    return target.isNull() ? broadcast : target;
}

bool BroadcastSocket::isBound() const
{
    return udpSocket && udpSocket->state() == QAbstractSocket::BoundState;
}

void BroadcastSocket::setOwnAddress(uchar subnet, uchar device)
{
    ownSubnetId = subnet;
    ownDeviceId = device;
}

void BroadcastSocket::openNetwork()
{
    // A second open replaces the socket instead of leaving two bound.
    closeSocket();

    // A missing working database is said once here and not made by a query.
    const QString databasePath = monitorDatabase.databaseName();
    if (QFileInfo::exists(databasePath))
        queryStringIn(QStringLiteral("select host_ip from tbl_network"), QStringLiteral("host_ip"), hostIp,
                      monitorDatabase);
    else
        qWarning().noquote() << QStringLiteral("The working database %1 is missing: the monitor takes its host "
                                               "address from this PC's own addresses.")
                                    .arg(QDir::toNativeSeparators(databasePath));
    selectHostIp();
    findBroadcastAddress();
    target = ::BroadcastSocket::busTargetOverride();

    udpSocket = new QUdpSocket(this);
    connect(udpSocket, &QUdpSocket::readyRead, this, &BroadcastSocket::readyRead);
    connect(udpSocket, &QUdpSocket::stateChanged, this, &BroadcastSocket::stateChanged);
    bindSocket();

    buildPrefix();
    safetyTimer.stop();
    safetyTimer.start(1000);
}

void BroadcastSocket::selectHostIp()
{
    QList<QHostAddress> candidates;
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (isHostCandidate(address))
            candidates << address;
    }
    for (const QHostAddress &candidate : qAsConst(candidates)) {
        if (candidate.toString() == hostIp)
            return;
    }
    // Without any other address the bus still reaches peers on this machine.
    hostIp = candidates.isEmpty() ? QStringLiteral("127.0.0.1") : candidates.first().toString();
}

void BroadcastSocket::findBroadcastAddress()
{
    broadcast = QHostAddress(QHostAddress::Broadcast);
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (isHostCandidate(entry.ip()) && entry.ip().toString() == hostIp) {
                if (!entry.broadcast().isNull())
                    broadcast = entry.broadcast();
                return;
            }
        }
    }
}

void BroadcastSocket::bindSocket()
{
    if (!udpSocket || udpSocket->state() == QAbstractSocket::BoundState)
        return;
    // The any-address: a socket bound to one unicast address hears no broadcasts.
    binding = true;
    const bool bound = udpSocket->bind(QHostAddress::AnyIPv4, port(),
                                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    binding = false;
    if (!bound) {
        qDebug() << "Bind failed:" << udpSocket->errorString();
        // Nothing is heard until the bind succeeds: the window says why.
        emit signalsInformation(udpSocket->error() == QAbstractSocket::AddressInUseError
                                    ? tr("Port %1 is taken by another program: nothing is heard until it is free.")
                                          .arg(port())
                                    : tr("Cannot listen on port %1: %2").arg(port()).arg(udpSocket->errorString()));
        bindFailed = true;
        bindRetryTimer.start(5000);
        return;
    }
    if (bindFailed) {
        bindFailed = false;
        emit signalsInformation(tr("Listening on port %1.").arg(port()));
    }
    raiseReceiveBuffer();
    droppedBefore = droppedDatagrams();
}

void BroadcastSocket::raiseReceiveBuffer()
{
    const int fd = int(udpSocket->socketDescriptor());
    const int size = receiveBufferBytes;
    // Past the system's limit only with the right to do so; else up to the limit.
#ifdef SO_RCVBUFFORCE
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) == 0)
        return;
#endif
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0)
        qDebug() << "Cannot raise the receive buffer:" << std::strerror(errno);
}

int BroadcastSocket::receiveBufferSize() const
{
    if (!udpSocket || udpSocket->socketDescriptor() < 0)
        return 0;
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(int(udpSocket->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, &length) != 0)
        return 0;
    return size;
}

quint64 BroadcastSocket::droppedDatagrams() const
{
#if defined(__linux__) && defined(SO_MEMINFO)
    if (!udpSocket || udpSocket->socketDescriptor() < 0)
        return 0;
    quint32 info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    if (getsockopt(int(udpSocket->socketDescriptor()), SOL_SOCKET, SO_MEMINFO, info, &length) != 0
        || length <= SK_MEMINFO_DROPS * sizeof(quint32))
        return 0;
    return info[SK_MEMINFO_DROPS];
#else
    return 0;
#endif
}

void BroadcastSocket::checkDrops()
{
    const quint64 dropped = droppedDatagrams();
    if (dropped > droppedBefore) {
        droppedBefore = dropped;
        emit datagramsDropped(dropped);
    }
}

void BroadcastSocket::stateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::BoundState || binding)
        return;
    qDebug() << "Socket state changed, reconnecting...";
    bindSocket();
}

void BroadcastSocket::closeSocket()
{
    if (!udpSocket)
        return;
    // Disconnected first: the abort must not look like a lost socket to rebind.
    udpSocket->disconnect(this);
    if (udpSocket->isOpen())
        udpSocket->abort();
    udpSocket->deleteLater();
    udpSocket = nullptr;
    bindRetryTimer.stop();
}

void BroadcastSocket::readyRead()
{
    readPending();
}

void BroadcastSocket::slotsSafetyCheck()
{
    if (udpSocket && udpSocket->isValid() && udpSocket->hasPendingDatagrams())
        readPending();
}

void BroadcastSocket::readPending()
{
    QElapsedTimer slice;
    slice.start();
    readDatagrams(slice);
    // The window shows what came as one batch, and hears of what the system dropped.
    emit datagramsDrained();
    if (udpSocket)
        checkDrops();
}

void BroadcastSocket::readDatagrams(const QElapsedTimer &slice)
{
    while (slice.elapsed() < drainSliceMs) {
        if (!udpSocket || !udpSocket->hasPendingDatagrams())
            return;
        const qint64 size = udpSocket->pendingDatagramSize();
        if (size < 1 || size > bufferSize) {
            // Empty or oversized: taken off the socket unseen, so the ones behind it still come.
            char discard = 0;
            if (udpSocket->readDatagram(&discard, 1) < 0)
                return;
            continue;
        }
        std::memset(receiveBuffer, 0, sizeof receiveBuffer);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = udpSocket->readDatagram(reinterpret_cast<char *>(receiveBuffer), bufferSize,
                                                    &sender, &senderPort);
        if (read < 0)
            return;
        if (read > 0)
            emit dataIsComming(receiveBuffer, read, sender, senderPort);
    }
}

void BroadcastSocket::buildPrefix()
{
    const QByteArray prefix = Bus::datagramPrefix(hostIp);
    std::memcpy(buffer, prefix.constData(), size_t(Bus::prefixLength));
    length = Bus::prefixLength;
}

void BroadcastSocket::clearPacket()
{
    std::memset(buffer + Bus::prefixLength, 0, sizeof buffer - Bus::prefixLength);
    length = Bus::prefixLength;
}

bool BroadcastSocket::appendByte(uchar byte)
{
    if (length > bufferSize - 2)
        return false;
    buffer[length++] = byte;
    return true;
}

void BroadcastSocket::buildPacket(uchar lengthByte, quint16 operation, uchar subnet, uchar device,
                                  const uchar *content, int count)
{
    clearPacket();
    buffer[16] = lengthByte;
    buffer[17] = ownSubnetId;
    buffer[18] = ownDeviceId;
    buffer[19] = uchar(Bus::toolDeviceType >> 8);
    buffer[20] = uchar(Bus::toolDeviceType & 0xFF);
    buffer[21] = uchar(operation >> 8);
    buffer[22] = uchar(operation & 0xFF);
    buffer[23] = subnet;
    buffer[24] = device;
    length = 25;
    for (int i = 0; content && i < count; ++i) {
        if (!appendByte(content[i]))
            break;
    }
}

void BroadcastSocket::send()
{
    const int lengthByte = buffer[16];
    if (lengthByte < 2)
        return;
    appendCrc(buffer + 16, quint16(lengthByte - 2));
    length = Bus::prefixLength + lengthByte;
    write(buffer, length);
}

void BroadcastSocket::sendRaw(const uchar *data, qint64 count)
{
    if (data && count > 0)
        write(data, count);
}

void BroadcastSocket::write(const uchar *data, qint64 count)
{
    if (!udpSocket || !udpSocket->isValid())
        return;
    const QHostAddress to = destination();
    qint64 written = 0;
    while (written < count) {
        const qint64 done = udpSocket->writeDatagram(reinterpret_cast<const char *>(data) + written,
                                                     count - written, to, port());
        if (done <= 0)
            break;
        written += done;
    }
    if (written != count)
        qDebug() << QStringLiteral("failed to send data to %1:%2 [%3]").arg(to.toString()).arg(port()).arg(written);
}

} // namespace Monitor
