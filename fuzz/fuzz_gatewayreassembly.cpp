// The bus monitor joining a gateway frame that arrives in pieces: the input is
// cut into datagrams at the lengths its first bytes give.
#include "fuzzsupport.h"
#include "gatewayreassembly.h"

#include <cstdint>
#include <vector>

KEZ_FUZZ_TARGET(gatewayreassembly)
{
    if (size < 1)
        return 0;
    Monitor::GatewayReassembly reassembly;
    const QString sender = QStringLiteral("127.0.0.1");
    size_t at = 1;
    const int pieces = data[0] % 16 + 1;
    for (int piece = 0; piece < pieces && at < size; ++piece) {
        // Each piece: a length byte pair, then that many bytes (as many as are left).
        if (at + 2 > size)
            break;
        size_t length = size_t((data[at] << 8) | data[at + 1]);
        at += 2;
        length = std::min(length, size - at);
        const std::vector<uchar> datagram(data + at, data + at + length);
        at += length;
        // Odd-numbered pieces come from another port now and then.
        const quint16 port = (piece & 1) && (data[0] & 0x80) ? 6001 : 6000;
        if (!reassembly.isActive()) {
            reassembly.start(datagram.data(), qint64(datagram.size()), sender, port);
            continue;
        }
        const auto result = reassembly.addPiece(datagram.data(), qint64(datagram.size()), sender, port);
        if (result == Monitor::GatewayReassembly::Result::Complete
            && reassembly.frame().size() > Monitor::GatewayReassembly::bufferSize)
            __builtin_trap();
    }
    return 0;
}
