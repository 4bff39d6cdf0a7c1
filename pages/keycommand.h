#pragma once

#include "busoperation.h"

// The command tables most devices keep by key, list or block, read one
// command at a time: [key, number] asks for command number of key; the reply
// is its 9-byte record, key and number (both repeated), then type, subnet,
// device and Prm1..Prm4, without a status byte. The command-table editor
// writes the record back whole.
namespace KeyCommand {

constexpr quint16 readCode = 0xDC2B;
constexpr quint16 writeCode = 0xDC2D;
constexpr int recordLength = 9;
constexpr int echoed = 2;
// The record after the repeated key and number.
constexpr int afterEcho = recordLength - echoed;

// The read, its messages worded with name: "Get %1th Command" ("%1" the
// number asked), or "Refresh Command" where a family words it so.
inline BusOperation read(const QString &name)
{
    return BusOperation{BusOperation::Reads, name, 0xDC2B, {}, echoed, -1}.replying(afterEcho);
}

// The RF output lists repeat the number asked but not the list: only the
// number is compared, and the reply holds the whole record.
inline BusOperation readOfList(const QString &name)
{
    BusOperation operation = BusOperation{BusOperation::Reads, name, 0xDC2B, {}, 1, -1}.replying(recordLength);
    operation.echoAt = 1;
    return operation;
}

} // namespace KeyCommand
