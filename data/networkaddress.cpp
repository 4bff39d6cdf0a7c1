#include "networkaddress.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QNetworkInterface>

namespace {

void storeHostIp(const QString &text)
{
    hostIp = text;
    workDatabase.execDML(QStringLiteral("update tbl_network set host_ip=?"), {text});
}

} // namespace

void selectHostIp()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    QList<QHostAddress> candidates;
    for (const QHostAddress &address : addresses) {
        if (isHostAddressCandidate(address))
            candidates << address;
    }
    for (const QHostAddress &candidate : candidates) {
        if (candidate.toString() == hostIp)
            return;
    }
    if (!candidates.isEmpty()) {
        storeHostIp(candidates.first().toString());
        return;
    }
    // Only loopback here: the bus can still reach peers on this machine.
    if (hostIp != QStringLiteral("127.0.0.1"))
        storeHostIp(QStringLiteral("127.0.0.1"));
}
