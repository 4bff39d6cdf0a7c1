#include "dravicudplink.h"

#include "bootframes.h"
#include "bootsocket.h"
#include "cudplink.h"
#include "dravicframes.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutexLocker>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dravic {

using namespace BootFrames;

namespace {

constexpr int blockReplyLength = longHeaderSize + 8;
constexpr int acknowledgementLength = longHeaderSize + 4;
// Waits are cut into slices so that Stop takes effect within one of them.
constexpr int sliceMs = 50;

const uchar *frameOf(const QByteArray &datagram)
{
    return reinterpret_cast<const uchar *>(datagram.constData()) + prefixSize;
}

} // namespace

CUdpLink::CUdpLink() = default;

CUdpLink::~CUdpLink()
{
    Close();
}

bool CUdpLink::Open(const QByteArray &localIp)
{
    Close();
    const QHostAddress local(QString::fromLatin1(localIp));
    if (local.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const int fd = openBootSocket(::CUdpLink::busPort(), false);
    if (fd < 0)
        return false;
    QByteArray ownPrefix(4, '\0');
    const quint32 address = local.toIPv4Address();
    for (int i = 0; i < 4; ++i)
        ownPrefix[i] = char((address >> (24 - 8 * i)) & 0xFF);
    ownPrefix += QByteArray(signature, 10);

    QMutexLocker locker(&socketLock);
    socketFd = fd;
    prefix = ownPrefix;
    sent = 0;
    stopSent = false;
    return true;
}

void CUdpLink::Close()
{
    QMutexLocker locker(&socketLock);
    if (socketFd >= 0) {
        ::close(socketFd);
        socketFd = -1;
    }
}

bool CUdpLink::isOpen() const
{
    QMutexLocker locker(&socketLock);
    return socketFd >= 0;
}

int CUdpLink::sentCount() const
{
    QMutexLocker locker(&socketLock);
    return sent;
}

void CUdpLink::Drain()
{
    const int fd = [this] {
        QMutexLocker locker(&socketLock);
        return socketFd;
    }();
    drainBootSocket(fd);
}

bool CUdpLink::sendFrame(const QByteArray &frame)
{
    QMutexLocker locker(&socketLock);
    return sendFrameLocked(frame);
}

bool CUdpLink::sendFrameLocked(const QByteArray &frame)
{
    if (socketFd < 0 || stopSent || frame.isEmpty() || prefixSize + frame.size() > bufferSize)
        return false;
    const QByteArray datagram = prefix + frame;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(::CUdpLink::busPort());
    to.sin_addr.s_addr = htonl(::CUdpLink::destinationAddress().toIPv4Address());
    ::sendto(socketFd, datagram.constData(), size_t(datagram.size()), 0,
             reinterpret_cast<const sockaddr *>(&to), sizeof to);
    ++sent;
    return true;
}

bool CUdpLink::waitReply(int limitMs, const Accept &accept, QByteArray *reply, const RunFlag *run)
{
    const int fd = [this] {
        QMutexLocker locker(&socketLock);
        return socketFd;
    }();
    if (fd < 0)
        return false;
    QByteArray received(bufferSize, '\0');
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 remaining = limitMs - clock.elapsed();
        if (remaining <= 0)
            return false;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(qMin<qint64>(sliceMs, remaining)));
        if (!isRunning(run))
            return false;
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = ::recv(fd, received.data(), size_t(received.size()), 0);
        if (n < prefixSize + 4)
            continue;
        const uchar *frame = frameOf(received);
        const int available = int(n) - prefixSize;
        if (accept(frame, available)) {
            const int size = frame[0] == 0xAA ? busLength(frame) + 2 : longLength(frame) + 2;
            *reply = received.left(prefixSize + size);
            return true;
        }
    }
}

bool CUdpLink::exchange(const QByteArray &frame, int attempts, const Accept &accept,
                        QByteArray *reply, const RunFlag *run)
{
    if (frame.isEmpty() || !isOpen())
        return false;
    for (int attempt = 0; attempt < attempts && isRunning(run); ++attempt) {
        Drain();
        sendFrame(frame);
        if (waitReply(replyWaitMs, accept, reply, run))
            return true;
    }
    return false;
}

bool CUdpLink::Send9600(const RunFlag *run)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isBusPacketFrom(frame, available, s, d, opBootEntryReply);
    };
    QByteArray reply;
    return exchange(Frames::bootEntry(expectedType, s, d), 10, accept, &reply, run);
}

