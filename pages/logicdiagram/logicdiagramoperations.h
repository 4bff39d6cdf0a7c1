#pragma once

#include "busoperation.h"
#include "logictopotable.h"

// The bus operations of the logic-diagram device, in one place. Replies carry
// the status byte first, then the echoed request and the data.
namespace LogicDiagramOps {

// Texts of the diagram travel as 20 bytes.
constexpr int textWidth = 20;

inline BusOperation op(BusOperation::Access access, const char *name, quint16 code, bool failedIsTimeout = false)
{
    BusOperation operation{access, QString::fromLatin1(name), code, {}, 0, 0};
    if (failedIsTimeout)
        operation.failedOverride = operation.timeoutText();
    return operation;
}

// [0, logic]: the two, then the flags of tables 1 to 10.
const BusOperation readActivation = op(BusOperation::Reads, "Get Activation Status", 0xDA3C).replying(12);
// [0, logic]: the two, the count, then the table numbers it counts.
const BusOperation readTableList = op(BusOperation::Reads, "Get Table NO", 0xDA14).countingItems(2, 3, 1);
const BusOperation writeTableList = op(BusOperation::Writes, "Save Logic Table", 0xDA16, true);
const BusOperation readTable = op(BusOperation::Reads, "Get Logic Status", 0xDA18).replying(LogicTopoRecord::recordLength);
const BusOperation writeTable = op(BusOperation::Writes, "Save LogicTopo Table", 0xDA1A);
// After the echoed request (three bytes, two for the output comment, one
// for the switch comment, two for the logic comment): the text.
const BusOperation readTableComment = op(BusOperation::Reads, "Get Table Comment", 0xDA38).replying(3 + textWidth);
const BusOperation writeTableComment = op(BusOperation::Writes, "Save Table Comment", 0xDA3A, true);
const BusOperation readOutputComment = op(BusOperation::Reads, "Get Table Output Comment", 0xDA30).replying(2 + textWidth);
const BusOperation writeOutputComment = op(BusOperation::Writes, "Save Output Comment", 0xDA32, true);
const BusOperation readLogicComment = op(BusOperation::Reads, "Get Logic Comment", 0xDA2C).replying(2 + textWidth);
const BusOperation writeLogicComment = op(BusOperation::Writes, "Save Logic Comment", 0xDA2E, true);
const BusOperation readSwitchComment = op(BusOperation::Reads, "Get Logic Switch Comment", 0xDA28).replying(1 + textWidth);
const BusOperation writeSwitchComment = op(BusOperation::Writes, "Save Logic Switch Comment", 0xDA2A, true);
// The device page reads the comments of all twenty logic numbers.
const BusOperation readNumberedLogicComment = op(BusOperation::Reads, "Get %1th Logic Comment", 0xDA2C).replying(2 + textWidth);

// A table's command list: [0, table, number] echoed, then type, subnet,
// device, parameters 1 to 4.
const BusOperation readCommand = op(BusOperation::Reads, "Get %1th Command", 0xDA1C).replying(10);
const BusOperation writeCommand = op(BusOperation::Writes, "Save %1th Command", 0xDA1E);

// The equipment activation flag: sub-command 1, echoed; no status byte. Any
// accepted reply to the write is a success.
const BusOperation readEquipmentActivation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Equipment Activation Status"), 0xF112, QByteArray(1, 1), 1, -1}
        .replying(1);
const BusOperation writeEquipmentActivation{BusOperation::Writes, QStringLiteral("Save Equipment Activation Status"), 0xF116,
                                            QByteArray(1, 1), 1, -1, 4, 1000, -3};

} // namespace LogicDiagramOps
