#pragma once

#include "conformancerow.h"

// The rows of the logic pages: a block list (status and comments), the
// condition of block 1 with its live state and commands, saved by the status
// Save and "Save Logic".
namespace Conformance {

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
