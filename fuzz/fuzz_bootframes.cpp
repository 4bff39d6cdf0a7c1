// Boot-loader and gateway replies as the transfer tools (Pyrelle and Dravic)
// gather them from a serial port or a datagram: frame acceptance, the inner
// frame of a gateway forward reply, and picking a reply out of chatter.
#include "fuzzsupport.h"
#include "bootframes.h"

#include <cstdint>
#include <vector>

using namespace BootFrames;

namespace {

void checkFrame(const uchar *frame, int available, uchar subnet, uchar device, quint16 operation)
{
    isBusPacketFrom(frame, available, subnet, device, operation, true);
    isBusPacketFrom(frame, available, subnet, device, operation, false);
    if (isLongFrameFrom(frame, available, subnet, device, operation, false)) {
        int offset = 0;
        int size = 0;
        if (innerFrame(frame, subnet, device, &offset, &size)) {
            if (offset + size > available)
                __builtin_trap();
            // The tools check the inner frame in turn.
            const std::vector<uchar> inner(frame + offset, frame + offset + size);
            isBusPacketFrom(inner.data(), size, subnet, device, operation, true);
            isLongFrameFrom(inner.data(), size, subnet, device, operation, true);
        }
    }
}

} // namespace

KEZ_FUZZ_TARGET(bootframes)
{
    if (size < 4)
        return 0;
    // The first bytes choose the device and operation awaited.
    const uchar subnet = data[0];
    const uchar device = data[1];
    const quint16 operation = quint16((data[2] << 8) | data[3]);
    const std::vector<uchar> input(data + 4, data + size);
    const int available = int(input.size());

    checkFrame(input.data(), available, subnet, device, operation);

    QByteArray gathered(reinterpret_cast<const char *>(input.data()), available);
    realign(gathered);
    frameSize(gathered);

    // As the serial ports do: take replies while there are any.
    gathered = QByteArray(reinterpret_cast<const char *>(input.data()), available);
    for (int round = 0; round < 64; ++round) {
        QByteArray reply;
        const auto accept = [&](const uchar *frame, int left) {
            checkFrame(frame, left, subnet, device, operation);
            return isBusPacketFrom(frame, left, subnet, device, operation, false)
                || isLongFrameFrom(frame, left, subnet, device, operation, false);
        };
        const int before = gathered.size();
        if (!takeReply(gathered, accept, &reply))
            break;
        if (reply.size() > before)
            __builtin_trap();
    }
    return 0;
}
