#pragma once

#include "busoperation.h"

// The bus operations of the output modules' General pages, once. Replies of
// 0x2024 echo the sub-command, then carry the status byte.
namespace OutputOperations {

// The black-out table: a count, then a mode and a value per channel.
inline const BusOperation readBlackOutTable{BusOperation::Reads, QStringLiteral("Get Black Out Setting"), 0xA109};
inline const BusOperation writeBlackOutTable{BusOperation::Writes, QStringLiteral("Save Black Out Setting"), 0xA10B, {}, 0, 0};
// One black-out choice for the whole device on the generic request.
inline const BusOperation readBlackOutLevel{BusOperation::Reads, QStringLiteral("Get Black Out Setting"), 0x2024, QByteArray(1, 0x00), 1, 0};
inline const BusOperation writeBlackOutLevel{BusOperation::Writes, QStringLiteral("Save Black Out Setting"), 0x2024, QByteArray(1, 0x01), 1,
                                             0};

inline const BusOperation readDimmingByItself{BusOperation::Reads, QStringLiteral("Get Dimming By Itself"), 0x2024, QByteArray(1, 0x1A), 1, 0};
inline const BusOperation writeDimmingByItself{BusOperation::Writes, QStringLiteral("Save Dimming By Itself"), 0x2024, QByteArray(1, 0x1B), 1,
                                               0};
inline const BusOperation readDimmingSpeed{BusOperation::Reads, QStringLiteral("Get Dimming Percent And Speed"), 0x2024,
                                           QByteArray(1, 0x06), 1, 0};
inline const BusOperation writeDimmingSpeed{BusOperation::Writes, QStringLiteral("Save Dimming Percent And Speed"), 0x2024,
                                            QByteArray(1, 0x07), 1, 0};
inline const BusOperation readDimmingMinimum{BusOperation::Reads, QStringLiteral("Get Dimming Minimum Value"), 0xE0E0, {}, 0, 0};
inline const BusOperation writeDimmingMinimum{BusOperation::Writes, QStringLiteral("Save Dimming Minimum Value"), 0xE0E2, {}, 0, 0};
inline const BusOperation readDimmingMode{BusOperation::Reads, QStringLiteral("Get Dimming Mode"), 0x2024, QByteArray(1, 0x0A), 1, 0};
inline const BusOperation writeDimmingMode{BusOperation::Writes, QStringLiteral("Save Dimming Mode"), 0x2024, QByteArray(1, 0x0B), 1, 0};

// A channel's comment: the request names the channel, the reply repeats it.
// An answered write is taken; its reply carries no status.
// The comment is of fixed width: all its bytes go back.
inline const BusOperation readChannelComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Comment"), 0xF00E, {}, 1, -1}.replying(20);
inline const BusOperation writeChannelComment{BusOperation::Writes, QStringLiteral("Save the %1th Comment"), 0xF010, {}, 1, -1};

// The DALI line's supply: 0 internal, 1 external. The save's reply repeats
// both bytes sent.
inline const BusOperation readPowerSupply{BusOperation::Reads, QStringLiteral("Get Network Power Supply Type"), 0x2004, QByteArray(1, 0x00),
                                          1, -1};
inline const BusOperation writePowerSupply{BusOperation::Writes, QStringLiteral("Save Network Power Supply"), 0x2004, QByteArray(1, 0x01), 2,
                                           -1};

// The valve controller's motors: a mask of the relay pairs in use (bit n-1
// for motor n), then each motor's longest run in seconds. The read has no
// status byte.
inline const BusOperation readValveMotors{BusOperation::Reads, QStringLiteral("Get Motor Config"), 0xDC23};
inline const BusOperation writeValveMotors{BusOperation::Writes, QStringLiteral("Save Motor Config"), 0xDC25, {}, 0, 0};

} // namespace OutputOperations
