#pragma once

#include "conformancerow.h"

// The Zigbee gateway's device dialogs, each driven through the gateway page
// that reads the device's record and hands it over.
namespace Conformance {

QVector<Row> gatewayDeviceDialogRows();

} // namespace Conformance
