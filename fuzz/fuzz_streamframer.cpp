// The server style's TCP stream cut into frames: the stream arrives in pieces
// of the size the first input byte sets; every frame handed on must be whole,
// hold its CRC and come from the bytes that arrived.
#include "busframes.h"
#include "streamframer.h"

#include "fuzzsupport.h"

#include <cstdint>

KEZ_FUZZ_TARGET(streamframer)
{
    if (size < 1)
        return 0;
    const int piece = data[0] + 1;
    const QByteArray stream = FuzzSupport::bytes(data + 1, size - 1);
    StreamFramer framer;
    qint64 handedOn = 0;
    for (int at = 0; at < stream.size(); at += piece) {
        const QList<QByteArray> frames = framer.feed(stream.mid(at, piece));
        for (const QByteArray &frame : frames) {
            const auto *bytes = reinterpret_cast<const uchar *>(frame.constData());
            const bool valid = Bus::isBusPacket(bytes, frame.size()) || Bus::isLongBusPacket(bytes, frame.size())
                || Bus::isGatewayFrame(bytes, frame.size(), true);
            if (!valid || !stream.contains(frame))
                __builtin_trap();
            handedOn += frame.size();
        }
    }
    if (handedOn > stream.size())
        __builtin_trap();
    return 0;
}
