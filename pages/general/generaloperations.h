#pragma once

#include "broadcastsocket.h"
#include "busoperation.h"

// The bus operations of the General pages, once.
namespace GeneralOperations {

inline const BusOperation readComment{BusOperation::Reads, QStringLiteral("Get Comment"), 0x000E, {}, 0, -1, 3, 2000, -1, {}, {}, true};
// A refused comment is worded as a missing reply.
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save Comment"), 0x0010, {}, 0, 0, 3, 2000, -1, {},
                                       QStringLiteral("Save Comment (Time Out)!")};
inline const BusOperation readMac{BusOperation::Reads, QStringLiteral("Get MAC"), 0xF003};
// Manual programming, one byte (0 enabled) or two flags (key, relay).
inline const BusOperation readManualProgramming{BusOperation::Reads, QStringLiteral("Get Manual Programming"), 0x0280};
inline const BusOperation writeManualProgramming{BusOperation::Writes, QStringLiteral("Save Manual Programming"), 0x0282, {}, 0, -1,
                                                 3, 2000, -1, {}, {}, true};
inline const BusOperation writeManualProgrammingFlags{BusOperation::Writes, QStringLiteral("Save Manual Programming"), 0x0282, {}, 0, 0};

} // namespace GeneralOperations

// A hotel unit's card reader: 0x2024 with 0x68 and a selector; the reply
// repeats both, then gives the status byte.
namespace CardReaderOperations {
inline const BusOperation verifyPassword =
    BusOperation{BusOperation::Reads, QStringLiteral("Verify Password"), 0x2024, QByteArray("\x68\x0C", 2), 2, 0}.replying(0);
inline const BusOperation changePassword{BusOperation::Writes, QStringLiteral("Change Password"), 0x2024, QByteArray("\x68\x0D", 2), 2, 0};
} // namespace CardReaderOperations

// Replies of these come back echoing the sub-command, then the status byte.
namespace DimmerOperations {
inline const BusOperation readDimming{BusOperation::Reads, QStringLiteral("Get Dimming Setting"), 0x2024, QByteArray(1, 0x0A), 1, 0};
inline const BusOperation writeDimming{BusOperation::Writes, QStringLiteral("Save Dimming Setting"), 0x2024, QByteArray(1, 0x0B), 1, 0};
inline const BusOperation readWorkingStatus{BusOperation::Reads, QStringLiteral("Get Working Status"), 0x2024, QByteArray(1, char(0x89)), 1,
                                            0};
} // namespace DimmerOperations

namespace RoomControlOperations {
inline const BusOperation readKeys{BusOperation::Reads, QStringLiteral("Get Key Configuration"), 0x2024, QByteArray(1, 0x42), 1, 0};
inline const BusOperation writeKeys{BusOperation::Writes, QStringLiteral("Save Key Configuration"), 0x2024, QByteArray(1, 0x43), 1, 0};
} // namespace RoomControlOperations

// The bell's replies may be addressed to another tool; its read carries no status byte.
namespace BellOperations {
constexpr int anyTarget = ~int(BroadcastSocket::CheckTarget);
inline const BusOperation readRelay{BusOperation::Reads, QStringLiteral("Get Bell Relay Parameters"), 0x2024, QByteArray(1, char(0x9A)), 1,
                                    -1, 3, 1000, anyTarget};
inline const BusOperation writeRelay{BusOperation::Writes, QStringLiteral("Save Bell Relay Parameters"), 0x2024, QByteArray(1, char(0x9B)), 1,
                                     0, 3, 1000, anyTarget, {}, QStringLiteral("Failed To Save Bell Relay Parameters !")};
} // namespace BellOperations

namespace WeatherOperations {
inline const BusOperation readUnit{BusOperation::Reads, QStringLiteral("Get Wind Speed Unit"), 0x2020, QByteArray(1, 0x10), 1, 0};
inline const BusOperation writeUnit{BusOperation::Writes, QStringLiteral("Save Wind Speed Unit"), 0x2020, QByteArray(1, 0x11), 1, 0};
} // namespace WeatherOperations

