#pragma once

#include "busoperation.h"

// The bus operations of the logic-diagram device, in one place. Replies carry
// the status byte first, then the echoed request and the data.
namespace LogicDiagramOps {

inline BusOperation op(BusOperation::Access access, const char *name, quint16 code, bool failedIsTimeout = false)
{
    BusOperation operation{access, QString::fromLatin1(name), code, {}, 0, 0};
    if (failedIsTimeout)
        operation.failedOverride = operation.timeoutText();
    return operation;
}

const BusOperation readActivation = op(BusOperation::Reads, "Get Activation Status", 0xDA3C);
const BusOperation readTableList = op(BusOperation::Reads, "Get Table NO", 0xDA14);
const BusOperation writeTableList = op(BusOperation::Writes, "Save Logic Table", 0xDA16, true);
const BusOperation readTable = op(BusOperation::Reads, "Get Logic Status", 0xDA18);
const BusOperation writeTable = op(BusOperation::Writes, "Save LogicTopo Table", 0xDA1A);
const BusOperation readTableComment = op(BusOperation::Reads, "Get Table Comment", 0xDA38);
const BusOperation writeTableComment = op(BusOperation::Writes, "Save Table Comment", 0xDA3A, true);
const BusOperation readOutputComment = op(BusOperation::Reads, "Get Table Output Comment", 0xDA30);
const BusOperation writeOutputComment = op(BusOperation::Writes, "Save Output Comment", 0xDA32, true);
const BusOperation readLogicComment = op(BusOperation::Reads, "Get Logic Comment", 0xDA2C);
const BusOperation writeLogicComment = op(BusOperation::Writes, "Save Logic Comment", 0xDA2E, true);
const BusOperation readSwitchComment = op(BusOperation::Reads, "Get Logic Switch Comment", 0xDA28);
const BusOperation writeSwitchComment = op(BusOperation::Writes, "Save Logic Switch Comment", 0xDA2A, true);
// The device page reads the comments of all twenty logic numbers.
const BusOperation readNumberedLogicComment = op(BusOperation::Reads, "Get %1th Logic Comment", 0xDA2C);

// A table's command list.
const BusOperation readCommand = op(BusOperation::Reads, "Get %1th Command", 0xDA1C);
const BusOperation writeCommand = op(BusOperation::Writes, "Save %1th Command", 0xDA1E);

// The equipment activation flag: sub-command 1, echoed; no status byte. Any
// accepted reply to the write is a success.
const BusOperation readEquipmentActivation{BusOperation::Reads, QStringLiteral("Get Equipment Activation Status"), 0xF112,
                                           QByteArray(1, 1), 1, -1};
const BusOperation writeEquipmentActivation{BusOperation::Writes, QStringLiteral("Save Equipment Activation Status"), 0xF116,
                                            QByteArray(1, 1), 1, -1, 4, 1000, -3};

// Texts of the diagram travel as 20 bytes.
constexpr int textWidth = 20;

} // namespace LogicDiagramOps
