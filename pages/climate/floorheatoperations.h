#pragma once

#include "busoperation.h"

// The floor-heat operations of panels, thermostats and temperature modules.
// The range and parameter records carry a leading heater byte on devices
// that have several heaters (the page's key); their status byte follows it.
namespace FloorHeatOps {

// [broadcast, subnet, device, calibration, unit]: the unit is its last byte.
inline const BusOperation unit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Unit"), 0xE0F8, {}, 0, -1}.replying(5);

inline const BusOperation readRange{BusOperation::Reads, QStringLiteral("Get Temperature Range Setting"), 0xA13E, {}, 0, 0};
inline const BusOperation saveRange{BusOperation::Writes, QStringLiteral("Save Temperature Range Setting"), 0xA140, {}, 0, 0};

// No status byte in the read: a reply for another heater is refused by its key.
inline const BusOperation readParameters{BusOperation::Reads, QStringLiteral("Get Floor Heat Parameters Setting"), 0x1940, {}, 0, -1};
inline const BusOperation saveParameters{BusOperation::Writes, QStringLiteral("Save Floor Heat Parameters Setting"), 0x1942, {}, 0, 0};

// The tolerance list of every heater: [count, values...]; the single-heater
// forms answer [0xF8, value] or [any, value].
inline const BusOperation readToleranceList{BusOperation::Reads, QStringLiteral("Get Limit Tolerance Control"), 0x2024,
                                            QByteArray(1, char(0x26)), 1, -1};
inline const BusOperation readToleranceChecked{BusOperation::Reads, QStringLiteral("Get Limit Tolerance Control"), 0x2024,
                                               QByteArray(1, char(0x26)), 1, 0};
inline const BusOperation saveTolerance{BusOperation::Writes, QStringLiteral("Save Limit Tolerance Control"), 0x2024,
                                        QByteArray(1, char(0x27)), 1, 0};

// The status comes before the echoed slave selector (the key).
inline const BusOperation readSlave{BusOperation::Reads, QStringLiteral("Get Slave Setting"), 0xE0E8, {}, 0, 0};
inline const BusOperation saveSlave{BusOperation::Writes, QStringLiteral("Save Slave Setting"), 0xE0EA, {}, 0, 0};

// The keypad's page enable record ([AC page, floor-heat page]) and its range
// record ([six AC range bytes, unit, low, high]; the write leaves out the unit).
inline const BusOperation readPageEnable{BusOperation::Reads, QStringLiteral("Get FH Status"), 0xA12E, {}, 0, -1};
inline const BusOperation savePageEnable{BusOperation::Writes, QStringLiteral("Save FH Status"), 0xA130, {}, 0, 0};
inline const BusOperation readKeypadRange{BusOperation::Reads, QStringLiteral("Get Temperature Range Setting"), 0x1900, {}, 0, -1};
inline const BusOperation saveKeypadRange{BusOperation::Writes, QStringLiteral("Save Temperature Range Setting"), 0x1902, {}, 0, 0};

} // namespace FloorHeatOps
