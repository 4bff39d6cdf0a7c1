#pragma once

#include "busoperation.h"

// The bus operations of the remote-control pages, once.
namespace RemoteControlOperations {

// [key, command number]; the reply is the 9-byte record (key, number, type,
// subnet, device, Prm1..Prm4), whose first two bytes repeat the request.
// Written by the command-table editor.
constexpr int commandRecordLength = 9;
inline const BusOperation readCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), 0xDC2B, {}, 2}.replying(commandRecordLength - 2);
constexpr quint16 writeCommandCode = 0xDC2D;

// The music zone: subnet, device and (where the device has it) the audio
// player model; the music status is one byte. Their reads carry no status.
inline const BusOperation readMusicZone{BusOperation::Reads, QStringLiteral("Get Music Zone Address"), 0x1934};
inline const BusOperation saveMusicZone{BusOperation::Writes, QStringLiteral("Save Music Zone Address"), 0x1936, {}, 0, 0};
inline const BusOperation readMusicStatus{BusOperation::Reads, QStringLiteral("Get Music Status"), 0xA126};
inline const BusOperation saveMusicStatus{BusOperation::Writes, QStringLiteral("Save Music Status"), 0xA128, {}, 0, 0};
// [0x00]; status, one unused byte, subnet, device, enabled.
inline const BusOperation readAirConditioner{BusOperation::Reads, QStringLiteral("Get AirConditioner Address"), 0xE0E4,
                                             QByteArray(1, '\0'), 0, 0};
inline const BusOperation saveAirConditioner{BusOperation::Writes, QStringLiteral("Save AirConditioner Address"), 0xE0E6,
                                             QByteArray(1, '\0'), 0, 0};
// Status, enabled, subnet, device; saved as enabled, subnet, device.
inline const BusOperation readFloorHeat{BusOperation::Reads, QStringLiteral("Get Floor Heat Address"), 0x1940, {}, 0, 0};
inline const BusOperation saveFloorHeat{BusOperation::Writes, QStringLiteral("Save Floor Heat Address"), 0x1942, {}, 0, 0};

} // namespace RemoteControlOperations
