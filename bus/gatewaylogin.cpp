#include "gatewaylogin.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"

#include <QDeadlineTimer>

namespace {

using ResultReader = int (*)(const uchar *, qint64);

int exchange(const QByteArray &frame, ResultReader readResult)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (BroadcastSocket::stopRequested())
            return -1;
        busSocket.clearReceived();
        busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(frame.constData()), frame.size());
        const QDeadlineTimer deadline(1000, Qt::PreciseTimer);
        while (!BroadcastSocket::stopRequested()) {
            while (busSocket.takeReceived()) {
                const int result = readResult(busSocket.reply(), busSocket.replyLength());
                if (result >= 0)
                    return result;
            }
            const qint64 remaining = deadline.remainingTime();
            if (remaining <= 0)
                break;
            busSocket.waitForData(int(remaining));
        }
    }
    return -1;
}

} // namespace

LoginOutcome serverLogin(const QString &machineId)
{
    const QByteArray frame = Bus::buildServerLoginFrame(networkPassword, ipPortMac, uchar(subId.toInt()),
                                                        uchar(devId.toInt()), machineId);
    const int result = exchange(frame, &Bus::serverLoginResult);
    return {Bus::serverLoginSucceeded(result), Bus::serverLoginText(result)};
}

LoginOutcome domainLogin()
{
    const int result = exchange(Bus::buildDomainLoginFrame(networkPassword, ipPortMac), &Bus::domainLoginResult);
    return {Bus::domainLoginSucceeded(result), Bus::domainLoginText(result)};
}
