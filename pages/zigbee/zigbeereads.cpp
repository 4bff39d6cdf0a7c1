#include "zigbeereads.h"

#include "broadcastsocket.h"
#include "bytelist.h"

namespace ZigbeeReads {

void reportFailure(const Report &report, const QString &message)
{
    if (!message.isEmpty() && !BroadcastSocket::stopRequested() && report)
        report(message);
}

bool readRecordNumbers(const BusOperation &operation, int subnetId, int deviceId, int code,
                       QVector<int> &numbers, const Report &report)
{
    for (int page = 0;; ++page) {
        BusReply reply = callDevice(operation, subnetId, deviceId, byteList({code, page}));
        // After the echo: a byte passed over, the page, the page count, n, n
        // numbers (the operation counts them).
        if (reply.ok() && reply.byte(1) != page)
            reply = BusReply(BusReply::Refused);
        if (!reply.ok()) {
            reportFailure(report, reply.message(operation));
            return false;
        }
        for (int i = 0; i < reply.byte(3); ++i)
            numbers.append(reply.byte(4 + 2 * i) << 8 | reply.byte(5 + 2 * i));
        if (page + 1 >= reply.byte(2))
            return true;
    }
}

} // namespace ZigbeeReads
