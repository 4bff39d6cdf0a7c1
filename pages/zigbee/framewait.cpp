#include "framewait.h"

#include "broadcastsocket.h"
#include "busnetwork.h"

#include <QDeadlineTimer>

namespace FrameWait {

bool waitFor(const Accept &accept, int timeoutMs)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs), Qt::PreciseTimer);
    for (;;) {
        if (BroadcastSocket::stopRequested())
            return false;
        if (busSocket.hasReceived()) {
            if (busSocket.takeReceived() && accept(busSocket.reply(), busSocket.replyLength()))
                return true;
            continue;
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            return false;
        busSocket.waitForData(int(remaining));
    }
}

bool sendAndWait(Bus::Kind kind, const QByteArray &frame, const QHostAddress &address, quint16 port, int tries, int timeoutMs,
                 const Accept &accept)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (BroadcastSocket::stopRequested())
            return false;
        busSocket.clearReceived();
        if (!busSocket.sendRawTo(kind, reinterpret_cast<const uchar *>(frame.constData()), frame.size(), address, port))
            return false;
        if (waitFor(accept, timeoutMs))
            return true;
    }
    return false;
}

} // namespace FrameWait
