#pragma once

#include "conformancerow.h"

namespace Conformance {

// The dialogs of the logic diagram, the IR emitter, the AC command table, the
// mood pictures and the DALI device list, each a row of its own.
QVector<Row> miscDialogRows();

} // namespace Conformance
