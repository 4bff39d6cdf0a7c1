#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QVector>

#include <functional>

class DevicePage;

// The commands of one entry of a Zigbee-generation device (a logic block, an
// SMS command, an alarm action, a key), read a page at a time:
// [entry, page] -> [0xF8, entry, page, pages, n, n records of 8 bytes].
// A reply must name the entry and page asked for and carry its n records
// whole; the read is complete only after the last page the device names.
class ZigbeeCommandRead
{
public:
    static constexpr quint16 code = 0xDC2B;
    static constexpr int recordLength = 8;
    // A record: the command's number in the entry, then the command.
    static inline const Field commandNumber = Field::u8(0);

    // The read, its messages worded with name ("Refresh Command" gives
    // "Refresh Command (Time Out)!" and "Failed To Refresh Command!").
    static BusOperation operation(const QString &name);

    // Worker thread, in a job of page: reads every page of entry. False after
    // a failure it reported; records is then empty, the pages that came
    // before it dropped with the rest.
    static bool read(DevicePage &page, const BusOperation &operation, int entry, QVector<QByteArray> &records);

    // The same for a dialog: call sends to its device, report shows a message.
    using Call = std::function<BusReply(const BusOperation &, const QByteArray &)>;
    using Report = std::function<void(const QString &)>;
    static bool read(const Call &call, const Report &report, const BusOperation &operation, int entry,
                     QVector<QByteArray> &records);
};
