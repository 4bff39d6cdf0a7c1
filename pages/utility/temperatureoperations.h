#pragma once

#include "busoperation.h"
#include "keycommand.h"
#include "sensoroperations.h"

// The bus operations of the temperature pages, once: a panel's calibration
// and temperature broadcast, its measured temperature, and the two
// temperature logics with their commands.
namespace TemperatureOps {

// [broadcast, subnet, device, calibration + 10, unit]; no status byte.
inline const BusOperation readBroadcast{BusOperation::Reads, QStringLiteral("Get Broadcast Temperature Setting"), 0xE0F8};
inline const BusOperation writeBroadcast{BusOperation::Writes, QStringLiteral("Save Broadcast Temperature Setting"), 0xE0FA, {}, 0, 0};
// The panel's own sensor.
inline const BusOperation &readTemperature = SensorOps::readTemperature;

inline const BusOperation readUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Unit"), 0xE120}.replying(1);
// [logic]; the reply repeats it, then the logic's six bytes.
inline const BusOperation readLogic{BusOperation::Reads, QStringLiteral("Get Temperature Logic"), 0xA162};
inline const BusOperation writeLogic{BusOperation::Writes, QStringLiteral("Save Temperature Logic"), 0xA164, {}, 0, 0};
// The commands of a logic, in the key command table.
inline const BusOperation readCommand = KeyCommand::read(QStringLiteral("Get %1th Command"));
constexpr quint16 writeCommand = KeyCommand::writeCode;

} // namespace TemperatureOps
