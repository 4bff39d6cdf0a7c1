#include "cudplink.h"

#include "bootframes.h"
#include "bootsocket.h"

#include <QDateTime>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace BootFrames;

namespace {

qint64 secondsClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Waits are cut into slices so that Stop takes effect within one of them.
constexpr int sliceMs = 50;

// The inner frame of a wrapped reply, when it is at least a frame's header.
constexpr int minimumInnerFrame = longHeaderSize + 2;

} // namespace

CUdpLink::CUdpLink() = default;

CUdpLink::~CUdpLink()
{
    Close();
}

quint16 CUdpLink::busPort()
{
    bool ok = false;
    const int port = qEnvironmentVariable("KEZ_BUS_PORT").toInt(&ok);
    return ok && port > 0 && port < 65536 ? quint16(port) : quint16(6000);
}

QHostAddress CUdpLink::destinationAddress()
{
    const QHostAddress target(qEnvironmentVariable("KEZ_BUS_TARGET").trimmed());
    if (target.protocol() == QAbstractSocket::IPv4Protocol)
        return target;
    return QHostAddress::Broadcast;
}

int CUdpLink::frameOffset() const
{
    return prefixSize;
}

bool CUdpLink::Open(const QByteArray &localIp)
{
    Close();
    int a = 0, b = 0, c = 0, d = 0;
    char rest = 0;
    if (std::sscanf(localIp.constData(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &rest) != 4
        || a < 0 || a > 255 || b < 0 || b > 255 || c < 0 || c > 255 || d < 0 || d > 255)
        return false;

    const int fd = openBootSocket(busPort(), true);
    if (fd < 0)
        return false;
    socketFd = fd;

    datagram = QByteArray(bufferSize, '\0');
    datagram[0] = char(a);
    datagram[1] = char(b);
    datagram[2] = char(c);
    datagram[3] = char(d);
    datagram.replace(4, 10, signature, 10);
    return true;
}

void CUdpLink::Close()
{
    if (socketFd >= 0) {
        ::close(socketFd);
        socketFd = -1;
    }
}

void CUdpLink::Drain()
{
    drainBootSocket(socketFd);
}

void CUdpLink::sendFrame(const QByteArray &frame)
{
    if (socketFd < 0 || prefixSize + frame.size() > bufferSize)
        return;
    std::fill(datagram.begin() + prefixSize, datagram.end(), '\0');
    datagram.replace(prefixSize, frame.size(), frame);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(busPort());
    to.sin_addr.s_addr = htonl(destinationAddress().toIPv4Address());
    ::sendto(socketFd, datagram.constData(), size_t(prefixSize + frame.size()), 0,
             reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

bool CUdpLink::waitReadable(int limitMs, const RunFlag *run)
{
    // A datagram already waiting is taken even when Stop came after it.
    for (int waited = 0; waited < limitMs; waited += sliceMs) {
        pollfd waiting{socketFd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, qMin(sliceMs, limitMs - waited));
        if (ready > 0)
            return true;
        if ((ready < 0 && errno != EINTR) || !isRunning(run))
            return false;
    }
    return false;
}

bool CUdpLink::waitReply(int limitSeconds, const Accept &accept, QByteArray *reply,
                         const RunFlag *run)
{
    QByteArray received(bufferSize, '\0');
    const qint64 start = secondsClock();
    while (socketFd >= 0 && waitReadable(limitSeconds * 1000, run)) {
        received.fill('\0');
        const ssize_t n = ::recv(socketFd, received.data(), size_t(received.size()), 0);
        if (n >= prefixSize) {
            const uchar *frame = reinterpret_cast<const uchar *>(received.constData()) + prefixSize;
            const int available = int(n) - prefixSize;
            if (available >= 4 && accept(frame, available)) {
                const int size = frame[0] == 0xAA ? busLength(frame) + 2 : longLength(frame) + 2;
                *reply = received.left(prefixSize + size);
                return true;
            }
        }
        if (secondsClock() - start > limitSeconds)
            return false;
    }
    return false;
}

bool CUdpLink::exchange(const QByteArray &frame, int attempts, const Accept &accept,
                        QByteArray *reply, const RunFlag *run)
{
    if (socketFd < 0)
        return false;
    for (int attempt = 0; attempt < attempts && isRunning(run); ++attempt) {
        Drain();
        sendFrame(frame);
        if (waitReply(1, accept, reply, run))
            return true;
    }
    return false;
}

bool CUdpLink::forward(const QByteArray &inner, const Accept &innerAccept, QByteArray *innerReply,
                       const RunFlag *run)
{
    const uchar gs = subnet();
    const uchar gd = device();
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    const auto accept = [=](const uchar *frame, int available) {
        int offset = 0;
        int size = 0;
        return isLongFrameFrom(frame, available, gs, gd, opGatewayReply)
               && innerFrame(frame, ds, dd, &offset, &size) && size >= minimumInnerFrame
               && innerAccept(frame + offset, size);
    };
    QByteArray reply;
    if (!exchange(gatewayForward(gs, gd, ds, dd, inner), 10, accept, &reply, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData()) + prefixSize;
    int offset = 0;
    int size = 0;
    innerFrame(frame, ds, dd, &offset, &size);
    *innerReply = reply.mid(prefixSize + offset, size);
    return true;
}

bool CUdpLink::InitPort(quint32 baud, const RunFlag *run)
{
    const uchar gs = subnet();
    const uchar gd = device();
    const auto accept = [=](const uchar *frame, int available) {
        return isLongFrameFrom(frame, available, gs, gd, opGatewayReply)
               && longLength(frame) > longHeaderSize && frame[longHeaderSize] == gatewayBaudCommand;
    };
    QByteArray reply;
    return exchange(gatewayBaud(gs, gd, baud, uchar(deviceSubnet), uchar(deviceId)), 10, accept,
                    &reply, run);
}

bool CUdpLink::CheckDeviceIndirect(const RunFlag *run, uchar *noReply)
{
    return checkDeviceAt(uchar(deviceSubnet), uchar(deviceId), run, noReply);
}

bool CUdpLink::SendA154(const RunFlag *run)
{
    const uchar gs = subnet();
    const uchar gd = device();
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    // The gateway's acknowledgement names the device; when it carries an
    // inner length, that must fit the frame.
    const auto accept = [=](const uchar *frame, int available) {
        if (!isLongFrameFrom(frame, available, gs, gd, opGatewayReply))
            return false;
        const int length = longLength(frame);
        const uchar *content = frame + longHeaderSize;
        if (length < longHeaderSize + 3 || content[0] != gatewayForwardCommand || content[1] != ds
            || content[2] != dd)
            return false;
        int offset = 0;
        int size = 0;
        return length < longHeaderSize + 5 || innerFrame(frame, ds, dd, &offset, &size);
    };
    QByteArray reply;
    return exchange(gatewayForward(gs, gd, ds, dd, bootEntry(expectedType, ds, dd)), 10, accept,
                    &reply, run);
}

bool CUdpLink::WaitA157Indirect(const RunFlag *run)
{
    if (socketFd < 0)
        return false;
    const uchar gs = subnet();
    const uchar gd = device();
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    const auto accept = [=](const uchar *frame, int available) {
        int offset = 0;
        int size = 0;
        return isLongFrameFrom(frame, available, gs, gd, opGatewayReply)
               && innerFrame(frame, ds, dd, &offset, &size)
               && isLongFrameFrom(frame + offset, size, ds, dd, opBlockReply, false);
    };
    Drain();
    QByteArray reply;
    return waitReply(10, accept, &reply, run);
}

bool CUdpLink::ReadPackageIndirect(quint16 index, quint32 *length, QByteArray *buffer,
                                   const RunFlag *run)
{
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    const auto accept = [=](const uchar *inner, int innerSize) {
        return isBootReply(inner, innerSize, ds, dd, ReplyKind::Package);
    };
    QByteArray inner;
    if (!forward(packageRead(uchar(deviceSubnet), uchar(deviceId), index), accept, &inner, run))
        return false;
    *buffer = inner;
    *length = quint32(inner.size() - 2);
    return true;
}

bool CUdpLink::ReadBlockIndirect(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                                 quint32 *length, const RunFlag *run)
{
    const quint16 wanted = *index;
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    const auto accept = [=](const uchar *inner, int innerSize) {
        return isBootReply(inner, innerSize, ds, dd, ReplyKind::Block)
               && readWord(inner + longHeaderSize + 2) == wanted;
    };
    QByteArray inner;
    const QByteArray request =
        blockRead(uchar(deviceSubnet), uchar(deviceId), objectCode, *index, *count);
    if (!forward(request, accept, &inner, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(inner.constData());
    *buffer = inner;
    *length = quint32(inner.size() - 2);
    *count = readWord(frame + longHeaderSize + 4);
    *size = readWord(frame + longHeaderSize + 6);
    return true;
}

CBootLink::Accept CUdpLink::acknowledgementOf(quint16 index) const
{
    const uchar ds = uchar(deviceSubnet);
    const uchar dd = uchar(deviceId);
    return [=](const uchar *inner, int innerSize) {
        return isBootReply(inner, innerSize, ds, dd, ReplyKind::Acknowledgement)
               && readWord(inner + longHeaderSize + 2) == index;
    };
}

bool CUdpLink::WritePackageIndirect(quint16 index, const QByteArray &data, const RunFlag *run)
{
    const auto accept = acknowledgementOf(index);
    QByteArray inner;
    return forward(packageWrite(uchar(deviceSubnet), uchar(deviceId), index, data), accept, &inner,
                   run);
}

bool CUdpLink::WriteBlockIndirect(quint16 index, quint16 count, const QByteArray &image, int base,
                                  const RunFlag *run)
{
    const QByteArray block = blockOf(image, base, index);
    if (block.isEmpty())
        return false;
    const auto accept = acknowledgementOf(index);
    QByteArray inner;
    const QByteArray request = blockWrite(uchar(deviceSubnet), uchar(deviceId), objectCode, index,
                                          count, reinterpret_cast<const uchar *>(block.constData()));
    return forward(request, accept, &inner, run);
}
