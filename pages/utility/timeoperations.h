#pragma once

#include "busoperation.h"

// The bus operations of the time pages, once: the device clock, the location
// record, the time source, the time server and the time broadcast.
namespace TimeOps {

inline const BusOperation readTime{QStringLiteral("Get Device Time"), 0xDA00, {}, 0, 0};
inline const BusOperation writeTime{QStringLiteral("Save Device Time"), 0xDA02, {}, 0, 0};
inline const BusOperation readLocation{QStringLiteral("Get Geographic Location"), 0xDA04, {}, 0, 0};
inline const BusOperation writeLocation{QStringLiteral("Save Geographic Location"), 0xDA06, {}, 0, 0};
// Under 0x2024 the reply repeats the sub-command before its status.
inline const BusOperation readSource{QStringLiteral("Get Time Source"), 0x2024, QByteArray(1, char(0xBA)), 1, 0};
inline const BusOperation writeSource{QStringLiteral("Save Time Source"), 0x2024, QByteArray(1, char(0xBB)), 1, 0};
inline const BusOperation readServer{QStringLiteral("Get Sntp Server IP"), 0x2024, QByteArray(1, char(0x20)), 1, 0,
                                     3, 2000, -1, QStringLiteral("Get Sntp Server IP(Time Out)!")};
inline const BusOperation writeServer{QStringLiteral("Save Sntp Server IP"), 0x2024, QByteArray(1, char(0x21)), 1, 0,
                                      3, 2000, -1, QStringLiteral("Save Sntp Server IP(Time Out)!")};
// The domain read carries no status byte.
inline const BusOperation readDomain{QStringLiteral("Get Sntp Domain Name"), 0x2024, QByteArray("\xBC\x02", 2), 2};
// The device answers these two slowly, and from wherever the tool reaches it.
inline const BusOperation writeDomain{QStringLiteral("Save Sntp Domain Name"), 0x2024, QByteArray("\xBD\x02", 2), 2, 0,
                                      3, 8000, -3};
inline const BusOperation updateTime{QStringLiteral("Update Time"), 0x2024, QByteArray(1, char(0x1E)), 1, 0, 3, 8000, -3};
inline const BusOperation readBroadcast{QStringLiteral("Get Broadcasting Time"), 0xDA40, {}, 0, 0};
inline const BusOperation writeBroadcast{QStringLiteral("Save Broadcasting Time"), 0xDA42, {}, 0, 0};

} // namespace TimeOps
