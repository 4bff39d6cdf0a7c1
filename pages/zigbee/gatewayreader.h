#pragma once

#include "gatewaylists.h"
#include "gatewayrecords.h"

#include <QString>
#include <QVector>

#include <functional>

// Reads the records of one device category from a Zigbee gateway (worker
// thread): through a server or domain with the record-number and detail
// requests, on the local network with device-list frames. A list goes into the
// gateway's store only when it was read whole; a read that fails reports why
// (a cancelled job reports nothing) and leaves the store as it was.
class ZigbeeGatewayReader
{
public:
    // Receives each failure text as written; the page words it for the user.
    using Report = std::function<void(const QString &message)>;

    ZigbeeGatewayReader(const GatewayInfo &gateway, Report report);

    // The gateway page's read of a category: a category the gateway's firmware
    // lacks is passed (true, nothing changes); otherwise the list is read and
    // published, with the devices reported as new that the gateway did not list.
    bool readCategory(DeviceCategory category);

    // For pages that only look devices up: reads the list when it was never
    // read whole or is empty, and publishes it as read.
    bool fillCategory(DeviceCategory category);
    // The lists that name a gateway's channels (findZigbeeChannelDevice):
    // power management, lighting, curtain, each filled as fillCategory does,
    // stopping at the first that fails.
    bool fillChannelCategories();

    // The records of a category as the gateway lists them now, store untouched.
    template <class Record>
    bool fetch(QVector<Record> &records);

private:
    bool readInto(DeviceCategory category, bool onlyWhenNeeded);
    // The wire records (from offset 0, each of the category's size) in the gateway's order.
    bool fetchWires(DeviceCategory category, QVector<QByteArray> &wires);
    bool fetchDetail(DeviceCategory category, int recordNo, QByteArray &wire);
    bool fetchFramePage(DeviceCategory category, int page, QByteArray &frame);
    bool waitDeviceListFrame(int timeoutMs);
    void fail(const QString &message);

    GatewayInfo gateway;
    Report report;
};

template <class Record>
bool ZigbeeGatewayReader::fetch(QVector<Record> &records)
{
    records.clear();
    QVector<QByteArray> wires;
    if (!fetchWires(Record::category, wires))
        return false;
    // Each wire record has its whole size by now.
    for (const QByteArray &wire : qAsConst(wires)) {
        Record record;
        decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), wire.size(), record,
                            gateway.oldUnknownLayout());
        records.append(record);
    }
    return true;
}
