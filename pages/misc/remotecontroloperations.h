#pragma once

#include "busoperation.h"
#include "keycommand.h"

// The bus operations of the remote-control pages, once.
namespace RemoteControlOperations {

// The remote keys' commands, in the key command table.
constexpr int commandRecordLength = KeyCommand::recordLength;
inline const BusOperation readCommand = KeyCommand::read(QStringLiteral("Get %1th Command"));
constexpr quint16 writeCommandCode = KeyCommand::writeCode;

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
