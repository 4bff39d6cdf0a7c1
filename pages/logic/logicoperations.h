#pragma once

#include "busoperation.h"
#include "keycommand.h"
#include "sensoroperations.h"
#include "zigbeecommandread.h"

// The bus operations of the logic pages and their set-function dialogs.
// Operation 0x2024 carries a sub-command (and, for one block, the block's
// index) that the reply repeats ahead of its status byte.
namespace LogicOps {

const BusOperation readStatus{BusOperation::Reads, QStringLiteral("Get Logic Status"), 0x2024, QByteArray(1, char(0x18)), 1, 0};
const BusOperation saveStatus{BusOperation::Writes, QStringLiteral("Save Logic Status"), 0x2024, QByteArray(1, char(0x19)), 1, 0};
// The comment texts name the block ("Get %dth Logic Comment ..."): the page words them.
const BusOperation readComment{BusOperation::Reads, QStringLiteral("Get Logic Comment"), 0x2024, QByteArray(1, char(0x16)), 2, 0};
const BusOperation saveComment{BusOperation::Writes, QStringLiteral("Save Logic Comment"), 0x2024, QByteArray(1, char(0x17)), 2, 0};
const BusOperation readCondition{BusOperation::Reads, QStringLiteral("Get Edit Condition"), 0x2024, QByteArray(1, char(0x12)), 2, 0};
// The record carries its own sub-command byte.
const BusOperation saveCondition{BusOperation::Writes, QStringLiteral("Save Logic"), 0x2024, QByteArray(), 2, 0};
const BusOperation readConditionStatus{BusOperation::Reads, QStringLiteral("Get Condition Status"), 0x2024, QByteArray(1, char(0x14)),
                                       2, 0};
const BusOperation readFlagComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Flag Comment"), 0xDB34, QByteArray(), 1, 0}.replying(20);
// Worded by the page with the flag number.
const BusOperation saveFlagComment{BusOperation::Writes, QStringLiteral("Save Flag NO.%1 Comment"), 0xDB36, QByteArray(), 1, 0};
// A digital input's comment (index 0 is input 1): read without a status
// byte; saved as [20 bytes, index], the status second in the reply.
const BusOperation readInputComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Digital Input %1 Comment"), 0xDB0A, QByteArray(), 0, -1}
        .replying(20);
const BusOperation saveInputComment{BusOperation::Writes, QStringLiteral("Save Digital Input %1 Comment"), 0xDB08, QByteArray(), 0, 1};
// A block's commands, in the key command table.
const BusOperation readCommand = KeyCommand::read(QStringLiteral("Refresh Command"));
constexpr quint16 writeCommand = KeyCommand::writeCode;

// Set-function dialogs: the state bytes of every sensor function, and one
// switch at a time (every reply check but the one on our own address).
const BusOperation readSensorStatus{BusOperation::Reads, QStringLiteral("Get Sensor Status"), 0xD994, QByteArray(), 0, -1};
const BusOperation saveSensorSwitch{BusOperation::Writes, QStringLiteral("Save Sensor Status"), 0xE01C, QByteArray(), 2, -1, 3, 1000, -3};

// Commands of the Zigbee generation, a page at a time ([block - 1, page]).
const BusOperation readCommandPage = ZigbeeCommandRead::operation(QStringLiteral("Refresh Command"));

} // namespace LogicOps

// The block operations a logic page speaks with; a device that speaks its
// own sub-commands of another operation names them.
struct LogicBlockOperations
{
    BusOperation readStatus = LogicOps::readStatus;
    BusOperation saveStatus = LogicOps::saveStatus;
    BusOperation readComment = LogicOps::readComment;
    BusOperation saveComment = LogicOps::saveComment;
};

// The multi-sensor of type 309 has an operation of its own for each piece of
// a block (index = logic number - 1): the condition in two parts of eight
// bytes, the comment in two halves of ten, the light-level range, the
// validity, the commands, the live state.
namespace SensorLogicOps {

// [part, index] -> bytes 3 to 8 hold bytes 2 to 7 of the part.
const BusOperation readCondition =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Edit Condition"), 0xD982, QByteArray(), 0, -1}.replying(9);
// The part; its reply is not examined.
const BusOperation saveCondition{BusOperation::Writes, QStringLiteral("Save Logic"), 0xD984, QByteArray(), 0, -1};
// [0, index, half] -> bytes 4 to 13 hold the half.
const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Logic Comment"), 0xD986, QByteArray(), 0, -1}
        .replying(14);
// [0, index, half, ten bytes], the status after the echo.
const BusOperation saveComment{BusOperation::Writes, QStringLiteral("Save %1th Logic Comment"), 0xD988, QByteArray(), 3, 0};
// [index, number] -> subnet, device, parameters 1 to 4, type after the echo.
const BusOperation readCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Refresh Command"), 0xD98A, QByteArray(), 2, -1}.replying(7);
constexpr quint16 writeCommand = 0xD98C;
// [index, upper bound, lower bound], each high byte first.
const BusOperation saveLux{BusOperation::Writes, QStringLiteral("Save LUX Meter"), 0xD98E, QByteArray(), 0, -1};
// [index] -> bytes 1 to 4: upper bound, lower bound.
const BusOperation readLux =
    BusOperation{BusOperation::Reads, QStringLiteral("Get LUX Meter"), 0xD990, QByteArray(), 0, -1}.replying(5);
// The sensor's own brightness read.
inline const BusOperation &readBrightness = SensorOps::readRoomBrightnessShort;
// [index] -> inputs 1 and 2, in range, motion, flags A and B, running time.
const BusOperation readStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Condition Status"), 0xDB00, QByteArray(), 0, -1}.replying(8);
// [index, valid], the status after the echo.
const BusOperation saveValid{BusOperation::Writes, QStringLiteral("Save %1th Logic Status"), 0xDB30, QByteArray(), 2, 0};
// [index] -> byte 1: 0 invalid, any other value valid.
const BusOperation readValid =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Logic Status"), 0xDB32, QByteArray(), 0, -1}.replying(2);

} // namespace SensorLogicOps
