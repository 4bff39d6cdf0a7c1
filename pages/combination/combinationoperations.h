#pragma once

#include "busoperation.h"

// The bus operations of the relay combination pages, once.
namespace CombinationOperations {

// Motor pairs: an enable mask (one byte, or two high byte first), then one
// running time per pair. The read has no status byte.
inline const BusOperation readMotorConfig{BusOperation::Reads, QStringLiteral("Get Motor Config"), 0xDC23};
inline const BusOperation writeMotorConfig{BusOperation::Writes, QStringLiteral("Save Motor Config"), 0xDC25, {}, 0, 0};

// AC relay groups: one enable byte per three-relay group, the rest opaque.
// The reply holds this many bytes of the AC record.
constexpr int keptAcBlockLength = 11;
inline const BusOperation readAcConfig =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Air-Condition Config"), 0xA103}.replying(keptAcBlockLength);
inline const BusOperation writeAcConfig{BusOperation::Writes, QStringLiteral("Save Air-Condition Config"), 0xA101, {}, 0, 0};

// The module's fan-coil logic, multiplexed under 0x2024: per AC group an
// enable byte and the temperature sensor's subnet, device and channel. The
// read answers the echoed sub-command, one byte, then the entries; it has no
// status byte. The save sends the entry count first.
inline const BusOperation readSensorSource{BusOperation::Reads, QStringLiteral("Get Temperature Sensor Source"), 0x2024,
                                           QByteArray(1, 0x56), 1};
inline const BusOperation writeSensorSource{BusOperation::Writes, QStringLiteral("Save Temperature Sensor Source"), 0x2024,
                                            QByteArray(1, 0x57), 1, 0};
constexpr int sensorEntryLength = 4;

// Valve links: one flag per linkable relay, behind a status byte.
inline const BusOperation readValveLink{BusOperation::Reads, QStringLiteral("Get Valve Link"), 0x2024, QByteArray(1, char(0x8C)), 1, 0};
inline const BusOperation writeValveLink{BusOperation::Writes, QStringLiteral("Save Valve Link"), 0x2024, QByteArray(1, char(0x8D)), 1, 0};

} // namespace CombinationOperations
