#pragma once

#include "conformancerow.h"

namespace Conformance {

// The Zigbee converter's device dialogs, each opened from its row of the
// converter's device table, and the security tab's bypass dialog.
QVector<Row> zigbeeConverterDialogRows();

} // namespace Conformance
