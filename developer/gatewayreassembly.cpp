#include "gatewayreassembly.h"

#include "crc16.h"

#include <cstring>

namespace Monitor {

void GatewayReassembly::start(const uchar *data, qint64 length, const QString &sender, quint16 port)
{
    reset();
    const int count = int(qBound<qint64>(0, length, bufferSize));
    // An empty datagram may come without any bytes behind its pointer.
    if (count > 0)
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
    // A frame is at least nine bytes long; a start that announces less can
    // never be completed (and its CRC would be taken over a negative length).
    if (length < 0 || expected < 9 || received + length > expected || expected > bufferSize) {
        reset();
        return Result::Dropped;
    }
    if (length > 0)
        std::memcpy(buffer.data() + received, data, size_t(length));
    received += int(length);
    // Checked only once every announced byte is in: the zeros of a missing
    // tail must not pass for a frame.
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
