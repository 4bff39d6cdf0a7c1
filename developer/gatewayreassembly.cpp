#include "gatewayreassembly.h"

#include "crc16.h"

#include <cstring>

namespace Monitor {

void GatewayReassembly::start(const uchar *data, qint64 length, const QString &sender, quint16 port)
{
    reset();
    const int count = int(qBound<qint64>(0, length, bufferSize));
    std::memcpy(buffer.data(), data, size_t(count));
    expected = count >= 4 ? (data[2] << 8) | data[3] : 0;
    received = count;
    active = true;
    senderAddress = sender;
    senderPort = port;
}

GatewayReassembly::Result GatewayReassembly::addPiece(const uchar *data, qint64 length, const QString &sender,
                                                      quint16 port)
{
    if (!active)
        return Result::Ignored;
    if (sender != senderAddress || port != senderPort)
        return Result::Ignored;
    if (length < 0 || received + length > expected || expected > bufferSize) {
        reset();
        return Result::Dropped;
    }
    std::memcpy(buffer.data() + received, data, size_t(length));
    received += int(length);
    // Checked only once every announced byte is in: the zeros of a missing
    // tail must not pass for a frame. A collection starts with nine bytes or
    // more, so expected >= 9 here.
    if (received < expected
        || !checkCrc(reinterpret_cast<const uchar *>(buffer.constData()), quint16(expected - 2)))
        return Result::Collecting;
    completed = buffer.left(expected);
    active = false;
    received = 0;
    senderAddress.clear();
    senderPort = 0;
    return Result::Complete;
}

void GatewayReassembly::reset()
{
    active = false;
    expected = 0;
    received = 0;
    buffer.fill('\0');
    senderAddress.clear();
    senderPort = 0;
}

} // namespace Monitor
