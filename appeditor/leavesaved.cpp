#include "leavesaved.h"

#include "broadcastsocket.h"
#include "busnetwork.h"

void LeaveSaved::watchLeave(QObject *page, const QString &hostId)
{
    host = hostId;
    QObject::connect(&busSocket, &BroadcastSocket::signalsPageLeave, page, [this](QString id) { pageLeft(id); });
}

void LeaveSaved::pageLeft(const QString &id)
{
    if (!host.isEmpty() && id == host)
        saveOnLeave();
}
