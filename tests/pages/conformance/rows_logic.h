#pragma once

#include "conformancerow.h"

// The rows of the logic pages: a block list (status and comments), the
// condition of block 1 with its live state and commands, saved by the status
// Save and "Save Logic".
namespace Conformance {

// What differs between the pages of the family.
struct LogicShape
{
    const char *pageClass;
    int type;
    QByteArray firmware;
    // Status bytes the device keeps (one per block).
    int blocks = 32;
    // The condition record, sub-command byte first.
    int recordLength = 0;
    // The live state after its status byte.
    int statusLength = 0;
    // Block 1's commands are asked for under 1 + this.
    int commandKey = 50;
    QString commandFailed;
    // The mask bits a save keeps, by offset in the read (a bit no item owns
    // goes out clear).
    QVector<ByteAt> maskBits;
    // The record offset of flag A's number (flag B's two bytes later); -1: no flags.
    int flagAt = -1;
    // Record bytes (offsets in the read) a save sends as zero.
    QVector<int> zeroed;
    // The comments of the device's two digital inputs, read before the flags'.
    bool inputComments = false;
    // Zero bytes the status Save sends after the status of every block.
    int statusPadding = 0;
};

// The fields a command record shows in a command table (type, subnet,
// device, parameters; older: the older layout and numbering, the type last).
QVector<FieldAt> commandShown(bool older = false);

// A page of the family: the status and comments, block 1's condition, its
// live state and its eight commands, with the Saves of each.
Row blockListPage(const LogicShape &shape);

QVector<Row> logicRowsA();
QVector<Row> logicRowsB();
QVector<Row> logicRowsC();
QVector<Row> logicRowsD();
QVector<Row> logicRowsE();
// The multi-sensor with an operation per piece of a block.
QVector<Row> logicRowsF();
// The logic-diagram device's page.
QVector<Row> logicDiagramRows();

} // namespace Conformance
