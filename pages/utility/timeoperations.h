#pragma once

#include "busoperation.h"
#include "timerecords.h"

// The bus operations of the time pages, once: the device clock, the location
// record, the time source, the time server and the time broadcast. Each
// read names the record its reply carries after its echo and status.
namespace TimeOps {

// Year, month, day, hour, minute, second.
inline const BusOperation readTime =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Device Time"), 0xDA00, {}, 0, 0}.replying(6);
inline const BusOperation writeTime{BusOperation::Writes, QStringLiteral("Save Device Time"), 0xDA02, {}, 0, 0};
inline const BusOperation readLocation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Geographic Location"), 0xDA04, {}, 0, 0}
        .replying(TimeRecords::locationReplyLength);
inline const BusOperation writeLocation{BusOperation::Writes, QStringLiteral("Save Geographic Location"), 0xDA06, {}, 0, 0};
// Under 0x2024 the reply repeats the sub-command before its status.
inline const BusOperation readSource =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Time Source"), 0x2024, QByteArray(1, char(0xBA)), 1, 0}
        .replying(TimeRecords::timeSourceLength);
inline const BusOperation writeSource{BusOperation::Writes, QStringLiteral("Save Time Source"), 0x2024, QByteArray(1, char(0xBB)), 1, 0};
inline const BusOperation readServer =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sntp Server IP"), 0x2024, QByteArray(1, char(0x20)), 1, 0,
                 3, 2000, -1, QStringLiteral("Get Sntp Server IP(Time Out)!")}
        .replying(TimeRecords::serverLength);
inline const BusOperation writeServer{BusOperation::Writes, QStringLiteral("Save Sntp Server IP"), 0x2024, QByteArray(1, char(0x21)), 1, 0,
                                      3, 2000, -1, QStringLiteral("Save Sntp Server IP(Time Out)!")};
// The domain read carries no status byte.
inline const BusOperation readDomain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sntp Domain Name"), 0x2024, QByteArray("\xBC\x02", 2), 2}
        .replying(TimeRecords::domainLength);
// The device answers these two slowly, and from wherever the tool reaches it.
inline const BusOperation writeDomain{BusOperation::Writes, QStringLiteral("Save Sntp Domain Name"), 0x2024, QByteArray("\xBD\x02", 2), 2, 0,
                                      3, 8000, -3};
inline const BusOperation updateTime{BusOperation::Writes, QStringLiteral("Update Time"), 0x2024, QByteArray(1, char(0x1E)), 1, 0, 3, 8000, -3};
inline const BusOperation readBroadcast =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Broadcasting Time"), 0xDA40, {}, 0, 0}
        .replying(TimeRecords::broadcastLength);
inline const BusOperation writeBroadcast{BusOperation::Writes, QStringLiteral("Save Broadcasting Time"), 0xDA42, {}, 0, 0};

} // namespace TimeOps