// The security module's clock, daylight saving and broadcasting time; each
// reply leads with the status byte.
namespace SecurityOperations {
inline const BusOperation readTime{BusOperation::Reads, QStringLiteral("Get Device Time"), 0xDA00, {}, 0, 0};
inline const BusOperation writeTime{BusOperation::Writes, QStringLiteral("Save Device Time"), 0xDA02, {}, 0, 0};
inline const BusOperation readDaylight{BusOperation::Reads, QStringLiteral("Get Daylight Saving Date"), 0xDA04, {}, 0, 0};
inline const BusOperation writeDaylight{BusOperation::Writes, QStringLiteral("Save Daylight Saving Date"), 0xDA06, {}, 0, 0};
inline const BusOperation readBroadcast{BusOperation::Reads, QStringLiteral("Get Broadcasting Time"), 0xDA40, {}, 0, 0};
inline const BusOperation writeBroadcast{BusOperation::Writes, QStringLiteral("Save Broadcasting Time"), 0xDA42, {}, 0, 0};
} // namespace SecurityOperations

// The Zigbee converter. 0x201C and 0x2024 replies echo their sub-command
// bytes; the old server block's replies carry no status byte.
namespace ConverterOperations {
inline const BusOperation readLock =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Device Lock"), 0x201C, QByteArray(1, 0x14), 1, -1}.replying(1);
inline const BusOperation writeLock{BusOperation::Writes, QStringLiteral("Save Device Lock"), 0x201C, QByteArray(1, 0x15), 1, 0};
// Three arming and three disarming times of four bytes.
inline const BusOperation readArming =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Arming Setting"), 0x010E, QByteArray(1, 0x01), 1, -1}.replying(24);
inline const BusOperation writeArming{BusOperation::Writes, QStringLiteral("Save Arming Setting"), 0x0110, QByteArray(1, 0x01), 0, 0};
inline const BusOperation readVoltages{BusOperation::Reads, QStringLiteral("Get Voltage Parameters"), 0x2024, QByteArray(1, char(0x88)), 1,
                                       0};
// The server records, old and new: ServerOps (serverblock.h).
// Address, mask and gateway, then their two-byte check value.
inline const BusOperation readLan =
    BusOperation{BusOperation::Reads, QStringLiteral("Get LAN Interface"), 0x201C, QByteArray(1, 0x08), 1, -1}.replying(12 + 2);
inline const BusOperation writeLan{BusOperation::Writes, QStringLiteral("Save LAN Interface"), 0x201C, QByteArray(1, 0x09), 1, -1};
inline const BusOperation readLanProtocol =
    BusOperation{BusOperation::Reads, QStringLiteral("Get LAN Interface Protocol"), 0x201C, QByteArray(1, 0x0A), 1, -1}
        .replying(1);
inline const BusOperation writeLanProtocol{BusOperation::Writes, QStringLiteral("Save LAN Interface Protocol"), 0x201C, QByteArray(1, 0x0B),
                                           1, -1};
// Address, mask and gateway in use.
inline const BusOperation readCurrentAddress =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Current Address"), 0x201C, QByteArray(1, 0x0C), 1, -1}
        .replying(12);
// The gateways' one-record LAN setting and their WAN port: status after the
// echo; a save waits for the device to take the new setting.
inline const BusOperation readLanRecord{BusOperation::Reads, QStringLiteral("Get LAN Interface"), 0x201C, QByteArray(1, 0x08), 1, 0};
inline const BusOperation writeLanRecord{BusOperation::Writes, QStringLiteral("Save LAN Interface"), 0x201C, QByteArray(1, 0x09), 1, 0, 3,
                                         5000, -1, QString(), QStringLiteral("Failed To LAN Interface!")};
inline const BusOperation readWan{BusOperation::Reads, QStringLiteral("Get WAN Interface"), 0x201C, QByteArray(1, char(0xF0)), 1, 0};
inline const BusOperation writeWan{BusOperation::Writes, QStringLiteral("Save WAN Interface"), 0x201C, QByteArray(1, char(0xF1)), 1, 0, 3,
                                   5000, -1, QString(), QStringLiteral("Failed To WAN Interface!")};
} // namespace ConverterOperations
