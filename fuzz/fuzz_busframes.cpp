// Bus datagrams and frames as they arrive from the network: the packet checks,
// the frame cutting of a byte stream and the login answers.
#include "fuzzsupport.h"
#include "busframes.h"

#include <cstdint>
#include <vector>

KEZ_FUZZ_TARGET(busframes)
{
    // An exact copy, so a read one byte past the input is caught.
    const std::vector<uchar> input(data, data + size);
    const uchar *bytes = input.data();
    const qint64 length = qint64(input.size());

    Bus::isBusPacket(bytes, length);
    Bus::isLongBusPacket(bytes, length);
    Bus::isGatewayFrame(bytes, length, true);
    Bus::isGatewayFrame(bytes, length, false);
    Bus::serverLoginResult(bytes, length);
    Bus::domainLoginResult(bytes, length);

    // Walks the input as a stream, as the server style's receive path does.
    qint64 at = 0;
    while (at < length) {
        const qint64 frame = Bus::frameLengthInStream(bytes + at, length - at);
        if (frame == 0)
            break;
        if (frame < 0) {
            ++at;
            continue;
        }
        if (frame > length - at)
            __builtin_trap();   // a frame longer than the bytes it was cut from
        Bus::isBusPacket(bytes + at, frame);
        Bus::isLongBusPacket(bytes + at, frame);
        Bus::isGatewayFrame(bytes + at, frame, true);
        at += frame;
    }
    return 0;
}