bool CUdpLink::ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                         quint32 *length, const RunFlag *run, int attempts)
{
    const uchar s = subnet();
    const uchar d = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, s, d, opBlockReply)
               && longLength(frame) >= blockReplyLength;
    };
    QByteArray reply;
    if (!exchange(Frames::blockRead(expectedType, s, d, objectCode, *index, *count), attempts,
                  accept, &reply, run))
        return false;
    const uchar *frame = frameOf(reply);
    *buffer = reply;
    *length = longLength(frame);
    *index = readWord(frame + 14);
    if (*count == 0 || *size == 0) {
        *count = readWord(frame + 16);
        *size = readWord(frame + 18);
    }
    return true;
}

bool CUdpLink::WriteBlock(int size, quint16 *index, quint16 count, const QByteArray &image,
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
    *index = readWord(frameOf(reply) + 14);
    return true;
}

bool CUdpLink::gatewayReply(const uchar *frame, int available, uchar command,
                            int minimumContent) const
{
    if (!isLongFrameFrom(frame, available, subnet(), device(), Frames::opGatewayReply)
        || longLength(frame) < longHeaderSize + minimumContent)
        return false;
    const uchar *content = frame + longHeaderSize;
    if (content[0] != command)
        return false;
    if (command == Frames::gatewayStartCommand)
        return content[1] == Frames::gatewayStartStatus;
    return content[1] == uchar(deviceSubnet) && content[2] == uchar(deviceId);
}

bool CUdpLink::GatewayStart(quint16 packets, quint16 blocks, quint16 size, const RunFlag *run)
{
    Frames::GatewayStart start;
    start.deviceSubnet = uchar(deviceSubnet);
    start.deviceId = uchar(deviceId);
    start.transferMode = transferMode;
    start.deviceType = expectedType;
    start.operationType = operationType;
    start.objectCode = objectCode;
    start.baudCode = baudCode;
    start.blockSize = size;
    start.blocks = blocks;
    start.packets = packets;
    const auto accept = [this](const uchar *frame, int available) {
        return gatewayReply(frame, available, Frames::gatewayStartCommand, 2);
    };
    QByteArray reply;
    return exchange(Frames::gatewayStart(subnet(), device(), start), 10, accept, &reply, run);
}

bool CUdpLink::GatewaySendPacket(const QByteArray &image, quint16 index)
{
    const qint64 start = (qint64(index) - 1) * Frames::packetSize;
    if (index < 1 || start + Frames::packetSize > image.size())
        return false;
    return sendFrame(Frames::gatewayPacket(subnet(), device(), uchar(deviceSubnet), uchar(deviceId),
                                           index, reinterpret_cast<const uchar *>(image.constData()) + start));
}

bool CUdpLink::GatewayWaitRequest(quint16 *index, const RunFlag *run, int timeoutMs)
{
    const auto accept = [this](const uchar *frame, int available) {
        return gatewayReply(frame, available, Frames::gatewayPacketCommand, 5);
    };
    QByteArray reply;
    if (!waitReply(timeoutMs, accept, &reply, run))
        return false;
    *index = readWord(frameOf(reply) + longHeaderSize + 3);
    return true;
}

bool CUdpLink::GatewayWaitData(quint16 *count, quint16 *index, uchar *buffer, const RunFlag *run,
                               int timeoutMs)
{
    const auto accept = [this](const uchar *frame, int available) {
        return gatewayReply(frame, available, Frames::gatewayDataCommand, 7 + Frames::packetSize);
    };
    QByteArray reply;
    if (!waitReply(timeoutMs, accept, &reply, run))
        return false;
    const uchar *content = frameOf(reply) + longHeaderSize;
    *index = readWord(content + 3);
    *count = readWord(content + 5);
    std::copy(content + 7, content + 7 + Frames::packetSize, buffer);
    return true;
}

void CUdpLink::GatewayAck(quint16 count, quint16 index)
{
    sendFrame(Frames::gatewayAck(subnet(), device(), uchar(deviceSubnet), uchar(deviceId), index, count));
}

bool CUdpLink::GatewayStop()
{
    // The open check, the send and the seal under one lock: the worker can
    // neither close the socket between them nor slip a frame in after.
    // The addresses are the worker's, set before it opened the socket.
    QMutexLocker locker(&socketLock);
    if (socketFd < 0)
        return false;
    if (!sendFrameLocked(Frames::gatewayStop(subnet(), device(), uchar(deviceSubnet), uchar(deviceId))))
        return false;
    stopSent = true;
    return true;
}

} // namespace dravic
