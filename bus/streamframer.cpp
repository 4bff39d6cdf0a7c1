#include "streamframer.h"

#include "busframes.h"
#include "crc16.h"

using namespace Bus;

namespace {

// A frame at the start of data whose length is known: does its CRC hold?
bool frameIsValid(const uchar *data, qint64 length)
{
    if (data[0] == 0xCC)
        return isGatewayFrame(data, length, true);
    return data[14] == 0xAA ? isBusPacket(data, length) : isLongBusPacket(data, length);
}

// The length of the shortest gateway frame at the start of data whose CRC
// holds and after which the stream ends or another frame may begin; 0 when
// there is none.
qint64 gatewayFrameByCrc(const uchar *data, qint64 length)
{
    if (length < 9 || data[0] != 0xCC || data[1] != 0xCC)
        return 0;
    const qint64 last = qMin<qint64>(length, maxDatagram);
    // The CRC of the n - 2 bytes before each candidate end, carried along.
    quint16 crc = crc16(data, 7);
    for (qint64 n = 9; n <= last; ++n) {
        const bool crcHolds = data[n - 2] == uchar(crc >> 8) && data[n - 1] == uchar(crc & 0xFF);
        if (crcHolds && (n == length || frameLengthInStream(data + n, length - n) >= 0))
            return n;
        crc = crc16Continue(crc, data + n - 2, 1);
    }
    return 0;
}

// A gateway head whose length field is out of range (below 9, above the
// largest datagram) may still be a frame by its CRC: it is kept until that
// has been tried.
bool mayBeginFrame(const uchar *data, qint64 length)
{
    return frameLengthInStream(data, length) >= 0 || (length >= 2 && data[0] == 0xCC && data[1] == 0xCC);
}

// Where the first whole frame with a valid CRC begins after the head; 0 when
// none does.
qint64 laterValidFrame(const uchar *data, qint64 length)
{
    for (qint64 at = 1; at < length; ++at) {
        const qint64 n = frameLengthInStream(data + at, length - at);
        if (n > 0 && frameIsValid(data + at, n))
            return at;
    }
    return 0;
}

} // namespace

QList<QByteArray> StreamFramer::feed(const QByteArray &bytes)
{
    QList<QByteArray> frames;
    buffer.append(bytes);
    while (!buffer.isEmpty()) {
        const auto *data = reinterpret_cast<const uchar *>(buffer.constData());
        const qint64 size = buffer.size();
        // Bytes that cannot begin a frame go at once.
        qint64 start = 0;
        while (start < size && !mayBeginFrame(data + start, size - start))
            ++start;
        if (start > 0) {
            buffer.remove(0, int(start));
            continue;
        }
        const qint64 declared = frameLengthInStream(data, size);
        qint64 frame = declared > 0 && frameIsValid(data, declared) ? declared : gatewayFrameByCrc(data, size);
        if (frame > 0) {
            frames << buffer.left(int(frame));
            buffer.remove(0, int(frame));
            continue;
        }
        if (declared > 0) {
            // A whole head whose CRC fails: it alone goes.
            buffer.remove(0, 1);
            continue;
        }
        const qint64 next = laterValidFrame(data, size);
        if (next == 0)
            break;   // split across reads: wait for the rest
        buffer.remove(0, int(next));
    }
    // A stream that never makes a frame must not grow without end.
    if (buffer.size() > 4 * maxDatagram)
        buffer.clear();
    return frames;
}
